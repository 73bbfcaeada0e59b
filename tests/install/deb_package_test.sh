#!/usr/bin/env bash
# The Debian package as a user gets it: scripts/package.sh builds it, lintian
# finds no error in it and the program hardened, dpkg installs it into this
# machine, the installed program, its manual page, menu entry, icons and
# metadata work, and dpkg removes it again. Needs root (CI runs it so); the
# machine is left as it was found, also when a check fails. Exit status 77:
# skipped.
set -u
src=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${1:?the folder to build the package in}
version=${2:?the version the program must report}

skip() { echo "SKIPPED: $*"; exit 77; }
[[ $(id -u) == 0 ]] || skip "installing a package needs root"
for tool in dpkg lintian man appstreamcli desktop-file-validate readelf; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 2; }
done
# Never replace what the user has: an installed package, or a program of
# that name in the package's place.
status() { dpkg-query -W -f='${Status}' lorentzwaves 2>/dev/null; }
was=$(status)
[[ -n $was && $was != *not-installed ]] && skip "the machine has a lorentzwaves package already ($was)"
[[ -e /usr/bin/lorentzwaves ]] && skip "/usr/bin/lorentzwaves exists already"

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
installed=0
remove_package() {
    ((installed)) || return 0
    dpkg --purge lorentzwaves >/dev/null 2>&1 || fail "dpkg --purge lorentzwaves failed"
    installed=0
}
trap remove_package EXIT
trap 'echo "interrupted" >&2; exit 3' INT TERM HUP

deb=$(LW_JOBS=${LW_JOBS:-4} "$src/scripts/package.sh" "$build" | tail -n 1)
[[ -s $deb ]] || { echo "FAIL: package.sh printed no package ('$deb')" >&2; exit 1; }
[[ $(basename "$deb") == "lorentzwaves_${version}_$(dpkg --print-architecture).deb" ]] ||
    fail "the package is called $(basename "$deb")"
echo "built $(basename "$deb")"

# Its notes too (-I): the hardening ones are only notes.
lintian --display-info --tag-display-limit 0 "$deb" >"$build/lintian.log" 2>&1
if grep -q '^E:' "$build/lintian.log"; then
    fail "lintian finds errors:"
    grep '^E:' "$build/lintian.log" >&2
fi
# Built hardened as Debian's packages are: fortified libc calls, a read-only
# relocation table bound at start-up, a position-independent program.
if grep -E '^[EWI]: .* hardening-no-' "$build/lintian.log" >&2; then
    fail "lintian finds the program not hardened"
fi
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2 libpng libc6; do
    [[ $depends == *"$lib"* ]] || fail "the package does not depend on $lib (Depends: $depends)"
done

# From here on the package is in the machine until the trap takes it out.
installed=1
if ! dpkg -i "$deb" >"$build/dpkg.log" 2>&1; then
    cat "$build/dpkg.log" >&2
    fail "dpkg -i failed"
else
    out=$(/usr/bin/lorentzwaves --version 2>&1)
    [[ $out == "lorentzwaves $version" ]] || fail "the installed program says '$out'"
    [[ $(man -w lorentzwaves 2>/dev/null) == /usr/share/man/man1/lorentzwaves.1.gz ]] ||
        fail "man finds no lorentzwaves page ($(man -w lorentzwaves 2>&1))"
    MANWIDTH=80 man -P cat lorentzwaves 2>/dev/null | grep -q 'lorentzwaves - classical waves' ||
        fail "man lorentzwaves does not show the page"
    desktop-file-validate /usr/share/applications/lorentzwaves.desktop || fail "the installed desktop entry is not valid"
    appstreamcli validate --no-net /usr/share/metainfo/*lorentzwaves*.metainfo.xml >"$build/appstream.log" 2>&1 ||
        { cat "$build/appstream.log" >&2; fail "the installed metainfo is not valid"; }
    # The stack protector, which lintian does not look for, and the bound,
    # read-only relocations, read from the installed program itself.
    readelf --dyn-syms -W /usr/bin/lorentzwaves | grep -q ' __stack_chk_fail' ||
        fail "the installed program has no stack protector (no __stack_chk_fail)"
    readelf -d /usr/bin/lorentzwaves | grep -q 'BIND_NOW' || fail "the installed program is not bound at start-up"
    readelf -lW /usr/bin/lorentzwaves | grep -q 'GNU_RELRO' || fail "the installed program has no read-only relocations"
    # The menu entry names the window's class, so that a desktop ties the
    # window to its entry (the window tests check the window has that class).
    grep -qx 'StartupWMClass=lorentzwaves' /usr/share/applications/lorentzwaves.desktop ||
        fail "the installed desktop entry does not name the window's class lorentzwaves"
    for size in 16 22 24 32 48 64 128 256; do
        [[ -s /usr/share/icons/hicolor/${size}x${size}/apps/lorentzwaves.png ]] ||
            fail "the package installs no ${size}x${size} icon"
    done
    # Stripped: no symbol table left.
    if command -v file >/dev/null; then
        file -L /usr/bin/lorentzwaves | grep -q 'not stripped' && fail "the installed program is not stripped"
    fi
    echo "installed: $out, with its manual page, menu entry, icons and metadata"
fi

dpkg -r lorentzwaves >/dev/null 2>&1 || fail "dpkg -r lorentzwaves failed"
remove_package
[[ -e /usr/bin/lorentzwaves ]] && fail "/usr/bin/lorentzwaves is still there after removal"
now=$(status)
[[ -z $now || $now == *not-installed ]] || fail "the package is still in the machine ($now)"

if ((failures > 0)); then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "PASS: built, installed, ran and removed"
