#include "PageFicheLecon.h"

#include "PageCommune.h"
#include "PageFiche.h"

namespace kestrune {

namespace {

using namespace feuille;

constexpr double ECART_MM = 5;         // between two steps
constexpr int LIGNES_OBSERVATION = 2;  // lines to write what a step to observe shows

// The sheet's heading and foot, as the run's worksheet writes them.
ContenuFiche cadre(const ContenuFicheLecon& f) {
    ContenuFiche c;
    c.programme = f.programme;
    c.titre = f.titre;
    c.date = f.date;
    c.nom = f.nom;
    c.classe = f.classe;
    c.pied = f.pied;
    return c;
}

struct Mise {
    Page& pg;
    const ContenuFiche entete;
    double y = 0, bas = 0;

    // A new page's heading and foot; y under the heading.
    void commencer(const QString& sousTitre) {
        y = pg.contenu.top() + feuille::entete(pg, entete, sousTitre) + pg.u(ECART_MM);
        bas = pg.contenu.bottom() - piedDePage(pg, entete) - pg.u(2);
    }
    double largeur() const { return pg.contenu.width(); }
    double paragraphe(const std::string& t, double points, bool grasse = false,
                      const QColor& couleur = Qt::black, bool peindre = true) {
        if (t.empty()) return 0;
        pg.police(points, grasse);
        const double h = pg.hauteurTexte(qs(t), largeur());
        if (peindre) {
            pg.p.setPen(couleur);
            pg.p.drawText(QRectF(pg.contenu.left(), y, largeur(), h), qs(t), Page::enParagraphe());
            y += h + pg.u(1);
        }
        return h + pg.u(1);
    }
};

int lignesAEcrire(const BlocEtapeFiche& b) { return b.prevision.empty() ? LIGNES_OBSERVATION : 1; }

double hauteurBloc(Mise& m, const BlocEtapeFiche& b) {
    return m.paragraphe(b.titre, 11, true, Qt::black, false) +
           m.paragraphe(b.question, 11, false, Qt::black, false) +
           m.paragraphe(b.indice, 10, false, GRIS_TEXTE, false) +
           m.paragraphe(b.prevision, 11, false, Qt::black, false) +
           lignesAEcrire(b) * m.pg.u(LIGNE_REPONSE_MM) + m.pg.u(ECART_MM);
}

void bloc(Mise& m, const BlocEtapeFiche& b) {
    m.paragraphe(b.titre, 11, true);
    m.paragraphe(b.question, 11);
    m.paragraphe(b.indice, 10, false, GRIS_TEXTE);
    if (!b.prevision.empty()) m.y += m.pg.u(2);
    m.paragraphe(b.prevision, 11);
    for (int i = 1; i <= lignesAEcrire(b); ++i) {
        const double yl = m.y + i * m.pg.u(LIGNE_REPONSE_MM);
        m.pg.trait(m.pg.contenu.left(), yl, m.pg.contenu.right(), yl, GRIS_TRAIT, Qt::DotLine);
    }
    m.y += lignesAEcrire(b) * m.pg.u(LIGNE_REPONSE_MM) + m.pg.u(ECART_MM);
}

// Each block on the page, a new page when it does not fit; a block taller than a whole page has
// its question shortened. false when the device refused a new page.
bool etapes(Mise& m, QPagedPaintDevice& page, const ContenuFicheLecon& f) {
    m.commencer(QString());
    m.paragraphe(f.introduction, 11);
    m.y += m.pg.u(ECART_MM);
    const double pleine = m.bas - (m.pg.contenu.top() + m.pg.u(30));  // a page under its heading
    for (BlocEtapeFiche b : f.etapes) {
        while (hauteurBloc(m, b) > pleine && (abreger(b.question) || abreger(b.indice))) {
        }
        if (m.y + hauteurBloc(m, b) > m.bas) {
            if (!page.newPage()) return false;
            m.commencer(QString());
        }
        bloc(m, b);
    }
    return true;
}

bool corrige(Mise& m, QPagedPaintDevice& page, const ContenuFicheLecon& f) {
    if (f.reponses.empty()) return true;
    if (!page.newPage()) return false;
    m.commencer(qs(f.titreCorrige));
    const double pleine = m.bas - m.y;  // a page under its heading
    for (ReponseEtapeFiche r : f.reponses) {
        auto hauteur = [&] {
            return m.paragraphe(r.titre, 11, true, Qt::black, false) +
                   m.paragraphe(r.texte, 11, false, Qt::black, false) +
                   m.paragraphe(r.note, 10, false, GRIS_TEXTE, false) + m.pg.u(2);
        };
        // Shortened only when taller than a whole page; otherwise on the next page.
        while (hauteur() > pleine && (abreger(r.note) || abreger(r.texte))) {
        }
        if (m.y + hauteur() > m.bas) {
            if (!page.newPage()) return false;
            m.commencer(qs(f.titreCorrige));
        }
        m.paragraphe(r.titre, 11, true);
        m.paragraphe(r.texte, 11);
        m.paragraphe(r.note, 10, false, GRIS_TEXTE);
        m.y += m.pg.u(2);
    }
    return true;
}

}  // namespace

bool peindreFicheLecon(QPagedPaintDevice& page, const ContenuFicheLecon& f) {
    return peindrePages(page, [&](Page& pg) {
        Mise m{pg, cadre(f)};
        return etapes(m, page, f) && corrige(m, page, f);
    });
}

QByteArray pdfFicheLecon(const ContenuFicheLecon& f, const ChoixFiche& papier) {
    return pdfDesPages(qs(f.programme) + QStringLiteral(" — ") + qs(f.titre), papier,
                       [&](QPagedPaintDevice& pdf) { return peindreFicheLecon(pdf, f); });
}

}  // namespace kestrune
