#pragma once
// The labels written beside the markers of a graph (speed changes, manoeuvres, messages): the
// first words of each marker's text, or its number when the first words would crowd, laid in a
// few rows along the top of the plot so that no two overlap. The full text is for the pointer.
#include <string>
#include <vector>

namespace kestrune {

// The first words of `libelle` that fit in `caracteres` characters, a short trailing word
// ("de", "à") or a trailing colon dropped, "…" when words were left out.
std::string debutLibelle(const std::string& libelle, std::size_t caracteres);

struct EtiquetteMarque {
    std::string texte;  // what is written: the first words, or the number ("3")
    std::string bulle;  // the full text for the pointer, numbered like the label when it is
    int rangee = 0;     // 0 for the top row
    bool ecrite = false;  // false when no row had room for it (the pointer still shows it)
};

struct PlaceMarques {
    double largeurCaractere = 7;  // pixels per character of the labels' font (about)
    double ecart = 6;             // pixels left between two labels in a row
    int rangees = 3;
};

// One label per marker, in the markers' order; x: each marker's place on the plot, pixels.
std::vector<EtiquetteMarque> etiquettesMarques(const std::vector<double>& x,
                                               const std::vector<std::string>& libelles,
                                               const PlaceMarques& place = {});

}  // namespace kestrune
