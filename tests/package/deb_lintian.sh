#!/bin/bash
# Makes the package of a build with cpack (in a folder of its own), checks
# its name and that each part lies in its place under /usr, then runs
# lintian on it, which must find no error and no warning.
# Usage: deb_lintian.sh BUILD_DIR VERSION
set -u
build=$1 version=$2
out=$(mktemp -d "${TMPDIR:-/tmp}/sternkarte-deb-XXXXXX")
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

(cd "$build" && cpack -G DEB -B "$out" > "$out/cpack.log" 2>&1) || { cat "$out/cpack.log"; fail "cpack failed"; }
deb=$out/sternkarte_${version}_$(dpkg --print-architecture).deb
[[ -f $deb ]] || fail "no $(basename "$deb"); cpack made: $(ls "$out")"
echo "ok: $(basename "$deb")"

dpkg-deb --contents "$deb" | awk '{print $6}' | sed 's|^\./|/|' > "$out/files"
for file in /usr/bin/sternkarte /usr/bin/sternkarte-batch \
    /usr/share/sternkarte/STERNE.DAT /usr/share/sternkarte/LITT.CHR /usr/share/sternkarte/sternkarte.txt \
    /usr/share/man/man1/sternkarte.1.gz /usr/share/man/man1/sternkarte-batch.1.gz \
    /usr/share/man/de/man1/sternkarte.1.gz /usr/share/man/de/man1/sternkarte-batch.1.gz \
    /usr/share/applications/io.github.sternkarte.sternkarte.desktop \
    /usr/share/metainfo/io.github.sternkarte.sternkarte.metainfo.xml \
    /usr/share/icons/hicolor/scalable/apps/sternkarte.svg \
    /usr/share/icons/hicolor/48x48/apps/sternkarte.png /usr/share/icons/hicolor/256x256/apps/sternkarte.png \
    /usr/share/doc/sternkarte/copyright /usr/share/doc/sternkarte/changelog.gz; do
    grep -qx "$file" "$out/files" || fail "$file is not in the package"
done
! grep -v -e '^/usr/' -e '^/$' "$out/files" || fail "files outside /usr"
depends=$(dpkg-deb --field "$deb" Depends)
for package in libfltk1.3 libcairo2 libqpdf fonts-dejavu-core fonts-liberation2; do
    [[ $depends == *"$package"* ]] || fail "Depends lacks $package: $depends"
done
echo "ok: contents and dependencies"

# Errors and warnings fail; the informational tags are shown.
lintian --info --display-info "$deb" 2> "$out/lintian.err" | tee "$out/lintian.txt" | grep -v '^N:'
grep -v 'running with root privileges' "$out/lintian.err"
grep -q '^[EW]: ' "$out/lintian.txt" && fail "lintian found errors or warnings"
echo PASS
