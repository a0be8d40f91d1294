"""Signature stubs read from a library's source at a tag.

`method_stubs(repo, rev, path, anchor, names)` finds, after the first line matching the
regular expression `anchor` (the `impl` block), each public function or constant named in
`names` and returns it as a description item: a comment citing `path:line`, the signature
exactly as the library writes it, and a `todo!()` body (constants keep their value
expression, which for the described types is plain data). Nothing but the signature is taken.
"""
import os
import re
import subprocess
import sys


def source(repo, rev, path):
    return subprocess.run(
        ["git", "-C", repo, "show", f"{rev}:{path}"], check=True, capture_output=True, text=True
    ).stdout.split("\n")


def _signature(lines, start):
    """Lines of the signature starting at `start`, up to (not including) the body's `{`."""
    text = []
    depth = 0
    for i in range(start, len(lines)):
        line = lines[i]
        for j, c in enumerate(line):
            if c in "(<[":
                depth += 1
            elif c in ")>]" and not (c == ">" and j > 0 and line[j - 1] == "-"):
                depth -= 1
            elif c == "{" and depth == 0:
                text.append(line[:j].rstrip())
                return "\n".join(text).strip()
        text.append(line.rstrip())
    raise ValueError(f"no body after line {start + 1}")


def method_stubs(repo, rev, path, anchor, names, indent="    ", display=None):
    lines = source(repo, rev, path)
    begin = next(i for i, l in enumerate(lines) if re.search(anchor, l))
    out = []
    for name in names:
        pattern = re.compile(rf"^\s*pub (const )?(unsafe )?fn {re.escape(name)}\b")
        const_pattern = re.compile(rf"^\s*pub const {re.escape(name)}\s*:")
        index = next(
            (i for i in range(begin, len(lines)) if pattern.search(lines[i]) or const_pattern.search(lines[i])),
            None,
        )
        if index is None:
            raise ValueError(f"{name} not found in {path} after {anchor!r}")
        cite = f"{indent}// {display or path}:{index + 1}"
        if const_pattern.search(lines[index]):
            decl = lines[index].strip()
            k = index
            while not decl.endswith(";"):
                k += 1
                decl += " " + lines[k].strip()
            out.append(f"{cite}\n{indent}{decl}")
            continue
        signature = _signature(lines, index)
        const_body = _const_body(lines, index) if re.search(r"pub const fn", lines[index]) else None
        signature = "\n".join(indent + l.strip() for l in signature.split("\n"))
        body = f"{{\n{indent}    {const_body}\n{indent}}}" if const_body else _body(signature, indent)
        out.append(f"{cite}\n{signature} {body}")
    return "\n\n".join(out)


def _body_end(lines, start):
    """Line index where the body (the first `{` at nesting depth 0) opened at or after `start`
    closes; braces inside string and character literals are not counted."""
    depth = 0
    nesting = 0
    opened = False
    for i in range(start, len(lines)):
        line = lines[i]
        k = 0
        while k < len(line):
            c = line[k]
            if c == '"':
                k += 1
                while k < len(line) and line[k] != '"':
                    k += 2 if line[k] == "\\" else 1
            elif c == "'" and k + 2 < len(line) and (line[k + 2] == "'" or line[k + 1] == "\\"):
                k = line.index("'", k + 2)
            elif c == "/" and line[k : k + 2] == "//":
                break
            elif not opened and c in "(<[":
                nesting += 1
            elif not opened and c in ")>]" and not (c == ">" and k > 0 and line[k - 1] == "-"):
                nesting -= 1
            elif c == "{" and (opened or nesting == 0):
                opened = True
                depth += 1
            elif c == "}" and opened:
                depth -= 1
                if depth == 0:
                    return i
            k += 1
    raise ValueError(f"unclosed body from line {start + 1}")


def _concrete(ret):
    """The return type with each `impl (Into)Iterator<Item = X>` replaced by a vector type of
    `X`, or `None` when some other `impl Trait` remains."""
    out = ""
    i = 0
    while i < len(ret):
        m = re.match(r"impl\s+(Into|ExactSize|DoubleEnded)?Iterator<Item\s*=\s*", ret[i:])
        if not m:
            out += ret[i]
            i += 1
            continue
        j = i + m.end()
        depth = 1
        k = j
        while k < len(ret) and depth:
            if ret[k] == "<":
                depth += 1
            elif ret[k] == ">" and ret[k - 1] != "-":
                depth -= 1
            k += 1
        item = ret[j : k - 1]
        # drop `+ 'a` / `+ use<..>` bounds that follow
        rest = re.match(r"(\s*\+\s*('[a-z_]+|use<[^>]*>|Send|Sync))*", ret[k:])
        kind = "::std::vec::Vec" if m.group(1) == "Into" else "::std::vec::IntoIter"
        out += f"{kind}<{item}>"
        i = k + rest.end()
    return None if re.search(r"\bimpl\s", out) else out


def _body(signature, indent="    "):
    """A `todo!()` body; a return type naming `impl Iterator<Item = T>` gets a typed
    placeholder, since `!` implements no iterator trait."""
    m = re.search(r"->\s*(.*?)\s*(\bwhere\b.*)?$", signature)
    if m and "impl " in m.group(1):
        concrete = _concrete(m.group(1))
        if concrete:
            return f"{{\n{indent}    let value: {concrete} = todo!();\n{indent}    value\n{indent}}}"
    return f"{{\n{indent}    todo!()\n{indent}}}"


def _const_body(lines, start):
    """The body of the `const fn` at `start` when it is a single constructor expression (what
    constants are built from); `None` otherwise."""
    end = _body_end(lines, start)
    text = " ".join(l.strip() for l in lines[start : end + 1])
    signature = " ".join(l.strip() for l in _signature(lines, start).split("\n")).rstrip().rstrip("{").rstrip()
    open_at = text.find("{", min(len(signature), len(text) - 1))
    if open_at < 0:
        return None
    body = text[open_at + 1 : text.rindex("}")].strip()
    if re.search(r"\b(let|if|match|loop|while|for|unsafe|assert)\b|;", body.rstrip(";")):
        return None
    if not re.match(r"^(Self|[A-Z][A-Za-z0-9]*)(::[A-Za-z_0-9]+)*\s*[({]|^Self$", body):
        return None
    return body


def _block_end(lines, start):
    """Index of the `}` closing the top-level block that starts at `start`."""
    for i in range(start + 1, len(lines)):
        if lines[i].startswith("}"):
            return i
    raise ValueError(f"unclosed block at line {start + 1}")


def _item_cfgs(lines, j):
    """`#[cfg(...)]` attributes written above line j (doc comments and other attributes skipped)."""
    cfgs = []
    k = j - 1
    while k >= 0:
        s = lines[k].strip()
        if s.startswith("#[cfg(") and s.endswith(")]"):
            cfgs.insert(0, s)
        elif not (s.startswith("///") or s.startswith("//") or s.startswith("#[") or s == ""):
            break
        elif s == "":
            break
        k -= 1
    return "".join(c + "\n    " for c in cfgs)


def impl_stubs(repo, rev, path, keep, display=None, keep_item=lambda text: True, skip_names=(), const_bodies=True):
    """Every top-level `impl` block of `path` whose header text satisfies `keep(header)`,
    with its `type` and `const` items and function signatures, bodies replaced by `todo!()`;
    `#[cfg]` attributes on the block are kept. Items for which `keep_item(text)` is false, or
    functions named in `skip_names`, are left out."""
    lines = source(repo, rev, path)
    out = []
    i = 0
    while i < len(lines):
        if not re.match(r"^(unsafe )?impl[<\s]", lines[i]):
            i += 1
            continue
        attrs = []
        k = i - 1
        while k >= 0 and lines[k].startswith("#["):
            if lines[k].startswith("#[cfg"):
                attrs.insert(0, lines[k])
            k -= 1
        header_end = i
        while not lines[header_end].rstrip().endswith(("{", "{}")):
            header_end += 1
        header = " ".join(l.strip() for l in lines[i : header_end + 1])
        if header.endswith("{}"):
            if keep(header):
                out.append("\n".join(attrs + [f"// {display or path}:{i + 1}", header]))
            i = header_end + 1
            continue
        end = _block_end(lines, header_end)
        if not keep(header):
            i = end + 1
            continue
        items = []
        # A trait implementation keeps all its items (it would not compile without them).
        keep_this = keep_item if " for " not in header else (lambda text: True)
        j = header_end + 1
        while j < end:
            stripped = lines[j].strip()
            if re.match(r"^(pub )?(type|const) [A-Za-z_0-9]+\s*[:=<]", stripped):
                decl = re.sub(r"\s*//.*$", "", stripped)
                while not decl.endswith(";") or decl.count("{") != decl.count("}"):
                    j += 1
                    decl += " " + re.sub(r"\s*//.*$", "", lines[j].strip())
                if keep_this(decl):
                    items.append(f"    // {display or path}:{j + 1}\n    " + _item_cfgs(lines, j) + decl)
            elif re.match(r"^(pub )?(const )?(unsafe )?fn ", stripped):
                start = j
                signature = " ".join(s.strip() for s in _signature(lines, j).split("\n"))
                name = re.match(r"^(pub )?(const )?(unsafe )?fn ([A-Za-z_0-9]+)", stripped).group(4)
                if keep_this(signature) and name not in skip_names:
                    const_body = _const_body(lines, start) if const_bodies and re.match(r"^(pub )?const fn", stripped) else None
                    body = f"{{\n        {const_body}\n    }}" if const_body else _body(signature)
                    items.append(f"    // {display or path}:{start + 1}\n    " + _item_cfgs(lines, start) + signature + " " + body)
                j = _body_end(lines, j)
            j += 1
        body = "\n".join(items)
        out.append("\n".join(attrs + [f"// {display or path}:{i + 1}", header] + ([body] if body else []) + ["}"]))
        i = end + 1
    return "\n\n".join(out)


def trait_stubs(repo, rev, path, keep=lambda header: True, display=None):
    """Every top-level `pub trait` of `path` whose header satisfies `keep`: its associated
    types and method signatures; provided methods get a `todo!()` body."""
    lines = source(repo, rev, path)
    out = []
    i = 0
    while i < len(lines):
        if not lines[i].startswith("pub trait "):
            i += 1
            continue
        header_end = i
        while not lines[header_end].rstrip().endswith("{"):
            header_end += 1
        header = " ".join(l.strip() for l in lines[i : header_end + 1])
        end = _block_end(lines, header_end)
        if not keep(header):
            i = end + 1
            continue
        items = []
        j = header_end + 1
        while j < end:
            stripped = lines[j].strip()
            if re.match(r"^(type|const) [A-Za-z_0-9]+", stripped):
                decl = stripped
                while not decl.endswith(";"):
                    j += 1
                    decl += " " + lines[j].strip()
                items.append(f"    // {display or path}:{j + 1}\n    " + decl)
            elif re.match(r"^(unsafe )?fn ", stripped):
                start = j
                text = stripped
                k = j
                while not (text.rstrip().endswith(";") or "{" in text):
                    k += 1
                    text += " " + lines[k].strip()
                cfgs = _item_cfgs(lines, start)
                if text.rstrip().endswith(";") and "{" not in text:
                    items.append(f"    // {display or path}:{start + 1}\n    " + cfgs + text)
                    j = k
                else:
                    signature = " ".join(s.strip() for s in _signature(lines, j).split("\n"))
                    items.append(f"    // {display or path}:{start + 1}\n    " + cfgs + signature + " {\n        todo!()\n    }")
                    j = _body_end(lines, j)
            j += 1
        out.append("\n".join([f"// {display or path}:{i + 1}", header] + items + ["}"]))
        i = end + 1
    return "\n\n".join(out)


STD_NAMES = {
    "Self", "Option", "Some", "None", "Result", "Ok", "Err", "Vec", "String", "Box", "Cow", "Arc",
    "Rc", "PhantomData", "Default", "Clone", "Copy", "Debug", "Display", "Hash", "Hasher", "Eq",
    "PartialEq", "Ord", "PartialOrd", "Ordering", "Send", "Sync", "Sized", "Fn", "FnMut", "FnOnce",
    "Iterator", "IntoIterator", "DoubleEndedIterator", "ExactSizeIterator", "From", "Into",
    "TryFrom", "AsRef", "AsMut", "Deref", "DerefMut", "Add", "Sub", "Mul", "Div", "Rem", "Neg",
    "AddAssign", "SubAssign", "MulAssign", "DivAssign", "RemAssign", "Not", "Index", "IndexMut",
    "Range", "RangeInclusive", "Duration", "Path", "PathBuf", "HashMap", "HashSet", "Formatter",
    "Sum", "Product", "Any", "TypeId", "NonZero", "Error", "FromIterator", "Extend", "Borrow",
    "Target", "Output", "Item", "IntoIter", "Rhs", "TryInto", "ToString", "Future", "Unpin",
    "Infallible", "AtomicBool", "Mutex", "RwLock", "Ord", "Write", "Read", "Instant", "SystemTime",
}


# Libraries the description does not have; a path through them leaves the item out.
FOREIGN_CRATES = {
    "gltf", "cosmic_text", "rodio", "cpal", "petgraph", "naga", "naga_oil", "taffy", "accesskit",
    "ron", "smallvec", "tracing", "derive_more", "gilrs", "wgpu_hal", "offset_allocator",
}


def known_filter(known):
    """Predicate on item text: every capitalised identifier is a generic parameter (one or
    two capitals), a standard name, or a name in `known`."""
    names = set(known) | STD_NAMES

    def keep(text):
        for owner, ident in re.findall(r"(?:\b([A-Za-z_][A-Za-z0-9_]*)::)?\b([A-Z][A-Za-z0-9_]*)\b", re.sub(r'"[^"]*"', "", text)):
            if owner and owner[0].isupper():
                continue  # an associated item or variant of a type: `VertexFormat::Float32x4`
            if owner in FOREIGN_CRATES:
                if os.environ.get("STUBS_VERBOSE"):
                    print(f"left out ({owner}::{ident}): {text[:120]}", file=sys.stderr)
                return False
            if ident in names or re.fullmatch(r"[A-Z][A-Z0-9]?|[A-Z][A-Z0-9_]*", ident):
                continue
            if os.environ.get("STUBS_VERBOSE"):
                print(f"left out ({ident}): {text[:120]}", file=sys.stderr)
            return False
        return True

    return keep


def _split_top(text):
    """Splits at commas outside brackets."""
    parts, depth, current = [], 0, ""
    for c in text:
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        if c == "," and depth == 0:
            parts.append(current.strip())
            current = ""
        else:
            current += c
    if current.strip():
        parts.append(current.strip())
    return parts


def _attributes(block):
    """The contents of each `#[...]` attribute in `block`."""
    out, i = [], 0
    while True:
        i = block.find("#[", i)
        if i < 0:
            return out
        depth, j = 0, i + 1
        while j < len(block):
            if block[j] == "[":
                depth += 1
            elif block[j] == "]":
                depth -= 1
                if depth == 0:
                    break
            j += 1
        out.append(block[i + 2 : j].strip())
        i = j


STD_DERIVES = {"Clone", "Copy", "Debug", "PartialEq", "Eq", "Hash", "Default", "PartialOrd", "Ord"}


def type_def(repo, rev, path, name, known, display=None):
    """The definition of struct or enum `name`: its `#[derive]` list narrowed to the standard
    derives and the known ones, `#[repr]`, `#[component]` and `#[default]` attributes, and its
    fields and variants as written (documentation dropped). A private field whose type is not
    known becomes a private `()` placeholder, which keeps the struct unbuildable from outside."""
    lines = source(repo, rev, path)
    start = next(i for i, l in enumerate(lines) if re.match(rf"^pub (struct|enum) {re.escape(name)}\b", l))
    attrs = []
    k = start - 1
    while k >= 0 and (lines[k].startswith("#[") or lines[k].startswith("///") or lines[k].startswith("    ") or lines[k].startswith(")]")):
        k -= 1
    block = " ".join(l.strip() for l in lines[k + 1 : start] if not l.strip().startswith("///"))
    for attr in _attributes(block):
        cond = None
        parts = [attr]
        if attr.startswith("cfg_attr("):
            inner = _split_top(attr[len("cfg_attr(") : -1])
            cond, parts = inner[0], inner[1:]
        kept = []
        for part in parts:
            m = re.fullmatch(r"derive\((.*)\)", part, re.S)
            if m:
                derives = [d.strip() for d in m.group(1).split(",") if d.strip()]
                derives = [d for d in derives if d in STD_DERIVES or d in known]
                if derives:
                    kept.append(f"derive({', '.join(derives)})")
            elif re.match(r"(repr|component|bind_group_data)\(", part):
                kept.append(part)
        for part in kept:
            attrs.append(f"#[cfg_attr({cond}, {part})]" if cond else f"#[{part}]")
    filt = known_filter(known)
    first = lines[start]
    if first.rstrip().endswith(";"):
        body = first
    else:
        closer = ")" if first.rstrip().endswith("(") else "}"
        end = next(i for i in range(start + 1, len(lines)) if lines[i].startswith(closer))
        kept = [first]
        private_placeholder = False
        in_attr = 0
        pending = []  # `#[cfg]` lines waiting for the field or variant they belong to
        from_impls = []

        def keep_line(text):
            kept.extend(pending + [text])
            pending.clear()

        # A struct variant spread over lines is kept whole or not at all: a variant missing
        # one of its fields would accept a literal the library refuses.
        variant_start = None
        variant_broken = False

        for line in lines[start + 1 : end]:
            s = line.strip()
            if in_attr:
                in_attr += s.count("[") - s.count("]")
                continue
            if s.startswith("#[cfg(") and s.endswith(")]"):
                pending.append("    " + s)
                continue
            if s.startswith("#[") and s != "#[default]":
                in_attr = s.count("[") - s.count("]")
                continue
            if not s or s.startswith("//"):
                continue
            from_field = re.match(r"^([A-Za-z0-9_]+)\(#\[from\]\s*([^)]*)\),?$", s)
            s = re.sub(r"#\[[^\]]*\]\s*", "", s) if s != "#[default]" else s
            if first.startswith("pub enum") and variant_start is not None:
                if s.startswith("}"):
                    if variant_broken:
                        if os.environ.get("STUBS_VERBOSE"):
                            print(f"left out (a field of it): {kept[variant_start].strip()}", file=sys.stderr)
                        del kept[variant_start:]
                    else:
                        keep_line("    " + s)
                    variant_start, variant_broken = None, False
                elif filt(re.sub(r"^[A-Za-z0-9_]+\s*=?", "", s)):
                    keep_line("    " + s)
                else:
                    pending.clear()
                    variant_broken = True
            elif first.startswith("pub enum") and s != "#[default]":
                # A variant whose fields name undescribed types is left out.
                if filt(re.sub(r"^[A-Za-z0-9_]+\s*=?", "", s)):
                    if s.endswith("{"):
                        variant_start = len(kept)
                    keep_line("    " + s)
                    if from_field:
                        # thiserror's `#[from]`
                        from_impls.append(
                            f"// thiserror `#[from]` on {name}::{from_field.group(1)}\n"
                            f"impl From<{from_field.group(2).strip()}> for {name} {{\n"
                            f"    fn from(source: {from_field.group(2).strip()}) -> Self {{\n        todo!()\n    }}\n}}"
                        )
                else:
                    pending.clear()
            elif s == "#[default]":
                keep_line("    " + s)
            elif s.startswith("pub ") and not s.startswith("pub("):
                # A public field of an undescribed type becomes part of the private placeholder.
                if filt(s.split(":", 1)[-1]):
                    keep_line("    " + s)
                else:
                    pending.clear()
                    private_placeholder = True
            elif re.match(r"^(pub\([a-z]+\)\s+)?[a-z_][a-z_0-9]*\s*:", s):
                # A private field of a described type is kept (constant constructors name it).
                if filt(re.sub(r"^[A-Za-z0-9_]+\s*=?", "", s)):
                    keep_line("    " + s)
                else:
                    pending.clear()
                    private_placeholder = True
            else:
                keep_line("    " + s)
        if private_placeholder:
            params = _type_params(first)
            kept.append(f"    _private: core::marker::PhantomData<fn() -> ({', '.join(params)},)>," if params else "    _private: (),")
        kept.append(lines[end].strip())
        body = "\n".join(kept)
    extra = _derive_more(block, name, body)
    if not first.rstrip().endswith(";"):
        extra = extra + from_impls
    return "\n".join([f"// {display or path}:{start + 1}"] + attrs + [body] + extra)


def _type_params(header):
    """The type parameters of a struct header such as `pub struct A<'a, T: B, const N: usize> {`."""
    m = re.match(r"^\s*pub (struct|enum) [A-Za-z0-9_]+<", header)
    if not m:
        return []
    params = []
    depth, parts, current = 1, [], ""
    for c in header[m.end():]:
        depth += c in "<([" and 1 or (c in ">)]" and -1 or 0)
        if depth == 0:
            break
        if c == "," and depth == 1:
            parts.append(current)
            current = ""
        else:
            current += c
    for part in parts + [current]:
        part = part.strip()
        if part.startswith("'"):
            params.append("&" + re.split(r"[:=\s]", part)[0] + " ()")
        elif part and not part.startswith("const "):
            params.append(re.split(r"[:=\s]", part)[0])
    return params


def _derive_more(block, name, body):
    """`derive_more`'s `From` and `Into` on newtypes and one-field enum variants, written as
    the `From` implementations they generate."""
    out = []
    derives = set()
    for m in re.finditer(r"derive\(([^)]*)\)", block):
        derives.update(d.strip() for d in m.group(1).split(","))
    generics = re.match(r"pub (struct|enum) [A-Za-z0-9_]+(<[^>]*>)?", body)
    if generics and generics.group(2):
        return out
    newtype = re.match(rf"pub struct {re.escape(name)}\((pub )?([^;]+)\);", body)
    if "From" in derives:
        if newtype:
            out.append(f"impl From<{newtype.group(2)}> for {name} {{\n    fn from(value: {newtype.group(2)}) -> Self {{\n        todo!()\n    }}\n}}")
        elif body.startswith("pub enum"):
            for v, ty in re.findall(r"^\s+([A-Z][A-Za-z0-9]*)\(([^,()]+)\),?$", body, re.M):
                out.append(f"impl From<{ty}> for {name} {{\n    fn from(value: {ty}) -> Self {{\n        todo!()\n    }}\n}}")
    if "Into" in derives and newtype:
        out.append(f"impl From<{name}> for {newtype.group(2)} {{\n    fn from(value: {name}) -> Self {{\n        todo!()\n    }}\n}}")
    if out:
        out.insert(0, "// `derive_more` conversions of the definition above")
    return out
