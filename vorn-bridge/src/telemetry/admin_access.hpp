// Who may use the administration routes (pages, ticket operations, map data). They show
// every user's address, names and e-mail and can delete tickets, so without credentials
// they are open only to a browser on this host talking to the bridge directly. Requests
// that come through a reverse proxy, or from other hosts, need the administrator token.
#pragma once

#include <string_view>

namespace vorn::bridge {

enum class AdminAccess {
  granted,
  unauthorized,  // no or wrong credentials: 401, the browser asks for them
  forbidden,     // no token configured: nobody but a direct local peer gets in
};

// `peer` is the socket peer's address, `head` the request head, `token` the configured
// administrator token (empty when none). The token is accepted as "Authorization: Bearer
// <token>" or as the password of HTTP Basic authentication (any user name).
AdminAccess admin_access(std::string_view peer, std::string_view head, std::string_view token);

// Compares in time that depends only on the length of `expected`.
bool constant_time_equal(std::string_view given, std::string_view expected);

}  // namespace vorn::bridge
