#!/usr/bin/env bash
# cmake --install of the build folder $1 into a temporary DESTDIR under /usr, as the Debian
# package installs it: exactly the expected files (no test or benchmark program), the menu entry,
# the software-centre description and the manual pages valid, the icons at their sizes, and the
# installed kestrune-sim flying a run from there.
set -euo pipefail
build=$1
destdir=$(mktemp -d)
trap 'rm -rf "$destdir"' EXIT
echec() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR=$destdir cmake --install "$build" --prefix /usr >/dev/null
usr=$destdir/usr
id=fr.kestrune.Kestrune

attendus="bin/kestrune
bin/kestrune-sim
share/applications/$id.desktop
share/doc/kestrune/LICENSE
share/doc/kestrune/README.md
share/doc/kestrune/changelog.gz
share/doc/kestrune/copyright
share/icons/hicolor/128x128/apps/$id.png
share/icons/hicolor/256x256/apps/$id.png
share/icons/hicolor/48x48/apps/$id.png
share/icons/hicolor/scalable/apps/$id.svg
share/kestrune/lecons/en/geostationnaire.kestrune-lecon
share/kestrune/lecons/en/kepler.kestrune-lecon
share/kestrune/lecons/en/missile.kestrune-lecon
share/kestrune/lecons/geostationnaire.kestrune-lecon
share/kestrune/lecons/kepler.kestrune-lecon
share/kestrune/lecons/missile.kestrune-lecon
share/man/fr/man1/kestrune-sim.1.gz
share/man/fr/man1/kestrune.1.gz
share/man/man1/kestrune-sim.1.gz
share/man/man1/kestrune.1.gz
share/metainfo/$id.metainfo.xml
share/mime/packages/kestrune.xml"
installes=$(cd "$usr" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
[ "$installes" = "$(LC_ALL=C sort <<<"$attendus")" ] ||
    echec "installed files differ from the expected ones:
$(diff <(LC_ALL=C sort <<<"$attendus") <(echo "$installes"))"
[ -z "$(find "$destdir" -mindepth 1 -maxdepth 1 ! -name usr)" ] || echec "files outside /usr"

# The programs: executable, no search path into the build tree, kestrune-sim runs from there.
for p in kestrune kestrune-sim; do
    [ -x "$usr/bin/$p" ] || echec "$p is not executable"
    ! readelf -d "$usr/bin/$p" | grep -Eq 'RPATH|RUNPATH' || echec "$p keeps a library search path"
done
vol=$("$usr/bin/kestrune-sim" --case missile --duration 600)
grep -qx 'end: duration' <<<"$vol" || echec "installed kestrune-sim: $vol"

# Icons: the sizes their folders name.
for cote in 48 128 256; do
    file "$usr/share/icons/hicolor/${cote}x$cote/apps/$id.png" |
        grep -q "PNG image data, $cote x $cote," || echec "icon ${cote}x$cote"
done

# Menu entry: valid, with the installed icon, the program and the situation file type.
bureau=$usr/share/applications/$id.desktop
sortie=$(desktop-file-validate "$bureau" 2>&1) || echec "desktop-file-validate: $sortie"
! grep -Eq 'error|warning' <<<"$sortie" || echec "desktop-file-validate: $sortie"
grep -qx "Icon=$id" "$bureau" || echec "the menu entry's icon"
grep -q '^Exec=kestrune ' "$bureau" || echec "the menu entry's program"
grep -qx 'MimeType=application/x-kestrune;' "$bureau" || echec "the menu entry's file type"
grep -q 'type="application/x-kestrune"' "$usr/share/mime/packages/kestrune.xml" &&
    grep -q 'pattern="\*.kestrune"' "$usr/share/mime/packages/kestrune.xml" ||
    echec "the situation file type"

# Software-centre description: valid (no network), naming the menu entry and the licence ...
metainfo=$usr/share/metainfo/$id.metainfo.xml
sortie=$(appstreamcli validate --no-net "$metainfo" 2>&1) || echec "appstreamcli: $sortie"
# ... and with its menu entry and icons, as a software centre reads the installed tree.
sortie=$(appstreamcli validate-tree --no-net "$usr" 2>&1) || echec "appstreamcli tree: $sortie"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    echec "metainfo launchable"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
    echec "metainfo licence"

# Manual pages: rendered without a single warning of groff or man.
for page in kestrune kestrune-sim; do
    fichier=$usr/share/man/man1/$page.1.gz
    erreurs=$(MANWIDTH=80 man --warnings -l "$fichier" 2>&1 >/dev/null)
    [ -z "$erreurs" ] || echec "man $page: $erreurs"
    MANWIDTH=80 man -l "$fichier" 2>/dev/null | grep -q "^NAME" || echec "man $page: no NAME"
    # In French, UTF-8 as the page says.
    fichier=$usr/share/man/fr/man1/$page.1.gz
    erreurs=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$fichier" 2>&1 >/dev/null)
    [ -z "$erreurs" ] || echec "man fr $page: $erreurs"
    LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$fichier" 2>/dev/null | grep -q "^NOM" || echec "man fr $page: no NOM"
    LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$fichier" 2>/dev/null | grep -q "référentiel" || echec "man fr $page: accents"
done

# Licence: the GNU GPL version 3, and the copyright file saying "or later".
grep -q 'GNU GENERAL PUBLIC LICENSE' "$usr/share/doc/kestrune/LICENSE" &&
    grep -q 'Version 3, 29 June 2007' "$usr/share/doc/kestrune/LICENSE" || echec "LICENSE"
grep -q '^License: GPL-3+' "$usr/share/doc/kestrune/copyright" || echec "copyright"
echo "install: $(wc -l <<<"$installes") files checked"
