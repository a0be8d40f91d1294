// Physics components of an entity: the player marker with its ground sensor, rigid bodies,
// colliders and collision layers.
#include <cmath>
#include <optional>
#include <string_view>
#include <variant>

#include "generator/entity_parts.hpp"
#include "generator/lines.hpp"

namespace vorn::codegen {
namespace {

using motor::ColliderConfig;
using motor::SavedEntity;

// A value outside the three listed enumerators falls back to Static.
std::string_view body_type(motor::PhysicsBodyType type) {
  switch (type) {
    case motor::PhysicsBodyType::Static: return "avian3d::prelude::RigidBody::Static";
    case motor::PhysicsBodyType::Dynamic: return "avian3d::prelude::RigidBody::Dynamic";
    case motor::PhysicsBodyType::Kinematic: return "avian3d::prelude::RigidBody::Kinematic";
  }
  return "avian3d::prelude::RigidBody::Static";
}

// How far a collider shape reaches below its centre; none for mesh colliders.
std::optional<float> vertical_extent(const ColliderConfig& collider) {
  using namespace motor::collider;
  const auto& shape = collider.shape;
  if (const auto* box = std::get_if<Cuboid>(&shape)) return box->half_y;
  if (const auto* sphere = std::get_if<Sphere>(&shape)) return sphere->radius;
  // A capsule reaches its half length plus its radius below the centre: half_length 0.5 with
  // radius 0.3 gives 0.8. Any other alternative, such as a mesh, gives no value.
  if (const auto* capsule = std::get_if<Capsule>(&shape)) return capsule->half_length + capsule->radius;
  if (const auto* cylinder = std::get_if<Cylinder>(&shape)) return cylinder->half_height;
  return std::nullopt;
}

// A positive configured distance wins, and zero or a negative one falls through. Next comes the
// first collider child: |y position| plus y scale times its shape's extent. A child at y -0.9 with
// scale 1 and extent 0.9 gives 1.8, and a child without an extent gives |y| + 1. Last comes the
// entity's own collider extent, unscaled, or 1.0.
float ground_sensor_distance(const motor::PlayerController& player, std::size_t index,
                             const std::vector<SavedEntity>& entities, const ChildrenMap& children) {
  if (player.ground_sensor_distance > 0) return player.ground_sensor_distance;
  if (const SavedEntity* node = first_collider_node(index, entities, children)) {
    // A child with no transform counts as base 0 and scale 1.
    const float base = node->transform ? std::fabs(node->transform->position.y) : 0.0f;
    const float scale = node->transform ? node->transform->scale.y : 1.0f;
    const auto extent = node->collider ? vertical_extent(*node->collider) : std::nullopt;
    return extent ? base + scale * *extent : base + 1.0f;
  }
  const auto& own = entities[index].collider;
  const auto extent = own ? vertical_extent(*own) : std::nullopt;
  return extent ? *extent : 1.0f;
}

void gen_collider_shape(std::string_view ind, const ColliderConfig& collider, std::string& out) {
  using namespace motor::collider;
  std::visit(
      [&](const auto& shape) {
        using Shape = std::decay_t<decltype(shape)>;
        // The scene stores half extents; avian's constructors take full lengths, radius first.
        if constexpr (std::is_same_v<Shape, Cuboid>) {
          // Half extents (0.5, 1, 0.5) become cuboid(1.000, 2.000, 1.000).
          line(out, "{}    avian3d::prelude::Collider::cuboid({:.3}, {:.3}, {:.3}),", ind, F32{2 * shape.half_x},
               F32{2 * shape.half_y}, F32{2 * shape.half_z});
        } else if constexpr (std::is_same_v<Shape, Sphere>) {
          line(out, "{}    avian3d::prelude::Collider::sphere({:.3}),", ind, F32{shape.radius});
        } else if constexpr (std::is_same_v<Shape, Capsule>) {
          // The radius comes first, then the doubled half length: radius 0.3 with half_length 0.5
          // gives capsule(0.300, 1.000).
          line(out, "{}    avian3d::prelude::Collider::capsule({:.3}, {:.3}),", ind, F32{shape.radius},
               F32{2 * shape.half_length});
        } else if constexpr (std::is_same_v<Shape, Cylinder>) {
          line(out, "{}    avian3d::prelude::Collider::cylinder({:.3}, {:.3}),", ind, F32{shape.radius},
               F32{2 * shape.half_height});
        } else {
          line(out, "{}    // TODO: Mesh collider — nécessite un chargement async", ind);
        }
      },
      collider.shape);
}

// Shape, sensor flag and layers: what a collider contributes besides its body type.
void gen_collider(std::string_view ind, const ColliderConfig& collider, std::string& out) {
  gen_collider_shape(ind, collider, out);
  if (collider.is_sensor) line(out, "{}    avian3d::prelude::Sensor,", ind);
  // Membership of layer 1 and every filter bit is the engine's default: no component needed.
  if (collider.memberships != 1 || collider.filters != 0xFFFF'FFFFu) {
    // memberships is written as a plain integer and filters with a u32 suffix.
    line(out, "{}    avian3d::prelude::CollisionLayers::new({}, {}u32),", ind, collider.memberships, collider.filters);
  }
}

}  // namespace

// Checks only direct children, in ChildrenMap order, and returns the first flagged one even if it
// has no collider, so callers test node->collider. index must be within children.
const SavedEntity* first_collider_node(std::size_t index, const std::vector<SavedEntity>& entities,
                                       const ChildrenMap& children) {
  for (const std::size_t child : children[index]) {
    if (entities[child].is_collider_node) return &entities[child];
  }
  return nullptr;
}

// player_controller must be set on the entity, since it is dereferenced without a test.
void gen_player_marker(std::string_view ind, std::size_t index, const std::vector<SavedEntity>& entities,
                       const ChildrenMap& children, std::string& out) {
  const SavedEntity& entity = entities[index];
  const auto& p = *entity.player_controller;
  line(out, "{}    super::gameplay::PlayerMarker {{", ind);
  line(out, "{}        speed: {:.3},", ind, F32{p.speed});
  line(out, "{}        sprint_speed: {:.3},", ind, F32{p.sprint_speed});
  line(out, "{}        jump_height: {:.3},", ind, F32{p.jump_height});
  line(out, "{}        gravity: {:.3},", ind, F32{p.gravity});
  line(out, "{}        mode: \"{}\".to_string(),", ind, StrLit{p.mode});
  line(out, "{}        key_forward:  \"{}\".to_string(),", ind, StrLit{p.key_forward});
  line(out, "{}        key_backward: \"{}\".to_string(),", ind, StrLit{p.key_backward});
  line(out, "{}        key_left:     \"{}\".to_string(),", ind, StrLit{p.key_left});
  line(out, "{}        key_right:    \"{}\".to_string(),", ind, StrLit{p.key_right});
  line(out, "{}        key_jump:     \"{}\".to_string(),", ind, StrLit{p.key_jump});
  line(out, "{}        key_sprint:   \"{}\".to_string(),", ind, StrLit{p.key_sprint});
  line(out, "{}        rotation_speed: {:.3},", ind, F32{p.rotation_speed});
  // Each player spawns with no vertical velocity and counts as on the ground.
  line(out, "{}        velocity_y: 0.0_f32,", ind);
  line(out, "{}        on_ground: true,", ind);
  line(out, "{}        ground_sensor_distance: {:.3},", ind,
       F32{ground_sensor_distance(p, index, entities, children)});
  line(out, "{}        is_moving: false,", ind);
  line(out, "{}        wall_probe_dist: {:.3},", ind, F32{p.wall_probe_dist});
  line(out, "{}        wall_slope_threshold: {:.3},", ind, F32{p.wall_slope_threshold});
  line(out, "{}        air_slope_threshold: {:.3},", ind, F32{p.air_slope_threshold});
  line(out, "{}    }},", ind);
  // The comparison is exact, so any mode other than "Physics" stops after the marker.
  if (p.mode != "Physics") return;
  // A collider child or the entity's own collider brings its body type with the physics lines.
  if (!first_collider_node(index, entities, children) && !entity.collider) {
    line(out, "{}    avian3d::prelude::RigidBody::Dynamic,", ind);
  }
  // A gravity scale of zero, locked rotations and a locked vertical translation mean the engine
  // neither pulls the body down nor tips it.
  line(out, "{}    avian3d::prelude::GravityScale(0.0),", ind);
  line(out,
       "{}    "
       "avian3d::prelude::LockedAxes::new().lock_rotation_x().lock_rotation_y().lock_rotation_z().lock_translation_y(),",
       ind);
  // SweptCcd turns on avian's continuous collision detection for the player body.
  line(out, "{}    avian3d::prelude::SweptCcd::default(),", ind);
}

void gen_physics(std::string_view ind, std::size_t index, const std::vector<SavedEntity>& entities,
                 const ChildrenMap& children, std::string& out) {
  const SavedEntity& entity = entities[index];
  // A collider node is a shape only; the body belongs to its parent.
  if (entity.is_collider_node && entity.collider) {
    gen_collider(ind, *entity.collider, out);
    return;
  }
  // A parent with a flagged collider child writes only the child's body type; the shape is written
  // when the child itself is spawned, through the branch above. A flagged child without a collider
  // adds nothing.
  if (const SavedEntity* node = first_collider_node(index, entities, children)) {
    if (node->collider) line(out, "{}    {},", ind, body_type(node->collider->body_type));
    return;
  }
  if (entity.collider) {
    // The cfg attribute stands before the body type line only; component_count in scene_gen does
    // not count the attribute line.
    line(out, "{}    #[cfg(not(target_os = \"android\"))]", ind);
    line(out, "{}    {},", ind, body_type(entity.collider->body_type));
    gen_collider(ind, *entity.collider, out);
  }
}

}  // namespace vorn::codegen
