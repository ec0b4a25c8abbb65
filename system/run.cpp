#include "system/run.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/air.h"
#include "engine/calcmodes.h"
#include "engine/numtext.h"
#include "engine/reset.h"
#include "engine/sizing_actions.h"
#include "engine/stoppoll.h"
#include "system/autosize.h"
#include "system/feedbalance.h"
#include "system/freezecheck.h"
#include "system/price_texts.h"
#include "system/rating_balance.h"
#include "text/lang.h"
#include "text/placeholders.h"

namespace tw {

namespace {

std::string Text(LangKey key) { return FLang().text(key); }

std::string RemoveAll(std::string s, const std::string &what)
{
    for (std::size_t p = s.find(what); p != std::string::npos; p = s.find(what, p))
        s.erase(p, what.size());
    return s;
}

std::string SetupText(const TSetupResult &r)
{
    return SETUPMESSAGETEXT(r, FLang().text(SETUPMESSAGEKEY(r.MESSAGE)));
}

// True when the first six characters, padded with blanks, read "FREEZE".
bool IsFreezeCode(const std::string &text)
{
    std::string head = text.substr(0, 6);
    head.resize(6, ' ');
    return head == "FREEZE";
}

// The state of one run.
class TRun {
public:
    TRun(TModel &m, const TCases &c) : m_(m), c_(c) {}

    void Execute();

private:
    // No further case: a Stop was seen or the set-up blocked the run.
    bool Halted() const { return m_.BERECHNUNGSTOP || blocked_; }

    void HideProgress()
    {
        m_.FStartUp.PrMessVisible = false;
        m_.FStartUp.PrMess2Visible = false;
        m_.Host->ProgressChanged();
    }
    void Show(const std::string &text)
    {
        HideProgress();
        m_.Host->ShowMessage(text);
    }
    void ShowIfAny(const std::string &text)
    {
        if (!IsEmptyText(text))
            Show(text);
    }
    // A set-up that blocks the run: its text, and that no case keeps results.
    void Block(const std::string &text)
    {
        Show(TRIMTEXT(text) + "\n" + Text(LangKey::KeinFallBerechnet));
        for (const LangKey name : {LangKey::Winterdaten, LangKey::WinterdatenMitEnergie, LangKey::Sommerdaten,
                                   LangKey::SommerdatenMitEnergie, LangKey::SommerdatenNacherhitzer})
            KeepReason(name, text);
        blocked_ = true;
    }
    // The run's message for a case the window shows, kept beside its views.
    void KeepReason(LangKey caseName, const std::string &text)
    {
        const LangKey shown[kShownCases] = {LangKey::Winterdaten,           LangKey::WinterdatenMitEnergie,
                                            LangKey::Sommerdaten,           LangKey::SommerdatenMitEnergie,
                                            LangKey::WinterDatenEFG,        LangKey::SommerdatenNacherhitzer};
        for (int i = 0; i < kShownCases; ++i) {
            if (shown[i] != caseName)
                continue;
            m_.CASEREASONS.TEXT[static_cast<std::size_t>(i)] = IsEmptyText(text) ? "" : TRIMTEXT(text);
            m_.CASEREASONS.LANGUAGE = m_.LANGUAGENUM;
        }
    }
    // A case's text once it ran. A case that keeps no results says so beside
    // its reason, in the same message; after a Stop nothing more is said.
    void Report(const std::string &text, std::initializer_list<LangKey> caseNames, bool kept)
    {
        if (kept || m_.BERECHNUNGSTOP) {
            ShowIfAny(text);
            return;
        }
        std::string message = IsEmptyText(text) ? "" : TRIMTEXT(text);
        for (LangKey name : caseNames) {
            KeepReason(name, text);
            message += (message.empty() ? "" : "\n") + NORESULTSLINE(name);
        }
        Show(message);
    }
    void Report(const std::string &text, LangKey caseName, bool kept) { Report(text, {caseName}, kept); }
    bool Kept(const TCoilList &ZL) const { return CASECALCULATED(ZL, m_.NUMCOILSZL); }
    // A supply-only case keeps the coils it could calculate.
    bool KeptAny(const TCoilList &ZL) const
    {
        for (int n = 1; n <= m_.NUMCOILSZL; ++n)
            if (!ZL[n].TAUSCHER1.empty())
                return true;
        return false;
    }
    // A case has run and said TEXT; KEPT: it keeps results. The frost rule,
    // one for every case: a case whose medium runs below its freezing
    // temperature anywhere in its loop (FROZENCASETEXT) keeps no results, nor
    // its label (LABEL, EFF), and its message is that cause in place of what
    // it said. Reported once. True when the case keeps its results.
    bool Ended(const std::string &text, LangKey caseName, bool kept, TCoilList &ZL, TCoilList *AL,
               std::string *LABEL = nullptr, double *EFF = nullptr)
    {
        const std::string frozen = kept && !m_.BERECHNUNGSTOP ? FROZENCASETEXT(m_, ZL, AL) : "";
        if (frozen.empty()) {
            Report(text, caseName, kept);
            return kept;
        }
        DROPSUPPLYRESULTS(m_, ZL);
        for (int n = 1; AL && n <= m_.NUMCOILSAL; ++n)
            CLEARRESULTFIELDS((*AL)[n]);
        if (LABEL)
            LABEL->clear();
        if (EFF)
            *EFF = 0.0;
        m_.Host->ProgressChanged();
        Report(frozen, caseName, false);
        return false;
    }
    // The frost rule on a rating point (EN308, else ErP) that has its label:
    // its results stand in the master lists, every coil's. Empty, or the
    // cause, with the label, class and return temperature gone.
    std::string RatingFrost(bool en308)
    {
        std::string &label = en308 ? m_.FStartUp.WEN308 : m_.FStartUp.WErP;
        if (label.empty() || m_.BERECHNUNGSTOP)
            return {};
        const std::string frozen = FROZENCASETEXT(m_, m_.ZLEGARR, &m_.ALEGARR, true);
        if (!frozen.empty())
            NORATING(m_, label, en308 ? m_.RWT525EN : m_.RWT525ERP, en308);
        return frozen;
    }
    // A rating point's TEXT as it ran, or the frost rule's cause.
    std::string RatingText(const std::string &text, bool en308)
    {
        const std::string frozen = RatingFrost(en308);
        return frozen.empty() ? text : frozen;
    }

    void Setup();
    void RatingPointsWithTarget();
    void RatingPointsWithoutTarget();
    void Hints();
    void Winter();
    void FreezingLimit(const std::string &code);
    void SummerEP(bool summerAllowed);
    void SummerDry();
    void Prices();
    void ReturnButton();

    TModel &m_;
    const TCases &c_;
    bool blocked_ = false;
    // The rating points calculated in this run (a failed one has no label).
    bool en308Ran_ = false, erpRan_ = false;
};

void TRun::Execute()
{
    m_.FStartUp.RadioButton7Enabled = false;
    m_.LASTLOOPVALID = false;  // no warm start from an earlier run
    // The drying lists hold what this run's drying case writes: the reset of
    // results copied the summer records into them, which hold whatever the
    // file opened before held.
    const TEingabeDaten blank = RESETTEMPLATE(m_);
    for (int n = 1; n <= MAXCOILS; ++n)
        m_.SDRYZLEGARR[n] = m_.SDRYALEGARR[n] = blank;
    Setup();
    if (m_.FStartUp.CheckBox1)
        RatingPointsWithTarget();
    else
        RatingPointsWithoutTarget();
    Hints();
    Winter();
    // Summer as the window offers it.
    const bool summer = CHECKCALCMODES(m_).SOMMER;
    if (m_.DOCALCSUMMER && summer && !Halted()) {
        const std::string text = c_.Summer(m_);
        Ended(text, LangKey::Sommerdaten, Kept(m_.SZLEGARR), m_.SZLEGARR, &m_.SALEGARR, &m_.FStartUp.WSommer,
              &m_.EFFSOMMER);
    }
    if (m_.DOCALCWINTEREP && m_.ZUSATZENERGIEW && !Halted()) {
        const std::string text = c_.WinterEP(m_);
        Ended(text, LangKey::WinterdatenMitEnergie, Kept(m_.EPZLEGARR), m_.EPZLEGARR, &m_.EPALEGARR);
    }
    if (m_.DOCALCWINTEREPZLONLY && m_.ZUSATZENERGIEW && !Halted()) {
        const std::string text = c_.WinterEPZlOnly(m_);
        Ended(text, LangKey::DWinterEPwoAbluft, KeptAny(m_.EPZLEGARRZLONLY), m_.EPZLEGARRZLONLY, nullptr);
    }
    SummerEP(summer);
    if (m_.DOCALCDRYSUMMER && summer && !Halted())
        SummerDry();
    Prices();
    ReturnButton();
    HideProgress();
}

void TRun::Setup()
{
    const TSetupResult r = c_.Setup(m_);
    if (r.MESSAGE == TSetupMessage::None)
        return;
    const std::string text = SetupText(r);
    if (r.BLOCKING)
        Block(text);
    else
        Show(text);
    m_.FStartUp.PrMessVisible = true;
    m_.FStartUp.PrMess2Visible = false;
    m_.Host->ProgressChanged();
}

void TRun::RatingPointsWithTarget()
{
    // Without the EN 308 case no rating point is calculated, ErP included:
    // a ticked ErP case says why it has no label, and a target without any
    // rating point says that it is not pursued.
    if (Halted())
        return;
    if (!m_.DOCALCEN308) {
        if (m_.DOCALCERP)
            Report(Text(LangKey::ZielNurMitEN308), LangKey::ClModeErP, false);
        else
            Show(Text(LangKey::ZielNurMitEN308));
        return;
    }
    const bool onEN308 = m_.FStartUp.TargetOnEN308();
    const auto &target = onEN308 ? c_.EN308 : c_.ErP;
    const auto &other = onEN308 ? c_.ErP : c_.EN308;
    en308Ran_ = erpRan_ = true;

    TRatingSizing sizing;
    sizing.Pass = [&] {
        m_.NEXTACTION = ACTION_EXIT;
        CLEARCALCS(m_, true, true, true, true, true, false);
        m_.Host->Redraw();
        CompleteCoilHeights(m_, c_);
        return target(m_);
    };
    sizing.Show = [&](const std::string &text) { ShowIfAny(text); };
    sizing.Step = c_.RatingSizingStep;
    sizing.SetUp = c_.Setup;
    const TRatingSizingResult end = RATINGSIZINGLOOP(m_, onEN308, sizing, MAXSIZINGPASSES);
    if (end.END == TSizingEnd::Blocked) {
        // The sized coils cannot be calculated: no label may describe them.
        CLEAREFFICIENCIES(m_);
        Block(SetupText(end.SETUP));
        return;
    }
    ShowIfAny(end.MESSAGE);
    if (const std::string frozen = RatingFrost(onEN308); !frozen.empty())
        Report(frozen, onEN308 ? LangKey::ClMode308 : LangKey::ClModeErP, false);

    m_.FStartUp.PrMess2Visible = false;
    m_.Host->ProgressChanged();
    const std::string text = RatingText(other(m_), !onEN308);
    Report(text, onEN308 ? LangKey::ClModeErP : LangKey::ClMode308,
           !(onEN308 ? m_.FStartUp.WErP : m_.FStartUp.WEN308).empty());
}

void TRun::RatingPointsWithoutTarget()
{
    if (m_.DOCALCEN308 && !Halted()) {
        en308Ran_ = true;
        const std::string text = RatingText(c_.EN308(m_), true);
        // Equal air-volume totals: the ErP point takes this point's label,
        // and says with it when there is none.
        if (m_.DOCALCERP && m_.NUMWINTERCALC == 2)
            Report(text, {LangKey::ClMode308, LangKey::ClModeErP}, !m_.FStartUp.WEN308.empty());
        else
            Report(text, LangKey::ClMode308, !m_.FStartUp.WEN308.empty());
    }
    if (m_.DOCALCERP && !Halted()) {
        if (m_.NUMWINTERCALC == 2 && m_.DOCALCEN308) {
            // Equal air-volume totals: the ErP point equals the EN 308 point.
            erpRan_ = true;
            m_.FStartUp.WErP = m_.FStartUp.WEN308;
            m_.RWT525ERP = m_.RWT525EN;
            m_.Host->ProgressChanged();
        } else {
            erpRan_ = true;
            const std::string text = RatingText(c_.ErP(m_), false);
            Report(text, LangKey::ClModeErP, !m_.FStartUp.WErP.empty());
        }
    }
}

void TRun::Hints()
{
    TMainWindow &w = m_.FStartUp;
    // A rating point that ran without a result has no return temperature.
    w.TEN308Hint = en308Ran_ && w.WEN308.empty() ? "" : ReturnTempHint(m_.RWT525EN, m_.DEZITRENN);
    w.WEN308Hint = w.TEN308Hint;
    w.TErPHint = erpRan_ && w.WErP.empty() ? "" : ReturnTempHint(m_.RWT525ERP, m_.DEZITRENN);
    w.WErPHint = w.TErPHint;
}

void TRun::Winter()
{
    if (!m_.DOCALCWINTER || Halted())
        return;
    const TWinterResult r = c_.Winter(m_, false);
    // A warning that comes with the request is shown before that case.
    Ended(r.Text, LangKey::Winterdaten, Kept(m_.ZLEGARR), m_.ZLEGARR, &m_.ALEGARR, &m_.FStartUp.WWinter,
          &m_.EFFWINTER);
    if (IsFreezeCode(r.Freeze))
        FreezingLimit(r.Freeze);
    else
        ShowIfAny(r.Freeze);
}

void TRun::FreezingLimit(const std::string &code)
{
    const std::string t = RemoveAll(RemoveAll(code, "FREEZE["), "]");
    const float half = 0.5f * STR2FLOAT(t);
    for (int z = 1; z <= m_.NUMCOILSZL; ++z) {
        const TEingabeDaten &master = m_.ZLEGARR[z];
        TEingabeDaten &e = m_.EFGZLEGARR[z];
        e = master;
        e.AIRTON = master.AIRTON - static_cast<double>(half);
        e.AIRFON = GETRELHUMID(master.AIRTON, master.AIRFON, e.AIRTON, master.MEERESHOHE);
    }
    for (int z = 1; z <= m_.NUMCOILSAL; ++z)
        m_.EFGALEGARR[z] = m_.ALEGARR[z];

    const TWinterResult r = c_.Winter(m_, true);
    // Selectable only when that call stored results.
    m_.FStartUp.RadioButton7Enabled = r.Stored && !m_.BERECHNUNGSTOP;
    m_.Host->ProgressChanged();
    for (int z = 1; z <= m_.NUMCOILSZL; ++z)
        m_.ZLARR[z] = m_.ZLEGARR[z];
    for (int z = 1; z <= m_.NUMCOILSAL; ++z)
        m_.ALARR[z] = m_.ALEGARR[z];
    // The lists hold the winter results the run copied in unless the search
    // stored its own.
    if (!Ended(r.Text, LangKey::WinterDatenEFG, r.Stored && Kept(m_.EFGZLEGARR), m_.EFGZLEGARR, &m_.EFGALEGARR))
        m_.FStartUp.RadioButton7Enabled = false;
}

void TRun::SummerEP(bool summerAllowed)
{
    if (!m_.DOCALCSUMMEREP || !summerAllowed || !m_.ZUSATZENERGIES || Halted())
        return;
    const std::string text = c_.SummerEP(m_);
    Ended(text, LangKey::SommerdatenMitEnergie, Kept(m_.SEPZLEGARR), m_.SEPZLEGARR, &m_.SEPALEGARR);
    if (IsEmptyText(text))
        return;
    // The feed's failure text, followed by the coils it names.
    const bool coldFeedFailed = FIRSTLINE(text) == TRIMTEXT(Text(LangKey::ErrAddEnegry));
    const bool summerResults = m_.NUMCOILSZL >= 1 && !IsEmptyText(m_.SZLEGARR[1].TAUSCHER1);
    // The supply-only case calculates only coils with a cold feed and a
    // target temperature: without one it would calculate nothing, so the
    // question is not asked.
    bool anyTarget = false;
    for (int n = 1; n <= m_.NUMCOILSZL; ++n)
        anyTarget = anyTarget || (m_.ZLEGARR[n].SUSEADDPWR > 0 && m_.ZLEGARR[n].STRGTTEMP != 0.0);
    if (!coldFeedFailed || !summerResults || !anyTarget)
        return;
    if (!m_.Host->AskYesNo(Text(LangKey::ClSommerEPwoAL), Text(LangKey::Frage)))
        return;
    m_.FStartUp.PrMessVisible = true;
    m_.Host->ProgressChanged();
    const std::string only = c_.SummerEPZlOnly(m_);
    Ended(only, LangKey::DSommerEPwoAbluft, KeptAny(m_.SEPZLEGARRZLONLY), m_.SEPZLEGARRZLONLY, nullptr);
}

void TRun::SummerDry()
{
    bool needed = false;
    for (int n = 1; n <= m_.NUMCOILSZL; ++n) {
        m_.ZLARR[n] = m_.ZLEGARR[n];
        m_.ZLARR[n].TAUSCHER1.clear();
        if (m_.ZLEGARR[n].DRYCOOLPOS > 0)
            needed = true;
    }
    for (int n = 1; n <= m_.NUMCOILSAL; ++n)
        m_.ALARR[n] = m_.ALEGARR[n];
    if (!needed)
        return;
    const std::string text = c_.SummerDry(m_);
    // A stopped drying case leaves half-calculated working lists behind.
    if (!m_.BERECHNUNGSTOP) {
        for (int n = 1; n <= m_.NUMCOILSZL; ++n)
            m_.SDRYZLEGARR[n] = m_.ZLARR[n];
        for (int n = 1; n <= m_.NUMCOILSAL; ++n)
            m_.SDRYALEGARR[n] = m_.ALARR[n];
    }
    Ended(text, LangKey::SommerdatenNacherhitzer, Kept(m_.SDRYZLEGARR), m_.SDRYZLEGARR, &m_.SDRYALEGARR);
}

void TRun::Prices()
{
    TMainWindow &w = m_.FStartUp;
    int32_t total = 0;
    for (int n = 1; n <= std::min<int32_t>(m_.NUMCOILSZL, MAXCOILS); ++n)
        total += std::max(PricedSections(m_.ZLEGARR[n]), 0);
    for (int n = 1; n <= std::min<int32_t>(m_.NUMCOILSAL, MAXCOILS); ++n)
        total += std::max(PricedSections(m_.ALEGARR[n]), 0);
    int32_t done = 0;
    // The wait shows, also where a message has hidden the progress line.
    auto progress = [&] {
        w.PrMess = PRICEPROGRESSTEXT(done, total);
        w.PrMessVisible = true;
        w.PrMess2Visible = false;
        m_.Host->ProgressChanged();
    };
    if (!m_.BERECHNUNGSTOP)
        progress();

    const std::unique_ptr<TPriceSession> session = c_.OpenPriceSession(*m_.Host);
    session->WatchStop(m_.BERECHNUNGSTOP);
    auto priceSide = [&](TCoilList &list, int32_t count, TGeomDaten &geoOut) {
        for (int n = 1; n <= std::min<int32_t>(count, MAXCOILS); ++n) {
            TEingabeDaten &coil = list[n];
            if (PricedSections(coil) < 1)
                continue;
            const TGeomDaten geo = c_.Geometry(coil).value_or(TGeomDaten{});
            geoOut = geo;
            for (int32_t k = 1; k <= PricedSections(coil); ++k) {
                // The window takes its input between the requests too (a
                // quick service never makes one wait). After a Stop nothing
                // is asked and nothing shown: the sections not yet priced
                // have no price.
                if (!m_.BERECHNUNGSTOP)
                    m_.Host->PumpEvents();
                if (m_.BERECHNUNGSTOP) {
                    SectionPrice(coil, k) = -1.0;
                    continue;
                }
                SectionPrice(coil, k) = c_.PriceSection(*session, coil, SectionPriceArgs(coil, geo, k)).GESAMT;
                ++done;
                if (!m_.BERECHNUNGSTOP)
                    progress();
            }
        }
    };
    priceSide(m_.ZLEGARR, m_.NUMCOILSZL, m_.GEODATENZL);
    priceSide(m_.ALEGARR, m_.NUMCOILSAL, m_.GEODATENAL);
    // A Stop has cleared the results and the reason with them.
    if (!m_.BERECHNUNGSTOP)
        m_.PRICEFAILURE = session->Failure();
}

void TRun::ReturnButton()
{
    const TMainWindow &w = m_.FStartUp;
    const bool shown = EFF2FLOAT(w.WSommer) > 0 || EFF2FLOAT(w.WWinter) > 0;
    m_.FStartUp.BtBack2Vyr = shown ? TBackColor::Lime : TBackColor::Yellow;
}

}  // namespace

bool IsEmptyText(const std::string &TX) { return TRIMTEXT(TX).empty(); }

std::string FIRSTLINE(const std::string &TX)
{
    return TRIMTEXT(TX.substr(0, TX.find_first_of("\r\n")));
}

std::string NORESULTSLINE(LangKey CASENAME)
{
    const TFLang &lang = FLang();
    return fillPlaceholder(lang.text(LangKey::KeineErgebnisse), placeholder::Case, lang.text(CASENAME));
}

std::string ReturnTempHint(double RWT, const std::string &DEZITRENN)
{
    if (!std::isfinite(RWT * 10.0))
        return "";
    return fillPlaceholder(FLang().text(LangKey::RwTemp), placeholder::Temp, ONEDECIMALTEXT(RWT, DEZITRENN));
}

void CompleteCoilHeights(TModel &m, const TCases &cases)
{
    auto side = [&](TCoilList &list, int32_t count) {
        for (int n = 1; n <= std::min<int32_t>(count, MAXCOILS); ++n) {
            if (ZEITWACHE(m))
                return;
            TEingabeDaten &coil = list[n];
            const std::optional<TGeomDaten> geo = cases.Geometry(coil);
            // Unknown geometry: nothing to derive a height or tube count from.
            if (!geo || !(geo->TEILUNGSQ > 0))
                continue;
            const double pitchMm = geo->TEILUNGSQ * 1000;
            if (coil.FHEIGHT == 0)
                coil.FHEIGHT = coil.NUMTUBES * pitchMm;
            if (coil.NUMTUBES == 0) {
                const double tubes = std::trunc(coil.FHEIGHT / pitchMm + 0.5);
                if (std::isfinite(tubes) && tubes >= 0 &&
                    tubes <= static_cast<double>(std::numeric_limits<int32_t>::max()))
                    coil.NUMTUBES = static_cast<int32_t>(tubes);
            }
        }
    };
    side(m.ZLEGARR, m.NUMCOILSZL);
    side(m.ALEGARR, m.NUMCOILSAL);
}

std::vector<double> SizingFingerprint(const TModel &m)
{
    std::vector<double> v;
    auto side = [&](const TCoilList &list, int32_t count) {
        for (int n = 1; n <= std::min<int32_t>(count, MAXCOILS); ++n) {
            const TEingabeDaten &e = list[n];
            v.insert(v.end(), {e.NUMROWS, double(e.NUMSPLITROW), double(e.ROWNUM1), double(e.ROWNUM2),
                               double(e.ROWNUM3), e.FINSPACE, e.FINSPACE1, e.FINSPACE2, e.FINSPACE3});
        }
    };
    side(m.ZLEGARR, m.NUMCOILSZL);
    side(m.ALEGARR, m.NUMCOILSAL);
    return v;
}

bool BERECHNENKVSYSTEM(TModel &m, const TCases &cases)
{
    TRun(m, cases).Execute();
    return true;
}

}  // namespace tw
