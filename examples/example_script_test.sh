#!/usr/bin/env bash
# Checks scripts/example.sh without building: an unknown example name lists the examples and
# ends with 2 before anything is built; the old outputs of the program folder are removed by
# the design program's patterns (names matched without regard to case), other files stay.
set -uo pipefail
root="$1"
fail() { echo "FAIL: $*" >&2; exit 1; }

out="$("$root/scripts/example.sh" no_such_example 2>&1)"
rc=$?
[ "$rc" -eq 2 ] || fail "unknown example ended with $rc"
for f in "$root"/examples/*.QJ3; do
    name="$(basename "$f" .QJ3)"
    grep -qx "  $name" <<<"$out" || fail "example $name not listed"
done
grep -q "cmake\|Building" <<<"$out" && fail "something was built"

dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
gone=(01SKJKN.PDT 08jijyu.pdt B1.PFM F2.pfm B_X.PZK M_Y.PZK CHKLST3.PFM CHKCNT.TMP CHKLIST.TMP
      VEXRES.DAT VEXHSK.DAT VEXSBL.DAT VEXMTM.DAT 01SKJKN.PZA 08JIJYU.PZA 09FURYOKUA.pza
      12SHIJI.PZA 地盤反力図構成点1.CSV 合成地盤反力図構成点2.CSV 裏込抵抗計算結果.csv)
kept=(VEXJKN.CAL TIBULANK.DAT EHDANK.DAT qmscal PSF.CSV SKJKN.TXT 08JIJYU.PZB)
for f in "${gone[@]}" "${kept[@]}"; do touch "$dir/$f"; done
source <(sed -n '/^delete_old_results() {/,/^}/p' "$root/scripts/example.sh")
declare -F delete_old_results >/dev/null || fail "no delete_old_results in example.sh"
delete_old_results "$dir"
for f in "${gone[@]}"; do [ ! -e "$dir/$f" ] || fail "$f was not removed"; done
for f in "${kept[@]}"; do [ -e "$dir/$f" ] || fail "$f was removed"; done
echo "example.sh checks passed"
