// The editor <-> bridge wire format: JSON objects tagged by "type".
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "vorn/motor/version.hpp"

namespace vorn::motor {

// A plain constant. response::Version has a protocol_version field of the same type that can
// report it.
inline constexpr std::uint32_t protocol_version = 8;

// Value of `lang` when a CodegenExport request leaves it out.
std::string default_lang();

using Bytes = std::vector<std::uint8_t>;

// One element of response::DirListing. The defaulted == compares name, is_dir and size member by
// member.
struct DirEntry {
  std::string name;
  bool is_dir = false;
  std::uint64_t size = 0;
  bool operator==(const DirEntry&) const = default;
};

// One element of response::AdbInfo::devices.
struct AdbDevice {
  std::string serial;
  std::string state;
  std::string model;
  bool is_wifi = false;
  bool operator==(const AdbDevice&) const = default;
};

// Release-signing settings carried by CargoApkBuild. android::signing_environment turns them into
// environment variables for cargo-apk, so the passwords are not written to the manifest.
struct ApkSigning {
  std::string keystore_path;
  std::string keystore_password;
  std::string key_alias;
  std::string key_password;
  bool operator==(const ApkSigning&) const = default;
};

// Carried by response::FileChanged, which defaults to Modified. to_string gives its text form.
enum class FileChangeKind { Created, Modified, Removed };
std::string_view to_string(FileChangeKind kind);

namespace request {
struct Ping { bool operator==(const Ping&) const = default; };
struct Version { bool operator==(const Version&) const = default; };
struct ReadFile { std::string path; bool operator==(const ReadFile&) const = default; };
struct WriteFile { std::string path; Bytes data; bool operator==(const WriteFile&) const = default; };
struct ListDir { std::string path; bool operator==(const ListDir&) const = default; };
struct CreateDir { std::string path; bool operator==(const CreateDir&) const = default; };
struct RemoveDir { std::string path; bool operator==(const RemoveDir&) const = default; };
// Unlike RemoveDir, this names the project root next to the path to remove.
struct RemoveInProject {
  std::string project_root;
  std::string path;
  bool operator==(const RemoveInProject&) const = default;
};
struct CopyFile { std::string src; std::string dst; bool operator==(const CopyFile&) const = default; };
struct Exists { std::string path; bool operator==(const Exists&) const = default; };
struct Canonicalize { std::string path; bool operator==(const Canonicalize&) const = default; };
struct WatchDir { std::string path; bool operator==(const WatchDir&) const = default; };
struct UnwatchDir { std::string path; bool operator==(const UnwatchDir&) const = default; };
// manifest_dir gives the directory of the cargo manifest. args holds extra cargo arguments as
// separate list items, not as one command line.
struct CargoBuild {
  std::string manifest_dir;
  std::vector<std::string> args;
  bool operator==(const CargoBuild&) const = default;
};
struct CargoRun {
  std::string manifest_dir;
  std::vector<std::string> args;
  bool operator==(const CargoRun&) const = default;
};
// The pid has the same 32-bit type as response::ProcessStarted::pid, so a started process's id can
// be passed back unchanged.
struct KillProcess { std::uint32_t pid = 0; bool operator==(const KillProcess&) const = default; };
struct Shutdown { bool operator==(const Shutdown&) const = default; };
struct CodegenExport {
  std::string scene_path;
  std::string output_dir;
  std::string project_name;
  std::optional<std::string> assets_source;
  std::string vorn_debug_path;
  std::optional<std::string> icon_path;
  // The member initializer calls the same default_lang() the parser uses when "lang" is missing. A
  // request built in code and one parsed without the field therefore compare equal.
  std::string lang = default_lang();
  bool operator==(const CodegenExport&) const = default;
};
struct EnsureAndroidDebugKeystore {
  bool operator==(const EnsureAndroidDebugKeystore&) const = default;
};
// release selects the same debug/release choice that android::apk_build_args and
// android::package_dir take. Without signing, no release-signing settings travel with the request.
struct CargoApkBuild {
  std::string project_root;
  bool release = false;
  std::optional<ApkSigning> signing;
  bool operator==(const CargoApkBuild&) const = default;
};
struct AdbCommand {
  std::string adb_exe;
  std::vector<std::string> args;
  bool operator==(const AdbCommand&) const = default;
};
// Its fields mirror the arguments of android::find_last_apk. response::ApkPath holds a path of the
// kind that function returns.
struct FindLastApk {
  std::string project_root;
  bool release = false;
  bool operator==(const FindLastApk&) const = default;
};
struct DetectAdb { bool operator==(const DetectAdb&) const = default; };
// request_id has the same 64-bit type as response::ApiResult::request_id. body is plain text here,
// while the result's body travels as base64.
struct ApiCall {
  std::uint64_t request_id = 0;
  std::string method;
  std::string path;
  std::string body;
  bool operator==(const ApiCall&) const = default;
};
}  // namespace request

// Alternatives in wire order; the index is the variant number.
using BridgeRequest = std::variant<
    request::Ping, request::Version, request::ReadFile, request::WriteFile, request::ListDir,
    request::CreateDir, request::RemoveDir, request::RemoveInProject, request::CopyFile,
    request::Exists, request::Canonicalize, request::WatchDir, request::UnwatchDir,
    request::CargoBuild, request::CargoRun, request::KillProcess, request::Shutdown,
    request::CodegenExport, request::EnsureAndroidDebugKeystore, request::CargoApkBuild,
    request::AdbCommand, request::FindLastApk, request::DetectAdb, request::ApiCall>;

namespace response {
struct Pong { bool operator==(const Pong&) const = default; };
// bridge_version is free text, and protocol_version is a number that can be compared with the
// protocol_version constant.
struct Version {
  std::string bridge_version;
  std::uint32_t protocol_version = 0;
  bool operator==(const Version&) const = default;
};
struct Ok { bool operator==(const Ok&) const = default; };
struct Error { std::string message; bool operator==(const Error&) const = default; };
struct FileContent { Bytes data; bool operator==(const FileContent&) const = default; };
struct DirListing { std::vector<DirEntry> entries; bool operator==(const DirListing&) const = default; };
struct ExistsResult { bool exists = false; bool operator==(const ExistsResult&) const = default; };
// Holds both the path as given and the resolved one, so the reply by itself shows which input it
// resolves.
struct CanonicalPath {
  std::string input;
  std::string resolved;
  bool operator==(const CanonicalPath&) const = default;
};
struct KeystorePath { std::string path; bool operator==(const KeystorePath&) const = default; };
struct ApkPath { std::string path; bool operator==(const ApkPath&) const = default; };
struct AdbInfo {
  std::string adb_path;
  std::vector<AdbDevice> devices;
  bool operator==(const AdbInfo&) const = default;
};
struct FileChanged {
  std::string path;
  FileChangeKind kind = FileChangeKind::Modified;
  bool operator==(const FileChanged&) const = default;
};
// Both progress_line and finished build this type, so progress lines and the final result arrive
// as the same response kind.
struct BuildOutput {
  std::string stdout_text;  // wire name "stdout"
  std::string stderr_text;  // wire name "stderr"
  bool finished = false;
  // An optional, so it can be left absent; to_json then writes it as null.
  std::optional<bool> success;
  bool operator==(const BuildOutput&) const = default;
};
struct ProcessStarted { std::uint32_t pid = 0; bool operator==(const ProcessStarted&) const = default; };
struct ApiResult {
  std::uint64_t request_id = 0;
  std::uint16_t status = 0;
  std::string content_type;
  // The body is carried as base64 text, so binary content fits in a JSON string. base64.hpp offers
  // strict and lenient decoders for it.
  std::string body_base64;
  bool operator==(const ApiResult&) const = default;
};
}  // namespace response

using BridgeResponse = std::variant<
    response::Pong, response::Version, response::Ok, response::Error, response::FileContent,
    response::DirListing, response::ExistsResult, response::CanonicalPath,
    response::KeystorePath, response::ApkPath, response::AdbInfo, response::FileChanged,
    response::BuildOutput, response::ProcessStarted, response::ApiResult>;

// Wire name ("type") of the held alternative.
std::string_view type_name(const BridgeRequest& request);
// Two overloads share one name, so a caller can get the "type" tag of either direction's message.
std::string_view type_name(const BridgeResponse& response);

// Strict readers: the error is a readable text that the bridge passes on to the sender.
std::expected<BridgeRequest, std::string> parse_bridge_request(std::string_view text);
std::expected<BridgeResponse, std::string> parse_bridge_response(std::string_view text);

// Compact JSON: "type" first, fields in declaration order, absent optionals as null.
std::string to_json(const BridgeRequest& request);
// Fields are written in declaration order, so reordering a struct's members changes the JSON text
// produced.
std::string to_json(const BridgeResponse& response);

// Convenience constructors for the common progress events.
response::BuildOutput progress_line(std::string text);
response::BuildOutput finished(bool success, std::string text);

}  // namespace vorn::motor
