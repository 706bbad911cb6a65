# How a run ends, read from the summary: the impact, the stop at the departure point, the end
# of the duration, whichever comes first; the summary is always the last eight lines.
source "$(dirname "$0")/commun.bash"

# Each case: end | steps ("" = not checked) | time_s ("" = not checked) | arguments.
CAS=(
    # Released at rest 5 km above the impact threshold: it falls 5 km in about 32 s.
    "impact|64|32|--altitude 40"
    "impact|64|32|--altitude 40 --duration 1000"
    "duration|20|10|--altitude 40 --duration 10"
    # One revolution of the sun-synchronous orbit (about 96 min), then back at the start.
    "depart|||--case heliosynchrone --stop-at-departure"
    "duration|6000|3000|--case heliosynchrone --stop-at-departure --duration 3000"
    "duration|100|100|--altitude 400 --speed-rg 7.7 --dt 1 --duration 100"
    # Ten steps of 0.1 s reach 1 s although their sum is slightly below 1.
    "duration|10|0.99999999999999989|--altitude 400 --speed-rg 7.7 --dt 0.1 --duration 1"
    "duration|3|3|--altitude 400 --speed-rg 7.7 --dt 1 --duration 2.5"
    "duration|2|2|--altitude 400 --speed-rg 7.7 --dt 1 --duration 2.4"
    "impact|||--case missile"
    "impact|||--case hypertour"
)

for cas in "${CAS[@]}"; do
    IFS='|' read -r fin pas temps args <<<"$cas"
    "$SIM" $args >"$TMP/out" 2>"$TMP/err"
    egal "$?" 0 "$args: exit status"
    egal "$(cle end "$TMP/out")" "$fin" "$args: end"
    [ -n "$pas" ] && egal "$(cle steps "$TMP/out")" "$pas" "$args: steps"
    [ -n "$temps" ] && egal "$(cle time_s "$TMP/out")" "$temps" "$args: time_s"
    egal "$(wc -l <"$TMP/out")" 8 "$args: summary lines"
done

# The keys in their order, and the readouts of the last step (the window's texts).
"$SIM" --altitude 40 >"$TMP/out"
egal "$(cut -d: -f1 "$TMP/out" | tr '\n' ' ')" \
    "end steps time time_s altitude_km speed_rg_kms speed_rt_kms message " "summary keys"
egal "$(cle time "$TMP/out")" "0 h 1 min" "time readouts after 31.5 s"
egal "$(cle altitude_km "$TMP/out")" "40" "altitude readout"
egal "$(cle speed_rg_kms "$TMP/out")" "0.31" "speed readout"

# Days in the time readouts (the last step starts at 89998 s); the message line of the case.
"$SIM" --case geostationnaire --duration 90000 >"$TMP/out"
egal "$(cle time "$TMP/out")" "1 J 1 h 0 min" "time readouts (59.97 min carried to the hour)"
egal "$(cle message "$TMP/out")" "Satellite Géostationnaire" "message line"
egal "$(cle altitude_km "$TMP/out")" "35780" "geostationary altitude"
egal "$(cle speed_rg_kms "$TMP/out")" "3.08" "geostationary speed"

# The readouts after 30 days (the last step starts 10 s before): the hours carry into the days
# as the minutes carry into the hours.
"$SIM" --altitude 400 --speed-rg 7.7 --dt 10 --duration 2592000 >"$TMP/out"
egal "$(cle steps "$TMP/out")" "259200" "30 days of 10 s: steps"
egal "$(cle time "$TMP/out")" "30 J 0 h 0 min" "time readouts after 30 days"

bilan_des_tests
