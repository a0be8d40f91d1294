#include "service.hpp"

namespace vorn::bridge {

// No telemetry route is served by this build: everything gets the service's 404.
boost::asio::awaitable<TelemetryResponse> handle_telemetry(const TelemetryContext& context,
                                                           TelemetryRequest request) {
  (void)context;
  (void)request;
  co_return TelemetryResponse{"application/json", 404, "{\"error\":\"not found\"}"};
}

}  // namespace vorn::bridge
