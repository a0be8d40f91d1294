// The telemetry database behind every telemetry handler: a SQLite file (sqlite_store) or a
// PostgreSQL database (postgres_store). The handlers see only this interface and the
// connection of store.hpp, so they give the same answers whichever store holds the data.
#pragma once

#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <boost/asio/thread_pool.hpp>

#include "telemetry/store.hpp"
#include "telemetry/write_job.hpp"

namespace vorn::bridge {

class TelemetryDb {
 public:
  virtual ~TelemetryDb() = default;

  // Runs `work` on a connection of the store's, seeing one consistent state of the data. False
  // when the store could not be reached: the work did not run, or its connection was lost
  // while it ran (what it read may be incomplete).
  virtual bool read(const std::function<void(store::Connection&)>& work) = 0;

  // Writes the jobs in as few transactions as possible (group commit); one outcome per job,
  // a success only once the transaction holding its writes committed.
  virtual std::vector<WriteOutcome> write(std::span<WriteJob* const> jobs) = 0;

  // The pool its calls must run on, when the store has one of its own; otherwise they run on
  // the bridge's fast pool.
  virtual boost::asio::thread_pool* own_pool() { return nullptr; }
};

// `read` with a result: nothing when the store could not be reached.
template <class Work>
auto read_from(TelemetryDb& db, Work& work) -> std::optional<std::invoke_result_t<Work&, store::Connection&>> {
  std::optional<std::invoke_result_t<Work&, store::Connection&>> result;
  const bool reached = db.read([&](store::Connection& connection) { result.emplace(work(connection)); });
  if (!reached) return std::nullopt;
  return result;
}

// A PostgreSQL connection URI rather than a file path.
bool is_postgres_uri(std::string_view db);

// Opens the store that `db` names (a SQLite file, or a postgresql:// or postgres:// URI),
// creating or upgrading its schema. The error is the fatal start-up message.
std::expected<std::shared_ptr<TelemetryDb>, std::string> try_open_telemetry_db(const std::string& db);

// As above, but prints the message and ends the process when the store cannot be used.
std::shared_ptr<TelemetryDb> open_telemetry_db(const std::string& db);

// The start-up line naming the store: "Telemetry SQLite: FILE" or "Telemetry PostgreSQL:
// URI" without the password.
std::string telemetry_db_banner(const std::string& db);

}  // namespace vorn::bridge
