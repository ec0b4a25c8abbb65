/*
 * Balances the heat that the supply and exhaust coils exchange through a shared medium loop. Loop
 * temperatures are mixed from coil results or narrowed, TLoopStep proposes the next trial value,
 * and LOOPPOWERS with the tolerance functions measures how far the heat taken in and given out
 * disagree. RECONCILELOOP closes a remaining gap by shifting coil powers together with their air
 * states. Other functions derive construction data, k values, efficiency and messages from the
 * same coil records. The model holds the loop temperatures and the warm-start shares, while
 * numbered accessors let loops treat a coil's three sets of section fields alike.
 */
#include "system/balance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/air.h"
#include "engine/geometry.h"
#include "engine/heater.h"
#include "engine/medium.h"
#include "engine/medium_side.h"
#include "engine/numtext.h"
#include "engine/temp_diff.h"
#include "system/freezecheck.h"
#include "text/lang.h"
#include "text/placeholders.h"

namespace tw {

namespace {

// 3600 pi: m3/h through a circle of radius r (m) at 1 m/s is 3600 pi r^2.
constexpr double FLOWPERAREA = 11309.733552923255;

}  // namespace

double SIDEPOWER(const TCoilList &LIST, int32_t COUNT)
{
    std::vector<double> powers;
    for (int32_t n = 1; n <= COUNT; ++n)
        powers.push_back(COILPOWER(LIST[n]));
    return ORDERFREESUM(std::move(powers));
}

// Weighted mean: 20 degrees at weight 1000 and 10 degrees at weight 3000 give 12.5. MEAN is
// written only on success, so a caller keeps its old value on false.
bool KELVINMEAN(int32_t COUNT, const std::function<double(int32_t)> &VALUE,
                const std::function<double(int32_t)> &WEIGHT, double &MEAN)
{
    std::vector<std::pair<double, double>> terms;
    for (int32_t n = 1; n <= COUNT; ++n)
        terms.emplace_back(VALUE(n), WEIGHT(n));
    // Floating-point sums depend on the order of their terms. Sorting first gives the same mean
    // however the coils are numbered.
    std::sort(terms.begin(), terms.end());
    double sum = 0.0;
    double weights = 0.0;
    for (const auto &[value, weight] : terms) {
        sum += (value + KELVIN) * weight;
        weights += weight;
    }
    // Also the case of no coils at all.
    if (weights == 0.0)
        return false;
    const double mean = sum / weights - KELVIN;
    if (!std::isfinite(mean))
        return false;
    MEAN = mean;
    return true;
}

// Cuts towards zero: 12.349 becomes 12.34 and -12.349 becomes -12.34.
double CUT2(double X) { return std::trunc(X * 100.0) / 100.0; }

// For values from zero up, the added half rounds to the nearest hundredth: 1.236 becomes 1.24.
double ROUND2INT(double X) { return std::trunc(X * 100.0 + 0.5) / 100.0; }

// Takes 5 % of the medium span off one end. On the heating side with medium 40/20 and mean air 25,
// the air lies below the medium mean of 30, so the high end drops to 39; on the cooling side the
// same figures raise the low end to 21.
void NARROWLOOP(TModel &M, bool HEATINGSIDE)
{
    // Both means are cut to hundredths so that the equality test below can succeed despite tiny
    // differences.
    const double tm = CUT2(M.MEDILOW + (M.MEDIHIGH - M.MEDILOW) * 0.5);
    const double ta = CUT2(M.AIRMINTEMP + (M.AIRMAXTEMP - M.AIRMINTEMP) * 0.5);
    const auto lowerHigh = [&] { M.MEDIHIGH -= (M.MEDIHIGH - M.MEDILOW) * 0.05; };
    const auto raiseLow = [&] { M.MEDILOW += (M.MEDIHIGH - M.MEDILOW) * 0.05; };
    if (ta == tm) {
        // The second call works on the span already narrowed: 40/20 becomes 39/20 and then
        // 39/20.95.
        lowerHigh();
        raiseLow();
    } else if ((ta < tm) == HEATINGSIDE) {
        lowerHigh();
    } else {
        raiseLow();
    }
}

// ERRLASTCALC works both ways: set on entry it rules out mixing, and it is set here when a mean
// cannot be formed. The loop temperatures are written only once both means exist, so a half-mixed
// pair cannot arise.
void MIXORNARROW(TModel &M, const std::vector<TCoilData> &COILOUT, const TRangeArray<double, 1, 99> &FLOW,
                 int32_t COUNT, bool HEATING, bool &ERRLASTCALC)
{
    double out = 0.0, in = 0.0;
    const auto flow = [&](int32_t n) { return FLOW[n]; };
    if (!ERRLASTCALC && KELVINMEAN(COUNT, [&](int32_t n) { return COILOUT[n].MEDAUS; }, flow, out) &&
        KELVINMEAN(COUNT, [&](int32_t n) { return COILOUT[n].MEDEIN; }, flow, in)) {
        (HEATING ? M.MEDILOW : M.MEDIHIGH) = out;
        (HEATING ? M.MEDIHIGH : M.MEDILOW) = in;
    } else {
        ERRLASTCALC = true;
        NARROWLOOP(M, HEATING);
    }
    // The medium enters a heating coil at the high loop temperature and a cooling coil at the low
    // one, so the on and off values swap ends.
    if (HEATING) {
        M.EHON = M.MEDIHIGH;
        M.EHOFF = M.MEDILOW;
    } else {
        M.KHON = M.MEDILOW;
        M.KHOFF = M.MEDIHIGH;
    }
}

void STAMPCOIL(const TModel &M, TEingabeDaten &EINGABE, const std::string &CALCMODE,
               double QMEDIUM, double MEDON, double MEDOFF, bool WITHEFG)
{
    EINGABE.CALCMODE = CALCMODE;
    EINGABE.QMEDIUM = QMEDIUM;
    EINGABE.MEDON = MEDON;
    EINGABE.MEDOFF = MEDOFF;
    if (WITHEFG) {
        EINGABE.EFGMEDON = MEDON;
        EINGABE.EFGMEDOFF = MEDOFF;
    }
    // The coil's own reserve: never the factor of the coil computed before it.
    EINGABE.FAKTFLACHRES = COILFLACHRES(EINGABE);
    // Factors of 1 and fouling of 0 are neutral, and they overwrite whatever an earlier
    // calculation left in the record.
    EINGABE.FAKTPWRRES = 1.0;
    EINGABE.FAKTALFAINN = 1.0;
    EINGABE.FAKTALFAAUS = 1.0;
    EINGABE.FOULINGAUSSEN = 0.0;
    EINGABE.FOULINGINNEN = 0.0;
    EINGABE.MEERESHOHE = M.FStartUp.Value.Edit6;
    EINGABE.DICHTEEXAKT = true;
}

// Looks for the X that a cycle returns unchanged: X is what the cycle was given, G what it
// produced. The first cycles simply return G; later ones use the bracket if it holds, or a secant
// when the error keeps its sign and shrinks by less than half.
double TLoopStep::Next(double X, double G, double LO, double HI)
{
    const double r = X - G;
    // A result that is not finite is not recorded, so it cannot spoil the bracket or the secant.
    if (!std::isfinite(r))
        return G;
    bracket_.Add(X, r);
    ++cycles_;
    double next = G;
    if (cycles_ >= PLAINCYCLES && bracket_.Holds()) {
        next = bracket_.Next();
    } else if (cycles_ >= PLAINCYCLES && have_ && (r > 0.0) == (r0_ > 0.0) &&
               std::fabs(r) > 0.5 * std::fabs(r0_) && r != r0_) {
        // From X 10 with error -4 and X 14 with error -3, the secant gives 14 + 3 * 4 / 1 = 26,
        // where the plain step would give 17. The reach of 50 errors bounds the jump when both
        // errors are nearly equal.
        const double secant = X - r * (X - x0_) / (r - r0_);
        const double reach = 50.0 * std::fabs(r);
        if (std::isfinite(secant))
            next = std::clamp(secant, X - reach, X + reach);
    }
    x0_ = X;
    r0_ = r;
    have_ = true;
    // Only a steered value is limited to LO..HI and counted; a plain G is returned as it is. LO
    // not below HI switches the limit off.
    if (next != G) {
        if (LO < HI)
            next = std::clamp(next, LO, HI);
        ++steered_;
    }
    return next;
}

bool WARMSTARTLOOP(TModel &M, double LO, double HI)
{
    if (!M.WARMSTART || !M.LASTLOOPVALID || !(HI > LO))
        return false;
    const double low = M.LASTLOOPLOW, high = M.LASTLOOPHIGH;
    // The negated form also turns away NaN, for which each comparison is false.
    if (!(0.0 < low && low < high && high < 1.0))
        return false;
    M.MEDIHIGH = LO + high * (HI - LO);
    M.MEDILOW = LO + low * (HI - LO);
    return true;
}

void REMEMBERLOOP(TModel &M, double LO, double HI)
{
    const double span = HI - LO;
    // Cleared first, so a span of zero cannot leave an older loop marked as valid.
    M.LASTLOOPVALID = false;
    if (!(span > 0.0))
        return;
    M.LASTLOOPHIGH = (M.MEDIHIGH - LO) / span;
    M.LASTLOOPLOW = (M.MEDILOW - LO) / span;
    M.LASTLOOPVALID = std::isfinite(M.LASTLOOPHIGH) && std::isfinite(M.LASTLOOPLOW);
}

// The gap as a share of the larger power: 100 in and 96 out give 0.04. With both at zero the loop
// counts as closed.
double TLoopPowers::OPEN() const
{
    const double larger = std::max(std::fabs(IN), std::fabs(OUT));
    return larger > 0.0 ? std::fabs(IN - OUT) / larger : 0.0;
}

namespace {

// Row section S's air warms (its outlet above its inlet).
bool SECTIONWARMS(const TEingabeDaten &E, int32_t S)
{
    switch (S) {
    case 1: return E.AIRTOFF1 > E.AIRTON1;
    case 2: return E.AIRTOFF2 > E.AIRTON2;
    default: return E.AIRTOFF3 > E.AIRTON3;
    }
}

double SECTIONPOWER(const TEingabeDaten &E, int32_t S) { return S == 1 ? E.PWR1 : S == 2 ? E.PWR2 : E.PWR3; }

}  // namespace

TLoopPowers LOOPPOWERS(const TCoilList &ZL, int32_t NZL, const TCoilList &AL, int32_t NAL, double FEED)
{
    std::vector<double> in, out;
    const auto side = [&](const TCoilList &L, int32_t count) {
        for (int32_t n = 1; n <= count; ++n) {
            // A coil of one direction counts whole, as its power.
            const TEingabeDaten &e = L[n];
            double warms = 0.0, cools = 0.0;
            bool split = false;
            // A coil without a valid section count is still judged by its first section, so its
            // power is not lost from the balance.
            for (int32_t s = 1; s <= std::max<int32_t>(VALIDSECTIONS(e), 1); ++s) {
                if (SECTIONWARMS(e, s))
                    warms += SECTIONPOWER(e, s);
                else
                    cools += SECTIONPOWER(e, s);
                split = split || (s > 1 && SECTIONWARMS(e, s) != SECTIONWARMS(e, 1));
            }
            // Direction follows the air, not the side the coil belongs to. A coil with sections of
            // 8 warming and 3 cooling adds 8 to the heat given out and 3 to the heat taken in
            // instead of netting to one figure.
            if (!split) {
                (SECTIONWARMS(e, 1) ? out : in).push_back(COILPOWER(e));
                continue;
            }
            in.push_back(cools);
            out.push_back(warms);
        }
    };
    side(ZL, NZL);
    side(AL, NAL);
    (FEED > 0.0 ? in : out).push_back(std::fabs(FEED));
    return {ORDERFREESUM(std::move(in)), ORDERFREESUM(std::move(out))};
}

// Heat fed into the loop is positive and heat drawn off in summer is negative, the sign LOOPPOWERS
// and RECONCILELOOP expect. Each season has its own switch and its own power field.
double FEEDHEAT(const TCoilList &ZL, int32_t NZL, bool SUMMER)
{
    std::vector<double> feeds;
    for (int32_t n = 1; n <= NZL; ++n) {
        const TEingabeDaten &e = ZL[n];
        if (!SUMMER && e.USEADDPWR != 0)
            feeds.push_back(e.CADDPWR);
        if (SUMMER && e.SUSEADDPWR != 0)
            feeds.push_back(-e.CSADDPWR);
    }
    return FINITEOR0(ORDERFREESUM(std::move(feeds)));
}

// Turns the power gap into a temperature gap of the medium. A flow of 3.6 with density 1000 and
// heat capacity 4.2 carries 3.6 / 3600 * 1000 * 4.2 = 4.2 per kelvin, so a gap of 2.1 is 0.5 K.
double OPENKELVIN(const TModel &M, const TCoilList &ZL, int32_t NZL, const TLoopPowers &P)
{
    double capacity = 0.0;
    for (int32_t n = 1; n <= NZL; ++n) {
        const TEingabeDaten &e = ZL[n];
        TEingabeDaten at = e;
        const int32_t last = VALIDSECTIONS(e) > 0 ? VALIDSECTIONS(e) : 1;
        // The medium enters at the last section and leaves at the first, so these two values span
        // the whole coil. They must be read before the next line clears the fields of section 1.
        at.MEDON = SECTIONMEDON(at, last);
        at.MEDOFF = e.MEDOFF1;
        at.MEDON1 = at.MEDOFF1 = 0.0;
        const TMEDIUMDATEN med = GETMEDIUMDATEN(M, at, false);
        capacity += e.QMEDIUM / 3600.0 * med.RHOM * med.CPM;
    }
    const double open = std::fabs(P.IN - P.OUT) / capacity;
    // Without any medium flow the division gives infinity or NaN, which is reported as no gap.
    return std::isfinite(open) ? open : 0.0;
}

bool POWERSSETTLED(bool CLOSED, bool POWERS, int32_t &CYCLES)
{
    if (!CLOSED)
        return false;
    if (POWERS)
        return true;
    // Counts the cycles in which the temperatures are closed but the powers are not. Once the
    // count passes MAXPOWERCYCLES the loop is accepted, so it cannot wait for the powers for ever.
    // The caller owns the counter and its start value.
    return ++CYCLES > MAXPOWERCYCLES;
}

// Acts only when the counter equals an entry, and the factor then holds until the next one.
void UPDATETOLFAK(int32_t COUNTER, const std::array<int32_t, 3> &AT, double &BALTOLFAK)
{
    if (COUNTER == AT[0])
        BALTOLFAK = 1.2;
    else if (COUNTER == AT[1])
        BALTOLFAK = 1.4;
    else if (COUNTER == AT[2])
        BALTOLFAK = 1.6;
}

double BALANCETOLERANCE(const TModel &M, double BALTOLFAK)
{
    // The setting is in tenths: 5 with a factor of 1.2 gives 0.6.
    return M.FStartUp.SlRechTol / 10.0 * BALTOLFAK;
}

double SPANTOLERANCE(const TModel &M, double BALTOLFAK, double SPAN)
{
    // A span of half the reference halves the tolerance. It never falls below a thirtieth, and a
    // span that is not finite leaves it whole.
    const double share = SPAN / SPANTOLERANCEREF;
    return BALANCETOLERANCE(M, BALTOLFAK) *
           (std::isfinite(share) ? std::clamp(share, 1.0 / 30.0, 1.0) : 1.0);
}

std::string TOLERANCEWARNING(const TModel &M, LangKey KEY)
{
    // Reports only the excess over the unwidened tolerance: a difference of 0.9 with a setting of
    // 5 passes on 0.4.
    return MISSEDBALANCE(M, KEY, M.DIFFLOW - M.FStartUp.SlRechTol / 10.0);
}

std::string MISSEDBALANCE(const TModel &M, LangKey KEY, double MISS)
{
    std::string tx = FLang().text(KEY) + "\n\r" + FLang().text(LangKey::Abweich);
    const double off = std::trunc(std::fabs(MISS) * 100.0) / 100.0;
    const std::string value = "+" + TRIMTEXT(NUMBERTEXT(FINITEOR0(off), M.DEZITRENN));
    const auto at = tx.find("@TOL@");
    // Replaces the first "@TOL@", which is five characters long; a text without it stays complete
    // but shows no number.
    if (at != std::string::npos)
        tx.replace(at, 5, value);
    return tx;
}

std::string WARNINGTEXT(const std::string &TEXT) { return "WARNING: " + TEXT; }

// A blank name becomes the side and number, such as "ZL3".
std::string COILNAMEOF(const TEingabeDaten &MASTER, bool SUPPLY, int32_t N)
{
    const std::string name = TRIMTEXT(MASTER.COILNAME);
    return name.empty() ? (SUPPLY ? "ZL" : "AL") + std::to_string(N) : name;
}

void TFailedCoils::ADD(const TEingabeDaten &MASTER, bool SUPPLY, int32_t N)
{
    const std::string name = COILNAMEOF(MASTER, SUPPLY, N);
    // Coils are told apart by name alone, so a coil failing in several cycles is listed once, and
    // so are two coils sharing a name.
    if (std::find(NAMES.begin(), NAMES.end(), name) == NAMES.end())
        NAMES.push_back(name);
}

void TFailedCoils::ADD(const TModel &M, const TEingabeDaten &MASTER, bool SUPPLY, int32_t N)
{
    ADD(MASTER, SUPPLY, N);
    const double handed = std::min(M.MEDILOW, M.MEDIHIGH);
    // Only the coldest case is kept: after one at -12, one at -20 replaces the text, while one at
    // -8 leaves it.
    if (!FROZEN.empty() && !(handed < COLDEST))
        return;
    if (std::string text = FROZENMEDIUMTEXT(M, handed, COILNAMEOF(MASTER, SUPPLY, N)); !text.empty()) {
        FROZEN = std::move(text);
        COLDEST = handed;
    }
}

std::string TFailedCoils::LIST() const
{
    std::string out;
    for (const std::string &n : NAMES)
        out += (out.empty() ? "" : ", ") + n;
    return out;
}

// A frozen medium displaces both the given text and the list of coils. Otherwise the list is added
// below the text, or stands alone when that is blank.
std::string TFailedCoils::AFTER(const std::string &TEXT) const
{
    if (!FROZEN.empty())
        return FROZEN;
    if (EMPTY())
        return TEXT;
    const std::string line = fillPlaceholder(FLang().text(LangKey::OhneLoesung), placeholder::KvNum, LIST());
    return TRIMTEXT(TEXT).empty() ? line : TEXT + "\n" + line;
}

void HIDEPROGRESS(TModel &M)
{
    M.FStartUp.PrMessVisible = false;
    M.FStartUp.PrMess2Visible = false;
    M.Host->ProgressChanged();
}

void SHOWPROGRESS(TModel &M, const std::string &TEXT)
{
    M.FStartUp.PrMess = TEXT;
    M.FStartUp.PrMessVisible = true;
    M.Host->ProgressChanged();
}

std::string COILPROGRESS(LangKey KEY, int32_t N, int32_t CYCLE)
{
    return FLang().text(KEY) + " [" + std::to_string(N) + "] .. (" + std::to_string(CYCLE) + ")";
}

namespace {

// Returns a reference to one of the caller's own fields, so the accessors below can be read and
// assigned through. A number outside 1..3 throws instead of touching a wrong field.
template <class R>
R &pick(int32_t S, R &a, R &b, R &c)
{
    switch (S) {
    case 1: return a;
    case 2: return b;
    case 3: return c;
    default: throw std::out_of_range("row section " + std::to_string(S) + " outside 1..3");
    }
}

}  // namespace

double &SECTIONAIRTON(TEingabeDaten &E, int32_t S) { return pick(S, E.AIRTON1, E.AIRTON2, E.AIRTON3); }
double &SECTIONAIRFON(TEingabeDaten &E, int32_t S) { return pick(S, E.AIRFON1, E.AIRFON2, E.AIRFON3); }
double &SECTIONAIRTOFF(TEingabeDaten &E, int32_t S) { return pick(S, E.AIRTOFF1, E.AIRTOFF2, E.AIRTOFF3); }
double &SECTIONAIRFOFF(TEingabeDaten &E, int32_t S) { return pick(S, E.AIRFOFF1, E.AIRFOFF2, E.AIRFOFF3); }
double &SECTIONMEDON(TEingabeDaten &E, int32_t S) { return pick(S, E.MEDON1, E.MEDON2, E.MEDON3); }
double &SECTIONMEDOFF(TEingabeDaten &E, int32_t S) { return pick(S, E.MEDOFF1, E.MEDOFF2, E.MEDOFF3); }
double &SECTIONPWR(TEingabeDaten &E, int32_t S) { return pick(S, E.PWR1, E.PWR2, E.PWR3); }

// Unlike the accessors above, an unknown section gives 0 rows instead of throwing.
int32_t SECTIONROWS(const TEingabeDaten &E, int32_t S)
{
    switch (S) {
    case 1: return E.ROWNUM1;
    case 2: return E.ROWNUM2;
    case 3: return E.ROWNUM3;
    default: return 0;
    }
}

// An invalid split gives 0, so loops from 1 to this count do nothing and never reach the throwing
// accessors.
int32_t VALIDSECTIONS(const TEingabeDaten &E)
{
    return (E.NUMSPLITROW >= 1 && E.NUMSPLITROW <= 3) ? E.NUMSPLITROW : 0;
}

// Adds all three fields whatever the split says, so a value left in an unused section counts too.
double COILPOWER(const TEingabeDaten &E) { return E.PWR1 + E.PWR2 + E.PWR3; }

// Scales each section's power and air rise by the same factor. With 10 kW, DELTA 1 and air going 0
// to 10 to 15, the sections become 0 to 11 and 11 to 16.5.
void SHIFTHEATINGCOIL(const TModel &M, TEingabeDaten &E, double DELTA)
{
    const double power = COILPOWER(E);
    const double f = power != 0.0 ? DELTA / power : 0.0;
    // With no usable factor or no section, the power alone is corrected, so the balance still
    // closes while the air states stay.
    if (!std::isfinite(f) || f == 0.0 || VALIDSECTIONS(E) == 0) {
        E.PWR1 += DELTA;
        return;
    }
    const double p = GETLUFTDRUCK(M.FStartUp.Value.Edit6);
    // Heating leaves the water content unchanged, so the value at the coil inlet serves to find
    // the relative humidity at each later temperature.
    const double x = XLUFT(p, GETSATTDRUCK(E.AIRTON1), E.AIRFON1);
    const auto humidity = [&](double t) { return RELFEUCHTE(p, GETSATTDRUCK(t), x); };
    double inlet = E.AIRTON1;
    for (int32_t s = 1; s <= VALIDSECTIONS(E); ++s) {
        // Must be read before the inlet is moved, or the shift of the previous section would
        // distort this section's rise.
        const double rise = SECTIONAIRTOFF(E, s) - SECTIONAIRTON(E, s);
        SECTIONPWR(E, s) *= 1.0 + f;
        if (s > 1) {
            SECTIONAIRTON(E, s) = inlet;
            SECTIONAIRFON(E, s) = humidity(inlet);
        }
        SECTIONAIRTOFF(E, s) = inlet + rise * (1.0 + f);
        SECTIONAIRFOFF(E, s) = humidity(SECTIONAIRTOFF(E, s));
        inlet = SECTIONAIRTOFF(E, s);
    }
}

// Works with enthalpy rather than temperature, because cooling may also take water out of the air.
// Each section starts from the previous one's new outlet.
void SHIFTCOOLINGCOIL(const TModel &M, TEingabeDaten &E, double DELTA)
{
    const double power = COILPOWER(E);
    const double f = power != 0.0 ? DELTA / power : 0.0;
    if (!std::isfinite(f) || f == 0.0 || VALIDSECTIONS(E) == 0) {
        E.PWR1 += DELTA;
        return;
    }
    const double p = GETLUFTDRUCK(M.FStartUp.Value.Edit6);
    const double cp = GETLUFTDATEN(E.AIRTON1, M.FStartUp.Value.Edit6, true).CPL;
    const auto enthalpy = [&](double t, double phi) { return GETENTHALPIE(cp, t, XLUFT(p, GETSATTDRUCK(t), phi)); };
    double inT = E.AIRTON1, inF = E.AIRFON1;
    for (int32_t s = 1; s <= VALIDSECTIONS(E); ++s) {
        const double before = enthalpy(SECTIONAIRTON(E, s), SECTIONAIRFON(E, s));
        const double after = enthalpy(SECTIONAIRTOFF(E, s), SECTIONAIRFOFF(E, s));
        SECTIONPWR(E, s) *= 1.0 + f;
        SECTIONAIRTON(E, s) = inT;
        SECTIONAIRFON(E, s) = inF;
        // The outlet keeps the section's enthalpy change from its (moved)
        // inlet, scaled by 1 + f.
        const double now = enthalpy(inT, inF);
        // With enthalpy falling from 60 to 40, an unmoved inlet and f = 0.1, the target is 60 - 22
        // = 38. The outlet then moves by 2 / 20 = 0.1 of the span, downwards.
        const double target = now - (before - after) * (1.0 + f);
        const double span = std::fabs(now - after);
        if (target != after && span > 0.0) {
            const AIRPDATA v = HXTEMPKUHLERFINE(M, inT, inF, SECTIONAIRTOFF(E, s), SECTIONAIRFOFF(E, s),
                                                std::fabs(target - after) / span, target > after ? 1.0 : -1.0);
            // If no finite state is found, the old outlet stays and becomes the next section's
            // inlet.
            if (std::isfinite(v.AIRTEMP) && std::isfinite(v.AIRHUMID)) {
                SECTIONAIRTOFF(E, s) = v.AIRTEMP;
                SECTIONAIRFOFF(E, s) = v.AIRHUMID;
            }
        }
        inT = SECTIONAIRTOFF(E, s);
        inF = SECTIONAIRFOFF(E, s);
    }
}

// The share by which the power may grow before the air reaches the medium entering a section; the
// tightest section decides. Air from 0 to 20 with medium at 25 leaves 25 / 20 - 1 = 0.25. Infinity
// means that no section sets a limit.
double POWERHEADROOM(const TEingabeDaten &E, bool WARMS)
{
    const double outlet[] = {E.AIRTOFF1, E.AIRTOFF2, E.AIRTOFF3};
    const double medium[] = {E.MEDON1, E.MEDON2, E.MEDON3};
    const double sign = WARMS ? 1.0 : -1.0;
    double room = std::numeric_limits<double>::infinity();
    for (int32_t s = 0; s < VALIDSECTIONS(E); ++s) {
        // The air's change from the coil's inlet to this section's outlet,
        // and how far it may go: to the medium entering the section.
        const double change = sign * (outlet[s] - E.AIRTON1);
        const double reach = sign * (medium[s] - E.AIRTON1);
        if (change > 0.0)
            room = std::min(room, std::max(0.0, reach / change - 1.0));
    }
    return room;
}

void RECONCILELOOP(const TModel &M, TCoilList &HEAT, int32_t NH, TCoilList &COOL, int32_t NC,
                   double FEED)
{
    const double heat = SIDEPOWER(HEAT, NH);
    const double cool = SIDEPOWER(COOL, NC);
    // What the loop takes in (the cooling coils and the feed) less what it
    // gives out (the heating coils).
    const double open = cool + FEED - heat;
    if (open == 0.0 || !std::isfinite(open))
        return;
    // Each coil closes its share of the open heat: the heating coils by more
    // power (open > 0), the cooling coils by less, or the other way round.
    // The side that takes more power brings its air nearer its media; a coil
    // there takes no more than its headroom, and what it cannot take goes to
    // the others by their powers.
    struct TShare {
        TEingabeDaten *E;
        bool WARMS;
        // CAP is an amount of power, not a share. It is infinite on the side that gives power up.
        double POWER, CAP, SHARE = 0.0;
        bool CAPPED = false;
    };
    std::vector<TShare> coils;
    for (int32_t n = 1; n <= NH; ++n) {
        const double power = COILPOWER(HEAT[n]);
        coils.push_back({&HEAT[n], true, power,
                         open > 0.0 ? POWERHEADROOM(HEAT[n], true) * std::fabs(power)
                                    : std::numeric_limits<double>::infinity()});
    }
    for (int32_t n = 1; n <= NC; ++n) {
        const double power = COILPOWER(COOL[n]);
        coils.push_back({&COOL[n], false, power,
                         open < 0.0 ? POWERHEADROOM(COOL[n], false) * std::fabs(power)
                                    : std::numeric_limits<double>::infinity()});
    }
    // Cooling 110 against heating 60 and 40 leaves 10 open over a total of 210. The heating coils
    // gain 2.86 and 1.90, the cooling coil loses 5.24, and both sides meet at 104.76.
    double total = heat + cool, rest = open;
    // Each round that continues has capped at least one more coil, so one round more than there
    // are coils is enough.
    for (std::size_t round = 0; round <= coils.size(); ++round) {
        bool capped = false;
        for (TShare &c : coils)
            if (!c.CAPPED) {
                c.SHARE = POWERSHARE(*c.E, total, rest);
                if (std::fabs(c.SHARE) > c.CAP) {
                    c.SHARE = std::copysign(c.CAP, open);
                    c.CAPPED = capped = true;
                }
            }
        if (!capped)
            break;
        // Shared out again among the coils with headroom left.
        std::vector<double> taken, free;
        for (const TShare &c : coils)
            (c.CAPPED ? taken : free).push_back(c.CAPPED ? c.SHARE : c.POWER);
        // If a capped coil took 2 of 10, the others share 8 in proportion to their own powers
        // alone.
        rest = open - ORDERFREESUM(std::move(taken));
        total = ORDERFREESUM(std::move(free));
    }
    // Applied only when the shares are final, since shifting a coil changes the power they are
    // based on. Cooling coils get the opposite sign because less cooling also lowers a surplus.
    for (const TShare &c : coils) {
        if (c.WARMS)
            SHIFTHEATINGCOIL(M, *c.E, c.SHARE);
        else
            SHIFTCOOLINGCOIL(M, *c.E, -c.SHARE);
    }
}

double POWERSHARE(const TEingabeDaten &E, double TOTAL, double OPEN)
{
    const double share = OPEN * COILPOWER(E) / TOTAL;
    // A total of zero gives no share instead of infinity or NaN.
    return std::isfinite(share) ? share : 0.0;
}

// Goes by the rows entered, not by NUMSPLITROW, and gives 1 even when no section has rows.
int32_t LASTSECTIONBYROWS(const TEingabeDaten &E)
{
    if (E.ROWNUM3 > 0)
        return 3;
    if (E.ROWNUM2 > 0)
        return 2;
    return 1;
}

double FINITEOR0(double X) { return std::isfinite(X) ? X : 0.0; }

TMEDIUMDATEN SECTIONMEDIUMDATEN(const TModel &M, const TEingabeDaten &E, int32_t S)
{
    // Works on a copy, so clearing the section fields leaves the coil intact. The clearing comes
    // last because for section 1 these are the very fields read.
    TEingabeDaten at = E;
    at.MEDON = SECTIONMEDON(at, S);
    at.MEDOFF = SECTIONMEDOFF(at, S);
    // With the section fields cleared the built-in water formulas take the
    // same mean as the library media.
    at.MEDON1 = at.MEDOFF1 = 0.0;
    return GETMEDIUMDATEN(M, at, false);
}

bool COILCONSTRUCTION(TModel &M, TEingabeDaten &E, const TEingabeDaten &CONSTRUCTION,
                      TGeomDaten &GEODATEN, bool FULL)
{
    const auto geo = GETGEOMETRYDATA(E.COILGEOMETRY, E.TUBEMAT, E.FINMAT, E.FINTHIK, E.TUBTHIK,
                                     E.FINSPACE, 0.0);
    // Without geometry nothing has been written yet, so the coil keeps its earlier data.
    if (!geo)
        return false;
    GEODATEN = *geo;
    const double radius = GEODATEN.DIROHR / 2.0;
    // With a bore of 0.02 m, 10 circuits carrying 11.31 m3/h together give 1 m/s. No circuits or
    // no bore gives 0.
    M.MEDIUMSPEED = FINITEOR0(E.QMEDIUM / E.NUMCIRC / (FLOWPERAREA * radius * radius));
    const double tubeWall = (GEODATEN.DAROHR - GEODATEN.DIROHR) * 0.5 * 1000.0;
    const double fin = GEODATEN.LAMMSTARK * 1000.0;
    // Converting a double outside the integer range is undefined, so the range is tested first;
    // NaN fails the test and becomes 0.
    const int32_t circuits =
        (E.NUMCIRC > -1e9 && E.NUMCIRC < 1e9) ? static_cast<int32_t>(E.NUMCIRC) : 0;
    for (int32_t i = 1; i <= VALIDSECTIONS(E); ++i) {
        const int32_t rows = SECTIONROWS(E, i);
        // The medium data and pressure drop go through the model's fields, which hold the last
        // section's values after the loop.
        M.MEDIUMDATEN = SECTIONMEDIUMDATEN(M, E, i);
        M.DPMEDIUM = GETDRUCKABFALLFLUID(E, GEODATEN, rows, circuits, M.MEDIUMSPEED,
                                         M.MEDIUMDATEN, E.QMEDIUM, M.CARTER);
        const int32_t conn = M.DPMEDIUM.CONNDIA;
        // Name, weight and volume come from CONSTRUCTION, while the pressure drop above uses the
        // flow and temperatures of the case in E.
        const std::string name =
            GETTAUSCHERBEZEICHNUNG(CONSTRUCTION, rows, circuits, true, i, M.DEZITRENN);
        const TWEIGHTDATA w = GETTAUSCHERGEWICHT(CONSTRUCTION, GEODATEN, tubeWall, fin, 40, 30,
                                                 rows, circuits, conn, conn, CONSTRUCTION.CONNNUM, i);
        const double volume = GETINTERNALVOLUME(GEODATEN, CONSTRUCTION, rows, circuits, conn, conn);
        const double kpa = FINITEOR0(M.DPMEDIUM.FLUIDDP);
        auto write = [&](std::string &tauscher, double &gewicht, double &tiefe, double &carter,
                         double &finthick, double &tubewthick, double &medkpa, int32_t &connin,
                         int32_t &connout, int32_t &connnum, double &volint) {
            tauscher = name;
            gewicht = FINITEOR0(w.GEWICHT);
            tiefe = FINITEOR0(w.TIEFE);
            carter = FINITEOR0(w.LCARTER);
            medkpa = kpa;
            volint = FINITEOR0(volume);
            // The thicknesses describe the construction, the same in every
            // case: the summer and feed sheets print them from their own lists.
            finthick = fin;
            tubewthick = std::trunc(tubeWall * 100.0 + 0.5) / 100.0;
            // Without FULL the connections already stored in E are left alone, though weight and
            // volume still use the size just found.
            if (FULL) {
                connin = conn;
                connout = conn;
                connnum = M.DPMEDIUM.NUMCONN;
            }
        };
        if (i == 1)
            write(E.TAUSCHER1, E.GEWICHT1, E.TIEFE1, E.CARTER1, E.FINTHICK1, E.TUBEWTHICK1,
                  E.MEDKPA1, E.CONNIN1, E.CONNOUT1, E.CONNNUM1, E.VOLINT1);
        else if (i == 2)
            write(E.TAUSCHER2, E.GEWICHT2, E.TIEFE2, E.CARTER2, E.FINTHICK2, E.TUBEWTHICK2,
                  E.MEDKPA2, E.CONNIN2, E.CONNOUT2, E.CONNNUM2, E.VOLINT2);
        else
            write(E.TAUSCHER3, E.GEWICHT3, E.TIEFE3, E.CARTER3, E.FINTHICK3, E.TUBEWTHICK3,
                  E.MEDKPA3, E.CONNIN3, E.CONNOUT3, E.CONNNUM3, E.VOLINT3);
    }
    return true;
}

void COILKVALUES(TEingabeDaten &E)
{
    for (int32_t i = 1; i <= VALIDSECTIONS(E); ++i) {
        const int32_t rows = SECTIONROWS(E, i);
        // Tubes times rows over circuits: 20 tubes, 8 rows and 16 circuits give 10 passes.
        const double passes = E.NUMCIRC != 0.0 ? E.NUMTUBES * rows / E.NUMCIRC : 0.0;
        const double area = i == 1 ? E.FLACHE1 : i == 2 ? E.FLACHE2 : E.FLACHE3;
        const double dt = GETLOGTEMPDIFF(SECTIONAIRTON(E, i), SECTIONAIRTOFF(E, i),
                                         SECTIONMEDON(E, i), SECTIONMEDOFF(E, i), rows,
                                         FINITEOR0(passes));
        // Stays 0 when there is no area or no usable temperature difference. Otherwise 50 kW over
        // 100 m2 at 10 K gives 50, so power and temperatures must be up to date before the call.
        double k = 0.0;
        if (area != 0.0 && dt != 0.0 && dt != IMPOSSIBLETEMPDIFF)
            k = FINITEOR0(SECTIONPWR(E, i) * 1000.0 / area / dt);
        (i == 1 ? E.KWERT1 : i == 2 ? E.KWERT2 : E.KWERT3) = k;
    }
}

// The supply air's rise as a share of the gap between the two inlets, using flow-weighted means.
// Inlets of 5 and 25 with supply leaving at 19.7 give 14.7 / 20, or 73.5 %. EFF is untouched on
// false.
bool TEffSums::EFFICIENCY(double &EFF) const
{
    if (VOLZL == 0.0 || VOLAL == 0.0)
        return false;
    const double tzl = INZL / VOLZL - KELVIN;
    const double tout = OUTZL / VOLZL - KELVIN;
    const double tal = INAL / VOLAL - KELVIN;
    // Equal inlet temperatures leave no gap to divide by.
    if (tal == tzl)
        return false;
    const double eff = std::trunc((tout - tzl) / (tal - tzl) * 1000.0 + 0.5) / 10.0;
    if (!std::isfinite(eff))
        return false;
    EFF = eff;
    return true;
}

void ADDSUPPLYSUMS(TEffSums &S, TEingabeDaten &E, double TIN)
{
    S.VOLZL += E.AIRVOLUME20;
    S.INZL += (TIN + KELVIN) * E.AIRVOLUME20;
    // The air leaves the coil at its last valid section, so that outlet counts for the whole coil.
    if (const int32_t last = VALIDSECTIONS(E); last > 0)
        S.OUTZL += (SECTIONAIRTOFF(E, last) + KELVIN) * E.AIRVOLUME20;
}

// Adds no outlet, because EFFICIENCY measures the recovery on the supply air alone.
void ADDEXHAUSTSUMS(TEffSums &S, const TEingabeDaten &E, double TIN)
{
    S.VOLAL += E.AIRVOLUME20;
    S.INAL += (TIN + KELVIN) * E.AIRVOLUME20;
}

}  // namespace tw
