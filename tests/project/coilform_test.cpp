/*
 * Drives the coil form the way a user does, through typed text, clicks, list choices and OK, and
 * checks the shown text, red marks, reasons, focus requests and emptied results. A fixture sets
 * the language and decimal sign first, and a new coil is opened before its fields are used.
 * UserText only changes a field, while Type also leaves it, which starts the check or rewriting of
 * that field. Assigning a control's text directly skips these reactions and serves to plant a
 * state. FLang keeps its language across tests.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/mainwindow.h"
#include "text/entry_reasons.h"
#include "text/placeholders.h"
#include "tests/project/coilform_support.h"

namespace tw {
namespace {

using coiltest::TCoilFixture;

// A field's text is a number in the user's notation, or it is refused when
// left: red, with the reason, and kept as typed. Nothing is dropped or read
// as another number.
TEST(CoilForm, LeavingANumberFieldKeepsANumberOrRefusesTheText)
{
    // One typed text with the result expected under each decimal sign. Both results are null
    // together, since whether a text is a number does not depend on the sign in use.
    struct TCase {
        const char *typed, *comma, *point;  // shown after leaving; null: refused as typed
    };
    // Either sign is accepted on input and the user's own is shown: "7.25" becomes "7,25" under
    // the comma and stays "7.25" under the point. An empty field becomes "0". "1,2,3" must not
    // pass as 1.2, and "12a5b" must not pass as 125.
    const TCase cases[] = {
        {"", "0", "0"},
        {" 25", "25", "25"},
        {"7,25", "7,25", "7.25"},
        {"7.25", "7,25", "7.25"},
        {"-3", "-3", "-3"},
        {"1e9", "1e9", "1e9"},
        {"12a5b", nullptr, nullptr},
        {".", nullptr, nullptr},
        {"-3x5", nullptr, nullptr},
        {"12.5.3", nullptr, nullptr},
        {"1,2,3", nullptr, nullptr},
        {"-", nullptr, nullptr},
        {"abc", nullptr, nullptr},
        {"\xC2\xB0" "5", nullptr, nullptr},
    };
    for (const std::string sep : {",", "."}) {
        // One form serves all rows for a sign, so every row starts from the state the row before
        // it left.
        TCoilFixture x(sep);
        x.OpenNew();
        for (const TCase &c : cases) {
            x.Type("Edit7", c.typed);
            const char *shown = sep == "," ? c.comma : c.point;
            // A null result means the typed text itself must still be there, so the user can
            // correct it instead of typing it again.
            EXPECT_EQ(x.f.Text("Edit7"), shown ? shown : c.typed) << "typed '" << c.typed << "'";
            EXPECT_EQ(x.f.Ctl("Edit7").refused, !shown) << "typed '" << c.typed << "'";
            if (!shown) {
                // The reason starts with the field's caption. It is English because the fixture
                // uses language 3 unless told otherwise.
                EXPECT_EQ(x.f.Ctl("Edit7").reason, "winter entering: this is not a number.");
            }
        }
        // Circuits, medium flow and the summer air are checked, not rewritten.
        for (const char *raw : {"Edit10", "Edit11", "SEdit7", "SEdit8"}) {
            // "12,5" is tried under both signs. Under the point it still reads "12,5" afterwards,
            // which separates these checked fields from Edit7, where the comma would turn into a
            // point. The good number also has to take away the red left by "auto x".
            x.Type(raw, "auto x");
            EXPECT_EQ(x.f.Text(raw), "auto x") << raw;
            EXPECT_TRUE(x.f.Ctl(raw).refused) << raw;
            x.Type(raw, "12,5");
            EXPECT_EQ(x.f.Text(raw), "12,5") << raw;
            EXPECT_FALSE(x.f.Ctl(raw).refused) << raw;
        }
        // A field that takes "auto" says so in its reason. The word is matched without regard to
        // case or surrounding blanks, so " Auto " is accepted.
        x.Type("Edit10", "x");
        EXPECT_EQ(x.f.Ctl("Edit10").reason, "circuits: enter a number or \"auto\".");
        x.Type("Edit10", " Auto ");
        EXPECT_FALSE(x.f.Ctl("Edit10").refused);
        // "auto" stays in a power field.
        x.f.UserClick("CheckBox1");
        // Ticking the heat feed box comes first because Edit20 is disabled until then.
        x.Type("Edit20", "auto");
        EXPECT_EQ(x.f.Text("Edit20"), "auto");
        EXPECT_FALSE(x.f.Ctl("Edit20").refused);
        // The drying outlet state is checked while it is shown.
        x.f.MarkerDown(1);
        x.Type("EdCoolTemp", "x");
        EXPECT_TRUE(x.f.Ctl("EdCoolTemp").refused);
        EXPECT_EQ(x.f.Ctl("EdCoolTemp").reason, "air leaving drying cooler, \xC2\xB0" "C: this is not a number.");
    }
}

TEST(CoilForm, FinnedHeightIsCutToTheTubePitch)
{
    // A typed height for one tube geometry and the height shown once the field is left.
    struct TCase {
        int geometry;  // list index, -1 none
        const char *typed, *shown;
    };
    // Below the least height of 100 mm the cut rises to the first pitch
    // within the range; a height outside the range stays as typed for OK to
    // refuse.
    const TCase cases[] = {{3, "1234", "1200"}, {1, "1234", "1225"}, {0, "1234", "1230"}, {-1, "1234", "1234"},
                           {0, "100", "120"},   {1, "100", "105"},   {4, "119", "120"},   {0, "20", "20"},
                           {2, "6000", "6000"}, {1, "6000", "5985"}, {0, "7000", "7000"}};
    TCoilFixture x;
    x.OpenNew();
    // Worked through: geometry 0 has a 30 mm pitch, so 1234 becomes 41 x 30 = 1230, and 100 would
    // fall to 90 and therefore rises to 120. Geometry 1 has 35 mm, so 6000 becomes 171 x 35 =
    // 5985. Without a geometry there is no pitch to cut to and 1234 stays.
    for (const TCase &c : cases) {
        x.f.SetIndex("ComboBox1", c.geometry);
        x.Type("Edit1", c.typed);
        EXPECT_EQ(x.f.Text("Edit1"), c.shown) << c.typed << " with geometry " << c.geometry;
    }
}

TEST(CoilForm, NumbersAndDiagramTemperatures)
{
    // ENTRYTEXT trims the blanks and swaps only the decimal sign, so an exponent survives:
    // "-2,5e3" becomes "-2.5e3" and is not written out as -2500.
    EXPECT_EQ(ENTRYTEXT(" 1.5 ", ","), "1,5");
    EXPECT_EQ(ENTRYTEXT("-2,5e3", "."), "-2.5e3");
    EXPECT_TRUE(ISAUTOTEXT(" AuTo "));
    EXPECT_FALSE(ISAUTOTEXT("auto x"));
    // The blanks around the removed unit remain: two where a slash and a humidity followed, one
    // where the text ended with the unit. The diagram inputs carry the same blanks, so trimming
    // here would change them too.
    EXPECT_EQ(GETVARTEMP("12.5 \xC2\xB0" "C / 40 %"), "12.5  ");
    EXPECT_EQ(GETVARTEMP("8 \xC2\xB0" "C"), "8 ");
    EXPECT_EQ(GETVARTEMP(""), "");

    // READINPUTNUMBER takes no decimal sign as an argument and reads both. A missing digit group
    // counts as zero, so ",5" is 0.5 and "12," is 12. The values are exact in binary, which is why
    // EXPECT_EQ may compare doubles here.
    double v = 0.0;
    for (const auto &[text, value] : {std::pair{"1.5", 1.5}, {"1,5", 1.5}, {" 2 ", 2.0}, {",5", 0.5}, {"12,", 12.0}}) {
        // ASSERT ends the test on a failed read, so a value left in v by the row before is not
        // compared.
        ASSERT_TRUE(READINPUTNUMBER(text, v)) << text;
        EXPECT_EQ(v, value) << text;
    }
    // An empty text is no number here, although leaving an empty Edit7 shows "0". "auto" fails as
    // well, so a field that allows it has to ask ISAUTOTEXT separately. "nan" must fail even
    // though the C library's own number parsing accepts it.
    for (const char *bad : {"", "-", "1-2", "1.2.3", "1,2,3", "auto", "nan"})
        EXPECT_FALSE(READINPUTNUMBER(bad, v)) << bad;
}

TEST(CoilForm, TubeGeometryRebuildsTheThicknessLists)
{
    TCoilFixture x(",");
    x.OpenNew();
    // A planted result shows whether the geometry change empties it.
    x.f.Ctl("Coil1").text = "shown";
    // Choosing a geometry fills both thickness lists in the user's decimal sign, puts "auto" first
    // and selects it.
    x.f.UserActivate("ComboBox1", 0);  // P3012
    EXPECT_EQ(x.f.Ctl("ComboBox5").items, (std::vector<std::string>{"auto", "0,32", "0,50", "0,70"}));
    EXPECT_EQ(x.f.Ctl("ComboBox6").items,
              (std::vector<std::string>{"auto", "0,10", "0,12", "0,18", "0,20", "0,40"}));
    EXPECT_EQ(x.f.Ctl("ComboBox5").index, 0);
    EXPECT_EQ(x.f.Text("Coil1"), "");

    // Index 2 is "0,50" in the old list and also in the new one. The selection still returns to
    // "auto", so a thickness is not carried over from one geometry to another.
    x.f.UserActivate("ComboBox5", 2);
    x.f.UserActivate("ComboBox1", 3);  // P4016
    EXPECT_EQ(x.f.Ctl("ComboBox5").items, (std::vector<std::string>{"auto", "0,38", "0,50", "0,70", "1,00"}));
    EXPECT_EQ(x.f.Ctl("ComboBox6").items.size(), 6u);
    EXPECT_EQ(x.f.Ctl("ComboBox5").index, 0);

    // With no geometry there is nothing to choose from, so both lists end up empty and even "auto"
    // is gone. GeoChange is called directly to run the reaction.
    x.f.SetIndex("ComboBox1", -1);
    x.f.GeoChange();
    EXPECT_TRUE(x.f.Ctl("ComboBox5").items.empty());
    EXPECT_TRUE(x.f.Ctl("ComboBox6").items.empty());
}

TEST(CoilForm, InputChangesEmptyOnlyTheWinterValues)
{
    // One user action and whether it has to empty the winter results.
    struct TCase {
        const char *what;
        std::function<void(TCoilForm &)> act;
        bool emptied;
    };
    // The last two rows are events without a change: leaving a height that needs no cut, and
    // typing the length a new coil already holds. Results must survive both, or merely tabbing
    // through the form would wipe them.
    const TCase cases[] = {
        {"name", [](TCoilForm &f) { f.UserText("TxAnlage", "B"); }, true},
        {"drying temperature", [](TCoilForm &f) { f.UserText("EdCoolTemp", "14"); }, true},
        {"drying humidity", [](TCoilForm &f) { f.UserText("EdCoolHum", "85"); }, true},
        {"summer air", [](TCoilForm &f) { f.UserText("SEdit8", "50"); }, true},
        {"frame", [](TCoilForm &f) { f.UserActivate("ComboBox4", 2); }, true},
        {"heat feed", [](TCoilForm &f) { f.UserClick("Label1"); }, true},
        {"height left unchanged", [](TCoilForm &f) { f.Leave("Edit1"); }, false},
        {"same text typed", [](TCoilForm &f) { f.UserText("Edit2", "1200"); }, false},
    };
    // Every case gets its own form, so results emptied by one action cannot hide that the next one
    // failed to empty them.
    for (const TCase &c : cases) {
        TCoilFixture x;
        x.OpenNew();
        // With this geometry's 30 mm pitch the opening height of 1200 mm is already 40 x 30, so
        // leaving Edit1 rewrites nothing.
        x.f.SetIndex("ComboBox1", 0);
        for (const std::string &n : TCoilForm::WinterValueLabels())
            x.f.Ctl(n).text = "v";
        // These three are not winter values and must keep their text in every case. The check
        // below joins them, so a single lost text breaks the comparison.
        x.f.Ctl("Prx1").text = x.f.Ctl("SCoil1").text = x.f.Ctl("EpPower2").text = "kept";
        c.act(x.f);
        for (const std::string &n : TCoilForm::WinterValueLabels())
            EXPECT_EQ(x.f.Text(n), c.emptied ? "" : "v") << c.what << " " << n;
        EXPECT_EQ(x.f.Text("Prx1") + x.f.Text("SCoil1") + x.f.Text("EpPower2"), "keptkeptkept") << c.what;
    }
}

TEST(CoilForm, FeedBoxesSwitchTheirFields)
{
    TCoilFixture x;
    x.OpenNew();
    const char *heat[] = {"Edit12", "Edit13", "Edit14", "Edit15", "Edit20"};
    const char *cold[] = {"Edit16", "Edit17", "Edit18", "Edit19", "Edit21"};
    // Counts the enabled fields of one feed. The tests expect 0 or 5, so a group that switched
    // only in part shows up as a number in between. The parameter is a reference to an array of
    // exactly five, so a list of another length does not compile.
    auto enabled = [&](const char *const(&fields)[5]) {
        int n = 0;
        for (const char *e : fields)
            n += x.f.Ctl(e).enabled ? 1 : 0;
        return n;
    };
    // A new supply coil opens with both feeds off.
    EXPECT_EQ(enabled(heat) + enabled(cold), 0);
    x.f.UserClick("CheckBox1");
    EXPECT_EQ(enabled(heat), 5);
    EXPECT_EQ(enabled(cold), 0);
    // Both feeds can be on together: ticking the second leaves the first one as it was.
    x.f.UserClick("Label51");  // the caption toggles its box
    EXPECT_TRUE(x.f.Ctl("CheckBox2").checked);
    EXPECT_EQ(enabled(cold), 5);
    x.f.UserText("Edit12", "25");
    x.f.UserClick("CheckBox1");
    EXPECT_EQ(enabled(heat), 0);
    EXPECT_EQ(x.f.Text("Edit12"), "25");  // disabling keeps the text

    // An exhaust coil's boxes are disabled and do not toggle.
    TCoilFixture a;
    a.OpenNew("AL");
    // Clicking the caption must respect the disabled box, otherwise a feed could be switched on
    // for an exhaust coil.
    a.f.UserClick("Label1");
    EXPECT_FALSE(a.f.Ctl("CheckBox1").checked);
}

TEST(CoilForm, OkChecksRowsInOrder)
{
    // A total, its three sections, and the field that must get the focus when OK refuses; the
    // focus is empty when OK closes.
    struct TCase {
        const char *tot, *r1, *r2, *r3;
        bool close;
        const char *focus;
    };
    // The sections add up in every row, so only odd counts can be refused. The check goes from the
    // total through sections 1 to 3 and stops at the first odd one: 8 = 4+3+1 has two odd sections
    // and the focus goes to NuRR2.
    const TCase cases[] = {
        {"7", "7", "0", "0", false, "NuRRtot"}, {"8", "3", "5", "0", false, "NuRR1"},
        {"8", "4", "3", "1", false, "NuRR2"},   {"8", "4", "2", "2", true, ""},
        {"8", "4", "4", "0", true, ""},
    };
    for (const TCase &c : cases) {
        TCoilFixture x;
        x.OpenNew();
        auto &ctl = x.f;
        // The counts are planted directly because typing a new total would move all rows into
        // section 1 and typing a section has effects of its own.
        ctl.Ctl("NuRRtot").text = c.tot;
        ctl.Ctl("NuRR1").text = c.r1;
        ctl.Ctl("NuRR2").text = c.r2;
        ctl.Ctl("NuRR3").text = c.r3;
        const TOkResult r = ctl.OkClick();
        EXPECT_EQ(r.close, c.close) << c.tot << " = " << c.r1 << "+" << c.r2 << "+" << c.r3;
        // A refused count is red and says why.
        EXPECT_EQ(r.message, c.close ? "" : FLang().text(LangKey::MsgReihenGerade));
        if (!c.close) {
            EXPECT_TRUE(ctl.Ctl(c.focus).refused);
            EXPECT_EQ(ctl.Ctl(c.focus).reason, r.message);
        }
        EXPECT_EQ(ctl.FocusRequest, c.focus);
        // RetVar reads "ABB" as long as OK has not accepted the entries.
        EXPECT_EQ(ctl.Text("RetVar"), c.close ? "OK" : "ABB");
    }

    // A wrong total is replaced by the sum, which moves all rows into section 1.
    TCoilFixture x;
    x.OpenNew();
    // The total of 8 first goes to section 1 as 8+0+0, and then the sections become 4+2+0, which
    // is 6. OK refuses, writes 6 as the total, and that change puts all six rows into section 1.
    // The second OK finds 6 = 6+0+0 and closes.
    x.Type("NuRRtot", "8");
    x.Type("NuRR1", "4");
    x.Type("NuRR2", "2");
    const TOkResult first = x.f.OkClick();
    EXPECT_FALSE(first.close);
    EXPECT_EQ(first.message, FLang().text(LangKey::MsgReihenSumme));
    EXPECT_EQ(x.f.FocusRequest, "NuRRtot");
    EXPECT_EQ(x.f.Text("NuRRtot") + "/" + x.f.Text("NuRR1") + "/" + x.f.Text("NuRR2") + "/" + x.f.Text("NuRR3"),
              "6/6/0/0");
    EXPECT_TRUE(x.f.OkClick().close);
}

TEST(CoilForm, OkChecksFeedInputs)
{
    // One feed, heating or cooling, with its entering air, leaving target and power. An empty
    // focus means OK closes.
    struct TCase {
        bool cold;
        const char *air, *target, *power;
        LangKey message;  // LangKey::Abbruch: no message
        const char *focus;
    };
    // Abbruch is borrowed as a marker for "no fixed message". Such a row either closes or is
    // refused as not a number, and the focus column tells which.
    const LangKey none = LangKey::Abbruch;
    // An entering temperature of 0 counts as not given and is asked for first, even where target
    // and power are also both set. After that exactly one of the two must be given: target 0 with
    // power "auto" is too little, 25 with 10 is too much, and 25 with "auto" or 0 with 12 closes.
    const TCase cases[] = {
        {false, "0", "25", "10", LangKey::WinterTempMiss, "Edit7"},
        {false, "-10", "0", "auto", LangKey::EpWinterErr, "Edit12"},
        {false, "-10", "25", "10", LangKey::MsgPowerOrTemperature, "Edit12"},
        {false, "-10", "25", "auto", none, ""},
        {false, "-10", "0", "12", none, ""},
        {false, "-", "25", "auto", none, "Edit7"},
        {false, "-10", "1-2", "auto", none, "Edit12"},
        {false, "-10", "0", "1.2.3", none, "Edit20"},
        {true, "0", "25", "10", LangKey::SommerTempMiss, "SEdit7"},
        {true, "30", "0", "auto", LangKey::EpSommerErr, "Edit16"},
        {true, "30", "18", "5", LangKey::MsgPowerOrTemperature, "Edit16"},
        {true, "30", "18", "auto", none, ""},
        {true, "-", "18", "auto", none, "SEdit7"},
    };
    for (const TCase &c : cases) {
        TCoilFixture x;
        x.OpenNew();
        x.f.UserClick(c.cold ? "CheckBox2" : "CheckBox1");
        // The fields are typed but not left, so OK itself has to find the texts that are no
        // numbers.
        x.f.UserText(c.cold ? "SEdit7" : "Edit7", c.air);
        x.f.UserText(c.cold ? "Edit16" : "Edit12", c.target);
        x.f.UserText(c.cold ? "Edit21" : "Edit20", c.power);
        const TOkResult r = x.f.OkClick();
        const std::string what = std::string(c.cold ? "cold " : "heat ") + c.air + " " + c.target + " " + c.power;
        EXPECT_EQ(r.close, std::string(c.focus).empty()) << what;
        if (c.message != none) {
            EXPECT_EQ(r.message, FLang().text(c.message)) << what;
        } else if (!r.close) {  // no number: said so, naming the field
            // The second argument selects the wording that also offers "auto"; of the fields
            // refused here only Edit20 takes it. Comparing with a std::string compares the
            // characters, where two char pointers would compare addresses.
            EXPECT_EQ(r.message, NOTANUMBERREASON(x.f.FieldCaption(c.focus), c.focus == std::string("Edit20")))
                << what;
        } else {
            EXPECT_EQ(r.message, "") << what;
        }
        EXPECT_EQ(x.f.FocusRequest, c.focus) << what;
        if (!r.close) {
            EXPECT_TRUE(x.f.Ctl(c.focus).refused) << what;
        }
    }
}

TEST(CoilForm, OkReadsEveryFieldBeforeClosing)
{
    // A field that is no number keeps the dialog open with the focus on it.
    for (const char *field : {"SEdit7", "Edit10", "Edit11", "Edit9"}) {
        TCoilFixture x;
        x.OpenNew();
        // The text goes in without leaving the field, so a refusal can only come from OK reading
        // it.
        x.f.UserText(field, "1-2");
        const TOkResult r = x.f.OkClick();
        EXPECT_FALSE(r.close) << field;
        const bool automatic = field == std::string("Edit10") || field == std::string("Edit11");
        EXPECT_EQ(r.message, NOTANUMBERREASON(x.f.FieldCaption(field), automatic));
        EXPECT_EQ(x.f.FocusRequest, field);
        EXPECT_TRUE(x.f.Ctl(field).refused);
        // Typing into the field takes the red away.
        x.f.UserText(field, "5");
        EXPECT_FALSE(x.f.Ctl(field).refused);
    }
    // Enter on OK normalises the field that has the focus first.
    TCoilFixture x;
    x.OpenNew();
    x.f.SetIndex("ComboBox1", 0);
    x.f.UserText("Edit1", "1234");
    // The argument names the field that has the focus. The height was typed but not left, so it
    // still reads 1234 when OK starts, and the cut to 41 x 30 = 1230 happens within the click.
    EXPECT_TRUE(x.f.OkClick("Edit1").close);
    EXPECT_EQ(x.f.Text("Edit1"), "1230");
}

TEST(CoilForm, OkRefusesValuesOutsideTheirRangesByName)
{
    // A value outside its range, with the caption and the range that the message must name.
    struct TCase {
        const char *field, *typed, *caption, *range;
    };
    // 100000000000 does not fit a 32-bit int and must still be answered with the allowed range
    // like any other large number.
    const TCase cases[] = {
        {"Edit6", "-5000", "air volume flow", "1 to 1000000 m\xC2\xB3/h"},
        {"Edit2", "100000000000", "finned length", "100 to 12000 mm"},
        {"Edit8", "150", "winter entering, % rh", "0 to 100 %"},
        {"SEdit7", "99", "summer entering", "-60 to 80 \xC2\xB0" "C"},
        {"SEdit8", "-20", "summer entering, % rh", "0 to 100 %"},
    };
    for (const TCase &c : cases) {
        TCoilFixture x(".");
        x.OpenNew();
        // A valid air flow and length go in first, and the case then overwrites one field, so the
        // refusal can only concern that field.
        x.f.UserText("Edit6", "10000");
        x.f.UserText("Edit2", "1200");
        x.f.UserText(c.field, c.typed);
        const TOkResult r = x.f.OkClick();
        EXPECT_FALSE(r.close) << c.field;
        EXPECT_EQ(x.f.FocusRequest, c.field);
        EXPECT_TRUE(x.f.Ctl(c.field).refused) << c.field;
        EXPECT_EQ(r.message, std::string(c.caption) + ": allowed are " + c.range + ".") << c.field;
    }
}

// What the check before a run would refuse, OK refuses first, by field and
// in the user's language; 0 keeps meaning "automatic" where it does.
TEST(CoilForm, OkRefusesWhatTheCalculationWouldRefuse)
{
    // A case may type several fields, because one entry can make another acceptable.
    struct TCase {
        std::vector<std::pair<const char *, const char *>> typed;
        const char *field;  // empty: OK closes
        std::string message;
    };
    // The table below already reads texts of the language, before any fixture exists to set it.
    FLang().applySet(3);
    // A length of 0 is refused alone but passes with 1500 in Edit3. The limit of 40 circuits comes
    // from the tubes in a row, 1200 / 30 = 40, so 40 passes and 41 does not. A 0 passes for
    // circuits, medium flow and pressure drop, while for air flow, height, winter air and total
    // rows it is refused.
    const TCase cases[] = {
        {{{"Edit6", "0"}}, "Edit6", "air volume flow: allowed are 1 to 1000000 m\xC2\xB3/h."},
        {{{"Edit6", "1e9"}}, "Edit6", "air volume flow: allowed are 1 to 1000000 m\xC2\xB3/h."},
        {{{"Edit2", "0"}}, "Edit2", "finned length: allowed are 100 to 12000 mm."},
        {{{"Edit2", "0"}, {"Edit3", "1500"}}, "", ""},
        {{{"Edit1", "0"}}, "Edit1", "finned height: allowed are 100 to 6000 mm."},
        {{{"Edit10", "-3"}}, "Edit10", "circuits: allowed are \"auto\" or a whole number from 1 to 40."},
        {{{"Edit10", "41"}}, "Edit10", "circuits: allowed are \"auto\" or a whole number from 1 to 40."},
        {{{"Edit10", "2.5"}}, "Edit10", "circuits: allowed are \"auto\" or a whole number from 1 to 40."},
        {{{"Edit10", "40"}}, "", ""},
        {{{"Edit10", "0"}}, "", ""},
        {{{"Edit11", "-100"}}, "Edit11", "medium flow: allowed are 0 l/h or more."},
        {{{"Edit11", "0"}}, "", ""},
        {{{"Edit9", "-5"}}, "Edit9", "max. press. drop: allowed are 0 kPa or more."},
        {{{"Edit9", "0"}}, "", ""},
        {{{"Edit7", "0"}}, "Edit7", FLang().text(LangKey::WinterTempMiss)},
        {{{"NuRRtot", "0"}}, "NuRRtot", FLang().text(LangKey::MsgReihenFehlen)},
    };
    for (const TCase &c : cases) {
        TCoilFixture x(".");
        x.OpenNew();  // P3012, 1200 mm high: 40 tubes a row
        std::string what;
        for (const auto &[field, text] : c.typed) {
            x.Type(field, text);
            what += std::string(field) + "=" + text + " ";
        }
        const TOkResult r = x.f.OkClick();
        // An empty field name has the terminating zero as its first character, so !*c.field means
        // that OK should close.
        EXPECT_EQ(r.close, !*c.field) << what;
        EXPECT_EQ(r.message, c.message) << what;
        EXPECT_EQ(x.f.FocusRequest, c.field) << what;
        if (*c.field) {
            EXPECT_TRUE(x.f.Ctl(c.field).refused) << what;
        }
    }
    // The drying outlet state, while a drying section is chosen, and a feed
    // in use.
    TCoilFixture x(".");
    x.OpenNew();
    // Splitting the rows 6+6 creates the boundary behind section 1 at which the drying position is
    // then chosen.
    x.Type("NuRR1", "6");
    x.Type("NuRR2", "6");
    x.f.MarkerDown(1);
    x.Type("EdCoolHum", "120");
    EXPECT_EQ(x.f.OkClick().message, "air leaving drying cooler, %: allowed are 0 to 100 %.");
    // Each refused value is put right before the next one is typed, so every message belongs to
    // the newest entry. The final OK shows that no earlier refusal lingers.
    x.Type("EdCoolHum", "90");
    x.f.UserClick("CheckBox1");
    x.Type("Edit12", "95");
    EXPECT_EQ(x.f.OkClick().message, "additional heating power, leaving target: allowed are -60 to 80 \xC2\xB0" "C.");
    x.Type("Edit12", "25");
    x.Type("Edit15", "-10");
    EXPECT_EQ(x.f.OkClick().message, "additional heating power, flow: allowed are 0 l/h or more.");
    x.Type("Edit15", "0");
    EXPECT_TRUE(x.f.OkClick().close);
}

// A finned height of 100 mm, the least one, is kept within the range by
// the cut to the tube pitch and passes.
TEST(CoilForm, LeastFinnedHeightPasses)
{
    // Rounding down alone would fail here: with a 30 mm pitch 100 would become 90 and with 35 mm
    // it would become 70, both below the allowed 100 mm.
    for (int geometry = 0; geometry < 5; ++geometry) {
        TCoilFixture x;
        x.OpenNew();
        x.f.UserActivate("ComboBox1", geometry);
        x.Type("Edit1", "100");
        EXPECT_TRUE(x.f.OkClick().close) << geometry << ": " << x.f.Text("Edit1");
    }
}

// Nothing refused stays red after the dialog closed or when it opens again.
TEST(CoilForm, RefusalsEndWithTheDialog)
{
    TCoilFixture x;
    bool red = false;
    x.Edit(coiltest::NewCall("ZL"), [&](TCoilForm &f) {
        f.UserText("Edit6", "abc");
        f.Leave("Edit6");
        // The red has to be noted while the dialog is open, because closing it clears the mark.
        // The second look makes sure that a refused OK leaves it in place.
        red = f.Ctl("Edit6").refused;
        red = red && !f.OkClick().close && f.Ctl("Edit6").refused;
    });
    EXPECT_TRUE(red);
    // Every control is searched, and its reason must be gone along with the red.
    for (const auto &[name, c] : x.f.Controls())
        EXPECT_FALSE(c.refused || !c.reason.empty()) << name;
    // This refusal is set while no dialog is open, so only the next opening can remove it.
    x.f.Refuse("Edit7", "old");
    x.Edit(coiltest::NewCall("ZL"), [&](TCoilForm &f) { EXPECT_FALSE(f.Ctl("Edit7").refused); });
}

TEST(CoilForm, ConverterAndDiagram)
{
    TCoilFixture x(",");
    x.OpenNew();
    x.f.Ctl("Coil1").text = "shown";
    x.f.UserText("Edit6", "10000,50");
    // The converter gets the number in its plain form, so "10000,50" is handed over as "10000,5"
    // while the field keeps what was typed.
    EXPECT_EQ(x.f.ConverterVolume(), std::optional<std::string>("10000,5"));
    // Typing the volume emptied the result, so it is planted again before the converter closes.
    x.f.Ctl("Coil1").text = "shown";
    // "NONE" means no volume was taken over: the 123 is ignored and the results stay valid. The
    // focus moves on to Edit7 all the same.
    x.f.ConverterClosed("NONE", "123");
    EXPECT_EQ(x.f.Text("Edit6"), "10000,50");
    EXPECT_EQ(x.f.Text("Coil1"), "shown");
    EXPECT_EQ(x.f.FocusRequest, "Edit7");
    x.f.ConverterClosed("VOL", "8200");
    EXPECT_EQ(x.f.Text("Edit6"), "8200");
    EXPECT_EQ(x.f.Text("Coil1"), "");
    // A volume that is no number yields no value, and the focus returns to the field to be
    // corrected. The old request is cleared first so that the new one can be seen.
    x.f.UserText("Edit6", "-");
    x.f.FocusRequest.clear();
    EXPECT_FALSE(x.f.ConverterVolume());
    EXPECT_EQ(x.f.FocusRequest, "Edit6");

    // The last section is the winter page's, on every page.
    x.f.Ctl("Button3").text = "chart";
    // Air_out2 is the last filled winter outlet, so section 2 counts as the last one. The diagram
    // then pairs the summer page's inlet side of section 1 with the outlet side of section 2, and
    // SAir_out3 is ignored although it holds text.
    x.f.Ctl("NuRRtot").text = "8";
    x.f.Ctl("Air_out2").text = "15 \xC2\xB0" "C / 30 %";
    x.f.Ctl("SAir_in1").text = "30 \xC2\xB0" "C / 40 %";
    x.f.Ctl("SMed_off1").text = "25 \xC2\xB0" "C";
    x.f.Ctl("SAir_out2").text = "24 \xC2\xB0" "C / 55 %";
    x.f.Ctl("SMed_on2").text = "20 \xC2\xB0" "C";
    x.f.Ctl("SAir_out3").text = "unused";
    x.f.ActivePage = 3;
    const TCoilDiagramRequest d = x.f.DiagramInputs();
    EXPECT_EQ(d.Caption, "chart");
    EXPECT_EQ(d.RR, "8");
    EXPECT_EQ(d.Titel, FLang().text(LangKey::Temperaturverlauf) + " " + x.f.Text("TabSheet3"));
    EXPECT_EQ(d.AirOn + "|" + d.MedOff + "|" + d.AirOff + "|" + d.MedOn, "30  |25 |24  |20 ");
    // Without the winter text of section 2 the last section is 1. SAir_out1 was not filled, so the
    // outlet air is empty even though SAir_out2 still has a value.
    x.f.Ctl("Air_out2").text.clear();
    EXPECT_EQ(x.f.DiagramInputs().AirOff, "");  // section 1 of the summer page
}

TEST(CoilForm, LanguageTextsAndLists)
{
    for (const std::string sep : {",", "."}) {
        // No coil is opened: the lists and captions come from ApplyLanguageTexts in the fixture's
        // constructor.
        TCoilFixture x(sep, 2);
        const std::vector<std::string> comma{"1,6", "2,0", "2,5", "3,0", "4,0"};
        const std::vector<std::string> point{"1.6", "2.0", "2.5", "3.0", "4.0"};
        EXPECT_EQ(x.f.Ctl("ComboBox8").items, sep == "," ? comma : point);
        // The preselected fin spacing is the second entry, 2.0 mm, in either notation.
        EXPECT_EQ(x.f.Ctl("ComboBox8").index, 1);
        EXPECT_EQ(x.f.Ctl("ComboBox83").items, x.f.Ctl("ComboBox8").items);
        EXPECT_EQ(x.f.ListText("ComboBox1"), "P3512");
        EXPECT_EQ(x.f.Ctl("ComboBox4").items[3], FLang().text(LangKey::MMessing));
        EXPECT_EQ(x.f.Text("TxKreislauf"), FLang().text(LangKey::Kreislauf));
    }
    EXPECT_EQ(FLOATTOSTRLAMAB(12.0, ","), "12");  // only one digit gains ",0"
    EXPECT_EQ(FLOATTOSTRLAMAB(2.25, "."), "2.25");
    // The language outlives the fixtures, so language 2 would stay in force for code that does not
    // set its own.
    FLang().applySet(3);
}

}  // namespace
}  // namespace tw
