# The worksheet (--pdf): one page of the given paper with the texts a class reads as text, the
# picture and graphs as lines (no bitmap), the answers' page only when asked, written whole or not
# at all.
source "$(dirname "$0")/commun.bash"

command -v pdfinfo >/dev/null || { echo "FAIL: pdfinfo (poppler-utils) is missing"; exit 1; }

QUESTION="Quelle est la portée du missile ? Comparez-la à la distance Paris–New York."
"$SIM" --case missile --comment "$QUESTION" --pdf "$TMP/missile.pdf" >"$TMP/out" 2>"$TMP/err"
egal "$?" 0 "missile: exit status"
egal "$(cat "$TMP/err")" "" "missile: standard error"
egal "$(cle end "$TMP/out")" "impact" "missile: the summary is printed"
info=$(pdfinfo "$TMP/missile.pdf")
egal "$(sed -n 's/^Pages: *//p' <<<"$info")" 1 "missile: pages"
grep -q "^Page size: *595 x 842 pts (A4)" <<<"$info" || echec "missile: not A4 portrait: $info"
pdftotext -layout "$TMP/missile.pdf" "$TMP/missile.txt"
texte=$(tr -s ' \n' ' ' <"$TMP/missile.txt")
for attendu in "Kestrune — Missile Balistique" "Nom :" "Classe :" "$QUESTION" \
    "Conditions initiales" "Altitude Initiale" "40 km" "Angle du tir" "45 °" "Pas de temps" \
    "0,5 s" "Référentiel" "terrestre" "Mesures" "Demi-grand axe" "13 642 km" "Excentricité" \
    "Altitude (km)" "Vitesse (km/s)" "Énergie (MJ/kg)" "Situation non enregistrée"; do
    grep -qF -- "$attendu" <<<"$texte" || echec "missile: «$attendu» is not on the page"
done
grep -qE "[0-3][0-9]/[01][0-9]/20[0-9][0-9]" <<<"$texte" || echec "missile: no date on the page"
grep -qF "Corrigé" <<<"$texte" && echec "missile: an answers' page that was not asked for"

# The picture, the map and the graphs are lines: no image in the file but the map's none either.
images=$(pdfimages -list "$TMP/missile.pdf" | tail -n +3 | wc -l)
egal "$images" 0 "missile: bitmaps in the sheet"
# ... and drawn: the picture's frame (left, under the tables) holds dark lines, the map's land.
pdftoppm -r 50 -gray -singlefile "$TMP/missile.pdf" "$TMP/page"
python3 - "$TMP/page.pgm" <<'PY' || echec "missile: the picture or the graphs are blank"
import sys
data = open(sys.argv[1], 'rb').read()
mots = data.split(maxsplit=4)  # P5, width, height, 255, pixels
w, h, pixels = int(mots[1]), int(mots[2]), mots[4]
def sombres(x0, y0, x1, y1):
    return sum(1 for y in range(int(y0 * h), int(y1 * h)) for x in range(int(x0 * w), int(x1 * w))
               if pixels[y * w + x] < 200)
# The picture: the left half, 45 % to 64 % down the page; the graphs: 68 % to 90 %.
image, graphes = sombres(0.08, 0.45, 0.48, 0.64), sombres(0.05, 0.68, 0.95, 0.9)

sys.exit(0 if image > 150 and graphes > 600 else 1)
PY

# Letter with the answers' page; landscape with a situation file named at the foot; English.
"$SIM" --case geostationnaire --duration 86400 --paper letter --answers --pdf "$TMP/geo.pdf" >/dev/null
info=$(pdfinfo "$TMP/geo.pdf")
egal "$(sed -n 's/^Pages: *//p' <<<"$info")" 2 "answers: pages"
grep -q "^Page size: *612 x 792 pts (letter)" <<<"$info" || echec "letter: $info"
pdftotext -f 2 -l 2 "$TMP/geo.pdf" "$TMP/corrige.txt"
for attendu in "Corrigé" "Période mesurée (s)" "86 163" "a (km)" "42 175" "T²/a³ (s²/km³)" "9,896 × 10"; do
    grep -qF -- "$attendu" "$TMP/corrige.txt" || echec "answers: «$attendu» is not on page 2"
done
"$SIM" --case missile --write-situation "$TMP/lecon missile.kestrune" --comment "Tir vers l'est"
"$SIM" --situation "$TMP/lecon missile.kestrune" --landscape --pdf "$TMP/paysage.pdf" >/dev/null
grep -q "^Page size: *842 x 595 pts (A4)" <<<"$(pdfinfo "$TMP/paysage.pdf")" || echec "landscape"
texte=$(pdftotext "$TMP/paysage.pdf" - | tr -s ' \n' ' ')
grep -qF "Situation : lecon missile.kestrune" <<<"$texte" || echec "footer: $texte"
grep -qF "Tir vers l'est" <<<"$texte" || echec "the situation's comment is not the question"
LANGUAGE=en "$SIM" --lang en --case missile --answers --pdf "$TMP/en.pdf" >/dev/null
texte=$(pdftotext "$TMP/en.pdf" - | tr -s ' \n' ' ')
for attendu in "Name:" "Class:" "Initial conditions" "Time step" "0.5 s" "Answers" "Range (km)"; do
    grep -qF -- "$attendu" <<<"$texte" || echec "English: «$attendu» is not on the sheet"
done

# Nothing past the printable area (12 mm margins), however long the question (4000 characters,
# a word longer than a line): the question shortened, the foot still there.
dans_la_page() {  # FILE WIDTH HEIGHT (points): the words' boxes within the margins
    pdftotext -bbox "$1" - | python3 -c "
import re, sys
w, h, marge = float(sys.argv[1]), float(sys.argv[2]), 12 / 25.4 * 72
for m in re.finditer(r'xMin=\"([-\d.]+)\" yMin=\"([-\d.]+)\" xMax=\"([-\d.]+)\" yMax=\"([-\d.]+)\"', sys.stdin.read()):
    x0, y0, x1, y1 = map(float, m.groups())
    if x0 < marge - 1 or y0 < marge - 1 or x1 > w - marge + 1 or y1 > h - marge + 1:
        sys.exit('%s %s %s %s' % (x0, y0, x1, y1))
" "$2" "$3"
}
LONGUE=$(python3 -c "print(('Observez la trajectoire et mesurez la portée du tir ; ' * 80)[:3990])")
MOT=$(python3 -c "print('https://exemple.invalid/' + 'a' * 300 + ' fin')")
for question in "$LONGUE" "$MOT"; do
    for sens in "" "--landscape"; do
        "$SIM" --case missile --comment "$question" $sens --answers --pdf "$TMP/longue.pdf" >/dev/null
        egal "$(pdfinfo "$TMP/longue.pdf" | sed -n 's/^Pages: *//p')" 2 "long question $sens: pages"
        [ "$sens" ] && largeur=842 hauteur=595 || largeur=595 hauteur=842
        dans_la_page "$TMP/longue.pdf" $largeur $hauteur || echec "long question $sens: a word off the page"
        pdftotext -f 1 -l 1 "$TMP/longue.pdf" - | grep -qF "Situation non enregistrée" ||
            echec "long question $sens: the foot is lost"
    done
done

# Refusals: the sheet's options alone, with a sweep or with --write-situation.
for options in "--landscape" "--answers" "--paper a4" "--pdf $TMP/x.pdf --paper a3" \
    "--pdf $TMP/x.pdf --write-situation $TMP/x.kestrune" "--pdf $TMP/x.pdf --sweep angle=10:50:10"; do
    "$SIM" $options >/dev/null 2>"$TMP/err"
    egal "$?" 2 "refused: $options"
    egal "$(wc -l <"$TMP/err")" 1 "refused: $options: one line"
done
[ -e "$TMP/x.pdf" ] && echec "a refused command wrote its sheet"

# A write that fails keeps the earlier file, and says so.
cp "$TMP/missile.pdf" "$TMP/temoin.pdf"
(ulimit -f 8 && "$SIM" --case geostationnaire --duration 3600 --pdf "$TMP/missile.pdf" >/dev/null 2>"$TMP/err")
egal "$?" 1 "file-size limit: exit status"
grep -qF -- "--pdf" "$TMP/err" || echec "file-size limit: $(cat "$TMP/err")"
cmp -s "$TMP/missile.pdf" "$TMP/temoin.pdf" || echec "file-size limit: the earlier sheet is lost"
egal "$(ls "$TMP" | grep -c -e '^missile\.pdf.' -e '^kestrune\.')" 0 "file-size limit: a temporary file left behind"

bilan_des_tests
