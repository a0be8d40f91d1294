// Who may use which HTTP route. Remote peers are kept off the guarded paths unless remote
// access was enabled. Browser pages from other sites are kept off them too, whether they
// come straight (Origin) or through a name that was rebound to this host (Host): every
// answer allows any origin to read it, and these paths read files and drive the editor.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "http/access_policy.hpp"
#include "http/router.hpp"

namespace vorn::bridge {

struct RequestSource {
  std::string_view peer_text;             // the socket peer's address
  std::optional<std::string_view> origin;  // Origin header
  std::optional<std::string_view> host;    // Host header
};

// The JSON body of the 403 answer when the request must be refused.
std::optional<std::string> access_refusal(Route route, std::string_view method, std::string_view path,
                                          const RequestSource& source, const AccessPolicy& policy);

}  // namespace vorn::bridge
