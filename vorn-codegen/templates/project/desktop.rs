@@banner@@//! Point d'entrée desktop. Sur Android, c'est #[bevy_main] dans lib.rs qui prend le relais.

fn main() {
    @@crate_ident@@::main();
}
