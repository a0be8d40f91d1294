#!/usr/bin/env python3
"""Writes glam/src/lib.rs: the glam 0.30 types Bevy's math re-exports, with every public
method and trait implementation of their source files whose signature names only these
types (the x86-64 SSE2 variants, as a Linux build compiles them). Constructors used by the
constants are plain data; every other body is `todo!()`.

usage: gen_glam.py > glam/src/lib.rs   (GLAM_MIRROR: a git mirror of glam-rs)
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(__file__))
import stubs  # noqa: E402

REPO = os.environ.get("GLAM_MIRROR", "/work/.mirror/bitshifter+glam-rs/repo")
REV = "0.30.9"

DENIED = re.compile(
    r"\b(D(Vec\d|Quat|Mat\d|Affine\d)|I8Vec\d|U8Vec\d|I16Vec\d|U16Vec\d|I64Vec\d|U64Vec\d|USizeVec\d"
    r"|__m128|core::simd|Simd|float::|math::)\b"
    r"|crate::(f64|i8|u8|i16|u16|i64|u64|usize)\b|as_dvec|as_i8|as_u8|as_i16|as_u16|as_i64|as_u64|as_usize"
    r"|\bmint\b|\brand\b"
)

# name, file, fields (None: opaque SIMD value), derives, repr, constructors
F32 = "f32"
TYPES = [
    ("Vec2", "src/f32/vec2.rs", "pub x: f32,\n    pub y: f32,", "Clone, Copy, PartialEq", "C"),
    ("Vec3", "src/f32/vec3.rs", "pub x: f32,\n    pub y: f32,\n    pub z: f32,", "Clone, Copy, PartialEq", "C"),
    ("Vec3A", "src/f32/sse2/vec3a.rs", None, "Clone, Copy", "C, align(16)"),
    ("Vec4", "src/f32/sse2/vec4.rs", None, "Clone, Copy", "C, align(16)"),
    ("Quat", "src/f32/sse2/quat.rs", None, "Clone, Copy", "C, align(16)"),
    ("Mat2", "src/f32/sse2/mat2.rs", None, "Clone, Copy", "C, align(16)"),
    ("Mat3", "src/f32/mat3.rs", "pub x_axis: Vec3,\n    pub y_axis: Vec3,\n    pub z_axis: Vec3,", "Clone, Copy", "C"),
    ("Mat3A", "src/f32/sse2/mat3a.rs", "pub x_axis: Vec3A,\n    pub y_axis: Vec3A,\n    pub z_axis: Vec3A,", "Clone, Copy", "C"),
    ("Mat4", "src/f32/sse2/mat4.rs", "pub x_axis: Vec4,\n    pub y_axis: Vec4,\n    pub z_axis: Vec4,\n    pub w_axis: Vec4,", "Clone, Copy", "C"),
    ("Affine2", "src/f32/affine2.rs", "pub matrix2: Mat2,\n    pub translation: Vec2,", "Copy, Clone", "C"),
    ("Affine3A", "src/f32/affine3a.rs", "pub matrix3: Mat3A,\n    pub translation: Vec3A,", "Copy, Clone", "C"),
    ("UVec2", "src/u32/uvec2.rs", "pub x: u32,\n    pub y: u32,", "Clone, Copy, PartialEq, Eq, Hash", "C"),
    ("UVec3", "src/u32/uvec3.rs", "pub x: u32,\n    pub y: u32,\n    pub z: u32,", "Clone, Copy, PartialEq, Eq, Hash", "C"),
    ("UVec4", "src/u32/uvec4.rs", "pub x: u32,\n    pub y: u32,\n    pub z: u32,\n    pub w: u32,", "Clone, Copy, PartialEq, Eq, Hash", "C"),
    ("IVec2", "src/i32/ivec2.rs", "pub x: i32,\n    pub y: i32,", "Clone, Copy, PartialEq, Eq, Hash", "C"),
    ("IVec3", "src/i32/ivec3.rs", "pub x: i32,\n    pub y: i32,\n    pub z: i32,", "Clone, Copy, PartialEq, Eq, Hash", "C"),
    ("IVec4", "src/i32/ivec4.rs", "pub x: i32,\n    pub y: i32,\n    pub z: i32,\n    pub w: i32,", "Clone, Copy, PartialEq, Eq, Hash", "C"),
    ("BVec2", "src/bool/bvec2.rs", "pub x: bool,\n    pub y: bool,", "Clone, Copy, PartialEq, Eq, Hash", "C, align(1)"),
    ("BVec3", "src/bool/bvec3.rs", "pub x: bool,\n    pub y: bool,\n    pub z: bool,", "Clone, Copy, PartialEq, Eq, Hash", "C, align(1)"),
    ("BVec4", "src/bool/bvec4.rs", "pub x: bool,\n    pub y: bool,\n    pub z: bool,\n    pub w: bool,", "Clone, Copy, PartialEq, Eq, Hash", "C, align(1)"),
    ("BVec3A", "src/bool/sse2/bvec3a.rs", None, "Clone, Copy", "C, align(16)"),
    ("BVec4A", "src/bool/sse2/bvec4a.rs", None, "Clone, Copy", "C, align(16)"),
]

# Constant constructors, written as data so that the constants evaluate.
LANES = {"Vec3A": ("f32", "xyz", "_w: 0.0"), "Vec4": ("f32", "xyzw", ""), "Quat": ("f32", "xyzw", ""),
         "BVec3A": ("bool", "xyz", "_w: false"), "BVec4A": ("bool", "xyzw", "")}
PLAIN = {"Vec2": ("f32", "xy"), "Vec3": ("f32", "xyz"), "UVec2": ("u32", "xy"), "UVec3": ("u32", "xyz"),
         "UVec4": ("u32", "xyzw"), "IVec2": ("i32", "xy"), "IVec3": ("i32", "xyz"), "IVec4": ("i32", "xyzw"),
         "BVec2": ("bool", "xy"), "BVec3": ("bool", "xyz"), "BVec4": ("bool", "xyzw")}
COLS = {"Mat2": ("Vec2", "xy"), "Mat3": ("Vec3", "xyz"), "Mat3A": ("Vec3A", "xyz"), "Mat4": ("Vec4", "xyzw")}


def line_of(path, pattern):
    lines = stubs.source(REPO, REV, path)
    return next(i for i, l in enumerate(lines) if re.search(pattern, l)) + 1


def constructors(name, path):
    out = []

    def item(pattern, text):
        out.append(f"    // {path}:{line_of(path, pattern)}\n{text}")

    if name in PLAIN or name in LANES:
        scalar, lanes = (PLAIN.get(name) or LANES[name])[:2]
        extra = LANES[name][2] if name in LANES else ""
        fill = ", ".join(f"{c}" for c in lanes) + (", " + extra if extra else "")
        params = ", ".join(f"{c}: {scalar}" for c in lanes)
        if name == "Quat":
            item(r"pub const fn from_xyzw\(", f"    pub const fn from_xyzw({params}) -> Self {{\n        Self {{ {fill} }}\n    }}")
        else:
            item(r"pub const fn new\(", f"    pub const fn new({params}) -> Self {{\n        Self {{ {fill} }}\n    }}")
            splat_fill = ", ".join(f"{c}: v" for c in lanes) + (", " + extra if extra else "")
            item(r"pub const fn splat\(", f"    pub const fn splat(v: {scalar}) -> Self {{\n        Self {{ {splat_fill} }}\n    }}")
        if scalar != "bool":
            n = len(lanes)
            arr_fill = ", ".join(f"{c}: a[{k}]" for k, c in enumerate(lanes)) + (", " + extra if extra else "")
            item(r"pub const fn from_array\(", f"    pub const fn from_array(a: [{scalar}; {n}]) -> Self {{\n        Self {{ {arr_fill} }}\n    }}")
    if name in COLS:
        col, axes = COLS[name]
        params = ", ".join(f"{c}_axis: {col}" for c in axes)
        if name == "Mat2":
            body = "Self { x: x_axis.x, y: x_axis.y, z: y_axis.x, w: y_axis.y }"
        else:
            body = "Self { " + ", ".join(f"{c}_axis" for c in axes) + " }"
        item(r"pub const fn from_cols\(", f"    pub const fn from_cols({params}) -> Self {{\n        {body}\n    }}")
    return "\n\n".join(out)


def struct(name, path, fields, derives, repr_):
    line = line_of(path, rf"^pub struct {name}\b")
    if fields is None:
        scalar = "bool" if name.startswith("BVec") else "f32"
        lanes = "xyzw"
        fields = "\n    ".join(f"{c}: {scalar}," for c in lanes) if name not in ("Vec3A", "BVec3A") else \
            "\n    ".join(f"{c}: {scalar}," for c in "xyz") + f"\n    _w: {scalar},"
        note = "// The SIMD register of the real type, as four private lanes.\n    "
    else:
        note = ""
    return f"// {path}:{line}\n#[derive({derives})]\n#[repr({repr_})]\npub struct {name} {{\n    {note}{fields}\n}}"


def generate():
    skip = {"new", "splat", "from_array", "from_xyzw", "from_cols"}
    parts = [HEADER]
    for name, path, fields, derives, repr_ in TYPES:
        parts.append(struct(name, path, fields, derives, repr_))
        parts.append(f"impl {name} {{\n{constructors(name, path)}\n}}")
        parts.append(
            stubs.impl_stubs(
                REPO, REV, path,
                keep=lambda h: not DENIED.search(h),
                keep_item=lambda text: not DENIED.search(text),
                skip_names=skip,
                const_bodies=False,
            )
        )
    euler = stubs.source(REPO, REV, "src/euler.rs")
    start = next(i for i, l in enumerate(euler) if l.startswith("pub enum EulerRot"))
    end = next(i for i in range(start, len(euler)) if euler[i].startswith("}"))
    variants = " ".join(l.strip() for l in euler[start + 1 : end] if l.strip() and not l.strip().startswith("//"))
    parts.append(f"// src/euler.rs:{start + 1}\n#[derive(Debug, Clone, Copy, PartialEq, Eq, Hash)]\npub enum EulerRot {{ {variants} }}")
    parts.append(stubs.impl_stubs(REPO, REV, "src/euler.rs", keep=lambda h: "Default" in h))
    # src/float.rs: `FloatExt` and its `f32` implementation; src/swizzles/: the swizzle traits
    # and their implementations for the vector types described here.
    parts.append(stubs.trait_stubs(REPO, REV, "src/float.rs"))
    parts.append(stubs.impl_stubs(REPO, REV, "src/f32/float.rs", keep=lambda h: "FloatExt for f32" in h))
    parts.append(stubs.trait_stubs(REPO, REV, "src/swizzles/vec_traits.rs"))
    for path in ["src/swizzles/vec2_impl.rs", "src/swizzles/vec3_impl.rs", "src/swizzles/sse2/vec3a_impl.rs",
                 "src/swizzles/sse2/vec4_impl.rs", "src/swizzles/uvec2_impl.rs", "src/swizzles/uvec3_impl.rs",
                 "src/swizzles/uvec4_impl.rs", "src/swizzles/ivec2_impl.rs", "src/swizzles/ivec3_impl.rs",
                 "src/swizzles/ivec4_impl.rs"]:
        parts.append(stubs.impl_stubs(REPO, REV, path, keep=lambda h: not DENIED.search(h)))
    parts.append(FEATURES)
    return "\n\n".join(parts) + "\n"


HEADER = """//! glam 0.30.9 as Bevy 0.18.1 uses it (written by _tools/gen_glam.py from glam's sources: the
//! x86-64 SSE2 files, as a Linux build compiles them; each item cites its file and line).
#![allow(unused_variables, unused_mut, clippy::all)]

use core::fmt;
use core::iter::{Product, Sum};
use core::ops::*;

pub mod f32 {
    pub use crate::{Affine2, Affine3A, Mat2, Mat3, Mat3A, Mat4, Quat, Vec2, Vec3, Vec3A, Vec4};
}
pub mod u32 {
    pub use crate::{UVec2, UVec3, UVec4};
}
pub mod i32 {
    pub use crate::{IVec2, IVec3, IVec4};
}
pub mod bool {
    pub use crate::{BVec2, BVec3, BVec3A, BVec4, BVec4A};
}

// src/deref.rs: the field views of the SIMD types.
pub mod deref {
    #[repr(C)]
    pub struct Vec3<T> {
        pub x: T,
        pub y: T,
        pub z: T,
    }

    #[repr(C)]
    pub struct Vec4<T> {
        pub x: T,
        pub y: T,
        pub z: T,
        pub w: T,
    }

    #[repr(C)]
    pub struct Cols2<V> {
        pub x_axis: V,
        pub y_axis: V,
    }

    #[repr(C)]
    pub struct Cols3<V> {
        pub x_axis: V,
        pub y_axis: V,
        pub z_axis: V,
    }

    #[repr(C)]
    pub struct Cols4<V> {
        pub x_axis: V,
        pub y_axis: V,
        pub z_axis: V,
        pub w_axis: V,
    }
}

// src/f32.rs, src/u32.rs, src/i32.rs, src/bool.rs: the free constructors.
pub const fn vec2(x: f32, y: f32) -> Vec2 {
    Vec2::new(x, y)
}
pub const fn vec3(x: f32, y: f32, z: f32) -> Vec3 {
    Vec3::new(x, y, z)
}
pub const fn vec3a(x: f32, y: f32, z: f32) -> Vec3A {
    Vec3A::new(x, y, z)
}
pub const fn vec4(x: f32, y: f32, z: f32, w: f32) -> Vec4 {
    Vec4::new(x, y, z, w)
}
pub const fn quat(x: f32, y: f32, z: f32, w: f32) -> Quat {
    Quat::from_xyzw(x, y, z, w)
}
pub const fn uvec2(x: u32, y: u32) -> UVec2 {
    UVec2::new(x, y)
}
pub const fn uvec3(x: u32, y: u32, z: u32) -> UVec3 {
    UVec3::new(x, y, z)
}
pub const fn uvec4(x: u32, y: u32, z: u32, w: u32) -> UVec4 {
    UVec4::new(x, y, z, w)
}
pub const fn ivec2(x: i32, y: i32) -> IVec2 {
    IVec2::new(x, y)
}
pub const fn ivec3(x: i32, y: i32, z: i32) -> IVec3 {
    IVec3::new(x, y, z)
}
pub const fn ivec4(x: i32, y: i32, z: i32, w: i32) -> IVec4 {
    IVec4::new(x, y, z, w)
}
pub const fn bvec2(x: bool, y: bool) -> BVec2 {
    BVec2::new(x, y)
}
pub const fn bvec3(x: bool, y: bool, z: bool) -> BVec3 {
    BVec3::new(x, y, z)
}
pub const fn bvec3a(x: bool, y: bool, z: bool) -> BVec3A {
    BVec3A::new(x, y, z)
}
pub const fn bvec4(x: bool, y: bool, z: bool, w: bool) -> BVec4 {
    BVec4::new(x, y, z, w)
}
pub const fn bvec4a(x: bool, y: bool, z: bool, w: bool) -> BVec4A {
    BVec4A::new(x, y, z, w)
}
pub const fn mat2(x_axis: Vec2, y_axis: Vec2) -> Mat2 {
    Mat2::from_cols(x_axis, y_axis)
}
pub const fn mat3(x_axis: Vec3, y_axis: Vec3, z_axis: Vec3) -> Mat3 {
    Mat3::from_cols(x_axis, y_axis, z_axis)
}
pub const fn mat3a(x_axis: Vec3A, y_axis: Vec3A, z_axis: Vec3A) -> Mat3A {
    Mat3A::from_cols(x_axis, y_axis, z_axis)
}
pub const fn mat4(x_axis: Vec4, y_axis: Vec4, z_axis: Vec4, w_axis: Vec4) -> Mat4 {
    Mat4::from_cols(x_axis, y_axis, z_axis, w_axis)
}

pub mod swizzles {
    pub use crate::{Vec2Swizzles, Vec3Swizzles, Vec4Swizzles};
}"""

FEATURES = """// src/features/impl_bytemuck.rs (feature `bytemuck`)
#[cfg(feature = "bytemuck")]
mod impl_bytemuck {
    use super::*;
    macro_rules! pod {
        ($($t:ty),*) => {
            $(
                unsafe impl bytemuck::Pod for $t {}
                unsafe impl bytemuck::Zeroable for $t {}
            )*
        };
    }
    pod!(Vec2, Vec3, Vec4, Quat, Mat2, Mat3, Mat4, Affine2, UVec2, UVec3, UVec4, IVec2, IVec3, IVec4);
}

// src/features/impl_encase.rs (feature `encase`): the vectors and matrices are WGSL types.
#[cfg(feature = "encase")]
mod impl_encase {
    use super::*;
    macro_rules! shader_type {
        ($($t:ty),*) => {
            $(
                impl encase::ShaderType for $t {}
                impl encase::ShaderSize for $t {}
                impl encase::internal::WriteInto for $t {
                    fn write_into<B: encase::internal::BufferMut>(&self, writer: &mut encase::internal::Writer<B>) {
                        todo!()
                    }
                }
            )*
        };
    }
    shader_type!(Vec2, Vec3, Vec4, Mat2, Mat3, Mat4, UVec2, UVec3, UVec4, IVec2, IVec3, IVec4);
}"""

if __name__ == "__main__":
    sys.stdout.write(generate())
