//! Components (crates/bevy_ecs/src/component/mod.rs).

pub use bevy_ecs_macros::Component;

// crates/bevy_ecs/src/component/mod.rs:504
#[diagnostic::on_unimplemented(
    message = "`{Self}` is not a `Component`",
    label = "invalid `Component`",
    note = "consider annotating `{Self}` with `#[derive(Component)]`"
)]
pub trait Component: Send + Sync + 'static {
    // crates/bevy_ecs/src/component/mod.rs:511
    const STORAGE_TYPE: StorageType;
    // crates/bevy_ecs/src/component/mod.rs:519
    type Mutability: ComponentMutability;
}

mod private {
    pub trait Seal {}
}

// crates/bevy_ecs/src/component/mod.rs:688
pub trait ComponentMutability: private::Seal + 'static {
    const MUTABLE: bool;
}

// crates/bevy_ecs/src/component/mod.rs:697
pub struct Immutable;
impl private::Seal for Immutable {}
impl ComponentMutability for Immutable {
    const MUTABLE: bool = false;
}

// crates/bevy_ecs/src/component/mod.rs:708
pub struct Mutable;
impl private::Seal for Mutable {}
impl ComponentMutability for Mutable {
    const MUTABLE: bool = true;
}

// crates/bevy_ecs/src/component/mod.rs:728
#[derive(Debug, Copy, Clone, Default, Eq, PartialEq)]
pub enum StorageType {
    #[default]
    Table,
    SparseSet,
}

// crates/bevy_ecs/src/component/info.rs: opaque identifier of a registered component.
#[derive(Debug, Copy, Clone, Hash, Ord, PartialOrd, Eq, PartialEq)]
pub struct ComponentId(usize);
