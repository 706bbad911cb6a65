#pragma once
// The worksheet of the program's last run, as the window and kestrune-sim make it: its texts
// from the record and the table of results, its picture and map as vectors, the three graphs of
// "Mesures" rendered from a panel made for the page; written as PDF through the safe writer, or
// painted on a printer's pages.
#include <QPagedPaintDevice>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "EcritureSure.h"
#include "FicheTravail.h"
#include "PageFiche.h"
#include "SuiviCarte.h"

namespace kestrune {

struct VolPourFiche {
    Contexte& k;
    const Enregistreur& record;
    const std::vector<LigneResultat>& resultats;
    const SuiviCarte* carte = nullptr;  // the map's tracks, nullptr: no map
    std::string fichierSituation;       // the situation's file name, "" when none
    std::string commentaire;
};

// The sheet ready to paint: its texts and its drawings (which need the run's program while the
// sheet is painted).
struct FichePrete {
    ContenuFiche contenu;
    DessinsFiche dessins;
    std::shared_ptr<void> graphiques;  // the panel the graphs are rendered from
};
FichePrete preparerFiche(const VolPourFiche& vol, const ChoixFiche& choix);

// Today's date as the sheet writes it: «14/12/2026».
std::string dateDuJour();

// The sheet written as a PDF file: "" when written, else the message (the old file kept).
QString ecrireFichePdf(const CheminFichier& chemin, const FichePrete& fiche,
                       const ChoixFiche& choix, bool versPeripherique = false);

// The sheet on a printer (or its preview): the page set as the choice says unless told to keep
// the one the printer has (chosen in its dialog), then painted.
bool imprimerFiche(QPagedPaintDevice& imprimante, const FichePrete& fiche, const ChoixFiche& choix,
                   bool poserLaPage = true);

}  // namespace kestrune
