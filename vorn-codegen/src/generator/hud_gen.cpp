// HUD section: the state fields bound by the elements, one UI tree per element, and the functions
// that copy bound values into labels and bars.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <vorn/base/unicode.hpp>
#include <vorn/base/utf8.hpp>

#include "codegen_templates.hpp"
#include "generator/lines.hpp"
#include "rust_ident.hpp"
#include "template_render.hpp"
#include "vorn/codegen/feature_sections.hpp"

namespace vorn::codegen {
namespace {

using motor::HudAnchor;
using motor::HudData;
using motor::HudKind;

// The state fields, in order of first appearance (value, then max, element by element). Texts are
// compared before cleaning; two texts that clean to the same field share it.
std::vector<std::string> state_fields(const std::vector<HudData>& elements) {
  // texts holds the raw bind strings already taken, so a repeated text never reaches
  // hud_state_field again; fields holds the cleaned names in first-seen order, and that order is
  // the order the struct fields are declared in.
  std::vector<std::string_view> texts;
  std::vector<std::string> fields;
  // An empty text is skipped, so an element with no value or max binding adds no field.
  const auto take = [&](std::string_view text) {
    if (text.empty() || std::ranges::find(texts, text) != texts.end()) return;
    texts.push_back(text);
    std::string field = hud_state_field(text);
    if (std::ranges::find(fields, field) == fields.end()) fields.push_back(std::move(field));
  };
  for (const auto& element : elements) {
    take(element.bind_value);
    take(element.bind_max);
  }
  return fields;
}

// The two flexbox values written on the full-screen outer node: justify_content places the sized
// node horizontally (the default row direction) and align_items places it vertically.
struct Alignment {
  std::string_view justify;
  std::string_view align;
};

// For example, BottomRight gives FlexEnd on both axes, which pushes the sized node into the
// lower-right corner of its screen-filling parent.
Alignment alignment(HudAnchor anchor) {
  switch (anchor) {
    case HudAnchor::TopLeft:
      return {"JustifyContent::FlexStart", "AlignItems::FlexStart"};
    case HudAnchor::TopCenter:
      return {"JustifyContent::Center", "AlignItems::FlexStart"};
    case HudAnchor::TopRight:
      return {"JustifyContent::FlexEnd", "AlignItems::FlexStart"};
    case HudAnchor::BottomLeft:
      return {"JustifyContent::FlexStart", "AlignItems::FlexEnd"};
    case HudAnchor::BottomCenter:
      return {"JustifyContent::Center", "AlignItems::FlexEnd"};
    case HudAnchor::BottomRight:
      return {"JustifyContent::FlexEnd", "AlignItems::FlexEnd"};
    case HudAnchor::Center:
      return {"JustifyContent::Center", "AlignItems::Center"};
  }
  // Reached only for a value outside the listed enumerators; it falls back to the TopLeft pair.
  return {"JustifyContent::FlexStart", "AlignItems::FlexStart"};
}

// The kind's name for the comment line that heads each element block; an unlisted value reads as
// Label.
std::string_view kind_name(HudKind kind) {
  switch (kind) {
    case HudKind::Label:
      return "Label";
    case HudKind::ProgressBar:
      return "ProgressBar";
    case HudKind::Image:
      return "Image";
    case HudKind::IconGrid:
      return "IconGrid";
  }
  return "Label";
}

// Writes the four components in r, g, b, a order, each one a typed f32 through F32.
std::string srgba(const std::array<float, 4>& c) {
  return fmt::format("Color::srgba({:.4}, {:.4}, {:.4}, {:.4})", F32{c[0]}, F32{c[1]}, F32{c[2]},
                     F32{c[3]});
}

// With a font path, the generated code loads the font through asset_server, so that resource must
// be in scope where the block lands; without one, only the size is set and the other TextFont
// fields keep their defaults.
std::string font_line(const HudData& element) {
  if (element.font_path) {
    return fmt::format("TextFont {{ font: asset_server.load(\"{}\"), font_size: {}, ..default() }}",
                       StrLit{*element.font_path}, F32{element.font_size});
  }
  return fmt::format("TextFont {{ font_size: {}, ..default() }}", F32{element.font_size});
}

// The sized node's own fields, between `width`/`height`/`margin` and `..default()`.
void sized_node_fields(const HudData& element, std::string& out) {
  // This indentation lines the fields up with width, height and margin in element_block's inner
  // Node.
  constexpr std::string_view ind = "                        ";
  switch (element.hud_kind) {
    case HudKind::Label:
    case HudKind::ProgressBar:
      // Clipping keeps a label's text or a bar's fill from drawing outside the sized box.
      line(out, "{}overflow: Overflow::clip(),", ind);
      break;
    case HudKind::IconGrid: {
      // A u16 literal larger than its type does not compile.
      const std::uint32_t columns = std::min<std::uint32_t>(element.columns, 65535);
      // A grid of equal flexible tracks: columns 4 gives four tracks of 1.0 fraction each; rows
      // are not written.
      line(out, "{}display: Display::Grid,", ind);
      line(out, "{}grid_template_columns: RepeatedGridTrack::flex({}_u16, 1.0_f32),", ind, columns);
      break;
    }
    // An image adds no field of its own.
    case HudKind::Image:
      break;
  }
}

// What the sized node holds: the label's text or the bar's fill.
void sized_node_children(const HudData& element, std::string& out) {
  // A label holds one Text child carrying the element's text, font and colour.
  if (element.hud_kind == HudKind::Label) {
    line(out, "                .with_children(|parent| {{");
    line(out, "                    parent.spawn((");
    line(out, "                        Text::new(\"{}\"),", StrLit{element.text});
    line(out, "                        {},", font_line(element));
    line(out, "                        TextColor({}),", srgba(element.color));
    line(out, "                    ));");
    line(out, "                }});");
  } else if (element.hud_kind == HudKind::ProgressBar) {
    line(out, "                .with_children(|parent| {{");
    line(out, "                    parent.spawn((");
    line(out, "                        Node {{");
    line(out, "                            width: Val::Percent(0.0),");
    line(out, "                            height: Val::Percent(100.0),");
    line(out, "                            ..default()");
    line(out, "                        }},");
    line(out, "                        BackgroundColor({}),", srgba(element.bar_color));
    line(out, "                        HudBar,");
    line(out, "                    ));");
    line(out, "                }});");
  } else {
    // element_block has just written "                ))\n"; dropping the line feed and appending
    // ";\n" turns it into "));", because an Image or IconGrid has no children block.
    out.pop_back();  // the sized node's spawn ends the statement
    out += ";\n";
  }
}

// Each element is a screen-filling, absolutely placed node whose alignment positions one
// fixed-size child. The offset becomes that child's left and top margin, so it shifts the element
// from its anchored place.
void element_block(std::size_t index, const HudData& element, std::string& out) {
  if (element.hud_kind == HudKind::IconGrid) {
    // An IconGrid heading also shows its columns×rows.
    line(out, "    // HUD {} : IconGrid {}×{}", index, element.columns, element.rows);
  } else {
    line(out, "    // HUD {} : {}", index, kind_name(element.hud_kind));
  }
  const Alignment a = alignment(element.anchor);
  line(out, "    commands");
  line(out, "        .spawn(Node {{");
  line(out, "            position_type: PositionType::Absolute,");
  line(out, "            left: Val::Px(0.0),");
  line(out, "            top: Val::Px(0.0),");
  line(out, "            width: Val::Percent(100.0),");
  line(out, "            height: Val::Percent(100.0),");
  line(out, "            justify_content: {},", a.justify);
  line(out, "            align_items: {},", a.align);
  line(out, "            ..default()");
  line(out, "        }})");
  line(out, "        .with_children(|parent| {{");
  line(out, "            parent");
  line(out, "                .spawn((");
  line(out, "                    Node {{");
  line(out, "                        width: Val::Px({}),", F32{element.size[0]});
  line(out, "                        height: Val::Px({}),", F32{element.size[1]});
  line(out, "                        margin: UiRect {{");
  line(out, "                            left: Val::Px({}),", F32{element.offset[0]});
  line(out, "                            top: Val::Px({}),", F32{element.offset[1]});
  line(out, "                            ..default()");
  line(out, "                        }},");
  sized_node_fields(element, out);
  line(out, "                        ..default()");
  line(out, "                    }},");
  // Only a bar has a background on the sized node, and it shows behind the fill child.
  if (element.hud_kind == HudKind::ProgressBar) {
    line(out, "                    BackgroundColor({}),", srgba(element.background_color));
  }
  // The tag uses the element's index in the full list, the same i that gen_hud_section uses for
  // the HudTag variants, so each block matches its variant.
  line(out, "                    HudElement(HudTag::Hud{}),", index);
  line(out, "                ))");
  // The children, or the end of the statement, follow the "))" line just written.
  sized_node_children(element, out);
  line(out, "        }});");
}

// There is one filled template per bound Label. The index counts all elements, not only labels, so
// it matches Hud{index}; the field name comes from hud_state_field, just as in state_fields, so it
// names a declared field.
std::string label_updates(const std::vector<HudData>& elements) {
  std::string out;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const HudData& e = elements[i];
    if (e.hud_kind != HudKind::Label || e.bind_value.empty()) continue;
    const std::string index = std::to_string(i);
    const std::string field = hud_state_field(e.bind_value);
    out += fill(templates::gameplay_hud_label_update_rs, {{"index", index}, {"field", field}});
  }
  return out;
}

std::string bar_updates(const std::vector<HudData>& elements) {
  std::string out;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const HudData& e = elements[i];
    if (e.hud_kind != HudKind::ProgressBar || e.bind_value.empty()) continue;
    const std::string index = std::to_string(i);
    const std::string field = hud_state_field(e.bind_value);
    // Without a max binding, the bar's maximum is the constant max_value written as a literal;
    // with one, it reads "state." followed by the field cleaned from bind_max.
    const std::string maximum = e.bind_max.empty() ? fmt::format("{:.1}", F32{e.max_value})
                                                   : "state." + hud_state_field(e.bind_max);
    out += fill(templates::gameplay_hud_bar_update_rs, {{"index", index}, {"field", field}, {"maximum", maximum}});
  }
  return out;
}

}  // namespace

// Walks the text one code point at a time. An alphanumeric code point keeps its original bytes,
// and any other becomes a single '_', even a multi-byte one; the result is then lowercased. For
// example, "Player HP!" gives "player_hp_", and empty text gives an empty string.
std::string sanitize_ident(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    // start marks the byte offset before next_code_point advances pos, so the substr copies
    // exactly the bytes of that code point.
    const std::size_t start = pos;
    const char32_t c = base::utf8::next_code_point(text, pos);
    // An invalid byte decodes as U+FFFD, which is not alphanumeric.
    if (base::unicode::is_alphanumeric(c)) {
      kept.append(text.substr(start, pos - start));
    } else {
      kept += '_';
    }
  }
  return base::unicode::to_lower(kept);
}

// state_fields, label_updates and bar_updates all name fields through this function, so the
// declarations and the fields the updates read agree.
std::string hud_state_field(std::string_view bind_text) { return rust_identifier(sanitize_ident(bind_text), "__"); }

// With no elements but declare_when_empty set, the template is still filled, with empty fields,
// tags and blocks.
std::string gen_hud_section(const std::vector<HudData>& elements, bool declare_when_empty) {
  if (elements.empty() && !declare_when_empty) return {};
  std::string fields;
  for (const auto& field : state_fields(elements)) line(fields, "    pub {}: f32,", field);
  std::string tags;
  std::string blocks;
  // tags and blocks share i, so variant Hud{i} pairs with the block that carries
  // HudElement(HudTag::Hud{i}).
  for (std::size_t i = 0; i < elements.size(); ++i) {
    line(tags, "    Hud{},", i);
    element_block(i, elements[i], blocks);
  }
  return fill(templates::gameplay_hud_rs, {{"fields", fields},
                                            {"tags", tags},
                                            {"blocks", blocks},
                                            {"label_updates", label_updates(elements)},
                                            {"bar_updates", bar_updates(elements)}});
}

}  // namespace vorn::codegen
