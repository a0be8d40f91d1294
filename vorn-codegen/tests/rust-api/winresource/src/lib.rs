//! winresource 0.1.23 (docs.rs/winresource, src/lib.rs): the Windows resource builder the
//! exported `build.rs` uses on Windows.

use std::io;

// src/lib.rs: `WindowsResource`
pub struct WindowsResource {
    _private: (),
}

impl WindowsResource {
    // src/lib.rs: `WindowsResource::new`
    pub fn new() -> Self {
        todo!()
    }

    // src/lib.rs: `WindowsResource::set_icon`
    pub fn set_icon<'a>(&mut self, path: &'a str) -> &mut Self {
        let _ = path;
        todo!()
    }

    // src/lib.rs: `WindowsResource::set`
    pub fn set<'a>(&mut self, name: &'a str, value: &'a str) -> &mut Self {
        let _ = (name, value);
        todo!()
    }

    // src/lib.rs: `WindowsResource::compile`
    pub fn compile(&self) -> io::Result<()> {
        todo!()
    }
}
