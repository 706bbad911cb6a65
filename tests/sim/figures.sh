# --vectors and --areas: drawn over the picture, kept in the situation written and read back;
# a bad list or number refused before any run; without them the picture is the designed one.
source "$(dirname "$0")/commun.bash"

"$SIM" --case geostationnaire --duration 20000 --zoom 1 --png "$TMP/nu.png" >/dev/null
"$SIM" --case geostationnaire --duration 20000 --zoom 1 --vectors aucun --png "$TMP/aucun.png" >/dev/null
cmp -s "$TMP/nu.png" "$TMP/aucun.png" || echec "--vectors aucun changed the picture"

"$SIM" --case geostationnaire --duration 20000 --zoom 1 --vectors vitesse-rg,pesanteur --areas 8 \
    --png "$TMP/v.png" >"$TMP/out" 2>"$TMP/err"
egal "$?" 0 "--vectors --areas: exit status"
[ -s "$TMP/err" ] && echec "--vectors --areas: standard error: $(cat "$TMP/err")"
cmp -s "$TMP/nu.png" "$TMP/v.png" && echec "--vectors --areas drew nothing over the picture"
cmp -s <(head -n 8 "$TMP/out") <("$SIM" --case geostationnaire --duration 20000 --zoom 1 | head -n 8) ||
    echec "the vectors changed the run's summary"

# The same settings through a situation file: the same picture.
"$SIM" --case geostationnaire --zoom 1 --vectors vitesse-rg,pesanteur --areas 8 \
    --write-situation "$TMP/s.kestrune"
grep -qx 'vecteurs="vitesse-rg,pesanteur"' "$TMP/s.kestrune" || echec "--vectors not in the situation written"
grep -qx "aires=1" "$TMP/s.kestrune" || echec "--areas not in the situation written"
"$SIM" --situation "$TMP/s.kestrune" --duration 20000 --png "$TMP/relu.png" >/dev/null
cmp -s "$TMP/v.png" "$TMP/relu.png" || echec "the situation read back drew another picture"

# In the terrestrial frame the areas are not drawn (the run is the same as without them).
"$SIM" --case geosynchrone --frame terr --duration 20000 --png "$TMP/t.png" >/dev/null
"$SIM" --case geosynchrone --frame terr --duration 20000 --areas 6 --png "$TMP/ta.png" >/dev/null
cmp -s "$TMP/t.png" "$TMP/ta.png" || echec "--areas drew in the terrestrial frame"

for mauvais in "--vectors vitesse" "--vectors pesanteur," "--areas 3" "--areas 6.5" "--areas-every 0"; do
    # shellcheck disable=SC2086
    "$SIM" --case missile $mauvais >"$TMP/out" 2>"$TMP/err"
    egal "$?" 2 "$mauvais: exit status"
    [ -s "$TMP/out" ] && echec "$mauvais: a run was made"
    grep -qF -- "${mauvais%% *}" "$TMP/err" || echec "$mauvais: $(cat "$TMP/err")"
done

bilan_des_tests
