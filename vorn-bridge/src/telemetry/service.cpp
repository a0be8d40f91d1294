/*
 * Answers each telemetry request: handle_telemetry matches the route, runs the administrator check
 * for admin routes, then dispatch hands off to one handler per route. Reads run on the database
 * pool through read_db. Writes become WriteJobs that commit queues on the shared WriteQueue.
 * Geo-IP lookups and tile downloads consult the caches in TelemetryState first, then go to the
 * slow outbound pool. Failures are mapped to fixed JSON or text responses, so handlers return a
 * Response instead of throwing.
 */
#include "telemetry/service.hpp"

#include <exception>

#include <vorn/motor/json_writer.hpp>

#include "app/blocking.hpp"
#include "telemetry/admin_access.hpp"
#include "telemetry/anonymize_ip.hpp"
#include "telemetry/dashboard_page.hpp"
#include "telemetry/heatmap.hpp"
#include "telemetry/ingest.hpp"
#include "telemetry/machine_page.hpp"
#include "telemetry/mail.hpp"
#include "telemetry/payloads.hpp"
#include "telemetry/router.hpp"
#include "telemetry/state.hpp"
#include "telemetry/stats.hpp"
#include "telemetry/tickets.hpp"
#include "telemetry/timestamps.hpp"

namespace vorn::bridge {
namespace {

namespace asio = boost::asio;
using Response = TelemetryResponse;

// TelemetryResponse keeps content_type as a string_view, so these must be texts that outlive any
// response.
constexpr std::string_view json_type = "application/json";
constexpr std::string_view text_type = "text/plain";
constexpr std::string_view html_type = "text/html; charset=utf-8";
constexpr std::string_view png_type = "image/png";

// The helpers below build whole responses; their bodies are fixed JSON literals except where a
// value is quoted in.
Response json(std::uint16_t status, std::string body) { return {json_type, status, std::move(body)}; }
Response ok() { return json(200, "{\"status\":\"ok\"}"); }
Response not_found() { return json(404, "{\"error\":\"not found\"}"); }
Response invalid_json() { return json(400, "{\"error\":\"invalid json\"}"); }
// A report the service will not store: 400, saying which field is too long when one is.
Response refused(const PayloadRefusal& refusal) {
  // Any refusal other than invalid is reported as a field too long. For example, field "email"
  // with cap 254 gives {"error":"field too long","field":"email","limit":254}.
  if (refusal.kind == PayloadRefusal::Kind::invalid) return invalid_json();
  return json(400, "{\"error\":\"field too long\",\"field\":" + motor::json::quoted(refusal.field) +
                       ",\"limit\":" + std::to_string(refusal.cap) + "}");
}
Response invalid_id() { return json(400, "{\"error\":\"invalid id\"}"); }
// A write that did not commit: the client may send it again.
Response storage_unavailable() { return json(503, "{\"error\":\"storage unavailable\"}"); }
// Too much slow outside work (geo-IP lookups, tile downloads) is already waiting.
Response busy() { return json(503, "{\"error\":\"busy, try again later\"}"); }
Response text(std::uint16_t status, std::string body) { return {text_type, status, std::move(body)}; }

// Returns nothing when access is granted, so the caller only ever sees a response to send back.
// unauthorized asks for Basic credentials through the extra header. forbidden leaves the switch
// and gets the 403 that names VORN_ADMIN_TOKEN.
std::optional<Response> admin_refusal(const TelemetryContext& context, const TelemetryRequest& request) {
  switch (admin_access(request.peer_address, request.head, context.state->settings.admin_token)) {
    case AdminAccess::granted:
      return std::nullopt;
    case AdminAccess::unauthorized:
      return Response{json_type, 401, "{\"error\":\"administrator token required\"}",
                      "WWW-Authenticate: Basic realm=\"telemetry admin\""};
    case AdminAccess::forbidden:
      break;
  }
  return json(403, "{\"error\":\"remote administration is disabled: set VORN_ADMIN_TOKEN\"}");
}

// Runs `read(connection)` on the store's pool; nothing when the store cannot be reached.
template <class Read>
asio::awaitable<std::optional<std::invoke_result_t<Read&, store::Connection&>>> read_db(
    const TelemetryContext& context, Read& read) {
  // The lambda captures by reference. This holds because the coroutine frame keeps both the lambda
  // and the caller's read object alive across the co_await.
  auto work = [&] { return read_from(*context.db, read); };
  co_return co_await run_blocking(*context.db_pool, work);
}

// submit resolves to false when the job did not commit, and that becomes a 503.
asio::awaitable<Response> commit(const TelemetryContext& context, WriteJob job) {
  const bool committed = co_await context.state->writes->submit(std::move(job));
  co_return committed ? ok() : storage_unavailable();
}

// The place of an address: from the cache at once, else asked of the geo-IP service on the
// outbound lane; nothing when that lane is full.
asio::awaitable<std::optional<GeoInfo>> locate(const TelemetryContext& context, std::string_view client_address) {
  const std::string address(client_address);
  // A cache hit returns before any pool work, so repeated reports from one address take no
  // outbound lane slot.
  if (auto cached = context.state->geo_cache.find(address, GeoCache::Clock::now())) co_return cached;
  // A throwing lookup becomes an empty GeoInfo. The report is then still stored, only without
  // place data; only a full lane gives nothing.
  auto lookup = [&]() -> GeoInfo {
    try {
      return geoip_lookup(context.state->geo_cache, context.state->settings.geoip_base_url, address);
    } catch (const std::exception&) {
      return {};
    }
  };
  co_return co_await run_slow(context.pools->outbound, lookup);
}

asio::awaitable<Response> post_usage(const TelemetryContext& context, const TelemetryRequest& request) {
  auto report = parse_usage_payload(request.body);
  if (!report) co_return refused(report.error());
  // One clock reading feeds both the default date and the received timestamp, so the two cannot
  // fall on different days.
  const auto now = std::chrono::system_clock::now();
  auto date = report->date.value_or(format_day(now));
  auto job = usage_write(std::move(*report), std::move(date), format_timestamp(now));
  co_return co_await commit(context, std::move(job));
}

asio::awaitable<Response> post_machine(const TelemetryContext& context, const TelemetryRequest& request) {
  auto report = parse_machine_payload(request.body);
  if (!report) co_return refused(report.error());
  auto geo = co_await locate(context, request.client_address);
  if (!geo) co_return busy();
  // Only the anonymized address goes into the job; the raw client address is used just for the geo
  // lookup.
  auto job = machine_write(std::move(*report), std::move(*geo), anonymize_ip(request.client_address), now_timestamp());
  co_return co_await commit(context, std::move(job));
}

asio::awaitable<Response> post_feedback(const TelemetryContext& context, const TelemetryRequest& request) {
  auto report = parse_feedback_payload(request.body);
  if (!report) co_return refused(report.error());
  const auto geo = co_await locate(context, request.client_address);
  if (!geo) co_return busy();
  // The notice copies its fields before report is moved into the write job, so this line must stay
  // ahead of feedback_write.
  FeedbackNotice notice{report->category, report->description, report->email,
                        report->platform, report->editor_version, geo->country};
  auto job = feedback_write(std::move(*report), geo->country, anonymize_ip(request.client_address), now_timestamp());
  auto answer = co_await commit(context, std::move(job));
  // Announced even when the insert failed: the mail may then be the only trace of it.
  send_feedback_notification(context.pools->mail, std::move(notice));
  co_return answer;
}

asio::awaitable<Response> post_reply(const TelemetryContext& context, const TelemetryRequest& request,
                                     std::string_view tail) {
  // The ticket number is checked before the body is parsed, so a bad id gives 400 invalid id even
  // when the body is bad too.
  const auto ticket = parse_ticket_number(tail);
  if (!ticket) co_return invalid_id();
  auto reply = parse_reply_payload(request.body);
  if (!reply) co_return refused(reply.error());
  // A reply without an author is stored as from "admin".
  auto job = reply_write(*ticket, reply->author.value_or("admin"), std::move(reply->message), now_timestamp());
  co_return co_await commit(context, std::move(job));
}

// archive_write and delete_write share this path: parse the id, build the job, commit.
asio::awaitable<Response> ticket_operation(const TelemetryContext& context, std::string_view tail,
                                           WriteJob (*operation)(std::int64_t)) {
  const auto ticket = parse_ticket_number(tail);
  if (!ticket) co_return invalid_id();
  auto job = operation(*ticket);
  co_return co_await commit(context, std::move(job));
}

template <class Read>
asio::awaitable<Response> json_read(const TelemetryContext& context, Read& read) {
  auto body = co_await read_db(context, read);
  // There are two failure layers here. An empty body means read_db gave nothing, and a false *body
  // means the read itself failed; both give 503.
  if (!body || !*body) co_return storage_unavailable();
  co_return json(200, std::move(**body));
}

asio::awaitable<Response> heatmap(const TelemetryContext& context, std::string_view sub_path) {
  const auto window = heatmap_window(sub_path);
  auto read = [&](store::Connection& connection) {
    return heatmap_json(connection, window, std::chrono::system_clock::now());
  };
  auto points = co_await read_db(context, read);
  if (!points) co_return storage_unavailable();
  // A prepare failure in the heatmap query gives 500; any other read error is answered as storage
  // unavailable.
  if (*points) co_return json(200, std::move(**points));
  if (points->error() == HeatmapFailure::prepare) co_return json(500, "{\"error\":\"prepare\"}");
  co_return storage_unavailable();
}

asio::awaitable<Response> tile(const TelemetryContext& context, std::string_view tail) {
  // A malformed tile path gives 400 with the parser's own error text as the body.
  const auto key = parse_tile_path(tail);
  if (!key) co_return text(400, std::string(key.error()));
  const auto cache_key = key->text();
  auto& cache = context.state->tile_cache;
  // A cache hit is served without using the outbound lane.
  if (auto cached = cache.find(cache_key)) co_return Response{png_type, 200, std::move(*cached)};
  auto download = [&]() -> std::optional<std::string> {
    try {
      return fetch_tile(tile_urls(context.state->settings.tile_base_urls, *key));
    } catch (const std::exception&) {
      return std::nullopt;
    }
  };
  // There are two layers again. An empty downloaded means the lane was full (503), and an empty
  // *downloaded means the fetch failed or threw (502).
  auto downloaded = co_await run_slow(context.pools->outbound, download);
  if (!downloaded) co_return text(503, "busy, try again later");
  auto& png = *downloaded;
  if (!png) co_return text(502, "upstream tile fetch failed");
  // Only successful downloads are cached, so a failed tile is fetched again on the next request.
  cache.store(cache_key, *png);
  co_return Response{png_type, 200, std::move(*png)};
}

asio::awaitable<Response> dashboard(const TelemetryContext& context) {
  auto render = [](store::Connection& connection) {
    return render_dashboard(connection, std::chrono::system_clock::now());
  };
  auto page = co_await read_db(context, render);
  // Unlike json_read, this checks only whether the pool gave a result; the rendered page is used
  // as the body directly.
  if (!page) co_return storage_unavailable();
  co_return Response{html_type, 200, std::move(*page)};
}

asio::awaitable<Response> machine_page(const TelemetryContext& context, std::string_view uuid) {
  // An empty tail, as from "/telemetry/machine/", is refused before any database work.
  if (uuid.empty()) co_return text(400, "UUID manquant");
  auto render = [&](store::Connection& connection) {
    return render_machine_page(connection, uuid, std::chrono::system_clock::now());
  };
  auto page = co_await read_db(context, render);
  if (!page) co_return storage_unavailable();
  co_return Response{html_type, 200, std::move(*page)};
}

asio::awaitable<Response> dispatch(const TelemetryContext& context, const TelemetryRequest& request,
                                   const MatchedRoute& matched) {
  switch (matched.route) {
    case TelemetryRoute::health:
      co_return text(200, "ok");
    case TelemetryRoute::uuid:
      // Quoted as JSON: the identity file is used verbatim, whatever it holds.
      co_return json(200, "{\"uuid\":" + motor::json::quoted(context.machine_uuid) + "}");
    case TelemetryRoute::stats: {
      auto read = [](store::Connection& connection) { return stats_json(connection); };
      co_return co_await json_read(context, read);
    }
    case TelemetryRoute::admin:
      co_return co_await dashboard(context);
    case TelemetryRoute::feedback_list: {
      auto read = [](store::Connection& connection) { return feedback_list_json(connection); };
      co_return co_await json_read(context, read);
    }
    case TelemetryRoute::heatmap:
      co_return co_await heatmap(context, matched.rest);
    case TelemetryRoute::tile:
      co_return co_await tile(context, matched.rest);
    case TelemetryRoute::my_tickets: {
      auto read = [&](store::Connection& connection) { return my_tickets_json(connection, matched.rest); };
      co_return co_await json_read(context, read);
    }
    case TelemetryRoute::machine_page:
      co_return co_await machine_page(context, matched.rest);
    case TelemetryRoute::post_usage:
      co_return co_await post_usage(context, request);
    case TelemetryRoute::post_machine:
      co_return co_await post_machine(context, request);
    case TelemetryRoute::post_feedback:
      co_return co_await post_feedback(context, request);
    case TelemetryRoute::reply:
      co_return co_await post_reply(context, request, matched.rest);
    case TelemetryRoute::archive:
      co_return co_await ticket_operation(context, matched.rest, archive_write);
    case TelemetryRoute::remove:
      co_return co_await ticket_operation(context, matched.rest, delete_write);
    // not_found leaves the switch and reaches the 404 below.
    case TelemetryRoute::not_found:
      break;
  }
  co_return not_found();
}

}  // namespace

TelemetryContext make_telemetry_context(std::shared_ptr<TelemetryDb> db, std::string machine_uuid,
                                        WorkPools& pools, TelemetrySettings settings) {
  auto state = std::make_shared<TelemetryState>();
  state->settings = std::move(settings);
  // When the store has no pool of its own, the fast pool is used. Reads and the write queue both
  // use db_pool, so all database work stays on that one pool.
  auto* db_pool = db->own_pool() != nullptr ? db->own_pool() : &pools.fast;
  state->writes = std::make_shared<WriteQueue>(db, *db_pool);
  // pools is kept as a raw pointer, so the WorkPools passed in must outlive the context.
  return TelemetryContext{std::move(db), std::move(machine_uuid), &pools, db_pool, std::move(state)};
}

asio::awaitable<TelemetryResponse> handle_telemetry(const TelemetryContext& context, TelemetryRequest request) {
  const auto matched = match_telemetry_route(request.method, request.path);
  // The check comes before dispatch, so a refused admin request never reaches the store or the
  // outbound lane.
  if (is_admin_route(matched.route)) {
    if (auto refusal = admin_refusal(context, request)) co_return std::move(*refusal);
  }
  co_return co_await dispatch(context, request, matched);
}

}  // namespace vorn::bridge
