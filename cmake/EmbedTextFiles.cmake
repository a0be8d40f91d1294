# Writes a header and a source that hold text files as std::string_view constants, one per file,
# named after the file's relative path (every character that is not a letter or a digit becomes
# "_": i18n/en/hooks.rs -> i18n_en_hooks_rs). Bytes are written as hex escapes, so any content
# embeds as it is.
#
# cmake -DSOURCE_DIR=dir -DFILES=a,b,... -DNAMESPACE=ns -DHEADER=out.hpp -DSOURCE=out.cpp -P EmbedTextFiles.cmake

string(REPLACE "," ";" files "${FILES}")
get_filename_component(header_name "${HEADER}" NAME)

string(REPEAT "[0-9a-f]" 64 line_of_hex)
set(declarations "")
set(definitions "")
foreach(file IN LISTS files)
  string(REGEX REPLACE "[^A-Za-z0-9]" "_" name "${file}")
  file(READ "${SOURCE_DIR}/${file}" hex HEX)
  string(LENGTH "${hex}" hex_length)
  math(EXPR size "${hex_length} / 2")
  # Lines of 32 bytes ("|" marks their ends), then every byte as a hex escape.
  string(REGEX REPLACE "(${line_of_hex})" "\\1|" hex "${hex}")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" escaped "${hex}")
  string(REPLACE "|" "\"\n    \"" escaped "${escaped}")
  string(APPEND declarations "// ${file}\nextern const std::string_view ${name};\n")
  string(APPEND definitions "const std::string_view ${name}{\n    \"${escaped}\",\n    ${size}};\n")
endforeach()

set(header_text "// Generated from the files under ${SOURCE_DIR}; do not edit.\n#pragma once\n\n#include <string_view>\n\nnamespace ${NAMESPACE} {\n\n${declarations}\n}  // namespace ${NAMESPACE}\n")
set(source_text "// Generated from the files under ${SOURCE_DIR}; do not edit.\n#include \"${header_name}\"\n\nnamespace ${NAMESPACE} {\n\n${definitions}\n}  // namespace ${NAMESPACE}\n")

file(WRITE "${HEADER}" "${header_text}")
file(WRITE "${SOURCE}" "${source_text}")
