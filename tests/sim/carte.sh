# --map: the map of the run's ground track as a PNG (at --size), beside or instead of --png;
# --continents: the coastlines on the globe's picture and in the situation written.
source "$(dirname "$0")/commun.bash"

"$SIM" --case geosynchrone --duration 86164 --map "$TMP/carte.png" >"$TMP/out" 2>"$TMP/err"
egal "$?" 0 "--map alone: exit status"
egal "$(taille_png "$TMP/carte.png")" "1054 808" "--map: default size"
egal "$(cle end "$TMP/out")" "duration" "--map: the run is flown"
[ -s "$TMP/err" ] && echec "--map: standard error: $(cat "$TMP/err")"

"$SIM" --case missile --map "$TMP/m.png" --png "$TMP/g.png" --size 800x400 >/dev/null
egal "$(taille_png "$TMP/m.png")" "800 400" "--map with --size"
egal "$(taille_png "$TMP/g.png")" "800 400" "--png beside --map, with --size"

# The same run draws the same map; another track another one.
"$SIM" --case missile --map "$TMP/m2.png" --size 800x400 >/dev/null
cmp -s "$TMP/m.png" "$TMP/m2.png" || echec "the same run gave another map"
"$SIM" --case heliosynchrone --duration 6000 --map "$TMP/h.png" --size 800x400 >/dev/null
cmp -s "$TMP/m.png" "$TMP/h.png" && echec "two tracks gave the same map"

mkdir -p "$TMP/dossier.png"
"$SIM" --case missile --map "$TMP/dossier.png" >"$TMP/out" 2>"$TMP/err"
egal "$?" 2 "--map over a folder: exit status"
grep -qF -- "--map" "$TMP/err" || echec "--map over a folder: $(cat "$TMP/err")"

# The coastlines change the globe's picture, and are kept in the situation written.
"$SIM" --case missile --png "$TMP/sans.png" >/dev/null
"$SIM" --case missile --png "$TMP/avec.png" --continents >/dev/null
cmp -s "$TMP/sans.png" "$TMP/avec.png" && echec "--continents drew the same globe"
"$SIM" --case missile --continents --write-situation "$TMP/s.kestrune"
grep -qx "continents=1" "$TMP/s.kestrune" || echec "--continents not in the situation written"
"$SIM" --situation "$TMP/s.kestrune" --png "$TMP/relu.png" >/dev/null
cmp -s "$TMP/avec.png" "$TMP/relu.png" || echec "the situation read back lost the continents"

bilan_des_tests
