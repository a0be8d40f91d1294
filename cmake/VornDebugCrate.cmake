# The game's debug plugin crate, vendor/vorn-debug, travels with the executables that export game
# projects: the export looks for it in vendor/vorn-debug beside the running executable.
set(VORN_DEBUG_CRATE_DIR "${PROJECT_SOURCE_DIR}/vendor/vorn-debug")
file(GLOB_RECURSE vorn_debug_crate_files CONFIGURE_DEPENDS RELATIVE "${VORN_DEBUG_CRATE_DIR}"
     "${VORN_DEBUG_CRATE_DIR}/*")
# Cargo's output, when the crate was built in place, is no part of it.
list(FILTER vorn_debug_crate_files EXCLUDE REGEX "(^|/)target/|(^|/)Cargo\\.lock$")
list(TRANSFORM vorn_debug_crate_files PREPEND "${VORN_DEBUG_CRATE_DIR}/" OUTPUT_VARIABLE vorn_debug_crate_paths)
string(REPLACE ";" "," vorn_debug_crate_list "${vorn_debug_crate_files}")

# Keeps a copy of the crate in vendor/vorn-debug beside `target`'s executable in the build tree.
function(vorn_place_debug_crate target)
  get_target_property(exe_dir ${target} RUNTIME_OUTPUT_DIRECTORY)
  if(NOT exe_dir)
    get_target_property(exe_dir ${target} BINARY_DIR)
  endif()
  set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${target}-debug-crate.stamp")
  add_custom_command(
    OUTPUT "${stamp}"
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${VORN_DEBUG_CRATE_DIR} -DFILES=${vorn_debug_crate_list}
            -DDEST=${exe_dir}/vendor/vorn-debug -DSTAMP=${stamp}
            -P ${PROJECT_SOURCE_DIR}/cmake/CopyDirFiles.cmake
    DEPENDS ${vorn_debug_crate_paths} ${PROJECT_SOURCE_DIR}/cmake/CopyDirFiles.cmake
    COMMENT "Placing vendor/vorn-debug beside ${target}"
    VERBATIM)
  add_custom_target(${target}-debug-crate DEPENDS "${stamp}")
  add_dependencies(${target} ${target}-debug-crate)
endfunction()

vorn_place_debug_crate(vorn-codegen)
vorn_place_debug_crate(vorn-bridge)
install(DIRECTORY "${VORN_DEBUG_CRATE_DIR}" DESTINATION bin/vendor
        PATTERN "target" EXCLUDE
        PATTERN "Cargo.lock" EXCLUDE)
