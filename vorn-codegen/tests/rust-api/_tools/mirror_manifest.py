#!/usr/bin/env python3
"""Writes a description crate's Cargo.toml from the library's real manifest.

The package name, version and edition, every feature name and every dependency on a
crate that this description also holds are kept as the library declares them (same
`default-features`, `features`, `optional`, target tables), so that Cargo's feature
unification works on the description exactly as on the library. Dependencies on crates
the description does not hold are dropped, with the feature entries that name them; a
dropped optional dependency that was also an implicit feature stays as an empty feature.

usage: mirror_manifest.py MANIFEST.toml VERSION SOURCE_NOTE KEPT_CRATES_FILE > Cargo.toml
  MANIFEST.toml    the library's manifest (e.g. from `git show v0.18.1:crates/x/Cargo.toml`)
  VERSION          version to write when the manifest inherits it from a workspace
  SOURCE_NOTE      where the manifest comes from, written in the header comment
  KEPT_CRATES_FILE one crate name per line: the crates this description holds
"""
import sys
import tomllib


def toml_value(value):
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, str):
        return '"' + value.replace("\\", "\\\\").replace('"', '\\"') + '"'
    if isinstance(value, list):
        return "[" + ", ".join(toml_value(v) for v in value) + "]"
    if isinstance(value, dict):
        return "{ " + ", ".join(f"{key(k)} = {toml_value(v)}" for k, v in value.items()) + " }"
    return str(value)


def key(name):
    return name if all(c.isalnum() or c in "-_" for c in name) else toml_value(name)


def dependency_entry(entry):
    if isinstance(entry, str):
        return {"version": entry}
    kept = {}
    for field in ("package", "version", "default-features", "features", "optional"):
        if field in entry:
            kept[field] = entry[field]
    if "default_features" in entry:
        kept["default-features"] = entry["default_features"]
    return kept


def crate_name(dep_key, entry):
    if isinstance(entry, dict) and "package" in entry:
        return entry["package"]
    return dep_key


def main():
    manifest_path, version, source_note, kept_path = sys.argv[1:5]
    with open(manifest_path, "rb") as f:
        manifest = tomllib.load(f)
    with open(kept_path) as f:
        kept_crates = {line.strip() for line in f if line.strip()}

    package = manifest["package"]
    tables = []  # (header, {dep_key: entry})
    dropped_optional = set()
    kept_keys = set()

    def collect(header, deps):
        kept = {}
        for dep_key, entry in deps.items():
            name = crate_name(dep_key, entry)
            inherited = isinstance(entry, dict) and "version" not in entry
            if name in kept_crates and not inherited:
                kept[dep_key] = dependency_entry(entry)
                kept_keys.add(dep_key)
            elif isinstance(entry, dict) and entry.get("optional"):
                dropped_optional.add(dep_key)
        if kept:
            tables.append((header, kept))

    collect("dependencies", manifest.get("dependencies", {}))
    for target, body in manifest.get("target", {}).items():
        if "dependencies" in body:
            collect(f"target.{toml_value(target) if not target.startswith('cfg') else repr_target(target)}.dependencies",
                    body["dependencies"])

    features = manifest.get("features", {})
    explicit_dep_features = {entry[4:] for values in features.values() for entry in values if entry.startswith("dep:")}

    def keep_entry(entry):
        if entry.startswith("dep:"):
            return entry[4:] in kept_keys
        if "/" in entry:
            return entry.split("/", 1)[0].rstrip("?") in kept_keys
        if entry in features or entry in kept_keys:
            return True
        return entry in dropped_optional and entry not in explicit_dep_features

    out = []
    out.append(f"# Mirrors {source_note}: the same features; dependencies narrowed to the crates of this")
    out.append("# description (see ../README.md). Written by _tools/mirror_manifest.py.")
    out.append("[package]")
    out.append(f'name = {toml_value(package["name"])}')
    pkg_version = package.get("version")
    out.append(f"version = {toml_value(pkg_version if isinstance(pkg_version, str) else version)}")
    edition = package.get("edition")
    out.append(f"edition = {toml_value(edition if isinstance(edition, str) else '2021')}")
    out.append("")
    lib = manifest.get("lib", {})
    if lib.get("proc-macro") or lib.get("proc_macro") or "name" in lib:
        out.append("[lib]")
        if "name" in lib:
            out.append(f'name = {toml_value(lib["name"])}')
        if lib.get("proc-macro") or lib.get("proc_macro"):
            out.append("proc-macro = true")
        out.append("")
    out.append("[features]")
    for name, values in features.items():
        out.append(f"{key(name)} = {toml_value([v for v in values if keep_entry(v)])}")
    for dep in sorted(dropped_optional - explicit_dep_features - set(features)):
        out.append(f"{key(dep)} = []")
    for header, deps in tables:
        out.append("")
        out.append(f"[{header}]")
        for dep_key, entry in deps.items():
            out.append(f"{key(dep_key)} = {toml_value(entry)}")
    print("\n".join(out))


def repr_target(target):
    return "'" + target + "'"


if __name__ == "__main__":
    main()
