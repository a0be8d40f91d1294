// The telemetry service behind /telemetry: usage, machine and feedback reports, tickets,
// the administrator pages and the heatmap.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <boost/asio/awaitable.hpp>

#include "app/work_pools.hpp"
#include "telemetry/db.hpp"
#include "telemetry/settings.hpp"

namespace vorn::bridge {

struct TelemetryState;

// What the service shares across requests.
struct TelemetryContext {
  std::shared_ptr<TelemetryDb> db;
  std::string machine_uuid;                       // this bridge's own identity
  WorkPools* pools = nullptr;  // geo-IP lookups, tile downloads, mail (slow)
  boost::asio::thread_pool* db_pool = nullptr;  // the store's own, or the fast pool
  std::shared_ptr<TelemetryState> state;          // settings, write queue, caches
};

TelemetryContext make_telemetry_context(std::shared_ptr<TelemetryDb> db, std::string machine_uuid,
                                        WorkPools& pools, TelemetrySettings settings);

// One request, borrowed for the duration of the call.
struct TelemetryRequest {
  std::string_view method;          // compared exactly
  std::string_view path;            // the whole raw path, query included
  std::string_view head;            // the request head as text, for any header a route needs
  std::string_view body;            // UTF-8, invalid sequences replaced by U+FFFD
  std::string_view client_address;  // after the forwarding rule of the HTTP server
  std::string_view peer_address;    // the socket peer, for the administration access rule
};

struct TelemetryResponse {
  std::string_view content_type;  // a static text
  std::uint16_t status = 200;
  std::string body;
  std::string_view extra_header = {};  // one more "Name: value" header line, static text
};

// Never fails: every outcome is a response.
boost::asio::awaitable<TelemetryResponse> handle_telemetry(const TelemetryContext& context,
                                                           TelemetryRequest request);

}  // namespace vorn::bridge
