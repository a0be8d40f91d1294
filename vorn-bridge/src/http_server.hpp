// The HTTP server: the editor's web files and the local HTTP routes.
#pragma once

#include <memory>
#include <string>

#include <boost/asio/awaitable.hpp>
#include <boost/asio/thread_pool.hpp>

#include "access_policy.hpp"
#include "address.hpp"
#include "api_proxy.hpp"
#include "telemetry/db.hpp"

namespace vorn::bridge {

struct HttpServerContext {
  std::string web_dir;
  std::shared_ptr<ApiProxy> proxy;
  std::shared_ptr<TelemetryDb> db;
  std::string machine_uuid;
  AccessPolicy policy;  // policy.allow_remote is --dangerously-allow-remote
  boost::asio::thread_pool* blocking = nullptr;
};

// Binds, then serves forever; ends only with a bind or accept error (thrown).
boost::asio::awaitable<void> serve_static(Endpoint address, std::shared_ptr<HttpServerContext> context);

}  // namespace vorn::bridge
