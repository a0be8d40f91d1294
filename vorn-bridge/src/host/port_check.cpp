/*
 * Probes a listening address at start-up: it opens a throwaway acceptor, sets reuse_address and
 * binds it, without ever listening. On success it returns and the acceptor closes. On failure it
 * prints one of three diagnoses to the error stream and exits with status 1. The three are: port
 * in use, with commands and alternative ports; no permission; or the system's own message for
 * anything else.
 */
#include "host/port_check.hpp"

#include <cstdlib>

#include <boost/asio/io_context.hpp>

#include "app/log.hpp"

namespace vorn::bridge {
namespace {

// Hint ports add 10 to the 16-bit values; nothing bounds the sum.
constexpr unsigned port_offset = 10;

[[noreturn]] void port_in_use(const Endpoint& address, std::string_view label, const Cli& cli) {
  // Both hints come from the configured ports, whichever of them was busy: 9800 and 9801 become
  // 9810 and 9811.
  const unsigned ws = cli.port + port_offset;
  const unsigned http = cli.http_port + port_offset;
  err("");
  err("❌ Port {} ({}) is already in use.", address.port(), label);
  err("");
  err("Probable cause: another vorn-bridge instance is already running");
  err("(or another program is using this port).");
  err("");
  err("Solutions:");
  err("");
  err("  1) Close any existing vorn-bridge instance:");
  err("       pkill vorn-bridge");
  err("");
  err("  2) See who is using the port:");
  err("       sudo lsof -i :{}", address.port());
  err("");
  err("  3) Launch vorn-bridge on different ports:");
  err("       vorn-bridge --port {} --http-port {}", ws, http);
  err("");
  err("     Then in the browser, open the editor with the new WS port:");
  err("       http://127.0.0.1:{}/?bridge_port={}", http, ws);
  err("     (the WS port is remembered in the browser, one-time setup)");
  err("");
  std::exit(1);
}

[[noreturn]] void permission_denied(const Endpoint& address, std::string_view label) {
  err("");
  err("❌ No permission to listen on {} ({}).", to_string(address), label);
  err("   Ports < 1024 require administrator privileges.");
  err("   Use a higher port, e.g.: --port 9800 --http-port 9801");
  err("");
  std::exit(1);
}

[[noreturn]] void cannot_listen(const Endpoint& address, std::string_view label,
                                const boost::system::error_code& ec) {
  err("");
  err("❌ Unable to listen on {} ({}): {}", to_string(address), label, ec.message());
  err("");
  std::exit(1);
}

}  // namespace

void ensure_port_free(const Endpoint& address, std::string_view label, const Cli& cli) {
  boost::asio::io_context context;
  boost::asio::ip::tcp::acceptor acceptor(context);
  boost::system::error_code ec;
  acceptor.open(address.protocol(), ec);
  // reuse_address lets the bind succeed over sockets still in TIME_WAIT, so only a live socket on
  // the port is reported as in use.
  if (!ec) acceptor.set_option(boost::asio::socket_base::reuse_address(true), ec);
  if (!ec) acceptor.bind(address, ec);
  if (!ec) return;  // the acceptor closes here; the server binds again later
  if (ec == boost::asio::error::address_in_use) port_in_use(address, label, cli);
  // Either code is read as a missing permission.
  if (ec == boost::asio::error::access_denied || ec == boost::asio::error::no_permission) {
    permission_denied(address, label);
  }
  // Any other error ends here, for example an address that does not belong to this host.
  cannot_listen(address, label, ec);
}

}  // namespace vorn::bridge
