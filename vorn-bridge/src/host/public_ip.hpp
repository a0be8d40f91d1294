// The host's public address, as plain-text echo services over HTTP(S) report it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorn::bridge {

// Process-wide set-up of the HTTP client; call once at start, before any thread uses it.
void init_http_client();

// VORN_PUBLIC_IP_URLS (comma-separated complete URLs, used as given), or the two default
// services: the first answers at its root, the second at /ip.
std::vector<std::string> public_ip_urls_from_env();

// An echo answer is used when, trimmed, it is not empty and shorter than 64 bytes.
std::optional<std::string> usable_public_ip(std::string_view body);

// Asks each service in turn (3 s each) until one answers usably; empty when none does.
// Blocking.
std::string fetch_public_ip(const std::vector<std::string>& urls);

}  // namespace vorn::bridge
