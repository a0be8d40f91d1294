// The file layer every telemetry connection opens through: the system's own, except that
// the disk blocks behind each region of the WAL index (the "-shm" file, which SQLite maps
// into memory) are allocated before SQLite gets to write into it.
//
// SQLite grows that file by writing one byte per memory page. On a file system whose
// blocks are smaller than a page, the rest of each page stays a hole, and the first store
// into the mapping must find free blocks; on a full disk there are none and the kernel
// kills the process with SIGBUS. Allocated beforehand, a full disk fails the statement
// ("database or disk is full") and the bridge goes on.
#pragma once

namespace vorn::bridge::sqlite {

// The name to open connections with (registered on first use, never the default).
const char* guarded_vfs_name();

}  // namespace vorn::bridge::sqlite
