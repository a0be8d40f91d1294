# The installation (`cmake --install`) and its packages (`cpack`: a Debian package and a plain
# .tar.gz of the same tree). Executables go to bin/, the game's debug plugin crate to
# share/vorn-bridge/vendor (cmake/VornDebugCrate.cmake), the read-me and the licence to
# share/doc/vorn-bridge, as Debian lays out a package's documents.
install(FILES "${PROJECT_SOURCE_DIR}/README.md" DESTINATION share/doc/vorn-bridge)
install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION share/doc/vorn-bridge RENAME copyright)

set(CPACK_PACKAGE_NAME "vorn-bridge")
# The package's version is the project's, which is also the version the bridge reports.
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The vorn-bridge developers")
set(CPACK_PACKAGE_CONTACT "The vorn-bridge developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Local companion of the Kelvane web editor")
set(CPACK_PACKAGE_DESCRIPTION "vorn-bridge does for the browser editor what a web page cannot: it reads\n\
and writes project files, exports scenes as Bevy game projects, runs cargo builds\n\
and the built game, and talks to Android devices. vorn-codegen exports projects\n\
offline from the command line.")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}/packages")
set(CPACK_GENERATOR "DEB;TGZ")
# Stripped whatever the build type: a build with debug information does not ship it.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "devel")
# The dependencies are what the executables link, as dpkg-shlibdeps reads them from the binaries
# (package names and minimum versions), never a list kept by hand.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)

# The packages of this very build tree, packed into a scratch folder and checked as a user would
# meet them (scripts/test-package): the tree's executables are stripped, never compiled again.
if(VORN_BUILD_TESTS)
  add_test(NAME installed_packages
    COMMAND ${CMAKE_COMMAND} -E env CPACK=${CMAKE_CPACK_COMMAND}
            ${PROJECT_SOURCE_DIR}/scripts/test-package --cpack ${PROJECT_BINARY_DIR})
  set_tests_properties(installed_packages PROPERTIES TIMEOUT 600)
endif()
