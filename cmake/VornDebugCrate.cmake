# The game's debug plugin crate, vendor/vorn-debug, travels with the executables that export game
# projects: the export looks for it in vendor/vorn-debug beside the running executable.
set(VORN_DEBUG_CRATE_DIR "${PROJECT_SOURCE_DIR}/vendor/vorn-debug")
file(GLOB_RECURSE vorn_debug_crate_files CONFIGURE_DEPENDS RELATIVE "${VORN_DEBUG_CRATE_DIR}"
     "${VORN_DEBUG_CRATE_DIR}/*")
# Cargo's output, when the crate was built in place, is no part of it.
list(FILTER vorn_debug_crate_files EXCLUDE REGEX "(^|/)target/|(^|/)Cargo\\.lock$")
list(TRANSFORM vorn_debug_crate_files PREPEND "${VORN_DEBUG_CRATE_DIR}/" OUTPUT_VARIABLE vorn_debug_crate_paths)
string(REPLACE ";" "," vorn_debug_crate_list "${vorn_debug_crate_files}")

# A target `name` that keeps a copy of the crate in `dest`; further arguments: ALL.
function(vorn_copy_debug_crate name dest)
  set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${name}.stamp")
  add_custom_command(
    OUTPUT "${stamp}"
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${VORN_DEBUG_CRATE_DIR} -DFILES=${vorn_debug_crate_list}
            -DDEST=${dest} -DSTAMP=${stamp} -P ${PROJECT_SOURCE_DIR}/cmake/CopyDirFiles.cmake
    DEPENDS ${vorn_debug_crate_paths} ${PROJECT_SOURCE_DIR}/cmake/CopyDirFiles.cmake
    COMMENT "Copying vendor/vorn-debug to ${dest}"
    VERBATIM)
  add_custom_target(${name} ${ARGN} DEPENDS "${stamp}")
endfunction()

# Keeps the crate in vendor/vorn-debug beside `target`'s executable in the build tree.
function(vorn_place_debug_crate target)
  get_target_property(exe_dir ${target} RUNTIME_OUTPUT_DIRECTORY)
  if(NOT exe_dir)
    get_target_property(exe_dir ${target} BINARY_DIR)
  endif()
  vorn_copy_debug_crate(${target}-debug-crate "${exe_dir}/vendor/vorn-debug")
  add_dependencies(${target} ${target}-debug-crate)
endfunction()

vorn_place_debug_crate(vorn-codegen)
vorn_place_debug_crate(vorn-bridge)

# The engine-free half of the crate (messages, sessions, listener) is tested with cargo against
# the crates Debian packages under /usr/share/cargo/registry (scripts/install-deps), offline. Its
# own copy keeps Cargo.lock and cargo's output out of the source tree and out of exports.
if(VORN_BUILD_TESTS)
  # Debian's Rust (cargo-web, rustc-web), as CI has it; never a rustup toolchain on PATH.
  find_program(VORN_DEBIAN_CARGO cargo PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
  find_program(VORN_DEBIAN_RUSTC rustc PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
  set(VORN_DEBIAN_CARGO_REGISTRY "/usr/share/cargo/registry" CACHE PATH
      "Folder of Debian's packaged crate sources used by the offline cargo tests")
  set(cargo_dir "${PROJECT_BINARY_DIR}/vorn-debug-cargo")
  vorn_copy_debug_crate(vorn-debug-cargo-copy "${cargo_dir}/vorn-debug" ALL)
  add_test(NAME vorn_debug_link_cargo_tests
    COMMAND ${CMAKE_COMMAND} -E env PATH=/usr/bin:/bin RUSTC=${VORN_DEBIAN_RUSTC}
            CARGO_HOME=${cargo_dir}/home CARGO_TARGET_DIR=${cargo_dir}/target
            ${VORN_DEBIAN_CARGO} test --tests --offline
            --config "source.crates-io.replace-with='debian-packages'"
            --config "source.debian-packages.directory='${VORN_DEBIAN_CARGO_REGISTRY}'"
            --manifest-path ${cargo_dir}/vorn-debug/link/Cargo.toml)
  set_tests_properties(vorn_debug_link_cargo_tests PROPERTIES TIMEOUT 900)
endif()
install(DIRECTORY "${VORN_DEBUG_CRATE_DIR}" DESTINATION bin/vendor
        PATTERN "target" EXCLUDE
        PATTERN "Cargo.lock" EXCLUDE)
