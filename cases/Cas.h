#pragma once
// The nine preset teaching cases: one row of a table each, and one procedure that sets a row on
// the program. Adding a case is adding a row (and its information text).
#include <optional>
#include <string>
#include <vector>

#include "Contexte.h"
#include "TextesInfo.h"

namespace kestrune {

// The conditions a case sets; the speed goes into slot 1 (geocentric) or 2 (terrestrial) as the
// case's MDVI says, the other speed slot keeping its value.
struct ConditionsCas {
    double altitude;                 // km
    double vitesse;                  // km/s
    double latitude, azimut, angle;  // degrees
};

// View angles that a case keeps for the next reset of the view (AE, AD, degrees): the view in
// use is not changed, only the mouse turns and zooms the picture.
struct AnglesCas {
    double ae, ad;
};

// One preset case, everything the program knows of it.
struct CasNomme {
    const char* nom;   // its name for kestrune-sim --case and the situation files: "missile"
    Ctl menu;          // its entry of "Cas Particuliers" (the caption is the entry's)
    int info;          // INFO: the case's box of the menu "Informations"
    TexteInfo texte;   // that box's text
    int referentiel;   // the frame it switches to: 0 geocentric, 1 terrestrial, -1 the one shown
    int mdvi;          // its speed given in the geocentric (0) or the terrestrial (1) frame
    int mpsg;          // 1: the automatic positioning flies the run
    ConditionsCas valeurs;
    std::optional<AnglesCas> angles;  // kept for the next reset of the view
    double hsf;        // zoom setting kept for the next reset of the view (0: none)
    int dixiemesPas;   // time step, tenths of a second (0: the one in force)
    int emplacement;   // the slot the editor is put on (-1: the editor stays where it is)
    bool trajectoire;  // "Trajectoire" (trace mode) ticked
    bool traceSol;     // "Projection sur globe terrestre" ticked
    const char* message;  // the message line (nullptr: left empty)
    bool redessiner;      // the scene drawn once more at the end
};

const std::vector<CasNomme>& casNommes();
const CasNomme* trouverCas(const std::string& nom);  // nullptr when unknown
const CasNomme* casDuMenu(Ctl menu);                 // nullptr when not a case's entry
const CasNomme* casDeInfo(int info);                 // nullptr when INFO names no case

// Sets a case on the program, as its menu entry does; refused during a run.
void appliquerCas(Contexte& k, const CasNomme& c);

// The automatic positioning of a geostationary satellite set again from its beginning (its menu
// entry, "Reprise" and "Efface" in that case).
void MAPSG(Contexte& k);

// Registers the cases' and the information menu's handlers, and the MAPSG hook.
void installerCas(Contexte& k);

}  // namespace kestrune
