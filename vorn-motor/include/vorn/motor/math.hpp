// Math records of the scene file.
#pragma once

namespace vorn::motor {

struct Vec3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  bool operator==(const Vec3&) const = default;
};

// Rotation quaternion, components in the order x, y, z, w.
struct Quat {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;
  bool operator==(const Quat&) const = default;
};

struct Transform {
  Vec3 position;
  Quat rotation;
  Vec3 scale{1.0f, 1.0f, 1.0f};
  bool operator==(const Transform&) const = default;
};

}  // namespace vorn::motor
