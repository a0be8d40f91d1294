// Throughput of scene code generation: megabytes of generated scene.rs text per second, for
// scenes of typical entities (meshes with materials, lights, colliders, triggers, sounds, and a
// hierarchy of children).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>

#include "vorn/codegen/scene_gen.hpp"

namespace {

using vorn::motor::EntityKind;
using vorn::motor::SavedEntity;

// Only shape and colour are set; every other field keeps the default of MeshPrimitiveData.
vorn::motor::MeshPrimitiveData primitive(const char* shape, std::array<float, 4> colour) {
  vorn::motor::MeshPrimitiveData mesh;
  mesh.shape = shape;
  mesh.color = colour;
  return mesh;
}

// Position moves with i so entities differ; rotation and scale are the same for all.
vorn::motor::Transform transform_of(std::size_t i) {
  const auto f = static_cast<float>(i);
  return {{f * 0.37f, 1.25f, -f * 0.11f}, {0.0f, 0.3826834f, 0.0f, 0.9238795f}, {1.0f, 1.5f, 1.0f}};
}

// By i % 8: 0 and 1 a cube with material, 2 a model path, 3 a point light with only its kind set,
// 4 a sphere with a dynamic sphere collider, 5 a trigger with default data, 6 an audio source with
// only its kind set, 7 nothing beyond name and transform.
SavedEntity entity_of(std::size_t i) {
  SavedEntity entity;
  entity.name = "Entity " + std::to_string(i);
  entity.transform = transform_of(i);
  switch (i % 8) {
    case 0:
    case 1: {
      entity.mesh_primitive = primitive("Cube", {0.8f, 0.6f, 0.4f, 1.0f});
      vorn::motor::MaterialData material;
      material.metallic = 0.1f;
      material.roughness = 0.7f;
      material.base_color = {0.8f, 0.6f, 0.4f, 1.0f};
      material.alpha_mode = "Opaque";
      material.reflectance = 0.5f;
      entity.material = material;
      break;
    }
    case 2:
      entity.mesh_path = "C:\\games\\demo\\assets\\models\\tree.glb";
      break;
    case 3:
      entity.kind = EntityKind::PointLight;
      break;
    case 4:
      entity.mesh_primitive = primitive("Sphere", {0.2f, 0.4f, 0.9f, 1.0f});
      entity.collider = vorn::motor::ColliderConfig{vorn::motor::collider::Sphere{0.5f},
                                                    vorn::motor::PhysicsBodyType::Dynamic, false, 1, 0xFFFF'FFFFu,
                                                    std::nullopt};
      break;
    case 5:
      entity.kind = EntityKind::Trigger;
      entity.trigger = vorn::motor::TriggerData{};
      break;
    case 6:
      entity.kind = EntityKind::AudioSource;
      break;
    default:
      break;
  }
  // Every fourth entity hangs under the entity before it.
  if (i % 4 == 3) entity.parent_index = i - 1;
  return entity;
}

vorn::motor::SavedScene scene_of(std::size_t count) {
  vorn::motor::SavedScene scene;
  // Reserving once keeps the push_backs from reallocating as the list grows.
  scene.entities.reserve(count);
  for (std::size_t i = 0; i < count; ++i) scene.entities.push_back(entity_of(i));
  scene.ambient_light = vorn::motor::AmbientLightData{{1.0f, 1.0f, 1.0f, 1.0f}, 300.0f};
  return scene;
}

void BM_gen_scene_rs(benchmark::State& state) {
  // The scene is built once per argument, outside the timed loop, so only gen_scene_rs is
  // measured.
  const auto scene = scene_of(static_cast<std::size_t>(state.range(0)));
  std::int64_t bytes = 0;
  for (auto _ : state) {
    std::string text = vorn::codegen::gen_scene_rs(scene, "scene.ron", "en");
    bytes += static_cast<std::int64_t>(text.size());
    // Keeps the compiler from discarding the generated text and the call that made it.
    benchmark::DoNotOptimize(text);
  }
  // Bytes are summed over all iterations, so the library reports generated text per second.
  state.SetBytesProcessed(bytes);
  // Total bytes over iterations is the size of one scene.rs: 3 iterations totalling 60,000,000
  // bytes give 20 MB.
  state.counters["text_MB"] = static_cast<double>(bytes) / static_cast<double>(state.iterations()) / 1e6;
}

BENCHMARK(BM_gen_scene_rs)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
