/*
 * Handles the editor's file requests: read, write, list, create and remove directories, remove
 * inside a project, copy, existence checks and canonical paths. Most handlers first refuse a path
 * that holds a NUL, then call anonymous helpers that report system errors as text, and wrap that
 * text in an Error naming the request and path. Removal is gated: RemoveDir needs the project
 * marker inside the directory. RemoveInProject also needs the canonical target to lie strictly
 * below the canonical root, as containment decides.
 */
#include "tools/fs_requests.hpp"

#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <ranges>
#include <vector>

#include <fmt/format.h>

#include <vorn/base/directory.hpp>
#include <vorn/base/fd.hpp>
#include <vorn/base/file_io.hpp>
#include <vorn/base/os_error.hpp>
#include <vorn/base/path.hpp>
#include <vorn/base/regular_file.hpp>
#include <vorn/base/utf8.hpp>

#include "app/debug_form.hpp"
#include "app/log.hpp"
#include "tools/fs_paths.hpp"

namespace vorn::bridge {
namespace {

using namespace motor;

// The marker file that lets RemoveDir remove a directory and lets RemoveInProject accept a root.
constexpr std::string_view project_marker = "project.ron";

// A NUL ends the name the system sees ("<dir>\0" is <dir>): each request refuses such a path
// in its own error form, before anything touches the disk.
using base::holds_nul;
// The one error text shared by every NUL refusal, computed once during static initialization.
const std::string nul_text = base::os_error_text(base::FileRefusal::nul_in_path);

// Straight into the answer's buffer, at most the size the file had when opened.
std::expected<Bytes, std::string> read_whole(const std::string& path) {
  auto data = base::read_regular_file_bytes(path);
  if (!data) return std::unexpected(base::os_error_text(data.error()));
  return std::move(*data);
}

std::expected<void, std::string> write_whole(const std::string& path, const Bytes& data) {
  // The bytes are viewed as chars without copying.
  const std::string_view bytes(reinterpret_cast<const char*>(data.data()), data.size());
  if (auto written = base::write_regular_file(path, bytes); !written) {
    return std::unexpected(base::os_error_text(written.error()));
  }
  return {};
}

// The kernel copies up to `size` bytes; files that report no size (/proc) are read, within
// the limit for them, and written.
std::expected<void, std::error_code> copy_data(const base::RegularFile& in, int out) {
  // A size of 0 is taken as a file that reports no size; a truly empty file also takes this path
  // and writes nothing.
  if (in.size == 0) {
    std::string content;
    if (auto read = base::read_content(in, content); !read) return read;
    return base::write_all(out, content);
  }
  std::uint64_t copied = 0;
  while (copied < in.size) {
    // Each sendfile call asks for at most 1 GiB (1 << 30), so a 3 GiB file needs at least three
    // calls; short counts simply loop.
    const auto step = static_cast<std::size_t>(std::min<std::uint64_t>(in.size - copied, 1u << 30));
    const ssize_t n = ::sendfile(out, in.fd.get(), nullptr, step);
    // An interrupted call is retried without counting anything.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::unexpected(base::last_os_error());
    if (n == 0) break;  // the file shrank
    copied += static_cast<std::uint64_t>(n);
  }
  return {};
}

// Contents and permission bits of a regular file; the destination is replaced.
std::expected<void, std::string> copy_contents(const std::string& src, const std::string& dst) {
  auto in = base::open_regular_file(src);
  if (!in) {
    // A directory or other non-regular source gets one readable message instead of the system
    // text.
    if (in.error() == base::FileRefusal::not_regular || in.error() == std::errc::is_a_directory) {
      return std::unexpected(
          std::string("the source path is neither a regular file nor a symlink to a regular file"));
    }
    return std::unexpected(base::os_error_text(in.error()));
  }
  struct stat info {};
  if (::fstat(in->fd.get(), &info) != 0) return std::unexpected(base::os_error_text(errno));
  // Keeps the permission, setuid, setgid and sticky bits and drops the file type bits.
  const mode_t mode = info.st_mode & 07777;
  // Copying a file onto itself would truncate it before reading it.
  if (struct stat existing {}; ::stat(dst.c_str(), &existing) == 0 &&
                               existing.st_dev == info.st_dev && existing.st_ino == info.st_ino) {
    // The same device and inode mean the same file whatever the spelling or links, so the
    // destination already holds the contents.
    return {};
  }
  // The source's mode is passed for the case where the file is created here.
  auto out = base::create_regular_file(dst, mode);
  if (!out) return std::unexpected(base::os_error_text(out.error()));
  if (auto copied = copy_data(*in, out->get()); !copied) return std::unexpected(base::os_error_text(copied.error()));
  // An existing destination keeps its old mode through open(); set it explicitly.
  if (::fchmod(out->get(), mode) != 0) return std::unexpected(base::os_error_text(errno));
  // The result of close is checked as well, since a write error may only be reported there.
  if (out->close() != 0) return std::unexpected(base::os_error_text(errno));
  return {};
}

// An entry whose status cannot be read is still listed, as a non-directory of size 0.
std::expected<std::vector<DirEntry>, std::string> list_entries(const std::string& path) {
  auto dir = base::Directory::open(path);
  if (!dir) return std::unexpected(base::os_error_text(dir.error()));
  std::vector<DirEntry> entries;
  while (const auto name = dir->next()) {
    DirEntry listed{base::utf8::to_lossy(*name), false, 0};
    if (const auto info = dir->entry_status(*name)) {
      listed.is_dir = S_ISDIR(info->st_mode);
      listed.size = static_cast<std::uint64_t>(info->st_size);
    }
    entries.push_back(std::move(listed));
  }
  return entries;
}

std::expected<void, std::string> remove_tree(const std::string& path) {
  std::error_code error;
  // With an error_code, remove_all reports failure there instead of throwing; a path that does not
  // exist is not an error.
  std::filesystem::remove_all(path, error);
  if (error) return std::unexpected(base::os_error_text(error.value()));
  return {};
}

// Directories go to remove_tree; everything else goes to unlink, which does not remove
// directories.
std::expected<void, std::string> remove_one(const std::string& path) {
  if (is_directory(path)) return remove_tree(path);
  if (::unlink(path.c_str()) != 0) return std::unexpected(base::os_error_text(errno));
  return {};
}

// Logs before answering; used for NUL and project-safety refusals, while ordinary failures are
// answered without this log.
BridgeResponse refuse(std::string message) {
  err("[Bridge] ❌ {}", message);
  return response::Error{std::move(message)};
}

// Empty parts are dropped, so repeated and trailing slashes do not matter: "/a//b/" gives a, b.
auto components(std::string_view path) {
  return path | std::views::split('/') |
         std::views::filter([](auto part) { return !part.empty(); }) |
         std::views::transform([](auto part) { return std::string_view(part.begin(), part.end()); });
}

}  // namespace

// Compares whole components as text, so both paths must already be canonical. Root /p gives same
// for /p, inside for /p/x, and outside for /pq or /q. A root of "/" has no components, so every
// target other than "/" is inside.
Containment containment(std::string_view canonical_root, std::string_view canonical_target) {
  auto root = components(canonical_root);
  auto target = components(canonical_target);
  auto r = root.begin();
  auto t = target.begin();
  // t moves in step with r, and its end is checked before *t is read.
  for (; r != root.end(); ++r, ++t) {
    if (t == target.end() || *r != *t) return Containment::outside;
  }
  return t == target.end() ? Containment::same : Containment::inside;
}

// Backslashes become slashes first, then a leading "//?/" is dropped: "\\?\C:\x" gives "C:/x".
std::string resolved_text(std::string_view canonical_path) {
  std::string text = base::utf8::to_lossy(canonical_path);
  std::ranges::replace(text, '\\', '/');
  if (text.starts_with("//?/")) text.erase(0, 4);
  return text;
}

// Answers the bytes as read, or the system text prefixed with the request and path.
BridgeResponse read_file(const request::ReadFile& request) {
  auto data = read_whole(request.path);
  if (!data) return response::Error{fmt::format("ReadFile({}): {}", request.path, data.error())};
  return response::FileContent{std::move(*data)};
}

BridgeResponse write_file(const request::WriteFile& request) {
  // Logged on the error stream even when the write succeeds, with the path quoted and the byte
  // count.
  err("[bridge] WriteFile: path={} len={}", quoted_form(request.path), request.data.size());
  if (holds_nul(request.path)) {
    err("[bridge] WriteFile ERR: {}", nul_text);
    return response::Error{fmt::format("WriteFile({}): {}", request.path, nul_text)};
  }
  // A missing parent is created first so that writing into a new folder works: "a/b/f" with no "a"
  // creates a and a/b.
  if (auto made = create_missing_parent(request.path); !made) {
    err("[bridge] WriteFile mkdir error: {}", made.error());
    return response::Error{fmt::format("WriteFile mkdir({}): {}", request.path, made.error())};
  }
  if (auto written = write_whole(request.path, request.data); !written) {
    err("[bridge] WriteFile ERR: {}", written.error());
    return response::Error{fmt::format("WriteFile({}): {}", request.path, written.error())};
  }
  err("[bridge] WriteFile OK: {}", quoted_form(request.path));
  return response::Ok{};
}

BridgeResponse list_dir(const request::ListDir& request) {
  if (holds_nul(request.path)) return response::Error{fmt::format("ListDir({}): {}", request.path, nul_text)};
  auto entries = list_entries(request.path);
  if (!entries) return response::Error{fmt::format("ListDir({}): {}", request.path, entries.error())};
  return response::DirListing{std::move(*entries)};
}

BridgeResponse create_dir(const request::CreateDir& request) {
  if (holds_nul(request.path)) return response::Error{fmt::format("CreateDir({}): {}", request.path, nul_text)};
  // An existing directory counts as success, so repeating the request gives Ok again.
  if (auto made = create_dir_all(request.path); !made) {
    return response::Error{fmt::format("CreateDir({}): {}", request.path, made.error())};
  }
  return response::Ok{};
}

BridgeResponse remove_dir(const request::RemoveDir& request) {
  const auto& path = request.path;
  if (holds_nul(path)) return refuse(fmt::format("RemoveDir({}): {}", path, nul_text));
  // Three checks give three distinct answers: missing, not a directory, or no marker; only the
  // last is logged as a refusal.
  if (!can_examine(path)) {
    return response::Error{fmt::format("RemoveDir({}): directory does not exist", path)};
  }
  if (!is_directory(path)) {
    return response::Error{fmt::format("RemoveDir({}): path is not a directory", path)};
  }
  // The marker must sit directly in the directory, so a subfolder of a project has none and is
  // refused.
  if (!can_examine(base::join_path(path, project_marker))) {
    return refuse(fmt::format(
        "RemoveDir({}): refused — not a Kelvane project (project.ron missing)", path));
  }
  out("[Bridge] RemoveDir {} (project validated by project.ron)", path);
  if (auto removed = remove_tree(path); !removed) {
    return response::Error{fmt::format("RemoveDir({}): {}", path, removed.error())};
  }
  return response::Ok{};
}

BridgeResponse remove_in_project(const request::RemoveInProject& request) {
  const auto& root = request.project_root;
  const auto& path = request.path;
  if (holds_nul(root)) return refuse(fmt::format("RemoveInProject canonicalize root '{}': {}", root, nul_text));
  if (holds_nul(path)) return refuse(fmt::format("RemoveInProject canonicalize target '{}': {}", path, nul_text));
  // The marker is checked on the root as written, before the root is canonicalized.
  if (!can_examine(base::join_path(root, project_marker))) {
    return refuse(fmt::format("RemoveInProject: '{}/project.ron' missing", root));
  }
  const auto canonical_root = canonical(root);
  if (!canonical_root) {
    return response::Error{
        fmt::format("RemoveInProject canonicalize root '{}': {}", root, canonical_root.error())};
  }
  // Checked first so that a missing target gets its own message instead of realpath's error text.
  if (!can_examine(path)) {
    return response::Error{fmt::format("RemoveInProject: '{}' does not exist", path)};
  }
  const auto target = canonical(path);
  if (!target) {
    return response::Error{
        fmt::format("RemoveInProject canonicalize target '{}': {}", path, target.error())};
  }
  // The root itself counts as same and is refused here, which leaves whole-project removal to
  // RemoveDir and its marker check.
  switch (containment(*canonical_root, *target)) {
    case Containment::same:
      return response::Error{"RemoveInProject: use RemoveDir to delete the entire project"};
    case Containment::inside:
      out("[Bridge] RemoveInProject {} (root {} validated)", path, root);
      // The canonical form: a link inside the project is followed to what it names,
      // which has just been found to lie inside the project too.
      if (auto removed = remove_one(*target); !removed) {
        return response::Error{fmt::format("RemoveInProject({}): {}", path, removed.error())};
      }
      return response::Ok{};
    case Containment::outside:
      break;
  }
  // Reached only for targets outside the root.
  return refuse(
      fmt::format("RemoveInProject: '{}' outside project '{}' (traversal refused)", path, root));
}

BridgeResponse copy_file(const request::CopyFile& request) {
  if (holds_nul(request.src) || holds_nul(request.dst)) {
    return response::Error{fmt::format("CopyFile({} → {}): {}", request.src, request.dst, nul_text)};
  }
  // The destination's parent is created before the copy, as in WriteFile.
  if (auto made = create_missing_parent(request.dst); !made) {
    return response::Error{fmt::format("CopyFile mkdir({}): {}", request.dst, made.error())};
  }
  if (auto copied = copy_contents(request.src, request.dst); !copied) {
    return response::Error{
        fmt::format("CopyFile({} → {}): {}", request.src, request.dst, copied.error())};
  }
  return response::Ok{};
}

BridgeResponse exists(const request::Exists& request) {
  // A NUL path answers false rather than an error.
  return response::ExistsResult{!holds_nul(request.path) && can_examine(request.path)};
}

BridgeResponse canonicalize(const request::Canonicalize& request) {
  // A path that cannot be resolved, because it holds a NUL or realpath fails, is answered as
  // itself in both fields, never as an error.
  if (holds_nul(request.path)) return response::CanonicalPath{request.path, request.path};
  const auto resolved = canonical(request.path);
  return response::CanonicalPath{request.path,
                                 resolved ? resolved_text(*resolved) : request.path};
}

}  // namespace vorn::bridge
