// The sheets of the calculated reference projects: every sheet the print job
// would print shows the values of the records it was calculated into.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <memory>
#include <vector>

#include "engine/numtext.h"
#include "print/logic/coil_sheet.h"
#include "print/logic/system_sheet.h"
#include "sheet_support.h"
#include "system/zlonly.h"
#include "tests/e2e/headless_run.h"
#include "tests/e2e/reference_projects.h"

namespace tw {
namespace {

using K = DrLangKey;
using test::English;
using test::RowOf;

const std::string kSep = ",";

// Each reference project opened and calculated once for all tests. The run
// calculates the supply-only cold feed only when the cold feed falls short;
// `coldSupplyOnly` gives the cold-feed coil a supply-air target and
// calculates it all the same afterwards.
const TModel &Calculated(const std::string &file, bool coldSupplyOnly = false)
{
    static std::map<std::pair<std::string, bool>, std::unique_ptr<reference::THeadlessRun>> runs;
    auto &run = runs[{file, coldSupplyOnly}];
    if (!run) {
        run = std::make_unique<reference::THeadlessRun>();
        std::string error;
        EXPECT_TRUE(run->Open(reference::ReferencePath(file), &error)) << error;
        run->Calculate();
        if (coldSupplyOnly) {
            for (int n = 1; n <= run->M.NUMCOILSZL; ++n)
                if (run->M.SZLEGARR[n].SUSEADDPWR > 0)
                    run->M.SZLEGARR[n].STRGTTEMP = 20;
            run->M.BERECHNUNGSTOP = false;  // as while a run is going
            BERECHNENKVSYSTEMSOMMEREPZLONLY(run->M);
            run->M.BERECHNUNGSTOP = true;
        }
    }
    return run->M;
}

std::string Num(double v, int d) { return FLOATTOPRNSTR(v, d, kSep); }
double Printed(const std::string &text) { return PrintedValue(text, kSep); }

double Field(const TEingabeDaten &r, double TEingabeDaten::*const (&f)[3], int n) { return r.*f[n - 1]; }

constexpr double TEingabeDaten::*kAirOut[3] = {&TEingabeDaten::AIRTOFF1, &TEingabeDaten::AIRTOFF2,
                                               &TEingabeDaten::AIRTOFF3};
constexpr double TEingabeDaten::*kMedOn[3] = {&TEingabeDaten::MEDON1, &TEingabeDaten::MEDON2,
                                              &TEingabeDaten::MEDON3};
constexpr double TEingabeDaten::*kPower[3] = {&TEingabeDaten::PWR1, &TEingabeDaten::PWR2, &TEingabeDaten::PWR3};

// No printed text is a non-finite number or a negative zero.
void ExpectCleanTexts(const TSheetRows &rows)
{
    for (const TSheetRow &r : rows)
        for (const TCellGroup *g : {&r.Left, &r.Right}) {
            std::vector<std::string> texts{g->Total.Text};
            for (const TCell &c : g->Sections)
                texts.push_back(c.Text);
            for (const std::string &t : texts) {
                EXPECT_NE(t.find("Inf"), 0u) << r.Label;
                EXPECT_NE(t, "Nan") << r.Label;
                EXPECT_NE(t, "-0") << r.Label;
            }
        }
}

// The coil's values as the group of `rec` shows them. On a drying sheet a
// supply coil's sections may print their power with a sign (DRYING): the
// size is still the section's.
void ExpectCoilGroup(const TSheetRows &rows, const TCellGroup TSheetRow::*group, const TEingabeDaten &rec,
                     int count, bool drying = false)
{
    EXPECT_EQ((RowOf(rows, K::LuftStromEin).*group).Total.Text, Num(rec.AIRVOLUME, 1));
    EXPECT_EQ((RowOf(rows, K::Temperatur).*group).Total.Text, Num(rec.AIRTON1, 1));
    EXPECT_EQ((RowOf(rows, K::Temperatur, 2).*group).Total.Text, Num(Field(rec, kAirOut, count), 1));
    EXPECT_EQ((RowOf(rows, K::Med_Vorlauf).*group).Total.Text, Num(Field(rec, kMedOn, count), 1));
    EXPECT_EQ((RowOf(rows, K::Med_Rucklauf).*group).Total.Text, Num(rec.MEDOFF1, 1));
    double power = 0;
    for (int n = 1; n <= count; ++n) {
        const std::string &cell = (RowOf(rows, K::Leistung).*group).Sections[static_cast<std::size_t>(n - 1)].Text;
        const bool negative = drying && cell.rfind('-', 0) == 0;
        EXPECT_EQ(negative ? cell.substr(1) : cell, Num(Field(rec, kPower, n), 1));
        power += (negative ? -1 : 1) * ROUNDHALFAWAY(Field(rec, kPower, n), 1);
    }
    EXPECT_EQ((RowOf(rows, K::Leistung).*group).Total.Text, Num(power, 1));
}

TCoilList TModel::*const kSupplyLists[7] = {nullptr,           &TModel::ZLEGARR,    &TModel::EPZLEGARR,
                                            &TModel::SZLEGARR, &TModel::SEPZLEGARR, &TModel::EFGZLEGARR,
                                            &TModel::SDRYZLEGARR};

bool Calculated(const TModel &m, int modus) { return !(m.*kSupplyLists[modus])[1].TAUSCHER1.empty(); }

class PerCoilSheets : public testing::TestWithParam<const char *> {};

TEST_P(PerCoilSheets, EveryCalculatedCaseShowsItsRecords)
{
    const TModel &m = Calculated(GetParam());
    int sheets = 0;
    for (int modus = 1; modus <= 6; ++modus) {
        if (!Calculated(m, modus))
            continue;
        for (const char *side : {"ZL", "AL"}) {
            const int coils = side[0] == 'Z' ? m.NUMCOILSZL : m.NUMCOILSAL;
            for (int n = 1; n <= coils; ++n) {
                SCOPED_TRACE(std::to_string(modus) + side + std::to_string(n));
                const auto c = SelectCoilSheet(m, modus, n, side);
                ASSERT_TRUE(c);
                const auto rows = CoilSheetRows(*c, true, m.FStartUp, English(), kSep);
                ExpectCleanTexts(rows);
                ExpectCoilGroup(rows, &TSheetRow::Right, c->DATENEP, c->DATEN.NUMSPLITROW,
                                modus == 6 && side[0] == 'Z');
                if (c->MITEP)
                    ExpectCoilGroup(rows, &TSheetRow::Left, c->DATEN, c->DATEN.NUMSPLITROW);
                // The construction is the same in every case: the summer and
                // feed sheets print the winter thicknesses, never "CU-0".
                const TEingabeDaten &master = side[0] == 'Z' ? m.ZLEGARR[n] : m.ALEGARR[n];
                EXPECT_GT(master.TUBEWTHICK1, 0.0);
                EXPECT_EQ(c->DATEN.TUBEWTHICK1, master.TUBEWTHICK1);
                EXPECT_EQ(c->DATEN.FINTHICK1, master.FINTHICK1);
                ++sheets;
            }
        }
    }
    EXPECT_GE(sheets, 2 * (m.NUMCOILSZL + m.NUMCOILSAL));
}

INSTANTIATE_TEST_SUITE_P(Reference, PerCoilSheets,
                         testing::Values("REF_2X2_FEED.KVS", "REF_4X2_UNEQUAL.KVS", "REF_1X1_FROST.KVS",
                                         "REF_1X1_FEED.KVS"));

// The system sheet of every calculated case of the 1 + 1 projects, the
// freezing-limit, feed and drying cases included: both coils, the medium's
// freezing temperature and the winter efficiency. The water project's winter
// loop would freeze (-0.2 degC): it has no winter sheet.
struct TOneToOne {
    const char *File;
    std::vector<int> Cases;  // the sheet modes calculated
    const char *Freezing;    // the medium's freezing temperature as printed
    const char *Medium;      // the medium as printed; nullptr: not checked
};

class OneToOneSheets : public testing::TestWithParam<TOneToOne> {};

TEST_P(OneToOneSheets, EveryCalculatedCaseShowsBothCoilsAndTheFreezingTemperature)
{
    const TModel &m = Calculated(GetParam().File);
    std::vector<int> cases;
    for (int modus = 1; modus <= 6; ++modus) {
        if (!Calculated(m, modus))
            continue;
        SCOPED_TRACE(modus);
        const auto c = SelectSystemSheet(m, modus);
        ASSERT_TRUE(c);
        const auto rows = SystemSheetRows(*c, true, m.FStartUp, English(), kSep);
        ExpectCleanTexts(rows);
        ExpectCoilGroup(rows, &TSheetRow::Left, c->ZLDAT, c->ZLDAT.NUMSPLITROW, modus == 6);
        ExpectCoilGroup(rows, &TSheetRow::Right, c->ALDAT, c->ALDAT.NUMSPLITROW);
        EXPECT_EQ(RowOf(rows, K::Med_Erstarren).Left.Total.Text, GetParam().Freezing);
        if (GetParam().Medium) {
            EXPECT_EQ(RowOf(rows, K::Medium).Left.Total.Text, GetParam().Medium);
        }
        if (modus == 1) {
            EXPECT_EQ(RowOf(rows, K::Eta_Eg).Left.Total.Text + " %", TRIMTEXT(m.FStartUp.WWinter));
        }
        cases.push_back(modus);
    }
    EXPECT_EQ(cases, GetParam().Cases);
}

INSTANTIATE_TEST_SUITE_P(Reference, OneToOneSheets,
                         testing::Values(TOneToOne{"REF_1X1_WATER.KVS", {3}, "0", "water"},
                                         TOneToOne{"REF_1X1_FROST.KVS", {1, 3, 5}, "-15,7", nullptr},
                                         TOneToOne{"REF_1X1_FEED.KVS", {1, 2, 3, 4}, "-16,7", nullptr},
                                         TOneToOne{"REF_1X1_DRYSPLIT.KVS", {1, 3, 6}, "-15,7", nullptr}));

// The row after the power row.
const TSheetRow &AfterPower(const TSheetRows &rows)
{
    const TSheetRow *power = &RowOf(rows, K::Leistung);
    return *(power + 1);
}

// On the drying case's sheets a coil divided at its drying cooler prints its
// reheater's power negative, its net heat into the loop as its total and a
// line that says so; the supply coils' totals, as printed, then add up to the
// exhaust coils' (coil 5 of the shared project printed 1.5 + 0.8 + 8.5 =
// 10.8 kW, while it takes 6.2 kW from the loop).
TEST(ReferenceSheets, DryingSheetsCloseTheLoopAsPrinted)
{
    const std::string note = English().text(K::LbDryPartsTx);
    {
        const TModel &m = Calculated("drying-open-balance.KVS");
        ASSERT_TRUE(Calculated(m, 6));
        double supply = 0, exhaust = 0;
        for (const char *side : {"ZL", "AL"}) {
            const int coils = side[0] == 'Z' ? m.NUMCOILSZL : m.NUMCOILSAL;
            for (int n = 1; n <= coils; ++n) {
                SCOPED_TRACE(side + std::to_string(n));
                const auto rows = CoilSheetRows(*SelectCoilSheet(m, 6, n, side), false, m.FStartUp, English(), kSep);
                const TSheetRow &power = RowOf(rows, K::Leistung);
                (side[0] == 'Z' ? supply : exhaust) += PrintedValue(power.Right.Total.Text, kSep);
                const bool divided = side[0] == 'Z' && n == 5;
                EXPECT_EQ(AfterPower(rows).Label == note, divided);
                if (divided) {
                    EXPECT_EQ(test::Cells(power.Right), (test::TTexts{"1,5", "0,8", "-8,5", "-6,2"}));
                }
            }
        }
        // Within the balance's 1 % and the sections' rounding.
        EXPECT_NEAR(supply, exhaust, 0.01 * exhaust + 0.05 * 12);
        EXPECT_GT(exhaust, 0.0);
    }
    {
        const TModel &m = Calculated("REF_1X1_DRYSPLIT.KVS");
        const auto rows = SystemSheetRows(*SelectSystemSheet(m, 6), false, m.FStartUp, English(), kSep);
        const TSheetRow &power = RowOf(rows, K::Leistung);
        EXPECT_EQ(AfterPower(rows).Label, note);
        EXPECT_EQ(test::Cells(power.Left), (test::TTexts{"7,7", "-3,3", "-3,4", "1"}));
        EXPECT_EQ(power.Right.Total.Text, "1");
        // The other cases keep their sections' sizes and no line.
        for (const int modus : {1, 3}) {
            const auto plain = SystemSheetRows(*SelectSystemSheet(m, modus), false, m.FStartUp, English(), kSep);
            EXPECT_NE(AfterPower(plain).Label, note);
        }
    }
}

// A design entered through the window, sized to 55 % (EN 308): its winter
// exhaust coils' medium pressure drops lie above their limit of 150 kPa. The
// sheet of every coil and case names the case, the drop and the limit under
// the pressure-drop row exactly where the drop lies above it, with the
// number that row prints as its total.
TEST(ReferenceSheets, ADropAboveItsLimitIsNamedOnTheSheet)
{
    reference::THeadlessRun run;
    ASSERT_TRUE(run.Open(reference::ReferencePath("hospital-limit.KVS")));
    run.M.FStartUp.CheckBox1 = true;
    run.M.FStartUp.RadioButton5 = false;
    run.M.FStartUp.RadioButton6 = true;
    run.M.FStartUp.Edit9 = "55";
    run.Calculate();
    const TModel &m = run.M;
    int winterExhaust = 0;
    for (int modus = 1; modus <= 4; ++modus)
        for (const char *side : {"ZL", "AL"})
            for (int n = 1; n <= (side[0] == 'Z' ? m.NUMCOILSZL : m.NUMCOILSAL); ++n) {
                const auto c = SelectCoilSheet(m, modus, n, side);
                ASSERT_TRUE(c);
                if (TRIMTEXT(c->DATENEP.TAUSCHER1).empty())
                    continue;
                SCOPED_TRACE(std::to_string(modus) + side + std::to_string(n));
                std::string note;
                const TSheetRows rows = CoilSheetRows(*c, true, m.FStartUp, English(), kSep);
                for (const TSheetRow &r : rows)
                    if (r.LabelItalic && r.Label.find("pressure drop") != std::string::npos)
                        note = r.Label;
                const std::string total = RowOf(rows, K::Med_Druckabfall).Right.Total.Text;
                const bool above = Printed(total) > 150.0 ||
                                   (c->MITEP && Printed(RowOf(rows, K::Med_Druckabfall).Left.Total.Text) > 150.0);
                EXPECT_EQ(!note.empty(), above) << total << " " << note;
                if (modus == 1 && side[0] == 'A' && above) {
                    ++winterExhaust;
                    EXPECT_EQ(note, "winter data: medium pressure drop " + total +
                                        " kPa, above the coil's maximum of 150 kPa");
                }
            }
    EXPECT_EQ(winterExhaust, m.NUMCOILSAL);
}

TEST(ReferenceSheets, SupplyOnlySheetsOfTheFeedProject)
{
    const TModel &m = Calculated("REF_2X2_FEED.KVS", true);
    int sheets = 0;
    for (const TSupplyOnlyVariant *v : {&kColdFeedSupplyOnly, &kHeatFeedSupplyOnly}) {
        for (int n = 1; n <= m.NUMCOILSZL; ++n) {
            if ((m.*v->List)[n].TAUSCHER1.empty())
                continue;
            const auto c = SelectSupplyOnlySheet(m, *v, n);
            ASSERT_TRUE(c);
            const auto rows = SupplyOnlySheetRows(*c, m.FStartUp, English(), kSep);
            ExpectCleanTexts(rows);
            ExpectCoilGroup(rows, &TSheetRow::Right, c->DATEN, c->DATEN.NUMSPLITROW);
            const TEingabeDaten &r = c->DATEN;
            const double power = v == &kHeatFeedSupplyOnly ? (r.ADDPWR != 0 ? r.ADDPWR : r.CADDPWR)
                                                            : (r.SADDPWR != 0 ? r.SADDPWR : r.CSADDPWR);
            EXPECT_EQ(RowOf(rows, K::ZLeistung).Right.Total.Text, Num(power, 1));
            EXPECT_NE(power, 0.0);
            ++sheets;
        }
    }
    EXPECT_EQ(sheets, 2);  // coil 1 has both feeds
}

}  // namespace
}  // namespace tw
