// Helpers shared by the feature section generators.
#pragma once

#include <string>
#include <string_view>

namespace vorn::codegen {

// Four-space indentation of the blocks inside a startup system.
inline constexpr std::string_view block_indent = "    ";

// `for (entity, tag) in &query { if <tag test> { continue; } ...`: the opening of a block that acts
// on the entities whose tag names `name`; `tag_field` is the tag's text (tag.0 or tag.name).
void open_tagged_block(std::string_view comment, std::string_view tag_field, std::string_view name, std::string& out);
void close_tagged_block(std::string& out);

}  // namespace vorn::codegen
