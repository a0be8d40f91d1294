/*
 * Emits the opening and closing of a generated loop over tagged entities. Each caller writes its
 * block body between open_tagged_block and close_tagged_block.
 */
#include "generator/section_util.hpp"

#include "generator/lines.hpp"

namespace vorn::codegen {

void open_tagged_block(std::string_view comment, std::string_view tag_field, std::string_view name, std::string& out) {
  line(out, "    // {} \"{}\"", comment, LineText{name});
  line(out, "    for (entity, tag) in &query {{");
  line(out, "        if {} != \"{}\" {{", tag_field, StrLit{name});
  line(out, "            continue;");
  line(out, "        }}");
}

void close_tagged_block(std::string& out) { line(out, "    }}"); }

}  // namespace vorn::codegen
