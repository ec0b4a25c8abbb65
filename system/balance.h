// Loop balance: the pieces every balancing operating case shares.
//
// A case balances the two loop temperatures MEDIHIGH/MEDILOW by successive
// substitution: the heating-side coils are computed with the current loop
// temperatures, their flow-weighted mixed medium temperatures become the loop
// temperatures of the cooling side, and so on until both sides hand each
// other the same temperatures within the tolerance. Every case runs its
// cycles through BALANCECYCLES and ends them by the one end test TEndTest
// (balance_cycles.h); its coils, retries and means after errors are its own.
// What the cases share besides lives here.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/bracket_step.h"
#include "engine/model.h"
#include "engine/order_free_sum.h"
#include "engine/records.h"
#include "text/lang_keys.h"

namespace tw {

// The per-coil computations a balance calls. Both write the coil's section
// results into its case-list entry N and the whole coil's result into
// RESULT in place (fields they skip keep what RESULT held). Tests swap in
// fake coils; RealCoils() binds the row-block drivers.
struct TBalanceCoils {
    // The heating coil (winter supply, summer exhaust).
    std::function<void(TModel &M, const TEingabeDaten &EINGABE, int32_t N,
                       const std::string &INFOTX, double DELTAAIR, TCoilData &RESULT)>
        Heater;
    // The cooling coil (winter exhaust, summer supply) with its wet air-side
    // coefficient limit MAXALFAA.
    std::function<void(TModel &M, const TEingabeDaten &EINGABE, int32_t N,
                       const std::string &INFOTX, double DELTAAIR, double MAXALFAA,
                       TCoilData &RESULT)>
        Cooler;
};

// The row-block heater and cooler drivers as the winter, freezing-limit and
// summer cases call them (no feed, no rating point, no log, no one-sided
// tolerance, exhaust side coupled).
const TBalanceCoils &RealCoils();

// Driver results of one side, entry n for coil n.
using TCoilOut = std::array<TCoilData, COILSLOTS>;

// Sum of the coil powers (COILPOWER) of coils 1..COUNT, kW, in any order of
// the coils the same (ORDERFREESUM).
double SIDEPOWER(const TCoilList &LIST, int32_t COUNT);

// Flow-weighted mean of VALUE(n) over coils 1..COUNT, formed in kelvin and
// summed in the order of the values.
// False (and MEAN untouched) when the weights add up to zero or the mean is
// not a finite number.
bool KELVINMEAN(int32_t COUNT, const std::function<double(int32_t)> &VALUE,
                const std::function<double(int32_t)> &WEIGHT, double &MEAN);

// X cut toward zero to two decimals: Int(X * 100) / 100.
double CUT2(double X);
// X rounded as Int(X * 100 + 0.5) / 100 (0.5 added, then cut toward zero).
double ROUND2INT(double X);

// Narrowing of the loop temperatures by 5 % of their span after a cycle in
// which the means could not be taken. The middles of loop and air, cut to two
// decimals, decide which leg moves; when they are equal MEDIHIGH moves first
// and MEDILOW follows on the narrowed span. The heating side moves MEDIHIGH
// when the air middle is below the loop middle, the cooling side MEDILOW.
void NARROWLOOP(TModel &M, bool HEATINGSIDE);

// The mix of one side of the winter and rating-point loops, coils 1..COUNT:
// the means of their medium outlets and inlets (COILOUT), weighted by FLOW,
// become the loop's temperatures, the heating side's (HEATING) MEDILOW of
// the outlets and MEDIHIGH of the inlets (kept in EHOFF, EHON), the cooling
// side's the other way round (KHOFF, KHON). After a coil error of the cycle
// (ERRLASTCALC), or when a mean cannot be formed (which then counts as one),
// the loop narrows instead (NARROWLOOP).
void MIXORNARROW(TModel &M, const std::vector<TCoilData> &COILOUT, const TRangeArray<double, 1, 99> &FLOW,
                 int32_t COUNT, bool HEATING, bool &ERRLASTCALC);

// Settings every balancing case stamps into its copy of coil n before the
// driver call (CALCMODE, flow, loop temperatures, factors, fouling, altitude).
// WITHEFG also writes EFGMEDON/EFGMEDOFF.
void STAMPCOIL(const TModel &M, TEingabeDaten &EINGABE, const std::string &CALCMODE,
               double QMEDIUM, double MEDON, double MEDOFF, bool WITHEFG);

// The loop's high temperature from one balance cycle to the next. A cycle
// hands the heating side X as its medium inlet and gets back G, the cooling
// side's mixed outlet; the loop balances where X = G. The plain update X := G
// is kept while it closes the gap fast. Where it creeps (the gap keeps its
// sign and shrinks by less than half a cycle) a secant step over the last two
// cycles jumps ahead, at most 50 gaps and never past LO..HI (the air inlets);
// once two cycles show gaps of opposite sign the next X lies inside that
// bracket (regula falsi, Illinois variant), so an oscillating update settles.
// The first PLAINCYCLES cycles always take the plain update: a balance that
// settles in them keeps its results.
class TLoopStep {
public:
    // The cycle handed X and got back G: the X of the next cycle.
    double Next(double X, double G, double LO, double HI);
    // Cycles whose X came from a secant or bracket step.
    int Steered() const { return steered_; }

    static constexpr int PLAINCYCLES = 3;

private:
    TBracketStep bracket_;
    double x0_ = 0.0, r0_ = 0.0;
    bool have_ = false;
    int cycles_ = 0;
    int steered_ = 0;
};

// Warm start (TModel::WARMSTART): MEDIHIGH/MEDILOW := the loop temperatures
// of the last balanced case of this run, at the same places within this
// case's air span LO..HI (the mean cold and warm air inlets) as they had
// within that case's. False, and the loop temperatures untouched, when the
// switch is off, nothing balanced yet, or the places do not lie strictly
// inside the span in order: the case keeps its own start values.
bool WARMSTARTLOOP(TModel &M, double LO, double HI);
// A case balanced without a coil error within the air span LO..HI: its loop
// temperatures for the next case.
void REMEMBERLOOP(TModel &M, double LO, double HI);

// Share of the heat a loop carries by which what it takes in and what it
// gives out may differ at the end of a balance. The temperature tolerance
// alone admits, on a loop whose medium changes by little more than the
// tolerance, sides that differ by a third of their power; the reconciliation
// would then push coils past their inlets.
constexpr double POWERBALANCE = 0.01;

// The heat a case's loop takes in and gives out, kW: in, from the air of
// every row section that cools its air and from a heat feed; out, to the air
// of every section that warms its air and into a cold feed. Summed in the
// order of the values (ORDERFREESUM).
struct TLoopPowers {
    double IN = 0.0, OUT = 0.0;
    // IN - OUT as a share of the larger; 0 when both are 0.
    double OPEN() const;
    // They agree within POWERBALANCE.
    bool CLOSED() const { return OPEN() <= POWERBALANCE; }
};
// The supply coils ZL[1..NZL] and the exhaust coils AL[1..NAL] with FEED kW
// fed into the loop (a cold feed negative).
TLoopPowers LOOPPOWERS(const TCoilList &ZL, int32_t NZL, const TCoilList &AL, int32_t NAL,
                       double FEED = 0.0);
// The heat fed into the loop by the supply coils' feeds: the heat feeds'
// CADDPWR (SUMMER false) or minus the cold feeds' CSADDPWR.
double FEEDHEAT(const TCoilList &ZL, int32_t NZL, bool SUMMER);

// How far the loop's powers stay open, in K of the supply coils' medium
// (their heat-capacity flow at each coil's mean medium temperature): what
// the user is told when a case keeps no results for it.
double OPENKELVIN(const TModel &M, const TCoilList &ZL, int32_t NZL, const TLoopPowers &P);

// Cycles a balance goes on after its temperatures agree, for its powers to
// agree too; a design whose coils cannot settle finer (a coil solver that had
// to widen its own band) then ends, and its case keeps results only when the
// powers agree after all (LOOPPOWERS), else none and says by how much they
// stay open (OPENKELVIN).
constexpr int32_t MAXPOWERCYCLES = 20;

// The end test of a cycle whose temperatures agree (CLOSED): true when the
// powers agree (POWERS) or the balance has already gone on MAXPOWERCYCLES
// cycles for them, counted in CYCLES.
bool POWERSSETTLED(bool CLOSED, bool POWERS, int32_t &CYCLES);

// Widening factor of the tolerance: 1.2, 1.4, 1.6 as the cycle counter
// reaches the counts AT (30, 60, 90 in most cases).
void UPDATETOLFAK(int32_t COUNTER, const std::array<int32_t, 3> &AT, double &BALTOLFAK);
// Tolerance in K: slider position / 10 times the widening factor.
double BALANCETOLERANCE(const TModel &M, double BALTOLFAK);
// The end test of the winter, summer and rating-point balances: that
// tolerance, narrowed in proportion for an air span SPAN (K, between the mean
// cold and warm air inlets) below SPANTOLERANCEREF, at most 30-fold. The
// efficiency is the outlet air's place within the span, so a loop mismatch
// moves it by its share of the span: with the slider's tolerance alone a
// summer case with 6 K between its air inlets ended anywhere within a few
// points, depending on where its balance started.
constexpr double SPANTOLERANCEREF = 60.0;
double SPANTOLERANCE(const TModel &M, double BALTOLFAK, double SPAN);

// The cycle-limit warning: text of KEY, chr(10) chr(13), text of "Abweich"
// with its first "@TOL@" replaced by "+" and the cut mismatch of the low leg
// against the base tolerance.
std::string TOLERANCEWARNING(const TModel &M, LangKey KEY);
// The same text with the miss given: "+" and MISS (K, cut to two decimals).
std::string MISSEDBALANCE(const TModel &M, LangKey KEY, double MISS);

// A case's warning: "WARNING" and TEXT, set apart by ": ".
std::string WARNINGTEXT(const std::string &TEXT);

// The name a message gives a coil: its trimmed name, or "ZL" / "AL" and its
// number when it has none.
std::string COILNAMEOF(const TEingabeDaten &MASTER, bool SUPPLY, int32_t N);

// The coils of one failure, as a message names them.
struct TFailedCoils {
    std::vector<std::string> NAMES;
    // The failure's cause when a coil was handed a medium below its freezing
    // temperature (FROZENMEDIUMTEXT of the coldest), and that temperature.
    std::string FROZEN;
    double COLDEST = 0.0;
    void ADD(const TEingabeDaten &MASTER, bool SUPPLY, int32_t N);
    // A coil that found no solution with the loop at M's temperatures
    // (MEDILOW, MEDIHIGH), the medium it was handed.
    void ADD(const TModel &M, const TEingabeDaten &MASTER, bool SUPPLY, int32_t N);
    bool EMPTY() const { return NAMES.empty(); }
    // "AL2, AL3".
    std::string LIST() const;
    // TEXT followed, when coils failed, by the line that names them (key
    // OhneLoesung); the frozen medium alone when that was handed to a coil.
    std::string AFTER(const std::string &TEXT) const;
};

// Hides the progress fields.
void HIDEPROGRESS(TModel &M);
// Shows TEXT as progress.
void SHOWPROGRESS(TModel &M, const std::string &TEXT);

// The progress prefix of a coil: text of KEY + " [" + n + "] .. (" + cycle + ")".
std::string COILPROGRESS(LangKey KEY, int32_t N, int32_t CYCLE);

// Field access of row section S (1..3) of a coil record.
double &SECTIONAIRTON(TEingabeDaten &E, int32_t S);
double &SECTIONAIRFON(TEingabeDaten &E, int32_t S);
double &SECTIONAIRTOFF(TEingabeDaten &E, int32_t S);
double &SECTIONAIRFOFF(TEingabeDaten &E, int32_t S);
double &SECTIONMEDON(TEingabeDaten &E, int32_t S);
double &SECTIONMEDOFF(TEingabeDaten &E, int32_t S);
double &SECTIONPWR(TEingabeDaten &E, int32_t S);
int32_t SECTIONROWS(const TEingabeDaten &E, int32_t S);
// Row sections 1..3 of the record, clamped: 0 when NUMSPLITROW is outside.
int32_t VALIDSECTIONS(const TEingabeDaten &E);

// Sum of the three section powers.
double COILPOWER(const TEingabeDaten &E);

// The share of OPEN (the heat the loop leaves open, kW) that coil E carries
// in the reconciliation: in proportion to its power among the TOTAL power of
// the coils of both sides, so that every coil moves by the same fraction of
// its own power and a small coil, or a side much smaller than the loop's
// feed, is not pushed past its inlets; none when there is no power.
double POWERSHARE(const TEingabeDaten &E, double TOTAL, double OPEN);

// Power reconciliation of one coil after the balance: DELTA kW more power
// (negative: less), shared by its row sections in proportion to their powers,
// so each section moves by the same fraction of its own. A heating coil's
// sections scale their air rise by that fraction, the air's water content
// kept; a cooling coil's sections move their outlet air along their process
// line (HXTEMPKUHLERFINE) by that fraction of their enthalpy change, each
// section's inlet following the outlet before it. The medium's temperatures
// stay. A coil without power moves its power but keeps its air state.
void SHIFTHEATINGCOIL(const TModel &M, TEingabeDaten &E, double DELTA);
void SHIFTCOOLINGCOIL(const TModel &M, TEingabeDaten &E, double DELTA);

// The largest fraction of its power by which coil E (WARMS: a heating coil)
// may take more power in the reconciliation before the air of a row section
// leaves beyond the medium entering that section: the air's change from the
// coil inlet to each section outlet grows by that fraction. Infinite when no
// section bounds it, 0 where the air has reached its medium.
double POWERHEADROOM(const TEingabeDaten &E, bool WARMS);

// The reconciliation after a balance whose powers agree: the coils that warm
// their air (HEAT[1..NH]) take more power and those that cool it
// (COOL[1..NC]) less, or the other way round, until the loop with FEED kW fed
// into it (a cold feed negative) closes, each by its share (POWERSHARE). A
// coil that takes more power takes no more than its POWERHEADROOM; the rest
// of its share goes to the other coils of both sides by their powers (on a
// small deep coil whose air leaves within a hair of its medium, its share
// pushed the air up to 0.1 K beyond it).
void RECONCILELOOP(const TModel &M, TCoilList &HEAT, int32_t NH, TCoilList &COOL, int32_t NC,
                   double FEED);

// Last row section of a single coil per side: 3 when ROWNUM3 > 0, else 2 when
// ROWNUM2 > 0, else 1.
int32_t LASTSECTIONBYROWS(const TEingabeDaten &E);

// Medium properties of row section S (1..3) of a coil record at the medium
// temperatures the case left in that section: the mean of its inlet and
// outlet. The coil-level MEDON/MEDOFF play no part; with several coils a
// side no case sets them.
TMEDIUMDATEN SECTIONMEDIUMDATEN(const TModel &M, const TEingabeDaten &E, int32_t S);

// Construction results of one coil on its case-list entry: geometry (into
// GEODATEN), medium speed, pressure drop with header size (at the section's
// own medium properties, SECTIONMEDIUMDATEN), designation,
// weight, depth, casing, internal volume per section. CONSTRUCTION gives the
// designation, weight and volume (the master entry in summer). FINTHICK and
// TUBEWTHICK are written in every case; FULL also writes the header fields
// (winter). False when the
// coil's geometry code is unknown (nothing written then).
bool COILCONSTRUCTION(TModel &M, TEingabeDaten &E, const TEingabeDaten &CONSTRUCTION,
                      TGeomDaten &GEODATEN, bool FULL);

// k-values of the sections: power per area and mean temperature difference;
// 0 where the area or the difference is 0 or cannot be formed.
void COILKVALUES(TEingabeDaten &E);

// Volume-weighted temperature sums for the efficiency.
struct TEffSums {
    double VOLZL = 0, INZL = 0, OUTZL = 0;  // supply: volume, inlet, outlet (K m3/h)
    double VOLAL = 0, INAL = 0;             // exhaust: volume, inlet
    // Temperature efficiency in % with one decimal, Int(x * 1000 + 0.5) / 10.
    // False when a volume sum is 0 or the inlet means are equal.
    bool EFFICIENCY(double &EFF) const;
};

// Adds a supply coil with inlet TIN; its outlet is that of its last section
// (none when NUMSPLITROW is outside 1..3).
void ADDSUPPLYSUMS(TEffSums &S, TEingabeDaten &E, double TIN);
void ADDEXHAUSTSUMS(TEffSums &S, const TEingabeDaten &E, double TIN);

// A value that may be written into a record: non-finite numbers become 0.
double FINITEOR0(double X);

}  // namespace tw
