#pragma once
// The texts of the information boxes, one entry per box.
#include "Informations.h"

namespace kestrune {

enum class TexteInfo {
    Géné1,      // general presentation, first box
    Géné2,      // general presentation, second box: the start-up situation
    Géost,      // geostationary satellite
    MPSG,       // automatic positioning of a geostationary satellite
    Geosync1,   // geosynchronous satellite
    Spothélio,  // sun-synchronous satellite
    Missile,    // ballistic missile
    TirVertic,  // vertical shot
    CirE,       // circular orbit, shot towards the east
    CirW,       // circular orbit, shot towards the west
    Tour,       // fall from a very tall tower
    Nombre      // count of texts, not a text
};

const Message& texteInfo(TexteInfo t);

}  // namespace kestrune
