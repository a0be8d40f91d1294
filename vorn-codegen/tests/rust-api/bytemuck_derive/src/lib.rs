//! bytemuck_derive 1.10.2 (derive/src/lib.rs): `Pod` needs `#[repr(C)]` or
//! `#[repr(transparent)]`, fields that are all `Pod` and no padding; `Zeroable` needs
//! fields that are all `Zeroable`. The padding check compares the struct's size with the sum
//! of its fields' sizes, as the real derive does.

use proc_macro::TokenStream;

include!("../../_macro_support/derive_input.rs");
use derive_input::{emit, error, parse, Item};

fn repr_ok(item: &Item) -> bool {
    item.attr_args("repr").iter().any(|a| {
        let a = a.replace(' ', "");
        a.split(',').any(|p| p == "C" || p == "transparent" || p == "packed")
    })
}

fn field_checks(item: &Item, bound: &str) -> String {
    let mut out = String::new();
    for f in &item.fields {
        out.push_str(&format!("__check::<{}>();\n", f.ty));
    }
    format!("fn __fields{ig}() {wc} {{ fn __check<T: {bound}>() {{}} {out} }}",
        ig = item.impl_generics(), wc = item.where_clause(&[]))
}

// derive/src/lib.rs:90
#[proc_macro_derive(Pod, attributes(bytemuck))]
pub fn derive_pod(input: TokenStream) -> TokenStream {
    let item = parse(input);
    if item.kind != derive_input::Kind::Struct {
        return error("Pod can only be derived on structs");
    }
    if !repr_ok(&item) {
        return error("Pod requires the type to be #[repr(C)] or #[repr(transparent)]");
    }
    let sizes: Vec<String> = item.fields.iter().map(|f| format!("::core::mem::size_of::<{}>()", f.ty)).collect();
    let padding = if item.type_params.is_empty() {
        format!(
            "const _: () = ::core::assert!(::core::mem::size_of::<{ty}>() == (0 {sum}), \"derive(Pod) was applied to a type with padding\");",
            ty = item.self_ty(),
            sum = sizes.iter().map(|s| format!("+ {s}")).collect::<String>(),
        )
    } else {
        String::new()
    };
    emit(format!(
        "const _: () = {{ {checks} }};
         {padding}
         unsafe impl{ig} ::bytemuck::Pod for {ty} {wc} {{}}",
        checks = field_checks(&item, "::bytemuck::Pod"),
        ig = item.impl_generics(),
        ty = item.self_ty(),
        wc = item.where_clause(&[]),
    ))
}

// derive/src/lib.rs:236
#[proc_macro_derive(Zeroable, attributes(bytemuck, zeroable))]
pub fn derive_zeroable(input: TokenStream) -> TokenStream {
    let item = parse(input);
    emit(format!(
        "const _: () = {{ {checks} }};
         unsafe impl{ig} ::bytemuck::Zeroable for {ty} {wc} {{}}",
        checks = field_checks(&item, "::bytemuck::Zeroable"),
        ig = item.impl_generics(),
        ty = item.self_ty(),
        wc = item.where_clause(&[]),
    ))
}

// derive/src/lib.rs:106
#[proc_macro_derive(AnyBitPattern, attributes(bytemuck))]
pub fn derive_any_bit_pattern(input: TokenStream) -> TokenStream {
    let item = parse(input);
    emit(format!(
        "const _: () = {{ {checks} }};
         unsafe impl{ig} ::bytemuck::AnyBitPattern for {ty} {wc} {{}}",
        checks = field_checks(&item, "::bytemuck::AnyBitPattern"),
        ig = item.impl_generics(),
        ty = item.self_ty(),
        wc = item.where_clause(&[]),
    ))
}

// derive/src/lib.rs:270
#[proc_macro_derive(NoUninit, attributes(bytemuck))]
pub fn derive_no_uninit(input: TokenStream) -> TokenStream {
    let item = parse(input);
    if !repr_ok(&item) {
        return error("NoUninit requires the type to be #[repr(C)] or #[repr(transparent)]");
    }
    emit(format!(
        "const _: () = {{ {checks} }};
         unsafe impl{ig} ::bytemuck::NoUninit for {ty} {wc} {{}}",
        checks = field_checks(&item, "::bytemuck::NoUninit"),
        ig = item.impl_generics(),
        ty = item.self_ty(),
        wc = item.where_clause(&[]),
    ))
}
