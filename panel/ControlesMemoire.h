#pragma once
// Controls kept in memory: the window without a window. Used for headless runs and for tests.
#include <array>
#include <deque>
#include <utility>
#include <vector>

#include "Controles.h"

namespace kestrune {

class ControlesMemoire : public Controles {
public:
    ControlesMemoire();

    void definirTexte(Ctl c, const std::string& texte) override { etat(c).texte = texte; }
    std::string texte(Ctl c) const override { return etat(c).texte; }
    void activer(Ctl c, bool actif) override { etat(c).actif = actif; }
    bool actif(Ctl c) const override { return etat(c).actif; }
    void definirFond(Ctl c, Couleur couleur) override;
    Couleur fond(Ctl c) const override { return etat(c).fond; }
    void definirValeur(Ctl c, int valeur) override;
    void refleterValeur(Ctl c, int valeur) override { etat(c).valeur = valeur; }
    int valeur(Ctl c) const override { return etat(c).valeur; }
    void placer(Ctl c, const Geometrie& g) override { etat(c).geometrie = g; }
    Geometrie geometrie(Ctl c) const override { return etat(c).geometrie; }

    bool passeEvenements() override;
    void pause() override { ++pauses; }
    void message(const std::string& titre, const std::string& texte) override {
        messages.emplace_back(titre, texte);
    }
    std::string saisie(const std::string& invite, const std::string& titre,
                       const std::string& defaut) override;
    void pointeur(Pointeur p) override { pointeurCourant = p; }
    void fermer() override { ferme = true; }

    // A user's click on a control: runs its handler (nothing when the control is disabled).
    void cliquer(Ctl c);
    // A user's typing into a text box.
    void taper(Ctl c, const std::string& texte) {
        definirTexte(c, texte);
        signalerModification();
    }

    // Test hooks: what happens during each event pass (return false to close the window),
    // answers of the input box (front first; "" once empty), where the window background goes.
    std::function<bool()> pendantPasse;
    std::deque<std::string> reponses;
    std::function<void(Couleur)> fondFenetre;

    std::vector<std::pair<std::string, std::string>> messages;
    long passes = 0;
    long pauses = 0;
    Pointeur pointeurCourant = Pointeur::Fleche;
    bool ferme = false;

private:
    struct EtatControle {
        std::string texte;
        bool actif = true;
        Couleur fond = 0;
        int valeur = 0;
        Geometrie geometrie;
    };
    EtatControle& etat(Ctl c) { return etats_[static_cast<int>(c)]; }
    const EtatControle& etat(Ctl c) const { return etats_[static_cast<int>(c)]; }
    std::array<EtatControle, NB_CTL> etats_{};
};

}  // namespace kestrune
