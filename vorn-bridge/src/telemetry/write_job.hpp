// One request's writes, as the write queue hands them to the store: a job runs its statements
// on the connection it is given, inside a transaction the store opens and commits.
#pragma once

#include <expected>
#include <functional>
#include <string>

#include "telemetry/store.hpp"

namespace vorn::bridge {

// What became of a write: nothing, or the database's error text.
using WriteOutcome = std::expected<void, std::string>;

// Runs the statements of one request. A store may run a job again, in a new transaction,
// when the one it ran in was rolled back: jobs only bind what they captured.
using WriteJob = std::move_only_function<WriteOutcome(store::Connection&)>;

// The outcome of one statement a job ran.
inline WriteOutcome outcome_of(const std::expected<void, store::Error>& ran) {
  if (ran) return {};
  return std::unexpected(ran.error().message);
}

}  // namespace vorn::bridge
