/*
 * Gives coolant properties by interpolating between temperature nodes that are filled from the
 * library on first use. At picks the two nodes around a temperature and Node fills them, so even a
 * look-up can change the table. Freezing and boiling points are asked once, in the constructor.
 */
#include "engine/coolant_table.h"

#include <cmath>
#include <utility>

#include "quendal.h"

namespace tw {

namespace {

using TQuery = double (*)(const char *, double, double);
// This order is that of TNode::V and of the v[0] to v[4] assignments in At; all three must change
// together.
constexpr TQuery NODEQUERIES[5] = {KT_RHO, KT_CP, KT_NUE, KT_LAMBDA, KT_PRA};

}  // namespace

TCoolantProps COOLANTQUERY(const char *ID, double T, double X)
{
    TCoolantProps r;
    r.RHO = KT_RHO(ID, T, X);
    r.CP = KT_CP(ID, T, X);
    r.NUE = KT_NUE(ID, T, X);
    r.LAMBDA = KT_LAMBDA(ID, T, X);
    r.TFREEZ = KT_TFREEZ(ID, T, X);
    r.PRA = KT_PRA(ID, T, X);
    r.TB = KT_TB(ID, T, X);
    return r;
}

TCoolantTable::TCoolantTable(std::string ID, double X)
    : id_(std::move(ID)), x_(X),
      freezeLimit_(KT_TFREEZ(id_.c_str(), 20.0, X)),
      tmax_(KT_TMAX(id_.c_str())),
      tb_(KT_TB(id_.c_str(), 20.0, X)),
      nodes_(static_cast<std::size_t>(KHIGH - KLOW + 1))
{
}

const TCoolantTable::TNode &TCoolantTable::Node(int k)
{
    TNode &n = nodes_[static_cast<std::size_t>(k - KLOW)];
    if (!n.FILLED) {
        const double T = k / static_cast<double>(NODESPERK);
        for (int p = 0; p < 5; ++p)
            n.V[p] = NODEQUERIES[p](id_.c_str(), T, x_);
        // Refused values are stored too, so a node is never asked twice.
        n.FILLED = true;
    }
    return n;
}

TCoolantProps TCoolantTable::At(double T)
{
    const double s = T * NODESPERK;
    // Written so that NaN also goes to the library; s below KHIGH keeps node k + 1 inside the
    // table.
    if (!(s >= KLOW && s < KHIGH))
        return COOLANTQUERY(id_.c_str(), T, x_);
    const int k = static_cast<int>(s);
    // At 300.02 K, s is 6000.4: node 6000 (300 K) and a weight of 0.4 towards 300.05 K.
    const double w = s - k;
    const TNode &a = Node(k);
    const TNode &b = Node(k + 1);
    const bool atA = T == k / static_cast<double>(NODESPERK);
    // Rounding in s can land just below a node, so the upper one is tested as well.
    const bool atB = T == (k + 1) / static_cast<double>(NODESPERK);
    double v[5];
    for (int p = 0; p < 5; ++p) {
        if (atA)
            v[p] = a.V[p];
        else if (atB)
            v[p] = b.V[p];
        else if (COOLANTREFUSED(a.V[p]) || COOLANTREFUSED(b.V[p]))
            v[p] = NODEQUERIES[p](id_.c_str(), T, x_);
        else
            v[p] = a.V[p] + w * (b.V[p] - a.V[p]);
    }
    TCoolantProps r;
    r.RHO = v[0];
    r.CP = v[1];
    r.NUE = v[2];
    r.LAMBDA = v[3];
    r.PRA = v[4];
    r.TFREEZ = freezeLimit_;
    r.TB = tb_;
    return r;
}

}  // namespace tw
