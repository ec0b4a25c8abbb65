// Fake coils and a small loop for the feed and drying case tests.
//
// Every fake coil hands back MEDEIN = MEDON + B and MEDAUS = MEDOFF + C, so
// with one coil per side each cycle ends with DIFFLOW = -B and DIFFHIGH = -C
// (after the first cycle). It writes its section results where the drivers
// do: the case list by CALCMODE and WORECOVERY, or the part record the
// drying drivers return.
#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/error_codes.h"
#include "tests/engine/heater_test_coils.h"
#include "engine/model.h"
#include "system/balance.h"
#include "system/feedbalance.h"
#include "text/lang.h"

namespace tw::feedfakes {

struct Call {
    char kind;  // 'H' heater, 'C' cooler, 'h' drying heater, 'c' drying cooler
    int n;
    double medon, medoff, deltaair, maxalfaa;
    bool postol, worecovery;
    std::string info;
    int rows;  // NUMSPLITROW handed in
};

struct FakeFeed {
    double B = 0.0, C = 0.0;
    // Error code of a call (1-based among all calls of its kind).
    std::function<int(char kind, int call, int n)> code;
    // Air leaving a coil; default: the inlet moved 40 % toward the medium.
    std::function<double(const TModel &, const TEingabeDaten &, char kind, int n)> airOut;
    // Optional hook run after each call (may change the result or stop).
    std::function<void(TModel &, const TEingabeDaten &, char kind, int n, TCoilData &)> after;
    double area = 10.0;
    int stopAtCall = 0;  // raise Stop inside this call (all kinds counted)
    // The part record a drying call writes and returns, while it runs (for
    // the hook).
    TEingabeDaten *part = nullptr;
    std::vector<Call> calls;
    int count(char kind) const
    {
        int k = 0;
        for (const Call &c : calls)
            k += c.kind == kind;
        return k;
    }

    void compute(TModel &M, const TEingabeDaten &E, char kind, int n, TEingabeDaten *L,
                 bool summerAir, TCoilData &R)
    {
        const int code_ = code ? code(kind, count(kind), n) : 0;
        if (stopAtCall != 0 && static_cast<int>(calls.size()) == stopAtCall) {
            M.BERECHNUNGSTOP = true;
            R.MEDEIN = R.MEDAUS = NAN;  // an unfilled result
            return;
        }
        R.FEHLER = code_;
        if (code_ == 101 || code_ == 151) {
            if (L)
                L->FEHLER = code_;
        }
        if (code_ != 0)
            return;
        const double tair = summerAir ? E.SAIRTON : E.AIRTON;
        R.MEDEIN = E.MEDON + B;
        R.MEDAUS = E.MEDOFF + C;
        const double mid = 0.5 * (E.MEDON + E.MEDOFF);
        R.LUFTTEMPAUS = airOut ? airOut(M, E, kind, n) : tair + 0.4 * (mid - tair);
        R.LUFTFEUCHTEAUS = 50.0;
        R.LEISTUNG = E.QMEDIUM * 1.16 * std::fabs(R.MEDEIN - R.MEDAUS) + 1.0;
        if (L) {
            L->AIRTON1 = tair;
            L->AIRFON1 = 40.0;
            L->AIRTOFF1 = L->AIRTOFF2 = L->AIRTOFF3 = R.LUFTTEMPAUS;
            L->MEDOFF1 = R.MEDAUS;
            const int last = E.NUMSPLITROW >= 1 && E.NUMSPLITROW <= 3 ? E.NUMSPLITROW : 1;
            SECTIONMEDON(*L, last) = R.MEDEIN;
            L->PWR1 = R.LEISTUNG;
            L->PWR2 = L->PWR3 = 0.0;
            L->FLACHE1 = area;
        }
        if (after)
            after(M, E, kind, n, R);
    }

    TEingabeDaten dry(TModel &M, const TEingabeDaten &E, TEingabeDaten P, char kind, int n, TCoilData &R)
    {
        part = &P;
        compute(M, E, kind, n, &P, true, R);
        part = nullptr;
        return P;
    }

    TFeedCoils coils()
    {
        TFeedCoils c;
        c.AIR = TCoilAir::MediumOnly;  // their air follows no heat balance
        c.Heater = [this](TModel &M, const TEingabeDaten &E, int32_t n, const std::string &info,
                          double da, bool wor, TCoilData &R) {
            calls.push_back({'H', n, E.MEDON, E.MEDOFF, da, 0, false, wor, info, E.NUMSPLITROW});
            const bool winter = E.CALCMODE == "HRS";
            TEingabeDaten *L = wor ? &M.EPZLEGARRZLONLY[n] : winter ? &M.EPZLEGARR[n] : &M.SEPALEGARR[n];
            compute(M, E, 'H', n, L, !winter, R);
            if (R.FEHLER == HEATER_NOBALANCE) {  // the driver reports it only in a list entry
                (winter ? M.ZLARR[n] : M.SALEGARR[n]).FEHLER = HEATER_NOBALANCE;
                L->FEHLER = 0;
                R.FEHLER = 0;
            }
        };
        c.Cooler = [this](TModel &M, const TEingabeDaten &E, int32_t n, const std::string &info,
                          double da, bool post, bool wor, double maxalfaa, TCoilData &R) {
            calls.push_back({'C', n, E.MEDON, E.MEDOFF, da, maxalfaa, post, wor, info, E.NUMSPLITROW});
            const bool winter = E.CALCMODE == "HRS";
            TEingabeDaten *L = wor ? &M.SEPZLEGARRZLONLY[n] : winter ? &M.EPALEGARR[n] : &M.SEPZLEGARR[n];
            compute(M, E, 'C', n, L, !winter, R);
        };
        c.DryHeater = [this](TModel &M, const TEingabeDaten &E, TEingabeDaten P, int32_t n,
                             const std::string &, const std::string &info, double da, TCoilData &R) {
            calls.push_back({'h', n, E.MEDON, E.MEDOFF, da, 0, false, false, info, E.NUMSPLITROW});
            return dry(M, E, std::move(P), 'h', n, R);
        };
        c.DryCooler = [this](TModel &M, const TEingabeDaten &E, TEingabeDaten P, int32_t n,
                             const std::string &, const std::string &info, double da, double maxalfaa,
                             TCoilData &R) {
            calls.push_back({'c', n, E.MEDON, E.MEDOFF, da, maxalfaa, false, false, info, E.NUMSPLITROW});
            return dry(M, E, std::move(P), 'c', n, R);
        };
        return c;
    }
};

// A loop of NZL supply and NAL exhaust coils of the reference geometry,
// copied into every case list as the set-up does, and a running stop flag.
inline void FillLoop(TModel &M, int nzl = 1, int nal = 1, double zlWinter = -10.0,
                     double alWinter = 22.0, double zlSummer = 32.0, double alSummer = 26.0)
{
    FLang().applySet(3);
    M.NUMCOILSZL = nzl;
    M.NUMCOILSAL = nal;
    M.BERECHNUNGSTOP = false;
    M.FStartUp.SlRechTol = 3;
    M.FStartUp.Value.Edit1 = 20.0;
    M.FStartUp.Value.Edit2 = 40.0;
    M.FStartUp.Value.Edit3 = 20.0;
    M.FStartUp.Value.Edit4 = 40.0;
    M.AIRVOLRATIO = 1.0;
    auto fill = [&](TCoilList TModel::*const *lists, int count, bool supply) {
        for (int n = 1; n <= count; ++n) {
            TEingabeDaten e = testcoils::ReferenceCoil(4, 3.5);
            e.COILNAME = supply ? " Coil A " : "Coil B";
            e.AIRVOLUME20 = 10000.0;
            e.AIRTON = supply ? zlWinter : alWinter;
            e.SAIRTON = supply ? zlSummer : alSummer;
            e.SAIRFON = 40.0;
            e.CONNNUM = 1;
            for (int k = 0; k < 6; ++k)
                (M.*lists[k])[n] = e;
            (supply ? M.QMEDZL : M.QMEDAL)[n] = e.QMEDIUM;
        }
    };
    TCoilList TModel::*const zl[6] = {&TModel::ZLEGARR, &TModel::EPZLEGARR, &TModel::SZLEGARR,
                                       &TModel::SEPZLEGARR, &TModel::ZLARR, &TModel::SDRYZLEGARR};
    TCoilList TModel::*const al[6] = {&TModel::ALEGARR, &TModel::EPALEGARR, &TModel::SALEGARR,
                                       &TModel::SEPALEGARR, &TModel::ALARR, &TModel::SDRYALEGARR};
    fill(zl, nzl, true);
    fill(al, nal, false);
    M.AIRMAXSTEMP = zlSummer;
    M.AIRMINSTEMP = alSummer;
}

// The doubles a case writes into a record, all finite.
inline bool WrittenFinite(const TEingabeDaten &e)
{
    const double v[] = {e.AIRVOLUME, e.MEDON, e.MEDOFF, e.QMEDIUM, e.CADDPWR, e.CSADDPWR,
                        e.ADDPWRQTY, e.ADDPWROFF, e.SADDPWRQTY, e.SADDPWROFF,
                        e.AIRTON1, e.AIRTON2, e.AIRTON3, e.AIRTOFF1, e.AIRTOFF2, e.AIRTOFF3,
                        e.MEDON1, e.MEDON2, e.MEDON3, e.MEDOFF1, e.MEDOFF2, e.MEDOFF3,
                        e.PWR1, e.PWR2, e.PWR3, e.KWERT1, e.KWERT2, e.KWERT3,
                        e.FLACHE1, e.FLACHE2, e.FLACHE3, e.MEDKPA1, e.MEDKPA2, e.MEDKPA3,
                        e.VOLINT1, e.VOLINT2, e.VOLINT3, e.GEWICHT1, e.GEWICHT2, e.GEWICHT3,
                        e.TIEFE1, e.TIEFE2, e.TIEFE3, e.CARTER1, e.CARTER2, e.CARTER3,
                        e.MEDSPEED1, e.MEDSPEED2, e.MEDSPEED3, e.AIRPA1, e.AIRPA2, e.AIRPA3,
                        e.AIRVOLOFF1, e.AIRVOLOFF2, e.AIRVOLOFF3};
    for (double x : v)
        if (!std::isfinite(x))
            return false;
    return true;
}

}  // namespace tw::feedfakes
