// Expanded from lib.rs.in by _tools/expand.py; edit the template.
//! avian3d 0.5.0-rc.1 (avianphysics/avian, branch bevy-0.18, src/lib.rs): the physics plugins,
//! rigid bodies and their velocities, damping and materials, colliders and their layers,
//! collision events, continuous collision detection and ray casts through `SpatialQuery`.
//! Items exist for the 3D crate with `f32` or `f64` scalars, as the `3d`/`f32`/`f64`
//! features choose. Not described: joints, forces, mass property helpers, sleeping,
//! interpolation, shape casts, the collider hierarchy and the debug renderer.
#![allow(unused_variables, clippy::all)]


#[cfg(not(feature = "3d"))]
compile_error!("avian3d needs its `3d` feature");

use core::ops::{BitAnd, BitAndAssign, BitOr, BitOrAssign, BitXor, BitXorAssign, Not};

use bevy::app::{App, Plugin, PluginGroup, PluginGroupBuilder};
use bevy::ecs::component::Component;
use bevy::ecs::entity::{Entity, EntityHashSet};
use bevy::ecs::message::Message;
use bevy::ecs::resource::Resource;
use bevy::ecs::schedule::ScheduleLabel;
use bevy::prelude::{Deref, DerefMut};
use bevy::reflect::Reflect;


// src/math/mod.rs, single.rs, double.rs: the scalar, vector and direction types.
pub mod math {
    // src/math/single.rs:6
    #[cfg(feature = "f32")]
    pub type Scalar = f32;
    // src/math/single.rs:21
    #[cfg(feature = "f32")]
    pub type Vector = bevy::math::Vec3;
    // src/math/double.rs:6
    #[cfg(all(feature = "f64", not(feature = "f32")))]
    pub type Scalar = f64;
    // src/math/double.rs:21
    #[cfg(all(feature = "f64", not(feature = "f32")))]
    pub type Vector = bevy::math::DVec3;
    // src/math/mod.rs:26
    pub const DIM: usize = 3;
    // src/math/mod.rs:59
    pub type Dir = bevy::math::Dir3;
}
use math::{Dir, Scalar, Vector, DIM};

// src/lib.rs:531 (the described items)
pub mod prelude {
    pub use crate::{
        PhysicsPlugins,
        collision::prelude::*,
        dynamics::prelude::*,
        physics_transform::{Position, Rotation},
        spatial_query::*,
    };
}

// src/lib.rs:737
pub struct PhysicsPlugins {
    _private: (),
}

// src/lib.rs:742
impl PhysicsPlugins {
    // src/lib.rs:746
    pub fn new(schedule: impl ScheduleLabel) -> Self {
        todo!()
    }
    // src/lib.rs:801
    pub fn with_length_unit(mut self, unit: Scalar) -> Self {
        todo!()
    }
}

// src/lib.rs:807
impl Default for PhysicsPlugins {
    fn default() -> Self {
        todo!()
    }
}

// src/lib.rs:813
impl PluginGroup for PhysicsPlugins {
    fn build(self) -> PluginGroupBuilder {
        todo!()
    }
}

// src/collision/mod.rs
pub mod collision {
    use super::*;

    // src/collision/mod.rs:80
    pub mod prelude {
        pub use super::collider::{CollisionLayers, LayerMask, PhysicsLayer, Sensor};
        #[cfg(all(feature = "default-collider", any(feature = "parry-f32", feature = "parry-f64")))]
        pub use super::collider::{Collider, TrimeshFlags};
        pub use super::collision_events::{CollisionEnd, CollisionEventsEnabled, CollisionStart};
    }

    // src/collision/collider/mod.rs
    pub mod collider {
        use super::*;

        // src/collision/collider/mod.rs:429
        #[derive(Reflect, Clone, Component, Debug, Default, PartialEq, Eq)]
        pub struct Sensor;

// src/collision/collider/layers.rs:9
pub trait PhysicsLayer: Sized + Default {
    // src/collision/collider/layers.rs:11
    fn to_bits(&self) -> u32;
    // src/collision/collider/layers.rs:13
    fn all_bits() -> u32;
}
// src/collision/collider/layers.rs:86
#[derive(Reflect, Clone, Copy, Debug, Deref, DerefMut, Eq, PartialOrd, Ord)]
pub struct LayerMask(pub u32);

// src/collision/collider/layers.rs:361
#[derive(Reflect, Clone, Copy, Component, Debug, PartialEq, Eq)]
pub struct CollisionLayers {
    pub memberships: LayerMask,
    pub filters: LayerMask,
}
// src/collision/collider/layers.rs:16
impl<'a, L: PhysicsLayer> PhysicsLayer for &'a L where &'a L: Default, {
    // src/collision/collider/layers.rs:20
    fn to_bits(&self) -> u32 {
        todo!()
    }
    // src/collision/collider/layers.rs:24
    fn all_bits() -> u32 {
        todo!()
    }
}

// src/collision/collider/layers.rs:88
impl From<u32> for LayerMask {
    // src/collision/collider/layers.rs:89
    fn from(layer: u32) -> Self {
        todo!()
    }
}

// src/collision/collider/layers.rs:94
impl<L: PhysicsLayer> From<L> for LayerMask {
    // src/collision/collider/layers.rs:95
    fn from(layer: L) -> Self {
        todo!()
    }
}

// src/collision/collider/layers.rs:100
impl<L: Into<LayerMask>, const N: usize> From<[L; N]> for LayerMask {
    // src/collision/collider/layers.rs:101
    fn from(value: [L; N]) -> Self {
        todo!()
    }
}

// src/collision/collider/layers.rs:115
impl LayerMask {
    // src/collision/collider/layers.rs:117
    pub const ALL: Self = Self(0xffff_ffff);
    // src/collision/collider/layers.rs:119
    pub const NONE: Self = Self(0);
    // src/collision/collider/layers.rs:121
    pub const DEFAULT: Self = Self(1);
    // src/collision/collider/layers.rs:138
    pub fn add(&mut self, layers: impl Into<Self>) {
        todo!()
    }
    // src/collision/collider/layers.rs:158
    pub fn remove(&mut self, layers: impl Into<Self>) {
        todo!()
    }
    // src/collision/collider/layers.rs:180
    pub fn has_all(self, layers: impl Into<Self>) -> bool {
        todo!()
    }
}

// src/collision/collider/layers.rs:186
impl<L: Into<LayerMask> + Copy> PartialEq<L> for LayerMask {
    // src/collision/collider/layers.rs:187
    fn eq(&self, other: &L) -> bool {
        todo!()
    }
}

// src/collision/collider/layers.rs:193
impl<L: Into<LayerMask>> BitAnd<L> for LayerMask {
    // src/collision/collider/layers.rs:194
    type Output = Self;
    // src/collision/collider/layers.rs:196
    fn bitand(self, rhs: L) -> Self::Output {
        todo!()
    }
}

// src/collision/collider/layers.rs:201
impl<L: Into<LayerMask>> BitAndAssign<L> for LayerMask {
    // src/collision/collider/layers.rs:202
    fn bitand_assign(&mut self, rhs: L) {
        todo!()
    }
}

// src/collision/collider/layers.rs:207
impl<L: Into<LayerMask>> BitOr<L> for LayerMask {
    // src/collision/collider/layers.rs:208
    type Output = Self;
    // src/collision/collider/layers.rs:210
    fn bitor(self, rhs: L) -> Self::Output {
        todo!()
    }
}

// src/collision/collider/layers.rs:215
impl<L: Into<LayerMask>> BitOrAssign<L> for LayerMask {
    // src/collision/collider/layers.rs:216
    fn bitor_assign(&mut self, rhs: L) {
        todo!()
    }
}

// src/collision/collider/layers.rs:221
impl<L: Into<LayerMask>> BitXor<L> for LayerMask {
    // src/collision/collider/layers.rs:222
    type Output = Self;
    // src/collision/collider/layers.rs:224
    fn bitxor(self, rhs: L) -> Self::Output {
        todo!()
    }
}

// src/collision/collider/layers.rs:229
impl<L: Into<LayerMask>> BitXorAssign<L> for LayerMask {
    // src/collision/collider/layers.rs:230
    fn bitxor_assign(&mut self, rhs: L) {
        todo!()
    }
}

// src/collision/collider/layers.rs:235
impl Not for LayerMask {
    // src/collision/collider/layers.rs:236
    type Output = Self;
    // src/collision/collider/layers.rs:238
    fn not(self) -> Self::Output {
        todo!()
    }
}

// src/collision/collider/layers.rs:370
impl CollisionLayers {
    // src/collision/collider/layers.rs:375
    pub const DEFAULT: Self = Self { memberships: LayerMask::DEFAULT, filters: LayerMask::ALL, };
    // src/collision/collider/layers.rs:381
    pub const ALL: Self = Self { memberships: LayerMask::ALL, filters: LayerMask::ALL, };
    // src/collision/collider/layers.rs:387
    pub const NONE: Self = Self { memberships: LayerMask::NONE, filters: LayerMask::NONE, };
    // src/collision/collider/layers.rs:393
    pub const ALL_MEMBERSHIPS: Self = Self { memberships: LayerMask::ALL, filters: LayerMask::NONE, };
    // src/collision/collider/layers.rs:399
    pub const ALL_FILTERS: Self = Self { memberships: LayerMask::NONE, filters: LayerMask::ALL, };
    // src/collision/collider/layers.rs:402
    pub fn new(memberships: impl Into<LayerMask>, filters: impl Into<LayerMask>) -> Self {
        todo!()
    }
    // src/collision/collider/layers.rs:414
    pub const fn from_bits(memberships: u32, filters: u32) -> Self {
        Self { memberships: LayerMask(memberships), filters: LayerMask(filters), }
    }
    // src/collision/collider/layers.rs:423
    pub fn interacts_with(self, other: Self) -> bool {
        todo!()
    }
}

// src/collision/collider/layers.rs:429
impl Default for CollisionLayers {
    // src/collision/collider/layers.rs:430
    fn default() -> Self {
        todo!()
    }
}

        #[cfg(all(feature = "default-collider", any(feature = "parry-f32", feature = "parry-f64")))]
        pub use parry::*;

        #[cfg(all(feature = "default-collider", any(feature = "parry-f32", feature = "parry-f64")))]
        mod parry {
            use super::*;
            #[cfg(feature = "collider-from-mesh")]
            use bevy::mesh::Mesh;
            use crate::physics_transform::{Position, Rotation};

            // src/collision/collider/parry/mod.rs:170
            #[repr(transparent)]
            #[derive(Hash, Clone, Copy, PartialEq, Eq, Debug, Reflect)]
            pub struct TrimeshFlags(u8);

            // src/collision/collider/parry/mod.rs:172
            bitflags::bitflags! {
                impl TrimeshFlags: u8 {
                    const HALF_EDGE_TOPOLOGY = 0b0000_0001;
                    const CONNECTED_COMPONENTS = 0b0000_0010;
                    const DELETE_BAD_TOPOLOGY_TRIANGLES = 0b0000_0100;
                    const ORIENTED = 0b0000_1000;
                    const MERGE_DUPLICATE_VERTICES = 0b0001_0000;
                    const DELETE_DEGENERATE_TRIANGLES = 0b0010_0000;
                    const DELETE_DUPLICATE_TRIANGLES = 0b0100_0000;
                    const FIX_INTERNAL_EDGES = 0b1000_0000 | Self::ORIENTED.bits() | Self::MERGE_DUPLICATE_VERTICES.bits();
                }
            }

            // src/collision/collider/parry/mod.rs:367 (its parry shapes are not described)
            #[derive(Clone, Component, Debug)]
            #[require(CollisionLayers)]
            pub struct Collider {
                _private: (),
            }

            // src/collision/collider/parry/mod.rs:389
            impl Default for Collider {
                fn default() -> Self {
                    todo!()
                }
            }

// src/collision/collider/parry/mod.rs:535
impl Collider {
    // src/collision/collider/parry/mod.rs:564
    pub fn scale(&self) -> Vector {
        todo!()
    }
    // src/collision/collider/parry/mod.rs:575
    pub fn set_scale(&mut self, scale: Vector, num_subdivisions: u32) {
        todo!()
    }
    // src/collision/collider/parry/mod.rs:600
    pub fn project_point( &self, translation: impl Into<Position>, rotation: impl Into<Rotation>, point: Vector, solid: bool, ) -> (Vector, bool) {
        todo!()
    }
    // src/collision/collider/parry/mod.rs:620
    pub fn distance_to_point( &self, translation: impl Into<Position>, rotation: impl Into<Rotation>, point: Vector, solid: bool, ) -> Scalar {
        todo!()
    }
    // src/collision/collider/parry/mod.rs:635
    pub fn contains_point( &self, translation: impl Into<Position>, rotation: impl Into<Rotation>, point: Vector, ) -> bool {
        todo!()
    }
    // src/collision/collider/parry/mod.rs:657
    pub fn cast_ray( &self, translation: impl Into<Position>, rotation: impl Into<Rotation>, ray_origin: Vector, ray_direction: Vector, max_distance: Scalar, solid: bool, ) -> Option<(Scalar, Vector)> {
        todo!()
    }
    // src/collision/collider/parry/mod.rs:682
    pub fn intersects_ray( &self, translation: impl Into<Position>, rotation: impl Into<Rotation>, ray_origin: Vector, ray_direction: Vector, max_distance: Scalar, ) -> bool {
        todo!()
    }
    // src/collision/collider/parry/mod.rs:704
    pub fn compound( shapes: Vec<( impl Into<Position>, impl Into<Rotation>, impl Into<Collider>, )>, ) -> Self {
        todo!()
    }
    // src/collision/collider/parry/mod.rs:725
    #[cfg(feature = "2d")]
    pub fn circle(radius: Scalar) -> Self {
        todo!()
    }
    // src/collision/collider/parry/mod.rs:731
    #[cfg(feature = "3d")]
    pub fn sphere(radius: Scalar) -> Self {
        todo!()
    }
    // src/collision/collider/parry/mod.rs:737
    #[cfg(feature = "2d")]
    pub fn ellipse(half_width: Scalar, half_height: Scalar) -> Self {
        todo!()
    }
    // src/collision/collider/parry/mod.rs:747
    #[cfg(feature = "2d")]
    pub fn rectangle(x_length: Scalar, y_length: Scalar) -> Self {
        todo!()
    }
    // src/collision/collider/parry/mod.rs:753
    #[cfg(feature = "3d")]
    pub fn cuboid(x_length: Scalar, y_length: Scalar, z_length: Scalar) -> Self {
        todo!()
    }
    // src/collision/collider/parry/mod.rs:759
    #[cfg(feature = "2d")]
    pub fn round_rectangle(x_length: Scalar, y_length: Scalar, border_radius: Scalar) -> Self {
        todo!()
    }
    // src/collision/collider/parry/mod.rs:765
    #[cfg(feature = "3d")]
    pub fn round_cuboid( x_length: Scalar, y_length: Scalar, z_length: Scalar, border_radius: Scalar, ) -> Self {
        todo!()
    }
    // src/collision/collider/parry/mod.rs:783
    #[cfg(feature = "3d")]
    pub fn cylinder(radius: Scalar, height: Scalar) -> Self {
        todo!()
    }
    // src/collision/collider/parry/mod.rs:790
    #[cfg(feature = "3d")]
    pub fn cone(radius: Scalar, height: Scalar) -> Self {
        todo!()
    }
    // src/collision/collider/parry/mod.rs:796
    pub fn capsule(radius: Scalar, length: Scalar) -> Self {
        todo!()
    }
    // src/collision/collider/parry/mod.rs:806
    pub fn capsule_endpoints(radius: Scalar, a: Vector, b: Vector) -> Self {
        todo!()
    }
    // src/collision/collider/parry/mod.rs:812
    pub fn half_space(outward_normal: Vector) -> Self {
        todo!()
    }
    // src/collision/collider/parry/mod.rs:817
    pub fn segment(a: Vector, b: Vector) -> Self {
        todo!()
    }
    // src/collision/collider/parry/mod.rs:829
    #[cfg(feature = "2d")]
    pub fn triangle(a: Vector, b: Vector, c: Vector) -> Self {
        todo!()
    }
    // src/collision/collider/parry/mod.rs:847
    #[cfg(feature = "2d")]
    pub fn triangle_unchecked(a: Vector, b: Vector, c: Vector) -> Self {
        todo!()
    }
    // src/collision/collider/parry/mod.rs:853
    #[cfg(feature = "3d")]
    pub fn triangle(a: Vector, b: Vector, c: Vector) -> Self {
        todo!()
    }
    // src/collision/collider/parry/mod.rs:859
    #[cfg(feature = "2d")]
    pub fn regular_polygon(circumradius: f32, sides: u32) -> Self {
        todo!()
    }
    // src/collision/collider/parry/mod.rs:864
    pub fn polyline(vertices: Vec<Vector>, indices: Option<Vec<[u32; 2]>>) -> Self {
        todo!()
    }
    // src/collision/collider/parry/mod.rs:881
    pub fn trimesh(vertices: Vec<Vector>, indices: Vec<[u32; 3]>) -> Self {
        todo!()
    }
    // src/collision/collider/parry/mod.rs:919
    pub fn trimesh_with_config( vertices: Vec<Vector>, indices: Vec<[u32; 3]>, flags: TrimeshFlags, ) -> Self {
        todo!()
    }
    // src/collision/collider/parry/mod.rs:954
    #[cfg(feature = "2d")]
    pub fn convex_decomposition(vertices: Vec<Vector>, indices: Vec<[u32; 2]>) -> Self {
        todo!()
    }
    // src/collision/collider/parry/mod.rs:962
    #[cfg(feature = "3d")]
    pub fn convex_decomposition(vertices: Vec<Vector>, indices: Vec<[u32; 3]>) -> Self {
        todo!()
    }
    // src/collision/collider/parry/mod.rs:998
    #[cfg(feature = "2d")]
    pub fn convex_hull(points: Vec<Vector>) -> Option<Self> {
        todo!()
    }
    // src/collision/collider/parry/mod.rs:1006
    #[cfg(feature = "3d")]
    pub fn convex_hull(points: Vec<Vector>) -> Option<Self> {
        todo!()
    }
    // src/collision/collider/parry/mod.rs:1015
    #[cfg(feature = "2d")]
    pub fn convex_polyline(points: Vec<Vector>) -> Option<Self> {
        todo!()
    }
    // src/collision/collider/parry/mod.rs:1034
    pub fn voxels_from_points(voxel_size: Vector, points: &[Vector]) -> Self {
        todo!()
    }
    // src/collision/collider/parry/mod.rs:1088
    pub fn voxelized_convex_decomposition( vertices: &[Vector], indices: &[[u32; DIM]], ) -> Vec<Self> {
        todo!()
    }
    // src/collision/collider/parry/mod.rs:1153
    #[cfg(feature = "2d")]
    pub fn heightfield(heights: Vec<Scalar>, scale: Vector) -> Self {
        todo!()
    }
    // src/collision/collider/parry/mod.rs:1167
    #[cfg(feature = "3d")]
    pub fn heightfield(heights: Vec<Vec<Scalar>>, scale: Vector) -> Self {
        todo!()
    }
    // src/collision/collider/parry/mod.rs:1205
    #[cfg(feature = "collider-from-mesh")]
    pub fn trimesh_from_mesh(mesh: &Mesh) -> Option<Self> {
        todo!()
    }
    // src/collision/collider/parry/mod.rs:1241
    #[cfg(feature = "collider-from-mesh")]
    pub fn trimesh_from_mesh_with_config(mesh: &Mesh, flags: TrimeshFlags) -> Option<Self> {
        todo!()
    }
    // src/collision/collider/parry/mod.rs:1266
    #[cfg(feature = "collider-from-mesh")]
    pub fn convex_hull_from_mesh(mesh: &Mesh) -> Option<Self> {
        todo!()
    }
    // src/collision/collider/parry/mod.rs:1288
    #[cfg(feature = "collider-from-mesh")]
    pub fn convex_decomposition_from_mesh(mesh: &Mesh) -> Option<Self> {
        todo!()
    }
}
        }
    }

    // src/collision/collision_events.rs
    pub mod collision_events {
        use super::*;
// src/collision/collision_events.rs:297
#[derive(Component, Clone, Copy, Debug, Default, Reflect)]
pub struct CollisionEventsEnabled;

        // src/collision/collision_events.rs:171 (also an entity event aimed at `collider1`)
        #[derive(Message, Clone, Copy, Debug, PartialEq)]
        pub struct CollisionStart {
            pub collider1: Entity,
            pub collider2: Entity,
            pub body1: Option<Entity>,
            pub body2: Option<Entity>,
        }

        // src/collision/collision_events.rs:268 (also an entity event aimed at `collider1`)
        #[derive(Message, Clone, Copy, Debug, PartialEq)]
        pub struct CollisionEnd {
            pub collider1: Entity,
            pub collider2: Entity,
            pub body1: Option<Entity>,
            pub body2: Option<Entity>,
        }
    }
}

// src/dynamics/mod.rs
pub mod dynamics {
    use super::*;

    // src/dynamics/mod.rs:71 (the described items)
    pub mod prelude {
        pub use super::ccd::{SweepMode, SweptCcd};
        pub use super::integrator::Gravity;
        pub use super::rigid_body::mass_properties::components::Mass;
        pub use super::rigid_body::*;
    }

    // src/dynamics/ccd/mod.rs
    pub mod ccd {
        use super::*;
// src/dynamics/ccd/mod.rs:389
#[derive(Component, Clone, Copy, Debug, PartialEq, Reflect)]
pub struct SweptCcd {
    pub mode: SweepMode,
    pub include_dynamic: bool,
    pub linear_threshold: Scalar,
    pub angular_threshold: Scalar,
}

// src/dynamics/ccd/mod.rs:479
#[derive(Clone, Copy, Debug, Default, PartialEq, Eq, Reflect)]
pub enum SweepMode {
    Linear,
    #[default]
    NonLinear,
}
// src/dynamics/ccd/mod.rs:421
impl Default for SweptCcd {
    // src/dynamics/ccd/mod.rs:422
    fn default() -> Self {
        todo!()
    }
}

// src/dynamics/ccd/mod.rs:427
impl SweptCcd {
    // src/dynamics/ccd/mod.rs:432
    pub const LINEAR: Self = Self::new_with_mode(SweepMode::Linear);
    // src/dynamics/ccd/mod.rs:437
    pub const NON_LINEAR: Self = Self::new_with_mode(SweepMode::NonLinear);
    // src/dynamics/ccd/mod.rs:441
    pub const fn new_with_mode(mode: SweepMode) -> Self {
        Self { mode, include_dynamic: true, linear_threshold: 0.0, angular_threshold: 0.0, }
    }
    // src/dynamics/ccd/mod.rs:456
    pub const fn with_velocity_threshold(mut self, linear: Scalar, angular: Scalar) -> Self {
        todo!()
    }
    // src/dynamics/ccd/mod.rs:465
    pub const fn include_dynamic(mut self, should_include: bool) -> Self {
        todo!()
    }
}
    }

    // src/dynamics/integrator/mod.rs
    pub mod integrator {
        use super::*;

        // src/dynamics/integrator/mod.rs:156
        #[derive(Reflect, Resource, Debug)]
        pub struct Gravity(pub Vector);

        // src/dynamics/integrator/mod.rs:158
        impl Default for Gravity {
            fn default() -> Self {
                todo!()
            }
        }
    }

    // src/dynamics/rigid_body/mod.rs
    pub mod rigid_body {
        use super::*;

        // `derive_more::From` on the newtypes below.
        macro_rules! from_inner {
            ($($name:ident($inner:ty)),*) => {
                $(impl From<$inner> for $name {
                    fn from(value: $inner) -> Self {
                        todo!()
                    }
                })*
            };
        }
        from_inner!(LinearVelocity(Vector), AngularVelocity(Vector), GravityScale(Scalar), LinearDamping(Scalar), AngularDamping(Scalar));

        // src/dynamics/rigid_body/mod.rs:12-16
        pub use locked_axes::LockedAxes;
        pub use physics_material::{CoefficientCombine, Friction, Restitution};

        // src/dynamics/rigid_body/mod.rs:284 (its required components are not described)
        #[derive(Reflect, Clone, Copy, Component, Debug, Default, PartialEq, Eq)]
        #[component(immutable)]
        pub enum RigidBody {
            #[default]
            Dynamic,
            Static,
            Kinematic,
        }

// src/dynamics/rigid_body/mod.rs:306
impl RigidBody {
    // src/dynamics/rigid_body/mod.rs:308
    pub fn is_dynamic(&self) -> bool {
        todo!()
    }
    // src/dynamics/rigid_body/mod.rs:313
    pub fn is_static(&self) -> bool {
        todo!()
    }
    // src/dynamics/rigid_body/mod.rs:318
    pub fn is_kinematic(&self) -> bool {
        todo!()
    }
}

        // src/dynamics/rigid_body/mod.rs:412
        #[derive(Reflect, Clone, Copy, Component, Debug, Default, Deref, DerefMut, PartialEq)]
        pub struct LinearVelocity(pub Vector);

        // src/dynamics/rigid_body/mod.rs:414
        impl LinearVelocity {
            pub const ZERO: LinearVelocity = LinearVelocity(Vector::ZERO);
        }

        // src/dynamics/rigid_body/mod.rs:543
        #[derive(Reflect, Clone, Copy, Component, Debug, Default, Deref, DerefMut, PartialEq)]
        pub struct AngularVelocity(pub Vector);

        // src/dynamics/rigid_body/mod.rs:545
        impl AngularVelocity {
            pub const ZERO: AngularVelocity = AngularVelocity(Vector::ZERO);
        }

        // src/dynamics/rigid_body/mod.rs:575
        #[derive(Component, Reflect, Debug, Clone, Copy, PartialEq, PartialOrd, Deref, DerefMut)]
        pub struct GravityScale(pub Scalar);

        // src/dynamics/rigid_body/mod.rs:577
        impl Default for GravityScale {
            fn default() -> Self {
                todo!()
            }
        }

        // src/dynamics/rigid_body/mod.rs:605
        #[derive(Component, Reflect, Debug, Clone, Copy, PartialEq, PartialOrd, Default, Deref, DerefMut)]
        pub struct LinearDamping(pub Scalar);

        // src/dynamics/rigid_body/mod.rs:629
        #[derive(Component, Reflect, Debug, Clone, Copy, PartialEq, PartialOrd, Default, Deref, DerefMut)]
        pub struct AngularDamping(pub Scalar);

        mod locked_axes {
            use super::*;
// src/dynamics/rigid_body/locked_axes.rs:32
#[derive(Component, Reflect, Clone, Copy, Debug, Default)]
pub struct LockedAxes(u8);
// `derive_more` conversions of the definition above
impl From<u8> for LockedAxes {
    fn from(value: u8) -> Self {
        todo!()
    }
}
// src/dynamics/rigid_body/locked_axes.rs:34
impl LockedAxes {
    // src/dynamics/rigid_body/locked_axes.rs:36
    pub const TRANSLATION_LOCKED: Self = Self(0b111_000);
    // src/dynamics/rigid_body/locked_axes.rs:38
    pub const ROTATION_LOCKED: Self = Self(0b000_111);
    // src/dynamics/rigid_body/locked_axes.rs:40
    pub const ALL_LOCKED: Self = Self(0b111_111);
    // src/dynamics/rigid_body/locked_axes.rs:43
    pub const fn new() -> Self {
        Self(0)
    }
    // src/dynamics/rigid_body/locked_axes.rs:51
    pub const fn from_bits(bits: u8) -> Self {
        Self(bits)
    }
    // src/dynamics/rigid_body/locked_axes.rs:60
    pub const fn to_bits(&self) -> u8 {
        todo!()
    }
    // src/dynamics/rigid_body/locked_axes.rs:66
    pub const fn lock_translation_x(mut self) -> Self {
        todo!()
    }
    // src/dynamics/rigid_body/locked_axes.rs:73
    pub const fn lock_translation_y(mut self) -> Self {
        todo!()
    }
    // src/dynamics/rigid_body/locked_axes.rs:81
    #[cfg(feature = "3d")]
    pub const fn lock_translation_z(mut self) -> Self {
        todo!()
    }
    // src/dynamics/rigid_body/locked_axes.rs:88
    #[cfg(feature = "3d")]
    pub const fn lock_rotation_x(mut self) -> Self {
        todo!()
    }
    // src/dynamics/rigid_body/locked_axes.rs:96
    #[cfg(feature = "3d")]
    pub const fn lock_rotation_y(mut self) -> Self {
        todo!()
    }
    // src/dynamics/rigid_body/locked_axes.rs:104
    #[cfg(feature = "3d")]
    pub const fn lock_rotation_z(mut self) -> Self {
        todo!()
    }
    // src/dynamics/rigid_body/locked_axes.rs:112
    #[cfg(feature = "2d")]
    pub const fn lock_rotation(mut self) -> Self {
        todo!()
    }
    // src/dynamics/rigid_body/locked_axes.rs:119
    pub const fn unlock_translation_x(mut self) -> Self {
        todo!()
    }
    // src/dynamics/rigid_body/locked_axes.rs:126
    pub const fn unlock_translation_y(mut self) -> Self {
        todo!()
    }
    // src/dynamics/rigid_body/locked_axes.rs:134
    #[cfg(feature = "3d")]
    pub const fn unlock_translation_z(mut self) -> Self {
        todo!()
    }
    // src/dynamics/rigid_body/locked_axes.rs:142
    #[cfg(feature = "3d")]
    pub const fn unlock_rotation_x(mut self) -> Self {
        todo!()
    }
    // src/dynamics/rigid_body/locked_axes.rs:150
    #[cfg(feature = "3d")]
    pub const fn unlock_rotation_y(mut self) -> Self {
        todo!()
    }
    // src/dynamics/rigid_body/locked_axes.rs:158
    #[cfg(feature = "3d")]
    pub const fn unlock_rotation_z(mut self) -> Self {
        todo!()
    }
    // src/dynamics/rigid_body/locked_axes.rs:166
    #[cfg(feature = "2d")]
    pub const fn unlock_rotation(mut self) -> Self {
        todo!()
    }
    // src/dynamics/rigid_body/locked_axes.rs:172
    pub const fn is_translation_x_locked(&self) -> bool {
        todo!()
    }
    // src/dynamics/rigid_body/locked_axes.rs:177
    pub const fn is_translation_y_locked(&self) -> bool {
        todo!()
    }
    // src/dynamics/rigid_body/locked_axes.rs:183
    #[cfg(feature = "3d")]
    pub const fn is_translation_z_locked(&self) -> bool {
        todo!()
    }
    // src/dynamics/rigid_body/locked_axes.rs:189
    #[cfg(feature = "2d")]
    pub const fn is_translation_locked(&self) -> bool {
        todo!()
    }
    // src/dynamics/rigid_body/locked_axes.rs:195
    #[cfg(feature = "3d")]
    pub const fn is_translation_locked(&self) -> bool {
        todo!()
    }
    // src/dynamics/rigid_body/locked_axes.rs:201
    #[cfg(feature = "3d")]
    pub const fn is_rotation_x_locked(&self) -> bool {
        todo!()
    }
    // src/dynamics/rigid_body/locked_axes.rs:207
    #[cfg(feature = "3d")]
    pub const fn is_rotation_y_locked(&self) -> bool {
        todo!()
    }
    // src/dynamics/rigid_body/locked_axes.rs:213
    #[cfg(feature = "3d")]
    pub const fn is_rotation_z_locked(&self) -> bool {
        todo!()
    }
    // src/dynamics/rigid_body/locked_axes.rs:219
    #[cfg(feature = "2d")]
    pub const fn is_rotation_locked(&self) -> bool {
        todo!()
    }
    // src/dynamics/rigid_body/locked_axes.rs:225
    #[cfg(feature = "3d")]
    pub const fn is_rotation_locked(&self) -> bool {
        todo!()
    }
}
        }

        mod physics_material {
            use super::*;
// src/dynamics/rigid_body/physics_material.rs:13
#[derive(Reflect, Clone, Copy, Debug, PartialEq, Eq, PartialOrd, Ord)]
pub enum CoefficientCombine {
    Average = 1,
    GeometricMean = 2,
    Min = 3,
    Multiply = 4,
    Max = 5,
}

// src/dynamics/rigid_body/physics_material.rs:137
#[derive(Reflect, Clone, Copy, Component, Debug, PartialEq, PartialOrd)]
pub struct Friction {
    pub dynamic_coefficient: Scalar,
    pub static_coefficient: Scalar,
    pub combine_rule: CoefficientCombine,
}

// src/dynamics/rigid_body/physics_material.rs:305
#[derive(Reflect, Clone, Copy, Component, Debug, PartialEq, PartialOrd)]
pub struct Restitution {
    pub coefficient: Scalar,
    pub combine_rule: CoefficientCombine,
}
// src/dynamics/rigid_body/physics_material.rs:26
impl CoefficientCombine {
    // src/dynamics/rigid_body/physics_material.rs:28
    pub fn mix(&self, a: Scalar, b: Scalar) -> Scalar {
        todo!()
    }
}

// src/dynamics/rigid_body/physics_material.rs:152
impl Default for Friction {
    // src/dynamics/rigid_body/physics_material.rs:154
    fn default() -> Self {
        todo!()
    }
}

// src/dynamics/rigid_body/physics_material.rs:163
impl Friction {
    // src/dynamics/rigid_body/physics_material.rs:169
    pub const ZERO: Self = Self { dynamic_coefficient: 0.0, static_coefficient: 0.0, combine_rule: CoefficientCombine::Average, };
    // src/dynamics/rigid_body/physics_material.rs:172
    pub fn new(friction_coefficient: Scalar) -> Self {
        todo!()
    }
    // src/dynamics/rigid_body/physics_material.rs:181
    pub fn with_combine_rule(&self, combine_rule: CoefficientCombine) -> Self {
        todo!()
    }
    // src/dynamics/rigid_body/physics_material.rs:189
    pub fn with_dynamic_coefficient(&self, coefficient: Scalar) -> Self {
        todo!()
    }
    // src/dynamics/rigid_body/physics_material.rs:197
    pub fn with_static_coefficient(&self, coefficient: Scalar) -> Self {
        todo!()
    }
    // src/dynamics/rigid_body/physics_material.rs:205
    pub fn combine(&self, other: Self) -> Self {
        todo!()
    }
}

// src/dynamics/rigid_body/physics_material.rs:217
impl From<Scalar> for Friction {
    // src/dynamics/rigid_body/physics_material.rs:218
    fn from(coefficient: Scalar) -> Self {
        todo!()
    }
}

// src/dynamics/rigid_body/physics_material.rs:320
impl Default for Restitution {
    // src/dynamics/rigid_body/physics_material.rs:322
    fn default() -> Self {
        todo!()
    }
}

// src/dynamics/rigid_body/physics_material.rs:330
impl Restitution {
    // src/dynamics/rigid_body/physics_material.rs:337
    pub const ZERO: Self = Self { coefficient: 0.0, combine_rule: CoefficientCombine::Average, };
    // src/dynamics/rigid_body/physics_material.rs:345
    pub const PERFECTLY_INELASTIC: Self = Self { coefficient: 0.0, combine_rule: CoefficientCombine::Average, };
    // src/dynamics/rigid_body/physics_material.rs:353
    pub const PERFECTLY_ELASTIC: Self = Self { coefficient: 1.0, combine_rule: CoefficientCombine::Average, };
    // src/dynamics/rigid_body/physics_material.rs:356
    pub fn new(coefficient: Scalar) -> Self {
        todo!()
    }
    // src/dynamics/rigid_body/physics_material.rs:364
    pub fn with_combine_rule(&self, combine_rule: CoefficientCombine) -> Self {
        todo!()
    }
    // src/dynamics/rigid_body/physics_material.rs:372
    pub fn combine(&self, other: Self) -> Self {
        todo!()
    }
}

// src/dynamics/rigid_body/physics_material.rs:383
impl From<Scalar> for Restitution {
    // src/dynamics/rigid_body/physics_material.rs:384
    fn from(coefficient: Scalar) -> Self {
        todo!()
    }
}
        }

        // src/dynamics/rigid_body/mass_properties/mod.rs
        pub mod mass_properties {
            pub mod components {
                use super::super::*;

                // src/dynamics/rigid_body/mass_properties/components/mod.rs:160
                #[derive(Reflect, Clone, Copy, Component, Debug, Default, Deref, DerefMut, PartialEq, PartialOrd)]
                pub struct Mass(pub f32);

                // `derive_more::From`
                impl From<f32> for Mass {
                    fn from(value: f32) -> Self {
                        todo!()
                    }
                }
            }
        }
    }
}

// src/physics_transform/transform.rs
pub mod physics_transform {
    use super::*;

    // src/physics_transform/transform.rs:48
    #[derive(Reflect, Clone, Copy, Component, Debug, Default, Deref, DerefMut, PartialEq)]
    pub struct Position(pub Vector);

    // `derive_more::From`
    impl From<Vector> for Position {
        fn from(value: Vector) -> Self {
            todo!()
        }
    }

    // src/physics_transform/transform.rs:745 (3D: a quaternion)
    #[derive(Reflect, Clone, Copy, Component, Debug, Default, Deref, DerefMut, PartialEq)]
    pub struct Rotation(pub bevy::math::Quat);
}

// src/spatial_query/mod.rs
pub mod spatial_query {
    use super::*;
    use crate::collision::collider::{CollisionLayers, LayerMask};
    use bevy::ecs::change_detection::Tick;
    use bevy::ecs::system::{SystemMeta, SystemParam};
    use bevy::ecs::world::{unsafe_world_cell::UnsafeWorldCell, World};

// src/spatial_query/query_filter.rs:35
#[derive(Clone, Debug, PartialEq, Reflect)]
pub struct SpatialQueryFilter {
    pub mask: LayerMask,
    pub excluded_entities: EntityHashSet,
}
// src/spatial_query/query_filter.rs:42
impl Default for SpatialQueryFilter {
    // src/spatial_query/query_filter.rs:43
    fn default() -> Self {
        todo!()
    }
}

// src/spatial_query/query_filter.rs:48
impl SpatialQueryFilter {
    // src/spatial_query/query_filter.rs:54
    pub const DEFAULT: Self = Self { mask: LayerMask::ALL, excluded_entities: EntityHashSet::new(), };
    // src/spatial_query/query_filter.rs:61
    pub fn from_mask(mask: impl Into<LayerMask>) -> Self {
        todo!()
    }
    // src/spatial_query/query_filter.rs:71
    pub fn from_excluded_entities(entities: impl IntoIterator<Item = Entity>) -> Self {
        todo!()
    }
    // src/spatial_query/query_filter.rs:83
    pub fn with_mask(mut self, masks: impl Into<LayerMask>) -> Self {
        todo!()
    }
    // src/spatial_query/query_filter.rs:89
    pub fn with_excluded_entities(mut self, entities: impl IntoIterator<Item = Entity>) -> Self {
        todo!()
    }
    // src/spatial_query/query_filter.rs:97
    pub fn test(&self, entity: Entity, layers: CollisionLayers) -> bool {
        todo!()
    }
}
// src/spatial_query/ray_caster.rs:411
#[derive(Clone, Copy, Debug, PartialEq, Reflect)]
pub struct RayHitData {
    pub entity: Entity,
    pub distance: Scalar,
    pub normal: Vector,
}

    // src/spatial_query/system_param.rs:59 (derives `SystemParam`; its queries are not described)
    pub struct SpatialQuery<'w, 's> {
        _private: core::marker::PhantomData<(&'w (), &'s ())>,
    }

    // The `SystemParam` derive.
    unsafe impl SystemParam for SpatialQuery<'_, '_> {
        type State = ();
        type Item<'w, 's> = SpatialQuery<'w, 's>;
        fn init_state(_world: &mut World) -> Self::State {
            todo!()
        }
        unsafe fn get_param<'w, 's>(
            _state: &'s mut Self::State,
            _system_meta: &SystemMeta,
            _world: UnsafeWorldCell<'w>,
            _change_tick: Tick,
        ) -> Self::Item<'w, 's> {
            todo!()
        }
    }

    // src/spatial_query/system_param.rs:76
    impl SpatialQuery<'_, '_> {
        // src/spatial_query/system_param.rs:80
        pub fn update_pipeline(&mut self) {
            todo!()
        }
        // src/spatial_query/system_param.rs:128
        pub fn cast_ray(
            &self,
            origin: Vector,
            direction: Dir,
            max_distance: Scalar,
            solid: bool,
            filter: &SpatialQueryFilter,
        ) -> Option<RayHitData> {
            todo!()
        }
        // src/spatial_query/system_param.rs:194
        pub fn cast_ray_predicate(
            &self,
            origin: Vector,
            direction: Dir,
            max_distance: Scalar,
            solid: bool,
            filter: &SpatialQueryFilter,
            predicate: &dyn Fn(Entity) -> bool,
        ) -> Option<RayHitData> {
            todo!()
        }
        // src/spatial_query/system_param.rs:263
        pub fn ray_hits(
            &self,
            origin: Vector,
            direction: Dir,
            max_distance: Scalar,
            max_hits: u32,
            solid: bool,
            filter: &SpatialQueryFilter,
        ) -> Vec<RayHitData> {
            todo!()
        }
        // src/spatial_query/system_param.rs:766
        pub fn point_intersections(&self, point: Vector, filter: &SpatialQueryFilter) -> Vec<Entity> {
            todo!()
        }
    }
}
