// The editor's export request: the scene file becomes a game project in the output folder.
#pragma once

#include <filesystem>

#include <vorn/motor/bridge_protocol.hpp>

namespace vorn::bridge {

// Runs on the request's thread (file work); answers a closing BuildOutput or an Error.
motor::BridgeResponse codegen_export(const motor::request::CodegenExport& request,
                                     const std::filesystem::path& executable_dir);

}  // namespace vorn::bridge
