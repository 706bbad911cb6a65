#include "FicheDuVol.h"

#include <QChart>
#include <QChartView>
#include <QDate>
#include <QGraphicsScene>

#include "DessinsVol.h"
#include "FenetreMesures.h"
#include "Traduction.h"

namespace kestrune {

namespace {

// The graphs are laid out this much larger than their room and painted scaled down to it: their
// letters (7 to 9 points on screen) come out at 5 to 6.5 points on paper, and the curves keep room.
constexpr double AGRANDI = 1.4;

std::function<void(QPainter&, const QRectF&, int)> graphiquesDe(
    const std::shared_ptr<FenetreMesures>& panneau) {
    return [panneau](QPainter& p, const QRectF& cadre, int i) {
        const std::vector<QChartView*> vues = panneau->vues();
        if (i < 0 || i >= static_cast<int>(vues.size())) return;
        const QSizeF taille = cadre.size() * AGRANDI;
        if (i == 0) {
            // All three at the page's size, then drawn again, so that the axes' graduations and
            // the markers are placed for that size.
            for (QChartView* v : vues) v->chart()->resize(taille);
            panneau->rafraichir();
        }
        QChart* chart = vues[i]->chart();
        chart->scene()->render(&p, cadre, QRectF(chart->pos(), taille));
    };
}

}  // namespace

std::string dateDuJour() {
    return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")).toStdString();
}

FichePrete preparerFiche(const VolPourFiche& vol, const ChoixFiche& choix) {
    FichePrete f;
    const SourcesFiche sources{vol.k,           vol.record,  vol.resultats, vol.fichierSituation,
                               vol.commentaire, dateDuJour()};
    f.contenu = contenuFiche(sources, choix);
    Contexte* k = &vol.k;
    if (choix.image)
        f.dessins.image = [k](QPainter& p, const QRectF& r) { peindreImageDuVol(p, r, *k); };
    if (choix.carte && vol.carte && vol.carte->courante()) {
        const SuiviCarte* carte = vol.carte;
        f.dessins.carte = [carte](QPainter& p, const QRectF& r) {
            peindreCarteDuVol(p, r, *carte);
        };
    }
    if (choix.graphiques) {
        auto panneau = std::make_shared<FenetreMesures>(vol.record, nullptr);
        f.graphiques = panneau;
        f.dessins.graphique = graphiquesDe(panneau);
    }
    return f;
}

QString ecrireFichePdf(const CheminFichier& chemin, const FichePrete& fiche,
                       const ChoixFiche& choix, bool versPeripherique) {
    const QByteArray pdf = pdfFiche(fiche.contenu, choix, fiche.dessins);
    if (pdf.isEmpty())
        return refusEcriture(chemin, traduireQt("Fiche", "la fiche n'a pas pu être mise en page"));
    return ecrireFichier(chemin, pdf, versPeripherique);
}

bool imprimerFiche(QPagedPaintDevice& imprimante, const FichePrete& fiche, const ChoixFiche& choix,
                   bool poserLaPage) {
    if (poserLaPage) poserPage(imprimante, choix);
    return peindreFiche(imprimante, fiche.contenu, choix, fiche.dessins);
}

}  // namespace kestrune
