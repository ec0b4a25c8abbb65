#include "tests/e2e/reference_projects.h"

#include <stdexcept>

#include "engine/mainwindow.h"
#include "engine/reset.h"
#include "project/kvsfile.h"
#include "tests/media_positions.h"

namespace tw::reference {

namespace {

// 2026-01-05 12:00, the save time of every reference file.
constexpr double REFERENCE_SAVETIME = 46027.5;

// A coil of geometry "3012" (30 mm tube pitch), copper tubes, aluminium fins,
// 2.5 mm fin spacing, 1500 mm finned length, height matched to the air
// volume at about 2.3 m/s face velocity, medium flow and circuits automatic.
TEingabeDaten Coil(const TModel &M, const std::string &name, double volume, int rows,
                   double airton, double airfon, double sairton, double sairfon)
{
    TEingabeDaten E = RESETTEMPLATE(M);
    E.COILNAME = name;
    E.COILGEOMETRY = "3012";
    E.TUBEMAT = "CU";
    E.FINMAT = "AL";
    E.CONNMAT = "CU";
    E.FRAMEMAT = "FE";
    E.FINSPACE = E.FINSPACE1 = E.FINSPACE2 = E.FINSPACE3 = 2.5;
    E.FLENGTH = 1500;
    E.NUMTUBES = std::max(6, static_cast<int>(volume / 3600.0 / 2.3 / 1.5 * 1000.0 / 30.0 + 0.5));
    E.FHEIGHT = 30.0 * E.NUMTUBES;
    E.NUMROWS = rows;
    E.NUMSPLITROW = 1;
    E.ROWNUM1 = rows;
    E.NUMCIRCAUTO = true;
    E.MEDIAUTO = true;
    E.AIRVOLUME20 = volume;
    E.AIRTON = airton;
    E.AIRFON = airfon;
    E.SAIRTON = sairton;
    E.SAIRFON = sairfon;
    E.DPMAXMEDVOR = 50;
    E.DICHTEEXAKT = true;
    E.REALVALUES = 1;
    return E;
}

TEingabeDaten Supply(const TModel &M, const std::string &name, double volume, int rows,
                     double airton = -10, double sairton = 32)
{
    return Coil(M, name, volume, rows, airton, 80, sairton, 40);
}

TEingabeDaten Exhaust(const TModel &M, const std::string &name, double volume, int rows,
                      double airton = 22, double sairton = 26)
{
    return Coil(M, name, volume, rows, airton, 40, sairton, 50);
}

// A 6-row supply coil with a heat feed in winter (60/40 degC, supply air to
// 18 degC) and a cold feed of 5 kW in summer (8/14 degC).
TEingabeDaten FeedCoil(const TModel &M, const std::string &name, double volume)
{
    TEingabeDaten feed = Supply(M, name, volume, 6);
    feed.USEADDPWR = 1;
    feed.TRGTTEMP = 18;
    feed.ADDPWRON = 60;
    feed.ADDPWROFF = 40;
    feed.SUSEADDPWR = 1;
    feed.SADDPWR = 5;
    feed.SADDPWRON = 8;
    feed.SADDPWROFF = 14;
    return feed;
}

void Header(TModel &M, const std::string &name, const std::string &what, int medium,
            const std::string &conc)
{
    M.FStartUp.Edit7 = name;
    M.FStartUp.Edit8 = what;
    M.FStartUp.ComboBox1 = medium;
    M.FStartUp.Edit5 = conc;
}

// One supply and one exhaust coil on water.
void OneByOne(TModel &M)
{
    Header(M, "REF 1+1", "one supply and one exhaust coil on water", positions::Water(), "0");
    M.NUMCOILSZL = M.NUMCOILSAL = 1;
    M.ZLEGARR[1] = Supply(M, "ZL1", 10000, 6);
    M.ALEGARR[1] = Exhaust(M, "AL1", 10000, 6);
}

// Two and two on ethylene glycol 30 %: the first supply coil has a heat feed
// in winter and a cold feed in summer, the second a drying section behind its
// first row section.
void TwoByTwo(TModel &M)
{
    Header(M, "REF 2+2", "ethylene glycol 30 %, heat feed, cold feed, drying", positions::Of("SE"), "30");
    M.NUMCOILSZL = M.NUMCOILSAL = 2;
    M.ZLEGARR[1] = FeedCoil(M, "ZL1 feed", 6000);
    TEingabeDaten dry = Supply(M, "ZL2 drying", 6000, 6);
    dry.NUMSPLITROW = 3;
    dry.ROWNUM1 = dry.ROWNUM2 = dry.ROWNUM3 = 2;
    dry.DRYCOOLPOS = 1;
    dry.DRYCOOLTEMP = 40;
    dry.DRYCOOLHUMID = 95;
    M.ZLEGARR[2] = dry;
    M.ALEGARR[1] = Exhaust(M, "AL1", 7000, 6);
    M.ALEGARR[2] = Exhaust(M, "AL2", 5000, 6, 23, 25);
}

// One supply coil whose drying section behind its first row section takes
// the air down to 18 degC, below the loop, so the drying case divides it
// into a pre-cooler and a reheater; one exhaust coil. At 90 %: 95 % would
// hold more water than the summer air of 32 degC / 40 % (at most 92 %).
void OneByOneDrying(TModel &M)
{
    Header(M, "REF 1+1 drying", "ethylene glycol 30 %, supply coil divided at its drying section", positions::Of("SE"),
           "30");
    M.NUMCOILSZL = M.NUMCOILSAL = 1;
    TEingabeDaten dry = Supply(M, "ZL1 drying", 6000, 6);
    dry.NUMSPLITROW = 3;
    dry.ROWNUM1 = dry.ROWNUM2 = dry.ROWNUM3 = 2;
    dry.DRYCOOLPOS = 1;
    dry.DRYCOOLTEMP = 18;
    dry.DRYCOOLHUMID = 90;
    M.ZLEGARR[1] = dry;
    M.ALEGARR[1] = Exhaust(M, "AL1", 6000, 6, 22, 24);
}

// Warm, humid exhaust air (26 degC / 60 %) meets a loop whose low leg is
// near 6 degC in winter: the exhaust coil condenses heavily.
void OneByOneWet(TModel &M)
{
    Header(M, "REF 1+1 wet", "ethylene glycol 30 %, heavily condensing exhaust coil", positions::Of("SE"), "30");
    M.NUMCOILSZL = M.NUMCOILSAL = 1;
    M.ZLEGARR[1] = Supply(M, "ZL1", 10000, 6, -4);
    M.ALEGARR[1] = Coil(M, "AL1 wet", 10000, 6, 26, 60, 24, 50);
}

// Four supply coils of different sizes and inlets against two exhaust coils;
// 20 000 m3/h supply, 16 000 m3/h exhaust.
void FourByTwo(TModel &M)
{
    Header(M, "REF 4+2", "unequal air volumes on both sides, propylene glycol 25 %", positions::Of("SP"), "25");
    M.NUMCOILSZL = 4;
    M.NUMCOILSAL = 2;
    M.ZLEGARR[1] = Supply(M, "ZL1", 3000, 4, -12, 32);
    M.ZLEGARR[2] = Supply(M, "ZL2", 5000, 6, -10, 30);
    M.ZLEGARR[3] = Supply(M, "ZL3", 8000, 6, -10, 32);
    M.ZLEGARR[4] = Supply(M, "ZL4", 4000, 8, -8, 31);
    M.ALEGARR[1] = Exhaust(M, "AL1", 11000, 6, 22, 26);
    M.ALEGARR[2] = Exhaust(M, "AL2", 5000, 4, 24, 25);
}

// -25 degC outside air against 22 degC / 40 % exhaust air through ten rows:
// the loop enters the exhaust coil near -12 degC and the condensate on its
// coldest fins freezes, so the winter case asks for the freezing limit.
void OneByOneFrost(TModel &M)
{
    Header(M, "REF 1+1 frost", "ethylene glycol 30 %, condensate freezing on the exhaust coil", positions::Of("SE"),
           "30");
    M.NUMCOILSZL = M.NUMCOILSAL = 1;
    M.ZLEGARR[1] = Supply(M, "ZL1", 10000, 10, -25);
    M.ALEGARR[1] = Exhaust(M, "AL1", 10000, 10);
}

// One supply coil with a heat feed in winter and a cold feed in summer
// against one exhaust coil, on propylene glycol 35 %.
void OneByOneFeed(TModel &M)
{
    Header(M, "REF 1+1 feed", "propylene glycol 35 %, heat feed and cold feed", positions::Of("SP"), "35");
    M.NUMCOILSZL = M.NUMCOILSAL = 1;
    M.ZLEGARR[1] = FeedCoil(M, "ZL1 feed", 8000);
    M.ALEGARR[1] = Exhaust(M, "AL1", 8000, 6);
}

// The largest system: 32 + 32 coils of 3000 m3/h.
void ThirtyTwoByThirtyTwo(TModel &M)
{
    Header(M, "REF 32+32", "the maximum of 32 coils on each side, ethylene glycol 30 %", positions::Of("SE"),
           "30");
    M.NUMCOILSZL = M.NUMCOILSAL = MAXCOILS;
    for (int n = 1; n <= MAXCOILS; ++n) {
        M.ZLEGARR[n] = Supply(M, "ZL" + std::to_string(n), 3000, 4);
        M.ALEGARR[n] = Exhaust(M, "AL" + std::to_string(n), 3000, 4);
    }
}

struct TBuilder {
    const char *File;
    const char *Description;
    void (*Build)(TModel &);
};

const TBuilder BUILDERS[] = {
    {"REF_1X1_WATER.KVS", "1 + 1 on water", OneByOne},
    {"REF_2X2_FEED.KVS", "2 + 2 on glycol with heat feed, cold feed and drying", TwoByTwo},
    {"REF_1X1_DRYSPLIT.KVS", "1 + 1 with a supply coil divided at its drying section", OneByOneDrying},
    {"REF_1X1_WET.KVS", "1 + 1 with a heavily condensing exhaust coil", OneByOneWet},
    {"REF_4X2_UNEQUAL.KVS", "4 + 2 with unequal air volumes", FourByTwo},
    {"REF_1X1_FROST.KVS", "1 + 1 whose exhaust coil freezes: the freezing-limit case", OneByOneFrost},
    {"REF_1X1_FEED.KVS", "1 + 1 with heat feed and cold feed", OneByOneFeed},
    {"REF_32X32.KVS", "32 + 32 coils", ThirtyTwoByThirtyTwo},
};

}  // namespace

const std::vector<TReferenceProject> &ReferenceProjects()
{
    static const std::vector<TReferenceProject> list = [] {
        std::vector<TReferenceProject> l;
        for (const TBuilder &b : BUILDERS)
            l.push_back({b.File, b.Description});
        return l;
    }();
    return list;
}

void BuildReferenceProject(TModel &M, const std::string &File)
{
    for (const TBuilder &b : BUILDERS)
        if (File == b.File) {
            b.Build(M);
            return;
        }
    throw std::invalid_argument("no reference project " + File);
}

std::string ReferenceProjectText(const std::string &File)
{
    TModel M;
    FORMCREATE(M, ".", false);
    BuildReferenceProject(M, File);
    return BuildProjectText(M, REFERENCE_SAVETIME);
}

std::string ReferencePath(const std::string &File)
{
    return std::string(TARNWELL_TEST_DATA) + "/" + File;
}

}  // namespace tw::reference
