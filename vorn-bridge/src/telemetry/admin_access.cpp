/*
 * Decides admin access. A loopback peer that did not come through a proxy gets in without
 * credentials. Everyone else needs a configured token that matches the one presented in the
 * Authorization header, compared in constant time.
 */
#include "telemetry/admin_access.hpp"

#include <optional>
#include <string>

#include <vorn/base/text.hpp>

#include <vorn/motor/base64.hpp>

#include "http/request.hpp"

namespace vorn::bridge {
namespace {

// Bearer passes its credentials through as they are. Basic decodes them and keeps everything after
// the first colon, so a pair decoding to "admin:a:b" yields "a:b"; a pair without a colon is
// refused.
std::optional<std::string> presented_token(std::string_view head) {
  const auto authorization = find_header(head, "authorization");
  if (!authorization) return std::nullopt;
  const auto value = base::text::trim(*authorization);
  const auto space = value.find(' ');
  if (space == std::string_view::npos) return std::nullopt;
  const auto scheme = value.substr(0, space);
  const auto credentials = base::text::trim(value.substr(space + 1));
  if (base::text::iequals(scheme, "bearer")) return std::string(credentials);
  if (!base::text::iequals(scheme, "basic")) return std::nullopt;
  const auto decoded = motor::decode_base64_strict(credentials);
  if (!decoded) return std::nullopt;
  const std::string pair(decoded->begin(), decoded->end());
  const auto colon = pair.find(':');
  if (colon == std::string::npos) return std::nullopt;
  return pair.substr(colon + 1);
}

}  // namespace

bool constant_time_equal(std::string_view given, std::string_view expected) {
  // A length mismatch already sets a bit, and the loop still runs over the whole of expected,
  // reading 0 past the end of given.
  unsigned difference = given.size() == expected.size() ? 0U : 1U;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const auto g = i < given.size() ? static_cast<unsigned char>(given[i]) : 0U;
    difference |= g ^ static_cast<unsigned char>(expected[i]);
  }
  return difference == 0;
}

AdminAccess admin_access(std::string_view peer, std::string_view head, std::string_view token) {
  if (is_unmapped_loopback_text(peer) && !came_through_proxy(head)) return AdminAccess::granted;
  if (token.empty()) return AdminAccess::forbidden;
  const auto presented = presented_token(head);
  if (presented && constant_time_equal(*presented, token)) return AdminAccess::granted;
  return AdminAccess::unauthorized;
}

}  // namespace vorn::bridge
