// One coolant at one concentration, tabulated over temperature for the length
// of a calculation run. The library answers every look-up by resolving the
// coolant id and interpolating its two-dimensional grids; during a run the
// medium and the concentration never change, so the table asks the library
// once per node (every STEP kelvin, filled when first needed) and interpolates
// linearly between nodes. Where a node is refused (an error value), the
// look-up goes to the library itself, so refusals and limits keep their
// meaning exactly.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tw {

// The library's answers at one temperature, in its own units: density kg/m3,
// heat capacity J/(kg K), kinematic viscosity m2/s, conductivity W/(m K),
// Prandtl number, freezing and boiling temperature K.
struct TCoolantProps {
    double RHO = 0.0, CP = 0.0, NUE = 0.0, LAMBDA = 0.0, TFREEZ = 0.0, PRA = 0.0, TB = 0.0;
};

// Whether a library answer is one of its error values (-996, -997, -998).
inline bool COOLANTREFUSED(double V) { return V <= -996.0; }

// The seven library queries at T (K) for coolant ID at concentration X (%).
TCoolantProps COOLANTQUERY(const char *ID, double T, double X);

class TCoolantTable {
public:
    // Nodes per kelvin: node k lies at k / NODESPERK K, so a temperature with
    // two decimals in kelvin that falls on a node is the node exactly.
    static constexpr int NODESPERK = 20;
    // Nodes tabulated (173.15 K to 573.15 K); outside them every look-up goes
    // to the library.
    static constexpr int KLOW = 3463;
    static constexpr int KHIGH = 11463;

    TCoolantTable(std::string ID, double X);

    bool Is(std::string_view ID, double X) const { return ID == id_ && X == x_; }
    const std::string &Id() const { return id_; }
    double Concentration() const { return x_; }
    // KT_TFREEZ(id, 20, x) and KT_TMAX(id): the run's temperature limits.
    double FreezeLimit() const { return freezeLimit_; }
    double TMax() const { return tmax_; }

    // The properties at T (K): a node's own values at a node, else
    // interpolated linearly between the two nodes around T; the library's own
    // answer where one of them is refused or T lies outside the table.
    TCoolantProps At(double T);

private:
    struct TNode {
        bool FILLED = false;
        double V[5] = {};  // RHO, CP, NUE, LAMBDA, PRA
    };
    const TNode &Node(int k);

    std::string id_;
    double x_;
    double freezeLimit_;
    double tmax_;
    double tb_;  // like the freezing point, independent of the temperature
    std::vector<TNode> nodes_;
};

}  // namespace tw
