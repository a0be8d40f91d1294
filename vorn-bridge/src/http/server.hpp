// The HTTP server: the editor's web files and the local HTTP routes. One request per
// connection; the connection is closed after the answer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <boost/asio/awaitable.hpp>
#include <boost/asio/thread_pool.hpp>

#include "api/proxy.hpp"
#include "host/address.hpp"
#include "http/access_policy.hpp"
#include "play/game_debug.hpp"
#include "play/game_process.hpp"
#include "telemetry/service.hpp"

namespace vorn::bridge {

struct HttpServerContext {
  std::string web_dir;
  std::shared_ptr<ApiProxy> proxy;
  std::shared_ptr<GameProcess> game;
  std::shared_ptr<GameDebugState> debug;
  TelemetryContext telemetry;  // database, machine UUID, blocking pool
  AccessPolicy policy;         // policy.allow_remote is --dangerously-allow-remote
  boost::asio::thread_pool* blocking = nullptr;  // file reads, host information, launches
  std::vector<std::string> public_ip_urls;       // echo services for the host's public address
};

// Binds, prints the start line, then serves forever; ends only with a bind error or a
// lasting accept error (thrown).
boost::asio::awaitable<void> serve_static(Endpoint address, std::shared_ptr<HttpServerContext> context);

}  // namespace vorn::bridge
