/*
 * Finds the host's public address by asking plain-text echo services through libcurl, one after
 * another. Each request is limited to HTTP and HTTPS, also on redirects, and to 3 s. An answer is
 * kept only with a 2xx status and when usable_public_ip accepts its trimmed body. The first usable
 * answer wins; when no service gives one, the result is an empty string.
 */
#include "host/public_ip.hpp"

#include <curl/curl.h>

#include <cstdlib>
#include <memory>

#include <vorn/base/unicode.hpp>


namespace vorn::bridge {
namespace {

constexpr long echo_timeout_ms = 3000;
// An address is a few dozen bytes; anything much longer is an error page, not read further.
constexpr std::size_t max_echo_body = 64 * 1024;

const char* const default_urls[] = {"https://api.ipify.org/", "https://ifconfig.me/ip"};

std::size_t collect_body(char* data, std::size_t size, std::size_t count, void* context) {
  auto& body = *static_cast<std::string*>(context);
  const std::size_t bytes = size * count;
  // Returning fewer bytes than were handed over makes curl_easy_perform fail with a write error,
  // so an oversized body ends as no answer.
  if (body.size() + bytes > max_echo_body) return 0;  // aborts the transfer
  body.append(data, bytes);
  return bytes;
}

std::optional<std::string> ask_echo_service(const std::string& url) {
  // The unique_ptr runs curl_easy_cleanup on every return path.
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) return std::nullopt;
  std::string body;
  curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl.get(), CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_MAXREDIRS, 10L);
  curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, echo_timeout_ms);
  // Stops libcurl from using signals for its timeouts, which matters because the call runs on
  // worker threads.
  curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_USERAGENT, "vorn-bridge");
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, collect_body);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);
  if (curl_easy_perform(curl.get()) != CURLE_OK) return std::nullopt;
  long status = 0;
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
  // An error answer is not an address, however short.
  if (status < 200 || status > 299) return std::nullopt;
  return usable_public_ip(body);
}

}  // namespace

void init_http_client() { curl_global_init(CURL_GLOBAL_DEFAULT); }

std::vector<std::string> public_ip_urls_from_env() {
  const char* setting = std::getenv("VORN_PUBLIC_IP_URLS");
  // Only an unset variable gives the defaults; a set value, even an empty one, replaces them
  // entirely.
  if (setting == nullptr) return {std::begin(default_urls), std::end(default_urls)};
  const auto pieces = base::unicode::split_trimmed(setting, ',');
  return {pieces.begin(), pieces.end()};
}

std::optional<std::string> usable_public_ip(std::string_view body) {
  const auto trimmed = base::unicode::trim_white_space(body);
  // The limit applies to bytes after trimming: 63 bytes pass and 64 do not. Nothing checks that
  // the text really is an address.
  if (trimmed.empty() || trimmed.size() >= 64) return std::nullopt;
  return std::string(trimmed);
}

std::string fetch_public_ip(const std::vector<std::string>& urls) {
  for (const auto& url : urls) {
    // Each service that does not answer costs up to its 3 s timeout before the next is tried.
    if (auto address = ask_echo_service(url)) return *address;
  }
  return {};
}

}  // namespace vorn::bridge
