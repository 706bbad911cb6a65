/*
 * Clips a segment to a rectangle by Liang-Barsky and tests whether a circle's ring may touch a
 * rectangle; borner narrows the segment's parameter range [t0, t1] one rectangle edge at a time
 * for couperSegment.
 */
#include "Geometrie2D.h"

#include <algorithm>
#include <cmath>

namespace kestrune {

namespace {

// One boundary of Liang-Barsky: p t <= q along the segment. Narrows [t0, t1]; false if empty.
bool borner(double p, double q, double& t0, double& t1) {
    // p zero: the segment runs parallel to this edge, kept whole when on the inner side (q >= 0),
    // dropped otherwise.
    if (p == 0) return q >= 0;
    double t = q / p;
    if (p < 0) {
        if (t > t1) return false;
        t0 = std::max(t0, t);
    } else {
        if (t < t0) return false;
        t1 = std::min(t1, t);
    }
    return true;
}

}  // namespace

bool couperSegment(double& x1, double& y1, double& x2, double& y2, const QRectF& cadre) {
    double dx = x2 - x1, dy = y2 - y1;
    double t0 = 0, t1 = 1;
    if (!borner(-dx, x1 - cadre.left(), t0, t1) || !borner(dx, cadre.right() - x1, t0, t1) ||
        !borner(-dy, y1 - cadre.top(), t0, t1) || !borner(dy, cadre.bottom() - y1, t0, t1)) {
        return false;
    }
    // Both new ends are taken from the original start. Example: x from -10 to 10, left edge 0: dx
    // 20, t0 = 0.5, so x1 becomes -10 + 0.5 × 20 = 0.
    double ax = x1, ay = y1;
    if (t1 < 1) x2 = ax + t1 * dx, y2 = ay + t1 * dy;
    if (t0 > 0) x1 = ax + t0 * dx, y1 = ay + t0 * dy;
    return true;
}

bool cercleCoupe(double cx, double cy, double rayon, double epaisseur, const QRectF& cadre) {
    // Distance along x from the centre to the rectangle's nearest point, 0 when the centre lies
    // between left and right.
    double ex = std::max({cadre.left() - cx, 0.0, cx - cadre.right()});
    double ey = std::max({cadre.top() - cy, 0.0, cy - cadre.bottom()});
    double plusProche = std::hypot(ex, ey);
    double fx = std::max(std::abs(cx - cadre.left()), std::abs(cx - cadre.right()));
    double fy = std::max(std::abs(cy - cadre.top()), std::abs(cy - cadre.bottom()));
    double plusLoin = std::hypot(fx, fy);
    // The ring counts as crossing when the nearest point is within rayon + epaisseur and the
    // farthest corner at least rayon - epaisseur away.
    return plusProche <= rayon + epaisseur && plusLoin >= rayon - epaisseur;
}

}  // namespace kestrune
