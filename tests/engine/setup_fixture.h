// A small two-coil project for the set-up and sizing tests: one supply and
// one exhaust coil of geometry "3012" on water, 1200 x 1200 mm, 12 rows,
// 10 000 m3/h, medium flow and circuits automatic.
#pragma once

#include "engine/model.h"
#include "engine/reset.h"
#include "tests/media_positions.h"

namespace tw::testing {

inline TEingabeDaten FixtureCoil(const TModel &M, double airTon, double sairTon)
{
    TEingabeDaten E = RESETTEMPLATE(M);
    E.COILGEOMETRY = "3012";
    E.TUBEMAT = "CU";
    E.FINMAT = "AL";
    E.CONNMAT = "CU";
    E.FRAMEMAT = "FE";
    E.FINSPACE = E.FINSPACE1 = E.FINSPACE2 = E.FINSPACE3 = 2.0;
    E.NUMTUBES = 40;
    E.FHEIGHT = 1200;
    E.FLENGTH = 1200;
    E.NUMROWS = 12;
    E.NUMSPLITROW = 1;
    E.ROWNUM1 = 12;
    E.NUMCIRCAUTO = true;
    E.MEDIAUTO = true;
    E.AIRVOLUME20 = 10000;
    E.AIRTON = airTon;
    E.AIRFON = 50;
    E.SAIRTON = sairTon;
    E.SAIRFON = 40;
    E.DPMAXMEDVOR = 150;
    E.DICHTEEXAKT = true;
    E.REALVALUES = 1;
    return E;
}

// Supply -10 degC winter / 32 degC summer, exhaust 22 / 26, water.
inline TModel TwoCoilModel()
{
    TModel M;
    M.NUMCOILSZL = 1;
    M.NUMCOILSAL = 1;
    M.ZLEGARR[1] = FixtureCoil(M, -10, 32);
    M.ALEGARR[1] = FixtureCoil(M, 22, 26);
    M.FStartUp.ComboBox1 = positions::Water();
    M.FStartUp.Value.Edit5 = 0;
    return M;
}

}  // namespace tw::testing
