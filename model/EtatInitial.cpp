#include "EtatInitial.h"

#include <cmath>

#include "Gravite.h"
#include "Nombres.h"
#include "Referentiel.h"

namespace kestrune {

namespace {

// Launch point and initial velocity in the geocentric frame.
void etatInitial(Etat& e) {
    double phi = e.PCI[0] * e.PI / 180;
    double r = (e.RK + e.PCI[1]) * 1000;  // m
    e.XI = r * std::cos(phi);
    e.YI = 0;
    e.ZI = r * std::sin(phi);
    double ve = e.WW * r * std::cos(phi);  // speed of the ground frame there, m/s eastwards

    e.VI = e.PCI[2] * 1000;
    if (e.VI == 3080) e.VI = 3076.25;  // the geostationary speed at 35785 km
    e.AZ = e.PCI[3] * e.PI / 180;
    e.INC = e.PCI[4] * e.PI / 180;
    double vh = e.VI * std::cos(e.INC);
    double vv = e.VI * std::sin(e.INC);
    e.VXI = std::cos(phi) * vv - std::sin(phi) * std::cos(e.AZ) * vh;
    e.VYI = std::sin(e.AZ) * vh + (e.MDVI == 1 ? ve : 0);
    e.VZI = std::sin(phi) * vv + std::cos(phi) * std::cos(e.AZ) * vh;
    e.VIRG = std::sqrt(e.VXI * e.VXI + e.VYI * e.VYI + e.VZI * e.VZI);
}

// One first-order step, turned back by the Earth's rotation: the initial velocity relative to
// the terrestrial frame (VXT, VYT, VZT, VIRTINI, VIRTAF).
void pasEssai(Etat& e) {
    double p0[3] = {e.XI, e.YI, e.ZI};
    double s = p0[0] * p0[0] + p0[1] * p0[1] + p0[2] * p0[2];
    double kf = e.R2 * e.G0 * puissanceMoinsTroisDemis(s);
    double f[3];
    for (int i = 0; i < 3; ++i) f[i] = e.M * (-kf) * p0[i];
    e.VX = e.VXI + e.DT * f[0] / e.M;
    e.VY = e.VYI + e.DT * f[1] / e.M;
    e.VZ = e.VZI + e.DT * f[2] / e.M;
    double p1[3] = {p0[0] + e.DT * e.VX, p0[1] + e.DT * e.VY, p0[2] + e.DT * e.VZ};
    double rho = std::sqrt(p1[0] * p1[0] + p1[1] * p1[1]);
    double theta = anglePolaire(e.PI, p1[0], p1[1]);
    double alpha = e.DT * e.WW;
    e.X = std::cos(theta - alpha) * rho;
    e.Y = std::sin(theta - alpha) * rho;
    e.VXT = (e.X - e.XI) / e.DT;
    e.VYT = (e.Y - e.YI) / e.DT;
    e.VZT = (p1[2] - e.ZI) / e.DT;
    e.VIRTINI = std::sqrt(e.VXT * e.VXT + e.VYT * e.VYT + e.VZT * e.VZT);
    e.VIRTAF = 0.01 * nearest(e.VIRTINI / 10);
}

}  // namespace

void copierConditions(Etat& e) {
    e.PCI[0] = e.VALVAR[3];
    e.PCI[1] = e.VALVAR[0];
    e.PCI[2] = e.MDVI == 0 ? e.VALVAR[1] : e.VALVAR[2];
    e.PCI[3] = e.VALVAR[4];
    e.PCI[4] = e.VALVAR[5];
}

double vitesseCirculaireInitiale(const Etat& e) {
    double r0 = e.PCI[1] * 1000 + e.RT;  // m
    return e.RT * std::sqrt(e.G0 / r0);
}

double vitesseLiberationInitiale(const Etat& e) {
    double r0 = e.PCI[1] * 1000 + e.RT;  // m
    return std::sqrt(2 * e.G0 * e.R2 / r0);
}

void calculerEtatInitial(Etat& e) {
    // A body at rest relative to the Earth far above it, seen in the terrestrial frame.
    e.G0 = 9.8005;
    if (e.MDVI == 1 && e.PCI[2] == 0 && e.REF == 1 && e.PCI[1] > 25000) e.G0 = 9.793;
    etatInitial(e);
    e.DT = e.PCI[5];
    pasEssai(e);
}

}  // namespace kestrune
