// Physics records of the scene file: body type and collider of an entity.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace vorn::motor {

namespace collider {
// Sizes are half extents, measured from the centre along each axis. For example, a 2×4×2 box is
// half_x 1, half_y 2, half_z 1.
struct Cuboid {
  float half_x = 0.0f;
  float half_y = 0.0f;
  float half_z = 0.0f;
  bool operator==(const Cuboid&) const = default;
};
struct Sphere {
  float radius = 0.0f;
  bool operator==(const Sphere&) const = default;
};
// half_length and radius are separate fields, so the shape is described by two sizes.
struct Capsule {
  float half_length = 0.0f;
  float radius = 0.0f;
  bool operator==(const Capsule&) const = default;
};
struct Cylinder {
  float half_height = 0.0f;
  float radius = 0.0f;
  bool operator==(const Cylinder&) const = default;
};
// Convex hull and triangle mesh shapes name a mesh file instead of holding sizes.
struct ConvexHull {
  std::string mesh_path;
  bool operator==(const ConvexHull&) const = default;
};
struct TriMesh {
  std::string mesh_path;
  bool operator==(const TriMesh&) const = default;
};
}  // namespace collider

using ColliderShape = std::variant<collider::Cuboid, collider::Sphere, collider::Capsule, collider::Cylinder,
                                   collider::ConvexHull, collider::TriMesh>;

enum class PhysicsBodyType { Static, Dynamic, Kinematic };

// A default-constructed config holds the variant's first alternative: a Cuboid with zero half
// extents. It is also a static, non-sensor body, has memberships and filters both 0, and has no
// material.
struct ColliderConfig {
  ColliderShape shape;
  PhysicsBodyType body_type = PhysicsBodyType::Static;
  bool is_sensor = false;
  std::uint32_t memberships = 0;  // collision-layer bit mask
  std::uint32_t filters = 0;      // collision-layer bit mask
  std::optional<std::string> material_name;
  bool operator==(const ColliderConfig&) const = default;
};

}  // namespace vorn::motor
