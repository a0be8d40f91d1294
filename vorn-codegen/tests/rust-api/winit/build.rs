// winit's build script sets its platform cfg aliases (build.rs there). This one lets the
// harness check a game past the missing-feature error below: a continued check sets
// VORN_RUST_API_CONTINUE, and only this crate and its dependents are rebuilt.
fn main() {
    println!("cargo::rustc-check-cfg=cfg(vorn_rust_api_continue)");
    println!("cargo::rerun-if-env-changed=VORN_RUST_API_CONTINUE");
    if std::env::var_os("VORN_RUST_API_CONTINUE").is_some() {
        println!("cargo::rustc-cfg=vorn_rust_api_continue");
    }
}
