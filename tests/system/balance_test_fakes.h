// Fake coils and hosts for the loop-balance tests.
//
// The fake heater hands the loop back a fixed share A of its medium's
// distance to the air inlet, the fake cooler a share B; both write their list
// entry as the row-block drivers do. For one coil per side the balance then
// has the closed-form fixed point
//   high = ((1 - B) A Tz + B Ta) / (1 - (1 - A)(1 - B)),  low = (1 - A) high + A Tz.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/error_codes.h"
#include "engine/model.h"
#include "system/balance.h"
#include "text/lang.h"

namespace tw::fakes {

struct Call {
    bool heater;
    int n;
    double medon, medoff, maxalfaa;
};

struct FakeLoop {
    double A = 0.3;
    double B = 0.6;
    double K = 1.0;  // kW per (m3/h K)
    // Error code of a call (its 1-based number among the side's calls); 101
    // (heater) and 151 (cooler) also go into the list entry.
    std::function<int(int call, int n, double maxalfaa)> heaterCode, coolerCode;
    // Heater writes 101 only into its list entry, as the specified driver.
    bool heaterSilent101 = false;
    // Lowest fin temperature the cooler reports for coil n.
    std::function<double(const TModel &, int n)> finTemp;
    // Heater medium temperatures forced to these values when set.
    bool fixHeater = false;
    double fixMedein = 0.0, fixMedaus = 0.0;
    // Extra inlet the heater reports (keeps the balance from ever closing).
    double heaterInletOffset = 0.0;

    std::vector<Call> calls;
    int heaterCalls = 0, coolerCalls = 0;

    TBalanceCoils coils()
    {
        return {
            [this](TModel &M, const TEingabeDaten &E, int32_t n, const std::string &, double,
                   TCoilData &R) { heater(M, E, n, R); },
            [this](TModel &M, const TEingabeDaten &E, int32_t n, const std::string &, double,
                   double maxalfaa, TCoilData &R) { cooler(M, E, n, maxalfaa, R); },
        };
    }

    static void writeEntry(TEingabeDaten &L, double tair, double tout, double medin,
                           double medout, double power)
    {
        L.AIRTON1 = tair;
        L.AIRFON1 = 40.0;
        L.AIRTOFF1 = tout;
        L.AIRFOFF1 = 30.0;
        L.MEDOFF1 = medout;
        const int last = (L.NUMSPLITROW >= 1 && L.NUMSPLITROW <= 3) ? L.NUMSPLITROW : 1;
        if (last >= 2) {
            L.AIRTON2 = L.AIRTOFF2 = L.AIRTON3 = L.AIRTOFF3 = tout;
            L.AIRTOFF1 = (tair + tout) / 2;
        }
        SECTIONMEDON(L, last) = medin;
        L.PWR1 = power;
        L.PWR2 = L.PWR3 = 0.0;
        L.FLACHE1 = 10.0;
    }

    void heater(TModel &M, const TEingabeDaten &E, int n, TCoilData &R)
    {
        ++heaterCalls;
        calls.push_back({true, n, E.MEDON, E.MEDOFF, 0.0});
        const bool winter = E.CALCMODE == "HRS";
        TEingabeDaten &L = winter ? M.ZLARR[n] : M.SALEGARR[n];
        const int code = heaterCode ? heaterCode(heaterCalls, n, 0.0) : 0;
        if (code == 101) {
            L.FEHLER = HEATER_NOBALANCE;
            L.FEHLERTEXT = "Impossible to find balanced media data";
            if (!heaterSilent101)
                R.FEHLER = HEATER_NOBALANCE;
            return;
        }
        R.FEHLER = code;
        if (code != 0)
            return;
        const double tair = winter ? E.AIRTON : E.SAIRTON;
        R.MEDEIN = E.MEDON + heaterInletOffset;
        R.MEDAUS = E.MEDON - A * (E.MEDON - tair);
        if (fixHeater) {
            R.MEDEIN = fixMedein;
            R.MEDAUS = fixMedaus;
        }
        const double p = E.QMEDIUM * K * (R.MEDEIN - R.MEDAUS);
        writeEntry(L, tair, tair + 0.5 * (E.MEDON - tair), R.MEDEIN, R.MEDAUS, p);
    }

    void cooler(TModel &M, const TEingabeDaten &E, int n, double maxalfaa, TCoilData &R)
    {
        ++coolerCalls;
        calls.push_back({false, n, E.MEDON, E.MEDOFF, maxalfaa});
        const bool winter = E.CALCMODE == "HRS";
        TEingabeDaten &L = winter ? M.ALARR[n] : M.SZLEGARR[n];
        const int code = coolerCode ? coolerCode(coolerCalls, n, maxalfaa) : 0;
        if (code == 151) {
            L.FEHLER = COOLER_NOBALANCEDMEDIA;
            R.FEHLER = COOLER_NOBALANCEDMEDIA;
            return;
        }
        R.FEHLER = code;
        if (code != 0)
            return;
        const double tair = winter ? E.AIRTON : E.SAIRTON;
        R.MEDEIN = E.MEDON;
        R.MEDAUS = E.MEDON + B * (tair - E.MEDON);
        const double p = E.QMEDIUM * K * (R.MEDAUS - R.MEDEIN);
        writeEntry(L, tair, tair - 0.5 * (tair - E.MEDON), R.MEDEIN, R.MEDAUS, p);
        L.TOBFLAECH = finTemp ? finTemp(M, n) : 9999.0;
    }

    std::vector<Call> of(bool heaterSide) const
    {
        std::vector<Call> out;
        for (const Call &c : calls)
            if (c.heater == heaterSide)
                out.push_back(c);
        return out;
    }
};

// A host that presses Stop at its k-th event pump (never for k = 0) and
// answers questions from a script.
class TestHost : public THost {
public:
    explicit TestHost(TModel &m, long stopAt = 0) : m_(m), stopAt_(stopAt) {}
    void PumpEvents() override
    {
        if (++polls == stopAt_)
            m_.BERECHNUNGSTOP = true;
    }
    void ShowMessage(const std::string &text) override { messages.push_back(text); }
    bool AskYesNo(const std::string &text, const std::string &caption) override
    {
        questions.push_back(text);
        captions.push_back(caption);
        return answer;
    }
    long polls = 0;
    bool answer = false;
    std::vector<std::string> messages, questions, captions;

private:
    TModel &m_;
    long stopAt_;
};

// A computable coil record: P3012, 1200 x 1200 mm, 4 rows in one section,
// built-in water properties.
inline TEingabeDaten Coil(double airton, double volume = 10000.0)
{
    TEingabeDaten e;
    e.COILGEOMETRY = "P3012";
    e.TUBEMAT = "CU";
    e.FINMAT = "AL";
    e.FRAMEMAT = "VA";
    e.CONNMAT = "CU";
    e.TUBTHIK = 0.35;
    e.FINSPACE = 2.5;
    e.FINSPACE1 = e.FINSPACE2 = e.FINSPACE3 = 2.5;
    e.MEDITYPE = "xW";
    e.NUMTUBES = 40;
    e.FHEIGHT = 1200.0;
    e.FLENGTH = 1200.0;
    e.NUMROWS = 4;
    e.NUMSPLITROW = 1;
    e.ROWNUM1 = 4;
    e.NUMCIRC = 20.0;
    e.AIRVOLUME20 = volume;
    e.AIRVOLUME = volume;
    e.AIRTON = airton;
    e.AIRFON = 40.0;
    e.SAIRTON = airton;
    e.SAIRFON = 40.0;
    e.QMEDIUM = 3.5;
    e.CONNNUM = 1;
    e.FAKTFLACHRES = 1.0;
    e.TOBFLAECH = 9999.0;
    return e;
}

// A model with the given supply and exhaust inlets (winter and summer the
// same), flows 3.5 m3/h on each supply coil and the same total shared by the
// exhaust coils (one loop, as the set-up leaves it), running (stop flag
// cleared), English texts.
inline void Fill(TModel &M, const std::vector<double> &supply, const std::vector<double> &exhaust)
{
    FLang().applySet(3);
    M.NUMCOILSZL = static_cast<int32_t>(supply.size());
    M.NUMCOILSAL = static_cast<int32_t>(exhaust.size());
    for (int n = 1; n <= M.NUMCOILSZL; ++n) {
        M.ZLEGARR[n] = M.SZLEGARR[n] = M.SEPZLEGARR[n] = M.EFGZLEGARR[n] = Coil(supply[n - 1]);
        M.QMEDZL[n] = 3.5;
    }
    const double exhaustFlow = 3.5 * M.NUMCOILSZL / M.NUMCOILSAL;
    for (int n = 1; n <= M.NUMCOILSAL; ++n) {
        M.ALEGARR[n] = M.SALEGARR[n] = M.SEPALEGARR[n] = M.EFGALEGARR[n] = Coil(exhaust[n - 1]);
        M.ALEGARR[n].QMEDIUM = M.SALEGARR[n].QMEDIUM = M.SEPALEGARR[n].QMEDIUM = M.EFGALEGARR[n].QMEDIUM =
            exhaustFlow;
        M.QMEDAL[n] = exhaustFlow;
    }
    M.BERECHNUNGSTOP = false;
}

}  // namespace tw::fakes
