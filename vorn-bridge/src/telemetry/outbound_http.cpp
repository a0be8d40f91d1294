/*
 * Performs one blocking libcurl GET and returns the HTTP status and body, or libcurl's error text.
 * collect_body appends the body into a Sink and stops the transfer once max_body would be
 * exceeded; libcurl then reports that as a failed write.
 */
#include "telemetry/outbound_http.hpp"

#include <curl/curl.h>

#include <memory>

namespace vorn::bridge {
namespace {

struct Sink {
  std::string body;
  std::size_t max_body = 0;
};

// size × count bytes arrive per call. With max_body at 1 MiB (1,048,576) and 1,048,000 bytes
// already held, a 1,000-byte chunk returns 0 and ends the transfer.
std::size_t collect_body(char* data, std::size_t size, std::size_t count, void* context) {
  auto& sink = *static_cast<Sink*>(context);
  const std::size_t bytes = size * count;
  if (sink.body.size() + bytes > sink.max_body) return 0;  // aborts the transfer
  sink.body.append(data, bytes);
  return bytes;
}

}  // namespace

std::expected<OutboundAnswer, std::string> http_get(const OutboundRequest& request) {
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) return std::unexpected("cannot create an HTTP client");
  Sink sink{{}, request.max_body};
  CURL* handle = curl.get();
  curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
  // Only HTTP and HTTPS are allowed, both for the first URL and for each of up to five redirects.
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connect_timeout.count()));
  // Stops libcurl from using signals for its timeouts, which matters when it runs on pool threads.
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_USERAGENT, request.user_agent.c_str());
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, collect_body);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &sink);
  if (const auto result = curl_easy_perform(handle); result != CURLE_OK) {
    return std::unexpected(curl_easy_strerror(result));
  }
  // Any completed response is returned as an answer, including 4xx and 5xx; the caller checks the
  // status.
  long status = 0;
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
  return OutboundAnswer{status, std::move(sink.body)};
}

}  // namespace vorn::bridge
