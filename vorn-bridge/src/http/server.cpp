#include "http/server.hpp"

#include <array>
#include <charconv>
#include <cstdlib>
#include <exception>
#include <span>
#include <tuple>

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/experimental/awaitable_operators.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>

#include <vorn/base/utf8.hpp>

#include "app/accept_errors.hpp"
#include "app/blocking.hpp"
#include "app/log.hpp"
#include "app/strand.hpp"
#include "host/sysinfo.hpp"
#include "http/access.hpp"
#include "http/failed_route.hpp"
#include "http/request.hpp"
#include "http/response.hpp"
#include "http/router.hpp"
#include "http/static_files.hpp"
#include "play/play_routes.hpp"
#include "play/screenshot_routes.hpp"

namespace vorn::bridge {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using namespace asio::experimental::awaitable_operators;
constexpr auto as_tuple = asio::as_tuple(asio::use_awaitable);

// After the answer, what the client still sends is read and dropped for a moment.
constexpr auto linger_time = std::chrono::seconds(2);
constexpr std::size_t linger_bytes = 1'048'576;
// Connections taken from the listen queue in one go.
constexpr int accept_burst = 64;

using Duration = std::chrono::steady_clock::duration;
using IoResult = std::tuple<boost::system::error_code, std::size_t>;

// One socket operation, abandoned (timed_out) when it has not completed within `limit`.
asio::awaitable<IoResult> within(Duration limit, asio::awaitable<IoResult> operation) {
  asio::steady_timer timer(co_await asio::this_coro::executor, limit);
  auto outcome = co_await (std::move(operation) || timer.async_wait(as_tuple));
  if (outcome.index() == 0) co_return std::get<0>(std::move(outcome));
  co_return IoResult{asio::error::timed_out, 0};
}

enum class HeadProgress { complete, waiting, failed };

// Takes what the socket already holds without waiting: the request usually arrives with
// the connection, and then no timer is needed at all.
HeadProgress read_head_at_hand(tcp::socket& socket, HeadReader& reader) {
  boost::system::error_code error;
  if (!socket.non_blocking()) socket.non_blocking(true, error);
  if (error) return HeadProgress::waiting;
  for (;;) {
    const auto room = reader.prepare();
    const auto bytes = socket.read_some(asio::buffer(room.data(), room.size()), error);
    if (error == asio::error::would_block || error == asio::error::try_again) return HeadProgress::waiting;
    if (error || bytes == 0) return HeadProgress::failed;
    switch (reader.commit(bytes)) {
      case HeadReader::State::complete: return HeadProgress::complete;
      case HeadReader::State::too_large: return HeadProgress::failed;
      case HeadReader::State::incomplete: break;
    }
  }
}

// Reads the rest of the head; false when the peer goes away or the head grows too large.
asio::awaitable<bool> read_head_rest(tcp::socket& socket, HeadReader& reader) {
  for (;;) {
    const auto room = reader.prepare();
    auto [error, bytes] = co_await socket.async_read_some(asio::buffer(room.data(), room.size()), as_tuple);
    if (error || bytes == 0) co_return false;
    switch (reader.commit(bytes)) {
      case HeadReader::State::complete: co_return true;
      case HeadReader::State::too_large: co_return false;
      case HeadReader::State::incomplete: break;
    }
  }
}

// The whole head must arrive within the limit: a peer that opens connections and sends
// nothing (or a byte now and then) would otherwise hold a descriptor for ever.
asio::awaitable<std::optional<HeadReader>> read_head(tcp::socket& socket, Duration limit) {
  asio::steady_timer deadline(socket.get_executor(), limit);
  HeadReader reader;
  switch (read_head_at_hand(socket, reader)) {
    case HeadProgress::complete: co_return reader;
    case HeadProgress::failed: co_return std::nullopt;
    case HeadProgress::waiting: break;
  }
  auto outcome = co_await (read_head_rest(socket, reader) || deadline.async_wait(as_tuple));
  if (outcome.index() == 0 && std::get<0>(outcome)) co_return reader;
  co_return std::nullopt;
}

// One request on its connection.
struct Exchange {
  tcp::socket& socket;
  const HeadReader& reader;
  std::uint64_t body_received;  // body bytes taken from the client so far
  Duration idle_limit;
};

// The body: what came with the head, then reads until the expected length; a short body
// (the peer closed, failed or stalled) is used as it is.
asio::awaitable<std::string> read_body(Exchange& exchange, std::uint64_t expected) {
  std::string body(exchange.reader.body_start());
  std::array<char, http_read_chunk> chunk;
  while (body.size() < expected) {
    const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(expected - body.size(), chunk.size()));
    auto [error, bytes] = co_await within(
        exchange.idle_limit, exchange.socket.async_read_some(asio::buffer(chunk.data(), wanted), as_tuple));
    if (error || bytes == 0) break;
    body.append(chunk.data(), bytes);
  }
  exchange.body_received = body.size();
  co_return base::utf8::to_lossy(body);
}

// Told by the announced length, or by what already came with the head.
bool body_too_large(const Exchange& exchange, const HttpHead& head, std::uint64_t limit) {
  return parse_content_length(head.text).value_or(0) > limit || exchange.reader.body_start().size() > limit;
}

asio::awaitable<HttpResponse> editor_api(HttpServerContext& context, const HttpHead& head, std::string body) {
  auto result = co_await context.proxy->call(head.method, head.path, std::move(body));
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

// A fresh description asks echo services on the internet: slow outside work.
asio::awaitable<HttpResponse> host_info(HttpServerContext& context) {
  if (const auto cached = cached_system_info()) co_return fixed_json_response(to_json(*cached));
  auto collect = [&context] { return collect_system_info(context.public_ip_urls); };
  const auto info = co_await run_slow(context.pools->outbound, collect);
  if (!info) co_return typed_response(503, "application/json", R"({"error":"busy, try again later"})");
  co_return fixed_json_response(to_json(*info));
}

WorkingDirFallback fallback_for(const WorkingDirAccess& access) {
  if (!access.peer_trusted) return WorkingDirFallback::none;
  return access.refusal ? WorkingDirFallback::refuse : WorkingDirFallback::serve;
}

HttpResponse file_answer(FileResponse file, WorkingDirAccess& working_dir) {
  if (file.refused) return forbidden_response(std::move(*working_dir.refusal));
  if (file.kept) return status_text_response(file.status_text, file.content_type, std::move(file.kept));
  if (file.file) return status_text_response(file.status_text, file.content_type, std::move(*file.file));
  return status_text_response(file.status_text, file.content_type, std::move(file.body));
}

// A file kept in memory and unchanged is answered here; anything else is looked up on the
// fast pool, since opening and reading may wait for the disk.
asio::awaitable<HttpResponse> static_file(HttpServerContext& context, const HttpHead& head,
                                          const RequestSource& source) {
  auto working_dir = working_dir_access(source, context.policy);
  const StaticLookup lookup{context.web_dir, fallback_for(working_dir), context.file_cache.get()};
  if (auto kept = resolve_kept_file(lookup, head.path)) co_return file_answer(std::move(*kept), working_dir);
  auto resolve = [&lookup, &head] { return resolve_file(lookup, head.path); };
  auto file = co_await run_blocking(context.pools->fast, resolve);
  co_return file_answer(std::move(file), working_dir);
}

asio::awaitable<HttpResponse> answer(Exchange& exchange, const HttpHead& head, std::string_view peer_text,
                                     HttpServerContext& context) {
  const auto route = route_request(head.method, head.path);
  if (route == Route::preflight) co_return preflight_response();
  const auto source = request_source(head.text, peer_text);
  if (auto refusal = access_refusal(route, head.method, head.path, source, context.policy)) {
    co_return forbidden_response(std::move(*refusal));
  }
  std::string body;
  if (route_reads_body(route)) {
    if (body_too_large(exchange, head, route_body_limit(route))) {
      co_return typed_response(413, "application/json", "{\"error\":\"body too large\"}");
    }
    body = co_await read_body(exchange, expected_body_length(head.text));
  }
  switch (route) {
    case Route::host_info:
      co_return co_await host_info(context);
    case Route::telemetry:
      co_return co_await telemetry(context, head, std::move(body), peer_text);
    case Route::play: {
      auto play = co_await handle_play_route(head.method, head.path, std::move(body), *context.proxy,
                                             *context.game, context.pools->fast);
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
  co_return co_await static_file(context, head, source);
}

asio::awaitable<void> drain(tcp::socket& socket) {
  std::array<char, http_read_chunk> scratch;
  std::size_t drained = 0;
  while (drained < linger_bytes) {
    auto [error, bytes] = co_await socket.async_read_some(asio::buffer(scratch), as_tuple);
    if (error || bytes == 0) co_return;
    drained += bytes;
  }
}

// Sends a large file after its head: the kernel copies it, on the fast pool since the
// file may have to come from disk, and this waits whenever the socket is full.
asio::awaitable<bool> send_file(tcp::socket& socket, const OpenFile& file, asio::thread_pool& pool,
                                Duration idle_limit) {
  boost::system::error_code error;
  socket.native_non_blocking(true, error);
  if (error) co_return false;
  std::uint64_t offset = 0;
  auto send_part = [&socket, &file, &offset] { return send_file_part(socket.native_handle(), file, offset); };
  for (;;) {
    const auto progress = co_await run_blocking(pool, send_part);
    switch (progress) {
      case SendProgress::done: co_return true;
      case SendProgress::failed: co_return false;
      case SendProgress::socket_full: break;
    }
    asio::steady_timer timer(socket.get_executor(), idle_limit);
    auto ready = co_await (socket.async_wait(tcp::socket::wait_write, as_tuple) || timer.async_wait(as_tuple));
    if (ready.index() != 0 || std::get<0>(std::get<0>(ready))) co_return false;
  }
}

// Writes what the socket takes at once; the error would_block when it takes nothing.
std::size_t write_at_hand(tcp::socket& socket, std::span<const asio::const_buffer> pending,
                          boost::system::error_code& error) {
  if (!socket.non_blocking()) socket.non_blocking(true, error);
  if (error) return 0;
  return socket.write_some(pending, error);
}

// Writes all of `parts` in order, gathered into as few writes as the socket allows; false
// when the peer fails or takes nothing for the idle limit (a client that stops reading must
// not hold the connection for ever). The timer is armed only when the socket is full.
asio::awaitable<bool> write_all(tcp::socket& socket, std::array<asio::const_buffer, 2> parts, Duration idle_limit) {
  std::size_t first = 0;
  for (;;) {
    while (first < parts.size() && parts[first].size() == 0) ++first;
    if (first == parts.size()) co_return true;
    const std::span<const asio::const_buffer> pending(parts.data() + first, parts.size() - first);
    boost::system::error_code error;
    auto written = write_at_hand(socket, pending, error);
    if (error == asio::error::would_block || error == asio::error::try_again) {
      std::tie(error, written) = co_await within(idle_limit, socket.async_write_some(pending, as_tuple));
    }
    if (error || written == 0) co_return false;
    for (std::size_t i = first; i < parts.size() && written > 0; ++i) {
      const auto taken = std::min(written, parts[i].size());
      parts[i] += taken;
      written -= taken;
    }
  }
}

// The head, then the body; false when the client did not take it all.
asio::awaitable<bool> write_response(tcp::socket& socket, const HttpResponse& response, HttpServerContext& context) {
  // Named, not braced in the co_await expressions: g++ 12 miscompiles those.
  const auto body = response.shared_body ? asio::buffer(*response.shared_body) : asio::buffer(response.body);
  const std::array parts{asio::buffer(response.head), body};
  if (response.file) {
    const std::array head_only{asio::buffer(response.head), asio::const_buffer()};
    if (!co_await write_all(socket, head_only, context.idle_limit)) co_return false;
    co_return co_await send_file(socket, *response.file, context.pools->fast, context.idle_limit);
  }
  co_return co_await write_all(socket, parts, context.idle_limit);
}

// Whether the client may still be sending: a body it announced and we did not take, or
// bytes already waiting (a second request).
bool client_may_send_more(const Exchange& exchange, const HttpHead& head) {
  boost::system::error_code error;
  return parse_content_length(head.text).value_or(0) > exchange.body_received ||
         exchange.socket.available(error) > 0;
}

// The route's answer; a route that fails with an exception is answered 500 and logged.
asio::awaitable<HttpResponse> guarded_answer(Exchange& exchange, const HttpHead& head, std::string_view peer_text,
                                             HttpServerContext& context) {
  std::exception_ptr failure;
  try {
    co_return co_await answer(exchange, head, peer_text, context);
  } catch (...) {
    failure = std::current_exception();
  }
  co_return failed_route_response(head.method, head.path, failure);
}

// Runs on a strand of its own: the operators that race a read against a timer run their
// branches on the coroutine's executor, and those branches share the socket.
asio::awaitable<void> handle_http_connection(tcp::socket socket, std::string peer_text,
                                             std::shared_ptr<HttpServerContext> context) {
  auto reader = co_await read_head(socket, context->idle_limit);
  if (!reader) co_return;
  const auto head = parse_head(reader->head_bytes());
  Exchange exchange{socket, *reader, reader->body_start().size(), context->idle_limit};
  const auto response = co_await guarded_answer(exchange, head, peer_text, *context);
  if (!co_await write_response(socket, response, *context)) co_return;
  boost::system::error_code ignored;
  socket.shutdown(tcp::socket::shutdown_send, ignored);
  // Closing with unread bytes would reset the connection and could destroy the answer
  // before the client reads it: drain for a moment first.
  if (!client_may_send_more(exchange, head)) co_return;
  asio::steady_timer linger(socket.get_executor(), linger_time);
  co_await (drain(socket) || linger.async_wait(as_tuple));
}

void start_connection(tcp::socket socket, const Endpoint& peer, const std::shared_ptr<HttpServerContext>& context) {
  const auto executor = socket.get_executor();
  asio::co_spawn(executor, handle_http_connection(std::move(socket), peer.address().to_string(), context),
                 [](std::exception_ptr failure) {
                   // Routes are guarded; this is a fault of the connection handling itself.
                   if (failure) log_connection_failure(failure);
                 });
}

}  // namespace

std::chrono::milliseconds http_idle_limit_from_env() {
  const char* setting = std::getenv("VORN_HTTP_IDLE_TIMEOUT");
  if (setting == nullptr) return default_http_idle_limit;
  const std::string_view text(setting);
  unsigned seconds = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  if (error != std::errc() || end != text.data() + text.size() || seconds == 0) return default_http_idle_limit;
  return std::chrono::seconds(seconds);
}

asio::awaitable<void> serve_static(Endpoint address, std::shared_ptr<HttpServerContext> context) {
  const auto executor = co_await asio::this_coro::executor;
  tcp::acceptor acceptor(executor);
  acceptor.open(address.protocol());
  acceptor.set_option(asio::socket_base::reuse_address(true));
  acceptor.bind(address);
  // Accepted connections inherit it: a head written apart from its body is not held back.
  acceptor.set_option(tcp::no_delay(true));
  acceptor.listen(asio::socket_base::max_listen_connections);
  out("Static HTTP on http://{} (directory: {})", to_string(address), context->web_dir);

  acceptor.non_blocking(true);
  for (;;) {
    tcp::socket socket(new_strand(executor));
    Endpoint peer;
    auto [error] = co_await acceptor.async_accept(socket, peer, as_tuple);
    // With one connection per request, clients arrive in bursts: take every connection
    // already waiting before going back to the scheduler.
    for (int taken = 1; !error; ++taken) {
      start_connection(std::move(socket), peer, context);
      if (taken == accept_burst) break;
      socket = tcp::socket(new_strand(executor));
      acceptor.accept(socket, peer, error);
    }
    if (!error || error == asio::error::would_block || error == asio::error::try_again) continue;
    if (!is_transient_accept_error(error)) throw boost::system::system_error(error);
    co_await pause_after_accept_error(executor, error);
  }
}

}  // namespace vorn::bridge
