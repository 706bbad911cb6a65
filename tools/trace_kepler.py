#!/usr/bin/env python3
"""T² against a³ from a sweep of kestrune-sim (its CSV on standard input), as an SVG picture on
standard output: one point per run, and the line through the origin of slope 4π²/μ.

    kestrune-sim --sweep-log altitude=200:36000:6 --circular --duration 90000 \\
        | tools/trace_kepler.py > docs/kepler.svg
"""
import csv
import math
import sys

MU = 9.8005e-3 * 6380.0 ** 2  # km³/s², the program's G0 × RT²
L, H, G, D, HAUT, BAS = 640, 420, 80, 30, 30, 60  # picture and margins, pixels


def pas_rond(brut):
    puissance = 10 ** math.floor(math.log10(brut))
    return next(f * puissance for f in (1, 2, 5, 10) if f * puissance >= brut)


def main():
    lignes = list(csv.reader(sys.stdin))
    entete = lignes[0]
    ia, it = entete.index("a (km)"), entete.index("Période mesurée (s)")
    points = [(float(l[ia]) ** 3, float(l[it]) ** 2) for l in lignes[1:] if l[ia] and l[it]]
    xmax = max(x for x, _ in points) * 1.08
    ymax = max(y for _, y in points) * 1.08
    px = lambda x: G + x / xmax * (L - G - D)
    py = lambda y: H - BAS - y / ymax * (H - BAS - HAUT)
    s = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{L}" height="{H}" '
         'font-family="DejaVu Sans, sans-serif" font-size="13">',
         f'<rect width="{L}" height="{H}" fill="white"/>']
    for k in range(1, 12):  # graduations at round values (1, 2 or 5 times a power of ten)
        x, y = k * pas_rond(xmax / 5), k * pas_rond(ymax / 5)
        if x < xmax:
            s.append(f'<line x1="{px(x):.1f}" y1="{py(0):.1f}" x2="{px(x):.1f}" y2="{py(ymax):.1f}" stroke="#ddd"/>')
            s.append(f'<text x="{px(x):.1f}" y="{py(0) + 18:.1f}" text-anchor="middle">{x / 1e13:g}</text>')
        if y < ymax:
            s.append(f'<line x1="{px(0):.1f}" y1="{py(y):.1f}" x2="{px(xmax):.1f}" y2="{py(y):.1f}" stroke="#ddd"/>')
            s.append(f'<text x="{px(0) - 6:.1f}" y="{py(y) + 4:.1f}" text-anchor="end">{y / 1e9:g}</text>')
    s.append(f'<text x="{px(0):.1f}" y="{py(0) + 18:.1f}" text-anchor="middle">0</text>')
    s.append(f'<line x1="{px(0)}" y1="{py(0)}" x2="{px(xmax):.1f}" y2="{py(0)}" stroke="black"/>')
    s.append(f'<line x1="{px(0)}" y1="{py(0)}" x2="{px(0)}" y2="{py(ymax):.1f}" stroke="black"/>')
    pente = 4 * math.pi ** 2 / MU
    xfin = min(xmax, ymax / pente)
    s.append(f'<line x1="{px(0)}" y1="{py(0)}" x2="{px(xfin):.1f}" y2="{py(pente * xfin):.1f}" '
             'stroke="#1f6fb4" stroke-width="1.5"/>')
    for x, y in points:
        s.append(f'<circle cx="{px(x):.1f}" cy="{py(y):.1f}" r="4" fill="#d9480f"/>')
    s.append(f'<text x="{(G + L - D) / 2}" y="{H - 15}" text-anchor="middle">a³ (10¹³ km³)</text>')
    s.append(f'<text x="18" y="{(HAUT + H - BAS) / 2}" text-anchor="middle" '
             f'transform="rotate(-90 18 {(HAUT + H - BAS) / 2})">T² (10⁹ s²)</text>')
    s.append(f'<text x="{G + 10}" y="{HAUT + 12}">Points : {len(points)} orbites circulaires ; '
             f'droite : T² = 4π²/μ × a³ (μ = {MU:.0f} km³/s²)</text>')
    s.append('</svg>')
    print("\n".join(s))


main()
