// Coils and hosts shared by the heater tests.
#pragma once

#include <string>

#include "engine/model.h"

namespace tw::testcoils {

// A winter supply coil: P3012, 1200 x 1200 mm, 20 circuits, 10 000 m3/h of
// outdoor air at -10 degC, built-in water properties ("xW").
inline TEingabeDaten ReferenceCoil(int rows = 4, double qmedium = 3.5)
{
    TEingabeDaten e;
    e.CALCMODE = "HRS";
    e.COILGEOMETRY = "P3012";
    e.TUBEMAT = "CU";
    e.FINMAT = "AL";
    e.FRAMEMAT = "VA";
    e.CONNMAT = "CU";
    e.TUBTHIK = 0.35;
    e.FINTHIK = 0.0;
    e.FINSPACE = 2.5;
    e.FINSPACE1 = e.FINSPACE2 = e.FINSPACE3 = 2.5;
    e.MEDITYPE = "xW";
    e.NUMTUBES = 0;
    e.FHEIGHT = 1200.0;
    e.FLENGTH = 1200.0;
    e.NUMROWS = rows;
    e.NUMSPLITROW = 1;
    e.ROWNUM1 = rows;
    e.NUMCIRC = 20.0;
    e.AIRVOLUME = 10000.0;
    e.AIRTON = -10.0;
    e.AIRFON = 80.0;
    e.SAIRTON = 26.0;
    e.SAIRFON = 50.0;
    e.MEDON = 15.0;
    e.MEDOFF = 0.0;
    e.QMEDIUM = qmedium;
    e.MEERESHOHE = 0.0;
    e.FAKTFLACHRES = 1.0;
    e.FAKTPWRRES = 1.0;
    e.DICHTEEXAKT = true;
    e.FAKTALFAINN = 1.0;
    e.FAKTALFAAUS = 1.0;
    return e;
}

// A host whose event pump presses Stop at its k-th call (never when k is 0).
class StopAtPoll : public THost {
public:
    StopAtPoll(TModel &m, long k) : m_(m), k_(k) {}
    void PumpEvents() override
    {
        if (++calls == k_)
            m_.BERECHNUNGSTOP = true;
    }
    void ProgressChanged() override { ++repaints; }
    long calls = 0;
    long repaints = 0;

private:
    TModel &m_;
    long k_;
};

}  // namespace tw::testcoils
