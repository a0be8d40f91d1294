// Blocking GET requests to the outside services (geo-IP, map tiles). Every request has a
// time limit and a size limit, so a silent or endless service cannot hold a pool thread.
#pragma once

#include <chrono>
#include <cstddef>
#include <expected>
#include <string>

namespace vorn::bridge {

struct OutboundRequest {
  std::string url;
  std::chrono::milliseconds timeout{10'000};
  std::chrono::milliseconds connect_timeout{5'000};
  std::size_t max_body = 1 << 20;
  std::string user_agent = "vorn-bridge";
};

struct OutboundAnswer {
  long status = 0;
  std::string body;
};

// The error is the transfer's failure text (timeout, refused connection, oversized body).
std::expected<OutboundAnswer, std::string> http_get(const OutboundRequest& request);

}  // namespace vorn::bridge
