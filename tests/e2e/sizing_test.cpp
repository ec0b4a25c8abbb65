// Every reference project sized to EN 308 targets from 45 to 80 % with every
// case ticked: the design kept carries the labels and the class that a plain
// Calculate of the sized coils gives, no coil is deeper than the sizing's
// maximum, and a target out of reach is explained.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/ascii_case.h"
#include "engine/numtext.h"
#include "project/coiledit.h"
#include "project/coilform.h"
#include "system/autosize.h"
#include "tests/e2e/headless_run.h"
#include "tests/e2e/reference_projects.h"
#include "text/lang.h"

namespace tw::reference {
namespace {

const int TARGETS[] = {45, 55, 60, 65, 68, 70, 75, 80};

// Only fills the start-up form; the sizing itself happens in the next Calculate. The two radio
// buttons are set as a pair so that exactly one of them is on.
void TargetOn(TModel &M, int target)
{
    M.FStartUp.CheckBox1 = true;
    M.FStartUp.RadioButton5 = false;
    M.FStartUp.RadioButton6 = true;
    // A whole number has no decimal separator, so the text reads the same whether the project uses
    // "." or ",".
    M.FStartUp.Edit9 = std::to_string(target);
}

// True when a message begins like one of the two sizing explanations. The texts come from the
// language in force at the call, so this has to run under the language the messages were written
// in.
bool Explained(const std::vector<std::string> &messages)
{
    // Only the part before the placeholder can be compared, because the message carries the number
    // in its place. A text without the placeholder is compared whole, since find then gives npos.
    const auto head = [](LangKey key) {
        const std::string t = FLang().text(key);
        return t.substr(0, t.find("@TARGET@"));
    };
    for (const std::string &m : messages)
        if (m.rfind(head(LangKey::SizeMaxDepth), 0) == 0 || m.rfind(head(LangKey::SizeNoGain), 0) == 0)
            return true;
    return false;
}

class SizedReferenceProject : public testing::TestWithParam<std::string> {};

TEST_P(SizedReferenceProject, KeepsARatedDesignOrSaysWhyTheTargetIsOutOfReach)
{
    for (int target : TARGETS) {
        SCOPED_TRACE("target " + std::to_string(target));
        // A new run for each target, so every sizing starts from the coils stored in the file and
        // not from those the previous target left behind.
        THeadlessRun run;
        std::string error;
        ASSERT_TRUE(run.Open(ReferencePath(GetParam()), &error)) << error;
        TargetOn(run.M, target);
        run.Calculate();
        const TModel &M = run.M;

        // Label and class are copied because M refers to the live model, which the second
        // Calculate below overwrites.
        const std::string label = M.FStartUp.WEN308;
        const std::string hclass = M.FStartUp.LbHClass;
        EXPECT_EQ(label, TRIMTEXT(NUMBERTEXT(M.EFF525, M.DEZITRENN)) + " %");
        EXPECT_EQ(hclass, M.HCLASS_2020);
        EXPECT_TRUE(hclass.size() == 2 && hclass[0] == 'H') << hclass;
        for (int n = 1; n <= M.NUMCOILSZL; ++n)
            EXPECT_LE(M.ZLEGARR[n].NUMROWS, MAXSIZINGROWS);
        for (int n = 1; n <= M.NUMCOILSAL; ++n)
            EXPECT_LE(M.ALEGARR[n].NUMROWS, MAXSIZINGROWS);
        // Checked in both directions: a missed target needs an explanation, and a reached one must
        // not have any. The number decides, not its label: 69.96 against 70 counts as missed,
        // however it is printed.
        EXPECT_EQ(Explained(run.Host.Messages), M.EFF525 < target) << label;

        // The same coils calculated without a target.
        run.M.FStartUp.CheckBox1 = false;
        run.Host.Messages.clear();
        // Runs on the coils as the sizing left them in the model, so equal texts show that the
        // kept design was rated like any other project.
        run.Calculate();
        EXPECT_EQ(run.M.FStartUp.WEN308, label);
        EXPECT_EQ(run.M.FStartUp.LbHClass, hclass);
    }
}

// The construction and operating inputs of a coil record, by name.
struct TInput {
    const char *name;
    // Gives the value as text, so that numbers, whole numbers and strings can share one list and
    // one comparison.
    std::function<std::string(const TEingabeDaten &)> get;
};

std::vector<TInput> Inputs()
{
    const auto num = [](double TEingabeDaten::*f) {
        // The member pointer is captured by value because the getter outlives this call.
        // std::to_string writes six decimals, 2.5 as "2.500000", so smaller differences do not
        // count as a change.
        return [f](const TEingabeDaten &e) { return std::to_string(e.*f); };
    };
    const auto text = [](std::string TEingabeDaten::*f) {
        return [f](const TEingabeDaten &e) { return e.*f; };
    };
    const auto whole = [](int32_t TEingabeDaten::*f) {
        return [f](const TEingabeDaten &e) { return std::to_string(e.*f); };
    };
    return {
        {"COILNAME", text(&TEingabeDaten::COILNAME)},
        {"TUBEMAT", text(&TEingabeDaten::TUBEMAT)},
        {"FINMAT", text(&TEingabeDaten::FINMAT)},
        {"FRAMEMAT", text(&TEingabeDaten::FRAMEMAT)},
        {"TUBTHIK", num(&TEingabeDaten::TUBTHIK)},
        {"FINTHIK", num(&TEingabeDaten::FINTHIK)},
        {"FINSPACE", num(&TEingabeDaten::FINSPACE)},
        {"FINSPACE1", num(&TEingabeDaten::FINSPACE1)},
        {"FINSPACE2", num(&TEingabeDaten::FINSPACE2)},
        {"FINSPACE3", num(&TEingabeDaten::FINSPACE3)},
        {"NUMROWS", num(&TEingabeDaten::NUMROWS)},
        {"NUMSPLITROW", whole(&TEingabeDaten::NUMSPLITROW)},
        {"ROWNUM1", whole(&TEingabeDaten::ROWNUM1)},
        {"ROWNUM2", whole(&TEingabeDaten::ROWNUM2)},
        {"ROWNUM3", whole(&TEingabeDaten::ROWNUM3)},
        {"FHEIGHT", num(&TEingabeDaten::FHEIGHT)},
        {"FLENGTH", num(&TEingabeDaten::FLENGTH)},
        {"AIRVOLUME20", num(&TEingabeDaten::AIRVOLUME20)},
        {"AIRTON", num(&TEingabeDaten::AIRTON)},
        {"AIRFON", num(&TEingabeDaten::AIRFON)},
        {"SAIRTON", num(&TEingabeDaten::SAIRTON)},
        {"SAIRFON", num(&TEingabeDaten::SAIRFON)},
        {"DPMAXMEDVOR", num(&TEingabeDaten::DPMAXMEDVOR)},
        {"HRAHMENOBEN", num(&TEingabeDaten::HRAHMENOBEN)},
        {"HRAHMENUNTEN", num(&TEingabeDaten::HRAHMENUNTEN)},
    };
}

// The inputs whose values differ between A and B.
std::vector<std::string> Changed(const TEingabeDaten &A, const TEingabeDaten &B)
{
    // Names come out in the order of Inputs(), with COILGEOMETRY last; expected lists must keep
    // that order, as the vectors are compared element by element.
    std::vector<std::string> out;
    for (const TInput &i : Inputs())
        if (i.get(A) != i.get(B))
            out.push_back(i.name);
    // Letter case is ignored, and B may carry a "P" in front of A's name: "3012" turning into
    // "P3012" is no change, while the reverse is reported. A is therefore the record before the
    // dialog and B the one after.
    if (UpperAscii(A.COILGEOMETRY) != UpperAscii(B.COILGEOMETRY) &&
        "P" + UpperAscii(A.COILGEOMETRY) != UpperAscii(B.COILGEOMETRY))
        out.push_back("COILGEOMETRY");
    return out;
}

// Opens exhaust coil 1 in the coil data dialog, lets USER act and presses OK.
TCoilEditResult EditExhaustCoil(TModel &M, const std::function<void(TCoilForm &)> &USER)
{
    TCoilForm form;
    form.DEZITRENN = M.DEZITRENN;
    form.ApplyLanguageTexts(M.LAMAB);
    TCoilEditCall call;
    call.W = M.ALEGARR[1];
    call.EPW = M.EPALEGARR[1];
    call.S = M.SALEGARR[1];
    call.SEP = M.SEPALEGARR[1];
    call.WRKIN = "AL";
    // The callback plays the user's part while the dialog is open: first the edits, then OK. If OK
    // does not close the form, the failure prints the field that asks for the focus.
    return COILDATAEDIT(M, form, call, [&] {
        USER(form);
        EXPECT_TRUE(form.OkClick().close) << form.FocusRequest;
    });
}

TEST(SizedCoilInTheDialog, ShowsAndKeepsEveryValueAndTakesOverOnlyTheChangedField)
{
    THeadlessRun run;
    ASSERT_TRUE(run.Open(ReferencePath("REF_1X1_WATER.KVS")));
    // 45 %: the coils lose rows and get wider fins than any stored index says.
    TargetOn(run.M, 45);
    run.Calculate();
    TModel &M = run.M;
    // A copy, because each case below overwrites the coil in the model.
    const TEingabeDaten sized = M.ALEGARR[1];
    // The project is built with 2.5 mm spacing; had the sizing kept it, the first case would not
    // show a spacing that sizing chose.
    ASSERT_NE(sized.FINSPACE, 2.5);

    struct TCase {
        const char *what;
        double spacing;  // put into the coil first (a file may hold any); 0: as sized
        std::function<void(TCoilForm &)> user;
        std::vector<std::string> changed;
    };
    const TCase cases[] = {
        {"air volume", 0.0, [](TCoilForm &f) { f.UserText("Edit6", "9000"); }, {"AIRVOLUME20"}},
        {"off the list", 1.8, [](TCoilForm &f) { f.UserText("Edit6", "9000"); }, {"AIRVOLUME20"}},
        // The sections take the coil's new spacing, as the dialog does.
        {"spacing chosen", 1.8, [](TCoilForm &f) { f.UserActivate("ComboBox8", 2); }, {"FINSPACE", "FINSPACE1"}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.what);
        TEingabeDaten coil = sized;
        if (c.spacing > 0.0)
            coil.FINSPACE = coil.FINSPACE1 = c.spacing;
        // All four records handed to the dialog start out equal, so any difference found
        // afterwards comes from the dialog.
        M.ALEGARR[1] = M.EPALEGARR[1] = M.SALEGARR[1] = M.SEPALEGARR[1] = coil;
        std::string shown;
        const TCoilEditResult r = EditExhaustCoil(M, [&](TCoilForm &f) {
            // Read before the user acts, since the last case picks another entry in this same
            // list.
            shown = f.ListText("ComboBox8");
            c.user(f);
        });
        EXPECT_EQ(shown, FLOATTOSTRLAMAB(coil.FINSPACE, M.DEZITRENN));
        ASSERT_EQ(r.OUTCOME, TCoilEditOutcome::FullRecord);
        // The full list is compared, so a field altered on the side fails too: with 1.8 in the
        // coil and only the air volume typed, FINSPACE must come back as 1.8.
        EXPECT_EQ(Changed(coil, r.RECORD), c.changed);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryTarget, SizedReferenceProject,
                         testing::Values("REF_1X1_WATER.KVS", "REF_2X2_FEED.KVS", "REF_1X1_DRYSPLIT.KVS",
                                         "REF_1X1_WET.KVS", "REF_4X2_UNEQUAL.KVS", "REF_32X32.KVS"),
                         [](const testing::TestParamInfo<std::string> &info) {
                             // Drops "REF_" in front and ".KVS" behind, as a test name may not
                             // contain a dot: "REF_1X1_WATER.KVS" has 17 characters, so 9 are kept
                             // from position 4, giving "1X1_WATER".
                             std::string name = info.param.substr(4, info.param.size() - 8);
                             return name;
                         });

}  // namespace
}  // namespace tw::reference
