// The editor's plain file access: whole-file reads and writes, listings, directory
// creation, the two guarded deletions, copies, existence and canonical paths. Paths
// are used as sent; only the deletions check where they point.
#pragma once

#include <string_view>

#include <vorn/motor/bridge_protocol.hpp>

namespace vorn::bridge {

motor::BridgeResponse read_file(const motor::request::ReadFile& request);
motor::BridgeResponse write_file(const motor::request::WriteFile& request);
motor::BridgeResponse list_dir(const motor::request::ListDir& request);
motor::BridgeResponse create_dir(const motor::request::CreateDir& request);
motor::BridgeResponse remove_dir(const motor::request::RemoveDir& request);
motor::BridgeResponse remove_in_project(const motor::request::RemoveInProject& request);
motor::BridgeResponse copy_file(const motor::request::CopyFile& request);
motor::BridgeResponse exists(const motor::request::Exists& request);
motor::BridgeResponse canonicalize(const motor::request::Canonicalize& request);

// Where a canonical target lies relative to a canonical root, compared component by
// component (so /p/root2 is not inside /p/root).
enum class Containment { same, inside, outside };
Containment containment(std::string_view canonical_root, std::string_view canonical_target);

// The resolved text of Canonicalize: slashes only, without the "//?/" prefix.
std::string resolved_text(std::string_view canonical_path);

}  // namespace vorn::bridge
