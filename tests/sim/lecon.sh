# kestrune-sim --lesson: the shipped lessons (French and English) flown step by step, every example prediction within
# its tolerance and every answer the figure the run gives; a prediction outside its tolerance, a
# bad lesson and a bad command line told by their status.
source "$(dirname "$0")/commun.bash"
LECONS="$(dirname "$0")/../../data/lecons"

# lecon FILE STEP: the row of the step in the output saved in $TMP/out.
ligne() {
    grep "^$1," "$TMP/out"
}

for f in kepler geostationnaire missile; do
    # The English version: the same steps and figures, the texts translated.
    "$SIM" --lesson "$LECONS/en/$f.kestrune-lecon" >"$TMP/$f.en.out" 2>"$TMP/err.en"
    egal "$?" 0 "$f (English): exit status"
    egal "$(cat "$TMP/err.en")" "" "$f (English): standard error"
    "$SIM" --lesson "$LECONS/$f.kestrune-lecon" >"$TMP/out" 2>"$TMP/err"
    egal "$?" 0 "$f: exit status"
    egal "$(cat "$TMP/$f.en.out")" "$(cat "$TMP/out")" "$f: the English lesson's figures"
    egal "$(tail -1 "$TMP/out")" "lesson: OK" "$f: verdict"
    egal "$(cat "$TMP/err")" "" "$f: standard error"
    [ "$(grep -c ',no$' "$TMP/out")" = 0 ] || echec "$f: $(cat "$TMP/out")"
    cp "$TMP/out" "$TMP/$f.out"
done
egal "$(head -1 "$TMP/kepler.out")" "step,figure,unit,measured,example,difference_pct,within" "header"
# The answers the lessons' notes give (periods of circular orbits, Kepler's ratio, ranges).
attendus=(
    "kepler 1 periode 5553" "kepler 2 periode 6306" "kepler 3 periode 12076"
    "kepler 4 periode 42622" "kepler 5 kepler 9.896"
    "geostationnaire 1 periode 86163" "geostationnaire 3 periode 86163"
    "missile 1 portee 12156" "missile 2 portee 16873" "missile 3 portee 6996")
for a in "${attendus[@]}"; do
    read -r lecon etape figure debut <<<"$a"
    row=$(grep "^$etape,$figure," "$TMP/$lecon.out")
    mesure=$(cut -d, -f4 <<<"$row")
    [[ "$mesure" == "$debut"* ]] || echec "$lecon step $etape: expected $debut…, got '$row'"
done
egal "$(grep '^2,' "$TMP/geostationnaire.out")" "2,,,,,," "an observation step has no figure"

# An example outside its tolerance: told in its row and by the status.
sed 's/^exemple=12156$/exemple=10000/' "$LECONS/missile.kestrune-lecon" >"$TMP/faux.kestrune-lecon"
"$SIM" --lesson "$TMP/faux.kestrune-lecon" >"$TMP/out"
egal "$?" 1 "outside the tolerance: exit status"
[[ "$(ligne 1)" == 1,portee,km,12156.*,10000,-17.74,no ]] || echec "outside the tolerance: $(ligne 1)"

# A step's situation beside the lesson, named by the file.
"$SIM" --case missile --write-situation "$TMP/tir.kestrune"
printf '[Kestrune]\nversion=1\n[Lecon]\ntitre=T\n[Etape 1]\nsituation=tir.kestrune\nquestion=?\nfigure=portee\nexemple=12156\nduree_s=40000\n' >"$TMP/voisine.kestrune-lecon"
"$SIM" --lesson "$TMP/voisine.kestrune-lecon" >"$TMP/out"
egal "$?" 0 "a situation beside the lesson: exit status"
[[ "$(ligne 1)" == 1,portee,km,12156.*,yes ]] || echec "a situation beside the lesson: $(ligne 1)"

# A lesson that cannot be read; a bad command line.
printf '[Kestrune]\nversion=1\n[Lecon]\ntitre=T\n[Etape 1]\nsituation=absente.kestrune\nquestion=?\n' >"$TMP/absente.kestrune-lecon"
for cas in "$TMP/absente.kestrune-lecon" "$TMP/rien.kestrune-lecon" "$TMP"; do
    "$SIM" --lesson "$cas" >"$TMP/out" 2>"$TMP/err"
    egal "$?" 2 "unreadable $cas: exit status"
    egal "$(wc -l <"$TMP/err")" 1 "unreadable $cas: one line"
    egal "$(cat "$TMP/out")" "" "unreadable $cas: nothing on standard output"
done
grep -qF "étape 1" <<<"$("$SIM" --lesson "$TMP/absente.kestrune-lecon" 2>&1)" || echec "the step is not named"
for options in "--lesson" "--lesson=" "--lesson $TMP/voisine.kestrune-lecon --csv"; do
    "$SIM" $options >/dev/null 2>"$TMP/err"
    egal "$?" 2 "refused: $options"
done
LANGUAGE=en "$SIM" --lang en --lesson "$TMP/voisine.kestrune-lecon" >/dev/null
egal "$?" 0 "--lang goes with --lesson"

bilan_des_tests
