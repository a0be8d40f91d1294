#include "admin_access.hpp"

#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <utility>

#include <vorn/motor/base64.hpp>

#include "../http_request.hpp"

namespace vorn::bridge {
namespace {

bool iequals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

std::string_view trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

// Header names of every line after the request line, as written before the colon.
template <class Visit>
void each_header_name(std::string_view head, Visit visit) {
  bool request_line = true;
  while (!head.empty()) {
    const auto end = head.find('\n');
    const auto line = head.substr(0, end);
    head = end == std::string_view::npos ? std::string_view() : head.substr(end + 1);
    if (std::exchange(request_line, false)) continue;
    const auto colon = line.find(':');
    if (colon != std::string_view::npos) visit(trim(line.substr(0, colon)));
  }
}

std::optional<std::string> presented_token(std::string_view head) {
  const auto authorization = find_header(head, "authorization");
  if (!authorization) return std::nullopt;
  const auto value = trim(*authorization);
  const auto space = value.find(' ');
  if (space == std::string_view::npos) return std::nullopt;
  const auto scheme = value.substr(0, space);
  const auto credentials = trim(value.substr(space + 1));
  if (iequals(scheme, "bearer")) return std::string(credentials);
  if (!iequals(scheme, "basic")) return std::nullopt;
  const auto decoded = motor::decode_base64_strict(credentials);
  if (!decoded) return std::nullopt;
  const std::string pair(decoded->begin(), decoded->end());
  const auto colon = pair.find(':');
  if (colon == std::string::npos) return std::nullopt;
  return pair.substr(colon + 1);
}

}  // namespace

bool came_through_proxy(std::string_view head) {
  constexpr std::array<std::string_view, 3> forwarding = {"x-forwarded-for", "forwarded", "x-real-ip"};
  bool found = false;
  each_header_name(head, [&](std::string_view name) {
    for (const auto header : forwarding) found = found || iequals(name, header);
  });
  return found;
}

bool constant_time_equal(std::string_view given, std::string_view expected) {
  unsigned difference = given.size() == expected.size() ? 0U : 1U;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const auto g = i < given.size() ? static_cast<unsigned char>(given[i]) : 0U;
    difference |= g ^ static_cast<unsigned char>(expected[i]);
  }
  return difference == 0;
}

AdminAccess admin_access(std::string_view peer, std::string_view head, std::string_view token) {
  if (is_loopback(peer) && !came_through_proxy(head)) return AdminAccess::granted;
  if (token.empty()) return AdminAccess::forbidden;
  const auto presented = presented_token(head);
  if (presented && constant_time_equal(*presented, token)) return AdminAccess::granted;
  return AdminAccess::unauthorized;
}

}  // namespace vorn::bridge
