#pragma once
// The sheet of a guided lesson laid out and painted on pages: a PDF (QPdfWriter) or a printer's.
// Every text is painted as plain text in Liberation Sans, as the run's worksheet.
#include <QByteArray>
#include <QPagedPaintDevice>

#include "FicheLecon.h"
#include "FicheTravail.h"

namespace kestrune {

// Paints the sheet on a device whose page is set (poserPage): the heading, the introduction, then
// each step's block (its title, question, hint, the blank for the prediction, lines to answer
// on), a new page when the next block does not fit; then the answers («Corrigé») on pages of
// their own when the sheet has them. false when the device could not be painted on.
bool peindreFicheLecon(QPagedPaintDevice& page, const ContenuFicheLecon& f);

// The sheet as the bytes of a PDF file on the paper and in the orientation of `papier` (empty
// when it could not be made).
QByteArray pdfFicheLecon(const ContenuFicheLecon& f, const ChoixFiche& papier);

}  // namespace kestrune
