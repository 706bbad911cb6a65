# The options reach the program: the cases' exact values, the conditions and their frame of
# speed, the time step, the frame, the display modes, the --name=value form.
source "$(dirname "$0")/commun.bash"

# First CSV row (t, position, velocity) of a run of one step.
premier_pas() {
    "$SIM" --csv --duration 0.01 "$@" | sed -n 2p | cut -d, -f1-7
}

# A case gives exactly its table's values, not those of the editor's scroll bar grid
# (geosynchronous azimuth 45, not 44; sun-synchronous speed 7.39, not 7.4), as in the window.
egal "$(premier_pas --case geosynchrone)" \
    "$(premier_pas --altitude 35785 --speed-rg 3.08 --latitude 0 --azimuth 45 --angle 0 --dt 2)" \
    "geosynchronous case"
[ "$(premier_pas --case geosynchrone)" != \
  "$(premier_pas --altitude 35785 --speed-rg 3.08 --latitude 0 --azimuth 44 --angle 0 --dt 2)" ] ||
    echec "azimuth 44 flies as 45"
egal "$(premier_pas --case heliosynchrone)" \
    "$(premier_pas --altitude 735 --speed-rg 7.39 --latitude 0 --azimuth -8 --angle 0 --dt 0.5)" \
    "sun-synchronous case"
egal "$(premier_pas --case hypertour)" \
    "$(premier_pas --altitude 12500 --speed-rt 0 --latitude 0 --azimuth 0 --angle 0 --frame terr)" \
    "tower case"
# A condition adjusts a case; the others stay the case's.
egal "$(premier_pas --case missile --latitude 10)" \
    "$(premier_pas --altitude 40 --speed-rt 9.5 --latitude 10 --azimuth 75 --angle 45 --frame terr)" \
    "missile at latitude 10"

# The speed relative to the Earth adds the ground's eastward speed (about 0.46 km/s at 400 km).
"$SIM" --altitude 400 --speed-rt 7.7 --duration 1 >"$TMP/rt"
"$SIM" --altitude 400 --speed-rg 7.7 --duration 1 >"$TMP/rg"
egal "$(cle speed_rg_kms "$TMP/rt")" "8.19" "speed given relative to the Earth"
egal "$(cle speed_rg_kms "$TMP/rg")" "7.7" "speed given in the geocentric frame"

# The time step: the case's, the default 0.5 s, or the one given.
for cas in "50|--case geostationnaire" "200|--altitude 400 --speed-rg 7.7" \
    "100|--case geostationnaire --dt 1" "33|--altitude 400 --speed-rg 7.7 --dt 3"; do
    IFS='|' read -r pas args <<<"$cas"
    "$SIM" $args --duration 100 >"$TMP/out"
    egal "$(cle steps "$TMP/out")" "$pas" "$args: steps in 100 s"
done

# The frame: terrestrial speed readout only in the terrestrial frame; the flight is the same.
"$SIM" --case missile --csv --every 500 >"$TMP/terr"
"$SIM" --case missile --frame geo --csv --every 500 >"$TMP/geo"
egal "$(cle speed_rt_kms "$TMP/geo")" "" "geocentric frame: no terrestrial speed"
[ -n "$(cle speed_rt_kms "$TMP/terr")" ] || echec "terrestrial frame: no terrestrial speed"
egal "$(lignes_csv "$TMP/geo" | cut -d, -f1-8)" "$(lignes_csv "$TMP/terr" | cut -d, -f1-8)" \
    "the frame shown changes the flight"
"$SIM" --altitude 400 --speed-rg 7.7 --frame terr --duration 10 >"$TMP/out"
[ -n "$(cle speed_rt_kms "$TMP/out")" ] || echec "--frame terr: no terrestrial speed"

# The display options change the picture only.
image() {
    "$SIM" --duration 6000 --png "$TMP/$1.png" "${@:2}" >"$TMP/$1.out"
}
image marqueur --altitude 400 --speed-rg 7.7
image trace --altitude 400 --speed-rg 7.7 --trace
image rotation --altitude 400 --speed-rg 7.7 --rotation
image marqueur2 --altitude 400 --speed-rg 7.7 --marker
image orbite-est --case orbite-est
image orbite-est-marqueur --case orbite-est --marker
cmp -s "$TMP/marqueur.png" "$TMP/marqueur2.png" || echec "--marker is not the default mode"
cmp -s "$TMP/marqueur.png" "$TMP/trace.png" && echec "--trace drew the marker mode"
cmp -s "$TMP/marqueur.png" "$TMP/rotation.png" && echec "--rotation drew a still globe"
cmp -s "$TMP/orbite-est.png" "$TMP/orbite-est-marqueur.png" && echec "--marker kept the case's trace"
for nom in trace rotation; do
    cmp -s "$TMP/marqueur.out" "$TMP/$nom.out" || echec "--$nom changed the summary"
done

# --name=value is --name value.
"$SIM" --altitude=400 --speed-rg=7.7 --dt=1 --duration=50 --csv --every=10 >"$TMP/a"
"$SIM" --altitude 400 --speed-rg 7.7 --dt 1 --duration 50 --csv --every 10 >"$TMP/b"
cmp -s "$TMP/a" "$TMP/b" || echec "--name=value read otherwise than --name value"

bilan_des_tests
