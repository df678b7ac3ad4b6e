#!/usr/bin/env bash
# scripts/setup.sh on machines holding none, some or all of its packages, and with package tools
# that fail: a fake package database, installer, sudo and id first on PATH record what the script
# asks for. Nothing is installed.
#   check_setup.sh SOURCE_DIR
set -euo pipefail
setup="$1/scripts/setup.sh"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
source "$(dirname "$0")/../install/shared.sh"

# The package list as the script holds it, so a new package needs no change here.
eval "$(sed -n '/^PACKAGES=(/,/^)/p' "$setup")"
[ "${#PACKAGES[@]}" -gt 5 ] || fail "no package list read from $setup"

# The fakes. FAKE_DIR holds their state: installed (one name a line), removed (known, not
# installed), uid, db-broken, install-fails; they log to FAKE_DIR/log.
fakes="$scratch/bin"
mkdir -p "$fakes"
cat >"$fakes/dpkg-query" <<'FAKE'
#!/bin/sh
if [ -e "$FAKE_DIR/db-broken" ]; then
  echo "dpkg-query: error: parsing file '/var/lib/dpkg/status' near line 7: missing 'Package' field" >&2
  exit 2
fi
rc=0
for p in "$@"; do
  case "$p" in -*) continue ;; esac
  if grep -qx "$p" "$FAKE_DIR/installed"; then echo "$p install ok installed"
  elif grep -qx "$p" "$FAKE_DIR/removed"; then echo "$p deinstall ok config-files"
  else echo "dpkg-query: no packages found matching $p" >&2; rc=1
  fi
done
exit $rc
FAKE
cat >"$fakes/apt-get" <<'FAKE'
#!/bin/sh
echo "via=${FAKE_VIA:-direct} frontend=${DEBIAN_FRONTEND:-} $*" >>"$FAKE_DIR/log"
if [ "$1" = install ] && [ -e "$FAKE_DIR/install-fails" ]; then
  echo "Reading package lists..."
  echo "E: Unable to locate package qt6-base-dev" >&2
  exit 100
fi
exit 0
FAKE
printf '#!/bin/sh\nexport FAKE_VIA=sudo\nexec "$@"\n' >"$fakes/sudo"
printf '#!/bin/sh\ncat "$FAKE_DIR/uid"\n' >"$fakes/id"
chmod +x "$fakes"/*

# case NAME INSTALLED FAULT UID EXPECT_RC EXPECT_INSTALL EXPECT_SAID
#   INSTALLED: all | none | some (every other package installed, every fourth one known but removed)
#   FAULT: - | db-broken | install-fails
#   EXPECT_INSTALL: all | none | others (the ones not installed)
#   EXPECT_SAID: silent | installing (one line naming what it installs) | why:TEXT (one line on
#   the error output holding TEXT)
run_case() {
  local name="$1" installed="$2" fault="$3" uid="$4" expect_rc="$5" expect_install="$6" said="$7"
  local dir="$scratch/$name" i rc=0 out err
  mkdir -p "$dir"
  : >"$dir/installed"; : >"$dir/removed"; : >"$dir/log"
  echo "$uid" >"$dir/uid"
  [ "$fault" = - ] || touch "$dir/$fault"
  local wanted=()
  for i in "${!PACKAGES[@]}"; do
    if [ "$installed" = all ] || { [ "$installed" = some ] && [ $((i % 2)) -eq 0 ]; }; then
      echo "${PACKAGES[$i]}" >>"$dir/installed"
    else
      wanted+=("${PACKAGES[$i]}")
      [ "$installed" = some ] && [ $((i % 4)) -eq 1 ] && echo "${PACKAGES[$i]}" >>"$dir/removed"
    fi
  done
  FAKE_DIR="$dir" PATH="$fakes:$PATH" timeout 20 "$setup" >"$dir/out" 2>"$dir/err" || rc=$?
  out="$(cat "$dir/out")" err="$(cat "$dir/err")"

  if [ "$expect_rc" = 0 ]; then [ "$rc" -eq 0 ] || fail "$name: status $rc, said: $out $err"
  else [ "$rc" -ne 0 ] || fail "$name: status 0 where it should fail"; fi

  local installs
  installs="$(grep -c ' install ' "$dir/log" || true)"
  case "$expect_install" in
    none) [ "$installs" -eq 0 ] || fail "$name: asked to install: $(cat "$dir/log")" ;;
    *)
      [ "$installs" -eq 1 ] || fail "$name: $installs installs asked, not one: $(cat "$dir/log")"
      local line asked expected
      line="$(grep ' install ' "$dir/log")"
      asked="$(tr ' ' '\n' <<<"${line#* install }" | grep -v -e '^-' -e '^$' | sort | tr '\n' ' ')"
      if [ "$expect_install" = all ]; then expected="$(printf '%s\n' "${PACKAGES[@]}" | sort | tr '\n' ' ')"
      else expected="$(printf '%s\n' "${wanted[@]}" | sort | tr '\n' ' ')"; fi
      [ "$asked" = "$expected" ] || fail "$name: asked for [$asked], not [$expected]"
      grep -q 'frontend=noninteractive' <<<"$line" || fail "$name: the install may ask questions: $line"
      local via=direct
      [ "$uid" = 0 ] || via=sudo
      grep -q "^via=$via " <<<"$line" || fail "$name: install not run $via: $line"
      grep -q "^via=$via .* update" "$dir/log" || fail "$name: no package list update $via: $(cat "$dir/log")"
      ;;
  esac

  case "$said" in
    silent) [ -z "$out$err" ] || fail "$name: not silent: $out $err" ;;
    installing)
      [ "$(wc -l <<<"$out")" -eq 1 ] && [ -z "$err" ] || fail "$name: said more than one line: $out $err"
      for i in "${wanted[@]}"; do grep -qw -- "$i" <<<"$out" || fail "$name: does not say it installs $i: $out"; done
      ;;
    why:*)
      [ "$(wc -l <<<"$err")" -eq 1 ] && [ -n "$err" ] || fail "$name: not one line of error: [$err]"
      grep -qF -- "${said#why:}" <<<"$err" || fail "$name: the reason is missing: $err"
      ;;
  esac
  echo "ok  $name"
}

run_case nothing-installed      none -             0    0 all    installing
run_case all-installed          all  -             0    0 none   silent
run_case some-installed         some -             0    0 others installing
run_case not-root               some -             1000 0 others installing
run_case installer-fails        none install-fails 0    1 all    "why:E: Unable to locate package"
run_case package-database-fails none db-broken     0    1 none   "why:missing 'Package' field"
