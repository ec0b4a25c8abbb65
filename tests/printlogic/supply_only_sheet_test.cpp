// Supply-only sheets (cold and heat feed): sources and the printed texts of
// their rows, both from the one routine with its variant record.
#include <gtest/gtest.h>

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

// Each section has its own figures, so a value taken from the wrong section shows up in the
// printed text. Only the designations depend on the count; the numbers of all three sections are
// always set, which lets the tests see whether unused ones are left out.
TEingabeDaten Record(int sections)
{
    TEingabeDaten r;
    r.COILNAME = "S";
    r.NUMSPLITROW = sections;
    r.TAUSCHER1 = "ST";
    r.TAUSCHER2 = sections >= 2 ? "ST2" : "";
    r.TAUSCHER3 = sections >= 3 ? "ST3" : "";
    r.AIRVOLUME = 3600;
    r.FHEIGHT = 1000;
    r.FLENGTH = 1000;
    // Air passes the sections in the order 1, 2, 3, and each section is entered at the temperature
    // the one before it left: 30, 28, 26 and finally 24.
    r.AIRTON1 = 30, r.AIRTON2 = 28, r.AIRTON3 = 26;
    r.AIRTOFF1 = 28, r.AIRTOFF2 = 26, r.AIRTOFF3 = 24;
    r.AIRVOLOFF1 = 3500, r.AIRVOLOFF2 = 3400, r.AIRVOLOFF3 = 3300;
    // The medium runs against the air, from section 3 to section 1: it enters at 12, passes on at
    // 9.5 and 7 and leaves at 4.2. The coil's inlet is therefore the last section's MEDON and its
    // outlet the first section's MEDOFF.
    r.MEDON1 = 7.0, r.MEDON2 = 9.5, r.MEDON3 = 12.0;
    r.MEDOFF1 = 4.2, r.MEDOFF2 = 7.0, r.MEDOFF3 = 9.5;
    r.MEDKPA1 = 0.14, r.MEDKPA2 = 0.26, r.MEDKPA3 = 0.33;
    r.KONDENSAT1 = r.KONDENSAT2 = r.KONDENSAT3 = 5;
    r.AIRPAFEUCHT1 = 25;
    r.KWERT1 = r.KWERT2 = r.KWERT3 = 40;
    r.TIEFE1 = r.TIEFE2 = r.TIEFE3 = 110;
    r.CARTER1 = 100;
    r.FLENGTH = 1200;
    // The user's power of 0 stands for no entry, and the calculated power beside it is used
    // instead. The cooling and heating figures differ, so the two feed blocks can't be mistaken
    // for each other.
    r.SADDPWR = 0;
    r.CSADDPWR = 7.25;
    r.SADDPWRON = 6;
    r.SADDPWROFF = 12;
    r.SADDPWRQTY = -0.25;
    r.ADDPWR = 0;
    r.CADDPWR = 8.26;
    r.ADDPWRON = 50;
    r.ADDPWROFF = 40;
    r.ADDPWRQTY = -0.25;
    return r;
}

// The case keeps a pointer to the variant, so the variant has to outlive it; the tests pass the
// two constants. The record itself is a copy, and the prices are not set because the rows don't
// show them.
TSupplyOnlySheetCase CaseOf(const TSupplyOnlyVariant &v, const TEingabeDaten &rec)
{
    TSupplyOnlySheetCase c;
    c.Variant = &v;
    c.DATEN = rec;
    return c;
}

// Shortcut from a record to its finished rows, with the English texts and a decimal comma. That is
// why the expected texts read "9,5" and not "9.5".
TSheetRows Rows(const TSupplyOnlyVariant &v, const TEingabeDaten &rec)
{
    return SupplyOnlySheetRows(CaseOf(v, rec), Fields(), English(), ",");
}

TEST(SupplyOnlySheet, RecordFromTheCaseListPricesFromTheMaster)
{
    TModel m;
    m.NUMCOILSZL = 2;
    m.ZLEGARR[2].COILNAME = "M";
    m.ZLEGARR[2].TAUSCHER1 = "MT";
    m.ZLEGARR[2].PREIS1 = 99.5;
    m.ZLEGARR[2].PREIS2 = 234.49;
    m.ZLEGARR[2].PREIS3 = -1;
    m.SEPZLEGARRZLONLY[2] = Record(1);
    m.EPZLEGARRZLONLY[2] = Record(2);
    m.EPZLEGARRZLONLY[2].COILNAME = "W";

    const auto cold = SelectSupplyOnlySheet(m, kColdFeedSupplyOnly, 2);
    ASSERT_TRUE(cold);
    EXPECT_EQ(cold->DATEN.COILNAME, "S");
    EXPECT_EQ(cold->DATEN.TAUSCHER1, "ST");
    // The selection hands the prices on unrounded, and the -1 for no price unchanged. Rounding and
    // leaving out are the heading's job.
    EXPECT_EQ(cold->PREIS1, 99.5);
    EXPECT_EQ(cold->PREIS2, 234.49);
    EXPECT_EQ(cold->PREIS3, -1);
    const auto heat = SelectSupplyOnlySheet(m, kHeatFeedSupplyOnly, 2);
    ASSERT_TRUE(heat);
    EXPECT_EQ(heat->DATEN.COILNAME, "W");
    EXPECT_EQ(heat->PREIS1, 99.5);
    EXPECT_EQ(kColdFeedSupplyOnly.Title, K::SepZlOnly);
    EXPECT_EQ(kHeatFeedSupplyOnly.Title, K::WepZlOnly);
    // Coils are numbered from 1 up to NUMCOILSZL, here 2. Anything outside yields an empty result
    // instead of a blank record.
    for (int n : {0, 3, 33})
        EXPECT_FALSE(SelectSupplyOnlySheet(m, kColdFeedSupplyOnly, n)) << n;

    // Every value from the supply-only record: frame width with its casing.
    EXPECT_EQ(RowOf(Rows(kColdFeedSupplyOnly, cold->DATEN), K::Ram_B).Right.Total.Text, "1360");
}

TEST(SupplyOnlySheet, SectionCountCellsAndCoilValues)
{
    {
        const auto rows = Rows(kColdFeedSupplyOnly, Record(1));
        EXPECT_EQ(Cells(RowOf(rows, K::Kondensatmenge).Right), (TTexts{"5", "", "", "5"}));
        // The second row with this label is the leaving air. With one section the coil's leaving
        // value is that of section 1, and it moves to the last section as the count grows.
        EXPECT_EQ(Cells(RowOf(rows, K::Temperatur, 2).Right), (TTexts{"28", "", "", "28"}));
        EXPECT_EQ(Cells(RowOf(rows, K::Med_Vorlauf).Right), (TTexts{"7", "", "", "7"}));
        EXPECT_EQ(RowOf(rows, K::LuftStromAus).Right.Total.Text, "3500");
    }
    {
        const auto rows = Rows(kColdFeedSupplyOnly, Record(3));
        // The inlet shows the last section's 12 as the coil value and the return line shows the
        // first section's 4,2, because the medium flows against the air.
        EXPECT_EQ(Cells(RowOf(rows, K::Med_Vorlauf).Right), (TTexts{"7", "9,5", "12", "12"}));
        EXPECT_EQ(Cells(RowOf(rows, K::Med_Rucklauf).Right), (TTexts{"4,2", "7", "9,5", "4,2"}));
        EXPECT_EQ(Cells(RowOf(rows, K::Med_Druckabfall).Right), (TTexts{"0,1", "0,3", "0,3", "0,7"}));
        EXPECT_EQ(RowOf(rows, K::LuftStromAus).Right.Total.Text, "3300");
        // The leaving volume of section 3 over the coil face: 3300 / 3600 / (1.0 * 1.2) = 0.764,
        // printed with two decimals.
        EXPECT_EQ(RowOf(rows, K::AirSpeed, 2).Right.Total.Text, "0,76");
    }
    // Outside 1..3: no section cell at all, the outlet and medium coil values blank.
    for (int count : {0, 4}) {
        const auto rows = Rows(kColdFeedSupplyOnly, Record(count));
        // The two rows left out of this check follow the designations and not the count, so they
        // may hold section values even here.
        for (const TSheetRow &r : rows)
            for (int n = 1; n <= 3; ++n)
                if (r.Label != English().text(K::KWert) && r.Label != English().text(K::Ram_T)) {
                    EXPECT_EQ(r.Right.Sections[static_cast<std::size_t>(n - 1)].Text, "") << count << " " << r.Label;
                }
        for (auto [key, nth] : {std::pair{K::LuftStromAus, 1}, {K::AirSpeed, 2}, {K::Temperatur, 2},
                                {K::Feuchte, 2}, {K::Med_Vorlauf, 1}, {K::Med_Rucklauf, 1}})
            EXPECT_EQ(RowOf(rows, key, nth).Right.Total.Text, "") << count << " " << static_cast<int>(key);
        // The entering air temperature comes from section 1 whatever the count is, so it stays on
        // the sheet when the leaving values are blank.
        EXPECT_EQ(RowOf(rows, K::Temperatur).Right.Total.Text, "30");
    }
}

TEST(SupplyOnlySheet, ZeroBlankingAndSums)
{
    // The rows treat zeros differently. Power prints a zero section as 0, the dry pressure drop
    // blanks zero sections and a zero total, and the wet pressure drop and the condensate blank
    // the sections but keep a total of 0. Rounding comes first: dry drops of 0.4 and 0.3 count as
    // zero. Totals add the printed texts, so 1.25 twice gives 1,3 + 1,3 = 2,6.
    struct TCase {
        K key;
        int sections;
        double v1, v2, v3;
        TTexts cells;
    };
    const TCase cases[] = {
        {K::Leistung, 2, 1.04, 1.04, 0, {"1", "1", "", "2"}},
        {K::Leistung, 2, 0, 2, 0, {"0", "2", "", "2"}},
        {K::PaTrocken, 2, 0.4, 0.3, 0, {"", "", "", ""}},
        {K::PaTrocken, 2, -0.3, 12.6, 0, {"", "13", "", "13"}},
        {K::PaFeucht, 2, 0, 0, 0, {"", "", "", "0"}},
        {K::Kondensatmenge, 3, 0, 0, 0, {"", "", "", "0"}},
        {K::Kondensatmenge, 2, 1.25, 1.25, 0, {"1,3", "1,3", "", "2,6"}},
    };
    for (const TCase &c : cases) {
        TEingabeDaten r = Record(c.sections);
        // Pointers to the three section fields of the row under test. They point into r, so the
        // values have to be written before the rows are built, because building copies the record.
        double *fields[3] = {};
        switch (c.key) {
        case K::Leistung: fields[0] = &r.PWR1, fields[1] = &r.PWR2, fields[2] = &r.PWR3; break;
        case K::PaTrocken: fields[0] = &r.AIRPA1, fields[1] = &r.AIRPA2, fields[2] = &r.AIRPA3; break;
        case K::PaFeucht: fields[0] = &r.AIRPAFEUCHT1, fields[1] = &r.AIRPAFEUCHT2, fields[2] = &r.AIRPAFEUCHT3; break;
        default: fields[0] = &r.KONDENSAT1, fields[1] = &r.KONDENSAT2, fields[2] = &r.KONDENSAT3; break;
        }
        *fields[0] = c.v1, *fields[1] = c.v2, *fields[2] = c.v3;
        const auto rows = Rows(kColdFeedSupplyOnly, r);
        const TCellGroup &g = RowOf(rows, c.key).Right;
        EXPECT_EQ(Cells(g), c.cells) << static_cast<int>(c.key) << " " << c.v1;
        // Among these rows only condensate has bold section cells, and an empty cell is never
        // marked bold.
        EXPECT_EQ(g.Sections[0].Bold, c.key == K::Kondensatmenge && !c.cells[0].empty());
        EXPECT_EQ(g.Total.Bold, !c.cells[3].empty());
    }
}

// For these two rows a section is shown when its designation is filled. An empty second
// designation leaves a hole between 40 and 40 although the count is 3, and a filled third one
// shows its value although the count is 1. Neither row has a total, since k-values and depths are
// not added up here.
TEST(SupplyOnlySheet, DesignationRowsIgnoreTheCount)
{
    TEingabeDaten three = Record(3);
    three.TAUSCHER2 = "";
    auto rows = Rows(kColdFeedSupplyOnly, three);
    EXPECT_EQ(Cells(RowOf(rows, K::KWert).Right), (TTexts{"40", "", "40", ""}));
    EXPECT_EQ(Cells(RowOf(rows, K::Ram_T).Right), (TTexts{"110", "", "110", ""}));
    EXPECT_EQ(Cells(RowOf(rows, K::Temperatur).Right), (TTexts{"30", "28", "26", "30"}));

    TEingabeDaten one = Record(1);
    one.TAUSCHER3 = "X";
    rows = Rows(kColdFeedSupplyOnly, one);
    EXPECT_EQ(Cells(RowOf(rows, K::KWert).Right), (TTexts{"40", "", "40", ""}));
    EXPECT_EQ(Cells(RowOf(rows, K::Ram_T).Right), (TTexts{"110", "", "110", ""}));
}

TEST(SupplyOnlySheet, FeedBlocks)
{
    // A user's power other than 0 wins over the calculated one, even when it is so small that it
    // prints as 0. The flow is printed a thousandfold, so 0.25 becomes 250; the cold feed keeps
    // the sign and the heat feed drops it.
    struct TCase {
        const TSupplyOnlyVariant *variant;
        double power;  // the user's power
        double qty;
        const char *powerText, *qtyText;
    };
    const TCase cases[] = {
        {&kColdFeedSupplyOnly, 0, -0.25, "7,3", "-250"},
        {&kColdFeedSupplyOnly, 12.34, 0.25, "12,3", "250"},
        {&kColdFeedSupplyOnly, 0.04, 0, "0", "0"},
        {&kHeatFeedSupplyOnly, 0, -0.25, "8,3", "250"},
        {&kHeatFeedSupplyOnly, 12.34, 0.25, "12,3", "250"},
    };
    for (const TCase &c : cases) {
        TEingabeDaten r = Record(1);
        (c.variant == &kHeatFeedSupplyOnly ? r.ADDPWR : r.SADDPWR) = c.power;
        (c.variant == &kHeatFeedSupplyOnly ? r.ADDPWRQTY : r.SADDPWRQTY) = c.qty;
        const auto rows = Rows(*c.variant, r);
        EXPECT_EQ(RowOf(rows, K::ZLeistung).Right.Total.Text, c.powerText) << c.power;
        // The medium flow higher up has the same label, so the feed flow is the second match.
        EXPECT_EQ(RowOf(rows, K::ZMenge, 2).Right.Total.Text, c.qtyText) << c.power;
        EXPECT_EQ(RowOf(rows, c.variant->Feed->Heading).LabelBold, true);
    }
}

// The record holds real wet pressure drops and condensate, and the heating sheet must not show
// them: the sections in use get a dash instead. The totals differ, a bold 0 for the pressure drop
// and a bold dash for the condensate.
TEST(SupplyOnlySheet, HeatFeedWetRowsHoldDashes)
{
    for (int sections = 1; sections <= 3; ++sections) {
        const auto rows = Rows(kHeatFeedSupplyOnly, Record(sections));
        const TCellGroup &wet = RowOf(rows, K::PaFeucht).Right;
        const TCellGroup &cond = RowOf(rows, K::Kondensatmenge).Right;
        for (int n = 1; n <= 3; ++n) {
            EXPECT_EQ(wet.Sections[static_cast<std::size_t>(n - 1)].Text, n <= sections ? "-" : "");
            EXPECT_EQ(cond.Sections[static_cast<std::size_t>(n - 1)].Text, n <= sections ? "-" : "");
            EXPECT_FALSE(wet.Sections[static_cast<std::size_t>(n - 1)].Bold);
            EXPECT_EQ(cond.Sections[static_cast<std::size_t>(n - 1)].Bold, n <= sections);
        }
        EXPECT_TRUE(test::SameCell(wet.Total, {"0", true}));
        EXPECT_TRUE(test::SameCell(cond.Total, {"-", true}));
    }
}

TEST(SupplyOnlySheet, TwinsDifferOnlyInWetRowsAndFeed)
{
    const TEingabeDaten r = Record(2);
    const auto cold = Rows(kColdFeedSupplyOnly, r);
    const auto heat = Rows(kHeatFeedSupplyOnly, r);
    ASSERT_EQ(cold.size(), heat.size());
    // Both sheets are built from one record, so a row can differ only through its variant. The
    // feed flow is -0.25 for both and still counts as different, printed as -250 on one sheet and
    // 250 on the other.
    int differing = 0;
    for (std::size_t i = 0; i < cold.size(); ++i)
        differing += !test::SameRow(cold[i], heat[i]);
    // The two wet rows, the feed heading and its four rows.
    EXPECT_EQ(differing, 7);
}

TEST(SupplyOnlySheet, FixedLayoutWithoutDryingLineOrMinimumFlow)
{
    TEingabeDaten r = Record(3);
    // A drying position is set on purpose, to show that this sheet prints no drying line for it;
    // such a line would be italic.
    r.DRYCOOLPOS = 1;
    const auto rows = Rows(kColdFeedSupplyOnly, r);
    for (const TSheetRow &row : rows) {
        EXPECT_FALSE(row.LabelItalic);
        EXPECT_NE(row.Label, English().text(K::Min_Med_Menge));
        EXPECT_TRUE(GroupEmpty(row.Left));
        for (int n = 1; n <= 3; ++n)
            if (row.Label == English().text(K::Temperatur)) {
                EXPECT_FALSE(row.Right.Sections[static_cast<std::size_t>(n - 1)].Bold);
            }
    }
    // 41 value rows and 5 block headings; the gaps fall before the headings.
    EXPECT_EQ(rows.size(), 46u);
    // Collects the rows that carry extra space below them. Each must be followed by a bold block
    // heading, so the last row of the sheet can't have a gap.
    std::vector<std::size_t> gaps;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Advance != 1.0)
            gaps.push_back(i);
    for (std::size_t i : gaps)
        EXPECT_EQ(rows[i + 1].LabelBold, true);
    EXPECT_EQ(gaps.size(), 5u);
    // The field was typed as " 20,5 " with blanks around it, so the reference air is trimmed
    // before it is printed.
    EXPECT_EQ(RowOf(rows, K::BezugsT).Right.Total.Text, "20,5");
    EXPECT_EQ(RowOf(rows, K::Medium).Right.Total.Text, "ethylene glycol 30 % vol.");
}

}  // namespace
}  // namespace tw
