// Expanded from lib.rs.in by _tools/expand.py; edit the template.
//! `bevy_shader` 0.18.1: the `Shader` asset and `ShaderRef` (crates/bevy_shader/src/lib.rs).
//! Not described: the shader cache and naga composition.
#![allow(unused_variables, clippy::all)]

use core::num::NonZero;
use std::borrow::Cow;
use std::string::String;
use std::vec::Vec;

use bevy_asset::{Asset, AssetPath, Handle};
use bevy_reflect::TypePath;


mod shader {
    use super::*;
// crates/bevy_shader/src/shader.rs:9
#[derive(Copy, Clone, Hash, Eq, PartialEq, PartialOrd, Ord, Debug)]
pub struct ShaderId(NonZero<u32>);

// crates/bevy_shader/src/shader.rs:58
#[derive(Clone, Debug, Default)]
pub enum ValidateShader {
    #[default]
    Disabled,
    Enabled,
}

// crates/bevy_shader/src/shader.rs:75
#[derive(Asset, TypePath, Debug, Clone)]
pub struct Shader {
    pub path: String,
    pub source: Source,
    pub import_path: ShaderImport,
    pub imports: Vec<ShaderImport>,
    pub shader_defs: Vec<ShaderDefVal>,
    pub file_dependencies: Vec<Handle<Shader>>,
    pub validate_shader: ValidateShader,
    _private: (),
}

// crates/bevy_shader/src/shader.rs:284
#[derive(Debug, Clone)]
pub enum Source {
    Wgsl(Cow<'static, str>),
    Wesl(Cow<'static, str>),
    SpirV(Cow<'static, [u8]>),
}

// crates/bevy_shader/src/shader.rs:423
#[derive(Debug, PartialEq, Eq, Clone, Hash)]
pub enum ShaderImport {
    AssetPath(String),
    Custom(String),
}

// crates/bevy_shader/src/shader.rs:439
#[derive(Default)]
pub enum ShaderRef {
    #[default]
    Default,
    Handle(Handle<Shader>),
    Path(AssetPath<'static>),
}
// crates/bevy_shader/src/shader.rs:11
impl ShaderId {
    // crates/bevy_shader/src/shader.rs:16
    pub fn new() -> Self {
        todo!()
    }
}

// crates/bevy_shader/src/shader.rs:30
impl From<NonZero<u32>> for ShaderId {
    // crates/bevy_shader/src/shader.rs:31
    fn from(value: NonZero<u32>) -> Self {
        todo!()
    }
}
// crates/bevy_shader/src/shader.rs:93
impl Shader {
    // crates/bevy_shader/src/shader.rs:94
    fn preprocess(source: &str, path: &str) -> (ShaderImport, Vec<ShaderImport>) {
        todo!()
    }
    // crates/bevy_shader/src/shader.rs:121
    pub fn from_wgsl(source: impl Into<Cow<'static, str>>, path: impl Into<String>) -> Shader {
        todo!()
    }
    // crates/bevy_shader/src/shader.rs:137
    pub fn from_wgsl_with_defs( source: impl Into<Cow<'static, str>>, path: impl Into<String>, shader_defs: Vec<ShaderDefVal>, ) -> Shader {
        todo!()
    }
    // crates/bevy_shader/src/shader.rs:168
    pub fn from_spirv(source: impl Into<Cow<'static, [u8]>>, path: impl Into<String>) -> Shader {
        todo!()
    }
    // crates/bevy_shader/src/shader.rs:183
    #[cfg(feature = "shader_format_wesl")]
    pub fn from_wesl(source: impl Into<Cow<'static, str>>, path: impl Into<String>) -> Shader {
        todo!()
    }
    // crates/bevy_shader/src/shader.rs:218
    pub fn set_import_path<P: Into<String>>(&mut self, import_path: P) {
        todo!()
    }
    // crates/bevy_shader/src/shader.rs:223
    pub fn with_import_path<P: Into<String>>(mut self, import_path: P) -> Self {
        todo!()
    }
    // crates/bevy_shader/src/shader.rs:229
    pub fn import_path(&self) -> &ShaderImport {
        todo!()
    }
    // crates/bevy_shader/src/shader.rs:233
    pub fn imports(&self) -> impl ExactSizeIterator<Item = &ShaderImport> {
        let value: ::std::vec::IntoIter<&ShaderImport> = todo!();
        value
    }
}
// crates/bevy_shader/src/shader.rs:294
impl Source {
    // crates/bevy_shader/src/shader.rs:295
    pub fn as_str(&self) -> &str {
        todo!()
    }
}
// crates/bevy_shader/src/shader.rs:428
impl ShaderImport {
    // crates/bevy_shader/src/shader.rs:429
    pub fn module_name(&self) -> Cow<'_, String> {
        todo!()
    }
}
// crates/bevy_shader/src/shader.rs:449
impl From<Handle<Shader>> for ShaderRef {
    // crates/bevy_shader/src/shader.rs:450
    fn from(handle: Handle<Shader>) -> Self {
        todo!()
    }
}

// crates/bevy_shader/src/shader.rs:455
impl From<AssetPath<'static>> for ShaderRef {
    // crates/bevy_shader/src/shader.rs:456
    fn from(path: AssetPath<'static>) -> Self {
        todo!()
    }
}

// crates/bevy_shader/src/shader.rs:461
impl From<&'static str> for ShaderRef {
    // crates/bevy_shader/src/shader.rs:462
    fn from(path: &'static str) -> Self {
        todo!()
    }
}
}
pub use shader::*;

mod shader_cache {
    use super::*;
    // crates/bevy_shader/src/shader_cache.rs:40
    pub type CachedPipelineId = usize;
// crates/bevy_shader/src/shader_cache.rs:76
#[derive(Clone, PartialEq, Eq, Debug, Hash)]
pub enum ShaderDefVal {
    Bool(String, bool),
    Int(String, i32),
    UInt(String, u32),
}
// crates/bevy_shader/src/shader_cache.rs:82
impl From<&str> for ShaderDefVal {
    // crates/bevy_shader/src/shader_cache.rs:83
    fn from(key: &str) -> Self {
        todo!()
    }
}

// crates/bevy_shader/src/shader_cache.rs:88
impl From<String> for ShaderDefVal {
    // crates/bevy_shader/src/shader_cache.rs:89
    fn from(key: String) -> Self {
        todo!()
    }
}

// crates/bevy_shader/src/shader_cache.rs:94
impl ShaderDefVal {
    // crates/bevy_shader/src/shader_cache.rs:95
    pub fn value_as_string(&self) -> String {
        todo!()
    }
}
}
pub use shader_cache::*;

// crates/bevy_shader/src/lib.rs:10
pub mod prelude {
    #[doc(hidden)]
    pub use crate::Shader;
}
