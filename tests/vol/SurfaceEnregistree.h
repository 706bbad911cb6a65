/*
 * Implements Surface by appending one Operation per drawing call to ops, each stamped with the pen
 * width set at that moment, so tests can count matching entries with compter. Point, line and
 * circle calls also move a current position, and ligneVers draws from that position.
 */
#pragma once
// A surface that records every drawing operation, for checking what the view draws.
#include <vector>

#include "Surface.h"

namespace kestrune::test {

struct Operation {
    enum Genre { Point, Ligne, Cercle, Effacement } genre;
    double x1, y1, x2, y2;  // point: (x1, y1); line: from (x1, y1) to (x2, y2); circle: centre, x2 = radius
    Couleur couleur;
    int largeur;
};

class SurfaceEnregistree : public Surface {
public:
    std::vector<Operation> ops;

    void largeurPlume(int p) override { plume_ = p; }
    int largeurPlume() const override { return plume_; }
    void point(double x, double y, Couleur c) override {
        ops.push_back({Operation::Point, x, y, x, y, c, plume_});
        cx_ = x, cy_ = y;
    }
    void ligne(double x1, double y1, double x2, double y2, Couleur c) override {
        ops.push_back({Operation::Ligne, x1, y1, x2, y2, c, plume_});
        cx_ = x2, cy_ = y2;
    }
    // Draws from the last recorded position: after point(3, 4), ligneVers(5, 6, c) records a line
    // from (3, 4) to (5, 6) and leaves the position at (5, 6).
    void ligneVers(double x, double y, Couleur c) override { ligne(cx_, cy_, x, y, c); }
    void cercle(double x, double y, double r, Couleur c) override {
        ops.push_back({Operation::Cercle, x, y, r, 0, c, plume_});
        cx_ = x, cy_ = y;
    }
    void effacer() override { ops.push_back({Operation::Effacement, 0, 0, 0, 0, fond_, plume_}); }
    void fond(Couleur c) override {
        // Setting the colour already in use records nothing.
        if (c != fond_) effacer();
        fond_ = c;
    }
    Couleur fond() const override { return fond_; }

    template <class Predicat>
    int compter(Predicat p) const {
        int n = 0;
        for (const auto& o : ops) n += p(o) ? 1 : 0;
        return n;
    }

private:
    int plume_ = 1;
    Couleur fond_ = 0;
    double cx_ = 0, cy_ = 0;
};

}  // namespace kestrune::test
