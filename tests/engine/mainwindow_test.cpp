/*
 * Exercises the start state and the text entry of the main window on a bare TModel. FORMCREATE
 * fills the model, a test overwrites texts in FStartUp, and PARSECALCINPUTS either stores the
 * numbers in FStartUp.Value and returns an empty message, or returns a message and names the
 * offending field. The readers for single numbers and the digit-grouping rules are driven directly
 * from tables of texts. FORMCREATE has to come first, since it overwrites the window's fields. The
 * last part swaps the model's host for one with prepared answers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <tuple>

#include "engine/mainwindow.h"
#include "tests/media_positions.h"

namespace tw {
namespace {

class MainWindowSep : public ::testing::TestWithParam<std::string> {};
// gtest allows no punctuation in the names of parameterised tests, so the two separators are
// spelled as words.
INSTANTIATE_TEST_SUITE_P(Separators, MainWindowSep, ::testing::Values(".", ","),
                         [](const auto &info) { return info.param == "." ? "point" : "comma"; });

TEST_P(MainWindowSep, StartValues)
{
    // The fields set here differ from the start state on purpose: the expectations below then show
    // that FORMCREATE resets them, not merely that a new model has these values.
    TModel m;
    m.NUMCOILSZL = 3;
    m.ZLEGARR[2].TAUSCHER1 = "stale";
    m.FAKTORFLACHRES = 1.4;
    m.FStartUp.WWinter = "70 %";
    m.FStartUp.LbHClass = "H1";
    m.FStartUp.BtBack2Vyr = TBackColor::Lime;
    m.DOCALCWINTEREPZLONLY = true;

    FORMCREATE(m, GetParam(), true);

    EXPECT_EQ(m.FAKTORFLACHRES, 1.0);
    EXPECT_TRUE(m.VyrCALL);
    EXPECT_EQ(m.DEZITRENN, GetParam());
    EXPECT_EQ(m.CARTER[6], 140);
    EXPECT_EQ(m.CARTER[7], 150);
    EXPECT_EQ(m.CARTER[11], 210);
    EXPECT_EQ(m.LAMAB[1], 1.6);
    EXPECT_EQ(m.LAMAB[5], 4.0);
    EXPECT_EQ(m.SUBCOILTOLERANCE, 0.005);
    EXPECT_TRUE(m.BERECHNUNGSTOP);
    EXPECT_EQ(m.RUNSTATE, TRunState::Idle);
    EXPECT_FALSE(m.FREAD);
    EXPECT_EQ(m.NUMCOILSZL, 0);
    EXPECT_EQ(m.NUMCOILSAL, 0);
    EXPECT_EQ(m.WRGBEZUGZLT, 20);
    EXPECT_EQ(m.WRGBEZUGALF, 40);
    EXPECT_EQ(m.WRGBEZUGHOCH, 0);
    EXPECT_TRUE(m.DOCALCEN308 && m.DOCALCERP && m.DOCALCWINTER && m.DOCALCWINTEREP && m.DOCALCSUMMER &&
                m.DOCALCSUMMEREP && m.DOCALCDRYSUMMER);
    EXPECT_FALSE(m.DOCALCWINTEREPZLONLY);

    // A reference into the model, not a copy. The texts expected below are whole numbers, so they
    // are the same for both separators.
    const TMainWindow &w = m.FStartUp;
    EXPECT_EQ(w.Edit1, "20");
    EXPECT_EQ(w.Edit2, "40");
    EXPECT_EQ(w.Edit3, "20");
    EXPECT_EQ(w.Edit4, "40");
    EXPECT_EQ(w.Edit5, "30");
    EXPECT_EQ(w.Edit6, "0");
    EXPECT_EQ(w.Edit9, "68");
    EXPECT_EQ(w.ComboBox1, positions::Of("SE"));
    EXPECT_FALSE(w.CheckBox1);
    EXPECT_TRUE(w.RadioButton5);
    EXPECT_FALSE(w.RadioButton6);
    EXPECT_FALSE(w.CheckBox2);
    EXPECT_FALSE(w.NoVarnik);
    EXPECT_EQ(w.SlRechTol, 3);
    EXPECT_FALSE(w.RadioButton7Enabled);

    // Whole-entry reset of every case, texts emptied, project unmodified.
    EXPECT_EQ(m.ZLEGARR[2].TAUSCHER1, "");
    // The reset brings back the entry's defaults, 1.0 and 9999, rather than zeros. Setting
    // NUMCOILSZL to 0 alone would leave the old entry in place for the next coil.
    EXPECT_EQ(m.ZLEGARR[2].FAKTFLACHRES, 1.0);
    EXPECT_EQ(m.ZLEGARR[2].TOBFLAECH, 9999);
    EXPECT_EQ(w.WWinter, "");
    EXPECT_EQ(w.LbHClass, "");
    EXPECT_EQ(m.HCLASS_2012, "");
    EXPECT_EQ(m.HCLASS_2020, "");
    EXPECT_FALSE(m.ISANDERS);
    EXPECT_EQ(w.BtBack2Vyr, TBackColor::Yellow);
}

TEST(MainWindow, InputNumbers)
{
    struct Case {
        const char *text;
        bool ok;
        double value;
    };
    // Without a notation argument either mark is a decimal mark, but only one may occur, so
    // "1,2,3" is refused. Blanks are dropped at the ends and refused inside, as in "2 0". The last
    // row lies below the smallest normal double, about 2.2e-308, and must still keep its value.
    const Case cases[] = {
        {"20", true, 20},      {" 20,5 ", true, 20.5}, {"20.5", true, 20.5}, {"-3,5", true, -3.5},
        {"1e3", true, 1000},   {"", false, 0},         {"  ", false, 0},      {"1-2", false, 0},
        {"1.2.3", false, 0},   {"1,2,3", false, 0},    {"1e400", false, 0},  {"inf", false, 0},
        {"nan", false, 0},     {"12a", false, 0},      {"2 0", false, 0},
        // The number typed, to the digit: no detour through single precision.
        {"10", true, 10},      {" 12,5 ", true, 12.5}, {"1e1", true, 10},     {"12.3", true, 12.3},
        {"1|5", false, 0},     {"abc", false, 0},
        // A number too small for a double is the nearest one, not "no number".
        {"1e-400", true, 0},   {"-1e-400", true, 0},   {"0,5e-320", true, 0.5e-320},
    };
    for (const Case &c : cases) {
        double v = -1;
        EXPECT_EQ(READINPUTNUMBER(c.text, v), c.ok) << c.text;
        if (c.ok) {
            // Compared exactly, not within a tolerance: 12.3 passed through a float would come
            // back as about 12.30000019 and fail.
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

TEST(MainWindow, TypedNumbersTooLargeForADoubleAreToldApart)
{
    // Starts at 7 so that the zero expected after "1e-400" must have been written by the call.
    double v = 7;
    EXPECT_EQ(READTYPEDNUMBER("1e400", v), TTypedNumber::TooLarge);
    EXPECT_EQ(READTYPEDNUMBER("-2,5E+999", v), TTypedNumber::TooLarge);
    EXPECT_EQ(READTYPEDNUMBER("1e-400", v), TTypedNumber::Number);
    EXPECT_EQ(v, 0.0);
    // -0.0 equals 0.0 in the comparison above, so the sign needs a check of its own.
    EXPECT_FALSE(std::signbit(v));
    for (const char *none : {"abc", "1e", "e5", "+-1", "1|5"})
        EXPECT_EQ(READTYPEDNUMBER(none, v), TTypedNumber::NoNumber) << none;
}

// A number in the window language's digit-grouping form is read as the
// grouped number, never as another one; elsewhere either mark is a decimal
// mark. The window's own decimal mark (the system's) never groups.
TEST(MainWindow, DigitGroupingIsReadAsTheGroupedNumber)
{
    // The first argument is the window's decimal mark, the second the language number. GROUPING is
    // 0 where no character groups digits.
    const TNumberNotation english = WINDOWNOTATION(".", 3), german = WINDOWNOTATION(",", 1),
                          italian = WINDOWNOTATION(",", 2), germanOnPoint = WINDOWNOTATION(".", 1);
    EXPECT_EQ(english.GROUPING, ',');
    EXPECT_EQ(german.GROUPING, '.');
    EXPECT_EQ(germanOnPoint.GROUPING, 0);
    EXPECT_EQ(WINDOWNOTATION(",", 3).GROUPING, 0);
    struct Case {
        TNumberNotation notation;
        const char *text;
        bool ok;
        double value;
        const char *entry;  // the text in the window's notation
    };
    // A mark groups only when the digits fit the pattern: in English "10,000" is 10000, while
    // "12,5", "10,00" and "0,500" fall back to a decimal comma. Text that fits neither reading,
    // such as "1,00,000", is refused. The same "1.100" is 1100 in German with a decimal comma, but
    // 1.1 where the system's mark is the point.
    const Case cases[] = {
        {english, "10,000", true, 10000, "10000"},
        {english, "1,000,000.5", true, 1000000.5, "1000000.5"},
        {english, "-1,234", true, -1234, "-1234"},
        {english, "12,000e1", true, 120000, "12000e1"},
        {english, " 12,5 ", true, 12.5, "12.5"},
        {english, "0,500", true, 0.5, "0.500"},
        {english, "10,00", true, 10, "10.00"},
        {english, "1,5e3", true, 1500, "1.5e3"},
        {english, "1,00,000", false, 0, nullptr},
        {english, "1.000,5", false, 0, nullptr},
        {english, "10,000,5", false, 0, nullptr},
        {german, "1.100", true, 1100, "1100"},
        {german, "10.000", true, 10000, "10000"},
        {german, "1.000.000,5", true, 1000000.5, "1000000,5"},
        {german, "12,5", true, 12.5, "12,5"},
        {german, "1.5", true, 1.5, "1,5"},
        {german, "1,100", true, 1.1, "1,100"},
        {german, "1,000.5", false, 0, nullptr},
        {italian, "10.000", true, 10000, "10000"},
        {germanOnPoint, "1.100", true, 1.1, "1.100"},
        {germanOnPoint, "1,100", true, 1.1, "1.100"},
    };
    for (const Case &c : cases) {
        double v = -1;
        EXPECT_EQ(READINPUTNUMBER(c.text, v, c.notation), c.ok) << c.text;
        // Refused rows have a null entry, so it may be compared only in this branch. ENTRYTEXT
        // changes marks and outer blanks but keeps the digits as typed: "0,500" becomes "0.500",
        // not "0.5".
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
            EXPECT_EQ(ENTRYTEXT(c.text, c.notation), c.entry) << c.text;
        }
    }
}

TEST(MainWindow, CalculateParsesEveryFieldOnce)
{
    TModel m;
    FORMCREATE(m, ",", false);
    m.FStartUp.Edit1 = "-10,5";
    m.FStartUp.Edit6 = " 450 ";
    m.FStartUp.Edit9 = "abc";  // not read while the target is off
    // Filled beforehand to show that a successful parse clears the name.
    std::string bad = "x";
    EXPECT_EQ(PARSECALCINPUTS(m, &bad), "");
    EXPECT_EQ(bad, "");
    const TMainWindowValues &v = m.FStartUp.Value;
    EXPECT_EQ(v.Edit1, -10.5);
    EXPECT_EQ(v.Edit2, 40);
    EXPECT_EQ(v.Edit5, 30);
    EXPECT_EQ(v.Edit6, 450);
    EXPECT_EQ(v.Edit9, 0);

    // With the target switched on, Edit9 is read. Its point counts as a decimal mark although the
    // window uses a comma.
    m.FStartUp.CheckBox1 = true;
    m.FStartUp.Edit9 = "72.5";
    EXPECT_EQ(PARSECALCINPUTS(m), "");
    EXPECT_EQ(m.FStartUp.Value.Edit9, 72.5);

    // An altitude with digit grouping in the window's language.
    for (const auto &[sep, language, typed] : {std::tuple{",", 1, "1.200"}, std::tuple{".", 3, "1,200"}}) {
        TModel g;
        FORMCREATE(g, sep, false);
        g.LANGUAGENUM = language;
        g.FStartUp.Edit6 = typed;
        EXPECT_EQ(PARSECALCINPUTS(g), "") << typed;
        // A decimal reading would give 1.2, which is a valid altitude too, so no message would
        // reveal the mistake.
        EXPECT_EQ(g.FStartUp.Value.Edit6, 1200) << typed;
    }
}

TEST(MainWindow, BadFieldRefusesTheStartAndNamesIt)
{
    struct Case {
        const char *field;
        std::string TMainWindow::*text;
        const char *label;
    };
    const Case cases[] = {
        {"Edit1", &TMainWindow::Edit1, "supply air temperature"},
        {"Edit4", &TMainWindow::Edit4, "exhaust air humidity"},
        {"Edit5", &TMainWindow::Edit5, "glycol concentration"},
        {"Edit6", &TMainWindow::Edit6, "altitude"},
    };
    for (const Case &c : cases) {
        TModel m;
        FORMCREATE(m, ".", false);
        // In the rows before Edit6 that field still holds a valid "0". Had the parse stored fields
        // as it went, 123 could be overwritten; it must store nothing unless every field passes.
        m.FStartUp.Value.Edit6 = 123;  // values of the last run stay
        m.FStartUp.*c.text = "1.2.3";
        std::string bad;
        const std::string msg = PARSECALCINPUTS(m, &bad);
        EXPECT_EQ(bad, c.field);
        EXPECT_NE(msg.find(c.label), std::string::npos) << msg;
        EXPECT_NE(msg.find("1.2.3"), std::string::npos) << msg;
        EXPECT_EQ(m.FStartUp.Value.Edit6, 123) << c.field;
    }

    TModel m;
    FORMCREATE(m, ".", false);
    // The empty Edit9 is refused only because the target is on; while it is off the field is
    // ignored.
    m.FStartUp.CheckBox1 = true;
    m.FStartUp.Edit9 = "";
    std::string bad;
    EXPECT_NE(PARSECALCINPUTS(m, &bad), "");
    EXPECT_EQ(bad, "Edit9");
}

TEST(MainWindow, ValuesOutsideTheirRangesRefuseTheStart)
{
    struct Case {
        std::string TMainWindow::*text;
        const char *typed, *field, *range;
    };
    const Case cases[] = {
        {&TMainWindow::Edit1, "99", "Edit1", "-60 to 80"},
        {&TMainWindow::Edit2, "150", "Edit2", "0 to 100 %"},
        {&TMainWindow::Edit4, "-20", "Edit4", "0 to 100 %"},
        {&TMainWindow::Edit5, "95", "Edit5", "10 to 80 %"},
        {&TMainWindow::Edit5, "5", "Edit5", "10 to 80 %"},
        {&TMainWindow::Edit6, "9000", "Edit6", "-500 to 5000 m"},
    };
    for (const Case &c : cases) {
        TModel m;
        FORMCREATE(m, ".", false);
        m.FStartUp.*c.text = c.typed;
        std::string bad;
        const std::string msg = PARSECALCINPUTS(m, &bad);
        EXPECT_EQ(bad, c.field) << msg;
        EXPECT_NE(msg.find(c.range), std::string::npos) << msg;
        EXPECT_NE(msg.find(c.typed), std::string::npos) << msg;
    }
    // The bounds themselves pass; water's hidden concentration is not checked.
    TModel m;
    // One model serves all the parses below, so each edit adds to the earlier ones.
    FORMCREATE(m, ".", false);
    m.FStartUp.Edit6 = "5000";
    m.FStartUp.Edit2 = "100";
    m.FStartUp.Edit1 = "-60";
    // Zero is accepted although it lies below the 10 to 80 % range, whereas "5" in the table above
    // is refused.
    m.FStartUp.Edit5 = "0";  // plain water in the loop
    EXPECT_EQ(PARSECALCINPUTS(m), "");
    m.FStartUp.Edit5 = "80";
    EXPECT_EQ(PARSECALCINPUTS(m), "");
    m.FStartUp.ComboBox1 = positions::Water();
    m.FStartUp.Edit5 = "95";
    EXPECT_EQ(PARSECALCINPUTS(m), "");
}

TEST(MainWindow, HiddenConcentrationOfWaterReadsAsZero)
{
    TModel m;
    FORMCREATE(m, ".", false);
    m.FStartUp.ComboBox1 = positions::Water();
    m.FStartUp.Edit5 = "abc";
    EXPECT_EQ(PARSECALCINPUTS(m), "");
    EXPECT_EQ(m.FStartUp.Value.Edit5, 0);
    // Water does not force the value to zero: a readable number is kept, and only unreadable text
    // becomes 0.
    m.FStartUp.Edit5 = "25";
    EXPECT_EQ(PARSECALCINPUTS(m), "");
    EXPECT_EQ(m.FStartUp.Value.Edit5, 25);
}

// A host with scripted answers, as the window's questions reach the core.
class ScriptedHost : public THost {
public:
    // One answer is used up per question, in order. Queue at least as many as the code will ask,
    // because front() on an empty deque is undefined behaviour.
    std::deque<bool> answers;
    std::vector<std::string> asked;
    bool AskYesNo(const std::string &text, const std::string &) override
    {
        asked.push_back(text);
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
};

TEST(Host, ScriptedAnswersReachTheCoreAndHeadlessSaysNo)
{
    TModel m;
    // A new model already has a host, so the core can ask without a window and gets No.
    EXPECT_FALSE(m.Host->AskYesNo("freeze?", "question"));  // the null host
    ScriptedHost host;
    host.answers = {false, true};
    m.Host = &host;
    EXPECT_FALSE(m.Host->AskYesNo("first", "question"));
    EXPECT_TRUE(m.Host->AskYesNo("second", "question"));
    EXPECT_EQ(host.asked, (std::vector<std::string>{"first", "second"}));
}

}  // namespace
}  // namespace tw
