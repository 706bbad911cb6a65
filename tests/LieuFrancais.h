#pragma once
// LC_NUMERIC under a French locale (decimal comma), as in a French classroom, for the time of a
// test. When the machine has no fr_FR.UTF-8 locale, one is compiled from the locale sources
// (Debian package "locales") into a temporary folder named by LOCPATH, which needs no root.
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace kestrune {

class LieuFrancais {
  public:
    LieuFrancais() : avant_(std::setlocale(LC_NUMERIC, nullptr)) {
        pret_ = std::setlocale(LC_NUMERIC, NOM) || (compiler() && std::setlocale(LC_NUMERIC, NOM));
    }
    ~LieuFrancais() { std::setlocale(LC_NUMERIC, avant_.c_str()); }
    LieuFrancais(const LieuFrancais&) = delete;
    LieuFrancais& operator=(const LieuFrancais&) = delete;

    // The decimal separator is now the comma.
    bool pret() const { return pret_; }
    static constexpr const char* ABSENT =
        "no French locale: neither fr_FR.UTF-8 installed nor localedef with the fr_FR sources";

  private:
    static constexpr const char* NOM = "fr_FR.UTF-8";

    // One folder per process, removed at its end (the locale stays mapped in memory).
    struct Dossier {
        std::string chemin;
        Dossier() {
            std::string modele = (std::filesystem::temp_directory_path() / "kestrune-lieu-XXXXXX");
            if (mkdtemp(modele.data())) chemin = modele;
        }
        ~Dossier() {
            std::error_code ignore;
            if (!chemin.empty()) std::filesystem::remove_all(chemin, ignore);
        }
    };

    static bool compiler() {
        static Dossier dossier;
        if (dossier.chemin.empty()) return false;
        std::string cible = dossier.chemin + "/" + NOM;
        if (!std::filesystem::exists(cible)) {
            std::string commande = "localedef -i fr_FR -f UTF-8 '" + cible + "' >/dev/null 2>&1";
            if (std::system(commande.c_str()) == -1) return false;  // warnings still give it
            if (!std::filesystem::exists(cible)) return false;
        }
        return setenv("LOCPATH", dossier.chemin.c_str(), 1) == 0;
    }

    std::string avant_;
    bool pret_ = false;
};

}  // namespace kestrune
