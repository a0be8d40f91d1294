/*
 * Turns each of the three report kinds into a WriteJob: a lambda that owns its captured values
 * and, when run on a connection, prepares its statement, binds parameters by number and returns
 * the outcome of running it. Usage and machine rows are upserts keyed by (uuid,date) and by uuid,
 * where COALESCE keeps the stored column whenever its parameter is NULL; feedback is a plain
 * insert. A preparation failure becomes a failed WriteOutcome carrying the store's message.
 */
#include "telemetry/ingest.hpp"

namespace vorn::bridge {
namespace {

// PostgreSQL reads a bare column in DO UPDATE as ambiguous (the stored row or the one
// proposed), so the stored row is named; SQLite reads the qualified form alike.
constexpr store::Sql usage_upsert{
    "INSERT INTO usage\n"
    "(uuid,date,session_duration_s,build_count,build_attempts,build_failures,\n"
    "entity_types,backend,errors,platform,received_at)\n"
    "VALUES (?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11)\n"
    "ON CONFLICT(uuid,date) DO UPDATE SET\n"
    "session_duration_s=COALESCE(?3,usage.session_duration_s),\n"
    "build_count=COALESCE(?4,usage.build_count),\n"
    "build_attempts=COALESCE(?5,usage.build_attempts),\n"
    "build_failures=COALESCE(?6,usage.build_failures),\n"
    "entity_types=COALESCE(?7,usage.entity_types),\n"
    "backend=COALESCE(?8,usage.backend), errors=COALESCE(?9,usage.errors),\n"
    "received_at=?11"};

// Twenty-two columns take 21 parameters because ?14 fills both first_seen and last_seen; on
// conflict only last_seen takes ?14, so first_seen keeps the time of the first report. lat and lon
// are kept or replaced each on its own.
constexpr store::Sql machine_upsert{
    "INSERT INTO machines (uuid,gpus,cpu,ram_gb,screens,os,browser,platform,editor_version,\n"
    "country,region,city,ip,first_seen,last_seen,\n"
    "username,user_profile,hostname,ram_mb,external_ip,\n"
    "lat,lon)\n"
    "VALUES (?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11,?12,?13,?14,?14,?15,?16,?17,?18,?19,?20,?21)\n"
    "ON CONFLICT(uuid) DO UPDATE SET\n"
    "gpus=COALESCE(?2,machines.gpus), cpu=COALESCE(?3,machines.cpu), ram_gb=COALESCE(?4,machines.ram_gb),\n"
    "screens=COALESCE(?5,machines.screens), os=COALESCE(?6,machines.os), browser=COALESCE(?7,machines.browser),\n"
    "platform=COALESCE(?8,machines.platform), editor_version=COALESCE(?9,machines.editor_version),\n"
    "country=COALESCE(?10,machines.country), region=COALESCE(?11,machines.region),\n"
    "city=COALESCE(?12,machines.city), ip=COALESCE(?13,machines.ip), last_seen=?14,\n"
    "username=COALESCE(?15,machines.username), user_profile=COALESCE(?16,machines.user_profile),\n"
    "hostname=COALESCE(?17,machines.hostname), ram_mb=COALESCE(?18,machines.ram_mb),\n"
    "external_ip=COALESCE(?19,machines.external_ip),\n"
    "lat=COALESCE(?20,machines.lat), lon=COALESCE(?21,machines.lon)"};

// Has no ON CONFLICT clause, unlike the two upserts, and is a single text given to either store.
constexpr std::string_view feedback_insert =
    "INSERT INTO feedback (uuid,category,description,email,editor_version,platform,country,ip,created_at)\n"
    "VALUES (?1,?2,?3,?4,?5,?6,?7,?8,?9)";

}  // namespace

WriteJob usage_write(UsagePayload report, std::string date, std::string received_at) {
  // Captures by move, so the job owns its data and stays valid after the caller's arguments are
  // gone.
  return [report = std::move(report), date = std::move(date),
          received_at = std::move(received_at)](store::Connection& connection) {
    auto statement = connection.prepare_cached(usage_upsert);
    // The preparation error is returned as this job's outcome rather than thrown.
    if (!statement) return WriteOutcome(std::unexpected(statement.error().message));
    // ?10 (platform) is used only in VALUES, so later reports of the same day never change it,
    // while ?11 overwrites received_at unconditionally.
    statement->bind(1, report.uuid)
        .bind(2, date)
        .bind(3, report.session_duration_s)
        .bind(4, report.build_count)
        .bind(5, report.build_attempts)
        .bind(6, report.build_failures)
        .bind(7, report.entity_types)
        .bind(8, report.backend)
        .bind(9, report.errors)
        .bind(10, report.platform)
        .bind(11, received_at);
    return outcome_of(statement->run());
  };
}

WriteJob machine_write(MachinePayload report, GeoInfo geo, std::string anonymized_ip, std::string now) {
  return [report = std::move(report), geo = std::move(geo), ip = std::move(anonymized_ip),
          now = std::move(now)](store::Connection& connection) {
    auto statement = connection.prepare_cached(machine_upsert);
    if (!statement) return WriteOutcome(std::unexpected(statement.error().message));
    // The numbers must match machine_upsert: ?14 is bound once and the SQL reuses it for
    // first_seen and last_seen.
    statement->bind(1, report.uuid)
        .bind(2, report.gpus)
        .bind(3, report.cpu)
        .bind(4, report.ram_gb)
        .bind(5, report.screens)
        .bind(6, report.os)
        .bind(7, report.browser)
        .bind(8, report.platform)
        .bind(9, report.editor_version)
        .bind(10, geo.country)
        .bind(11, geo.region)
        .bind(12, geo.city)
        .bind(13, ip)
        .bind(14, now)
        .bind(15, report.username)
        .bind(16, report.user_profile)
        .bind(17, report.hostname)
        .bind(18, report.ram_mb)
        .bind(19, report.external_ip)
        .bind(20, geo.lat)
        .bind(21, geo.lon);
    return outcome_of(statement->run());
  };
}

WriteJob feedback_write(FeedbackPayload report, std::string country, std::string anonymized_ip,
                        std::string created_at) {
  return [report = std::move(report), country = std::move(country), ip = std::move(anonymized_ip),
          created_at = std::move(created_at)](store::Connection& connection) {
    auto statement = connection.prepare_cached(feedback_insert);
    if (!statement) return WriteOutcome(std::unexpected(statement.error().message));
    // Country and address come from the caller, not from the report, as ?7 and ?8.
    statement->bind(1, report.uuid)
        .bind(2, report.category)
        .bind(3, report.description)
        .bind(4, report.email)
        .bind(5, report.editor_version)
        .bind(6, report.platform)
        .bind(7, country)
        .bind(8, ip)
        .bind(9, created_at);
    return outcome_of(statement->run());
  };
}

}  // namespace vorn::bridge
