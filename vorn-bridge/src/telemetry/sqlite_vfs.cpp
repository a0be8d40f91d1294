#include "telemetry/sqlite_vfs.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>
#include <string>

namespace vorn::bridge::sqlite {
namespace {

constexpr const char* vfs_name = "vorn-guarded";

// One descriptor per WAL index file, shared by the connections of this process that map it.
// Closing any descriptor of a file drops every POSIX lock the process holds on it (SQLite's
// own included), so it is closed only when no connection maps the file any more.
class IndexFiles {
 public:
  int acquire(const std::string& path) {
    const std::lock_guard lock(mutex_);
    if (auto found = open_.find(path); found != open_.end()) {
      ++found->second.users;
      return found->second.fd;
    }
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd >= 0) open_.emplace(path, Entry{fd, 1});
    return fd;
  }

  void release(const std::string& path) {
    const std::lock_guard lock(mutex_);
    const auto found = open_.find(path);
    if (found == open_.end() || --found->second.users > 0) return;
    ::close(found->second.fd);
    open_.erase(found);
  }

 private:
  struct Entry {
    int fd;
    int users;
  };
  std::mutex mutex_;
  std::map<std::string, Entry> open_;
};

IndexFiles& index_files() {
  static IndexFiles files;
  return files;
}

// Our part of a file object; the system VFS's own object follows it in the same block.
struct GuardedFile {
  sqlite3_file base;
  const char* db_path;  // main database files only; SQLite keeps the name until the close
  sqlite3_int64 allocated;  // bytes at the start of the WAL index known to have their blocks
  int index_fd;             // -1: not opened yet; -2: cannot be opened, left to SQLite alone
};

constexpr int index_not_open = -1;
constexpr int index_unavailable = -2;

GuardedFile* guarded(sqlite3_file* file) { return reinterpret_cast<GuardedFile*>(file); }
sqlite3_file* inner(sqlite3_file* file) { return reinterpret_cast<sqlite3_file*>(guarded(file) + 1); }
const sqlite3_io_methods& inner_methods(sqlite3_file* file) { return *inner(file)->pMethods; }

std::string index_path(const GuardedFile& file) { return std::string(file.db_path) + "-shm"; }

void release_index(GuardedFile& file) {
  if (file.index_fd >= 0) index_files().release(index_path(file));
  file.index_fd = index_not_open;
  file.allocated = 0;
}

// 0 when the first `length` bytes of the index have their blocks, else the errno.
int allocate_index(GuardedFile& file, sqlite3_int64 length) {
  if (file.index_fd == index_not_open) {
    const int fd = index_files().acquire(index_path(file));
    file.index_fd = fd >= 0 ? fd : index_unavailable;
  }
  // Not writable by us: SQLite maps it read-only then, and never stores into it.
  if (file.index_fd == index_unavailable) return 0;
  int result = 0;
  do {
    result = ::fallocate(file.index_fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(length));
  } while (result != 0 && errno == EINTR);
  if (result == 0) return 0;
  // A file system without fallocate: SQLite's own one-byte writes are all there is.
  if (errno == EOPNOTSUPP || errno == ENOSYS) return 0;
  return errno;
}

int guarded_shm_map(sqlite3_file* file, int region, int region_size, int extend, void volatile** mapped) {
  const int rc = inner_methods(file).xShmMap(inner(file), region, region_size, extend, mapped);
  auto& self = *guarded(file);
  if (rc != SQLITE_OK || *mapped == nullptr || self.db_path == nullptr) return rc;
  const auto needed = static_cast<sqlite3_int64>(region + 1) * region_size;
  if (needed <= self.allocated) return rc;
  if (const int error = allocate_index(self, needed); error != 0) {
    // SQLite must not touch the mapping: it gets none, and the statement fails.
    *mapped = nullptr;
    return error == ENOSPC || error == EDQUOT ? SQLITE_FULL : SQLITE_IOERR_SHMSIZE;
  }
  self.allocated = needed;
  return rc;
}

int guarded_shm_unmap(sqlite3_file* file, int delete_flag) {
  const int rc = inner_methods(file).xShmUnmap(inner(file), delete_flag);
  release_index(*guarded(file));
  return rc;
}

int guarded_close(sqlite3_file* file) {
  const int rc = inner_methods(file).xClose(inner(file));
  release_index(*guarded(file));
  file->pMethods = nullptr;
  return rc;
}

// Everything else is the system VFS's.
int forward_read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
  return inner_methods(f).xRead(inner(f), buffer, amount, offset);
}
int forward_write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
  return inner_methods(f).xWrite(inner(f), buffer, amount, offset);
}
int forward_truncate(sqlite3_file* f, sqlite3_int64 size) { return inner_methods(f).xTruncate(inner(f), size); }
int forward_sync(sqlite3_file* f, int flags) { return inner_methods(f).xSync(inner(f), flags); }
int forward_file_size(sqlite3_file* f, sqlite3_int64* size) { return inner_methods(f).xFileSize(inner(f), size); }
int forward_lock(sqlite3_file* f, int level) { return inner_methods(f).xLock(inner(f), level); }
int forward_unlock(sqlite3_file* f, int level) { return inner_methods(f).xUnlock(inner(f), level); }
int forward_check_reserved_lock(sqlite3_file* f, int* reserved) {
  return inner_methods(f).xCheckReservedLock(inner(f), reserved);
}
int forward_file_control(sqlite3_file* f, int op, void* arg) { return inner_methods(f).xFileControl(inner(f), op, arg); }
int forward_sector_size(sqlite3_file* f) { return inner_methods(f).xSectorSize(inner(f)); }
int forward_device_characteristics(sqlite3_file* f) { return inner_methods(f).xDeviceCharacteristics(inner(f)); }
int forward_shm_lock(sqlite3_file* f, int offset, int count, int flags) {
  return inner_methods(f).xShmLock(inner(f), offset, count, flags);
}
void forward_shm_barrier(sqlite3_file* f) { inner_methods(f).xShmBarrier(inner(f)); }
int forward_fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** page) {
  return inner_methods(f).xFetch(inner(f), offset, amount, page);
}
int forward_unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
  return inner_methods(f).xUnfetch(inner(f), offset, page);
}

// The same methods under each version a system file object may have: SQLite calls only
// what the version says is there.
constexpr sqlite3_io_methods methods_of_version(int version) {
  return {version,
          guarded_close,
          forward_read,
          forward_write,
          forward_truncate,
          forward_sync,
          forward_file_size,
          forward_lock,
          forward_unlock,
          forward_check_reserved_lock,
          forward_file_control,
          forward_sector_size,
          forward_device_characteristics,
          guarded_shm_map,
          forward_shm_lock,
          forward_shm_barrier,
          guarded_shm_unmap,
          forward_fetch,
          forward_unfetch};
}
constexpr sqlite3_io_methods methods_v1 = methods_of_version(1);
constexpr sqlite3_io_methods methods_v2 = methods_of_version(2);
constexpr sqlite3_io_methods methods_v3 = methods_of_version(3);

const sqlite3_io_methods* methods_like(const sqlite3_io_methods* system) {
  if (system == nullptr) return nullptr;
  if (system->iVersion >= 3) return &methods_v3;
  return system->iVersion == 2 ? &methods_v2 : &methods_v1;
}

sqlite3_vfs* system_vfs(sqlite3_vfs* vfs) { return static_cast<sqlite3_vfs*>(vfs->pAppData); }

int guarded_open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* out_flags) {
  auto& self = *guarded(file);
  self.db_path = (flags & SQLITE_OPEN_MAIN_DB) != 0 ? name : nullptr;
  self.allocated = 0;
  self.index_fd = index_not_open;
  inner(file)->pMethods = nullptr;
  auto* system = system_vfs(vfs);
  const int rc = system->xOpen(system, name, inner(file), flags, out_flags);
  // SQLite closes a file whose methods are set, even after a failed open.
  file->pMethods = methods_like(inner(file)->pMethods);
  return rc;
}

int forward_delete(sqlite3_vfs* vfs, const char* name, int sync_dir) {
  return system_vfs(vfs)->xDelete(system_vfs(vfs), name, sync_dir);
}
int forward_access(sqlite3_vfs* vfs, const char* name, int flags, int* result) {
  return system_vfs(vfs)->xAccess(system_vfs(vfs), name, flags, result);
}
int forward_full_pathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
  return system_vfs(vfs)->xFullPathname(system_vfs(vfs), name, size, out);
}
void* forward_dl_open(sqlite3_vfs* vfs, const char* name) { return system_vfs(vfs)->xDlOpen(system_vfs(vfs), name); }
void forward_dl_error(sqlite3_vfs* vfs, int size, char* message) {
  system_vfs(vfs)->xDlError(system_vfs(vfs), size, message);
}
void (*forward_dl_sym(sqlite3_vfs* vfs, void* library, const char* symbol))(void) {
  return system_vfs(vfs)->xDlSym(system_vfs(vfs), library, symbol);
}
void forward_dl_close(sqlite3_vfs* vfs, void* library) { system_vfs(vfs)->xDlClose(system_vfs(vfs), library); }
int forward_randomness(sqlite3_vfs* vfs, int size, char* out) {
  return system_vfs(vfs)->xRandomness(system_vfs(vfs), size, out);
}
int forward_sleep(sqlite3_vfs* vfs, int microseconds) { return system_vfs(vfs)->xSleep(system_vfs(vfs), microseconds); }
int forward_current_time(sqlite3_vfs* vfs, double* now) {
  return system_vfs(vfs)->xCurrentTime(system_vfs(vfs), now);
}
int forward_get_last_error(sqlite3_vfs* vfs, int size, char* out) {
  return system_vfs(vfs)->xGetLastError(system_vfs(vfs), size, out);
}
int forward_current_time_int64(sqlite3_vfs* vfs, sqlite3_int64* now) {
  return system_vfs(vfs)->xCurrentTimeInt64(system_vfs(vfs), now);
}

sqlite3_vfs* register_guarded_vfs() {
  sqlite3_initialize();
  sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
  static sqlite3_vfs vfs{};
  // Version 2 at most: the system-call overrides of version 3 are not offered.
  vfs.iVersion = system->iVersion >= 2 ? 2 : 1;
  vfs.szOsFile = static_cast<int>(sizeof(GuardedFile)) + system->szOsFile;
  vfs.mxPathname = system->mxPathname;
  vfs.zName = vfs_name;
  vfs.pAppData = system;
  vfs.xOpen = guarded_open;
  vfs.xDelete = forward_delete;
  vfs.xAccess = forward_access;
  vfs.xFullPathname = forward_full_pathname;
  vfs.xDlOpen = forward_dl_open;
  vfs.xDlError = forward_dl_error;
  vfs.xDlSym = forward_dl_sym;
  vfs.xDlClose = forward_dl_close;
  vfs.xRandomness = forward_randomness;
  vfs.xSleep = forward_sleep;
  vfs.xCurrentTime = forward_current_time;
  vfs.xGetLastError = forward_get_last_error;
  if (vfs.iVersion >= 2) vfs.xCurrentTimeInt64 = forward_current_time_int64;
  sqlite3_vfs_register(&vfs, 0);
  return &vfs;
}

}  // namespace

const char* guarded_vfs_name() {
  static const sqlite3_vfs* registered = register_guarded_vfs();
  return registered->zName;
}

}  // namespace vorn::bridge::sqlite
