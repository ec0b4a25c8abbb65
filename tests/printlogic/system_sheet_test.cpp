// One-to-one system sheet: case selection and the printed texts of its rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print/logic/system_sheet.h"
#include "sheet_support.h"

namespace tw {
namespace {

using K = DrLangKey;
using test::Cells;
using test::English;
using test::Fields;
using test::RowOf;
using test::TTexts;

// Checks the printed rows of the one-to-one sheet against records whose numbers reveal their
// source. Coil builds a record from a section count and a base value, Model puts one supply and
// exhaust pair into every case list, and Rows selects the case by modus and renders it with
// English labels and a decimal comma. Tests change single records between Model and Rows, so a
// printed number shows whether it came from the master lists (ZLEGARR, ALEGARR) or from the lists
// of the chosen case.
TEingabeDaten Coil(int sections, double base)
{
    TEingabeDaten r;
    r.NUMSPLITROW = sections;
    r.TAUSCHER1 = "T1";
    // Designations beyond the section count stay empty. A count of 0 still names T1.
    r.TAUSCHER2 = sections >= 2 ? "T2" : "";
    r.TAUSCHER3 = sections >= 3 ? "T3" : "";
    r.AIRVOLUME20 = base * 1000;
    // One more than AIRVOLUME20, so the two air volume rows cannot be mistaken for each other:
    // base 3 gives 3000 and 3001.
    r.AIRVOLUME = base * 1000 + 1;
    r.FHEIGHT = 1000;
    r.FLENGTH = 1000;
    // Each section's outlet is the next one's inlet: base 2 enters at 2, 3, 4 and leaves at 3, 4,
    // 5.
    r.AIRTON1 = base, r.AIRTON2 = base + 1, r.AIRTON3 = base + 2;
    r.AIRTOFF1 = base + 1, r.AIRTOFF2 = base + 2, r.AIRTOFF3 = base + 3;
    r.AIRVOLOFF1 = 1, r.AIRVOLOFF2 = 2, r.AIRVOLOFF3 = 3;
    r.PWR1 = r.PWR2 = r.PWR3 = 1.04;
    r.AIRPAFEUCHT1 = r.AIRPAFEUCHT2 = r.AIRPAFEUCHT3 = 5;
    r.KONDENSAT1 = r.KONDENSAT2 = r.KONDENSAT3 = 0.5;
    r.KWERT1 = r.KWERT2 = r.KWERT3 = base;
    // The medium runs against the air: it enters section 3 at 12, passes on at 9.5 and 7, and
    // leaves section 1 at 4.2. The overall inlet therefore belongs to the last section and the
    // overall outlet to the first.
    r.MEDON1 = 7, r.MEDON2 = 9.5, r.MEDON3 = 12;
    r.MEDOFF1 = 4.2, r.MEDOFF2 = 7, r.MEDOFF3 = 9.5;
    // Prints as 1,3, so a total of two sections tells a sum of printed texts (2,6) from a sum of
    // raw values (2,5).
    r.MEDKPA1 = r.MEDKPA2 = r.MEDKPA3 = 1.25;
    r.QMEDIUM = base;
    r.MEDSPEED1 = base / 10;
    r.MSTARR = -base;
    r.FLACHE1 = r.FLACHE2 = r.FLACHE3 = base;
    r.TIEFE1 = r.TIEFE2 = r.TIEFE3 = base;
    r.HRAHMENOBEN = base;
    return r;
}

// A one-to-one model whose case lists hold (supply, exhaust) in every case.
TModel Model(const TEingabeDaten &zl, const TEingabeDaten &al)
{
    TModel m;
    m.NUMCOILSZL = m.NUMCOILSAL = 1;
    // Pointers to members let one loop fill both lists of each case. Element 1 is the first coil,
    // matching the count of 1 set above.
    for (auto [s, e] : {std::pair{&TModel::ZLEGARR, &TModel::ALEGARR}, {&TModel::EPZLEGARR, &TModel::EPALEGARR},
                        {&TModel::SZLEGARR, &TModel::SALEGARR}, {&TModel::SEPZLEGARR, &TModel::SEPALEGARR},
                        {&TModel::EFGZLEGARR, &TModel::EFGALEGARR}, {&TModel::SDRYZLEGARR, &TModel::SDRYALEGARR}}) {
        (m.*s)[1] = zl;
        (m.*e)[1] = al;
    }
    return m;
}

// Callers must pass a modus from 1 to 6: EXPECT_TRUE records a failure without leaving the
// function, and the selection is dereferenced right after.
TSheetRows Rows(const TModel &m, int modus, bool minMedia = false, const TMainWindow &f = Fields())
{
    const auto c = SelectSystemSheet(m, modus);
    EXPECT_TRUE(c);
    return SystemSheetRows(*c, minMedia, f, English(), ",");
}

TEST(SystemSheet, CaseListsGiveBothGroupsTheMasterGivesTheFixedRows)
{
    TModel m = Model(Coil(1, 1), Coil(1, 2));
    m.EPZLEGARR[1] = Coil(1, 3);
    m.EPALEGARR[1] = Coil(1, 4);
    const auto rows = Rows(m, 2);
    // Modus 2 prints the EP lists, yet the nominal volume stays at the master's 1000 and 2000. The
    // inlet volume below follows the case: 3 * 1000 + 1 = 3001.
    EXPECT_EQ(RowOf(rows, K::NennVolumenStrom).Left.Total.Text, "1000");
    EXPECT_EQ(RowOf(rows, K::NennVolumenStrom).Right.Total.Text, "2000");
    EXPECT_EQ(RowOf(rows, K::LuftStromEin).Left.Total.Text, "3001");
    EXPECT_EQ(RowOf(rows, K::LuftStromEin).Right.Total.Text, "4001");
    EXPECT_EQ(SelectSystemSheet(m, 2)->CaseTitle, K::Druck11WEP);
    // 0 and 7 lie just outside the valid range and select nothing.
    EXPECT_FALSE(SelectSystemSheet(m, 0));
    EXPECT_FALSE(SelectSystemSheet(m, 7));
}

TEST(SystemSheet, WetRowsShowOneSideAndDashesOnTheOther)
{
    const TModel m = Model(Coil(2, 1), Coil(2, 2));
    for (int modus = 1; modus <= 6; ++modus) {
        // Modus 3 and 4 show the wet rows for supply; the other four show them for exhaust.
        const bool summer = modus == 3 || modus == 4;
        const auto rows = Rows(m, modus);
        for (auto [key, cells] : {std::pair{K::PaFeucht, TTexts{"5", "5", "", "10"}},
                                  std::pair{K::Kondensatmenge, TTexts{"0,5", "0,5", "", "1"}}}) {
            const TSheetRow &row = RowOf(rows, key);
            const TCellGroup &shown = summer ? row.Left : row.Right;
            const TCellGroup &dashed = summer ? row.Right : row.Left;
            EXPECT_EQ(Cells(shown), cells) << modus;
            // The side without values leaves its section cells empty and carries the dashes in the
            // total alone, in bold.
            EXPECT_EQ(Cells(dashed), (TTexts{"", "", "", "---"})) << modus;
            EXPECT_TRUE(dashed.Total.Bold);
            EXPECT_FALSE(shown.Sections[0].Bold);
        }
    }
}

TEST(SystemSheet, EachCoilItsOwnCountPowerByTheMasterCount)
{
    TModel m = Model(Coil(1, 1), Coil(3, 2));
    m.ZLEGARR[1].NUMSPLITROW = 2;  // the master's count rules the power row
    // The case record keeps one section while the master has two, so temperature fills one cell
    // and power fills two.
    m.SZLEGARR[1] = Coil(1, 1);
    const auto rows = Rows(m, 3);
    EXPECT_EQ(Cells(RowOf(rows, K::Temperatur).Left), (TTexts{"1", "", "", "1"}));
    EXPECT_EQ(Cells(RowOf(rows, K::Temperatur).Right), (TTexts{"2", "3", "4", "2"}));
    // The second Temperatur row is the outlet. Its total is the last section's 5, whereas the
    // inlet row's total is the first section's 2.
    EXPECT_EQ(Cells(RowOf(rows, K::Temperatur, 2).Right), (TTexts{"3", "4", "5", "5"}));
    EXPECT_EQ(Cells(RowOf(rows, K::Leistung).Left), (TTexts{"1", "1", "", "2"}));
    EXPECT_EQ(Cells(RowOf(rows, K::Leistung).Right), (TTexts{"1", "1", "1", "3"}));
    // No zero blanking.
    EXPECT_EQ(Cells(RowOf(rows, K::PaTrocken).Left), (TTexts{"0", "", "", "0"}));
}

TEST(SystemSheet, CountOutsideOneToThreeBlanksOutletTotalsOnly)
{
    TEingabeDaten zl = Coil(0, 1);
    const auto rows = Rows(Model(zl, Coil(1, 2)), 1);
    // The inlet total needs no count, since it is the first section's value; the totals checked
    // below go blank when the count is 0.
    EXPECT_EQ(Cells(RowOf(rows, K::Temperatur).Left), (TTexts{"", "", "", "1"}));
    EXPECT_EQ(Cells(RowOf(rows, K::Temperatur, 2).Left), (TTexts{"", "", "", ""}));
    EXPECT_EQ(RowOf(rows, K::LuftStromAus).Left.Total.Text, "");
    EXPECT_EQ(RowOf(rows, K::AirSpeed, 2).Left.Total.Text, "");
    EXPECT_EQ(RowOf(rows, K::Med_Vorlauf).Left.Total.Text, "");
    EXPECT_EQ(RowOf(rows, K::Med_Rucklauf).Left.Total.Text, "");
    EXPECT_EQ(RowOf(rows, K::LuftStromAus).Right.Total.Text, "1");
}

TEST(SystemSheet, ReferenceTextsKValueAndAltitude)
{
    TEingabeDaten al = Coil(3, 2);
    TModel m = Model(Coil(1, 1), al);
    // A designation of one space counts as empty, so the k-value of section 2 is left out although
    // KWERT2 is 2.
    m.ALEGARR[1].TAUSCHER2 = " ";
    const auto rows = Rows(m, 1);
    EXPECT_EQ(RowOf(rows, K::BezugsT).Left.Total.Text, "20,5");
    EXPECT_EQ(RowOf(rows, K::BezugsT).Right.Total.Text, "22");
    EXPECT_EQ(RowOf(rows, K::MeerHoch).Left.Total.Text, "250");
    EXPECT_TRUE(GroupEmpty(RowOf(rows, K::MeerHoch).Right));
    EXPECT_EQ(Cells(RowOf(rows, K::KWert).Right), (TTexts{"2", "", "2", ""}));
}

TEST(SystemSheet, DryingLineAndTheSupplyMarkWhereTheDryingCaseDividedTheCoil)
{
    struct TCase {
        int pos;
        bool computed;      // the air enters the section behind the cooler in the drying state
        const char *kvnum;  // null: no line
        int bold;
    };
    // The line names coil pos + 1. The last case has a position but keeps its inlet of 2 instead
    // of 12.5, so it gets neither line nor bold mark.
    for (const TCase &c : {TCase{2, true, "3", 3}, TCase{1, true, "2", 2}, TCase{0, false, nullptr, 0},
                           TCase{1, false, nullptr, 0}}) {
        TEingabeDaten zl = Coil(3, 1);
        zl.DRYCOOLPOS = c.pos;
        zl.DRYCOOLTEMP = 12.5;
        zl.DRYCOOLHUMID = 95;
        if (c.computed) {
            (c.pos == 1 ? zl.AIRTON2 : zl.AIRTON3) = 12.5;
            (c.pos == 1 ? zl.AIRFON2 : zl.AIRFON3) = 95;
        }
        const auto rows = Rows(Model(zl, Coil(3, 2)), 6);
        // The note sits directly behind the first AirSpeed row, so this relies on rows being
        // stored contiguously.
        const TSheetRow &note = *(&RowOf(rows, K::AirSpeed) + 1);
        ASSERT_EQ(note.LabelItalic, c.kvnum != nullptr) << c.pos;
        if (c.kvnum) {
            EXPECT_EQ(note.Label, std::string("drying cooler in front of HRS coil ") + c.kvnum +
                                      ", air leaving 12.5 °C / 95 % rh");
        }
        for (const K key : {K::Temperatur, K::Feuchte})
            for (int n = 1; n <= 3; ++n) {
                // A bold value of 0 matches no n, so then no section may be bold.
                EXPECT_EQ(RowOf(rows, key).Left.Sections[static_cast<std::size_t>(n - 1)].Bold, n == c.bold) << c.pos << n;
                EXPECT_FALSE(RowOf(rows, key).Right.Sections[static_cast<std::size_t>(n - 1)].Bold);
            }
    }
    EXPECT_FALSE((&RowOf(Rows(Model(Coil(1, 1), Coil(1, 2)), 5), K::AirSpeed) + 1)->LabelItalic);
}

TEST(SystemSheet, MediumRowsSupplyQuantityInBothAndSumsOfPrintedTexts)
{
    TEingabeDaten zl = Coil(3, 2), al = Coil(2, 3);
    // Both quantity rows still expect 2000 on both sides, which is the supply's QMEDIUM of 2 times
    // 1000, not this 2.5 or the exhaust's 3.
    zl.MINQMEDIUM = 2.5;
    const auto rows = Rows(Model(zl, al), 1, true);
    EXPECT_EQ(Cells(RowOf(rows, K::Med_Vorlauf).Left), (TTexts{"7", "9,5", "12", "12"}));
    EXPECT_EQ(Cells(RowOf(rows, K::Med_Rucklauf).Left), (TTexts{"4,2", "7", "9,5", "4,2"}));
    EXPECT_EQ(Cells(RowOf(rows, K::Med_Druckabfall).Right), (TTexts{"1,3", "1,3", "", "2,6"}));
    for (const K key : {K::Med_Menge, K::Min_Med_Menge}) {
        EXPECT_EQ(RowOf(rows, key).Left.Total.Text, "2000");
        EXPECT_EQ(RowOf(rows, key).Right.Total.Text, "2000");
    }
    // Unlike the quantity, the speed is the exhaust coil's own: 3 / 10.
    EXPECT_EQ(RowOf(rows, K::Med_Speed).Right.Total.Text, "0,3");
    EXPECT_EQ(RowOf(rows, K::Medium).Left.Total.Text, "ethylene glycol 30 % vol.");
    EXPECT_TRUE(GroupEmpty(RowOf(rows, K::Medium).Right));
    EXPECT_EQ(RowOf(rows, K::Med_Erstarren).Left.Total.Text, "-2");
    EXPECT_TRUE(GroupEmpty(RowOf(rows, K::Med_Erstarren).Right));
}

// The exhaust coil's medium pressure drop above its limit: a line under the
// pressure-drop row names the case and the coil's side; the supply coil within
// its limit has none.
TEST(SystemSheet, ADropAboveTheCoilsLimitIsNamedUnderItsRow)
{
    TEingabeDaten zl = Coil(1, 2), al = Coil(2, 3);
    zl.MEDKPA1 = 149.9;
    al.MEDKPA1 = 80;
    // The limit applies to the coil's total: 80 + 73.44 prints as 153,4 and exceeds 150, though
    // neither section does alone. The supply's 149.9 stays just below.
    al.MEDKPA2 = 73.44;
    const TSheetRows rows = Rows(Model(zl, al), 1);
    std::vector<std::string> notes;
    for (const TSheetRow &r : rows)
        if (r.LabelItalic)
            notes.push_back(r.Label);
    EXPECT_EQ(notes, (std::vector<std::string>{
                         "winter data, exhaust: medium pressure drop 153,4 kPa, above the coil's maximum of 150 kPa"}));
}

TEST(SystemSheet, BlocksByCase)
{
    TEingabeDaten zl = Coil(1, 1);
    zl.ADDPWR = 0;
    // With ADDPWR at zero, modus 2 prints this value as 8,3, while modus 4 prints SADDPWR as 12,3.
    zl.CADDPWR = 8.26;
    zl.SADDPWR = 12.34;
    zl.ADDPWRQTY = -0.25;
    const TModel m = Model(zl, Coil(1, 2));
    const auto winter = Rows(m, 1);
    EXPECT_EQ(RowOf(winter, K::Eta_Eg).Left.Total.Text, "72,4");
    EXPECT_EQ(RowOf(winter, K::Eta_EN308).Left.Total.Text, "68,4");
    // A missing value leaves the row in place with its unit and its wider advance.
    EXPECT_EQ(RowOf(winter, K::Eta_ErP).Left.Total.Text, "");
    EXPECT_EQ(RowOf(winter, K::Eta_ErP).Unit, "%");
    EXPECT_EQ(RowOf(winter, K::Eta_ErP).Advance, 1.3);
    EXPECT_EQ(RowOf(Rows(m, 3), K::Eta_Eg).Left.Total.Text, "60,1");

    const auto heat = Rows(m, 2);
    EXPECT_EQ(RowOf(heat, K::Warmeinspeiss).LabelBold, true);
    EXPECT_EQ(RowOf(heat, K::ZLeistung).Left.Total.Text, "8,3");
    // The sign survives the conversion: -0.25 * 1000 prints as -250.
    EXPECT_EQ(RowOf(heat, K::ZMenge, 2).Left.Total.Text, "-250");
    EXPECT_TRUE(GroupEmpty(RowOf(heat, K::ZLeistung).Right));
    EXPECT_EQ(RowOf(Rows(m, 4), K::ZLeistung).Left.Total.Text, "12,3");

    for (int modus : {5, 6}) {
        const auto rows = Rows(m, modus);
        const TSheetRow &freeze = RowOf(rows, K::Med_Erstarren);
        EXPECT_EQ(freeze.Advance, 1.3);
        // In modus 5 and 6 the technical heading follows the freezing point directly, with no
        // block in between.
        EXPECT_EQ((&freeze + 1)->Label, English().text(K::TechData));
    }
}

// Sections by the printed case's own designations, frame sizes from the
// master, the finned face from the case.
TEST(SystemSheet, TechnicalRowsFromTheMasterFinnedFaceAndDesignationsFromTheCase)
{
    TModel m = Model(Coil(3, 1), Coil(1, 2));
    m.SZLEGARR[1] = Coil(3, 5);
    m.SZLEGARR[1].FLENGTH = 1500;
    m.SZLEGARR[1].TAUSCHER2 = "";
    const auto rows = Rows(m, 3);
    // Areas are the master's 1 rather than the case's 5, and the blank designation of section 2
    // does not suppress its cell here, unlike in the Ram_T row.
    EXPECT_EQ(Cells(RowOf(rows, K::AustauschFlache).Left), (TTexts{"1", "1", "1", "3"}));
    EXPECT_EQ(Cells(RowOf(rows, K::Ram_T).Left), (TTexts{"1", "", "1", ""}));
    EXPECT_TRUE(RowOf(rows, K::Ram_T).Left.Sections[0].Bold);
    // The master's finned length of 1000 plus 60; the case's 1500 appears only in Lam_B.
    EXPECT_EQ(RowOf(rows, K::Ram_B).Left.Total.Text, "1060");
    EXPECT_EQ(RowOf(rows, K::Lam_B).Left.Total.Text, "1500");
    // The upper frame height is the case's 5, not the master's 1.
    EXPECT_EQ(RowOf(rows, K::Ram_OU).Left.Total.Text, "5 / 0");
    EXPECT_EQ(RowOf(rows, K::Ram_OU).Right.Total.Text, "2 / 0");
}

}  // namespace
}  // namespace tw
