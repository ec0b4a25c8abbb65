// Shared pieces of the loop balance with heat or cold feed, of the summer
// drying case and of the supply-only feed cases.
//
// The cases call their coils through TFeedCoils so tests can swap in fake
// coils; RealFeedCoils() binds the row-block drivers. Every case polls the
// stop flag before each coil and tests it again right after every coil
// call: a stopped driver returns an unfilled result, which must be neither
// mixed nor written.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/model.h"
#include "engine/records.h"
#include "engine/stoppoll.h"
#include "system/balance_cycles.h"
#include "text/lang_keys.h"

namespace tw {

// What a table of coils computes of the air.
enum class TCoilAir {
    // The air's own states and heat, so a balanced case is checked against
    // them: its loop's powers must close, and no medium may enter a coil on
    // the wrong side of its air.
    Computed,
    // Stand-in coils of the tests that model the medium alone: the cases
    // skip those checks.
    MediumOnly,
};

struct TFeedCoils {
    // BERECHNENKVERHITZERWASSER with ADDENERGY true, ISNORM false.
    std::function<void(TModel &M, const TEingabeDaten &EINGABE, int32_t N,
                       const std::string &INFOTX, double DELTAAIR, bool WORECOVERY,
                       TCoilData &RESULT)>
        Heater;
    // BERECHNENKVKUEHLERWASSER with ADDENERGY true, ISNORM false.
    std::function<void(TModel &M, const TEingabeDaten &EINGABE, int32_t N,
                       const std::string &INFOTX, double DELTAAIR, bool POSTOLERANCE,
                       bool WORECOVERY, double MAXALFAA, TCoilData &RESULT)>
        Cooler;
    // BERECHNENKVSDRYERHITZER: returns the part record PART with its results.
    std::function<TEingabeDaten(TModel &M, const TEingabeDaten &EINGABE, TEingabeDaten PART, int32_t N,
                                const std::string &INZLAL, const std::string &INFOTX, double DELTAAIR,
                                TCoilData &RESULT)>
        DryHeater;
    // BERECHNENKVSDRYKUEHLEN (POSTOLERANCE false): returns the part record PART
    // with its results.
    std::function<TEingabeDaten(TModel &M, const TEingabeDaten &EINGABE, TEingabeDaten PART, int32_t N,
                                const std::string &INZLAL, const std::string &INFOTX, double DELTAAIR,
                                double MAXALFAA, TCoilData &RESULT)>
        DryCooler;
    // What the coils compute of the air. A table of coils that leaves out the
    // checks against the air says so by name.
    TCoilAir AIR = TCoilAir::Computed;
    bool AIRCOMPUTED() const { return AIR == TCoilAir::Computed; }
};

const TFeedCoils &RealFeedCoils();

// Most passes of one coil's feed iteration per cycle; after it the last
// pass stands. The cooler driver accepts a coil inlet up to 1.2 K above the
// one handed to it, so a cold feed stepping toward its target changes nothing
// until it has lowered the inlet that far: real coils need some 30 to 60
// passes.
constexpr int WINTERFEEDPASSES = 50;
constexpr int SUMMERFEEDPASSES = 100;

// Sum of the case records' medium flows of one side is positive and finite.
bool FLOWSOK(const TCoilList &LIST, int32_t COUNT);

// Flow-weighted kelvin mean of VALUE(n) over LIST's coils (weights: QMEDIUM);
// MEAN untouched when it cannot be formed.
void FLOWMEAN(const TCoilList &LIST, int32_t COUNT, const std::function<double(int32_t)> &VALUE,
              double &MEAN);
// The mixes of one side of the loop, coils 1..COUNT of LIST by their medium
// outlets OUT(n) and inlets IN(n), flow-weighted. The heating side's:
// MEDILOW (kept in EHOFF) of the outlets, MEDIHIGH (EHON) of the inlets; the
// cooling side's: MEDIHIGH (KHOFF) of the outlets, MEDILOW (KHON) of the
// inlets.
void MixHeatingSide(TModel &M, const TCoilList &LIST, int32_t COUNT, const std::function<double(int32_t)> &OUT,
                    const std::function<double(int32_t)> &IN);
void MixCoolingSide(TModel &M, const TCoilList &LIST, int32_t COUNT, const std::function<double(int32_t)> &OUT,
                    const std::function<double(int32_t)> &IN);

// Actual air volumes of one side: AIRVOLUME := AIRVOLUME20 x RHOL20 / RHOL at
// each coil's inlet state (summer: SAIRTON/SAIRFON, else AIRTON/AIRFON of
// INLET), written into INLET and CASELIST. Returns the nominal volume total
// and the volume-weighted inlet mean (kelvin) in MEAN.
double SIDEAIRVOLUMES(TModel &M, TCoilList &INLET, TCoilList &CASELIST, int32_t COUNT,
                      bool SUMMER, double REFTEMP, double REFHUMID, double &MEAN);
// The start of a feed or drying case on the case lists ZL, AL. False when a
// side has no medium flow: the case computes nothing. Else the air pressure
// and both sides' actual air volumes (SIDEAIRVOLUMES, inlet air of ZLIN and
// ALIN), the warm side's mean inlet in AIRMAXTEMP and the cold side's in
// AIRMINTEMP; the sides' nominal volume totals in VOLZL, VOLAL.
bool CaseAirVolumes(TModel &M, TCoilList &ZLIN, TCoilList &ZL, TCoilList &ALIN, TCoilList &AL,
                    bool SUMMER, double &VOLZL, double &VOLAL);

// Temperature change of the loop medium by a feed of P kW for a flow of Q
// m3/h with the properties of M.HLPMEDIUM. False (and DT 0) when Q rho c is
// not positive or the result is not finite.
bool FEEDDELTAT(const TModel &M, double P, double Q, double &DT);
// The power of a temperature change DT K: Q rho c DT / 3600 (0 if not finite).
double FEEDPOWER(const TModel &M, double DT, double Q);

// Air outlet of the coil's last section by rows (AIRTOFF1, 2 or 3).
double LASTAIROUT(const TEingabeDaten &E);
// Medium outlet of the coil's last section by rows (MEDOFF1, 2 or 3).
double LASTMEDOUT(const TEingabeDaten &E);

// Power in kW that brings AIRVOLUME m3/h of air at TIN/FIN (degC/%) to TOUT,
// its moisture lowered in 0.0002 steps until not above saturation at TOUT;
// positive when the air is cooled. REFTEMP, ALTITUDE, EXACT: air data.
double AIRPOWER(TModel &M, double TIN, double FIN, double TOUT, double AIRVOLUME,
                double REFTEMP, double ALTITUDE, bool EXACT);
// Moisture x lowered in 0.0002 steps until the air at TOUT is not
// supersaturated under pressure P (hPa).
double UNSATURATED(double P, double TOUT, double X);

// Designation, medium pressure drop, volume and weight of every section of
// CASEREC; CONSTRUCTION gives designation, volume and weight.
void FEEDCONSTRUCTION(TModel &M, TEingabeDaten &CASEREC, const TEingabeDaten &CONSTRUCTION,
                      TGeomDaten &GEODATEN);
// k-value of every section; 0 unless area and mean difference are positive
// and finite.
void FEEDKVALUES(TEingabeDaten &E);

// How a closing feed or drying case shares what its loop leaves open.
enum class TShare { None, SupplyWarms, SupplyCools };

// The end of a feed or drying case whose balance holds: its loop's powers,
// FEED kW fed in (a cold feed negative), must agree (LOOPPOWERS; checked on
// the real coils, whose air carries the heat), else ZL and AL lose every
// result and the text of KEY with how far they stay open comes back
// (MISSEDBALANCE). Agreeing powers are shared out as SHARE says
// (RECONCILELOOP), then every record gets its construction results (from the
// master records; a supply record from its own with OWNSUPPLY) and k-values.
// Empty when the case keeps its results.
std::string CLOSEFEEDCASE(TModel &M, const TFeedCoils &COILS, TCoilList &ZL, TCoilList &AL, double FEED,
                          TShare SHARE, LangKey KEY, bool OWNSUPPLY = false);

// The case's lists lose every result: a case keeps results only when they
// balance. The supply records keep no feed value the case derived: their
// feed powers, primary flows and return temperatures are the master
// records' (what was typed).
void DROPCASERESULTS(TModel &M, TCoilList &ZL, TCoilList &AL);
// The same for a case's supply list alone.
void DROPSUPPLYRESULTS(TModel &M, TCoilList &ZL);

// "text [name]" as the feed messages end.
std::string COILMESSAGE(LangKey KEY, const TEingabeDaten &MASTER);

// The line that names a fed supply coil N whose air missed its target
// TARGET, leaving at AIROUT (key ZielVerfehlt), and the line for one whose
// feed gives APPLIED kW of the GIVEN kW (key LeistungBegrenzt).
std::string TARGETMISSEDLINE(const TModel &M, int32_t N, double AIROUT, double TARGET);
std::string POWERCUTLINE(const TModel &M, int32_t N, double APPLIED, double GIVEN);

// Calls COIL(n) for the coils n = 1..COUNT of one side, each after a stop
// poll. False, with the progress hidden, at a stop or when COIL says the
// case ends.
template <class F>
bool SideCoils(TModel &M, int32_t COUNT, F COIL)
{
    for (int32_t n = 1; n <= COUNT; ++n) {
        if (ZEITWACHE(M) || !COIL(n)) {
            HIDEPROGRESS(M);
            return false;
        }
    }
    return true;
}

// The cycles of a feed or drying case CASE (BALANCECYCLES) until a balance,
// which CASE.finish() writes, or an end of the case with CASE.RESULT (and,
// inside a cycle, CASE.drop() of the case's results).
template <class TCase>
std::string FeedCycles(TModel &M, TCase &CASE)
{
    switch (BALANCECYCLES(M, CASE)) {
    case TCycle::Balanced:
        return CASE.finish();
    case TCycle::Interrupted:
        // Ended inside a cycle (a feed message): the coils computed so far
        // keep nothing of it. A Stop clears every case anyway.
        if (!M.BERECHNUNGSTOP)
            CASE.drop();
        return CASE.RESULT;
    case TCycle::Again:
    case TCycle::Ended:
        break;
    }
    return CASE.RESULT;
}

}  // namespace tw
