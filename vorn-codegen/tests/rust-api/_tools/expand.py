#!/usr/bin/env python3
"""Expands the description's `*.rs.in` templates into `*.rs`.

A template is Rust written by hand plus directive lines that pull signatures from a
library's source (see stubs.py); the expansion is committed next to the template.

  //@ source <mirror-dir> <rev>           library repository and tag for what follows
  //@ known Name Name ...                 names the stubs may mention (adds to the set)
  //@ impls <path> <Type|*> [Trait-regex] impl blocks of <path> for <Type> (or all; optionally only
                                          those whose header matches Trait-regex), keeping
                                          items that mention known names only
  //@ methods <path> <anchor-regex> name ...   named functions/constants after anchor
  //@ traits <path> <Trait>               a trait definition
  //@ types <path> <Name> ...             struct and enum definitions

usage: expand.py [TEMPLATE.rs.in ...]   (default: every template under the description)
"""
import os
import re
import shlex
import sys

sys.path.insert(0, os.path.dirname(__file__))
import stubs  # noqa: E402

API = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MIRRORS = os.environ.get("MIRRORS", "/work/.mirror")


def expand(template):
    repo, rev = os.path.join(MIRRORS, "bevyengine+bevy/repo"), "v0.18.1"
    known = set()
    out = []
    for line in open(template):
        stripped = line.strip()
        if not stripped.startswith("//@ "):
            out.append(line.rstrip("\n"))
            continue
        words = shlex.split(stripped[4:])
        kind, args = words[0], words[1:]
        if kind == "source":
            repo, rev = os.path.join(MIRRORS, args[0], "repo"), args[1]
        elif kind == "known":
            known.update(args)
        elif kind == "impls":
            path, ty = args[0], args[1]
            trait_re = re.compile(args[2]) if len(args) > 2 else None
            self_ty = re.compile(".*" if ty == "*" else rf"(\bfor\s+&?(mut\s+)?{re.escape(ty)}\b|^(unsafe\s+)?impl(<[^{{]*?>)?\s+{re.escape(ty)}\b)")
            filt = stubs.known_filter(known | {ty})

            def keep(header, self_ty=self_ty, trait_re=trait_re, filt=filt):
                return bool(self_ty.search(header)) and filt(header) and (trait_re is None or trait_re.search(header))

            out.append(stubs.impl_stubs(repo, rev, path, keep=keep, keep_item=filt))
        elif kind == "methods":
            path, anchor, names = args[0], args[1], args[2:]
            out.append(stubs.method_stubs(repo, rev, path, anchor, names))
        elif kind == "types":
            path, names = args[0], args[1:]
            out.append("\n\n".join(stubs.type_def(repo, rev, path, n, known) for n in names))
        elif kind == "traits":
            path, name = args
            out.append(stubs.trait_stubs(repo, rev, path, keep=lambda h, n=name: re.match(rf"pub trait {n}\b", h)))
        else:
            raise ValueError(f"{template}: unknown directive {kind}")
    target = template[: -len(".in")]
    with open(target, "w") as f:
        f.write("// Expanded from " + os.path.basename(template) + " by _tools/expand.py; edit the template.\n")
        f.write("\n".join(out) + "\n")


def main():
    templates = sys.argv[1:] or [
        os.path.join(d, f) for d, _, files in os.walk(API) for f in files if f.endswith(".rs.in")
    ]
    for template in sorted(templates):
        expand(template)


if __name__ == "__main__":
    main()
