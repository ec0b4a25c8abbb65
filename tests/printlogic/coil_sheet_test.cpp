// Per-coil data sheet: case selection and the printed texts of its rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print/logic/coil_sheet.h"
#include "sheet_support.h"

namespace tw {
namespace {

using K = DrLangKey;
using test::Cells;
using test::English;
using test::Fields;
using test::RowOf;
using test::TTexts;

const std::string kComma = ",";

// A calculated-looking coil record with `sections` row sections.
TEingabeDaten Coil(int sections, const std::string &name = "C")
{
    // The values differ from section to section, so a cell read from the wrong section shows up in
    // a test. The air passes on from one section to the next: what leaves section 1 (8 °C, 70 %)
    // enters section 2.
    TEingabeDaten r;
    r.COILNAME = name;
    r.NUMSPLITROW = sections;
    r.TAUSCHER1 = "T1";
    r.TAUSCHER2 = sections >= 2 ? "T2" : "";
    r.TAUSCHER3 = sections >= 3 ? "T3" : "";
    // From here on the values of all three sections are filled whatever `sections` says. The tests
    // rely on this to show that the sheet leaves out sections beyond the count.
    r.AIRVOLUME20 = 10000;
    r.AIRVOLUME = 10000;
    r.FHEIGHT = 1000;
    r.FLENGTH = 1200;
    r.AIRTON1 = 5, r.AIRTON2 = 8, r.AIRTON3 = 11;
    r.AIRFON1 = 80, r.AIRFON2 = 70, r.AIRFON3 = 60;
    r.AIRTOFF1 = 8, r.AIRTOFF2 = 11, r.AIRTOFF3 = 14;
    r.AIRFOFF1 = 70, r.AIRFOFF2 = 60, r.AIRFOFF3 = 50;
    r.AIRVOLOFF1 = 10100, r.AIRVOLOFF2 = 10200, r.AIRVOLOFF3 = 10300;
    r.PWR1 = r.PWR2 = r.PWR3 = 10;
    r.AIRPA1 = r.AIRPA2 = r.AIRPA3 = 20;
    r.KWERT1 = r.KWERT2 = r.KWERT3 = 30;
    // The medium runs against the air: it enters section 3 at 12, passes to section 2 at 9.5 and
    // to section 1 at 7, and leaves at 4.2. The expected totals of the flow and return rows follow
    // from this order.
    r.MEDON1 = 7, r.MEDON2 = 9.5, r.MEDON3 = 12;
    r.MEDOFF1 = 4.2, r.MEDOFF2 = 7, r.MEDOFF3 = 9.5;
    r.QMEDIUM = 2.0;
    r.MINQMEDIUM = 1.5;
    r.MEDSPEED1 = 0.8;
    r.MEDKPA1 = 0.14, r.MEDKPA2 = 0.26, r.MEDKPA3 = 0.33;
    r.MSTARR = -14.1;
    // The blanks here and in FRAMEMAT are deliberate: the sheet has to print "CU-0,35" and "SV"
    // without them.
    r.TUBEMAT = "CU ";
    r.TUBEWTHICK1 = 0.35;
    r.FINMAT = "AL";
    r.FINTHICK1 = 0.12;
    r.FRAMEMAT = " SV";
    r.CONNDIA = 4;
    r.CARTER1 = 140;
    r.HRAHMENOBEN = 40;
    r.HRAHMENUNTEN = 30;
    r.TIEFE1 = r.TIEFE2 = r.TIEFE3 = 100;
    return r;
}

TSheetRows Rows(const TCoilSheetCase &c, bool minMedia = false, const TMainWindow &f = Fields())
{
    return CoilSheetRows(c, minMedia, f, English(), kComma);
}

// A case of one supply coil whose case record is `rec` (no feed).
TCoilSheetCase CaseOf(const TEingabeDaten &rec, int modus = 1, bool supply = true)
{
    TCoilSheetCase c;
    c.MODUS = modus;
    c.Supply = supply;
    // All three records are the same, so a test with one record does not depend on which of them a
    // row reads.
    c.DATEN = c.DATENEP = c.MASTER = rec;
    return c;
}

TCoilSheetCase FeedCaseOf(const TEingabeDaten &without, const TEingabeDaten &with, int modus = 2,
                          bool supply = true)
{
    // Only DATENEP is replaced afterwards; DATEN and MASTER both stay the record without feed.
    // Tests of rows that read the case record depend on that.
    TCoilSheetCase c = CaseOf(without, modus, supply);
    c.MITEP = true;
    c.DATENEP = with;
    return c;
}

TEST(CoilSheetCase, PicksRecordsTitlesAndSideByCaseAndSide)
{
    // Every record the selection could pick gets its own name, so the name in the result tells
    // which array it came from. Coil 2 is used, not the first one.
    TModel m;
    m.NUMCOILSZL = m.NUMCOILSAL = 2;
    m.ALEGARR[2] = Coil(1, "master");
    m.ALEGARR[2].PREIS1 = 234.5;
    m.SALEGARR[2] = Coil(2, "summer");
    m.SEPALEGARR[2] = Coil(3, "feed");
    m.ZLEGARR[2] = Coil(1, "supply master");
    m.EPZLEGARR[2] = Coil(2, "supply feed");

    const auto ex = SelectCoilSheet(m, 4, 2, "AL");
    ASSERT_TRUE(ex);
    EXPECT_FALSE(ex->Supply);
    EXPECT_TRUE(ex->MITEP);
    EXPECT_EQ(ex->DATEN.COILNAME, "summer");
    EXPECT_EQ(ex->DATENEP.COILNAME, "feed");
    EXPECT_EQ(ex->MASTER.COILNAME, "master");
    EXPECT_EQ(ex->MASTER.PREIS1, 234.5);
    EXPECT_EQ(ex->Title, K::ALSommerMEP);
    EXPECT_EQ(ex->LeftTitle, K::Abluft);
    EXPECT_EQ(ex->RightTitle, K::TitAbluftEP);

    // The side is given in lower case here and still selects the supply records.
    const auto zl = SelectCoilSheet(m, 2, 2, "zl");
    ASSERT_TRUE(zl);
    EXPECT_TRUE(zl->Supply);
    EXPECT_EQ(zl->DATEN.COILNAME, "supply master");
    EXPECT_EQ(zl->DATENEP.COILNAME, "supply feed");

    // Without feed the sheet has one group, the right one: DATENEP repeats DATEN, the left title
    // is missing and the right title is the plain one.
    const auto plain = SelectCoilSheet(m, 3, 2, "AL");
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->MITEP);
    EXPECT_FALSE(plain->LeftTitle);
    EXPECT_EQ(plain->DATENEP.COILNAME, "summer");
    EXPECT_EQ(plain->RightTitle, K::Abluft);

    // Cases 0 and 7 and coils 0 and 33 lie just outside the accepted ranges and must give no sheet
    // instead of reading past the arrays.
    for (auto [modus, coil] : {std::pair{0, 1}, {7, 1}, {1, 0}, {1, 33}})
        EXPECT_FALSE(SelectCoilSheet(m, modus, coil, "ZL")) << modus << " " << coil;
}

TEST(CoilSheetRows, TotalsAreSumsOfPrintedTextsWithBlankingPerRow)
{
    TEingabeDaten r = Coil(2);
    r.PWR1 = r.PWR2 = 1.04;
    r.AIRPA1 = r.AIRPA2 = 0.4;  // both print "0"
    r.AIRPAFEUCHT1 = -0.4;      // never "-0"
    r.AIRPAFEUCHT2 = 0;
    r.KONDENSAT1 = r.KONDENSAT2 = 1.25;
    // A total adds the texts as printed, not the raw values: 1.25 twice prints "1,3" and "1,3", so
    // the total is "2,6" and not 2,5. In the same way 1.04 twice gives "2", not 2,1. The reader
    // can add up the row and get the printed total.
    const auto rows = Rows(CaseOf(r));
    EXPECT_EQ(Cells(RowOf(rows, K::Leistung).Right), (TTexts{"1", "1", "", "2"}));
    EXPECT_EQ(Cells(RowOf(rows, K::PaTrocken).Right), (TTexts{"", "", "", ""}));
    EXPECT_EQ(Cells(RowOf(rows, K::PaFeucht).Right), (TTexts{"", "", "", "0"}));
    const TCellGroup &cond = RowOf(rows, K::Kondensatmenge).Right;
    EXPECT_EQ(Cells(cond), (TTexts{"1,3", "1,3", "", "2,6"}));
    EXPECT_TRUE(cond.Sections[0].Bold && cond.Total.Bold);
    EXPECT_TRUE(GroupEmpty(RowOf(rows, K::Leistung).Left));

    // Zero is treated row by row: a power of 0 prints "0" in its cell, condensate of 0 leaves the
    // cells blank but prints the total "0", and the dry pressure drop above blanks even its total.
    r.PWR1 = 0;
    r.KONDENSAT1 = r.KONDENSAT2 = 0;
    const auto zero = Rows(CaseOf(r));
    EXPECT_EQ(Cells(RowOf(zero, K::Leistung).Right), (TTexts{"0", "1", "", "1"}));
    EXPECT_EQ(Cells(RowOf(zero, K::Kondensatmenge).Right), (TTexts{"", "", "", "0"}));

    // Blanking per cell and per group.
    TEingabeDaten without = Coil(1), with = Coil(1);
    // The zero drop blanks the left group only; the right group still prints its 12, so each group
    // decides from its own record.
    without.AIRPA1 = 0;
    with.AIRPA1 = 12;
    const auto feed = Rows(FeedCaseOf(without, with, 4));
    EXPECT_EQ(Cells(RowOf(feed, K::PaTrocken).Left), (TTexts{"", "", "", ""}));
    EXPECT_EQ(Cells(RowOf(feed, K::PaTrocken).Right), (TTexts{"12", "", "", "12"}));
}

TEST(CoilSheetRows, SectionCountDecidesCellsAndOutletTotals)
{
    struct TCase {
        int count;
        TTexts inlet, outlet, volume;
    };
    // The inlet total is what enters section 1, so it stays "5" for every count. The outlet totals
    // come from the last section: with three sections 14 and 10300. A count of 4 fills cells 1 and
    // 2 but not 3, and has no last section to take a total from.
    const TCase cases[] = {
        {1, {"5", "", "", "5"}, {"8", "", "", "8"}, {"", "", "", "10100"}},
        {3, {"5", "8", "11", "5"}, {"8", "11", "14", "14"}, {"", "", "", "10300"}},
        // Outside 1..3: cells by the >= 1 / >= 2 / = 3 rule, outlet totals blank.
        {0, {"", "", "", "5"}, {"", "", "", ""}, {"", "", "", ""}},
        {4, {"5", "8", "", "5"}, {"8", "11", "", ""}, {"", "", "", ""}},
    };
    for (const TCase &c : cases) {
        const auto rows = Rows(CaseOf(Coil(c.count)));
        EXPECT_EQ(Cells(RowOf(rows, K::Temperatur, 1).Right), c.inlet) << c.count;
        EXPECT_EQ(Cells(RowOf(rows, K::Temperatur, 2).Right), c.outlet) << c.count;
        EXPECT_EQ(Cells(RowOf(rows, K::LuftStromAus).Right), c.volume) << c.count;
        // The second air speed row belongs to the leaving air, so its total is blank exactly where
        // the leaving volume is.
        EXPECT_EQ(RowOf(rows, K::AirSpeed, 2).Right.Total.Text.empty(), c.volume[3].empty()) << c.count;
    }

    // DATEN's count decides for the group with feed too.
    const auto rows = Rows(FeedCaseOf(Coil(1), Coil(3)));
    // The feed record has three sections, but DATEN counts one, so only section 1 is printed and
    // the total is its outlet, 8 instead of 14.
    EXPECT_EQ(Cells(RowOf(rows, K::Temperatur, 2).Right), (TTexts{"8", "", "", "8"}));
    EXPECT_EQ(Cells(RowOf(rows, K::LuftStromAus).Right), (TTexts{"", "", "", "10100"}));
}

TEST(CoilSheetRows, FaceVelocityIsBlankWithoutAFinnedFace)
{
    TEingabeDaten r = Coil(1);
    // 10000 m³/h through a face of 1.0 m by 1.2 m is 10000 / 3600 / 1.2 = 2.31 m/s.
    EXPECT_EQ(RowOf(Rows(CaseOf(r)), K::AirSpeed).Right.Total.Text, "2,31");
    // With a height of 0 the face area is 0. Both speed rows must then stay blank, since there is
    // nothing to divide by.
    r.FHEIGHT = 0;
    const auto rows = Rows(CaseOf(r));
    EXPECT_EQ(RowOf(rows, K::AirSpeed, 1).Right.Total.Text, "");
    EXPECT_EQ(RowOf(rows, K::AirSpeed, 2).Right.Total.Text, "");
}

TEST(CoilSheetRows, DryingLineAndMarkOnlyOnTheSupplySheetOfTheDryingCase)
{
    struct TCase {
        int pos;
        bool supply;
        bool computed;     // the drying case divided the coil at its drying cooler
        const char *line;  // null: no line
        int boldCell;      // 0: none
    };
    const TCase cases[] = {
        {1, true, true, "drying cooler in front of HRS coil 2, air leaving 12.5 °C / 95 % rh", 2},
        {2, true, true, "drying cooler in front of HRS coil 3, air leaving 12.5 °C / 95 % rh", 3},
        // Calculated whole (a drying temperature the air is not cooled to):
        // no drying cooler to print.
        {1, true, false, nullptr, 0},
        {0, true, false, nullptr, 0},
        {1, false, true, nullptr, 0},
    };
    for (const TCase &c : cases) {
        TEingabeDaten r = Coil(3);
        r.DRYCOOLPOS = c.pos;
        r.DRYCOOLTEMP = 12.5;
        r.DRYCOOLHUMID = 95;
        // A coil divided at the drying cooler has the drying temperature and humidity as the inlet
        // of the section behind it: position 1 sets section 2, position 2 sets section 3. Without
        // this the inlet stays at Coil's own 8 °C, which does not match 12.5, and the sheet prints
        // neither line nor mark.
        if (c.computed) {
            (c.pos == 1 ? r.AIRTON2 : r.AIRTON3) = 12.5;
            (c.pos == 1 ? r.AIRFON2 : r.AIRFON3) = 95;
        }
        const auto rows = Rows(CaseOf(r, 6, c.supply));
        const TSheetRow &speed = RowOf(rows, K::AirSpeed);
        // Steps to the row after the first air speed row. This needs the rows to lie next to each
        // other in memory and `rows` to outlive both references.
        const TSheetRow &next = *(&speed + 1);
        if (c.line) {
            EXPECT_TRUE(next.LabelItalic);
            EXPECT_EQ(next.Label, c.line);
        } else {
            EXPECT_EQ(next.Label, English().text(K::Temperatur)) << c.pos;
        }
        // Without a drying cooler boldCell is 0, which no n matches, so the same check then
        // demands that no inlet cell is bold.
        for (const K key : {K::Temperatur, K::Feuchte})
            for (int n = 1; n <= 3; ++n)
                EXPECT_EQ(RowOf(rows, key).Right.Sections[static_cast<std::size_t>(n - 1)].Bold, n == c.boldCell) << c.pos << " " << n;
        // The mark belongs to the inlet rows; the outlet temperature row is never bold in these
        // cases.
        for (int n = 1; n <= 3; ++n)
            EXPECT_FALSE(RowOf(rows, K::Temperatur, 2).Right.Sections[static_cast<std::size_t>(n - 1)].Bold);
    }
}

TEST(CoilSheetRows, KValueByDesignationAndReferenceTextsAsTyped)
{
    TEingabeDaten r = Coil(3);
    // A designation of blanks counts as none. The k-value of section 2 is then left out although
    // KWERT2 is 30 and the coil has three sections.
    r.TAUSCHER2 = "  ";
    auto c = CaseOf(r);
    const auto rows = Rows(c);
    EXPECT_EQ(Cells(RowOf(rows, K::KWert).Right), (TTexts{"30", "", "30", ""}));
    EXPECT_EQ(RowOf(rows, K::BezugsT).Right.Total.Text, "20,5");
    EXPECT_EQ(RowOf(rows, K::MeerHoch).Right.Total.Text, "250");

    // Only the side changes, and the reference temperature goes from "20,5" to "22": supply and
    // exhaust sheets read different inputs of the main window.
    c.Supply = false;
    const auto ex = Rows(c);
    EXPECT_EQ(RowOf(ex, K::BezugsT).Right.Total.Text, "22");
    EXPECT_EQ(RowOf(ex, K::BezugsF).Right.Total.Text, "45");
}

TEST(CoilSheetRows, MediumRowsTakeSectionsTotalsAndTheRightRecords)
{
    // The flow total is the inlet of the last section, 12, and the return total the outlet of
    // section 1, 4,2. The drop is summed from the printed cells: 0,1 + 0,3 + 0,3 = 0,7.
    const auto rows = Rows(CaseOf(Coil(3)));
    EXPECT_EQ(Cells(RowOf(rows, K::Med_Vorlauf).Right), (TTexts{"7", "9,5", "12", "12"}));
    EXPECT_EQ(Cells(RowOf(rows, K::Med_Rucklauf).Right), (TTexts{"4,2", "7", "9,5", "4,2"}));
    EXPECT_EQ(Cells(RowOf(rows, K::Med_Druckabfall).Right), (TTexts{"0,1", "0,3", "0,3", "0,7"}));
    EXPECT_EQ(RowOf(rows, K::Medium).Right.Total.Text, "ethylene glycol 30 % vol.");
    EXPECT_TRUE(GroupEmpty(RowOf(rows, K::Medium).Left));

    TEingabeDaten one = Coil(1);
    one.MEDKPA1 = 2.46;
    EXPECT_EQ(Cells(RowOf(Rows(CaseOf(one)), K::Med_Druckabfall).Right), (TTexts{"2,5", "", "", "2,5"}));
    // With no section there is no last one to take the flow from, so both temperature totals are
    // blank.
    TEingabeDaten none = Coil(0);
    EXPECT_EQ(RowOf(Rows(CaseOf(none)), K::Med_Vorlauf).Right.Total.Text, "");
    EXPECT_EQ(RowOf(Rows(CaseOf(none)), K::Med_Rucklauf).Right.Total.Text, "");

    // With feed: quantity from DATEN twice, speed per group, sums per group.
    TEingabeDaten without = Coil(1), with = Coil(1);
    // The feed record gets a different quantity on purpose: both groups must still print 2000,
    // which is DATEN's 2.0 * 1000, and not 2500.
    with.QMEDIUM = 2.5;
    with.MEDSPEED1 = 1.1;
    with.MEDKPA1 = 3;
    const auto feed = Rows(FeedCaseOf(without, with));
    EXPECT_EQ(RowOf(feed, K::Med_Menge).Left.Total.Text, "2000");
    EXPECT_EQ(RowOf(feed, K::Med_Menge).Right.Total.Text, "2000");
    EXPECT_EQ(RowOf(feed, K::Med_Speed).Left.Total.Text, "0,8");
    EXPECT_EQ(RowOf(feed, K::Med_Speed).Right.Total.Text, "1,1");
    EXPECT_EQ(Cells(RowOf(feed, K::Med_Druckabfall).Left), (TTexts{"0,1", "", "", "0,1"}));
    EXPECT_EQ(Cells(RowOf(feed, K::Med_Druckabfall).Right), (TTexts{"3", "", "", "3"}));
    EXPECT_TRUE(GroupEmpty(RowOf(feed, K::Medium).Left));
}

// The lines that follow the pressure-drop row up to the freezing-point row.
std::vector<std::string> LinesAfterDrop(const TSheetRows &rows)
{
    // Rows are found by their English label, so this works only on rows made with the English
    // texts, as Rows() does.
    std::vector<std::string> out;
    bool after = false;
    for (const TSheetRow &r : rows) {
        if (r.Label == English().text(K::Med_Erstarren))
            break;
        if (after)
            out.push_back(r.Label + (r.LabelItalic ? " (note)" : ""));
        // The flag is set after the row has been handled, so the pressure-drop row itself is not
        // collected; the first line taken is the one below it.
        after = after || r.Label == English().text(K::Med_Druckabfall);
    }
    return out;
}

// A coil whose medium pressure drop (its sections one after the other, each
// as shown to one decimal) lies above its own limit gets a line under the
// pressure-drop row naming the case, the drop and the limit; one within it
// none. The line states the row's total, not the unrounded sum.
TEST(CoilSheetRows, ADropAboveTheCoilsLimitIsNamedUnderItsRow)
{
    struct TCase {
        const char *what;
        double kpa1, kpa2, kpa3, limit;
        int sections;
        std::vector<std::string> lines;
    };
    // The shown values decide, not the raw ones. 30.56 and 30.48 print as 30,6 and 30,5 and make
    // 61,1, while the raw sum 61.04 would read 61. 75.04 twice is shown as 75 + 75 = 150, which is
    // not above the limit, although the raw sum is 150.08. A limit of 0 counts as none given and
    // is replaced by 150.
    const TCase cases[] = {
        {"one section above", 151.24, 0, 0, 150, 1,
         {"winter data: medium pressure drop 151,2 kPa, above the coil's maximum of 150 kPa (note)"}},
        {"sections together above", 60, 50, 45, 150, 3,
         {"winter data: medium pressure drop 155 kPa, above the coil's maximum of 150 kPa (note)"}},
        {"no limit given: 150 kPa", 150.3, 0, 0, 0, 1,
         {"winter data: medium pressure drop 150,3 kPa, above the coil's maximum of 150 kPa (note)"}},
        {"shown as the limit", 150.04, 0, 0, 150, 1, {}},
        {"the total of the shown sections", 30.56, 30.48, 0, 50, 2,
         {"winter data: medium pressure drop 61,1 kPa, above the coil's maximum of 50 kPa (note)"}},
        {"shown sections add up to the limit", 75.04, 75.04, 0, 150, 2, {}},
        {"a section not counted", 100, 80, 0, 150, 1, {}},
        {"a larger limit", 160, 0, 0, 200, 1, {}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.what);
        TEingabeDaten rec = Coil(c.sections);
        rec.MEDKPA1 = c.kpa1, rec.MEDKPA2 = c.kpa2, rec.MEDKPA3 = c.kpa3;
        rec.DPMAXMEDVOR = c.limit;
        EXPECT_EQ(LinesAfterDrop(Rows(CaseOf(rec, 1, false))), c.lines);
    }
    // With and without feed: each group's own case.
    TEingabeDaten without = Coil(1), with = Coil(1);
    // 90 is within the limit of 100 and 104 above it, so the line names only the case with feed.
    without.DPMAXMEDVOR = with.DPMAXMEDVOR = 100;
    without.MEDKPA1 = 90;
    with.MEDKPA1 = 104;
    EXPECT_EQ(LinesAfterDrop(Rows(FeedCaseOf(without, with, 4))),
              (std::vector<std::string>{"summer data with additional cooling power: medium pressure drop 104 kPa, "
                                        "above the coil's maximum of 100 kPa (note)"}));
    // Both above: one line for both, a sheet that is full takes no more.
    without.MEDKPA1 = 101;
    EXPECT_EQ(LinesAfterDrop(Rows(FeedCaseOf(without, with, 4))),
              (std::vector<std::string>{"summer data / summer data with additional cooling power: medium pressure "
                                        "drop 101 / 104 kPa, above the coil's maximum of 100 kPa (note)"}));
}

TEST(CoilSheetRows, MinimumFlowRowOnlyWhenAsked)
{
    struct TCase {
        double q, minq;
        const char *text;
    };
    // The row prints the smaller of the two flows, times 1000: 1.5 is below 2.0 and gives 1500,
    // but a flow of 1.2 is already below the minimum 1.5 and gives 1200.
    for (const TCase &c : {TCase{2.0, 1.5, "1500"}, TCase{1.2, 1.5, "1200"}}) {
        TEingabeDaten r = Coil(1);
        r.QMEDIUM = c.q;
        r.MINQMEDIUM = c.minq;
        EXPECT_EQ(RowOf(Rows(CaseOf(r), true), K::Min_Med_Menge).Right.Total.Text, c.text);
    }
    const auto rows = Rows(CaseOf(Coil(1)));
    const TSheetRow &qty = RowOf(rows, K::Med_Menge);
    // When the row is not asked for, no gap is left for it: the speed row follows the quantity at
    // the normal pitch.
    EXPECT_EQ((&qty + 1)->Label, English().text(K::Med_Speed));
    EXPECT_EQ(qty.Advance, 1.0);
}

TEST(CoilSheetRows, MediumNameFollowsTheCalculationsRule)
{
    struct TCase {
        int index;
        const char *conc;
        const char *name;
    };
    const int se = positions::Of("SE"), sp = positions::Of("SP"), water = positions::Water();
    // The expected names are patterns: the first letter stands for the medium's word and a final U
    // for the unit, both filled in per language below. A glycol with concentration 0 is water,
    // whether typed "0", "0,0" or "0.0". Text that is not a number stays as typed, and " 30" keeps
    // its blank, hence the two spaces.
    const TCase cases[] = {
        {se, "30", "E 30 U"}, {sp, "25", "P 25 U"}, {sp, "0", "W"},          {se, "0,0", "W"},
        {se, "0.0", "W"},     {water, "30", "W"},  {sp, "abc", "P abc U"}, {se, " 30", "E  30 U"},
    };
    // The concentration's unit as each language writes it.
    const char *const units[] = {"Vol.-%", "% in vol.", "% vol."};
    for (int lang : {1, 2, 3}) {
        TFDrLang texts;
        texts.applySet(lang);
        for (const TCase &c : cases) {
            std::string want = c.name;
            // The key has to be taken from the first letter before that letter is replaced by the
            // word.
            const K key = want[0] == 'E' ? K::EthGlycol : want[0] == 'P' ? K::PropGlycol : K::Wasser;
            if (want.back() == 'U')
                want.replace(want.size() - 1, 1, units[lang - 1]);
            want.replace(0, 1, texts.text(key));
            TMainWindow fields;
            fields.ComboBox1 = c.index;
            fields.Edit5 = c.conc;
            EXPECT_EQ(MediumName(fields, texts), want) << lang << " " << c.index << " " << c.conc;
        }
    }
}

TEST(CoilSheetRows, FeedBlockOnlyOnSupplySheetsOfTheFeedCases)
{
    TEingabeDaten without = Coil(1), with = Coil(1);
    with.ADDPWR = 0;
    // ADDPWR is 0 while CADDPWR is not, so the printed "7,9" shows which of the two the heat feed
    // row reads.
    with.CADDPWR = 7.86;
    with.ADDPWRON = 50;
    with.ADDPWROFF = 40;
    with.ADDPWRQTY = -0.25;
    with.SADDPWR = 12.34;
    with.SADDPWRQTY = 0.5;
    // Case 2 prints the heat feed and case 4 below the cold feed from the same record, the latter
    // from the SADD fields. A negative quantity keeps its sign: -0.25 * 1000 gives "-250".
    const auto heat = Rows(FeedCaseOf(without, with, 2));
    EXPECT_EQ(RowOf(heat, K::Warmeinspeiss).LabelBold, true);
    EXPECT_EQ(RowOf(heat, K::ZLeistung).Right.Total.Text, "7,9");
    EXPECT_EQ(RowOf(heat, K::ZVorlauf).Right.Total.Text, "50");
    EXPECT_EQ(RowOf(heat, K::ZMenge, 2).Right.Total.Text, "-250");
    EXPECT_TRUE(GroupEmpty(RowOf(heat, K::ZMenge, 2).Left));
    EXPECT_EQ(RowOf(heat, K::ZMenge, 2).Advance, 1.3);

    const auto cold = Rows(FeedCaseOf(without, with, 4));
    EXPECT_EQ(RowOf(cold, K::Kalteinspeiss).LabelBold, true);
    EXPECT_EQ(RowOf(cold, K::ZLeistung).Right.Total.Text, "12,3");
    EXPECT_EQ(RowOf(cold, K::ZMenge, 2).Right.Total.Text, "500");

    // Exhaust sheet of a feed case: the technical block follows the medium block.
    const auto ex = Rows(FeedCaseOf(without, with, 2, false));
    // With no feed block in between, the technical block comes directly after the freezing-point
    // row, which still carries the block gap of 1.3.
    const TSheetRow &freeze = RowOf(ex, K::Med_Erstarren);
    EXPECT_EQ(freeze.Advance, 1.3);
    EXPECT_EQ((&freeze + 1)->Label, English().text(K::TechData));
}

TEST(CoilSheetRows, TechnicalRowsFromTheCaseRecordInEveryGroup)
{
    TEingabeDaten r = Coil(3);
    r.FLENGTH = 1200;
    r.FHEIGHT = 900;
    // The missing designation blanks the depth of section 2 but not its exchange area; section 3
    // has no area set and prints "0", not a blank.
    r.TAUSCHER2 = "";
    r.FLACHE1 = r.FLACHE2 = 1.04;
    const auto rows = Rows(FeedCaseOf(r, Coil(1)));
    // The member pointer runs the same checks on both groups. Both must show r's values, although
    // the feed record is a different coil with one section.
    for (const TCellGroup TSheetRow::*g : {&TSheetRow::Left, &TSheetRow::Right}) {
        EXPECT_EQ(Cells(RowOf(rows, K::AustauschFlache).*g), (TTexts{"1", "1", "0", "2"}));
        EXPECT_EQ((RowOf(rows, K::Rohre).*g).Total.Text, "CU-0,35");
        EXPECT_EQ((RowOf(rows, K::Lamellen).*g).Total.Text, "AL-0,12");
        EXPECT_EQ((RowOf(rows, K::RahmenMat).*g).Total.Text, "SV");
        EXPECT_EQ((RowOf(rows, K::Anschluss).*g).Total.Text, "Ø 1\"");
        EXPECT_EQ((RowOf(rows, K::Ram_B).*g).Total.Text, "1400");
        // The frame height is the finned height plus the top and bottom frame: 900 + 40 + 30 =
        // 970.
        EXPECT_EQ((RowOf(rows, K::Ram_H).*g).Total.Text, "970");
        EXPECT_EQ((RowOf(rows, K::Ram_OU).*g).Total.Text, "40 / 30");
        const TCellGroup &depth = RowOf(rows, K::Ram_T).*g;
        EXPECT_EQ(Cells(depth), (TTexts{"100", "", "100", ""}));
        EXPECT_TRUE(depth.Sections[0].Bold);
    }
    // Codes 1 and 2 share one size, and codes without a size, such as 0 and 12, print "n.df".
    for (auto [dia, text] : {std::pair{1, "Ø 1/2\""}, {2, "Ø 1/2\""}, {0, "n.df"}, {12, "n.df"}}) {
        r.CONNDIA = dia;
        EXPECT_EQ(RowOf(Rows(CaseOf(r)), K::Anschluss).Right.Total.Text, text);
    }
    // The sheet ends with the frame top/bottom row, one pitch.
    EXPECT_EQ(rows.back().Label, English().text(K::Ram_OU));
    EXPECT_EQ(rows.back().Advance, 1.0);
}

// A sheet with both groups whose case without feed has no results (summer
// not ticked, the cold feed calculated): that group stays empty, not a column
// of zeros, and the coil's values come from the feed case.
TEST(CoilSheetRows, AGroupWithoutResultsStaysEmpty)
{
    TEingabeDaten without;  // no results
    // The count has to be set even here, because DATEN's count decides the cells of both groups;
    // the material and the quantity show that inputs alone do not count as results.
    without.NUMSPLITROW = 1;
    without.TUBEMAT = "CU ";
    without.QMEDIUM = 2.0;
    TEingabeDaten with = Coil(1);
    with.FLACHE1 = 3.0;
    const auto rows = Rows(FeedCaseOf(without, with, 4));
    for (const K k : {K::Temperatur, K::Leistung, K::Med_Vorlauf, K::AustauschFlache, K::Rohre})
        EXPECT_TRUE(GroupEmpty(RowOf(rows, k).Left)) << static_cast<int>(k);
    EXPECT_EQ(RowOf(rows, K::Leistung).Right.Total.Text, "10");
    // The case record has no area here, so the value has to come from the feed record: 3, not 0.
    EXPECT_EQ(RowOf(rows, K::AustauschFlache).Right.Total.Text, "3");
    EXPECT_EQ(RowOf(rows, K::Rohre).Right.Total.Text, "CU-0,35");
}

TEST(CoilSheetRows, BlockGapsFollowRowsFourTenAndTwenty)
{
    const auto rows = Rows(CaseOf(Coil(1)));
    for (const K key : {K::MeerHoch, K::KWert, K::Med_Erstarren})
        EXPECT_EQ(RowOf(rows, key).Advance, 1.3) << static_cast<int>(key);
    EXPECT_EQ(RowOf(rows, K::Feuchte).Advance, 1.3);
    // Counting the gaps proves that the four rows checked above are the only ones with a wider
    // advance.
    int gaps = 0;
    for (const TSheetRow &r : rows)
        gaps += r.Advance != 1.0;
    EXPECT_EQ(gaps, 4);
}

}  // namespace
}  // namespace tw
