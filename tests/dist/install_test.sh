#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# install_test.sh BUILD APPLICATION_ID RELEASE_DATE: installs the build into a
# temporary prefix, checks that every file a desktop expects is there and
# valid (desktop-file-validate, appstreamcli validate --pedantic, the manual
# page through groff -ww with every .nf and .RS closed in its section, the
# changelog, the icons' sizes), that the installed program runs, then makes
# the Debian package, lists its contents and dependencies, and has lintian
# --pedantic find nothing in it.
set -u
build=$1
id=$2
release_date=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/vantrel-install-XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
need() {
    command -v "$1" >/dev/null 2>&1 || { echo "FAIL: $1 is missing (scripts/install-deps.sh --tests installs it)"; exit 1; }
}
need desktop-file-validate
need appstreamcli
need groff
need dpkg-deb
need dpkg-parsechangelog
need cpack
need lintian

prefix=$work/usr
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "cmake --install"; }
share=$prefix/share
for file in bin/vantrel share/applications/$id.desktop share/metainfo/$id.metainfo.xml share/man/man1/vantrel.1.gz \
    share/doc/vantrel/LICENSE share/doc/vantrel/copyright share/doc/vantrel/README.md share/doc/vantrel/changelog.gz; do
    [ -f "$prefix/$file" ] || fail "$file is not installed"
done
[ -x "$prefix/bin/vantrel" ] || fail "bin/vantrel is not executable"

# The menu entry and the AppStream description.
desktop-file-validate "$share/applications/$id.desktop" >"$work/desktop.log" 2>&1 || fail "desktop-file-validate"
[ -s "$work/desktop.log" ] && { cat "$work/desktop.log"; fail "desktop-file-validate has remarks"; }
appstreamcli validate --pedantic --no-net --explain "$share/metainfo/$id.metainfo.xml" >"$work/appstream.log" 2>&1 ||
    { cat "$work/appstream.log"; fail "appstreamcli validate --pedantic"; }
grep -q '^[EWIP]: ' "$work/appstream.log" && { cat "$work/appstream.log"; fail "appstreamcli has remarks, pedantic ones too"; }
grep -q "<project_license>GPL-3.0-or-later</project_license>" "$share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo names no licence"

# The manual page renders without a warning, and no section leaves a block
# of literal lines (.nf) or an indent (.RS) open, which would show the
# prose after it as code.
gzip -dc "$share/man/man1/vantrel.1.gz" >"$work/vantrel.1" || fail "the manual page is no gzip file"
groff -man -ww -z "$work/vantrel.1" >"$work/groff.log" 2>&1
[ -s "$work/groff.log" ] && { cat "$work/groff.log"; fail "groff -man -ww warns"; }
awk '/^\.SH/ { if (nf || rs) print section ": " nf " .nf and " rs " .RS left open"; section = $0; nf = 0; rs = 0 }
     /^\.nf/ { nf++ } /^\.fi/ { nf-- } /^\.RS/ { rs++ } /^\.RE/ { rs-- }
     END { if (nf || rs) print section ": " nf " .nf and " rs " .RS left open" }' "$work/vantrel.1" >"$work/blocks.log"
[ -s "$work/blocks.log" ] && { cat "$work/blocks.log"; fail "the manual page leaves a block open"; }

# The changelog names this version and the release date.
gzip -dc "$share/doc/vantrel/changelog.gz" >"$work/changelog" || fail "the changelog is no gzip file"
version=$("$prefix/bin/vantrel" --version | sed -n '1s/^vantrel //p')
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version" ] || fail "the changelog's version is not $version"
changed=$(date -u -d "$(dpkg-parsechangelog -l "$work/changelog" -S Date)" +%Y-%m-%d)
[ "$changed" = "$release_date" ] || fail "the changelog is dated $changed, the release $release_date"

# The icons: square PNG files of the size their folder names.
for size in 16 32 48 64 128 256; do
    png=$share/icons/hicolor/${size}x${size}/apps/$id.png
    if [ ! -f "$png" ]; then
        fail "the $size-pixel icon is not installed"
        continue
    fi
    signature=$(od -An -tx1 -N8 "$png" | tr -d ' \n')
    [ "$signature" = 89504e470d0a1a0a ] || fail "$png is no PNG file"
    width=$(od -An -tu1 -j16 -N4 "$png" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
    height=$(od -An -tu1 -j20 -N4 "$png" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
    [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "$png is $width x $height, not $size x $size"
done

# The installed program runs.
"$prefix/bin/vantrel" --version >"$work/version.log" 2>&1 || fail "the installed vantrel --version"
grep -q "^vantrel " "$work/version.log" || fail "the installed vantrel prints no version"

# The Debian package, its contents and where its dependencies come from.
(cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack -G DEB"; }
deb=$(ls "$work"/package/*.deb 2>/dev/null | head -1)
if [ -z "$deb" ]; then
    fail "no .deb was made"
else
    echo "$(basename "$deb"):"
    dpkg-deb -c "$deb" >"$work/contents.txt"
    awk '{print "  " $6}' "$work/contents.txt"
    depends=$(dpkg-deb -f "$deb" Depends)
    echo "Depends: $depends"
    for file in ./usr/bin/vantrel ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
        ./usr/share/man/man1/vantrel.1.gz ./usr/share/icons/hicolor/256x256/apps/$id.png ./usr/share/doc/vantrel/copyright \
        ./usr/share/doc/vantrel/changelog.gz; do
        grep -q " $file\$" "$work/contents.txt" || fail "the package lacks $file"
    done
    echo "$depends" | grep -q "libqt6widgets6" || fail "the package's dependencies do not come from the binary"
    echo "$depends" | grep -q "qt6-qpa-plugins" || fail "the package does not bring Qt's display plugins"
    [ "$(dpkg-deb -f "$deb" Package)" = vantrel ] || fail "the package is not named vantrel"
    # Debian's checks of a package, the pedantic ones too: no error, warning
    # or pedantic remark (a long description line, a stray ";", a manual
    # page or changelog not compressed).
    if ! lintian --pedantic --fail-on error,warning,pedantic "$deb" >"$work/lintian.log" 2>&1 ||
        grep -q '^[EWP]: ' "$work/lintian.log"; then
        cat "$work/lintian.log"
        fail "lintian --pedantic has remarks"
    fi
fi

[ "$failures" = 0 ] || exit 1
