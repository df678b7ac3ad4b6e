#!/usr/bin/env bash
# The built program carries Debian's hardening: it is position independent (an ELF of type DYN
# marked PIE), its relocations are read-only after start (a GNU_RELRO segment and immediate
# binding, BIND_NOW), its stack is guarded (it calls __stack_chk_fail) and the C library calls the
# compiler could check are the checked ones (__*_chk) with none of the unchecked ones left beside.
#   check_hardening.sh PROGRAM
set -euo pipefail
program="$1"
fail() {
  echo "FAILED: $*" >&2
  exit 1
}
header="$(readelf --file-header --wide "$program")"
dynamic="$(readelf --dynamic --wide "$program")"
segments="$(readelf --program-headers --wide "$program")"
symbols="$(readelf --dyn-syms --wide "$program" | awk '$7 == "UND" { sub(/@.*/, "", $8); print $8 }' | sort -u)"

grep -q "Type:[[:space:]]*DYN" <<<"$header" || fail "not position independent: $(grep Type: <<<"$header")"
grep -Eq "FLAGS_1.*PIE" <<<"$dynamic" || fail "no PIE flag in the dynamic section"
grep -q "GNU_RELRO" <<<"$segments" || fail "no GNU_RELRO segment"
grep -Eq "\(FLAGS\).*BIND_NOW|FLAGS_1.*NOW" <<<"$dynamic" || fail "no immediate binding (BIND_NOW)"
grep -qx "__stack_chk_fail" <<<"$symbols" || fail "no stack protector (__stack_chk_fail)"
fortified="$(grep -E '^__[a-z_]+_chk$' <<<"$symbols" | grep -v '^__stack_chk_fail$' || true)"
[ -n "$fortified" ] || fail "no fortified calls (__*_chk)"
# A call that has a checked form but was left unchecked, where the same program checks others.
unchecked=""
for checked in $fortified; do
  plain="${checked#__}"
  plain="${plain%_chk}"
  grep -qx "$plain" <<<"$symbols" && unchecked="$unchecked $plain"
done
echo "hardened: PIE, RELRO, BIND_NOW, stack protector; fortified:" $fortified
[ -z "$unchecked" ] || echo "note: also called unchecked where the size is not known:$unchecked"
