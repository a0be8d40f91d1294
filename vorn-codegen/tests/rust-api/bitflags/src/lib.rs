//! bitflags 2.9: the `bitflags!` macro and the API of the flag types it generates
//! (src/lib.rs, src/public.rs: constants, `bits`, `empty`, `all`, `contains`, `insert`,
//! `remove`, `set`, the bit operators). The constant operations are plain bit arithmetic so
//! that flag constants evaluate; the others are left unimplemented.

#[macro_export]
macro_rules! bitflags {
    (
        $(#[$outer:meta])*
        $vis:vis struct $Name:ident: $T:ty {
            $(
                $(#[$inner:meta])*
                const $Flag:tt = $value:expr;
            )*
        }
        $($rest:tt)*
    ) => {
        $(#[$outer])*
        $vis struct $Name($T);

        $crate::__bitflags_impl! { $Name: $T { $( $(#[$inner])* const $Flag = $value; )* } }

        $crate::bitflags! { $($rest)* }
    };
    // src/lib.rs: `impl Flags: T { ... }` declares the flags of a struct defined elsewhere.
    (
        impl $Name:ident: $T:ty {
            $(
                $(#[$inner:meta])*
                const $Flag:tt = $value:expr;
            )*
        }
        $($rest:tt)*
    ) => {
        $crate::__bitflags_impl! { $Name: $T { $( $(#[$inner])* const $Flag = $value; )* } }

        $crate::bitflags! { $($rest)* }
    };
    () => {};
}

#[doc(hidden)]
#[macro_export]
macro_rules! __bitflags_impl {
    (
        $Name:ident: $T:ty {
            $(
                $(#[$inner:meta])*
                const $Flag:tt = $value:expr;
            )*
        }
    ) => {
        #[allow(dead_code, non_upper_case_globals)]
        impl $Name {
            $( $crate::__bitflags_const!{ $(#[$inner])* $Flag = $value; } )*

            pub const fn empty() -> Self { Self(0) }
            pub const fn bits(&self) -> $T { self.0 }
            pub const fn from_bits_retain(bits: $T) -> Self { Self(bits) }
            pub fn from_bits(bits: $T) -> ::core::option::Option<Self> { let _ = bits; todo!() }
            pub fn from_bits_truncate(bits: $T) -> Self { let _ = bits; todo!() }
            pub fn all() -> Self { todo!() }
            pub fn is_empty(&self) -> bool { todo!() }
            pub fn is_all(&self) -> bool { todo!() }
            pub const fn contains(&self, other: Self) -> bool { (self.0 & other.0) == other.0 }
            pub const fn intersects(&self, other: Self) -> bool { (self.0 & other.0) != 0 }
            pub fn insert(&mut self, other: Self) { let _ = other; todo!() }
            pub fn remove(&mut self, other: Self) { let _ = other; todo!() }
            pub fn toggle(&mut self, other: Self) { let _ = other; todo!() }
            pub fn set(&mut self, other: Self, value: bool) { let _ = (other, value); todo!() }
            pub const fn union(self, other: Self) -> Self { Self(self.0 | other.0) }
            pub const fn intersection(self, other: Self) -> Self { Self(self.0 & other.0) }
            pub const fn difference(self, other: Self) -> Self { Self(self.0 & !other.0) }
            pub const fn symmetric_difference(self, other: Self) -> Self { Self(self.0 ^ other.0) }
        }

        impl ::core::ops::BitOr for $Name {
            type Output = Self;
            fn bitor(self, other: Self) -> Self { let _ = other; todo!() }
        }
        impl ::core::ops::BitOrAssign for $Name {
            fn bitor_assign(&mut self, other: Self) { let _ = other; todo!() }
        }
        impl ::core::ops::BitAnd for $Name {
            type Output = Self;
            fn bitand(self, other: Self) -> Self { let _ = other; todo!() }
        }
        impl ::core::ops::BitAndAssign for $Name {
            fn bitand_assign(&mut self, other: Self) { let _ = other; todo!() }
        }
        impl ::core::ops::BitXor for $Name {
            type Output = Self;
            fn bitxor(self, other: Self) -> Self { let _ = other; todo!() }
        }
        impl ::core::ops::Sub for $Name {
            type Output = Self;
            fn sub(self, other: Self) -> Self { let _ = other; todo!() }
        }
        impl ::core::ops::Not for $Name {
            type Output = Self;
            fn not(self) -> Self { todo!() }
        }
        impl ::core::iter::FromIterator<$Name> for $Name {
            fn from_iter<I: ::core::iter::IntoIterator<Item = $Name>>(iter: I) -> Self { let _ = iter; todo!() }
        }
    };
}

#[doc(hidden)]
#[macro_export]
macro_rules! __bitflags_const {
    ($(#[$inner:meta])* _ = $value:expr;) => {};
    ($(#[$inner:meta])* $Flag:ident = $value:expr;) => {
        $(#[$inner])*
        pub const $Flag: Self = Self::from_bits_retain($value);
    };
}
