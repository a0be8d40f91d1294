// One editor connection: handshake, then a reader that handles frames strictly in
// order and a writer that drains answers, job events and ApiCalls one frame at a time.
#pragma once

#include <memory>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/strand.hpp>

#include "ws/server.hpp"

namespace vorn::bridge {

// Each connection runs on a strand of its own; the concrete executor type keeps the
// per-frame path free of type-erased executor copies.
using WsExecutor = boost::asio::strand<boost::asio::io_context::executor_type>;
using WsSocket = boost::asio::basic_stream_socket<boost::asio::ip::tcp, WsExecutor>;

void start_ws_session(WsSocket socket, Endpoint peer, std::shared_ptr<WsServerContext> context);

}  // namespace vorn::bridge
