#pragma once
// The rhythm of a panel's refreshes during a run: at most one every period, the clock read only
// every 16 steps (reading it costs more than a step).
#include <chrono>

namespace kestrune {

class Cadence {
  public:
    using Horloge = std::chrono::steady_clock;

    explicit constexpr Cadence(std::chrono::milliseconds periode) : periode_(periode) {}

    // Whether step `numero` may look at the clock at all.
    static constexpr bool pasDeLecture(long numero) { return (numero & 15) == 0; }
    // Whether the period has passed since the last refresh noted.
    bool echue(Horloge::time_point maintenant = Horloge::now()) const {
        return maintenant - derniere_ >= periode_;
    }
    // A refresh made now (or at `maintenant`).
    void noter(Horloge::time_point maintenant = Horloge::now()) { derniere_ = maintenant; }

  private:
    std::chrono::milliseconds periode_;
    Horloge::time_point derniere_{};
};

}  // namespace kestrune
