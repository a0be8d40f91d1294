// The HTTP server: the editor's web files and the local HTTP routes. One request per
// connection; the connection is closed after the answer.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <boost/asio/awaitable.hpp>

#include "api/proxy.hpp"
#include "app/work_pools.hpp"
#include "host/address.hpp"
#include "http/access_policy.hpp"
#include "http/file_cache.hpp"
#include "play/game_debug.hpp"
#include "play/game_process.hpp"
#include "telemetry/service.hpp"

namespace vorn::bridge {

inline constexpr std::chrono::milliseconds default_http_idle_limit{60'000};

struct HttpServerContext {
  std::string web_dir;
  std::shared_ptr<ApiProxy> proxy;
  std::shared_ptr<GameProcess> game;
  std::shared_ptr<GameDebugState> debug;
  TelemetryContext telemetry;  // database, machine UUID, work pools
  AccessPolicy policy;         // policy.allow_remote is --dangerously-allow-remote
  WorkPools* pools = nullptr;  // file reads and launches (fast), the public address (slow)
  std::vector<std::string> public_ip_urls;  // echo services for the host's public address
  // A head must be complete within this time, and a body read or an answer written must
  // make progress within it; otherwise the connection is closed.
  std::chrono::milliseconds idle_limit{default_http_idle_limit};
  // Small static files kept in memory between requests.
  std::shared_ptr<StaticFileCache> file_cache = std::make_shared<StaticFileCache>();
};

// VORN_HTTP_IDLE_TIMEOUT, in whole seconds (1 or more); the default otherwise.
std::chrono::milliseconds http_idle_limit_from_env();

// Binds, prints the start line, then serves forever; ends only with a bind error or a
// lasting accept error (thrown).
boost::asio::awaitable<void> serve_static(Endpoint address, std::shared_ptr<HttpServerContext> context);

}  // namespace vorn::bridge
