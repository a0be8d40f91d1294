// The WebSocket server through which the editor sends its requests.
#pragma once

#include <memory>

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/thread_pool.hpp>

#include "access_policy.hpp"
#include "address.hpp"
#include "api_proxy.hpp"

namespace vorn::bridge {

struct WsServerContext {
  std::shared_ptr<ApiProxy> proxy;
  AccessPolicy policy;
  boost::asio::thread_pool* blocking = nullptr;  // file and process work
};

// Binds, then accepts forever; ends only with a bind error or a lasting accept error
// (thrown as boost::system::system_error).
boost::asio::awaitable<void> run_ws_server(Endpoint address, std::shared_ptr<WsServerContext> context);

// Accept failures that pass (an aborted peer, no descriptor or memory left for now):
// the listener logs them, waits a moment and goes on.
bool is_transient_accept_error(const boost::system::error_code& error);
boost::asio::awaitable<void> pause_after_accept_error(const boost::asio::any_io_executor& executor,
                                                      const boost::system::error_code& error);

}  // namespace vorn::bridge
