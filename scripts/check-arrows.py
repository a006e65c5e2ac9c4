#!/usr/bin/env python3
# check-arrows.py -- checks that the game's includes point down: runtime < room < characters <
# scoring < shell.
#
# Reads the #include "..." lines of the five subsystem folders. A module is a .cpp and its .h (the
# same path without the ending). Fails on an include of a higher folder (the row painter, which
# draws the characters and the back wall in row order, excepted) and on any circle of modules
# outside runtime/; prints the circles inside runtime/ without failing. Run by ./test.sh (CTest);
# the argument is the source folder, the script's parent folder by default.
import os
import re
import sys

ORDER = ["runtime", "room", "characters", "scoring", "shell"]  # each may include those before it
ALLOWED_UP = {"room/row_painter.cpp"}  # the row painter draws the actors and the back wall
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def read_includes(root):
    """{file: [(line number, included file)]} for every .h and .cpp of the five folders."""
    includes = {}
    for folder in ORDER:
        for name in sorted(os.listdir(os.path.join(root, folder))):
            if not name.endswith((".h", ".cpp")):
                continue
            path = folder + "/" + name
            with open(os.path.join(root, path), encoding="utf-8") as source:
                includes[path] = [(n, m.group(1)) for n, line in enumerate(source, 1)
                                  if (m := INCLUDE.match(line))]
    return includes


def module_of(path):
    return os.path.splitext(path)[0]


def layer_of(path):
    folder = path.split("/")[0]
    return ORDER.index(folder) if folder in ORDER else None


def circles(edges):
    """The strongly connected components of more than one module (Tarjan), each sorted."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for target in sorted(edges.get(node, ())):
            if target not in index:
                visit(target)
                low[node] = min(low[node], low[target])
            elif target in on_stack:
                low[node] = min(low[node], index[target])
        if low[node] == index[node]:
            component = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.append(member)
                if member == node:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    for node in sorted(edges):
        if node not in index:
            visit(node)
    return sorted(found)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(__file__))
    includes = read_includes(os.path.abspath(root))
    faults = []
    edges = {}  # module -> modules it includes
    ties = {}  # (module, module) -> the (file, line) of each include that makes that arrow
    for path, lines in includes.items():
        for number, target in lines:
            if layer_of(target) is None or target not in includes:
                continue  # a system or generated header, or one outside the five folders
            source, included = module_of(path), module_of(target)
            if layer_of(target) > layer_of(path) and path not in ALLOWED_UP:
                faults.append(f"{path}:{number}: includes {target}, a folder above its own")
            if source != included:
                edges.setdefault(source, set()).add(included)
                ties.setdefault((source, included), []).append((path, number))
    for circle in circles(edges):
        members = set(circle)
        lines = sorted(tie for (a, b), where in ties.items() if a in members and b in members
                       for tie in where)
        text = " <-> ".join(circle) + "".join(f"\n    {path}:{n}" for path, n in lines)
        if all(layer_of(m) == 0 for m in circle):
            print("circle inside runtime/ (allowed): " + text)
        else:
            faults.append("circle: " + text)
    for fault in faults:
        print("check-arrows: " + fault, file=sys.stderr)
    modules = {module_of(path) for path in includes}
    print(f"check-arrows: {len(includes)} files, {len(modules)} modules, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
