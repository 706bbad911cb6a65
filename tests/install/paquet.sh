#!/usr/bin/env bash
# The Debian package built by CPack from the build folder $1 (into a temporary folder): its
# dependencies name the fonts and Qt's French texts, which no linked library brings, besides the
# libraries found by dpkg-shlibdeps.
set -euo pipefail
build=$1
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
echec() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$dossier" --config CPackConfig.cmake >/dev/null)
paquet=$(ls "$dossier"/kestrune_*.deb)
depends=$(dpkg-deb -f "$paquet" Depends)
for d in fonts-liberation qt6-translations-l10n libqt6widgets6; do
    grep -Eq "(^|, )$d( |,|$)" <<<"$depends" || echec "Depends lacks $d: $depends"
done
informations=$(dpkg-deb -I "$paquet")
grep -q "^ Depends: .*qt6-translations-l10n" <<<"$informations" ||
    echec "dpkg-deb -I does not list qt6-translations-l10n"
echo "Depends: $depends"
