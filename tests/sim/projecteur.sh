# --projector: the picture and the map in the projector look, kept in the situation written;
# --ink: the picture in ink-saving colours, caption band included.
source "$(dirname "$0")/commun.bash"

"$SIM" --case geosynchrone --duration 20000 --png "$TMP/doc.png" --map "$TMP/doc-carte.png" >/dev/null
"$SIM" --case geosynchrone --duration 20000 --projector --png "$TMP/proj.png" \
    --map "$TMP/proj-carte.png" >"$TMP/out" 2>"$TMP/err"
egal "$?" 0 "--projector: exit status"
[ -s "$TMP/err" ] && echec "--projector: standard error: $(cat "$TMP/err")"
cmp -s "$TMP/doc.png" "$TMP/proj.png" && echec "--projector drew the designed picture"
cmp -s "$TMP/doc-carte.png" "$TMP/proj-carte.png" && echec "--projector drew the designed map"

# The same run twice: the same projector picture.
"$SIM" --case geosynchrone --duration 20000 --projector --png "$TMP/proj2.png" >/dev/null
cmp -s "$TMP/proj.png" "$TMP/proj2.png" || echec "the same run gave another projector picture"

"$SIM" --case geosynchrone --write-situation "$TMP/d.kestrune"
grep -q "^projecteur=" "$TMP/d.kestrune" && echec "a situation without --projector fixes the mode"
"$SIM" --case geosynchrone --projector --write-situation "$TMP/s.kestrune"
grep -qx "projecteur=1" "$TMP/s.kestrune" || echec "--projector not in the situation written"
"$SIM" --situation "$TMP/s.kestrune" --duration 20000 --png "$TMP/relu.png" >/dev/null
cmp -s "$TMP/proj.png" "$TMP/relu.png" || echec "the situation read back lost the projector mode"

"$SIM" --case geosynchrone --duration 20000 --ink --caption --png "$TMP/encre.png" >"$TMP/out" 2>"$TMP/err"
egal "$?" 0 "--ink: exit status"
cmp -s "$TMP/doc.png" "$TMP/encre.png" && echec "--ink drew the designed picture"
egal "$(taille_png "$TMP/encre.png" | cut -d' ' -f1)" "1054" "--ink --caption: width"

"$SIM" --case missile --ink >"$TMP/out" 2>"$TMP/err"
egal "$?" 2 "--ink without --png: exit status"
grep -qF -- "--ink" "$TMP/err" || echec "--ink without --png: $(cat "$TMP/err")"

bilan_des_tests
