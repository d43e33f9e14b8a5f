#!/usr/bin/python3
"""Build-time tool: the licences of what Emscripten puts into korval.js and korval.wasm.

Its runtime (the JavaScript loader and the parts of its own C library), musl, the memory
allocator dlmalloc, and LLVM's libc++, libc++abi and compiler-rt, as the copyright file of
Debian's emscripten package states them: each part's copyright lines and licence, with the
full text of every licence it names, so that the file needs no other file to be read. The
copyright file's remarks on its sources (which file of the source package says what, or
holds a licence) are left out.

Usage: runtime_licences.py DEBIAN_COPYRIGHT MUSL_COPYRIGHT APACHE_2_0 OUTPUT
"""
import sys

# The parts linked into the program, by the file patterns the copyright file gives them.
PARTS = [
    ("Emscripten's runtime: korval.js and Emscripten's own C library code", "*"),
    ("dlmalloc, the memory allocator", "system/lib/dlmalloc.c"),
    ("libc++, the C++ standard library", "system/lib/libcxx/*"),
    ("libc++abi, the C++ runtime", "system/lib/libcxxabi/*"),
    ("compiler-rt, the compiler's runtime functions", "system/lib/compiler-rt/*"),
]
KEPT_FIELDS = ("Copyright", "License")


def paragraphs(text):
    """The copyright file's paragraphs, each a list of (field, lines) in order."""
    result = []
    for block in text.split("\n\n"):
        fields = []
        for line in block.strip("\n").split("\n"):
            if not line:
                continue
            if line[0] in " \t" and fields:
                fields[-1][1].append(line)
            else:
                name, _, value = line.partition(":")
                fields.append((name, [value.strip()] if value.strip() else []))
        if fields:
            result.append(fields)
    return result


def plain(lines):
    """A field's continuation lines as text: one leading blank off, "." an empty line."""
    out = []
    for line in lines:
        line = line[1:] if line.startswith(" ") else line.lstrip()
        out.append("" if line == "." else line)
    return "\n".join(out)


def main(argv):
    if len(argv) != 5:
        sys.stderr.write("usage: runtime_licences.py DEBIAN_COPYRIGHT MUSL_COPYRIGHT "
                         "APACHE_2_0 OUTPUT\n")
        return 2
    with open(argv[1], encoding="utf-8") as f:
        stanzas = paragraphs(f.read())
    files_stanzas = {}
    licence_texts = {}
    for stanza in stanzas:
        first, lines = stanza[0]
        if first == "Files":
            for pattern in " ".join(lines).split():
                files_stanzas.setdefault(pattern, stanza)
        elif first == "License" and len(lines) > 1:
            licence_texts.setdefault(lines[0], plain(lines[1:]))

    out = ["The licences of what the compiler, Debian's Emscripten, builds into korval.js and",
           "korval.wasm, from the copyright file of Debian's emscripten package. The text of",
           "each licence a part names is at the end.", ""]
    named = []
    for title, pattern in PARTS:
        stanza = files_stanzas.get(pattern)
        if stanza is None:
            sys.stderr.write(f"{argv[1]}: no paragraph for {pattern}\n")
            return 1
        out += ["=" * 78, title, "=" * 78, ""]
        for name, lines in stanza:
            if name not in KEPT_FIELDS:
                continue
            out.append(f"{name}: {lines[0]}" if name == "License" else f"{name}:")
            body = lines[1:] if name == "License" else lines
            if body:
                out.append(plain(body))
            if name == "License" and not body:
                # Only named here: the text is in a paragraph of its own.
                named += lines[0].replace(" or ", "|").replace(" and ", "|").split("|")
            out.append("")
    with open(argv[2], encoding="utf-8") as f:
        out += ["=" * 78, "musl, the C library", "=" * 78, "", f.read().rstrip("\n"), ""]

    out += ["=" * 78, "The licences named above", "=" * 78, ""]
    for name in dict.fromkeys(n.strip() for n in named):
        if name not in licence_texts:
            sys.stderr.write(f"{argv[1]}: no text for the licence {name}\n")
            return 1
        out += [f"License: {name}", licence_texts[name], ""]
    # LLVM's parts give only their exception to it: the licence itself, in full.
    with open(argv[3], encoding="utf-8") as f:
        out += ["License: Apache-2.0", "", f.read().rstrip("\n"), ""]
    with open(argv[4], "w", encoding="utf-8") as f:
        f.write("\n".join(out))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
