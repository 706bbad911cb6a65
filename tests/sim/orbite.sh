# --orbit: the orbit's figures and the energies at the end of every CSV row, the measured run at
# the end of the summary; without it, the output is the one before the option existed.
source "$(dirname "$0")/commun.bash"

ENTETE="t_s,x_m,y_m,z_m,vx_ms,vy_ms,vz_ms,altitude,speed_rg,speed_rt,message"
ORBITE="a_km,e,perigee_km,apogee_km,period_s,inclination_deg,ek_mj_kg,ep_mj_kg,em_mj_kg"

# Rows of an output with the twelve summary lines of --orbit left out.
lignes_orbite() {
    head -n -12 "$1" | tail -n +2
}

# proche ACTUAL EXPECTED TOLERANCE WHAT: |actual - expected| <= tolerance.
proche() {
    awk -v a="$1" -v b="$2" -v t="$3" 'BEGIN { d = a - b; if (d < 0) d = -d; exit !(a != "" && d <= t) }' ||
        echec "$4: expected $2 within $3, got '$1'"
}

# The sun-synchronous satellite over 3.5 revolutions: from 735 km (apogee, 7.39 km/s below the
# circular speed) down to 375 km, period 5745 s by Kepler's third law, 98 degrees.
"$SIM" --case heliosynchrone --duration 20000 --csv --every 1000 --orbit >"$TMP/out"
egal "$(head -n 1 "$TMP/out")" "$ENTETE,$ORBITE" "header"
egal "$(lignes_orbite "$TMP/out" | awk -F, 'NF != 20' | wc -l)" 0 "rows of twenty fields"
premiere=$(lignes_orbite "$TMP/out" | head -n 1)
proche "$(echo "$premiere" | cut -d, -f14)" 374.86 0.05 "perigee_km"
proche "$(echo "$premiere" | cut -d, -f15)" 735 0.05 "apogee_km"
proche "$(echo "$premiere" | cut -d, -f16)" 5745.1 0.2 "period_s"
proche "$(echo "$premiere" | cut -d, -f17)" 98 0.001 "inclination_deg"
# ek + ep = em, and em = -mu / 2a (MJ/kg).
echo "$premiere" | awk -F, '{ d = $18 + $19 - $20; s = -398923.0 / (2 * $12) - $20;
    exit !(d * d < 1e-20 && s * s < 1e-6) }' || echec "energies: $premiere"
egal "$(tail -n 12 "$TMP/out" | head -n 1)" "end: duration" "summary after the rows"
proche "$(cle altitude_min_km "$TMP/out")" 374.86 0.05 "altitude_min_km"
proche "$(cle altitude_max_km "$TMP/out")" 735 0.05 "altitude_max_km"
proche "$(cle period_measured_s "$TMP/out")" "$(cle period_kepler_s "$TMP/out")" 1 \
    "measured period against Kepler's"

# The vertical shot at 11.2 km/s escapes: the orbit is open, no apogee, no period.
"$SIM" --case tir-vertical --speed-rt 11.2 --duration 3000 --csv --every 3000 --orbit >"$TMP/out"
derniere=$(lignes_orbite "$TMP/out" | tail -n 1)
[[ "$(echo "$derniere" | cut -d, -f12)" == -* ]] || echec "open orbit: negative a: $derniere"
egal "$(echo "$derniere" | cut -d, -f15,16)" "," "open orbit: empty apogee and period"
awk -v e="$(echo "$derniere" | cut -d, -f20)" 'BEGIN { exit !(e > 0) }' || echec "em > 0"
egal "$(cle period_measured_s "$TMP/out")" "" "no period measured"
egal "$(cle period_kepler_s "$TMP/out")" "" "no Kepler period when open"

# At 11.08 km/s it comes back after about 19.8 days (dt 10 s), having climbed to some
# 605 000 km.
"$SIM" --case tir-vertical --speed-rt 11.08 --dt 10 --orbit >"$TMP/out"
egal "$(cle end "$TMP/out")" impact "11.08 km/s: falls back"
proche "$(cle altitude_max_km "$TMP/out")" 605000 10000 "11.08 km/s: highest altitude"

# Without --orbit, nothing changes: the same rows and eight summary lines.
"$SIM" --case missile --csv --every 600 >"$TMP/sans"
"$SIM" --case missile --csv --every 600 --orbit >"$TMP/avec"
egal "$(head -n 1 "$TMP/sans")" "$ENTETE" "header without --orbit"
egal "$(tail -n 8 "$TMP/sans" | head -n 1)" "end: impact" "eight summary lines"
egal "$(lignes_csv "$TMP/sans")" "$(lignes_orbite "$TMP/avec" | cut -d, -f1-11)" \
    "the same first eleven columns"
egal "$(head -n -4 "$TMP/avec" | tail -n 8)" "$(tail -n 8 "$TMP/sans")" "the same eight lines first"

# Stopped at the departure point, the revolution flown is the period measured: one revolution of
# the geostationary satellite within the few seconds of the detection on screen.
"$SIM" --case geostationnaire --stop-at-departure --zoom 1.5 --orbit >"$TMP/out"
egal "$(cle end "$TMP/out")" depart "stopped at the departure point"
proche "$(cle period_measured_s "$TMP/out")" "$(cle period_kepler_s "$TMP/out")" 60 \
    "the revolution flown to the departure point"

bilan_des_tests
