// Typed reading of one result row. A column of another type than asked marks the row as
// unusable; such rows are left out of lists and pages.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "telemetry/store.hpp"

namespace vorn::bridge {

class Row {
 public:
  explicit Row(const store::Statement& statement) : statement_(statement) {}
  bool ok() const { return ok_; }

  std::string text(int column);
  std::optional<std::string> nullable_text(int column);
  std::int64_t integer(int column);
  double real(int column);  // an integer column reads as a number too

 private:
  const store::Statement& statement_;
  bool ok_ = true;
};

}  // namespace vorn::bridge
