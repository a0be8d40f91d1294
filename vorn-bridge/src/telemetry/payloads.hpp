// The JSON bodies that clients post: each record is an object, or an array holding the
// field values in declaration order. Optional fields that are missing or null are absent;
// fields holding any JSON value are kept as their compact text.
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

namespace vorn::bridge {

struct UsagePayload {
  std::string uuid;
  std::optional<std::string> date;
  std::optional<std::int64_t> session_duration_s;
  std::optional<std::int64_t> build_count;
  std::optional<std::int64_t> build_attempts;
  std::optional<std::int64_t> build_failures;
  std::optional<std::string> entity_types;  // compact JSON text
  std::optional<std::string> backend;
  std::optional<std::string> errors;  // compact JSON text
  std::optional<std::string> platform;
};

struct MachinePayload {
  std::string uuid;
  std::optional<std::string> gpus;  // JSON array text of the names
  std::optional<std::string> cpu;
  std::optional<std::int64_t> ram_gb;
  std::optional<std::string> screens;  // compact JSON text
  std::optional<std::string> os;
  std::optional<std::string> browser;
  std::optional<std::string> platform;
  std::optional<std::string> editor_version;
  std::optional<std::string> username;
  std::optional<std::string> user_profile;
  std::optional<std::string> hostname;
  std::optional<std::int64_t> ram_mb;
  std::optional<std::string> external_ip;
};

struct FeedbackPayload {
  std::optional<std::string> uuid;
  std::string category;
  std::string description;
  std::optional<std::string> email;
  std::optional<std::string> editor_version;
  std::optional<std::string> platform;
};

struct ReplyPayload {
  std::string message;
  std::optional<std::string> author;
};

// Why a body is refused. `invalid`: not valid JSON, a required field missing, a value of the
// wrong type or out of range (unsigned 64-bit fields must also fit SQLite's signed integers).
// `too_long`: a text longer than its field's cap, in bytes of UTF-8; a field that takes any
// JSON value, or a list, is measured as its compact JSON text. The caps keep one report from
// filling the database and the pages that show it:
//   128   uuid, author
//   32    date
//   64    editor_version, category, external_ip
//   256   cpu, os, platform, backend, username, hostname
//   320   email
//   1024  browser, user_profile
//   4096  gpus, screens
//   16384 entity_types
//   65536 errors, description, message
struct PayloadRefusal {
  enum class Kind { invalid, too_long };
  Kind kind = Kind::invalid;
  std::string_view field;  // too_long: the field's name
  std::size_t cap = 0;     // too_long: its cap
};

template <class Payload>
using Parsed = std::expected<Payload, PayloadRefusal>;

Parsed<UsagePayload> parse_usage_payload(std::string_view body);
Parsed<MachinePayload> parse_machine_payload(std::string_view body);
Parsed<FeedbackPayload> parse_feedback_payload(std::string_view body);
Parsed<ReplyPayload> parse_reply_payload(std::string_view body);

}  // namespace vorn::bridge
