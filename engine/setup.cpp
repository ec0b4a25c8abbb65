#include "engine/setup.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/air.h"
#include "engine/media.h"
#include "engine/medium.h"
#include "engine/order_free_sum.h"
#include "engine/reset.h"
#include "engine/setup_detail.h"
#include "engine/sizing.h"
#include "engine/sizing_actions.h"

namespace tw {

using namespace setup_detail;

namespace {

// Casing length of the largest header, index 12 (the weight table's value).
constexpr double kCasingLargestHeader = 280.0;

void ResetRunState(TModel &M)
{
    M.ERPFAKZL = M.ERPFAKAL = 1;
    M.EFFWINTER = M.EFFSOMMER = M.EFF525 = M.EFFERP = 0;
    M.AIRMAXTEMP = -999;
    M.AIRMINTEMP = 999;
    M.EHON = M.EHOFF = M.KHON = M.KHOFF = 0;
    M.DIFFLOW = M.DIFFHIGH = 0;
    M.PWRZL = M.PWRAL = 0;
    M.MEDHIGHZL = M.MEDHIGHAL = M.MEDLOWZL = M.MEDLOWAL = 0;
    M.MEDIUMSPEEDZL = M.MEDIUMSPEEDAL = M.MEDIUMSPEED = 0;
    M.NCZL = M.NCAL = 0;
    M.ZYKLUSZAHLER = 0;
    M.BALANCED = false;
    M.ZUSATZENERGIEW = M.ZUSATZENERGIES = false;
    // The row-block drivers leave their last area factor behind; every run
    // starts from the program's start value so that runs repeat exactly.
    M.FAKTORFLACHRES = 1.0;
    // Each run tabulates its own coolant.
    M.COOLANT.reset();
}

void ChooseMedium(TModel &M)
{
    const TMainWindow &W = M.FStartUp;
    M.MEDIKIND = MediumAt(W.ComboBox1).Code;
    M.GLYCOLCONC = W.Value.Edit5;
    if (M.GLYCOLCONC == 0)
        M.MEDIKIND = PlainWater().Code;
    else if (M.GLYCOLCONC < 10)
        M.GLYCOLCONC = 10;
    else if (M.GLYCOLCONC > 80)
        M.GLYCOLCONC = 80;
    M.FStartUp.PrMess.clear();
    M.LUFTDRUCK = GETLUFTDRUCK(W.Value.Edit6);
}

// Air volume at the inlet density, medium of the loop, feed flags.
// Results of an earlier run that the flow and header sizing would read are
// cleared here: the header size and count, and a finned length derived from
// the overall length (provisionally with the smallest casing).
void AirVolumes(TModel &M, TSide &S, double refTemp, double refHumid)
{
    const double RHOL20 = GETLUFTDICHTE(refTemp, refHumid, M.LUFTDRUCK, true);
    for (int n = 1; n <= S.count; ++n) {
        TEingabeDaten &E = S.master[n];
        E.GCONC = M.GLYCOLCONC;
        E.MEDON = E.MEDOFF = 0;
        const double RHOL = GETLUFTDICHTE(E.AIRTON, E.AIRFON, M.LUFTDRUCK, true);
        const double volume = E.AIRVOLUME20 * RHOL20 / RHOL;
        E.AIRVOLUME = std::isfinite(volume) ? volume : E.AIRVOLUME20;
        E.MEDITYPE = M.MEDIKIND;
        if (E.USEADDPWR == 1)
            M.ZUSATZENERGIEW = true;
        if (E.SUSEADDPWR == 1)
            M.ZUSATZENERGIES = true;
        E.CONNDIA = 0;
        E.CONNNUM = 0;
        if (E.MAXBCOIL > 0)
            E.FLENGTH = IntPart(E.MAXBCOIL - CASINGLENGTH(M, 1) - 60);
    }
}

// Air-volume weighted mean inlet temperatures (in kelvin) and the
// first loop temperatures.
void MeanTemperatures(TModel &M, TSide &zl, TSide &al)
{
    if (zl.count >= 1)
        M.MEDIUMDATEN = GETMEDIUMDATEN(M, zl.master[1], false);
    auto means = [&](TSide &S, double &winter, double &summer) {
        double volume = 0.0, w = 0.0, s = 0.0;
        for (int n = 1; n <= S.count; ++n) {
            TEingabeDaten &E = S.master[n];
            E.MSTARR = M.MEDIUMDATEN.TERST;
            volume += E.AIRVOLUME20;
            w += (E.AIRTON + KELVIN) * E.AIRVOLUME20;
            s += (E.SAIRTON + KELVIN) * E.AIRVOLUME20;
        }
        if (volume != 0) {
            winter = w / volume - KELVIN;
            summer = s / volume - KELVIN;
        }
    };
    means(zl, M.AIRMINTEMP, M.AIRMAXSTEMP);
    means(al, M.AIRMAXTEMP, M.AIRMINSTEMP);
    const double span = M.AIRMAXTEMP - M.AIRMINTEMP;
    M.MEDIHIGH = M.AIRMAXTEMP - span / 2 + span / 6;
    M.MEDILOW = M.AIRMAXTEMP - span / 2 - span / 6;
    for (int n = 1; n <= zl.count; ++n) {
        TEingabeDaten &E = zl.master[n];
        E.MEDON = M.MEDILOW;
        E.MEDOFF = M.MEDIHIGH;
        E.MEDITYPE = M.MEDIKIND;
        E.GCONC = M.GLYCOLCONC;
    }
}

void RebuildSums(TModel &M)
{
    for (TSide S : {SupplySide(M), ExhaustSide(M)}) {
        std::vector<double> autoFlows, fixFlows;
        for (int n = 1; n <= S.count; ++n)
            (S.master[n].MEDIAUTO ? autoFlows : fixFlows).push_back(S.qmed[n]);
        S.autoSum = ORDERFREESUM(std::move(autoFlows));
        S.fixSum = ORDERFREESUM(std::move(fixFlows));
    }
}

void CopyToCaseLists(TSide &S, int n)
{
    S.ep[n] = S.master[n];
    S.summer[n] = S.master[n];
    S.summerEp[n] = S.master[n];
}

// Finned length, face velocity and the case lists of one side. A
// face velocity below 0.4 m/s names the coil in R (warning); a coil without
// a finned face ends set-up (false, blocking).
bool FaceVelocities(TModel &M, TSide &S, double &total, TSetupResult &R)
{
    for (int n = 1; n <= S.count; ++n) {
        TEingabeDaten &E = S.master[n];
        if (E.MAXBCOIL > 0)
            E.FLENGTH = IntPart(E.MAXBCOIL - CASINGLENGTH(M, E.CONNDIA) - 60);
        const std::string note = S.tag + std::to_string(n) + ";";
        if (!(E.FLENGTH > 0) || !(E.FHEIGHT > 0) || !std::isfinite(E.FLENGTH) ||
            !std::isfinite(E.FHEIGHT)) {
            R = TSetupResult{TSetupMessage::ErrAirSpeed, note, true};
            return false;
        }
        E.VLUFT = E.AIRVOLUME / (E.FHEIGHT / 1000) / (E.FLENGTH / 1000) / 3600;
        if (E.VLUFT < 0.4)
            R = TSetupResult{TSetupMessage::ErrAirSpeed, note, false};
        E.QMEDIUM = S.qmed[n];
        CLEARDESIGNATIONS(E);
        CopyToCaseLists(S, n);
        total += E.AIRVOLUME20;
    }
    return true;
}

void AirVolumeBalance(TModel &M)
{
    if (M.TOTVOLZL != M.TOTVOLAL) {
        M.NUMWINTERCALC = 3;
        M.AVRVOL = (M.TOTVOLZL + M.TOTVOLAL) / 2;
        if (M.AVRVOL != 0) {
            M.ERPFAKZL = M.TOTVOLZL / M.AVRVOL;
            M.ERPFAKAL = M.TOTVOLAL / M.AVRVOL;
        }
        if (M.TOTVOLAL != 0)
            M.AIRVOLRATIO = M.TOTVOLZL / M.TOTVOLAL;
    } else {
        M.AVRVOL = M.TOTVOLZL;
        M.NUMWINTERCALC = 2;
    }
}

void SplitForVdi(TModel &M, TSide &S)
{
    for (int n = 1; n <= S.count; ++n) {
        S.master[n] = CHECKVDI(M, S.master[n]);
        CLEARDESIGNATIONS(S.master[n]);
        CopyToCaseLists(S, n);
    }
}

}  // namespace

double AIRSPEEDFAK(double LUFTMENGE, double FLENGTH, double FHEIGHT)
{
    if (IntPart(FLENGTH) == 0 || IntPart(FHEIGHT) == 0 || IntPart(LUFTMENGE) == 0)
        return 1.0;
    const double v = LUFTMENGE / (FLENGTH / 1000) / (FHEIGHT / 1000) / 3600;
    if (v <= 0.8)
        return 1.5;
    if (v >= 1.2)
        return 1.0;
    return 1.2;
}

double CASINGLENGTH(const TModel &M, int32_t INDEX)
{
    if (INDEX < 1)
        return M.CARTER[1];
    if (INDEX > 11)
        return kCasingLargestHeader;
    return M.CARTER[INDEX];
}

TSetupResult CALCKVBASICS(TModel &M)
{
    TSetupResult R;
    TMainWindow &W = M.FStartUp;

    M.AIRVOLRATIO = 1;
    // The "start calculation" progress text is emptied again in the medium
    // step before anything repaints, so it is never shown.
    W.PrMess.clear();

    if (W.CheckBox1 && !W.TargetOnEN308()) {
        M.MINERPEFF = W.Value.Edit9;
        M.MINENEFF = 0;
    } else if (W.CheckBox1) {
        M.MINERPEFF = 0;
        M.MINENEFF = W.Value.Edit9;
    } else {
        M.MINERPEFF = M.MINENEFF = 0;
    }

    ResetRunState(M);
    ChooseMedium(M);

    TSide zl = SupplySide(M);
    TSide al = ExhaustSide(M);
    AirVolumes(M, zl, W.Value.Edit1, W.Value.Edit2);
    AirVolumes(M, al, W.Value.Edit3, W.Value.Edit4);

    M.MEDZLAUTO = M.MEDZLFIX = M.MEDALAUTO = M.MEDALFIX = 0;
    StartFlows(M, zl);
    StartFlows(M, al);
    if (!BalanceFlows(M, 0.05, R))
        return R;

    MeanTemperatures(M, zl, al);

    CircuitsAndHeaders(M, zl);
    CircuitsAndHeaders(M, al);
    RebuildSums(M);
    if (!BalanceFlows(M, 0.25, R))
        return R;

    M.TOTVOLZL = M.TOTVOLAL = 0;
    if (!FaceVelocities(M, zl, M.TOTVOLZL, R) || !FaceVelocities(M, al, M.TOTVOLAL, R))
        return R;

    AirVolumeBalance(M);

    if (W.CheckBox2) {
        M.NEXTACTION = ACTION_EXIT;
        SplitForVdi(M, zl);
        SplitForVdi(M, al);
    }
    if (M.NEXTACTION == ACTION_NOVDI) {
        M.NEXTACTION = ACTION_TOTEXIT;
        return TSetupResult{TSetupMessage::ImpVDI, "", true};
    }

    MinimumFlows(M);

    for (int n = 1; n <= zl.count; ++n)
        zl.freezing[n] = zl.master[n];
    for (int n = 1; n <= al.count; ++n)
        al.freezing[n] = al.master[n];
    // A face velocity warning comes last: every step above has run.
    return R;
}

std::string SETUPMESSAGEKEY(TSetupMessage MESSAGE)
{
    switch (MESSAGE) {
    case TSetupMessage::ErrVoldiff: return "ErrVoldiff";
    case TSetupMessage::ErrVolFix: return "ErrVolFix";
    case TSetupMessage::ErrAirSpeed: return "ErrAirSpeed";
    case TSetupMessage::ImpVDI: return "ImpVDI";
    case TSetupMessage::None: break;
    }
    return "";
}

std::string SETUPMESSAGETEXT(const TSetupResult &RESULT, const std::string &KEYTEXT)
{
    if (RESULT.MESSAGE == TSetupMessage::ErrAirSpeed)
        return KEYTEXT + " [" + RESULT.NOTE + "]";
    return KEYTEXT;
}

}  // namespace tw
