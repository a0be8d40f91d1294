#include "tools/fs_requests.hpp"

#include <fcntl.h>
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
#include <vorn/base/utf8.hpp>

#include "app/debug_form.hpp"
#include "app/log.hpp"
#include "tools/fs_paths.hpp"

namespace vorn::bridge {
namespace {

using namespace motor;

constexpr std::string_view project_marker = "project.ron";

std::expected<Bytes, std::string> read_whole(const std::string& path) {
  auto data = base::read_file_bytes(path);
  if (!data) return std::unexpected(base::os_error_text(data.error()));
  return std::move(*data);
}

std::expected<void, std::string> write_whole(const std::string& path, const Bytes& data) {
  const std::string_view bytes(reinterpret_cast<const char*>(data.data()), data.size());
  if (auto written = base::write_file(path, bytes); !written) {
    return std::unexpected(base::os_error_text(written.error()));
  }
  return {};
}

// Contents and permission bits of a regular file; the destination is replaced.
std::expected<void, std::string> copy_contents(const std::string& src, const std::string& dst) {
  const base::UniqueFd in(::open(src.c_str(), O_RDONLY | O_CLOEXEC));
  if (!in) return std::unexpected(base::os_error_text(errno));
  struct stat info {};
  if (::fstat(in.get(), &info) != 0) return std::unexpected(base::os_error_text(errno));
  if (!S_ISREG(info.st_mode)) {
    return std::unexpected(
        std::string("the source path is neither a regular file nor a symlink to a regular file"));
  }
  const mode_t mode = info.st_mode & 07777;
  // Copying a file onto itself would truncate it before reading it.
  if (struct stat existing {}; ::stat(dst.c_str(), &existing) == 0 &&
                               existing.st_dev == info.st_dev && existing.st_ino == info.st_ino) {
    return {};
  }
  base::UniqueFd out(::open(dst.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode));
  if (!out) return std::unexpected(base::os_error_text(errno));
  for (;;) {
    const ssize_t n = ::sendfile(out.get(), in.get(), nullptr, 1 << 30);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::unexpected(base::os_error_text(errno));
    if (n == 0) break;
  }
  // An existing destination keeps its old mode through open(); set it explicitly.
  if (::fchmod(out.get(), mode) != 0) return std::unexpected(base::os_error_text(errno));
  if (out.close() != 0) return std::unexpected(base::os_error_text(errno));
  return {};
}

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
  std::filesystem::remove_all(path, error);
  if (error) return std::unexpected(base::os_error_text(error.value()));
  return {};
}

std::expected<void, std::string> remove_one(const std::string& path) {
  if (is_directory(path)) return remove_tree(path);
  if (::unlink(path.c_str()) != 0) return std::unexpected(base::os_error_text(errno));
  return {};
}

BridgeResponse refuse(std::string message) {
  err("[Bridge] ❌ {}", message);
  return response::Error{std::move(message)};
}

auto components(std::string_view path) {
  return path | std::views::split('/') |
         std::views::filter([](auto part) { return !part.empty(); }) |
         std::views::transform([](auto part) { return std::string_view(part.begin(), part.end()); });
}

}  // namespace

Containment containment(std::string_view canonical_root, std::string_view canonical_target) {
  auto root = components(canonical_root);
  auto target = components(canonical_target);
  auto r = root.begin();
  auto t = target.begin();
  for (; r != root.end(); ++r, ++t) {
    if (t == target.end() || *r != *t) return Containment::outside;
  }
  return t == target.end() ? Containment::same : Containment::inside;
}

std::string resolved_text(std::string_view canonical_path) {
  std::string text = base::utf8::to_lossy(canonical_path);
  std::ranges::replace(text, '\\', '/');
  if (text.starts_with("//?/")) text.erase(0, 4);
  return text;
}

BridgeResponse read_file(const request::ReadFile& request) {
  auto data = read_whole(request.path);
  if (!data) return response::Error{fmt::format("ReadFile({}): {}", request.path, data.error())};
  return response::FileContent{std::move(*data)};
}

BridgeResponse write_file(const request::WriteFile& request) {
  err("[bridge] WriteFile: path={} len={}", quoted_form(request.path), request.data.size());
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
  auto entries = list_entries(request.path);
  if (!entries) return response::Error{fmt::format("ListDir({}): {}", request.path, entries.error())};
  return response::DirListing{std::move(*entries)};
}

BridgeResponse create_dir(const request::CreateDir& request) {
  if (auto made = create_dir_all(request.path); !made) {
    return response::Error{fmt::format("CreateDir({}): {}", request.path, made.error())};
  }
  return response::Ok{};
}

BridgeResponse remove_dir(const request::RemoveDir& request) {
  const auto& path = request.path;
  if (!can_examine(path)) {
    return response::Error{fmt::format("RemoveDir({}): directory does not exist", path)};
  }
  if (!is_directory(path)) {
    return response::Error{fmt::format("RemoveDir({}): path is not a directory", path)};
  }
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
  if (!can_examine(base::join_path(root, project_marker))) {
    return refuse(fmt::format("RemoveInProject: '{}/project.ron' missing", root));
  }
  const auto canonical_root = canonical(root);
  if (!canonical_root) {
    return response::Error{
        fmt::format("RemoveInProject canonicalize root '{}': {}", root, canonical_root.error())};
  }
  if (!can_examine(path)) {
    return response::Error{fmt::format("RemoveInProject: '{}' does not exist", path)};
  }
  const auto target = canonical(path);
  if (!target) {
    return response::Error{
        fmt::format("RemoveInProject canonicalize target '{}': {}", path, target.error())};
  }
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
  return refuse(
      fmt::format("RemoveInProject: '{}' outside project '{}' (traversal refused)", path, root));
}

BridgeResponse copy_file(const request::CopyFile& request) {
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
  return response::ExistsResult{can_examine(request.path)};
}

BridgeResponse canonicalize(const request::Canonicalize& request) {
  const auto resolved = canonical(request.path);
  return response::CanonicalPath{request.path,
                                 resolved ? resolved_text(*resolved) : request.path};
}

}  // namespace vorn::bridge
