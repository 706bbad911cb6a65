#pragma once
// The state record of the program: every field with its unit and its value before start-up.
// A field that nothing has assigned reads 0 (or an empty text).
#include <array>
#include <string>

#include "Couleur.h"

namespace kestrune {

// One initial-condition slot: a number that may still have no value (slot 2 at start-up).
// Without value it counts as 0 and shows as an empty text in a caption.
struct Emplacement {
    double v = 0;
    bool vide = true;
    operator double() const { return v; }
    Emplacement& operator=(double x) {
        v = x;
        vide = false;
        return *this;
    }
};

constexpr int NB_POINTS = 1001;  // stored-point ring, indices 0 to 1000

// The physical constants, set once at start-up.
struct ConstantesPhysiques {
    double PI = 0;   // 3.141592, for every degree/radian conversion
    double RK = 0;   // Earth radius, km
    double RT = 0;   // Earth radius, m
    double R2 = 0;   // RT², m²
    double G0 = 0;   // gravity at the surface, m/s²
    double JSD = 0;  // sidereal day, s
    double WW = 0;   // Earth's rotation rate, rad/s
    double RA2 = 0;  // (RT + 35 km)², m²: impact threshold
    double M = 0;    // mass of the body
};

// The settings a user chooses, which the controls show and the verbs change: the six initial
// conditions, the frame the speed is given in, the time step, the frame shown, the display
// options, the case chosen.
struct Reglages {
    // The six initial conditions (0 altitude km, 1 speed/RG km/s, 2 speed/RT km/s,
    // 3 latitude °, 4 azimuth °, 5 firing angle °)
    std::array<Emplacement, 6> VALVAR{};
    std::array<double, 6> PCI{};  // 0 lat °, 1 alt km, 2 speed km/s, 3 azimuth °, 4 angle °, 5 dt s
    int MDVI = 0;   // 0: speed given in the geocentric frame (slot 1), 1: terrestrial (slot 2)
    double DT = 0;  // time step, s (PCI[5], on its 0.1 s grid)
    int REF = 0;    // 0 geocentric, 1 terrestrial; also the background palette index
    int MDR = 0;    // 2 rotation not shown, 0 shown
    int MODAF = 0;  // 1: the trajectory drawn as a line ("Affiche trajectoire seule")
    int ATR = 0;    // 1: the ground track with the trajectory
    int PST = 0;    // 1: the ground track alone
    int AR1T = 0;   // 1: stop at the departure point
    int CONT = 0;   // 1: the coastlines drawn on the globe ("Continents sur le globe")
    int PROJ = 0;   // 1: projector mode (wide pens, colours and text for a projector)
    int IMGP = 0;   // the big picture below the controls: 0 the globe, 1 the map, 2 the graphs
    int VECT = 0;   // vectors at the body: 1 velocity (geocentric), 2 velocity relative to the
                    // Earth, 4 gravity, any sum of them; 0 none
    int AIRES = 0;  // 1: the areas swept in equal times (geocentric frame only)
    int NSECT = 0;  // sectors of the swept areas in a period, 4 to 12 (8 from start-up)
    double DSECT = 0;  // s: each sector's duration when one is chosen; 0: a period over NSECT
    int INFO = 0;   // the case whose information text "Informations" shows
    int MPSG = 0;   // 1: the automatic positioning case
};

// The editor's bookkeeping: the selected slot, its bounds, the scroll bar's positions.
struct EtatEditeur {
    std::array<std::string, 6> LIBVAR{};
    std::array<std::string, 6> UNITVAR{};
    std::array<int, 6> POSHSU{};
    int placementHSU = 0;  // 1 while the program places HSU on a value: the value stays as it is
    // The text the program last wrote in the entry box and the exact value it stands for: "Valid."
    // with that text still there keeps the value (a grid value such as 0.30000000000000004 too).
    std::string saisieEcrite;
    double valeurSaisie = 0;
    int NVAR = 0;
    double XDMIN = 0, XDMAX = 0, PAR = 0;
};

// The view: where the observer stands, the zoom, and the picture's place in twips. The
// projection reads this alone.
struct EtatVue {
    double AD = 0, AE = 0;  // view control angles, degrees
    double AR = 0, AR2 = 0, SN = 0, CS = 0, SN2 = 0, CS2 = 0;
    double RR = 0;   // observer distance, m
    double F = 0;    // zoom factor
    double RP = 0;   // Earth's disc radius in normalised image units, F / 100
    double HSF = 0;  // zoom setting, F = HSF / 200
    double DM = 0;   // half-length of the drawn axes, m
    double DX = 0;   // offset of the scene drawing's projection, m

    // Screen mapping, twips
    double XX0 = 0, XXM = 0, YY0 = 0, YYM = 0, XXI = 0, YYI = 0;
    double X0 = 0, XM = 0, Y0 = 0, YM = 0;

    // Start-up layout values, twips
    double AMPL = 0, XS0 = 0;
};

// The run: the initial state worked out from the settings, the integration, the flags of the
// loop and of the drawing, the stored trajectory.
struct EtatVol {
    // Initial state (geocentric, m and m/s)
    double XI = 0, YI = 0, ZI = 0, VXI = 0, VYI = 0, VZI = 0;
    double VI = 0, AZ = 0, INC = 0, VIRG = 0;
    double VXT = 0, VYT = 0, VZT = 0, VIRTINI = 0, VIRTAF = 0;

    // Integration state
    double VX = 0, VY = 0, VZ = 0;  // current velocity, m/s
    double X = 0, Y = 0;            // display point being worked on, m
    double TS = 0, XS = 0, YS = 0, ZS = 0, VXS = 0, VYS = 0, VZS = 0;  // saved for a resume
    double XTA = 0, YTA = 0, ZTA = 0;  // terrestrial position of the previous step, m
    double VIRT = 0;                   // speed relative to the Earth, m/s
    double VAF = 0;                    // geocentric speed, km/s
    int STP = 0, REPR = 0, GTO = 0, DXY = 0;
    double XXD = 0, YYD = 0, DD2 = 0;  // departure point on the screen, twips
    int NPT = 0;

    // The drawing of the run: the point just projected and the marker's place, twips
    double XX = 0, YY = 0, XXA = 0, YYA = 0, XXPA = 0, YYPA = 0;
    double ADH = 0;  // turn of the drawn meridians, rad

    // Colours and drawing flags
    Couleur CLT = 0;
    int MA = 0;
    Couleur CCL1 = 0, CCL2 = 0, CCL = 0;
    int EFTR = 0, AFTR = 0, RTG = 0, NDT = 0, NDM = 0, IVV = 0;

    // Stored trajectory (display-frame coordinates, m)
    std::array<double, NB_POINTS> TABX{}, TABY{}, TABZ{};
};

// The state record of the program, in its parts.
struct Etat : ConstantesPhysiques, Reglages, EtatEditeur, EtatVue, EtatVol {};

}  // namespace kestrune
