// The statements behind the three report routes: daily usage, machine description and
// user feedback. Each returns the write for the write queue.
#pragma once

#include <string>

#include "telemetry/geoip.hpp"
#include "telemetry/payloads.hpp"
#include "telemetry/write_job.hpp"

namespace vorn::bridge {

// Upsert of the machine's row for `date`: counters the report carries replace the stored
// ones, the others are kept; the platform is set by the first report of the day.
WriteJob usage_write(UsagePayload report, std::string date, std::string received_at);

// Upsert of the machine's row: payload fields that are absent keep what earlier reports
// said; the place texts and the address are rewritten by every report.
WriteJob machine_write(MachinePayload report, GeoInfo geo, std::string anonymized_ip, std::string now);

WriteJob feedback_write(FeedbackPayload report, std::string country, std::string anonymized_ip,
                        std::string created_at);

}  // namespace vorn::bridge
