/*
 * Parses the JSON bodies of the usage, machine, feedback and reply uploads into payload records.
 * Each kind has a table of field names and byte caps. Fields views a parsed body either as an
 * object keyed by those names, or as an array holding exactly one value per field in table order.
 * A Reader on that view converts each field by index and keeps only the first failure.
 * parse_record turns that failure, an unparsable body or a wrong shape into a PayloadRefusal
 * instead of a record.
 */
#include "telemetry/payloads.hpp"

#include <array>
#include <limits>
#include <span>

#include <boost/json/value.hpp>

#include <vorn/motor/json.hpp>
#include <vorn/motor/json_writer.hpp>

#include "http/json_body.hpp"

namespace vorn::bridge {
namespace {

namespace bj = boost::json;
namespace mj = motor::json;

// A field of a record: its name, and the most bytes its text may take (0 for numbers).
struct FieldRule {
  std::string_view name;
  // A text longer than cap bytes is refused. Number fields keep 0, and their values never reach
  // the cap check.
  std::size_t cap = 0;
};

// The members of one record, by field index, whichever form the record came in.
class Fields {
 public:
  // Any other JSON value, or an array of a different length, gives no view and so no record.
  static std::optional<Fields> of(const bj::value& root, std::span<const FieldRule> rules) {
    if (root.is_object()) return Fields(&root.get_object(), nullptr, rules);
    // The array form holds every field, in order; serde-style, no more and no fewer.
    if (root.is_array() && root.get_array().size() == rules.size()) {
      return Fields(nullptr, &root.get_array(), rules);
    }
    return std::nullopt;
  }

  // Nothing when absent or null.
  const bj::value* present(std::size_t index) const {
    // In the object form, a missing key gives nothing and extra keys are ignored. In the array
    // form, the index is in range because of the size check in of.
    const bj::value* value = object_ ? object_->if_contains(rules_[index].name) : &(*array_)[index];
    return value == nullptr || value->is_null() ? nullptr : value;
  }

  const FieldRule& rule(std::size_t index) const { return rules_[index]; }

 private:
  // The view points into the parsed value, which must outlive it; exactly one of object and array
  // is set.
  Fields(const bj::object* object, const bj::array* array, std::span<const FieldRule> rules)
      : object_(object), array_(array), rules_(rules) {}
  const bj::object* object_;
  const bj::array* array_;
  std::span<const FieldRule> rules_;
};

// Reading one record: the first failure marks the whole record refused.
class Reader {
 public:
  explicit Reader(const Fields& fields) : fields_(fields) {}
  const std::optional<PayloadRefusal>& refusal() const { return refusal_; }

  // An absent, null or non-string value refuses the record. The empty string returned then is
  // never used, because parse_record returns the refusal instead.
  std::string required_text(std::size_t index) {
    const auto* value = fields_.present(index);
    if (value == nullptr || !value->is_string()) return fail<std::string>();
    return capped(index, std::string(value->get_string()));
  }

  std::optional<std::string> text(std::size_t index) {
    const auto* value = fields_.present(index);
    if (value == nullptr) return std::nullopt;
    // A present value of another type refuses the record, while an absent one is simply no value.
    if (!value->is_string()) return fail<std::optional<std::string>>();
    return capped(index, std::string(value->get_string()));
  }

  template <class Unsigned>
  std::optional<std::int64_t> unsigned_number(std::size_t index) {
    const auto* value = fields_.present(index);
    if (value == nullptr) return std::nullopt;
    std::optional<std::uint64_t> number;
    if constexpr (sizeof(Unsigned) == 8) {
      if (auto n = mj::as_u64(*value)) number = *n;
    } else {
      if (auto n = mj::as_u32(*value)) number = *n;
    }
    if (!number || *number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
      return fail<std::optional<std::int64_t>>();
    }
    return static_cast<std::int64_t>(*number);
  }

  std::optional<std::string> any_json(std::size_t index) {
    const auto* value = fields_.present(index);
    if (value == nullptr) return std::nullopt;
    // Any JSON value is kept as its serialized text, and the cap applies to that text; for
    // entity_types, that means at most 16384 bytes of JSON.
    return capped(index, json_body(*value));
  }

  std::optional<std::string> text_list(std::size_t index) {
    const auto* value = fields_.present(index);
    if (value == nullptr) return std::nullopt;
    // Only a list of texts is accepted. It is written back as a JSON array of quoted texts
    // separated by commas, and the cap is checked on that result.
    auto names = mj::as_text_list(*value);
    if (!names) return fail<std::optional<std::string>>();
    std::string json = "[";
    for (std::size_t i = 0; i < names->size(); ++i) {
      if (i > 0) json += ',';
      mj::append_quoted(json, (*names)[i]);
    }
    return capped(index, json + "]");
  }

 private:
  // The default PayloadRefusal stands for a type or shape failure. Only the cap check passes a
  // too_long refusal that names the field and its cap.
  template <class T>
  T fail(PayloadRefusal refusal = {}) {
    // Later failures leave the first refusal in place; reading goes on, but the record is
    // discarded.
    if (!refusal_) refusal_ = refusal;
    return T{};
  }
  std::string capped(std::size_t index, std::string text) {
    const auto& rule = fields_.rule(index);
    // Size is counted in bytes, and a text of exactly cap bytes passes.
    if (text.size() <= rule.cap) return text;
    return fail<std::string>({PayloadRefusal::Kind::too_long, rule.name, rule.cap});
  }
  const Fields& fields_;
  std::optional<PayloadRefusal> refusal_;
};

template <class Record, std::size_t N, class Read>
Parsed<Record> parse_record(std::string_view body, const std::array<FieldRule, N>& rules, Read read) {
  // A strict-parse failure and a wrong top-level shape both give the default refusal.
  const auto root = mj::parse_strict(body);
  if (!root) return std::unexpected(PayloadRefusal{});
  const auto fields = Fields::of(*root, rules);
  if (!fields) return std::unexpected(PayloadRefusal{});
  Reader reader(*fields);
  // The read lambda reads every field even after a failure; its record is returned only when no
  // refusal was recorded.
  Record record = read(reader);
  if (reader.refusal()) return std::unexpected(*reader.refusal());
  return record;
}

constexpr std::size_t id_cap = 128;
constexpr std::size_t short_cap = 64;
constexpr std::size_t name_cap = 256;
constexpr std::size_t long_name_cap = 1024;
constexpr std::size_t text_cap = 65536;

// The indexes used in parse_usage_payload follow this order, and so does the array form of a usage
// record.
constexpr std::array<FieldRule, 10> usage_fields = {{
    {"uuid", id_cap},
    {"date", 32},
    {"session_duration_s"},
    {"build_count"},
    {"build_attempts"},
    {"build_failures"},
    {"entity_types", 16384},
    {"backend", name_cap},
    {"errors", text_cap},
    {"platform", name_cap},
}};
// ram_gb and ram_mb have no cap because they are read as numbers; index 12 is read as a 64-bit
// value and index 3 as a 32-bit one.
constexpr std::array<FieldRule, 14> machine_fields = {{
    {"uuid", id_cap},
    {"gpus", 4096},
    {"cpu", name_cap},
    {"ram_gb"},
    {"screens", 4096},
    {"os", name_cap},
    {"browser", long_name_cap},
    {"platform", name_cap},
    {"editor_version", short_cap},
    {"username", name_cap},
    {"user_profile", long_name_cap},
    {"hostname", name_cap},
    {"ram_mb"},
    {"external_ip", short_cap},
}};
constexpr std::array<FieldRule, 6> feedback_fields = {{
    {"uuid", id_cap},
    {"category", short_cap},
    {"description", text_cap},
    {"email", 320},
    {"editor_version", short_cap},
    {"platform", name_cap},
}};
constexpr std::array<FieldRule, 2> reply_fields = {{{"message", text_cap}, {"author", id_cap}}};

}  // namespace

Parsed<UsagePayload> parse_usage_payload(std::string_view body) {
  return parse_record<UsagePayload>(body, usage_fields, [](Reader& r) {
    UsagePayload p;
    p.uuid = r.required_text(0);
    p.date = r.text(1);
    p.session_duration_s = r.unsigned_number<std::uint64_t>(2);
    p.build_count = r.unsigned_number<std::uint32_t>(3);
    p.build_attempts = r.unsigned_number<std::uint32_t>(4);
    p.build_failures = r.unsigned_number<std::uint32_t>(5);
    p.entity_types = r.any_json(6);
    p.backend = r.text(7);
    p.errors = r.any_json(8);
    p.platform = r.text(9);
    return p;
  });
}

Parsed<MachinePayload> parse_machine_payload(std::string_view body) {
  return parse_record<MachinePayload>(body, machine_fields, [](Reader& r) {
    MachinePayload p;
    p.uuid = r.required_text(0);
    p.gpus = r.text_list(1);
    p.cpu = r.text(2);
    p.ram_gb = r.unsigned_number<std::uint32_t>(3);
    p.screens = r.any_json(4);
    p.os = r.text(5);
    p.browser = r.text(6);
    p.platform = r.text(7);
    p.editor_version = r.text(8);
    p.username = r.text(9);
    p.user_profile = r.text(10);
    p.hostname = r.text(11);
    p.ram_mb = r.unsigned_number<std::uint64_t>(12);
    p.external_ip = r.text(13);
    return p;
  });
}

Parsed<FeedbackPayload> parse_feedback_payload(std::string_view body) {
  return parse_record<FeedbackPayload>(body, feedback_fields, [](Reader& r) {
    FeedbackPayload p;
    // In a feedback record the uuid may be left out, while category and description are required.
    p.uuid = r.text(0);
    p.category = r.required_text(1);
    p.description = r.required_text(2);
    p.email = r.text(3);
    p.editor_version = r.text(4);
    p.platform = r.text(5);
    return p;
  });
}

Parsed<ReplyPayload> parse_reply_payload(std::string_view body) {
  return parse_record<ReplyPayload>(body, reply_fields, [](Reader& r) {
    ReplyPayload p;
    // Only the message is required; the author may be absent or null.
    p.message = r.required_text(0);
    p.author = r.text(1);
    return p;
  });
}

}  // namespace vorn::bridge
