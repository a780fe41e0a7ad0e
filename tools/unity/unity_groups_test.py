#!/usr/bin/env python3
"""Checks that the unity batches keep apart the files whose file-scope names would meet."""
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))


def batches(files, batch=16, headers=None):
    """Writes the files into a folder, forms the batches of one target, returns {file: batch}."""
    with tempfile.TemporaryDirectory() as root:
        for name, text in {**(headers or {}), **files}.items():
            os.makedirs(os.path.dirname(os.path.join(root, name)), exist_ok=True)
            with open(os.path.join(root, name), 'w', encoding='utf-8') as f:
                f.write(text)
        listing = os.path.join(root, 'sources.txt')
        with open(listing, 'w', encoding='utf-8') as f:
            for name in files:
                f.write(f'lib\t{os.path.join(root, name)}\n')
        out = os.path.join(root, 'groups.cmake')
        subprocess.run([sys.executable, os.path.join(HERE, 'unity_groups.py'), str(batch), root, listing, out],
                       check=True)
        result = {}
        for line in open(out, encoding='utf-8'):
            if 'UNITY_GROUP' in line:
                group = line.rsplit('"', 2)[1]
                for name in files:
                    if os.path.join(root, name) in line:
                        result[name] = group
        return result


class UnityGroups(unittest.TestCase):
    def test_files_that_share_a_helper_name_never_meet(self):
        cases = [
            ('anonymous function', 'namespace {\ndouble rounded(double v) { return v; }\n}\n'),
            ('static function', 'static int rounded(int v) { return v; }\n'),
            ('later declarator', 'namespace a {\nconstexpr int kTop = 1, rounded = 2;\n}\n'),
            ('constant outside anonymous namespace', 'namespace a {\nconstexpr double rounded = 1;\n}\n'),
            ('macro left defined', '#define rounded(x) (x)\n'),
            ('enumerator', 'namespace {\nenum Kind { first, rounded };\n}\n'),
        ]
        for what, text in cases:
            with self.subTest(what):
                g = batches({'a.cpp': 'namespace {\nint rounded(int v) { return v; }\n}\n', 'b.cpp': text,
                             'c.cpp': 'int other() { return 1; }\n'})
                self.assertNotEqual(g['a.cpp'], g['b.cpp'])
                self.assertEqual(g['a.cpp'], g['c.cpp'])

    def test_names_in_strings_comments_members_and_undefined_macros_do_not_count(self):
        g = batches({'a.cpp': 'namespace {\nint rounded(int v) { return v; }\n}\n',
                     'b.cpp': '// rounded\nconst char* t = "rounded";\nstruct S { int rounded(); };\n'
                              '#define rounded 1\n#undef rounded\n'})
        self.assertEqual(g['a.cpp'], g['b.cpp'])

    def test_a_helper_named_like_a_header_name_stays_apart_from_the_header_users(self):
        headers = {'m/geometry.h': '#pragma once\nnamespace m {\ninline constexpr double kPi = 3.14;\n}\n',
                   'm/more.h': '#pragma once\n#include "m/geometry.h"\n'}
        g = batches({'a.cpp': 'namespace m { namespace {\nconstexpr double kPi = 3.14;\n} }\n',
                     'b.cpp': '#include "m/more.h"\n', 'c.cpp': 'int x() { return 0; }\n'},
                    headers=headers)
        self.assertNotEqual(g['a.cpp'], g['b.cpp'])
        self.assertEqual(g['a.cpp'], g['c.cpp'])

    def test_files_that_see_one_name_from_headers_never_included_together_stay_apart(self):
        headers = {'a/points.h': '#pragma once\nnamespace m {\nusing Point = int;\nstruct Box;\n}\n',
                   'b/outline.h': '#pragma once\nnamespace m {\nstruct Point { int x; };\nstruct Box { int w; };\n}\n',
                   'b/more.h': '#pragma once\n#include "b/outline.h"\n'}
        g = batches({'a.cpp': '#include "a/points.h"\n', 'b.cpp': '#include "b/more.h"\n',
                     'c.cpp': '#include "b/outline.h"\n'}, headers=headers)
        self.assertNotEqual(g['a.cpp'], g['b.cpp'])
        # one header seen by both, and a forward declaration beside its definition, are no reason
        self.assertEqual(g['b.cpp'], g['c.cpp'])

    def test_batches_hold_at_most_the_batch_size(self):
        files = {f'f{i}.cpp': f'int f{i}() {{ return {i}; }}\n' for i in range(5)}
        g = batches(files, batch=2)
        counts = {}
        for group in g.values():
            counts[group] = counts.get(group, 0) + 1
        self.assertEqual(sorted(counts.values()), [1, 2, 2])


if __name__ == '__main__':
    unittest.main()
