// Whole exports of generated scenes of 1,000, 10,000 and 100,000 entities: wall time and peak
// resident memory of each export, measured in a child process so that the runs do not share a
// heap. The cost must grow linearly (the 100,000 export within 12 times the 10,000 one).
//
// Usage: export_bench [runs per size, default 3]; KEEP=1 leaves the scenes and projects in /tmp.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "vorn/codegen/project.hpp"

namespace {

namespace fs = std::filesystem;

// Position varies with i (i = 10 gives x 3.70 and z -1.10), so no two entity lines are identical;
// rotation and scale are the same for all.
std::string transform(std::size_t i) {
  return fmt::format(
      "transform: Some((position: (x: {:.2f}, y: 1.25, z: {:.2f}), rotation: (x: 0.0, y: 0.3826834, z: 0.0, "
      "w: 0.9238795), scale: (x: 1.0, y: 1.5, z: 1.0))), ",
      static_cast<double>(i) * 0.37, -static_cast<double>(i) * 0.11);
}

// A typical mix: meshes with materials, models, lights, colliders, triggers, sounds, children.
std::string entity(std::size_t i) {
  // The head leaves the entity record open; each branch below adds its own fields and closes the
  // record with a parenthesis, a comma and a newline.
  const std::string head = fmt::format("(name: Some(\"Entity {}\"), {}", i, transform(i));
  // Eight cases by i % 8, with cases 0 and 1 sharing the cube, so a quarter of the entities carry
  // a mesh primitive and a material.
  switch (i % 8) {
    case 0:
    case 1:
      return head +
             "mesh_primitive: Some((shape: \"Cube\", color: (0.8, 0.6, 0.4, 1.0))), material: Some((metallic: 0.1, "
             "roughness: 0.7, base_color: (0.8, 0.6, 0.4, 1.0), emissive_color: (0.0, 0.0, 0.0, 1.0), "
             "emissive_strength: 0.0, alpha_mode: \"Opaque\", reflectance: 0.5))),\n";
    // The C++ literal puts two backslashes into the RON text for each path separator, which RON
    // reads as one escaped backslash.
    case 2: return head + "mesh_path: Some(\"C:\\\\games\\\\demo\\\\assets\\\\models\\\\tree.glb\")),\n";
    case 3: return head + "kind: PointLight, light: Some((color: (1.0, 0.9, 0.8, 1.0), intensity: 800.0, shadows: false))),\n";
    case 4:
      return head +
             "mesh_primitive: Some((shape: \"Sphere\", color: (0.2, 0.4, 0.9, 1.0))), collider: Some((shape: "
             "Sphere(radius: 0.5), body_type: Dynamic, is_sensor: false, memberships: 1, filters: 4294967295))),\n";
    case 5: return head + "kind: Trigger, trigger: Some((shape: Box, size: (1.0, 2.0, 3.0)))),\n";
    case 6: return head + "kind: AudioSource, audio: Some((volume: 0.8, asset_path: Some(\"audio/wind.ogg\")))),\n";
    // For i = 7 the parent is 0 and for i = 15 it is 8: always an earlier case-0 entity, so the
    // index points into the part of the list already written.
    default: return head + fmt::format("parent_index: Some({})),\n", i - 7);  // a child of entity i - 7
  }
}

// The whole scene is built in memory as one string: the entity list, then the ambient light after
// it.
std::string scene_text(std::size_t count) {
  std::string text = "(entities: [\n";
  for (std::size_t i = 0; i < count; ++i) text += entity(i);
  text += "], ambient_light: Some((color: (1.0, 1.0, 1.0, 1.0), brightness: 300.0)))\n";
  return text;
}

// seconds is wall time from before the fork until wait4 returns; peak_kib is the child's maximum
// resident set from ru_maxrss (kilobytes on Linux); ok is set only when the child exited normally
// with status 0.
struct Measure {
  double seconds = 0;
  long peak_kib = 0;
  bool ok = false;
};

// One export in a child process; its own peak memory comes back through wait4.
Measure export_in_child(const vorn::codegen::ProjectConfig& config, bool report_errors = true) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = ::fork();
  // The child exports and leaves with _exit, which skips stdio flushing and exit handlers, so
  // output buffered in the parent and copied by fork is not printed a second time.
  if (pid == 0) {
    const auto files = vorn::codegen::generate_project(config);
    if (!files && report_errors) std::fprintf(stderr, "%s\n", files.error().display().c_str());
    ::_exit(files ? 0 : 1);
  }
  int status = 0;
  rusage usage{};
  ::wait4(pid, &status, 0, &usage);
  const auto elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // A child killed by a signal, or one returning 1 after a failed export, gives ok false.
  return {elapsed, usage.ru_maxrss, WIFEXITED(status) && WEXITSTATUS(status) == 0};
}

}  // namespace

int main(int argc, char** argv) {
  // A non-numeric or negative argument makes atoi give 0 or less, which std::max raises to one
  // run.
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  // The process id in the directory name keeps two concurrent runs from sharing files.
  const fs::path work = fs::temp_directory_path() / ("vorn_export_bench_" + std::to_string(::getpid()));
  // This minimal package directory is what every config below passes as vorn_debug_path.
  fs::create_directories(work / "vorn-debug");
  std::ofstream(work / "vorn-debug/Cargo.toml") << "[package]\nname = \"vorn-debug\"\n";

  // The baseline: a process that forks and exits without exporting.
  const Measure idle = export_in_child({.scene_path = (work / "missing.ron").string(),
                                        .output_dir = (work / "none").string(),
                                        .project_name = "Idle",
                                        .vorn_debug_path = (work / "vorn-debug").string(),
                                        .lang = "en",
                                        .assets_source = std::nullopt,
                                        .icon_path = std::nullopt},
                                       false);
  // The baseline config points at a scene file that is never written, so its export fails with
  // errors silenced; its peak is the memory floor of a forked child.
  fmt::print("baseline process: peak {:.1f} MiB\n\n", static_cast<double>(idle.peak_kib) / 1024.0);
  fmt::print("{:>9} {:>11} {:>12} {:>10} {:>12} {:>13}\n", "entities", "scene (MB)", "scene.rs (MB)",
             "time (ms)", "peak (MiB)", "µs / entity");

  // Median of the previous size; zero means none yet, so the first row prints no ratio.
  double previous = 0;
  // Each size is ten times the last, so linear cost shows as a printed factor near x10.
  for (const std::size_t count : {1'000u, 10'000u, 100'000u}) {
    const fs::path scene = work / fmt::format("scene_{}.ron", count);
    std::size_t scene_bytes = 0;
    {
      // Released before the exports: a forked child's peak would count the parent's pages too.
      const std::string text = scene_text(count);
      scene_bytes = text.size();
      std::ofstream(scene, std::ios::binary) << text;
    }
    // A separate output directory per size, so the scene.rs measured below belongs to this size.
    const vorn::codegen::ProjectConfig config{.scene_path = scene.string(),
                                              .output_dir = (work / fmt::format("game_{}", count)).string(),
                                              .project_name = "Bench Game",
                                              .vorn_debug_path = (work / "vorn-debug").string(),
                                              .lang = "en",
                                              .assets_source = std::nullopt,
                                              .icon_path = std::nullopt};
    std::vector<double> times;
    long peak = 0;
    for (int run = 0; run < runs; ++run) {
      const Measure m = export_in_child(config);
      // One failed export ends the program with status 1 at once, before the cleanup at the end.
      if (!m.ok) return 1;
      times.push_back(m.seconds);
      // Time keeps the median of the runs, memory the highest peak.
      peak = std::max(peak, m.peak_kib);
    }
    std::sort(times.begin(), times.end());
    // With 3 runs this is the sorted middle, index 1; with an even count such as 4 it is the upper
    // middle, index 2.
    const double median = times[times.size() / 2];
    const auto scene_rs = fs::file_size(fs::path(config.output_dir) / "src/gen/scene.rs");
    // Microseconds per entity are median × 1e6 / count: a 0.5 s median at 10,000 entities gives
    // 50.00.
    fmt::print("{:>9} {:>11.2f} {:>12.2f} {:>10.1f} {:>12.1f} {:>13.2f}", count, static_cast<double>(scene_bytes) / 1e6,
               static_cast<double>(scene_rs) / 1e6, median * 1e3, static_cast<double>(peak) / 1024.0,
               median * 1e6 / static_cast<double>(count));
    if (previous > 0) fmt::print("   x{:.1f} the time of the previous size", median / previous);
    fmt::print("\n");
    previous = median;
  }
  // Any value of KEEP, the empty string included, keeps the directory.
  if (std::getenv("KEEP") == nullptr) fs::remove_all(work);
  return 0;
}
