// Shared by the description's derive crates through `include!`: a small reader of the
// item a derive is applied to (name, generics, fields, attributes) and the lookup of the
// path under which a library crate is visible to the crate being compiled. It only uses
// the `proc_macro` crate; the derives write their output as text and parse it back.

#[allow(dead_code)]
mod derive_input {
    use proc_macro::{Delimiter, Spacing, TokenStream, TokenTree};

    /// One `#[name(args)]` attribute; `args` is the text inside the parentheses, if any.
    #[derive(Clone, Debug)]
    pub struct Attr {
        pub name: String,
        pub args: String,
    }

    #[derive(Clone, Debug)]
    pub struct Field {
        /// The field's name, or its index for tuple fields.
        pub member: String,
        pub ty: String,
        pub attrs: Vec<Attr>,
    }

    #[derive(Clone, Debug)]
    pub struct Variant {
        pub name: String,
        pub fields: Vec<Field>,
        pub attrs: Vec<Attr>,
    }

    #[derive(Clone, Debug, PartialEq)]
    pub enum Kind {
        Struct,
        Enum,
        Union,
    }

    #[derive(Clone, Debug)]
    pub struct Item {
        pub kind: Kind,
        pub name: String,
        pub attrs: Vec<Attr>,
        /// Generic parameters with their bounds, defaults removed: `'a, T: Clone, const N: usize`.
        pub generics_decl: String,
        /// Generic parameters as arguments: `'a, T, N`.
        pub generics_use: String,
        /// Names of the type parameters.
        pub type_params: Vec<String>,
        /// The `where` clause's predicates, without the keyword.
        pub where_predicates: String,
        /// Fields of a struct (empty for unit structs and enums).
        pub fields: Vec<Field>,
        pub tuple_fields: bool,
        pub variants: Vec<Variant>,
    }

    impl Item {
        /// `impl<...> Trait for Name<...> where ...` heads are built from these.
        pub fn impl_generics(&self) -> String {
            if self.generics_decl.is_empty() {
                String::new()
            } else {
                format!("<{}>", self.generics_decl)
            }
        }

        pub fn ty_generics(&self) -> String {
            if self.generics_use.is_empty() {
                String::new()
            } else {
                format!("<{}>", self.generics_use)
            }
        }

        pub fn self_ty(&self) -> String {
            format!("{}{}", self.name, self.ty_generics())
        }

        /// A `where` clause holding the item's own predicates and `extra` ones.
        pub fn where_clause(&self, extra: &[String]) -> String {
            let mut predicates: Vec<String> = Vec::new();
            if !self.where_predicates.trim().is_empty() {
                predicates.push(self.where_predicates.trim().trim_end_matches(',').to_string());
            }
            predicates.extend(extra.iter().cloned());
            if predicates.is_empty() {
                String::new()
            } else {
                format!("where {}", predicates.join(", "))
            }
        }

        pub fn has_attr(&self, name: &str) -> bool {
            self.attrs.iter().any(|a| a.name == name)
        }

        pub fn attr(&self, name: &str) -> Option<&Attr> {
            self.attrs.iter().find(|a| a.name == name)
        }

        pub fn attr_args(&self, name: &str) -> Vec<String> {
            self.attrs.iter().filter(|a| a.name == name).map(|a| a.args.clone()).collect()
        }

        /// Every field of the struct or of all the enum's variants.
        pub fn all_fields(&self) -> Vec<Field> {
            let mut out = self.fields.clone();
            for v in &self.variants {
                out.extend(v.fields.iter().cloned());
            }
            out
        }
    }

    impl Field {
        pub fn attr(&self, name: &str) -> Option<&Attr> {
            self.attrs.iter().find(|a| a.name == name)
        }
    }

    fn is_punct(t: &TokenTree, c: char) -> bool {
        matches!(t, TokenTree::Punct(p) if p.as_char() == c)
    }

    fn is_ident(t: &TokenTree, s: &str) -> bool {
        matches!(t, TokenTree::Ident(i) if i.to_string() == s)
    }

    /// Tokens back to source text; a lifetime's quote stays glued to its name.
    pub fn to_text(tokens: &[TokenTree]) -> String {
        let mut out = String::new();
        for t in tokens {
            match t {
                TokenTree::Punct(p) => {
                    out.push(p.as_char());
                    if p.spacing() == Spacing::Alone || p.as_char() == '\'' {
                        if p.as_char() != '\'' {
                            out.push(' ');
                        }
                    }
                }
                other => {
                    out.push_str(&other.to_string());
                    out.push(' ');
                }
            }
        }
        out.trim().to_string()
    }

    /// Splits at commas that are not inside `<...>` (groups are single tokens already).
    fn split_top_level(tokens: &[TokenTree]) -> Vec<Vec<TokenTree>> {
        let mut parts = Vec::new();
        let mut current = Vec::new();
        let mut depth = 0i32;
        let mut previous_dash = false;
        for t in tokens {
            if is_punct(t, '<') {
                depth += 1;
            } else if is_punct(t, '>') && !previous_dash {
                depth -= 1;
            }
            previous_dash = is_punct(t, '-');
            if depth == 0 && is_punct(t, ',') {
                parts.push(std::mem::take(&mut current));
            } else {
                current.push(t.clone());
            }
        }
        if !current.is_empty() {
            parts.push(current);
        }
        parts
    }

    /// Reads leading `#[...]` attributes; doc comments come through as `doc` attributes.
    fn take_attrs(tokens: &[TokenTree], mut i: usize) -> (Vec<Attr>, usize) {
        let mut attrs = Vec::new();
        while i + 1 < tokens.len() && is_punct(&tokens[i], '#') {
            if let TokenTree::Group(g) = &tokens[i + 1] {
                if g.delimiter() == Delimiter::Bracket {
                    let inner: Vec<TokenTree> = g.stream().into_iter().collect();
                    let name = inner.first().map(|t| t.to_string()).unwrap_or_default();
                    let args = match inner.get(1) {
                        Some(TokenTree::Group(a)) => a.stream().to_string(),
                        _ => String::new(),
                    };
                    attrs.push(Attr { name, args });
                    i += 2;
                    continue;
                }
            }
            break;
        }
        (attrs, i)
    }

    fn skip_visibility(tokens: &[TokenTree], mut i: usize) -> usize {
        if i < tokens.len() && is_ident(&tokens[i], "pub") {
            i += 1;
            if let Some(TokenTree::Group(g)) = tokens.get(i) {
                if g.delimiter() == Delimiter::Parenthesis {
                    i += 1;
                }
            }
        }
        i
    }

    fn parse_fields(group_tokens: Vec<TokenTree>, tuple: bool) -> Vec<Field> {
        let mut fields = Vec::new();
        for (index, part) in split_top_level(&group_tokens).into_iter().enumerate() {
            let (attrs, i) = take_attrs(&part, 0);
            let i = skip_visibility(&part, i);
            if i >= part.len() {
                continue;
            }
            if tuple {
                fields.push(Field { member: index.to_string(), ty: to_text(&part[i..]), attrs });
            } else {
                let member = part[i].to_string();
                // name, ':', type
                fields.push(Field { member, ty: to_text(&part[i + 2..]), attrs });
            }
        }
        fields
    }

    fn parse_variants(group_tokens: Vec<TokenTree>) -> Vec<Variant> {
        let mut variants = Vec::new();
        for part in split_top_level(&group_tokens) {
            let (attrs, i) = take_attrs(&part, 0);
            if i >= part.len() {
                continue;
            }
            let name = part[i].to_string();
            let fields = match part.get(i + 1) {
                Some(TokenTree::Group(g)) if g.delimiter() == Delimiter::Brace => {
                    parse_fields(g.stream().into_iter().collect(), false)
                }
                Some(TokenTree::Group(g)) if g.delimiter() == Delimiter::Parenthesis => {
                    parse_fields(g.stream().into_iter().collect(), true)
                }
                _ => Vec::new(),
            };
            variants.push(Variant { name, fields, attrs });
        }
        variants
    }

    /// Generic parameter list: declaration text without defaults, argument text, type names.
    fn parse_generics(tokens: &[TokenTree]) -> (String, String, Vec<String>) {
        let mut decl = Vec::new();
        let mut uses = Vec::new();
        let mut type_params = Vec::new();
        for part in split_top_level(tokens) {
            // Drop a default (`= ...`) at the top level of the parameter.
            let mut depth = 0i32;
            let mut cut = part.len();
            for (k, t) in part.iter().enumerate() {
                if is_punct(t, '<') {
                    depth += 1;
                } else if is_punct(t, '>') {
                    depth -= 1;
                } else if depth == 0 && is_punct(t, '=') {
                    cut = k;
                    break;
                }
            }
            let param = &part[..cut];
            decl.push(to_text(param));
            if is_punct(&param[0], '\'') {
                uses.push(format!("'{}", param[1]));
            } else if is_ident(&param[0], "const") {
                uses.push(param[1].to_string());
            } else {
                uses.push(param[0].to_string());
                type_params.push(param[0].to_string());
            }
        }
        (decl.join(", "), uses.join(", "), type_params)
    }

    pub fn parse(input: TokenStream) -> Item {
        let tokens: Vec<TokenTree> = input.into_iter().collect();
        let (attrs, mut i) = take_attrs(&tokens, 0);
        i = skip_visibility(&tokens, i);
        let kind = match tokens[i].to_string().as_str() {
            "struct" => Kind::Struct,
            "enum" => Kind::Enum,
            "union" => Kind::Union,
            other => panic!("derive applied to `{other}`"),
        };
        let name = tokens[i + 1].to_string();
        i += 2;

        let (mut generics_decl, mut generics_use, mut type_params) = (String::new(), String::new(), Vec::new());
        if i < tokens.len() && is_punct(&tokens[i], '<') {
            let mut depth = 0i32;
            let start = i + 1;
            let mut end = start;
            for (k, t) in tokens.iter().enumerate().skip(i) {
                if is_punct(t, '<') {
                    depth += 1;
                } else if is_punct(t, '>') {
                    depth -= 1;
                    if depth == 0 {
                        end = k;
                        break;
                    }
                }
            }
            let parsed = parse_generics(&tokens[start..end]);
            generics_decl = parsed.0;
            generics_use = parsed.1;
            type_params = parsed.2;
            i = end + 1;
        }

        let mut where_tokens = Vec::new();
        let mut fields = Vec::new();
        let mut tuple_fields = false;
        let mut variants = Vec::new();
        let mut in_where = false;
        while i < tokens.len() {
            let t = &tokens[i];
            if is_ident(t, "where") {
                in_where = true;
            } else if let TokenTree::Group(g) = t {
                match g.delimiter() {
                    Delimiter::Brace => {
                        let inner: Vec<TokenTree> = g.stream().into_iter().collect();
                        if kind == Kind::Enum {
                            variants = parse_variants(inner);
                        } else {
                            fields = parse_fields(inner, false);
                        }
                        in_where = false;
                    }
                    Delimiter::Parenthesis if !in_where => {
                        fields = parse_fields(g.stream().into_iter().collect(), true);
                        tuple_fields = true;
                    }
                    _ if in_where => where_tokens.push(t.clone()),
                    _ => {}
                }
            } else if in_where && !is_punct(t, ';') {
                where_tokens.push(t.clone());
            }
            i += 1;
        }

        Item {
            kind,
            name,
            attrs,
            generics_decl,
            generics_use,
            type_params,
            where_predicates: to_text(&where_tokens),
            fields,
            tuple_fields,
            variants,
        }
    }

    /// Path of library crate `name` (e.g. `bevy_ecs`) as the crate being compiled sees it:
    /// the crate itself when it depends on it directly, else the `bevy` facade's module.
    pub fn crate_path(name: &str) -> String {
        let manifest = std::env::var("CARGO_MANIFEST_DIR")
            .ok()
            .and_then(|dir| std::fs::read_to_string(std::path::Path::new(&dir).join("Cargo.toml")).ok())
            .unwrap_or_default();
        let names_dependency = |dep: &str| {
            manifest.lines().any(|line| {
                let line = line.trim();
                line.starts_with(&format!("{dep} ="))
                    || line.starts_with(&format!("{dep}="))
                    || line.starts_with(&format!("{dep}.workspace"))
                    || line == format!("[dependencies.{dep}]")
            })
        };
        if std::env::var("CARGO_PKG_NAME").map(|p| p == name).unwrap_or(false) || names_dependency(name) {
            format!("::{name}")
        } else if names_dependency("bevy") {
            match name.strip_prefix("bevy_") {
                Some(module) => format!("::bevy::{module}"),
                None => "::bevy".to_string(),
            }
        } else {
            format!("::{name}")
        }
    }

    /// Whether the crate being compiled is one of this description's crates (a sibling of
    /// this support folder): their types mirror Bevy's, whose derives Bevy trusts, so the
    /// field checks meant for the games' own types are skipped there.
    pub fn in_description() -> bool {
        std::env::var("CARGO_MANIFEST_DIR")
            .map(|dir| std::path::Path::new(&dir).join("../_macro_support/derive_input.rs").exists())
            .unwrap_or(false)
    }

    /// Text to tokens; a derive that writes invalid text is a bug of the description.
    pub fn emit(text: String) -> TokenStream {
        text.parse().unwrap_or_else(|e| panic!("derive output does not parse: {e:?}\n{text}"))
    }

    /// A compile error at the derive's call site.
    pub fn error(message: &str) -> TokenStream {
        emit(format!("::core::compile_error!({message:?});"))
    }

    /// `const _: () = { ... };` block asserting that each type satisfies `bound`.
    pub fn assert_types(item: &Item, types: &[String], bound: &str) -> String {
        if types.is_empty() {
            return String::new();
        }
        let mut body = String::new();
        for (k, ty) in types.iter().enumerate() {
            body.push_str(&format!(
                "fn __assert_{k}{g}() {w} {{ fn __check<T: {bound} + ?Sized>() {{}} __check::<{ty}>(); }}\n",
                g = item.impl_generics(),
                w = item.where_clause(&[]),
            ));
        }
        format!("const _: () = {{ {body} }};")
    }
}
