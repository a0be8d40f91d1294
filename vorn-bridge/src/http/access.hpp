// Who may use which HTTP route. Remote peers are kept off the guarded paths unless remote
// access was enabled; a loopback peer that forwards a client (a reverse proxy on this host)
// counts as remote. Browser pages from other sites are kept off them too, whether they
// come straight (Origin), without an Origin (Sec-Fetch-Site: an image or a link on another
// site) or through a name that was rebound to this host (Host): every answer allows any
// origin to read it, and these paths read files and drive the editor.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "http/access_policy.hpp"
#include "http/router.hpp"

namespace vorn::bridge {

struct RequestSource {
  std::string_view peer_text;                  // the socket peer's address
  std::optional<std::string_view> origin;      // Origin header
  std::optional<std::string_view> host;        // Host header
  std::optional<std::string_view> fetch_site;  // Sec-Fetch-Site header
  bool forwarded = false;                      // a forwarding header names a client behind a proxy
};

// What the access rules look at in a request.
RequestSource request_source(std::string_view head_text, std::string_view peer_text);

// The JSON body of the 403 answer when the request must be refused.
std::optional<std::string> access_refusal(Route route, std::string_view method, std::string_view path,
                                          const RequestSource& source, const AccessPolicy& policy);

// Files missing from the web directory are looked up in the working directory under the
// rule of /fs: not for remote peers (looked up nowhere: 404), and refused (403, with this
// body) to pages of other sites and rebound names.
struct WorkingDirAccess {
  bool peer_trusted = false;           // a local peer, or any peer with remote access on
  std::optional<std::string> refusal;  // set when this request may not have the working directory
};
WorkingDirAccess working_dir_access(const RequestSource& source, const AccessPolicy& policy);

}  // namespace vorn::bridge
