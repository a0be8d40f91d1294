/*
 * Accepts TCP connections and answers one HTTP request on each, every connection in its own
 * detached coroutine. A connection reads the head, parses it, and then has `answer` route it,
 * check access, read a body when the route needs one, and call the route's handler. The response
 * head and body then go out in a single write. After that the send side is closed and incoming
 * bytes are drained for a short while before the socket closes. Disk and system work runs on the
 * `blocking` thread pool through run_blocking, while socket I/O stays on the accept executor. Each
 * connection holds its own copy of the context pointer.
 */
#include "http_server.hpp"

#include <array>

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/experimental/awaitable_operators.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>

#include "blocking.hpp"
#include "http_access.hpp"
#include "http_request.hpp"
#include "http_response.hpp"
#include "http_router.hpp"
#include "log.hpp"
#include "play_routes.hpp"
#include "process/line_reader.hpp"
#include "screenshot_routes.hpp"
#include "static_files.hpp"
#include "sysinfo.hpp"
#include "ws_server.hpp"

namespace vorn::bridge {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using namespace asio::experimental::awaitable_operators;
// Awaited operations yield the error code in a tuple instead of throwing, so every caller tests
// `error` itself.
constexpr auto as_tuple = asio::as_tuple(asio::use_awaitable);

// After the answer, what the client still sends is read and dropped for a moment, so that
// closing with unread data does not reset the connection under the answer.
constexpr auto linger_time = std::chrono::seconds(2);
// 1 MiB: draining stops at this many bytes or at linger_time, whichever comes first.
constexpr std::size_t linger_bytes = 1'048'576;

// Reads the head; nothing when the peer goes away or the head grows too large.
asio::awaitable<std::optional<HeadReader>> read_head(tcp::socket& socket) {
  HeadReader reader;
  std::array<char, http_read_chunk> chunk;
  for (;;) {
    auto [error, bytes] = co_await socket.async_read_some(asio::buffer(chunk), as_tuple);
    // A read of zero bytes means the peer closed before the head was complete.
    if (error || bytes == 0) co_return std::nullopt;
    switch (reader.append(std::string_view(chunk.data(), bytes))) {
      // The reader is returned with any bytes read past the head; answer gets them through
      // body_start() as the start of the body.
      case HeadReader::State::complete: co_return reader;
      case HeadReader::State::too_large: co_return std::nullopt;
      case HeadReader::State::incomplete: break;
    }
  }
}

// The body: what came with the head, then reads until the expected length; a short body
// is used as it is.
asio::awaitable<std::string> read_body(tcp::socket& socket, std::string_view received,
                                       std::uint64_t expected) {
  std::string body(received);
  std::array<char, http_read_chunk> chunk;
  while (body.size() < expected) {
    // The read is capped so that no byte past the expected length is consumed: with 100 expected
    // and 40 held, at most 60 are asked for.
    const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(expected - body.size(), chunk.size()));
    auto [error, bytes] = co_await socket.async_read_some(asio::buffer(chunk.data(), wanted), as_tuple);
    // A failed or closed read ends the loop, and the partial body is used as it is.
    if (error || bytes == 0) break;
    body.append(chunk.data(), bytes);
  }
  co_return to_utf8_lossy(body);
}

asio::awaitable<HttpResponse> editor_api(HttpServerContext& context, const HttpHead& head, std::string body) {
  auto result = co_await context.proxy->call(head.method, head.path, std::move(body));
  // A failure of the proxy call itself becomes 503 with the error text; statuses returned by the
  // API are passed through.
  if (!result) {
    co_return typed_response(503, "text/plain; charset=utf-8", "Bridge API proxy: " + result.error());
  }
  co_return typed_response(result->status, result->content_type,
                           std::string(result->body.begin(), result->body.end()));
}

asio::awaitable<HttpResponse> telemetry(HttpServerContext& context, const HttpHead& head, std::string body,
                                        std::string_view peer_text) {
  const auto client = client_address(head.text, peer_text);
  auto answer = co_await handle_telemetry(
      context.telemetry, TelemetryRequest{head.method, head.path, head.text, body, client, peer_text});
  co_return typed_response(answer.status, answer.content_type, std::move(answer.body), answer.extra_header);
}

asio::awaitable<HttpResponse> host_info(HttpServerContext& context) {
  auto collect = [&context] { return collect_system_info(context.public_ip_urls); };
  // The collection runs on the blocking pool; the reference to `context` stays valid because this
  // coroutine awaits the result.
  const auto info = co_await run_blocking(*context.blocking, collect);
  co_return fixed_json_response(to_json(info));
}

asio::awaitable<HttpResponse> static_file(HttpServerContext& context, const HttpHead& head,
                                          std::string_view peer_text) {
  // Lookups in the working directory are allowed for local peers, or for any peer when remote
  // access is enabled.
  const bool fallback = context.policy.allow_remote || is_loopback(peer_text);
  auto resolve = [&context, &head, fallback] {
    return resolve_file(StaticLookup{context.web_dir, fallback}, head.path);
  };
  auto file = co_await run_blocking(*context.blocking, resolve);
  co_return status_text_response(file.status_text, file.content_type, std::move(file.body));
}

asio::awaitable<HttpResponse> answer(tcp::socket& socket, const HeadReader& reader, const HttpHead& head,
                                     std::string_view peer_text, HttpServerContext& context) {
  const auto route = route_request(head.method, head.path);
  // Preflight requests are answered before the access check and without reading any body.
  if (route == Route::preflight) co_return preflight_response();
  const RequestSource source{peer_text, find_header(head.text, "origin"), find_header(head.text, "host")};
  // The refusal comes before the body is read, so the body of a refused request is never read.
  if (auto refusal = access_refusal(route, head.method, head.path, source, context.policy)) {
    co_return forbidden_response(std::move(*refusal));
  }
  std::string body;
  if (route_reads_body(route)) {
    body = co_await read_body(socket, reader.body_start(), expected_body_length(head.text));
  }
  switch (route) {
    case Route::host_info:
      co_return co_await host_info(context);
    case Route::telemetry:
      co_return co_await telemetry(context, head, std::move(body), peer_text);
    case Route::play: {
      auto play = co_await handle_play_route(head.method, head.path, std::move(body), *context.proxy,
                                             *context.game, *context.blocking);
      co_return json_response(play.status, std::move(play.body));
    }
    case Route::game_screenshot:
      co_return handle_screenshot_route(head.method, *context.debug);
    case Route::editor_api:
      co_return co_await editor_api(context, head, std::move(body));
    case Route::preflight:
    case Route::static_file:
      break;
  }
  co_return co_await static_file(context, head, peer_text);
}

asio::awaitable<void> drain(tcp::socket& socket) {
  std::array<char, http_read_chunk> scratch;
  std::size_t drained = 0;
  // Incoming data is read and dropped; the loop ends on error, end of stream or linger_bytes.
  while (drained < linger_bytes) {
    auto [error, bytes] = co_await socket.async_read_some(asio::buffer(scratch), as_tuple);
    if (error || bytes == 0) co_return;
    drained += bytes;
  }
}

asio::awaitable<void> handle_http_connection(tcp::socket socket, std::string peer_text,
                                             std::shared_ptr<HttpServerContext> context) {
  auto reader = co_await read_head(socket);
  if (!reader) co_return;
  const auto head = parse_head(reader->head_bytes());
  const auto response = co_await answer(socket, *reader, head, peer_text, *context);

  // Head and body are sent in one gather write.
  const std::array buffers{asio::buffer(response.head), asio::buffer(response.body)};
  auto [write_error, written] = co_await asio::async_write(socket, buffers, as_tuple);
  (void)written;
  if (write_error) co_return;
  boost::system::error_code ignored;
  // Closing only the send side tells the client the response is complete while its late bytes can
  // still be read.
  socket.shutdown(tcp::socket::shutdown_send, ignored);
  asio::steady_timer linger(socket.get_executor(), linger_time);
  // The `||` operator waits for whichever finishes first and cancels the other; the socket then
  // closes when the coroutine ends.
  co_await (drain(socket) || linger.async_wait(as_tuple));
}

}  // namespace

asio::awaitable<void> serve_static(Endpoint address, std::shared_ptr<HttpServerContext> context) {
  const auto executor = co_await asio::this_coro::executor;
  tcp::acceptor acceptor(executor);
  acceptor.open(address.protocol());
  // reuse_address lets the port be bound again right after a restart, even while old connections
  // linger in TIME_WAIT.
  acceptor.set_option(asio::socket_base::reuse_address(true));
  acceptor.bind(address);
  acceptor.listen(asio::socket_base::max_listen_connections);
  out("Static HTTP on http://{} (directory: {})", to_string(address), context->web_dir);

  for (;;) {
    tcp::socket socket(executor);
    Endpoint peer;
    // A transient accept error pauses and retries; any other error is thrown and ends the server.
    auto [error] = co_await acceptor.async_accept(socket, peer, as_tuple);
    if (error) {
      if (!is_transient_accept_error(error)) throw boost::system::system_error(error);
      co_await pause_after_accept_error(executor, error);
      continue;
    }
    boost::system::error_code ignored;
    // Nagle's algorithm is turned off so that small responses go out at once; a failure to set
    // this is ignored.
    socket.set_option(tcp::no_delay(true), ignored);
    // Detached: the accept loop goes on at once, and each connection keeps the context alive
    // through its copy of the pointer.
    asio::co_spawn(executor, handle_http_connection(std::move(socket), peer.address().to_string(), context),
                   asio::detached);
  }
}

}  // namespace vorn::bridge
