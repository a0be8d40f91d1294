/*
 * Helpers for the Android build flow: locating and creating the debug keystore, removing a signing
 * table from a TOML-style manifest, building the cargo-apk argument list and signing environment,
 * and picking the newest APK in the output folder. The functions share no state. Environment reads
 * go through an EnvLookup callable, so process_env or any other lookup can be supplied. Manifest
 * editing slices the input into string_view lines and joins the kept ones into a new string.
 */
#include <vorn/motor/android.hpp>

#include <algorithm>
#include <cstdlib>
#include <ranges>

#include <vorn/base/directory.hpp>
#include <vorn/base/path.hpp>
#include <vorn/base/text.hpp>

namespace vorn::motor::android {
namespace {

// The Android SDK's standard debug key.
constexpr std::string_view debug_password = "android";
// Both constants feed debug_keystore_generation_args, where the same password serves as store and
// key password.
constexpr std::string_view debug_alias = "androiddebugkey";

// Splits text into lines that keep their trailing '\n', so joining the pieces gives back the input
// byte for byte: "a\nb" gives {"a\n", "b"}, and empty text gives no lines. The views point into
// text.
std::vector<std::string_view> lines_with_ends(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    const auto length = end == std::string_view::npos ? text.size() : end + 1;
    lines.push_back(text.substr(0, length));
    text.remove_prefix(length);
  }
  return lines;
}

// Any line whose trimmed text starts with '[' counts as a header, which includes array-of-tables
// headers such as "[[bin]]".
bool is_table_header(std::string_view line) { return base::text::trim(line).starts_with('['); }
bool is_blank(std::string_view line) { return base::text::trim(line).empty(); }
bool is_blank_or_comment(std::string_view line) {
  return is_blank(line) || base::text::trim(line).starts_with('#');
}

// Drops the blank lines already kept just before a removed block, so no run of empty lines is left
// where the block was.
void drop_trailing_blank_lines(std::vector<std::string_view>& kept) {
  while (!kept.empty() && is_blank(kept.back())) kept.pop_back();
}

// Modification time of a directory entry; known stays false when the entry's status could not be
// read.
struct Stamp {
  bool known = false;
  timespec time{};
};

// Ordering for find_last_apk: a known time beats an unknown one, two unknowns count as equal, and
// equal times return true, so among ties the entry listed later wins. For example, (5 s, 100 ns)
// against (5 s, 100 ns) is true, and against (5 s, 200 ns) it is false.
bool not_older(const Stamp& candidate, const Stamp& best) {
  if (!candidate.known) return !best.known;
  if (!best.known) return true;
  if (candidate.time.tv_sec != best.time.tv_sec) return candidate.time.tv_sec > best.time.tv_sec;
  return candidate.time.tv_nsec >= best.time.tv_nsec;
}

}  // namespace

// The value is copied into a std::string. An unset variable gives nullopt, while a variable set to
// an empty value gives an empty string.
std::optional<std::string> process_env(std::string_view name) {
  const char* value = std::getenv(std::string(name).c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

// USERPROFILE is tried before HOME. With neither set the result is empty, and it still becomes the
// first segment joined in default_debug_keystore_path.
std::string home_directory(const EnvLookup& env) {
  if (auto profile = env("USERPROFILE")) return *profile;
  if (auto home = env("HOME")) return *home;
  return {};
}

std::string default_debug_keystore_path(const EnvLookup& env) {
  return base::join_path(base::join_path(home_directory(env), ".android"), "debug.keystore");
}

// Argument list in keytool's -genkeypair form that creates an RSA key pair under debug_alias in
// the given keystore, with debug_password for both store and key.
std::vector<std::string> debug_keystore_generation_args(const std::string& keystore) {
  return {"-genkeypair", "-v",       "-keystore", keystore,   "-storepass",
          std::string(debug_password), "-alias",   std::string(debug_alias),
          "-keypass",   std::string(debug_password), "-keyalg", "RSA", "-keysize",
          "2048",       "-validity", "10000",    "-dname",   "CN=Android Debug,O=Android,C=US"};
}

// Removes every line starting with signing_marker, and every table whose header starts with
// signing_table together with its body up to the next header. Blank lines before a removed part go
// too, while blank or comment lines just before the following header stay with that header.
// Returns nullopt when nothing matched, so the caller can tell an unchanged manifest apart.
std::optional<std::string> without_signing_section(std::string_view manifest) {
  const auto lines = lines_with_ends(manifest);
  std::vector<std::string_view> kept;
  bool removed = false;
  for (std::size_t i = 0; i < lines.size();) {
    const auto line = base::text::trim(lines[i]);
    if (line.starts_with(signing_marker)) {
      removed = true;
      drop_trailing_blank_lines(kept);
      ++i;
      continue;
    }
    if (!line.starts_with(signing_table)) {
      kept.push_back(lines[i++]);
      continue;
    }
    removed = true;
    // Scans forward to the next header or the end of the text; every line in between belongs to
    // the removed table.
    auto next_table = i + 1;
    while (next_table < lines.size() && !is_table_header(lines[next_table])) ++next_table;
    drop_trailing_blank_lines(kept);
    if (next_table < lines.size()) {
      // The blank lines and comments that lead into the next table belong to it.
      auto lead_in = next_table;
      while (lead_in > i + 1 && is_blank_or_comment(lines[lead_in - 1])) --lead_in;
      // For example, a body followed by "", "# deps" and "[dependencies]" keeps the blank and the
      // comment line. lead_in never moves back onto the removed header itself.
      kept.insert(kept.end(), lines.begin() + static_cast<std::ptrdiff_t>(lead_in),
                  lines.begin() + static_cast<std::ptrdiff_t>(next_table));
    }
    // Resumes at the next header, or ends the loop when the table ran to the end of the text.
    i = next_table;
  }
  if (!removed) return std::nullopt;
  std::string text;
  for (const auto line : kept) text += line;
  return text;
}

// Only the keystore path and its password are exported. Backslashes become forward slashes, so
// "C:\keys\r.jks" is passed as "C:/keys/r.jks".
std::vector<std::pair<std::string, std::string>> signing_environment(const ApkSigning& signing) {
  std::string path = signing.keystore_path;
  std::ranges::replace(path, '\\', '/');
  return {{"CARGO_APK_RELEASE_KEYSTORE", std::move(path)},
          {"CARGO_APK_RELEASE_KEYSTORE_PASSWORD", signing.keystore_password}};
}

// A release build gives "apk build --lib --release"; a debug build gives the same without the last
// flag.
std::vector<std::string> apk_build_args(bool release) {
  std::vector<std::string> args{"apk", "build", "--lib"};
  if (release) args.emplace_back("--release");
  return args;
}

// Folder searched by find_last_apk: <project_root>/target/release/apk, or .../debug/apk.
std::string package_dir(std::string_view project_root, bool release) {
  return base::join_path(base::join_path(base::join_path(project_root, "target"), release ? "release" : "debug"), "apk");
}

// Requires a non-empty stem and an exact, case-sensitive "apk" extension: "app.apk" passes, while
// ".apk" and "app.APK" do not.
bool has_apk_extension(std::string_view file_name) {
  if (file_name == "..") return false;
  const auto dot = file_name.rfind('.');
  return dot != std::string_view::npos && dot > 0 && file_name.substr(dot + 1) == "apk";
}

// Returns the full path of the .apk with the newest modification time, or nullopt when the folder
// can't be opened or holds no .apk. An entry whose status can't be read still counts, but it loses
// to any entry with a known time.
std::optional<std::string> find_last_apk(std::string_view project_root, bool release) {
  const auto dir_path = package_dir(project_root, release);
  auto dir = base::Directory::open(dir_path);
  if (!dir) return std::nullopt;
  std::optional<std::string> newest;
  Stamp newest_stamp;
  while (const auto name = dir->next()) {
    if (!has_apk_extension(*name)) continue;
    Stamp stamp;
    if (const auto info = dir->entry_status(*name)) stamp = Stamp{true, info->st_mtim};
    // The first match is always taken, so a result exists even when no entry's time could be read.
    if (!newest || not_older(stamp, newest_stamp)) {
      newest = base::join_path(dir_path, *name);
      newest_stamp = stamp;
    }
  }
  return newest;
}

}  // namespace vorn::motor::android
