// One editor connection: handshake, then a reader that handles frames strictly in
// order and a writer that drains answers, job events and ApiCalls one frame at a time.
#pragma once

#include <memory>

#include <boost/asio/ip/tcp.hpp>

#include "ws_server.hpp"

namespace vorn::bridge {

void start_ws_session(boost::asio::ip::tcp::socket socket, Endpoint peer,
                      std::shared_ptr<WsServerContext> context);

}  // namespace vorn::bridge
