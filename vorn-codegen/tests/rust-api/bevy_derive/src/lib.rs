//! `bevy_derive` 0.18.1 (crates/bevy_derive/src/lib.rs): `#[bevy_main]`, `Deref`, `DerefMut`, `AppLabel`.

use proc_macro::{TokenStream, TokenTree};

include!("../../_macro_support/derive_input.rs");
use derive_input::{emit, error, parse, Item};

// crates/bevy_derive/src/bevy_main.rs:5: only on a function called `main`; on Android the
// expansion adds the `android_main` entry point that stores the activity and calls `main`.
#[proc_macro_attribute]
pub fn bevy_main(_attr: TokenStream, item: TokenStream) -> TokenStream {
    let tokens: Vec<TokenTree> = item.clone().into_iter().collect();
    let name = tokens
        .windows(2)
        .find(|w| matches!(&w[0], TokenTree::Ident(i) if i.to_string() == "fn"))
        .map(|w| w[1].to_string());
    if name.as_deref() != Some("main") {
        panic!("`bevy_main` can only be used on a function called 'main'.");
    }
    let mut out = emit(
        "#[unsafe(no_mangle)]
         #[cfg(target_os = \"android\")]
         fn android_main(android_app: bevy::android::android_activity::AndroidApp) {
             let _ = bevy::android::ANDROID_APP.set(android_app);
             main();
         }
         #[allow(unused)]"
            .to_string(),
    );
    out.extend(item);
    out
}

/// The field `Deref`/`DerefMut` use: the only one, or the one marked `#[deref]`
/// (crates/bevy_derive/src/derefs.rs `get_deref_field`).
fn deref_field(item: &Item, kind: &str) -> Result<(String, String), TokenStream> {
    match item.fields.len() {
        0 => Err(error(&format!("{kind} cannot be derived on field-less structs"))),
        1 => Ok((item.fields[0].member.clone(), item.fields[0].ty.clone())),
        _ => {
            let marked: Vec<_> = item.fields.iter().filter(|f| f.attr("deref").is_some()).collect();
            match marked.as_slice() {
                [field] => Ok((field.member.clone(), field.ty.clone())),
                [] => Err(error(&format!(
                    "deriving {kind} on multi-field structs requires one field to have the `#[deref]` attribute"
                ))),
                _ => Err(error("`#[deref]` attribute can only be used on a single field")),
            }
        }
    }
}

// crates/bevy_derive/src/lib.rs:99
#[proc_macro_derive(Deref, attributes(deref))]
pub fn derive_deref(input: TokenStream) -> TokenStream {
    let item = parse(input);
    let (member, ty) = match deref_field(&item, "Deref") {
        Ok(f) => f,
        Err(e) => return e,
    };
    emit(format!(
        "impl{ig} ::core::ops::Deref for {st} {wc} {{
            type Target = {ty};
            fn deref(&self) -> &Self::Target {{ &self.{member} }}
        }}",
        ig = item.impl_generics(),
        st = item.self_ty(),
        wc = item.where_clause(&[]),
    ))
}

// crates/bevy_derive/src/lib.rs:187
#[proc_macro_derive(DerefMut, attributes(deref))]
pub fn derive_deref_mut(input: TokenStream) -> TokenStream {
    let item = parse(input);
    let (member, _) = match deref_field(&item, "DerefMut") {
        Ok(f) => f,
        Err(e) => return e,
    };
    emit(format!(
        "impl{ig} ::core::ops::DerefMut for {st} {wc} {{
            fn deref_mut(&mut self) -> &mut Self::Target {{ &mut self.{member} }}
        }}",
        ig = item.impl_generics(),
        st = item.self_ty(),
        wc = item.where_clause(&[]),
    ))
}

// crates/bevy_derive/src/lib.rs:228 (`derive_label` of crates/bevy_macro_utils/src/label.rs:
// `dyn_clone` clones the value, so the type must be `Clone`)
#[proc_macro_derive(AppLabel)]
pub fn derive_app_label(input: TokenStream) -> TokenStream {
    let item = parse(input);
    if item.kind == derive_input::Kind::Union {
        return error("Unions cannot be used as labels.");
    }
    let trait_path = format!("{}::AppLabel", derive_input::crate_path("bevy_app"));
    emit(format!(
        "impl{ig} {trait_path} for {ty} {wc} {{
            fn dyn_clone(&self) -> ::std::boxed::Box<dyn {trait_path}> {{
                ::std::boxed::Box::new(::core::clone::Clone::clone(self))
            }}
        }}",
        ig = item.impl_generics(),
        ty = item.self_ty(),
        wc = item.where_clause(&["Self: 'static + Send + Sync".to_string()]),
    ))
}
