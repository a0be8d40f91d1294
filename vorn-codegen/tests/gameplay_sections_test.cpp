// The gameplay module's sections: the formulas and names that the generated game depends on,
// checked line by line in the generated text.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "vorn/codegen/feature_sections.hpp"
#include "vorn/codegen/features.hpp"
#include "vorn/codegen/gameplay.hpp"
#include "text_pattern.hpp"

namespace vorn::codegen {
namespace {

using motor::HudAnchor;
using motor::HudData;
using motor::HudKind;

// Splits on '\n'; a trailing newline adds no empty line, and any '\r' stays in the line.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The match is on the whole line, indentation included, so the tests below pin the generated
// layout as well as the code.
bool has_line(const std::string& text, std::string_view wanted) {
  const auto lines = lines_of(text);
  return std::ranges::find(lines, wanted) != lines.end();
}

// Counts whole-line matches, which is how the tests check that a declaration is written exactly
// once.
std::size_t count_lines(const std::string& text, std::string_view wanted) {
  const auto lines = lines_of(text);
  return static_cast<std::size_t>(std::ranges::count(lines, wanted));
}

// A parse failure is recorded as a test failure, and an empty scene is returned so the test can
// still run to its end.
motor::SavedScene parse(std::string_view ron) {
  auto scene = motor::parse_scene(ron);
  EXPECT_TRUE(scene.has_value()) << (scene ? "" : scene.error().message);
  return scene ? *scene : motor::SavedScene{};
}

// The whole gameplay module for a RON scene, with its features detected from the same scene and
// English texts.
std::string gameplay_of(std::string_view ron) {
  const auto scene = parse(ron);
  return gen_gameplay_rs(scene, detect_scene_features(scene), "en");
}

// ---- names ----

TEST(SanitizeIdent, KeepsUnicodeAlphanumericsAndLowersTheRest) {
  // Each character that is not a letter or digit becomes one '_' ("HP-Max!" gives "hp_max_");
  // Unicode letters stay and are lowered ("ÉTÉ" gives "été"); an empty name stays empty.
  const std::pair<const char*, const char*> cases[] = {
      {"Player HP", "player_hp"}, {"score", "score"},     {"HP-Max!", "hp_max_"},
      {"Café Noir", "café_noir"}, {"ÉTÉ 2", "été_2"},    {"日本 語", "日本_語"},
      {"a\tb", "a_b"},            {"", ""},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(sanitize_ident(text), expected) << text;
}

TEST(HudStateField, IsAlwaysAValidRustIdentifier) {
  // A field name comes from the sanitized text: reserved words get "r#", a leading digit gets a
  // '_' in front, names that cannot be raw get a '_' after, and an empty or "_" result becomes
  // "__".
  const std::pair<const char*, const char*> cases[] = {
      {"Player HP", "player_hp"}, {"type", "r#type"}, {"Match", "r#match"}, {"1up", "_1up"},
      {"self", "self_"},          {"_", "__"},        {"x²", "x_"},
      // Reserved words of every edition, also once lower-cased; weak keywords are plain names.
      {"yield", "r#yield"},       {"TypeOf", "r#typeof"}, {"VIRTUAL", "r#virtual"}, {"unsized", "r#unsized"},
      {"gen", "r#gen"},           {"Async", "r#async"},   {"try", "r#try"},         {"union", "union"},
      {"", "__"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(hud_state_field(text), expected) << text;
}

TEST(AnimationNodeVariable, KeepsAsciiLettersAndDigitsOnly) {
  // Only ASCII letters and digits are kept; every other character, whether multi-byte or not,
  // becomes a single '_'.
  EXPECT_EQ(animation_node_variable("Run Fast"), "node_run_fast");
  EXPECT_EQ(animation_node_variable("Idle"), "node_idle");
  EXPECT_EQ(animation_node_variable("Saut-Élevé 2"), "node_saut__lev__2");  // one underscore per character
  // An empty name still gives a usable variable made of the prefix alone.
  EXPECT_EQ(animation_node_variable(""), "node_");
}

// ---- HUD ----

HudData hud(HudKind kind, std::string bind_value = "", std::string bind_max = "") {
  HudData data;
  data.hud_kind = kind;
  data.bind_value = std::move(bind_value);
  data.bind_max = std::move(bind_max);
  return data;
}

// Fields follow first appearance across value and max bindings; "Player HP" and "mana" are bound
// twice but declared once.
TEST(HudSection, OneStateFieldPerBoundTextInOrder) {
  const std::string text = gen_hud_section({hud(HudKind::Label, "Player HP"), hud(HudKind::ProgressBar, "Player HP"),
                                            hud(HudKind::ProgressBar, "mana", "Max Mana"), hud(HudKind::Label, "mana")});
  EXPECT_EQ(count_lines(text, "    pub player_hp: f32,"), 1u);
  EXPECT_EQ(count_lines(text, "    pub mana: f32,"), 1u);
  EXPECT_EQ(count_lines(text, "    pub max_mana: f32,"), 1u);
  EXPECT_LT(text.find("pub player_hp"), text.find("pub mana"));
  EXPECT_LT(text.find("pub mana"), text.find("pub max_mana"));
}

TEST(HudSection, TextsThatCleanToOneFieldShareIt) {
  // "Player HP" and "player hp" both clean to player_hp, so one field serves both, while the
  // second element still gets its own index, 1.
  const std::string text = gen_hud_section({hud(HudKind::Label, "Player HP"), hud(HudKind::Label, "player hp")});
  EXPECT_EQ(count_lines(text, "    pub player_hp: f32,"), 1u);
  EXPECT_TRUE(has_line(text, "pub fn update_hud_1("));
}

// With no bound maximum the bar divides by 100, so player_hp at 50 gives a ratio of 0.5 and a fill
// of 50%; max(0.001) keeps the divisor positive and clamp holds the ratio within 0 to 1.
TEST(HudSection, BarDividesByTheFixedMaximumOrTheBoundField) {
  const std::string fixed = gen_hud_section({hud(HudKind::ProgressBar, "Player HP")});
  EXPECT_TRUE(has_line(fixed, "pub fn update_hud_bar_0("));
  EXPECT_TRUE(has_line(fixed, "    let maximum: f32 = 100.0_f32;"));
  EXPECT_TRUE(has_line(fixed, "    let ratio = (state.player_hp / maximum.max(0.001)).clamp(0.0, 1.0);"));
  EXPECT_TRUE(has_line(fixed, "                fill.width = Val::Percent(ratio * 100.0);"));

  HudData negative = hud(HudKind::ProgressBar, "hp");
  negative.max_value = -5.0f;
  // A negative fixed maximum is written unchanged; when the game runs, max(0.001) turns it into
  // 0.001.
  EXPECT_TRUE(has_line(gen_hud_section({negative}), "    let maximum: f32 = -5.0_f32;"));

  const std::string bound = gen_hud_section({hud(HudKind::ProgressBar, "mana", "Max Mana")});
  // A bound maximum reads the field of the cleaned name, so "Max Mana" becomes state.max_mana.
  EXPECT_TRUE(has_line(bound, "    let maximum: f32 = state.max_mana;"));
  EXPECT_TRUE(has_line(bound, "    let ratio = (state.mana / maximum.max(0.001)).clamp(0.0, 1.0);"));
}

TEST(HudSection, LabelsShowTheWholeBoundValue) {
  const std::string text = gen_hud_section({hud(HudKind::Label), hud(HudKind::Label, "Player HP")});
  // A label with nothing bound gets no update function, while the bound one keeps its index 1 and
  // its Hud1 tag.
  EXPECT_EQ(text.find("fn update_hud_0("), std::string::npos);  // not bound
  EXPECT_TRUE(has_line(text, "pub fn update_hud_1("));
  EXPECT_TRUE(has_line(text, "        if element.0 != HudTag::Hud1 {"));
  EXPECT_TRUE(has_line(text, "                text.0 = format!(\"{}\", state.player_hp);"));
  // A label's defaults are the text "Score: {score}", a font size of 24 and opaque white.
  EXPECT_TRUE(has_line(text, "                        Text::new(\"Score: {score}\"),"));
  EXPECT_TRUE(has_line(text, "                        TextFont { font_size: 24_f32, ..default() },"));
  EXPECT_TRUE(has_line(text, "                        TextColor(Color::srgba(1.0000_f32, 1.0000_f32, 1.0000_f32, 1.0000_f32)),"));
}

TEST(HudSection, FontFromItsPathWhenSet) {
  HudData label = hud(HudKind::Label);
  label.font_path = "fonts/a \"b\".ttf";
  label.font_size = 18.5f;
  // Quotes in the path are escaped for Rust; 18.5 prints as 18.5_f32, while 24 above prints as
  // 24_f32.
  EXPECT_TRUE(has_line(gen_hud_section({label}),
                       "                        TextFont { font: asset_server.load(\"fonts/a \\\"b\\\".ttf\"), font_size: 18.5_f32, ..default() },"));
}

TEST(HudSection, AnchorsPlaceTheElement) {
  // The left–right part of the anchor decides justify_content and the top–bottom part decides
  // align_items; Center centers both.
  const std::tuple<HudAnchor, const char*, const char*> table[] = {
      {HudAnchor::TopLeft, "JustifyContent::FlexStart", "AlignItems::FlexStart"},
      {HudAnchor::TopCenter, "JustifyContent::Center", "AlignItems::FlexStart"},
      {HudAnchor::TopRight, "JustifyContent::FlexEnd", "AlignItems::FlexStart"},
      {HudAnchor::BottomLeft, "JustifyContent::FlexStart", "AlignItems::FlexEnd"},
      {HudAnchor::BottomCenter, "JustifyContent::Center", "AlignItems::FlexEnd"},
      {HudAnchor::BottomRight, "JustifyContent::FlexEnd", "AlignItems::FlexEnd"},
      {HudAnchor::Center, "JustifyContent::Center", "AlignItems::Center"},
  };
  for (const auto& [anchor, justify, align] : table) {
    HudData element = hud(HudKind::Image);
    element.anchor = anchor;
    const std::string text = gen_hud_section({element});
    EXPECT_TRUE(has_line(text, std::string("            justify_content: ") + justify + ",")) << justify;
    EXPECT_TRUE(has_line(text, std::string("            align_items: ") + align + ",")) << align;
  }
}

TEST(HudSection, ImageIsTheSizedNodeAloneAndGridHasItsColumns) {
  HudData image = hud(HudKind::Image);
  image.image_path = "ui/face.png";
  image.size = {64.0f, 32.5f};
  image.offset = {-10.0f, 200.0f};
  const std::string text = gen_hud_section({image});
  EXPECT_TRUE(has_line(text, "    // HUD 0 : Image"));
  // 64 prints as "64_f32" and 32.5 as "32.5_f32"; the offset's x sets left and its y sets top.
  EXPECT_TRUE(has_line(text, "                        width: Val::Px(64_f32),"));
  EXPECT_TRUE(has_line(text, "                        height: Val::Px(32.5_f32),"));
  EXPECT_TRUE(has_line(text, "                            left: Val::Px(-10_f32),"));
  EXPECT_TRUE(has_line(text, "                            top: Val::Px(200_f32),"));
  EXPECT_TRUE(has_line(text, "                    HudElement(HudTag::Hud0),"));
  EXPECT_TRUE(has_line(text, "                ));"));
  // The image's path is left out of the generated text, as is any Text node.
  EXPECT_EQ(text.find("face.png"), std::string::npos);
  EXPECT_EQ(text.find("Text::new"), std::string::npos);

  HudData grid = hud(HudKind::IconGrid);
  grid.columns = 6;
  grid.rows = 2;
  const std::string grid_text = gen_hud_section({grid});
  EXPECT_TRUE(has_line(grid_text, "    // HUD 0 : IconGrid 6×2"));
  EXPECT_TRUE(has_line(grid_text, "                        display: Display::Grid,"));
  // The column count becomes the repeated grid track; the header comment shows columns×rows, 6×2.
  EXPECT_TRUE(has_line(grid_text, "                        grid_template_columns: RepeatedGridTrack::flex(6_u16, 1.0_f32),"));
}

TEST(HudSection, EmptyListGivesNothingUnlessDeclared) {
  // With no elements the section is empty, unless the declare flag asks for the state, the tag
  // enum and setup_hud anyway.
  EXPECT_EQ(gen_hud_section({}), "");
  const std::string declared = gen_hud_section({}, true);
  EXPECT_TRUE(has_line(declared, "pub struct HudState {"));
  EXPECT_TRUE(has_line(declared, "pub enum HudTag {"));
  EXPECT_TRUE(has_line(declared, "pub fn setup_hud(mut commands: Commands, asset_server: Res<AssetServer>) {"));
}

// ---- paths and particles ----

TEST(PathSection, WritesEachPathForItsTaggedEntity) {
  motor::PathData path;
  path.points = {{0.0f, 0.0f, 0.0f}, {4.0f, 0.5f, -1.25f}};
  path.speed = 2.0f;
  path.closed = true;
  // The quotes in the name are escaped where it is matched against the tag.
  const std::string text = gen_path_section({{"Patrol \"A\"", path}});
  EXPECT_TRUE(has_line(text, "// ---- Chemin (Path / J52) ----"));
  EXPECT_TRUE(has_line(text, "        if tag.0 != \"Patrol \\\"A\\\"\" {"));
  // Point coordinates are written with four decimals.
  EXPECT_TRUE(has_line(text, "                bevy::prelude::Vec3::new(4.0000_f32, 0.5000_f32, -1.2500_f32),"));
  EXPECT_TRUE(has_line(text, "            speed: 2.0000_f32,"));
  EXPECT_TRUE(has_line(text, "            closed: true,"));
  // No paths, no section.
  EXPECT_EQ(gen_path_section({}), "");
}

TEST(ParticleSection, SpreadInDegreesAndTheCheapRandom) {
  // A default ParticleData emits 20 per second with a 30 degree spread, which the game turns into
  // radians.
  const std::string text = gen_particle_section({{"Fire", motor::ParticleData{}}});
  EXPECT_TRUE(has_line(text, "// ---- Particules CPU (J53) ----"));
  EXPECT_TRUE(has_line(text, "            rate: 20.0000_f32,"));
  EXPECT_TRUE(has_line(text, "            spread_rad: 30.0000_f32.to_radians(),"));
  EXPECT_TRUE(has_line(text, "            color_end: LinearRgba::new(1.0000_f32, 0.1000_f32, 0.0000_f32, 0.0000_f32),"));
  // A hash-style random: a wrapping multiply divided by u32::MAX gives a value from 0 to 1 with no
  // random crate.
  EXPECT_TRUE(has_line(text, "    seed.wrapping_mul(2654435761) as f32 / u32::MAX as f32"));
  EXPECT_TRUE(has_line(text, "    let phi = particle_cheap_rand(counter.wrapping_add(1)) * spread_rad;"));
  // phi tilts the direction away from +Y, and theta turns it around that axis; phi = 0 points
  // straight up, at the given speed.
  EXPECT_TRUE(has_line(text, "    Vec3::new(phi.sin() * theta.cos(), phi.cos(), phi.sin() * theta.sin()) * speed"));
  // The counter moves forward by 7 with wrapping, so it never overflows.
  EXPECT_TRUE(has_line(text, "            emitter.counter = emitter.counter.wrapping_add(7);"));
}

// ---- terrain ----

motor::TerrainData terrain(std::uint32_t subdivisions) {
  // Sizes 200×150 and height scale 25.5, which come back with four decimals in the generated
  // fields.
  motor::TerrainData t;
  t.size_x = 200.0f;
  t.size_z = 150.0f;
  t.height_scale = 25.5f;
  t.subdivisions = subdivisions;
  t.texture_scale = 8.0f;
  return t;
}

TEST(TerrainSection, HeightmapMeshFormulas) {
  const std::string text = gen_terrain_section({{"Hills", terrain(64)}});
  // With n subdivisions, grid column gx maps to image column gx/n·(img_w−1), rounded, so the first
  // and last vertices sample the image's edge pixels.
  EXPECT_TRUE(has_line(text, "        let column = (gx as f32 / n as f32 * (img_w - 1) as f32).round() as usize;"));
  EXPECT_TRUE(has_line(text, "        let row = (gz as f32 / n as f32 * (img_h - 1) as f32).round() as usize;"));
  // A pixel from 0 to 255 scales linearly up to height_scale: 255 gives the full 25.5.
  EXPECT_TRUE(has_line(text, "            Some(&value) => value as f32 / 255.0 * height_scale,"));
  // fx and fz run from 0 to 1, so subtracting 0.5 centers the terrain on the entity.
  EXPECT_TRUE(has_line(text, "            positions.push([(fx - 0.5) * size_x, y, (fz - 0.5) * size_z]);"));
  EXPECT_TRUE(has_line(text, "            uvs.push([fx * texture_scale, fz * texture_scale]);"));
  // The normal comes from a central difference of the heights on each side along x and z.
  EXPECT_TRUE(has_line(text, "            let normal = Vec3::new(-(yr - yl) / (2.0 * step_x), 1.0, -(yu - yd) / (2.0 * step_z)).normalize();"));
  // Vertices are laid out in rows of n+1; with n = 64, vertex (1, 0) is 1 and the one below it is
  // 1 + 64 + 1 = 66.
  EXPECT_TRUE(has_line(text, "            let i00 = (gz * (n + 1) + gx) as u32;"));
  EXPECT_TRUE(has_line(text, "            let i10 = i00 + 1;"));
  EXPECT_TRUE(has_line(text, "            let i01 = i00 + n as u32 + 1;"));
  EXPECT_TRUE(has_line(text, "            let i11 = i01 + 1;"));
  // Each cell becomes two triangles that share the i10–i01 diagonal.
  EXPECT_TRUE(has_line(text, "            indices.extend_from_slice(&[i00, i01, i10, i10, i01, i11]);"));
}

TEST(TerrainSection, SubdivisionsAreClampedAndAFlatImageStandsInForAMissingHeightmap) {
  motor::TerrainData many = terrain(1000);
  many.heightmap_path = "assets/terrain/hills.png";
  const std::string clamped = gen_terrain_section({{"Hills", many}});
  // 1000 requested subdivisions are written as 512.
  EXPECT_TRUE(has_line(clamped, "            subdivisions: 512,"));
  // The heightmap is read when the game runs: a project exported without it still compiles.
  EXPECT_EQ(clamped.find("include_bytes!"), std::string::npos);
  // With a heightmap set, the terrain waits in TerrainPending until the bytes load, and
  // build_pending_terrains then builds it.
  EXPECT_TRUE(has_line(clamped, "        commands.entity(entity).insert(TerrainPending {"));
  // The path loses everything up to and including "assets/", since the asset server reads from
  // that folder.
  EXPECT_TRUE(has_line(clamped, "            heightmap: asset_server.load::<RawAssetBytes>(\"terrain/hills.png\"),"));
  EXPECT_TRUE(has_line(clamped, "                .expect(\"Terrain PNG invalide\")"));
  EXPECT_TRUE(has_line(clamped, "    .expect(\"Collider terrain invalide\");"));
  EXPECT_TRUE(has_line(clamped, "            size_x: 200.0000_f32,"));
  EXPECT_TRUE(has_line(clamped, "            height_scale: 25.5000_f32,"));
  EXPECT_TRUE(has_line(clamped, "        let texture: Option<Handle<Image>> = None;"));
  EXPECT_TRUE(has_line(clamped, "pub fn build_pending_terrains("));

  motor::TerrainData few = terrain(2);
  few.texture_path = "D:\\game\\assets\\textures\\grass.png";
  const std::string flat = gen_terrain_section({{"Flat", few}});
  // 2 requested subdivisions are written as 4, while the flat image stands in with a width of 3.
  EXPECT_TRUE(has_line(flat, "            subdivisions: 4,"));
  EXPECT_TRUE(has_line(flat, "        let pixels = flat_heightmap(3);"));
  EXPECT_TRUE(has_line(flat, "            3,"));
  // A Windows path also drops its folders up to and including assets, and its separators become
  // '/'.
  EXPECT_TRUE(has_line(flat, "        let texture = Some(terrain_texture(&asset_server, \"textures/grass.png\"));"));
  // Without a heightmap no TerrainPending with a heightmap is inserted.
  EXPECT_EQ(flat.find("TerrainPending {\n            heightmap"), std::string::npos);

  const std::string medium = gen_terrain_section({{"Medium", terrain(100)}});
  // With 100 subdivisions the flat image is 101 pixels wide.
  EXPECT_TRUE(has_line(medium, "        let pixels = flat_heightmap(101);"));
}

TEST(TerrainAssetPath, DropsTheAssetsFolder) {
  // Everything up to and including an "assets" component is dropped, with backslashes read as
  // separators; a path without one is kept as it is.
  EXPECT_EQ(terrain_asset_path("assets/t/h.png"), "t/h.png");
  EXPECT_EQ(terrain_asset_path("assets\\t\\h.png"), "t/h.png");
  EXPECT_EQ(terrain_asset_path("C:\\g\\assets\\t\\h.png"), "t/h.png");
  EXPECT_EQ(terrain_asset_path("t/h.png"), "t/h.png");
}

// ---- splats ----

std::string splat_block_for(std::optional<std::string> path) {
  // Wraps one splat entity named Cloud around the given path, or around no path at all.
  motor::GaussianSplatData data;
  data.splat_path = std::move(path);
  return gen_splat_section({{"Cloud", data}});
}

TEST(SplatSection, TheFileExtensionChoosesTheReader) {
  // Files are read when the game runs, so that the project compiles without them.
  const std::string statue = splat_block_for("splats/statue.SPLAT");
  EXPECT_EQ(statue.find("include_bytes!"), std::string::npos);
  EXPECT_TRUE(has_line(statue, "            file: asset_server.load::<RawAssetBytes>(\"splats/statue.SPLAT\"),"));
  // The extension is matched without regard to case: ".SPLAT" picks the Splat reader.
  EXPECT_TRUE(has_line(statue, "            format: SplatFileFormat::Splat,"));
  const std::string garden = splat_block_for("/home/dev/game/assets/splats/garden.ply");
  // An absolute path keeps only what follows its assets folder.
  EXPECT_TRUE(has_line(garden, "            file: asset_server.load::<RawAssetBytes>(\"splats/garden.ply\"),"));
  EXPECT_TRUE(has_line(garden, "            format: SplatFileFormat::Ply,"));
  // An extension that is not .splat, here .bin, falls back to the PLY reader.
  EXPECT_TRUE(has_line(splat_block_for("splats/cloud.bin"), "            format: SplatFileFormat::Ply,"));
  // Without a file the entity gets a placeholder and nothing is loaded.
  EXPECT_TRUE(has_line(splat_block_for(std::nullopt), "        commands.entity(entity).insert(splat_placeholder());"));
  EXPECT_TRUE(has_line(statue, "                SplatFileFormat::Splat => Some(parse_splat_bytes(&file.0)),"));
  EXPECT_TRUE(has_line(statue, "                SplatFileFormat::Ply => parse_ply_gs(&file.0),"));
}

TEST(SplatSection, ConicAndShaderRegistration) {
  const std::string text = splat_block_for(std::nullopt);
  // lambda is the larger eigenvalue of the 2×2 covariance [[a, b], [b, c]]; a = c = 1, b = 0 gives
  // (2 + 0)/2 = 1.
  EXPECT_TRUE(has_line(text, "    let lambda = ((a + c + ((a - c) * (a - c) + 4.0 * b * b).sqrt()) / 2.0).max(1e-8);"));
  // The screen radius is three standard deviations, here 3·√1 = 3, with a floor taken from the
  // fallback.
  EXPECT_TRUE(has_line(text, "    let q = (3.0 * lambda.sqrt()).max(fallback * 0.001);"));
  EXPECT_TRUE(has_line(text, "    let a = a + 1e-5;"));
  EXPECT_TRUE(has_line(text, "    let c = c + 1e-5;"));
  EXPECT_TRUE(has_line(text, "    let det = a * c - b * b;"));
  EXPECT_TRUE(has_line(text, "    if det.abs() < 1e-12 {"));
  EXPECT_TRUE(has_line(text, "        return ([9.0, 0.0, 9.0], q);"));
  // The conic is the inverse covariance scaled by q²; for the unit example that is [9, 0, 9], the
  // same triple the degenerate branch returns.
  EXPECT_TRUE(has_line(text, "    ([c / det * q * q, -b / det * q * q, a / det * q * q], q)"));
  EXPECT_TRUE(has_line(text, "    \"Splat_Conic\","));
  EXPECT_TRUE(has_line(text, "    1_888_459_117_u64,"));
  EXPECT_TRUE(has_line(text, "        let main = shaders.add(Shader::from_wgsl(SPLAT_SHADER_SRC, \"splat.wgsl\"));"));
  EXPECT_TRUE(has_line(text, "        let prepass = shaders.add(Shader::from_wgsl(SPLAT_PREPASS_SRC, \"splat_prepass.wgsl\"));"));
  // At most 200 000 splats are taken from the data.
  EXPECT_TRUE(has_line(text, "        let count = data.positions.len().min(200_000);"));
  EXPECT_TRUE(has_line(text, "        if last.distance(camera_position) < 0.05 && arrived.is_empty() {"));
  // With several cameras, the active one drawn first.
  EXPECT_TRUE(has_line(text, "    let Some((_, camera)) = splat_view_camera(cameras.iter()) else {"));
  // Only active cameras count, and the lowest order wins, so the camera drawn first gives the
  // view.
  EXPECT_TRUE(has_line(text, "        .filter(|(camera, _)| camera.is_active)"));
  EXPECT_TRUE(has_line(text, "        .min_by_key(|(camera, _)| camera.order)"));
}

// ---- custom shaders ----

TEST(CustomShaderSection, OneExtensionPerShaderWithItsTargets) {
  const std::string text = gen_custom_shader_section(
      {{"/home/dev/game/assets/shaders/glow.wgsl", {"Lava", "Lamp \"Glow\""}}, {"shaders/water.wgsl", {"Water"}}});
  EXPECT_TRUE(has_line(text, "// Shaders personnalisés — généré automatiquement par vorn-codegen"));
  EXPECT_TRUE(has_line(text, "use bevy::pbr::{MaterialExtension, ExtendedMaterial};"));
  EXPECT_TRUE(has_line(text, "/// Shader : /home/dev/game/assets/shaders/glow.wgsl"));
  EXPECT_TRUE(has_line(text, "pub struct CustomShader0 {}"));
  EXPECT_TRUE(has_line(text, "        \"shaders/glow.wgsl\".into()"));
  EXPECT_TRUE(has_line(text, "pub fn apply_custom_shader_0("));
  EXPECT_TRUE(has_line(text, "        \"Lava\","));
  EXPECT_TRUE(has_line(text, "        \"Lamp \\\"Glow\\\"\","));
  EXPECT_TRUE(has_line(text, "pub struct CustomShader1 {}"));
  EXPECT_TRUE(has_line(text, "pub fn apply_custom_shader_1("));
  // No groups, no section.
  EXPECT_EQ(gen_custom_shader_section({}), "");
}

// ---- glTF animations ----

constexpr std::string_view animated_player = R"((entities: [
    (
        name: Some("Hero"),
        mesh_path: Some("C:\\game\\assets\\models\\hero.glb#Scene0"),
        player_controller: Some((mode: "ThirdPerson", speed: 5.0, sprint_speed: 9.0, jump_height: 1.2,
                                 anim_idle: "Idle", anim_walk: "Run Fast", anim_jump: "Leap")),
        gltf_animations: [(name: "Idle", gltf_index: 0, autoplay: true), (name: "Run Fast", gltf_index: 2, speed: 1.25)],
    ),
    (name: Some("Mill"), mesh_path: Some("models/mill.glb"),
     gltf_animations: [(name: "Spin", gltf_index: 0, autoplay: true), (name: "Once", gltf_index: 1, autoplay: true, looping: false)]),
    (name: Some("Ghost"), gltf_animations: [(name: "Float", gltf_index: 0)]),
]))";

TEST(AnimationSection, OneArmPerAnimatedEntity) {
  // Ghost has no mesh_path, so only Hero and Mill, the entities with a model, get a match arm.
  const std::string text = gen_gltf_animation_section(parse(animated_player).entities);
  EXPECT_TRUE(has_line(text, "    \"Hero\","));
  EXPECT_TRUE(has_line(text, "    \"Mill\","));
  EXPECT_EQ(text.find("Ghost"), std::string::npos);
  EXPECT_TRUE(has_line(text, "            \"Hero\" => {"));
  // Clips blend at full weight; the speed goes to the playing animation.
  EXPECT_TRUE(has_line(
      text, "                let node_run_fast = graph.add_clip(asset_server.load(\"models/hero.glb#Animation2\"), 1.0, graph.root);"));
  EXPECT_TRUE(has_line(
      text, "                let node_idle = graph.add_clip(asset_server.load(\"models/hero.glb#Animation0\"), 1.0, graph.root);"));
  // The player's set drives its animations: nothing starts on its own.
  EXPECT_TRUE(has_line(text, "                    GltfAnimPending(vec![]),"));
  EXPECT_TRUE(has_line(text, "                    idle: Some((node_idle, 1.000_f32)),"));
  // walk takes the "Run Fast" clip and its speed, 1.25; "Leap" matches no clip, so jump is None.
  EXPECT_TRUE(has_line(text, "                    walk: Some((node_run_fast, 1.250_f32)),"));
  EXPECT_TRUE(has_line(text, "                    jump: None,"));
  // Each autoplayed clip is a tuple of node, looping and speed; "Once" sets looping to false.
  EXPECT_TRUE(has_line(text, "                    GltfAnimPending(vec![(node_spin, true, 1.000_f32), (node_once, false, 1.000_f32)]),"));
  EXPECT_TRUE(has_line(text, "            animation.set_speed(speed);"));
  // Only Hero has a player controller, so the animation nodes are inserted once.
  EXPECT_EQ(count_lines(text, "                commands.entity(root_entity).insert(PlayerAnimNodes {"), 1u);
}

TEST(AnimationSection, NamesThatCleanAlikeGetDistinctVariables) {
  // The three clip names all clean to run_fast, so the later ones get _2 and _3 in clip order, and
  // the player's set finds its clips by their exact names.
  const std::string text = gen_gltf_animation_section(parse(R"((entities: [(
      name: Some("Bot"), mesh_path: Some("bot.glb"),
      player_controller: Some((mode: "ThirdPerson", speed: 1.0, sprint_speed: 2.0, jump_height: 1.0,
                               anim_idle: "Run-Fast", anim_walk: "run fast")),
      gltf_animations: [(name: "run fast", gltf_index: 0, speed: 2.0), (name: "Run-Fast", gltf_index: 1),
                        (name: "run_fast", gltf_index: 2)])]))")
                                                        .entities);
  EXPECT_TRUE(has_line(text, "                let node_run_fast = graph.add_clip(asset_server.load(\"bot.glb#Animation0\"), 1.0, graph.root);"));
  EXPECT_TRUE(has_line(text, "                let node_run_fast_2 = graph.add_clip(asset_server.load(\"bot.glb#Animation1\"), 1.0, graph.root);"));
  EXPECT_TRUE(has_line(text, "                let node_run_fast_3 = graph.add_clip(asset_server.load(\"bot.glb#Animation2\"), 1.0, graph.root);"));
  EXPECT_TRUE(has_line(text, "                    idle: Some((node_run_fast_2, 1.000_f32)),"));
  // "run fast" is the first clip, with speed 2.0, so walk uses the unsuffixed variable.
  EXPECT_TRUE(has_line(text, "                    walk: Some((node_run_fast, 2.000_f32)),"));
}

TEST(AnimationSection, WithoutAnAnimatableEntityOnlyTheDeclaredFormRemains) {
  const auto scene = parse(R"((entities: [(name: Some("Ghost"), gltf_animations: [(name: "Float", gltf_index: 0)])]))");
  // With no entity that can be animated, the section is empty unless the declare flag is set.
  EXPECT_EQ(gen_gltf_animation_section(scene.entities), "");
  const std::string declared = gen_gltf_animation_section(scene.entities, true);
  EXPECT_NE(declared.find("const ANIMATED_ENTITIES: &[&str] = &[\n];"), std::string::npos);
  EXPECT_TRUE(has_line(declared, "pub fn gltf_animation_setup("));
  EXPECT_TRUE(has_line(declared, "pub fn player_anim_system("));
  // lib.rs registers both systems for this scene, so the module declares them.
  EXPECT_TRUE(detect_scene_features(scene).has_gltf_animations);
  // gen_gameplay_rs writes the declared form, because the feature flag is raised even though no
  // entity can play a clip.
  EXPECT_NE(gen_gameplay_rs(scene, detect_scene_features(scene), "en").find("pub fn gltf_animation_setup("),
            std::string::npos);
}

// ---- the whole module ----

TEST(GameplayModule, KeyTableHasExactlyTheEditorsKeys) {
  // The table maps each key name the editor uses to the KeyCode variant with the same name.
  const std::string text = gameplay_of("(entities: [(name: Some(\"P\"), player_controller: Some((mode: \"ThirdPerson\", "
                                       "speed: 1.0, sprint_speed: 2.0, jump_height: 1.0)))])");
  std::vector<std::string> keys;
  // The pattern is anchored and needs exactly eight spaces, so only the match arms of the key
  // table count.
  const test_support::TextPattern arm("^        \"([A-Za-z0-9]+)\" => KeyCode::([A-Za-z0-9]+),$");
  for (const auto& l : lines_of(text)) {
    if (const auto m = arm.match(l)) {
      EXPECT_EQ((*m)[1], (*m)[2]);
      keys.push_back((*m)[1]);
    }
  }
  std::vector<std::string> expected;
  // KeyA to KeyZ come first, then the 19 special keys: 45 entries in this exact order.
  for (char c = 'A'; c <= 'Z'; ++c) expected.push_back(std::string("Key") + c);
  for (const char* k : {"Space", "ShiftLeft", "ShiftRight", "ControlLeft", "ControlRight", "AltLeft", "AltRight", "ArrowUp",
                        "ArrowDown", "ArrowLeft", "ArrowRight", "Enter", "Numpad0", "Numpad1", "Numpad2", "Numpad4",
                        "Numpad5", "Numpad6", "Numpad8"}) {
    expected.push_back(k);
  }
  EXPECT_EQ(keys, expected);
  // A key that is not in the table falls back to W.
  EXPECT_TRUE(has_line(text, "        _ => KeyCode::KeyW,"));
}

TEST(GameplayModule, KinematicVariantNeverNamesThePhysicsEngine) {
  const std::string text = gameplay_of(R"((entities: [
      (name: Some("P"), player_controller: Some((mode: "ThirdPerson", speed: 1.0, sprint_speed: 2.0, jump_height: 1.0)),
       camera_follow: Some((offset: (0.0, 2.0, -4.0), smooth: 4.0, look_at_target: true))),
      (name: Some("Score"), kind: Hud, hud: Some(())),
  ]))");
  // Without physics, no text may name avian3d, so the project builds without that crate.
  EXPECT_EQ(text.find("avian3d"), std::string::npos);
  EXPECT_TRUE(has_line(text, "    if transform.translation.y <= marker.ground_sensor_distance {"));
  // A jump of height h with gravity g starts at √(2gh), the speed that reaches exactly h at the
  // top.
  EXPECT_TRUE(has_line(text, "        marker.velocity_y = (2.0 * gravity * jump_height).sqrt();"));
}

TEST(GameplayModule, PhysicsVariantProbesTheGroundAndWalls) {
  const std::string text = gameplay_of(R"((entities: [
      (name: Some("P"), player_controller: Some((mode: "Physics", speed: 1.0, sprint_speed: 2.0, jump_height: 1.0)))]))");
  // The time step is capped at 0.05 s, so a long frame cannot move the player through the floor.
  EXPECT_TRUE(has_line(text, "    let dt = dt.min(0.05);"));
  EXPECT_TRUE(has_line(text, "            let origin = Vec3::new(transform.translation.x, feet_y + 200.0, transform.translation.z);"));
  // The ray starts 200 above the feet and runs 400 down, so it finds ground above and below the
  // player.
  EXPECT_TRUE(has_line(text, "            if let Some(hit) = spatial_query.cast_ray(origin, Dir3::NEG_Y, 400.0, true, &filter) {"));
  EXPECT_TRUE(has_line(text, "            } else if transform.translation.y > fallback_floor + 0.5 {"));
  // Walls are probed at five heights, from 3 below the feet up to 2 above y.
  EXPECT_TRUE(has_line(text, "    for height in [feet_y - 3.0, feet_y + 0.2, y, y + 0.4, y + 2.0] {"));
  EXPECT_TRUE(has_line(text, "        (marker.wall_probe_dist + 0.15, marker.air_slope_threshold)"));
  EXPECT_TRUE(has_line(text, "                desired = head + direction * (hit.distance - margin).max(margin * 0.6);"));
  EXPECT_TRUE(has_line(text, "    linear_velocity.0.y = 0.0;"));
}

TEST(GameplayModule, SectionsFollowTheirOrder) {
  const std::string text = gameplay_of(R"((
      entities: [
          (name: Some("Hero"), mesh_path: Some("m.glb"), gltf_animations: [(name: "Idle", gltf_index: 0)]),
          (name: Some("Crystal"), mesh_primitive: Some((shape: "Sphere", color: (1.0, 1.0, 1.0, 1.0))),
           material: Some((metallic: 0.0, roughness: 0.5, base_color: (1.0, 1.0, 1.0, 1.0), emissive_color: (0.0, 0.0, 0.0, 1.0),
                           emissive_strength: 0.0, alpha_mode: "Opaque", reflectance: 0.5, custom_shader_path: Some("s.wgsl")))),
          (name: Some("Score"), kind: Hud, hud: Some(())),
          (name: Some("Door"), kind: Trigger, trigger: Some(())),
          (name: Some("Patrol"), kind: Path, path: Some((points: []))),
          (name: Some("Fire"), kind: Particle, particle: Some(())),
          (name: Some("Chaser"), navigation: Some((speed: 1.0, stop_distance: 1.0, target_entity: "Hero", rotate_toward_target: false))),
          (name: Some("Ground"), kind: Terrain, terrain: Some((size_x: 1.0, size_z: 1.0, height_scale: 1.0, subdivisions: 8, texture_scale: 1.0))),
          (name: Some("Cloud"), kind: GaussianSplat, splat: Some(())),
      ],
      save_load_enabled: true,
  ))");
  const char* in_order[] = {"pub struct PlayerMarker {", "fn apply_vertical_physics(", "pub fn player_movement_system(",
                            "pub fn setup_touch_ui(", "pub fn camera_follow_system(", "pub fn gltf_animation_setup(",
                            "pub struct CustomShader0 {}", "pub fn setup_hud(", "pub fn trigger_detection_system(",
                            "pub fn setup_path_followers(", "pub fn setup_particle_emitters(", "pub fn auto_load_startup(",
                            "pub fn navigation_system(", "pub fn setup_terrain(", "pub fn setup_splat("};
  // Each item must appear after the one before it, which fixes the order of the sections; since at
  // starts at 0, even the first item must come after the start of the text.
  std::size_t at = 0;
  for (const char* item : in_order) {
    const std::size_t found = text.find(item);
    ASSERT_NE(found, std::string::npos) << item;
    EXPECT_GT(found, at) << item;
    at = found;
  }
}

TEST(GameplayModule, SaveAndLoadMessagesAndPaths) {
  // An empty scene with save_load_enabled still gets the whole save section.
  const std::string text = gameplay_of("(entities: [], save_load_enabled: true)");
  EXPECT_TRUE(has_line(text, "use serde::{Deserialize, Serialize};"));
  // Two save paths: a fixed absolute one and "save.json" relative to the working directory.
  EXPECT_TRUE(has_line(text, "        std::path::PathBuf::from(\"/data/data/game/files/save.json\")"));
  EXPECT_TRUE(has_line(text, "        std::path::PathBuf::from(\"save.json\")"));
  EXPECT_TRUE(has_line(text, "            eprintln!(\"[save] Erreur de sérialisation : {e}\");"));
  EXPECT_TRUE(has_line(text, "        eprintln!(\"[save] Erreur d'écriture : {e}\");"));
  // A fresh save starts at level 1.
  EXPECT_TRUE(has_line(text, "            level: 1,"));
}

}  // namespace
}  // namespace vorn::codegen
