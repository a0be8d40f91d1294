// The export driver: the order of the steps and the layout of the generated project.
#include "vorn/codegen/project.hpp"

#include <fmt/format.h>

#include <unistd.h>

#include <vorn/base/file_io.hpp>

#include "file_io.hpp"
#include "vorn/codegen/features.hpp"
#include "vorn/codegen/gameplay.hpp"
#include "vorn/codegen/icons.hpp"
#include "vorn/codegen/scene_gen.hpp"
#include "vorn/codegen/template.hpp"
#include "vorn/codegen/template_i18n.hpp"
#include "vorn/motor/scene.hpp"

namespace vorn::codegen {
namespace {

namespace fs = std::filesystem;

using Status = std::expected<void, CodegenError>;

// Returns early with the error of a failed expected; it only works inside functions that return an
// expected with CodegenError.
#define VORN_TRY(expression)                              \
  do {                                                    \
    if (auto status_ = (expression); !status_) {          \
      return std::unexpected(std::move(status_).error()); \
    }                                                     \
  } while (false)

// Read failures become I/O errors, and parse failures are reported with their line and column.
std::expected<motor::SavedScene, CodegenError> read_scene(const fs::path& path) {
  auto text = base::read_file(path.string());
  if (!text) return std::unexpected(io_error(path, text.error()));
  auto scene = motor::parse_scene(*text);
  if (!scene) {
    const auto& e = scene.error();
    return std::unexpected(parse_error(fmt::format("line {}, column {}: {}", e.line, e.column, e.message)));
  }
  return std::move(*scene);
}

// Creates every missing level; a folder that already exists is not an error.
Status create_folders(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return std::unexpected(io_error(folder, error));
  return {};
}

// An error while checking counts as absent.
bool is_present(const fs::path& path) {
  std::error_code error;
  return fs::exists(path, error);
}

// The folder that holds `path`, the way a path's parent is usually meant: trailing separators
// do not count, "vorn-debug" lies in "" (the working directory), and "/" or "" lie nowhere.
std::optional<fs::path> parent_folder(const fs::path& path) {
  // Example: "/a/b/" is trimmed to "/a/b" and gives "/a"; "/" stays "/", equals its root and gives
  // nullopt.
  std::string text = path.string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  const fs::path trimmed(text);
  if (text.empty() || trimmed == trimmed.root_path()) return std::nullopt;
  return trimmed.parent_path();
}

// vendor/vorn-debug, then the shared engine crate and the physics crates found beside it. The
// result says whether an avian3d folder was found (and copied).
std::expected<bool, CodegenError> copy_vendor_crates(const fs::path& vorn_debug, const fs::path& vendor) {
  // Only a failed vorn-debug copy always aborts; the other crates are copied only when they are
  // present.
  if (auto copied = copy_dir_all(vorn_debug, vendor / "vorn-debug"); !copied) {
    return std::unexpected(copied.error());
  }
  const auto parent = parent_folder(vorn_debug);
  if (!parent) return false;
  if (is_present(*parent / "vorn-motor")) {
    if (auto copied = copy_dir_all(*parent / "vorn-motor", vendor / "vorn-motor"); !copied) {
      return std::unexpected(copied.error());
    }
  }
  bool avian_found = false;
  // Each crate is looked for beside vorn-debug and then in a vendor folder there; missing ones are
  // skipped, and only avian3d sets the result.
  for (const std::string_view name : {"avian3d", "avian_derive"}) {
    fs::path source = *parent / name;
    if (!is_present(source)) source = *parent / "vendor" / name;
    if (!is_present(source)) continue;
    if (auto copied = copy_dir_all(source, vendor / name); !copied) return std::unexpected(copied.error());
    if (name == "avian3d") avian_found = true;
  }
  return avian_found;
}

// Uses the first ocean entity only, taking its height from the transform's y or 0; with no ocean
// the settings are default-constructed.
OceanSettings first_ocean(const motor::SavedScene& scene) {
  for (const auto& entity : scene.entities) {
    if (entity.kind != motor::EntityKind::Ocean) continue;
    return {entity.ocean, entity.transform ? entity.transform->position.y : 0.0f};
  }
  return {};
}

// One whole line on standard error, in one write so that lines of other threads do not interleave.
void warn_line(std::string line) {
  line += '\n';
  // The write's return value is ignored, so a failed or short write is dropped silently.
  [[maybe_unused]] const auto written = ::write(STDERR_FILENO, line.data(), line.size());
}

// An unreadable hooks file is handled as empty text.
HooksExtensions read_hooks_extensions(const fs::path& hooks_rs) {
  const auto text = base::read_file(hooks_rs.string());
  return detect_hooks_extensions(text ? std::string_view(*text) : std::string_view{});
}

// A missing icon file or a failure in set_project_icons only prints a warning; the result then
// comes from writing placeholders.
Status write_icons(const fs::path& root, const std::optional<std::string>& icon_path) {
  if (icon_path) {
    if (is_present(*icon_path)) {
      const auto made = set_project_icons(root, *icon_path);
      if (made) return {};
      warn_line(fmt::format("[codegen] Icône ignorée ({}) — placeholders utilisés", made.error().display()));
    } else {
      warn_line(fmt::format("[codegen] Icône introuvable : {} — placeholders utilisés", *icon_path));
    }
  }
  return write_icon_placeholders(root);
}

}  // namespace

// The scene is parsed first, so a bad scene stops the export before anything is written.
std::expected<ProjectFiles, CodegenError> generate_project(const ProjectConfig& config) {
  auto scene = read_scene(config.scene_path);
  if (!scene) return std::unexpected(scene.error());
  const SceneFeatures features = detect_scene_features(*scene);

  const fs::path root(config.output_dir);
  ProjectFiles files{.root = root,
                     .lib_rs = root / "src" / "lib.rs",
                     .desktop_rs = root / "examples" / "desktop.rs",
                     .scene_rs = root / "src" / "gen" / "scene.rs",
                     .hooks_rs = root / "src" / "gen" / "hooks.rs",
                     .build_rs = root / "build.rs",
                     .entity_count = scene->entities.size()};
  const fs::path gen = root / "src" / "gen";
  VORN_TRY(create_folders(gen));
  VORN_TRY(create_folders(root / "examples"));
  const auto avian_vendored = copy_vendor_crates(config.vorn_debug_path, root / "vendor");
  if (!avian_vendored) return std::unexpected(avian_vendored.error());
  // The avian source is left unset unless physics or terrain is needed, and it is Vendored only
  // when avian3d was copied.
  if (features.needs_physics || features.has_terrain) {
    files.avian = *avian_vendored ? AvianSource::Vendored : AvianSource::Registry;
  }
  const OceanSettings ocean = first_ocean(*scene);

  VORN_TRY(write_if_missing(root / "README.md", readme_stub(config.project_name, config.lang)));
  VORN_TRY(write_if_missing(root / "Cargo.user.toml", cargo_user_toml_stub(config.lang)));
  // This read comes after write_if_missing, so the file exists unless writing it failed.
  const std::string user_deps = extract_user_deps(root / "Cargo.user.toml");
  const CargoOptions cargo{.needs_physics = features.needs_physics,
                           .has_ocean = features.has_ocean,
                           .save_load = features.save_load,
                           .has_terrain = features.has_terrain,
                           .avian_vendored = *avian_vendored};
  VORN_TRY(write_text_file(root / "Cargo.toml", cargo_toml(config.project_name, cargo, user_deps, config.lang)));
  VORN_TRY(write_text_file(files.build_rs, build_rs()));

  const auto hooks_created = write_if_missing(files.hooks_rs, hooks_stub(config.lang));
  if (!hooks_created) return std::unexpected(hooks_created.error());
  files.hooks_created = *hooks_created;
  // hooks.rs is ensured first, so lib.rs is generated from the hooks the user actually wrote.
  const HooksExtensions hooks = read_hooks_extensions(files.hooks_rs);

  // Checked before the write below, which would otherwise always create the file.
  files.lib_rs_created = !is_present(files.lib_rs);
  VORN_TRY(write_text_file(files.lib_rs, lib_rs(config.project_name, features, ocean, hooks, config.lang)));
  VORN_TRY(write_text_file(files.desktop_rs, main_rs_thin(crate_identifier(config.project_name), config.lang)));
  {
    std::error_code ignored;  // a main.rs that cannot be removed only shadows nothing
    fs::remove(root / "src" / "main.rs", ignored);
  }
  VORN_TRY(write_text_file(files.scene_rs, gen_scene_rs(*scene, config.scene_path, config.lang)));
  if (needs_gameplay_module(features)) {
    VORN_TRY(write_text_file(gen / "gameplay.rs", gen_gameplay_rs(*scene, features, config.lang)));
  }
  if (features.has_splats) VORN_TRY(write_text_file(gen / "splat_compute.rs", splat_compute_rs()));
  VORN_TRY(write_if_missing(gen / "user_plugins.rs", user_plugins_stub(config.lang)));
  VORN_TRY(write_icons(root, config.icon_path));

  // assets_copied keeps its default when no assets source is configured or the folder is absent.
  if (config.assets_source && is_present(*config.assets_source)) {
    auto copied = copy_dir_all(*config.assets_source, root / "assets");
    if (!copied) return std::unexpected(copied.error());
    files.assets_copied = *copied;
  }
  return files;
}

#undef VORN_TRY

}  // namespace vorn::codegen
