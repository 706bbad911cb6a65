# The language of kestrune-sim: --lang, else the locale as the window's "Automatique" reads it.
# The French spreadsheet's headers and the messages about files follow it; the machine table,
# the summary and a bad --lang do not depend on it.
source "$(dirname "$0")/commun.bash"

ENTETE_FR='t (s);x (m);y (m);z (m);vx (m/s);vy (m/s);vz (m/s);Altitude (km);Vitesse géocentrique (km/s)'
ENTETE_EN='t (s);x (m);y (m);z (m);vx (m/s);vy (m/s);vz (m/s);Altitude (km);Speed in the geocentric frame (km/s)'

# entete OPTIONS...: the first header line of --csv-fr for a short run (the BOM taken off).
entete() {
    "$SIM" --case missile --duration 10 --csv-fr "$@" | head -n 1 | sed 's/^\xEF\xBB\xBF//' | cut -d';' -f1-9
}

# Each case: the environment (VAR=value…, or -), the options, the language expected.
while IFS='|' read -r env options attendue; do
    vars=()
    [ "$env" = "-" ] || read -ra vars <<< "$env"
    vu=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG "${vars[@]}" bash -c \
         "$(declare -f entete); SIM='$SIM'; entete $options")
    case "$attendue" in
        fr) egal "$vu" "$ENTETE_FR" "$env $options" ;;
        en) egal "$vu" "$ENTETE_EN" "$env $options" ;;
    esac
done <<'CAS'
-||fr
LANG=C||fr
LANG=en_GB.UTF-8||en
LANG=fr_FR.UTF-8 LC_MESSAGES=en_US.UTF-8||en
LANG=en_US.UTF-8 LANGUAGE=fr||fr
LANG=de_DE.UTF-8||fr
LANG=C LANGUAGE=en||fr
-|--lang en|en
LANG=en_GB.UTF-8|--lang fr|fr
LANG=en_GB.UTF-8|--lang=fr|fr
CAS

# The machine outputs are the same in both languages: the table and the summary of a run with
# messages and days (the positioning), and a sweep's table.
for options in "--case mise-a-poste --duration 200000 --csv --every 500 --orbit" \
               "--case geostationnaire --sweep altitude=30000:40000:2 --duration 3000"; do
    a=$("$SIM" $options --lang fr | sha256sum)
    b=$("$SIM" $options --lang en | sha256sum)
    egal "$b" "$a" "$options in English"
done
"$SIM" --case mise-a-poste --duration 200000 --csv --every 500 --lang en > "$TMP/mise" || echec "mise-a-poste run"
grep -q "Orbite de transfert GTO" "$TMP/mise" || echec "the --csv messages are the program's own words"
grep -q "^time: 2 J" "$TMP/mise" || echec "the summary's time: $(grep '^time' "$TMP/mise")"
# The spreadsheet's form is for people: its messages in English.
"$SIM" --case mise-a-poste --duration 200000 --every 500 --csv-fr --lang en 2>/dev/null | grep -q "GTO transfer orbit\|transfer orbit" ||
    echec "--csv-fr messages in English"

# A bad --lang: status 2, one line, nothing run.
for mauvais in de auto EN ""; do
    "$SIM" --case missile --lang "$mauvais" > "$TMP/sortie" 2> "$TMP/erreur"
    egal "$?" 2 "--lang '$mauvais': status"
    grep -q -- "--lang: expected fr or en" "$TMP/erreur" || echec "--lang '$mauvais': message $(cat "$TMP/erreur")"
    [ -s "$TMP/sortie" ] && echec "--lang '$mauvais': something on standard output"
done

# A situation file that cannot be read: its reason in the language asked for.
printf 'bonjour\n' > "$TMP/mauvaise.kestrune"
"$SIM" --situation "$TMP/mauvaise.kestrune" --lang fr 2> "$TMP/fr" > /dev/null
"$SIM" --situation "$TMP/mauvaise.kestrune" --lang en 2> "$TMP/en" > /dev/null
grep -q "ni un en-tête \[Groupe\] ni une ligne cle=valeur" "$TMP/fr" || echec "French reason: $(cat "$TMP/fr")"
grep -q "ni un en-tête" "$TMP/en" && echec "English reason still French: $(cat "$TMP/en")"
grep -qi "line 1" "$TMP/en" || echec "English reason: $(cat "$TMP/en")"

bilan_des_tests
