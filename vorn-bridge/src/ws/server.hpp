// The WebSocket server through which the editor sends its requests.
#pragma once

#include <memory>

#include <boost/asio/awaitable.hpp>

#include "api/proxy.hpp"
#include "app/work_pools.hpp"
#include "host/address.hpp"
#include "http/access_policy.hpp"

namespace vorn::bridge {

struct WsServerContext {
  std::shared_ptr<ApiProxy> proxy;
  AccessPolicy policy;
  WorkPools* pools = nullptr;  // file requests (fast); exports, adb, keytool, kill (slow)
};

// Binds, then accepts forever; ends only with a bind error or a lasting accept error
// (thrown as boost::system::system_error).
boost::asio::awaitable<void> run_ws_server(Endpoint address, std::shared_ptr<WsServerContext> context);

}  // namespace vorn::bridge
