//! Label traits (crates/bevy_ecs/src/label.rs).

use core::any::Any;
use core::hash::{Hash, Hasher};

// crates/bevy_ecs/src/label.rs:12
pub trait DynEq: Any {
    fn dyn_eq(&self, other: &dyn DynEq) -> bool;
}

// crates/bevy_ecs/src/label.rs:19
impl<T> DynEq for T
where
    T: Any + Eq,
{
    fn dyn_eq(&self, _other: &dyn DynEq) -> bool {
        todo!()
    }
}

// crates/bevy_ecs/src/label.rs:31
pub trait DynHash: DynEq {
    fn dyn_hash(&self, state: &mut dyn Hasher);
}

// crates/bevy_ecs/src/label.rs:38
impl<T> DynHash for T
where
    T: DynEq + Hash,
{
    fn dyn_hash(&self, _state: &mut dyn Hasher) {
        todo!()
    }
}

// crates/bevy_ecs/src/label.rs:49: the label traits made by `define_label!` require
// `Send + Sync + Debug + DynEq + DynHash` and a `dyn_clone` the derives provide.
#[macro_export]
macro_rules! define_label {
    ($(#[$attr:meta])* $label_trait_name:ident) => {
        $(#[$attr])*
        pub trait $label_trait_name:
            Send + Sync + ::core::fmt::Debug + $crate::label::DynEq + $crate::label::DynHash
        {
            fn dyn_clone(&self) -> ::std::boxed::Box<dyn $label_trait_name>;

            fn intern(&self) -> $crate::intern::Interned<dyn $label_trait_name>
            where
                Self: Sized,
            {
                todo!()
            }
        }

        impl $label_trait_name for $crate::intern::Interned<dyn $label_trait_name> {
            fn dyn_clone(&self) -> ::std::boxed::Box<dyn $label_trait_name> {
                todo!()
            }
        }

        impl PartialEq for dyn $label_trait_name {
            fn eq(&self, _other: &Self) -> bool {
                todo!()
            }
        }

        impl Eq for dyn $label_trait_name {}

        impl ::core::hash::Hash for dyn $label_trait_name {
            fn hash<H: ::core::hash::Hasher>(&self, _state: &mut H) {
                todo!()
            }
        }
    };
}
