# --png: a PNG of the window's drawing after the run, at the window's designed size or --size,
# on the background of the frame shown; a file that cannot be written is reported.
source "$(dirname "$0")/commun.bash"

# Colour of the top left pixel of a PNG (8-bit RGB or RGBA, as Qt writes them): "R G B".
coin_png() {
    python3 - "$1" <<'PY'
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
pos, idat = 8, b""
while pos < len(data):
    n, kind = struct.unpack(">I4s", data[pos:pos + 8])
    if kind == b"IDAT":
        idat += data[pos + 8:pos + 8 + n]
    pos += 12 + n
raw = zlib.decompress(idat)
# The first pixel of the first row is stored as it is whatever the row's filter.
print(raw[1], raw[2], raw[3])
PY
}

PNG_SIGNATURE="137 80 78 71 13 10 26 10"

"$SIM" --altitude 40 --png "$TMP/defaut.png" >"$TMP/out" 2>"$TMP/err"
egal "$?" 0 "default size: exit status"
egal "$(od -An -tu1 -N8 "$TMP/defaut.png" | xargs)" "$PNG_SIGNATURE" "PNG signature"
egal "$(taille_png "$TMP/defaut.png")" "1054 808" "the window's drawing area"
egal "$(cle end "$TMP/out")" "impact" "summary with --png"

"$SIM" --altitude 40 --png "$TMP/petit.png" --size 320x200 >/dev/null
egal "$(taille_png "$TMP/petit.png")" "320 200" "--size 320x200"
"$SIM" --altitude 40 --png="$TMP/haut.png" --size=600X1200 >/dev/null
egal "$(taille_png "$TMP/haut.png")" "600 1200" "--size=600X1200"

"$SIM" --case missile --png "$TMP/terr.png" >/dev/null
egal "$(coin_png "$TMP/terr.png")" "0 0 128" "terrestrial frame: blue background"
egal "$(coin_png "$TMP/defaut.png")" "0 0 0" "geocentric frame: black background"

# The same run draws the same picture; another run another one.
"$SIM" --altitude 40 --png "$TMP/encore.png" >/dev/null
cmp -s "$TMP/defaut.png" "$TMP/encore.png" || echec "the same run gave another picture"
"$SIM" --altitude 400 --speed-rg 7.7 --duration 3000 --png "$TMP/orbite.png" >/dev/null
cmp -s "$TMP/defaut.png" "$TMP/orbite.png" && echec "an orbit drew the picture of a fall"

# A file in a folder that does not exist: bad usage, seen before anything runs.
"$SIM" --altitude 40 --png "$TMP/pas/de/dossier.png" >"$TMP/out" 2>"$TMP/err"
egal "$?" 2 "unwritable PNG: exit status"
grep -qF -- "--png" "$TMP/err" || echec "unwritable PNG: $(cat "$TMP/err")"
[ -s "$TMP/out" ] && echec "unwritable PNG: something was run and printed"

# A folder of that name: refused as bad usage before anything runs.
mkdir -p "$TMP/occupe.png"
"$SIM" --altitude 40 --png "$TMP/occupe.png" >"$TMP/out" 2>"$TMP/err"
egal "$?" 2 "PNG over a folder: exit status"
egal "$(wc -l <"$TMP/err")" 1 "PNG over a folder: lines on standard error"
grep -qF "is a folder" "$TMP/err" || echec "PNG over a folder: $(cat "$TMP/err")"
[ -s "$TMP/out" ] && echec "PNG over a folder: something was run and printed"

# The zoom brings a geostationary orbit back into the picture: its departure point is seen.
"$SIM" --case geostationnaire --stop-at-departure --zoom 1.5 --duration 200000 >"$TMP/out"
egal "$(cle end "$TMP/out")" "depart" "geostationary orbit zoomed out: end"

# --caption: the picture grows by its caption band; nothing on standard error.
"$SIM" --case missile --png "$TMP/sans.png" --size 600x400 >/dev/null
"$SIM" --case missile --png "$TMP/avec.png" --size 600x400 --caption >/dev/null 2>"$TMP/err"
egal "$?" 0 "--caption: exit status"
egal "$(cat "$TMP/err")" "" "--caption: nothing on standard error"
egal "$(file -b "$TMP/sans.png" | grep -o '600 x 400')" "600 x 400" "--png without caption"
[[ "$(file -b "$TMP/avec.png")" =~ 600\ x\ (4[3-9][0-9]) ]] || echec "--caption: band below: $(file -b "$TMP/avec.png")"
"$SIM" --caption --altitude 40 >/dev/null 2>&1
egal "$?" 2 "--caption without --png refused"

bilan_des_tests
