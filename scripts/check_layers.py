#!/usr/bin/env python3
"""Fails on an include that goes up a layer.

Usage: check_layers.py LAYERS_TXT ROOT

LAYERS_TXT is written by the build: one line per library, lowest layer first
(name|folders|direct deps|uses SDL), then one per test binary (test:name|folders of
tests/|libraries it links|). Every file under ROOT/src belongs to the library whose
folder holds it, every file under ROOT/tests to the test binary whose folder holds it.
A library's file may include headers of its own library and of the libraries below it,
and its sources include headers of exactly the libraries it names as direct
dependencies; a test may include what its binary links. SDL headers appear only where
SDL is linked.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def read_layers(path):
    layers, tests = [], []
    with open(path) as f:
        for line in f:
            line = line.strip()
            if not line:
                continue
            name, folders, deps, sdl = line.split("|")
            entry = {
                "name": name,
                "folders": [d for d in folders.split(",") if d],
                "deps": [d for d in deps.split(",") if d],
                "sdl": sdl == "1",
            }
            (tests if name.startswith("test:") else layers).append(entry)
    return layers, tests


def owner(layers, rel):
    """The library whose folder holds `rel` (a path below src/ or tests/), or None."""
    best, best_len = None, -1
    directory = os.path.dirname(rel)
    for layer in layers:
        for folder in layer["folders"]:
            if folder.endswith("/."):
                if directory == folder[:-2] and len(folder) > best_len:
                    best, best_len = layer["name"], len(folder)
            elif (rel.startswith(folder + "/")) and len(folder) > best_len:
                best, best_len = layer["name"], len(folder)
    return best


def closure(by_name, name):
    seen, stack = set(), list(by_name[name]["deps"])
    while stack:
        dep = stack.pop()
        if dep in seen or dep not in by_name:
            continue
        seen.add(dep)
        stack.extend(by_name[dep]["deps"])
    return seen


def main():
    layers_txt, root = sys.argv[1], sys.argv[2]
    layers, tests = read_layers(layers_txt)
    by_name = {layer["name"]: layer for layer in layers}
    below = {name: closure(by_name, name) for name in by_name}
    # What each test binary sees: the libraries it links and all below them.
    sees = {}
    for test in tests:
        seen = set()
        for lib in test["deps"]:
            seen |= {lib} | below.get(lib, set())
        sees[test["name"]] = seen
    errors = []
    used = {name: set() for name in by_name}

    for tree in ("src", "tests"):
        base = os.path.join(root, tree)
        for directory, _, files in os.walk(base):
            for file in sorted(files):
                if not file.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(directory, file)
                rel = os.path.relpath(path, base)
                lib = owner(layers if tree == "src" else tests, rel)
                if lib is None:
                    continue  # the program's entry, and tests outside the per-library binaries
                allowed = below[lib] if tree == "src" else sees[lib]
                links_sdl = by_name[lib]["sdl"] if tree == "src" else any(by_name[l]["sdl"] for l in allowed)
                with open(path, encoding="utf-8") as f:
                    lines = f.readlines()
                for number, line in enumerate(lines, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    kind, target = m.groups()
                    where = f"{tree}/{rel}:{number}"
                    if target.startswith(("SDL", "SDL2/")):
                        if not links_sdl:
                            errors.append(f"{where}: {lib} does not link SDL but includes <{target}>")
                        continue
                    if kind != '"':
                        continue
                    if os.path.exists(os.path.join(root, "src", target)):
                        target_lib = owner(layers, target)
                    elif tree == "tests" and os.path.exists(os.path.join(root, "tests", target)):
                        target_lib = owner(layers, target)
                    else:
                        continue  # generated or outside the libraries
                    if target_lib is None or target_lib == lib:
                        continue
                    if target_lib not in allowed:
                        errors.append(f"{where}: {lib} includes \"{target}\" of {target_lib}, "
                                      f"which is not below it")
                    elif tree == "src":
                        used[lib].add(target_lib)
                        if target_lib not in by_name[lib]["deps"]:
                            errors.append(f"{where}: {lib} includes \"{target}\" of {target_lib} "
                                          f"without naming it as a dependency")

    for layer in layers:
        for dep in layer["deps"]:
            if dep in by_name and dep not in used[layer["name"]]:
                errors.append(f"src/CMakeLists.txt: {layer['name']} names {dep} as a dependency "
                              f"but includes none of its headers")

    for error in errors:
        print(error)
    print(f"layers: {len(layers)} libraries checked, {len(errors)} faults")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
