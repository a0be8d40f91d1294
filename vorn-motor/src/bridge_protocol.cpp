/*
 * Converts the bridge's request and response variants to and from JSON objects whose "type" key
 * names the alternative. Each record type lists its wire keys and member pointers once in
 * fields_of, and both the reader and the writer walk that tuple, so a member missing from the
 * table is neither read nor written. request_names and response_names are indexed by variant index
 * and must follow the order of the variant's alternatives. Reading parses strictly, picks a reader
 * by the index that "type" matches and fills the record field by field. Writing reserves an
 * estimated size, emits "type" first and then each field in table order.
 */
#include "vorn/motor/bridge_protocol.hpp"

#include "vorn/motor/base64.hpp"
#include "vorn/motor/json.hpp"
#include "vorn/motor/json_writer.hpp"

#include <array>
#include <fmt/format.h>
#include <tuple>
#include <type_traits>
#include <utility>

namespace vorn::motor {
namespace {

namespace bj = boost::json;

// ---- Field tables: one per record, shared by the reader and the writer -------------------

template <class Record, class Member>
struct Field {
  // Wire key, used to look the member up when reading and to emit it when writing.
  std::string_view name;
  Member Record::*member;
};

// A text member that may be left out and then takes `fallback()`.
template <class Record>
struct DefaultedText {
  std::string_view name;
  std::string Record::*member;
  // Called only when the key is absent; a key that is present must hold text.
  std::string (*fallback)();
};

// Spelled out for compilers without class template argument deduction for aggregates.
template <class Record, class Member>
Field(std::string_view, Member Record::*) -> Field<Record, Member>;
template <class Record>
DefaultedText(std::string_view, std::string Record::*, std::string (*)()) -> DefaultedText<Record>;

// A type with no specialization has no members on the wire: its messages carry only the "type" key
// and read back default-constructed.
template <class T>
inline constexpr auto fields_of = std::tuple<>{};

// Tuple order is the order in which fields are read and written.
template <>
inline constexpr auto fields_of<DirEntry> = std::tuple{
    Field{"name", &DirEntry::name}, Field{"is_dir", &DirEntry::is_dir},
    Field{"size", &DirEntry::size}};
template <>
inline constexpr auto fields_of<AdbDevice> = std::tuple{
    Field{"serial", &AdbDevice::serial}, Field{"state", &AdbDevice::state},
    Field{"model", &AdbDevice::model}, Field{"is_wifi", &AdbDevice::is_wifi}};
template <>
inline constexpr auto fields_of<ApkSigning> = std::tuple{
    Field{"keystore_path", &ApkSigning::keystore_path},
    Field{"keystore_password", &ApkSigning::keystore_password},
    Field{"key_alias", &ApkSigning::key_alias}, Field{"key_password", &ApkSigning::key_password}};

namespace rq = request;
template <>
inline constexpr auto fields_of<rq::ReadFile> = std::tuple{Field{"path", &rq::ReadFile::path}};
template <>
inline constexpr auto fields_of<rq::WriteFile> = std::tuple{
    Field{"path", &rq::WriteFile::path}, Field{"data", &rq::WriteFile::data}};
template <>
inline constexpr auto fields_of<rq::ListDir> = std::tuple{Field{"path", &rq::ListDir::path}};
template <>
inline constexpr auto fields_of<rq::CreateDir> = std::tuple{Field{"path", &rq::CreateDir::path}};
template <>
inline constexpr auto fields_of<rq::RemoveDir> = std::tuple{Field{"path", &rq::RemoveDir::path}};
template <>
inline constexpr auto fields_of<rq::RemoveInProject> = std::tuple{
    Field{"project_root", &rq::RemoveInProject::project_root},
    Field{"path", &rq::RemoveInProject::path}};
template <>
inline constexpr auto fields_of<rq::CopyFile> = std::tuple{
    Field{"src", &rq::CopyFile::src}, Field{"dst", &rq::CopyFile::dst}};
template <>
inline constexpr auto fields_of<rq::Exists> = std::tuple{Field{"path", &rq::Exists::path}};
template <>
inline constexpr auto fields_of<rq::Canonicalize> =
    std::tuple{Field{"path", &rq::Canonicalize::path}};
template <>
inline constexpr auto fields_of<rq::WatchDir> = std::tuple{Field{"path", &rq::WatchDir::path}};
template <>
inline constexpr auto fields_of<rq::UnwatchDir> = std::tuple{Field{"path", &rq::UnwatchDir::path}};
template <>
inline constexpr auto fields_of<rq::CargoBuild> = std::tuple{
    Field{"manifest_dir", &rq::CargoBuild::manifest_dir}, Field{"args", &rq::CargoBuild::args}};
template <>
inline constexpr auto fields_of<rq::CargoRun> = std::tuple{
    Field{"manifest_dir", &rq::CargoRun::manifest_dir}, Field{"args", &rq::CargoRun::args}};
template <>
inline constexpr auto fields_of<rq::KillProcess> = std::tuple{Field{"pid", &rq::KillProcess::pid}};
// lang is a DefaultedText, so a request that leaves it out reads as default_lang().
template <>
inline constexpr auto fields_of<rq::CodegenExport> = std::tuple{
    Field{"scene_path", &rq::CodegenExport::scene_path},
    Field{"output_dir", &rq::CodegenExport::output_dir},
    Field{"project_name", &rq::CodegenExport::project_name},
    Field{"assets_source", &rq::CodegenExport::assets_source},
    Field{"vorn_debug_path", &rq::CodegenExport::vorn_debug_path},
    Field{"icon_path", &rq::CodegenExport::icon_path},
    DefaultedText<rq::CodegenExport>{"lang", &rq::CodegenExport::lang, &default_lang}};
template <>
inline constexpr auto fields_of<rq::CargoApkBuild> = std::tuple{
    Field{"project_root", &rq::CargoApkBuild::project_root},
    Field{"release", &rq::CargoApkBuild::release}, Field{"signing", &rq::CargoApkBuild::signing}};
template <>
inline constexpr auto fields_of<rq::AdbCommand> = std::tuple{
    Field{"adb_exe", &rq::AdbCommand::adb_exe}, Field{"args", &rq::AdbCommand::args}};
template <>
inline constexpr auto fields_of<rq::FindLastApk> = std::tuple{
    Field{"project_root", &rq::FindLastApk::project_root},
    Field{"release", &rq::FindLastApk::release}};
template <>
inline constexpr auto fields_of<rq::ApiCall> = std::tuple{
    Field{"request_id", &rq::ApiCall::request_id}, Field{"method", &rq::ApiCall::method},
    Field{"path", &rq::ApiCall::path}, Field{"body", &rq::ApiCall::body}};

namespace rs = response;
template <>
inline constexpr auto fields_of<rs::Version> = std::tuple{
    Field{"bridge_version", &rs::Version::bridge_version},
    Field{"protocol_version", &rs::Version::protocol_version}};
template <>
inline constexpr auto fields_of<rs::Error> = std::tuple{Field{"message", &rs::Error::message}};
template <>
inline constexpr auto fields_of<rs::FileContent> = std::tuple{Field{"data", &rs::FileContent::data}};
template <>
inline constexpr auto fields_of<rs::DirListing> =
    std::tuple{Field{"entries", &rs::DirListing::entries}};
template <>
inline constexpr auto fields_of<rs::ExistsResult> =
    std::tuple{Field{"exists", &rs::ExistsResult::exists}};
template <>
inline constexpr auto fields_of<rs::CanonicalPath> = std::tuple{
    Field{"input", &rs::CanonicalPath::input}, Field{"resolved", &rs::CanonicalPath::resolved}};
template <>
inline constexpr auto fields_of<rs::KeystorePath> = std::tuple{Field{"path", &rs::KeystorePath::path}};
template <>
inline constexpr auto fields_of<rs::ApkPath> = std::tuple{Field{"path", &rs::ApkPath::path}};
template <>
inline constexpr auto fields_of<rs::AdbInfo> = std::tuple{
    Field{"adb_path", &rs::AdbInfo::adb_path}, Field{"devices", &rs::AdbInfo::devices}};
template <>
inline constexpr auto fields_of<rs::FileChanged> = std::tuple{
    Field{"path", &rs::FileChanged::path}, Field{"kind", &rs::FileChanged::kind}};
// The wire keys "stdout" and "stderr" differ from the member names stdout_text and stderr_text.
template <>
inline constexpr auto fields_of<rs::BuildOutput> = std::tuple{
    Field{"stdout", &rs::BuildOutput::stdout_text}, Field{"stderr", &rs::BuildOutput::stderr_text},
    Field{"finished", &rs::BuildOutput::finished}, Field{"success", &rs::BuildOutput::success}};
template <>
inline constexpr auto fields_of<rs::ProcessStarted> =
    std::tuple{Field{"pid", &rs::ProcessStarted::pid}};
template <>
inline constexpr auto fields_of<rs::ApiResult> = std::tuple{
    Field{"request_id", &rs::ApiResult::request_id}, Field{"status", &rs::ApiResult::status},
    Field{"content_type", &rs::ApiResult::content_type},
    Field{"body_base64", &rs::ApiResult::body_base64}};

// ---- Wire names ----------------------------------------------------------------------------

constexpr std::array<std::string_view, 24> request_names = {
    "Ping",          "Version",      "ReadFile",   "WriteFile",
    "ListDir",       "CreateDir",    "RemoveDir",  "RemoveInProject",
    "CopyFile",      "Exists",       "Canonicalize", "WatchDir",
    "UnwatchDir",    "CargoBuild",   "CargoRun",   "KillProcess",
    "Shutdown",      "CodegenExport", "EnsureAndroidDebugKeystore", "CargoApkBuild",
    "AdbCommand",    "FindLastApk",  "DetectAdb",  "ApiCall"};
// Only the counts are checked. Swapping two names, or two alternatives, still compiles and changes
// which type a name maps to.
static_assert(request_names.size() == std::variant_size_v<BridgeRequest>);

constexpr std::array<std::string_view, 15> response_names = {
    "Pong",         "Version",      "Ok",          "Error",        "FileContent",
    "DirListing",   "ExistsResult", "CanonicalPath", "KeystorePath", "ApkPath",
    "AdbInfo",      "FileChanged",  "BuildOutput", "ProcessStarted", "ApiResult"};
static_assert(response_names.size() == std::variant_size_v<BridgeResponse>);

// Indexed by FileChangeKind's value, both when reading a kind by name and in to_string.
constexpr std::array<std::string_view, 3> file_change_kind_names = {"Created", "Modified",
                                                                    "Removed"};

// ---- Reading -------------------------------------------------------------------------------

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

// Declared ahead because read_value and read_record call each other for nested records and lists
// of records.
template <class T>
json::Result<T> read_record(const bj::object& object);

template <class T>
json::Result<T> read_value(const bj::value& value) {
  // The member type picks the conversion at compile time; any type not matched here is read as a
  // nested record through its fields_of table.
  if constexpr (std::is_same_v<T, std::string>) {
    return json::as_text(value);
  } else if constexpr (std::is_same_v<T, Bytes>) {
    // Byte members travel as base64 text, and decode_base64_strict's rules on padding and
    // whitespace apply to them.
    auto text = json::as_text_view(value);
    if (!text) return std::unexpected(std::move(text.error()));
    return decode_base64_strict(*text);
  } else if constexpr (std::is_same_v<T, bool>) {
    return json::as_bool(value);
  } else if constexpr (std::is_same_v<T, std::uint16_t>) {
    return json::as_u16(value);
  } else if constexpr (std::is_same_v<T, std::uint32_t>) {
    return json::as_u32(value);
  } else if constexpr (std::is_same_v<T, std::uint64_t>) {
    return json::as_u64(value);
  } else if constexpr (std::is_same_v<T, FileChangeKind>) {
    auto name = json::as_text_view(value);
    if (!name) return std::unexpected(std::move(name.error()));
    // Names must match exactly, so "created" is rejected.
    for (std::size_t i = 0; i < file_change_kind_names.size(); ++i) {
      if (*name == file_change_kind_names[i]) return static_cast<FileChangeKind>(i);
    }
    return std::unexpected(json::unknown_variant(*name, file_change_kind_names));
  } else if constexpr (IsVector<T>::value) {
    // Each element is read by the same rules as a single value of its type.
    return json::as_list(value, read_value<typename T::value_type>);
  } else {
    auto object = json::as_object(value);
    if (!object) return std::unexpected(std::move(object.error()));
    return read_record<T>(*object);
  }
}

// Reads one member into `record`; returns the error text, if any.
template <class Record, class Member>
std::optional<std::string> read_field(const bj::object& object, const Field<Record, Member>& field,
                                      Record& record) {
  // std::optional members go through json::optional_field; every other member must be present.
  if constexpr (IsOptional<Member>::value) {
    auto value = json::optional_field(object, field.name, read_value<typename Member::value_type>);
    if (!value) return std::move(value.error());
    record.*field.member = std::move(*value);
  } else {
    auto value = json::required_field(object, field.name, read_value<Member>);
    if (!value) return std::move(value.error());
    record.*field.member = std::move(*value);
  }
  return std::nullopt;
}

template <class Record>
std::optional<std::string> read_field(const bj::object& object,
                                      const DefaultedText<Record>& field, Record& record) {
  // Only a missing key triggers the fallback.
  if (!object.contains(field.name)) {
    record.*field.member = field.fallback();
    return std::nullopt;
  }
  auto value = json::required_field(object, field.name, json::as_text);
  if (!value) return std::move(value.error());
  record.*field.member = std::move(*value);
  return std::nullopt;
}

template <class T>
json::Result<T> read_record(const bj::object& object) {
  T record{};
  std::optional<std::string> error;
  // The fold over && short-circuits, so reading stops at the first field that sets error, and that
  // message is returned instead of the partly filled record.
  std::apply(
      [&](const auto&... field) {
        // Stops at the first failing field.
        static_cast<void>(((error = read_field(object, field, record), !error) && ...));
      },
      fields_of<T>);
  if (error) return std::unexpected(std::move(*error));
  return record;
}

template <class Variant, std::size_t Index>
json::Result<Variant> read_alternative(const bj::object& object) {
  using Alternative = std::variant_alternative_t<Index, Variant>;
  auto alternative = read_record<Alternative>(object);
  if (!alternative) return std::unexpected(std::move(alternative.error()));
  return Variant{std::move(*alternative)};
}

template <class Variant>
using AlternativeReader = json::Result<Variant> (*)(const bj::object&);

template <class Variant, std::size_t... Index>
constexpr auto make_readers(std::index_sequence<Index...>) {
  return std::array<AlternativeReader<Variant>, sizeof...(Index)>{
      &read_alternative<Variant, Index>...};
}

template <class Variant, std::size_t N>
json::Result<Variant> parse_tagged(std::string_view text,
                                   const std::array<std::string_view, N>& names) {
  // One function pointer per alternative, built once per variant type; entry i reads alternative
  // i, which matches names[i].
  static constexpr auto readers = make_readers<Variant>(std::make_index_sequence<N>{});
  auto document = json::parse_strict(text);
  if (!document) return std::unexpected(std::move(document.error()));
  auto object = json::as_object(*document);
  if (!object) return std::unexpected(std::move(object.error()));
  // A "type" that is not in names fails here, before any field is read.
  auto index = json::variant_index(*object, "type", names);
  if (!index) return std::unexpected(std::move(index.error()));
  // The whole object goes to the record reader. "type" is not in any fields_of table, so the
  // reader never looks it up.
  return readers[*index](*object);
}

// ---- Writing -------------------------------------------------------------------------------

template <class T>
void write_record(json::Writer& writer, const T& record);

template <class T>
void write_value(json::Writer& writer, const T& value) {
  if constexpr (std::is_same_v<T, std::string>) {
    writer.string(value);
  } else if constexpr (std::is_same_v<T, Bytes>) {
    writer.base64(value);
  } else if constexpr (std::is_same_v<T, bool>) {
    writer.boolean(value);
  } else if constexpr (std::is_unsigned_v<T>) {
    writer.number(std::uint64_t{value});
  } else if constexpr (std::is_same_v<T, FileChangeKind>) {
    writer.string(to_string(value));
  } else if constexpr (IsOptional<T>::value) {
    // An empty optional is written as JSON null rather than left out.
    if (value) {
      write_value(writer, *value);
    } else {
      writer.null();
    }
  } else if constexpr (IsVector<T>::value) {
    writer.begin_array();
    for (const auto& item : value) write_value(writer, item);
    writer.end_array();
  } else {
    // Nested records become plain objects; top-level messages go through write_tagged instead,
    // which adds the type key.
    writer.begin_object();
    write_record(writer, value);
    writer.end_object();
  }
}

template <class Field>
void write_field(json::Writer& writer, const Field& field, const auto& record) {
  writer.key(field.name);
  write_value(writer, record.*field.member);
}

template <class T>
void write_record(json::Writer& writer, const T& record) {
  // Fields are written in tuple order, the same order read_record uses.
  std::apply([&](const auto&... field) { (write_field(writer, field, record), ...); },
             fields_of<T>);
}

// Rough output size, exact for byte strings, so a large file body is written without regrowth.
template <class T>
std::size_t size_hint(const T& value) {
  // The 8 extra characters allow for quotes and some escaping; numbers and booleans count as 24.
  if constexpr (std::is_same_v<T, std::string>) {
    return value.size() + 8;
  } else if constexpr (std::is_same_v<T, Bytes>) {
    return base64_encoded_size(value.size()) + 8;
  } else if constexpr (IsOptional<T>::value) {
    return value ? size_hint(*value) : 8;
  } else if constexpr (IsVector<T>::value) {
    std::size_t total = 2;
    for (const auto& item : value) total += size_hint(item) + 1;
    return total;
  } else if constexpr (std::is_class_v<T>) {
    return std::apply(
        [&](const auto&... field) {
          // Each field adds its key length plus 4 for quotes, colon and comma. For a DirEntry
          // named "a.txt": 2 + (4+4+13) + (6+4+24) + (4+4+24) = 89.
          return (std::size_t{2} + ... + (field.name.size() + 4 + size_hint(value.*field.member)));
        },
        fields_of<T>);
  } else {
    return 24;
  }
}

template <class Variant, std::size_t N>
std::string write_tagged(const Variant& message, const std::array<std::string_view, N>& names) {
  return std::visit(
      [&](const auto& alternative) {
        // message.index() is the index of the alternative being visited, so it selects that
        // alternative's wire name.
        std::string_view name = names[message.index()];
        json::Writer writer;
        // The 16 extra characters cover the "type" key and its punctuation.
        writer.reserve(size_hint(alternative) + name.size() + 16);
        writer.begin_object().key("type").string(name);
        write_record(writer, alternative);
        writer.end_object();
        return writer.take();
      },
      message);
}

}  // namespace

std::string default_lang() { return "en"; }

// The enum value indexes file_change_kind_names directly, so only the three named kinds are valid
// here.
std::string_view to_string(FileChangeKind kind) {
  return file_change_kind_names[static_cast<std::size_t>(kind)];
}

std::string_view type_name(const BridgeRequest& request) { return request_names[request.index()]; }

std::string_view type_name(const BridgeResponse& response) {
  return response_names[response.index()];
}

std::expected<BridgeRequest, std::string> parse_bridge_request(std::string_view text) {
  return parse_tagged<BridgeRequest>(text, request_names);
}

std::expected<BridgeResponse, std::string> parse_bridge_response(std::string_view text) {
  return parse_tagged<BridgeResponse>(text, response_names);
}

std::string to_json(const BridgeRequest& request) { return write_tagged(request, request_names); }

std::string to_json(const BridgeResponse& response) {
  return write_tagged(response, response_names);
}

// A streamed line: the text goes into the stderr field, stdout stays empty, finished is false and
// success is null.
response::BuildOutput progress_line(std::string text) {
  return response::BuildOutput{"", std::move(text), false, std::nullopt};
}

// Final message: finished is true and success is set, with the text again in the stderr field.
response::BuildOutput finished(bool success, std::string text) {
  return response::BuildOutput{"", std::move(text), true, success};
}

}  // namespace vorn::motor
