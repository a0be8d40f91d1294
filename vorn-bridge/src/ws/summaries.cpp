/*
 * Builds one-line log text for bridge requests, answers and events, and a short numeric tag for a
 * request's log lines. Each summary function visits the protocol variant with Overloaded. Bulky
 * payloads such as file data, directory entries and device lists are reduced to a byte or item
 * count, so a line stays short however large the message is. Build stderr is cut by UTF-8
 * character count through first_chars_view rather than by bytes, so a cut never splits a
 * multi-byte character. Alternatives with no dedicated lambda fall back to type_name or a fixed
 * word.
 */
#include "ws/summaries.hpp"

#include <iterator>

#include <fmt/format.h>

#include <vorn/base/overloaded.hpp>

#include "app/debug_form.hpp"

namespace vorn::bridge {
namespace {

using namespace motor;
using base::Overloaded;

// Renders the optional success flag of a BuildOutput so that "not yet known" reads differently
// from false in the log.
std::string option_form(const std::optional<bool>& value) {
  if (!value) return "None";
  return *value ? "Some(true)" : "Some(false)";
}

// Returns a view into the caller's text, so the text must outlive the result. With count 2 and
// "héllo", the starts at bytes 0, 1 and 3 are counted, and the cut happens at byte 3, giving "hé".
// Count 0 gives an empty view for non-empty text, and text with at most count characters comes
// back whole.
std::string_view first_chars_view(std::string_view text, std::size_t count) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A character starts at every byte that is not a UTF-8 continuation byte.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      // The (count+1)-th character start is the first byte past the wanted prefix, so everything
      // before it is returned.
      if (chars == count) return text.substr(0, i);
      ++chars;
    }
  }
  return text;
}

}  // namespace

// Copies the view because the argument may be a temporary.
std::string first_chars(const std::string& text, std::size_t count) {
  return std::string(first_chars_view(text, count));
}

// Paths are printed as given, and WriteFile shows only the byte count of its data.
std::string request_summary(const BridgeRequest& request) {
  return std::visit(
      Overloaded{
          [](const request::ReadFile& r) { return fmt::format("ReadFile({})", r.path); },
          [](const request::WriteFile& r) {
            return fmt::format("WriteFile({}, {} bytes)", r.path, r.data.size());
          },
          [](const request::ListDir& r) { return fmt::format("ListDir({})", r.path); },
          [](const request::CreateDir& r) { return fmt::format("CreateDir({})", r.path); },
          [](const request::RemoveDir& r) { return fmt::format("RemoveDir({})", r.path); },
          [](const request::RemoveInProject& r) {
            return fmt::format("RemoveInProject(root={}, path={})", r.project_root, r.path);
          },
          [](const request::CopyFile& r) { return fmt::format("CopyFile({} → {})", r.src, r.dst); },
          [](const request::Exists& r) { return fmt::format("Exists({})", r.path); },
          [](const request::Canonicalize& r) { return fmt::format("Canonicalize({})", r.path); },
          [](const request::WatchDir& r) { return fmt::format("WatchDir({})", r.path); },
          [](const request::UnwatchDir& r) { return fmt::format("UnwatchDir({})", r.path); },
          [](const request::CargoBuild& r) {
            return fmt::format("CargoBuild(manifest_dir={}, args={})", r.manifest_dir,
                               list_form(r.args));
          },
          [](const request::CargoRun& r) {
            return fmt::format("CargoRun(manifest_dir={}, args={})", r.manifest_dir,
                               list_form(r.args));
          },
          [](const request::KillProcess& r) { return fmt::format("KillProcess(pid={})", r.pid); },
          [](const request::CodegenExport& r) {
            return fmt::format("CodegenExport(scene={}, out={}, name={})", r.scene_path,
                               r.output_dir, r.project_name);
          },
          [](const request::CargoApkBuild& r) {
            return fmt::format("CargoApkBuild(root={}, release={})", r.project_root, r.release);
          },
          [](const request::AdbCommand& r) {
            return fmt::format("AdbCommand({})", list_form(r.args));
          },
          [](const request::FindLastApk& r) {
            return fmt::format("FindLastApk(root={}, release={})", r.project_root, r.release);
          },
          [](const request::ApiCall& r) { return fmt::format("ApiCall({} {})", r.method, r.path); },
          // Ping, Version, Shutdown, EnsureAndroidDebugKeystore, DetectAdb
          [&](const auto&) { return std::string(type_name(request)); },
      },
      request);
}

// Answers carrying data are reduced to sizes or counts; a BuildOutput shows only finished and
// success, unlike its event summary.
std::string answer_summary(const BridgeResponse& answer) {
  return std::visit(
      Overloaded{
          [](const response::Version& r) {
            return fmt::format("Version(v{}, proto={})", r.bridge_version, r.protocol_version);
          },
          [](const response::Error& r) { return fmt::format("Error({})", r.message); },
          [](const response::FileContent& r) {
            return fmt::format("FileContent({} bytes)", r.data.size());
          },
          [](const response::DirListing& r) {
            return fmt::format("DirListing({} entries)", r.entries.size());
          },
          [](const response::ExistsResult& r) { return fmt::format("ExistsResult({})", r.exists); },
          [](const response::CanonicalPath& r) {
            return fmt::format("CanonicalPath({})", r.resolved);
          },
          [](const response::KeystorePath& r) { return fmt::format("KeystorePath({})", r.path); },
          [](const response::ApkPath& r) { return fmt::format("ApkPath({})", r.path); },
          [](const response::AdbInfo& r) {
            return fmt::format("AdbInfo({}, {} devices)", r.adb_path, r.devices.size());
          },
          [](const response::FileChanged& r) { return fmt::format("FileChanged({})", r.path); },
          [](const response::BuildOutput& r) {
            return fmt::format("BuildOutput(finished={}, success={})", r.finished,
                               option_form(r.success));
          },
          [](const response::ProcessStarted& r) {
            return fmt::format("ProcessStarted(pid={})", r.pid);
          },
          [](const response::ApiResult& r) {
            return fmt::format("ApiResult(id={}, status={})", r.request_id, r.status);
          },
          // Pong, Ok
          [&](const auto&) { return std::string(type_name(answer)); },
      },
      answer);
}

// Allocates a fresh string and delegates, so both entry points produce identical text.
std::string event_summary(const BridgeResponse& event) {
  std::string summary;
  append_event_summary(summary, event);
  return summary;
}

// Formats straight into out through a back inserter, so a batch of events needs no temporary
// strings. Only FileChanged, BuildOutput and ProcessStarted are described; every other alternative
// appends the bare word "BridgeResponse".
void append_event_summary(std::string& out, const BridgeResponse& event) {
  auto to = std::back_inserter(out);
  std::visit(
      Overloaded{
          [&](const response::FileChanged& r) { fmt::format_to(to, "FileChanged({})", r.path); },
          [&](const response::BuildOutput& r) {
            // stderr is limited to its first 60 characters so a long compiler log does not flood
            // one line.
            fmt::format_to(to, "BuildOutput(finished={}, success={}, stderr={})", r.finished,
                           option_form(r.success),
                           first_chars_view(r.stderr_text, 60));
          },
          [&](const response::ProcessStarted& r) { fmt::format_to(to, "ProcessStarted({})", r.pid); },
          [&](const auto&) { out += "BridgeResponse"; },
      },
      event);
}

// For a clock reading of 123456789 ms the tag is 56789. Tags repeat every 100 seconds, so they
// only tell apart requests that are close in time.
std::uint32_t request_tag(std::chrono::system_clock::time_point now) {
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  // A time before the epoch would give a negative remainder, so it maps to 0 instead.
  if (millis < 0) return 0;
  return static_cast<std::uint32_t>(millis % 100000);
}

}  // namespace vorn::bridge
