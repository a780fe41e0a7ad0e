#!/usr/bin/env python3
"""Forms the unity batches of the build.

Input: a list of "<target>\t<source path>" lines (the C++ sources of every target that the
build joins). Output: a CMake file that puts each source into a batch ("UNITY_GROUP") of at
most N files of its target, such that no two files of one batch declare the same name at file
scope: helpers in anonymous namespaces, static functions and variables, namespace-scope
constants, classes, enumerators and macros a file defines and leaves defined. Two files that
share such a name never meet in one translation unit, so neither can call the other's helper.
Nor does a file meet one that sees, through the project headers it includes, a name that the
first declares at file scope (a helper kPi beside the header's kPi would be ambiguous or,
with another signature, silently chosen).

Usage: unity_groups.py <batch size> <source root> <sources list> <output .cmake>
"""
import collections
import os
import re
import sys

KEYWORDS = {'if', 'for', 'while', 'switch', 'return', 'sizeof', 'operator', 'decltype', 'static_cast',
            'catch', 'alignof', 'noexcept', 'requires', 'template', 'const', 'constexpr', 'static',
            'inline', 'auto', 'void', 'int', 'double', 'bool', 'char', 'unsigned', 'long', 'short'}


def strip_code(src):
    """The source without comments and string or character literals; preprocessor lines kept."""
    out = []
    i, n = 0, len(src)
    while i < n:
        c = src[i]
        if src.startswith('//', i):
            j = src.find('\n', i)
            i = n if j < 0 else j
            continue
        if src.startswith('/*', i):
            j = src.find('*/', i + 2)
            i = n if j < 0 else j + 2
            out.append(' ')
            continue
        if c == 'R' and src.startswith('R"', i) and not (i > 0 and (src[i - 1].isalnum() or src[i - 1] == '_')):
            m = re.match(r'R"([^(\s]*)\(', src[i:])
            if m:
                end = ')' + m.group(1) + '"'
                j = src.find(end, i + len(m.group(0)))
                i = n if j < 0 else j + len(end)
                out.append('""')
                continue
        if c == '"' or (c == "'" and not (i > 0 and (src[i - 1].isalnum() or src[i - 1] == '_'))):
            j = i + 1
            while j < n and src[j] != c and src[j] != '\n':
                if src[j] == '\\':
                    j += 1
                j += 1
            out.append('""' if c == '"' else "' '")
            i = j + 1
            continue
        out.append(c)
        i += 1
    return ''.join(out)


def macro_names(code):
    defined = []
    for m in re.finditer(r'^\s*#\s*(define|undef)\s+(\w+)', code, re.M):
        if m.group(1) == 'define':
            defined.append(m.group(2))
        elif m.group(2) in defined:
            defined.remove(m.group(2))
    return set(defined)


def read_code(path):
    with open(path, encoding='utf-8', errors='replace') as f:
        return strip_code(f.read())


def file_scope_names(path, every=False):
    """Names a file declares at namespace scope: with internal linkage only, or all of them."""
    code = read_code(path)
    names = macro_names(code)
    code = re.sub(r'^\s*#.*(?:\\\n.*)*$', '', code, flags=re.M)
    token = re.compile(r'namespace\s*\{|namespace\s+[\w:]+\s*\{|[{};]')
    stack = []  # 'anon', 'ns' or 'other' for each open brace
    pos = 0
    while True:
        m = token.search(code, pos)
        if not m:
            break
        t = m.group(0)
        stmt = ' '.join(code[pos:m.start()].split())
        pos = m.end()
        if t.startswith('namespace'):
            stack.append('anon' if re.fullmatch(r'namespace\s*\{', t) else 'ns')
            continue
        at_namespace_scope = all(k in ('anon', 'ns') for k in stack)
        if at_namespace_scope and stmt:
            names |= declared_names(stmt, t, every or 'anon' in stack, code, m.end())
        if t == '{':
            stack.append('other')
        elif t == '}' and stack:
            stack.pop()
    return names


def declared_names(stmt, end, in_anon, code, after):
    """Names that a statement at namespace scope declares with internal linkage (or as a type)."""
    found = set()
    if stmt.startswith('namespace ') or stmt.startswith('extern ') or stmt.startswith('friend '):
        return found
    if stmt.startswith('using ') and not re.match(r'using\s+\w+\s*=', stmt):
        return found
    if re.match(r'[A-Z_][A-Z0-9_]*\s*\(', stmt):  # a macro invocation: TEST(...), TEST_F(...)
        return found
    stmt = re.sub(r'^template\s*<.*?>\s*', '', stmt)
    internal = in_anon or re.match(r'(inline\s+)?static\b', stmt) or re.match(r'(static\s+)?(inline\s+)?(constexpr|const)\b', stmt)
    m = re.match(r'(?:typedef\s+)?(struct|class|union|enum(?:\s+class|\s+struct)?)\s+(\w+)', stmt)
    if m:
        forward = end == ';' and re.fullmatch(r'(?:typedef\s+)?(struct|class|union|enum(?:\s+class|\s+struct)?)\s+\w+(\s*:\s*\w+)?', stmt)
        if end in '{;' and not (end == ';' and '(' in stmt) and not forward:
            found.add(m.group(2))
        if end == '{' and m.group(1) == 'enum':
            found |= enumerators(code, after)
        return found
    if end == '{' and stmt.startswith('enum'):
        return enumerators(code, after)
    m = re.match(r'using\s+(\w+)\s*=', stmt)
    if m:
        found.add(m.group(1))
        return found
    if not internal:
        return found
    parts = split_top_level(stmt)
    for later in parts[1:]:  # "constexpr int a = 1, b = 2;" declares b as well
        m = re.match(r'\s*[*&]*\s*(\w+)\s*(=|\[|\{|$)', later)
        if m and m.group(1) not in KEYWORDS:
            found.add(m.group(1))
    stmt = parts[0]
    head = stmt.split('=')[0]
    if '(' in head:
        head = head.split('(')[0]
    head = re.sub(r'\[.*', '', head)
    head = re.sub(r'<[^<>]*(<[^<>]*>[^<>]*)*>', ' ', head)
    ids = re.findall(r'[~\w]+', head)
    if ids and ids[-1] not in KEYWORDS and not ids[-1].isdigit():
        found.add(ids[-1])
    return found


def split_top_level(stmt):
    """A declaration split at the commas outside brackets, braces, parentheses and templates."""
    parts, depth, start = [], 0, 0
    for i, c in enumerate(stmt):
        if c in '([{<':
            depth += 1
        elif c in ')]}>':
            depth = max(0, depth - 1)
        elif c == ',' and depth == 0:
            parts.append(stmt[start:i])
            start = i + 1
    parts.append(stmt[start:])
    return parts


def enumerators(code, start):
    depth, i = 1, start
    while i < len(code) and depth:
        if code[i] == '{':
            depth += 1
        elif code[i] == '}':
            depth -= 1
        i += 1
    body = code[start:i - 1]
    return {m.group(1) for m in re.finditer(r'(?:^|,)\s*(\w+)', body)}


class Headers:
    """The names that the project headers a source includes, directly or not, declare."""

    def __init__(self, root):
        self.root = root
        self.names = {}
        self.includes = {}

    def included(self, path):
        if path not in self.includes:
            found = []
            try:
                with open(path, encoding='utf-8', errors='replace') as f:
                    text = f.read()
            except OSError:
                text = ''
            for m in re.finditer(r'^\s*#\s*include\s*"([^"]+)"', text, re.M):
                for base in (self.root, os.path.dirname(path)):
                    candidate = os.path.normpath(os.path.join(base, m.group(1)))
                    if os.path.isfile(candidate):
                        found.append(candidate)
                        break
            self.includes[path] = found
        return self.includes[path]

    def visible(self, source):
        """{name: the headers declaring it} over every project header the source includes."""
        seen, todo = set(), list(self.included(source))
        while todo:
            h = todo.pop()
            if h in seen:
                continue
            seen.add(h)
            todo.extend(self.included(h))
        names = {}
        for h in seen:
            if h not in self.names:
                self.names[h] = file_scope_names(h, every=True)
            for name in self.names[h]:
                names.setdefault(name, set()).add(h)
        return names


def headers_disagree(a, b):
    """Whether two sources see a name from headers that neither of them sees together: two
    headers that were never included into one file may declare one name as different things."""
    return any(name in b and not (declared & b[name]) for name, declared in a.items())


def merge_visible(into, more):
    for name, declared in more.items():
        into.setdefault(name, set()).update(declared)


def main():
    batch, root, listing, output = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
    headers = Headers(root)
    targets = collections.OrderedDict()
    with open(listing, encoding='utf-8') as f:
        for line in f:
            line = line.rstrip('\n')
            if line:
                target, source = line.split('\t')
                targets.setdefault(target, []).append(source)
    cache = {}
    out = ['# Written at configure time by tools/unity/unity_groups.py; do not edit.']
    for target, sources in targets.items():
        if len(sources) < 2:
            continue
        batches = []  # [(files, names declared, names seen in headers)]
        for s in sources:
            if s not in cache:
                cache[s] = (file_scope_names(s), headers.visible(s))
            names, seen = cache[s]
            for files, taken, visible in batches:
                if (len(files) < batch and not (names & taken) and not (names & visible.keys())
                        and not (seen.keys() & taken) and not headers_disagree(seen, visible)):
                    files.append(s)
                    taken |= names
                    merge_visible(visible, seen)
                    break
            else:
                fresh = {}
                merge_visible(fresh, seen)
                batches.append(([s], set(names), fresh))
        out.append(f'set_target_properties({target} PROPERTIES UNITY_BUILD_MODE GROUP)')
        for k, (files, _, _) in enumerate(batches):
            quoted = ' '.join(f'"{p}"' for p in files)
            out.append(f'set_source_files_properties({quoted} TARGET_DIRECTORY {target} '
                       f'PROPERTIES UNITY_GROUP "b{k}")')
    text = '\n'.join(out) + '\n'
    if not os.path.exists(output) or open(output, encoding='utf-8').read() != text:
        with open(output, 'w', encoding='utf-8') as f:
            f.write(text)


if __name__ == '__main__':
    main()
