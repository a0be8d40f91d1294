//! winit 0.30.12: what its Linux build requires of its features. The rest of winit is not
//! described: exported games do not name it.

// build.rs (cfg aliases): `free_unix` is a Unix that is neither Apple, Android nor
// Emscripten; `x11_platform`/`wayland_platform` need the feature on such a system.
// src/platform_impl/linux/mod.rs:3
#[cfg(all(
    unix,
    not(any(target_os = "ios", target_os = "macos")),
    not(target_os = "android"),
    not(target_os = "emscripten"),
    not(target_os = "redox"),
    not(feature = "x11"),
    not(feature = "wayland"),
    // Set by build.rs for the harness's continued check.
    not(vorn_rust_api_continue),
))]
compile_error!("Please select a feature to build for unix: `x11`, `wayland`");

pub mod event_loop {
    // src/event_loop.rs: a handle to send events to the loop.
    pub struct EventLoopProxy<T: 'static>(core::marker::PhantomData<T>);
}
