#include "project/coiledit.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "engine/ascii_case.h"
#include "engine/mainwindow.h"
#include "engine/media.h"
#include "engine/medium.h"
#include "engine/medium_side.h"
#include "engine/numtext.h"
#include "engine/reset.h"
#include "project/kvstext.h"
#include "text/lang.h"
#include "text/placeholders.h"

namespace tw {

namespace {

std::string L(LangKey key) { return FLang().text(key); }

struct TFrame {
    LangKey key;
    const char *code;
};
const TFrame kFrames[] = {{LangKey::MVerzinkt, "VZ"}, {LangKey::MV2A, "V2A"}, {LangKey::MV4A, "V4A"},
                          {LangKey::MMessing, "MES"}, {LangKey::MAlu, "AL"}};

// A decimal integer: blanks around, an optional sign, digits.
bool ReadInt(const std::string &TX, int32_t &V)
{
    const std::string t = TRIMTEXT(TX);
    std::size_t i = !t.empty() && (t[0] == '-' || t[0] == '+') ? 1 : 0;
    if (i >= t.size() || t.size() - i > 9)
        return false;
    for (std::size_t k = i; k < t.size(); ++k)
        if (!std::isdigit(static_cast<unsigned char>(t[k])))
            return false;
    V = std::stoi(t);
    return true;
}

std::string Sec(const char *name, int s) { return name + std::to_string(s); }

// Entries of a fin-spacing list (the steps of LAMAB) and of the geometry list.
constexpr int kSpacingSteps = 5;
constexpr int kGeometries = 5;
constexpr int kFrameEntries = 6;


}  // namespace

// --- Read-back ---------------------------------------------------------------------

namespace {

// Reads fields of the form into a record; after the first field that does
// not read (remembered in bad) it reads no further field.
struct TFormReader {
    const TCoilForm &f;
    std::string bad;

    // A number of an edit (an emptied one reads 0).
    void num(const std::string &field, double &target)
    {
        if (!bad.empty())
            return;
        if (const auto v = f.Number(field))
            target = *v;
        else
            bad = field;
    }
    // A number of a list; blank or "auto" is 0.
    void listNum(const std::string &list, double &target)
    {
        if (!bad.empty())
            return;
        const std::string t = f.ListText(list);
        double v = 0.0;
        if (TRIMTEXT(t).empty() || UpperAscii(TRIMTEXT(t)) == "AUTO")
            target = 0.0;
        else if (READINPUTNUMBER(t, v, f.NOTATION))
            target = v;
        else
            bad = list;
    }
    // A whole number of an edit.
    void integer(const std::string &field, int32_t &target)
    {
        if (!bad.empty())
            return;
        if (!ReadInt(f.Text(field), target))
            bad = field;
    }
};

// The drying section, the name and the construction: geometry, materials,
// thicknesses, sizes and fin spacings.
void ReadConstruction(TFormReader &r, TEingabeDaten &R)
{
    const TCoilForm &f = r.f;
    int32_t pos = 0;
    r.integer("LbDryCoolPos", pos);
    R.DRYCOOLPOS = pos;
    // The drying state counts with a drying section; without one a field
    // that holds no number keeps the record's value.
    const std::pair<const char *, double *> drying[] = {{"EdCoolTemp", &R.DRYCOOLTEMP},
                                                        {"EdCoolHum", &R.DRYCOOLHUMID}};
    for (const auto &[field, target] : drying) {
        if (pos > 0)
            r.num(field, *target);
        else if (const auto v = f.Number(field))
            *target = *v;
    }
    R.CALCMODE = "HRS";
    R.COILNAME = TRIMTEXT(KvsStorableText(f.Text("TxAnlage")));
    R.COILGEOMETRY = f.ListText("ComboBox1");
    R.TUBEMAT = UpperAscii(f.ListText("ComboBox2"));
    r.listNum("ComboBox5", R.TUBTHIK);
    R.FINMAT = UpperAscii(f.ListText("ComboBox3"));
    r.listNum("ComboBox6", R.FINTHIK);
    R.NUMTUBES = 0;
    r.num("Edit1", R.FHEIGHT);
    r.num("Edit2", R.FLENGTH);
    r.num("Edit3", R.MAXBCOIL);
    r.listNum("ComboBox8", R.FINSPACE);
    r.listNum("ComboBox81", R.FINSPACE1);
    r.listNum("ComboBox82", R.FINSPACE2);
    r.listNum("ComboBox83", R.FINSPACE3);
}

// The rows and the row sections; the sections are read only as far as
// needed.
void ReadRows(TFormReader &r, TEingabeDaten &R)
{
    int32_t total = 0;
    r.integer("NuRRtot", total);
    R.NUMROWS = total;
    int32_t r1 = 0, r2 = 0, r3 = 0;
    r.integer("NuRR1", r1);
    if (r1 != 0)
        r.integer("NuRR2", r2);
    if (r1 != 0 && r2 != 0)
        r.integer("NuRR3", r3);
    if (r1 == 0 || r2 == 0) {
        R.NUMSPLITROW = 1;
        R.ROWNUM1 = total;
        R.ROWNUM2 = R.ROWNUM3 = 0;
    } else if (r3 == 0) {
        R.NUMSPLITROW = 2;
        R.ROWNUM1 = r1;
        R.ROWNUM2 = r2;
        R.ROWNUM3 = 0;
    } else {
        R.NUMSPLITROW = 3;
        R.ROWNUM1 = r1;
        R.ROWNUM2 = r2;
        R.ROWNUM3 = r3;
    }
}

// The circuits ("auto" or a number) and the frame material.
void ReadCircuitsAndFrame(TFormReader &r, TEingabeDaten &R)
{
    const TCoilForm &f = r.f;
    if (ISAUTOTEXT(f.Text("Edit10"))) {
        R.NUMCIRC = 0.0;
        R.NUMCIRCAUTO = true;
    } else {
        r.num("Edit10", R.NUMCIRC);
        R.NUMCIRCAUTO = false;
    }
    const std::string frame = f.ListText("ComboBox4");
    for (const TFrame &fr : kFrames)
        if (L(fr.key) == frame)
            R.FRAMEMAT = fr.code;
    // A frame code the list does not offer was shown as it is.
    if (f.Ctl("ComboBox4").index >= kFrameEntries)
        R.FRAMEMAT = frame;
    R.CONNMAT = "CU";
}

// The air (volume, winter and summer inlet) and the medium (pressure-drop
// limit, flow: "auto" or l/h).
void ReadAirAndMedium(TFormReader &r, TEingabeDaten &R)
{
    const TCoilForm &f = r.f;
    r.num("Edit6", R.AIRVOLUME20);
    r.num("Edit7", R.AIRTON);
    r.num("Edit8", R.AIRFON);
    r.num("SEdit7", R.SAIRTON);
    r.num("SEdit8", R.SAIRFON);
    R.AIRTOFF = R.AIRFOFF = R.SAIRTOFF = R.SAIRFOFF = R.APOWER = 0.0;
    r.num("Edit9", R.DPMAXMEDVOR);
    if (R.DPMAXMEDVOR == 0.0)
        R.DPMAXMEDVOR = 150.0;
    if (ISAUTOTEXT(f.Text("Edit11"))) {
        R.QMEDIUM = 0.0;
        R.MEDIAUTO = true;
    } else {
        double q = 0.0;
        r.num("Edit11", q);
        R.QMEDIUM = q / 1000.0;
        R.MEDIAUTO = false;
    }
}

// The list positions of the spacings and thicknesses, and the frame heights.
void ReadListPositions(TFormReader &r, TEingabeDaten &R)
{
    const TCoilForm &f = r.f;
    // A spacing off the list (an entry of its own behind the five steps)
    // keeps the stored index: the project file holds only the steps' indices.
    const auto spacingIndex = [&](const char *list, int32_t &target) {
        const int i = f.Ctl(list).index;
        if (i < kSpacingSteps)
            target = i;
    };
    spacingIndex("ComboBox8", R.LAMELLENABSTANDIND);
    spacingIndex("ComboBox81", R.LAMABSTINV1IND);
    spacingIndex("ComboBox82", R.LAMABSTINV2IND);
    spacingIndex("ComboBox83", R.LAMABSTINV3IND);
    R.LAMELLENSTARKIND = f.Ctl("ComboBox6").index;
    R.ROHRWANDSTARKIND = f.Ctl("ComboBox5").index;
    r.num("Edit4", R.HRAHMENOBEN);
    r.num("Edit5", R.HRAHMENUNTEN);
}

// The heat and the cold feed: switches, target temperatures, feed
// temperatures and flows (l/h), and a power unless it is automatic.
void ReadFeeds(TFormReader &r, TEingabeDaten &R)
{
    const TCoilForm &f = r.f;
    R.USEADDPWR = f.Ctl("CheckBox1").checked ? 1 : 0;
    R.SUSEADDPWR = f.Ctl("CheckBox2").checked ? 1 : 0;
    r.num("Edit12", R.TRGTTEMP);
    r.num("Edit16", R.STRGTTEMP);
    r.num("Edit13", R.ADDPWRON);
    r.num("Edit17", R.SADDPWRON);
    r.num("Edit14", R.ADDPWROFF);
    r.num("Edit18", R.SADDPWROFF);
    // A flow the dialog showed as derived by its case stays derived.
    double qty = 0.0;
    if (!f.FlowIsDerived(15))
        r.num("Edit15", qty);
    R.ADDPWRQTY = qty / 1000.0;
    qty = 0.0;
    if (!f.FlowIsDerived(19))
        r.num("Edit19", qty);
    R.SADDPWRQTY = qty / 1000.0;
    R.ADDPWR = 0.0;
    if (!f.PowerIsAutomatic(20))
        r.num("Edit20", R.ADDPWR);
    R.SADDPWR = 0.0;
    if (!f.PowerIsAutomatic(21))
        r.num("Edit21", R.SADDPWR);
}

}  // namespace

bool READBACKCOIL(const TCoilForm &f, TEingabeDaten &OUT, double FAKTORFLACHRES, std::string *BADFIELD)
{
    TEingabeDaten R = OUT;
    TFormReader r{f, {}};
    ReadConstruction(r, R);
    ReadRows(r, R);
    ReadCircuitsAndFrame(r, R);
    ReadAirAndMedium(r, R);
    ReadListPositions(r, R);
    ReadFeeds(r, R);
    // A changed coil has no designations; the calculation's factors restart.
    R.TAUSCHER1.clear();
    R.TAUSCHER2.clear();
    R.TAUSCHER3.clear();
    R.FAKTFLACHRES = FAKTORFLACHRES;
    R.FAKTPWRRES = R.FAKTALFAINN = R.FAKTALFAAUS = 1.0;
    R.FOULINGAUSSEN = R.FOULINGINNEN = 0.0;
    if (!r.bad.empty()) {
        if (BADFIELD)
            *BADFIELD = r.bad;
        return false;
    }
    OUT = R;
    return true;
}

// --- The round trip ------------------------------------------------------------------

namespace {

void Prepare(const TModel &m, TCoilForm &f, const TCoilEditCall &c)
{
    f.DEZITRENN = m.DEZITRENN;
    f.NOTATION = WINDOWNOTATION(m.DEZITRENN, m.LANGUAGENUM);
    f.VyrCALL = m.VyrCALL;
    f.VDI6022 = m.FStartUp.CheckBox2;
    // The medium the main window holds now; the set-up takes it at the next
    // Calculate.
    double conc = 0.0;
    const int32_t medium = m.FStartUp.ComboBox1;
    f.MEDIUMFREEZING = WaterAt(medium) ? 0.0
                       : READINPUTNUMBER(m.FStartUp.Edit5, conc, f.NOTATION) ? MEDIUMFREEZINGTEMP(conc, medium)
                                                                  : std::numeric_limits<double>::quiet_NaN();
    f.FocusRequest.clear();
    // Nothing refused in an earlier use stays red.
    f.ClearRefusals();
    f.WrittenPower20.clear();
    f.WrittenPower21.clear();
    f.WrittenFlow15.clear();
    f.WrittenFlow19.clear();
    f.Locked.clear();
    if (m.VyrCALL) {
        // The converter would only write into the locked air volume.
        for (const char *n : {"TxAnlage", "ComboBox1", "ComboBox2", "ComboBox5", "ComboBox3", "ComboBox8",
                              "ComboBox81", "ComboBox82", "ComboBox83", "ComboBox6", "Edit1", "Edit2", "Edit3",
                              "Edit4", "Edit5", "Edit6", "Edit10", "Edit11", "Button2"}) {
            f.SetEnabled(n, false);
            f.Locked.insert(n);
        }
    }
    // A value an earlier coil added to a list is not offered again.
    const std::pair<const char *, int> lists[] = {{"ComboBox1", kGeometries}, {"ComboBox4", kFrameEntries},
                                                  {"ComboBox8", kSpacingSteps},
                                                  {"ComboBox81", kSpacingSteps}, {"ComboBox82", kSpacingSteps},
                                                  {"ComboBox83", kSpacingSteps}};
    for (const auto &[n, size] : lists) {
        TCtl &list = f.Ctl(n);
        if (list.items.size() > static_cast<std::size_t>(size))
            list.items.resize(static_cast<std::size_t>(size));
        if (list.index >= size)
            list.index = -1;
    }
    f.Ctl("LbDryCoolPos").text = "0";
    f.SetText("EdCoolTemp", "15");
    f.SetText("EdCoolHum", "90");
    f.Ctl("TabSheet1").text = L(LangKey::Winter);
    f.Ctl("TabSheet2").text = L(LangKey::MitEnergiePlus);
    f.Ctl("TabSheet3").text = L(LangKey::Sommer);
    f.Ctl("TabSheet4").text = L(LangKey::MitEnergieMinus);
    if (c.DRWMODE >= 1 && c.DRWMODE <= 4)
        f.ActivePage = c.DRWMODE;
    f.Ctl("Label1").text = L(LangKey::ETitelWinter);
    f.Ctl("Label51").text = L(LangKey::ETitelSommer);
    f.Ctl("Label45").text = f.Ctl("Label52").text = L(LangKey::AusSoll);
    f.Ctl("Label7").text = L(LangKey::WWPtVorlauf);
    f.Ctl("Label60").text = f.Ctl("Label62").text = L(LangKey::WWPtLeistung);
    f.Ctl("Label48").text = f.Ctl("Label55").text = L(LangKey::WWPtRucklauf);
    f.Ctl("Label8").text = f.Ctl("Label56").text = L(LangKey::WWPtMenge);
    for (const std::string prefix : {"", "Ep", "S", "Sep"}) {
        for (const std::string v : {"Coil", "Kg", "Vol", "Air_in", "Air_out", "Power", "Air_Pa", "Med_on",
                                    "Med_off", "Qty", "Med_kpa"})
            for (int s = 1; s <= 3; ++s)
                f.Ctl(TCoilForm::ValueLabel(prefix, v, s)).text.clear();
        for (int k = 15; k <= 41; ++k)
            f.Ctl(prefix + "Label" + std::to_string(k)).text.clear();
        f.ClearDropMark(prefix);
        f.Ctl(prefix + "NoResultNote").text.clear();
        f.SetVisible(prefix + "NoResultNote", false);
    }
    for (int s = 1; s <= 3; ++s)
        f.Ctl(Sec("Prx", s)).text.clear();
    f.Ctl("ZLEdit2").text.clear();
    f.Ctl("LEdit3").text.clear();
}

std::string Title(const TCoilEditCall &c, bool supply)
{
    return "[" + std::to_string(c.COILNUM) + "] " + L(LangKey::FCoilDataTitle) + " " +
           L(supply ? LangKey::ZlTitle : LangKey::AlTitle);
}

void NewCoil(TCoilForm &f, const TCoilEditCall &c, bool supply)
{
    f.Caption = Title(c, supply);
    f.Ctl("BezAnzlage").text = L(LangKey::CoilTitle);
    f.SetVisible("Button3", false);
    f.SetText("TxAnlage", "");
    f.SetIndex("ComboBox1", 0);
    f.GeoChange();
    const std::pair<const char *, const char *> texts[] = {
        {"Edit1", "1200"}, {"Edit2", "1200"}, {"Edit3", "0"},  {"NuRRtot", "12"}, {"NuRR1", "12"},
        {"NuRR2", "0"},    {"NuRR3", "0"},    {"Edit4", "40"}, {"Edit5", "40"},   {"Edit6", "10000"},
        {"Edit9", "150"},  {"Edit10", "auto"}, {"Edit11", "auto"}};
    for (const auto &[n, t] : texts)
        f.SetText(n, t);
    const int spacing = f.Ctl("ComboBox8").index;
    for (const char *n : {"ComboBox81", "ComboBox82", "ComboBox83"})
        f.SetIndex(n, spacing);
    f.SetText("SEdit7", "0");
    f.SetText("SEdit8", "0");
    f.SetText("Edit7", supply ? "-10" : "22");
    f.SetText("Edit8", supply ? "80" : "45");
    for (const char *b : {"CheckBox1", "CheckBox2"}) {
        f.SetEnabled(b, supply);
        f.SetChecked(b, false);
    }
    for (int k = 12; k <= 19; ++k)
        f.SetText("Edit" + std::to_string(k), "0");
    f.SetText("Edit20", "auto");
    f.SetText("Edit21", "auto");
    f.Ctl("LbDryCoolPos").text = "0";
    f.SetText("EdCoolTemp", "15");
    f.SetText("EdCoolHum", "90");
}

// Shows VALUE in list NAME: the stored index when its entry shows the value,
// else the first entry that does ("auto" shows 0). A value that no entry
// shows (the sizing or a file set it) becomes an entry of its own, so it is
// shown and read back as it is. Without a positive value the stored index
// counts; an index beyond the list selects the first entry, as a failed
// lookup does.
void ShowListValue(TCoilForm &f, const char *name, double value, int stored)
{
    TCtl &c = f.Ctl(name);
    const int size = static_cast<int>(c.items.size());
    const auto shows = [&](int i) {
        if (i < 0 || i >= size)
            return false;
        const std::string t = TRIMTEXT(c.items[static_cast<std::size_t>(i)]);
        double v = 0.0;
        if (t.empty() || UpperAscii(t) == "AUTO")
            return value == 0.0;
        return READINPUTNUMBER(t, v, f.NOTATION) && std::fabs(v - value) < 1e-9;
    };
    if (!(std::isfinite(value) && value > 0.0) || shows(stored)) {
        f.SetIndex(name, stored >= 0 && stored < size ? stored : 0);
        return;
    }
    for (int i = 0; i < size; ++i) {
        if (shows(i)) {
            f.SetIndex(name, i);
            return;
        }
    }
    c.items.push_back(FLOATTOSTRLAMAB(value, f.DEZITRENN));
    f.SetIndex(name, size);
}

// Selects the geometry list's entry for CODE, written with or without the
// list's "P"; a code the list does not offer is shown as it is.
void ShowGeometry(TCoilForm &f, const std::string &CODE)
{
    TCtl &c = f.Ctl("ComboBox1");
    int i = STRINDEX(CODE, c.items);
    if (i < 0)
        i = STRINDEX("P" + CODE, c.items);
    if (i < 0 && !TRIMTEXT(CODE).empty()) {
        c.items.push_back(CODE);
        i = static_cast<int>(c.items.size()) - 1;
    }
    f.SetIndex("ComboBox1", i >= 0 ? i : 0);
}

void ExistingInputs(const TModel &m, TCoilForm &f, const TCoilEditCall &c, bool supply)
{
    const TEingabeDaten &W = c.W;
    const std::string &dz = m.DEZITRENN;
    auto numText = [&](double v) { return PLAINNUMBERTEXT(v, dz); };
    auto oneDec = [&](double v) { return ONEDECIMALTEXT(v, dz); };
    f.Caption = Title(c, supply);
    f.SetEnabled("CheckBox1", supply);
    f.SetEnabled("CheckBox2", supply);
    f.Ctl("LbNumSplitRow").text = std::to_string(W.NUMSPLITROW);
    f.Ctl("LbDryCoolPos").text = std::to_string(W.DRYCOOLPOS);
    f.SetText("EdCoolTemp", FLOATTOPRNSTR(W.DRYCOOLTEMP, 2, dz));
    f.SetText("EdCoolHum", FLOATTOPRNSTR(W.DRYCOOLHUMID, 2, dz));
    f.SetText("TxAnlage", W.COILNAME);
    ShowGeometry(f, W.COILGEOMETRY);
    f.GeoChange();
    f.SelectByText("ComboBox2", W.TUBEMAT);
    f.SelectByText("ComboBox3", W.FINMAT);
    ShowListValue(f, "ComboBox8", W.FINSPACE, W.LAMELLENABSTANDIND);
    ShowListValue(f, "ComboBox81", W.FINSPACE1, W.LAMABSTINV1IND);
    ShowListValue(f, "ComboBox82", W.FINSPACE2, W.LAMABSTINV2IND);
    ShowListValue(f, "ComboBox83", W.FINSPACE3, W.LAMABSTINV3IND);
    int frame = -1;
    for (const TFrame &fr : kFrames) {
        if (UpperAscii(W.FRAMEMAT) == fr.code) {
            const int i = STRINDEX(L(fr.key), f.Ctl("ComboBox4").items);
            frame = i >= 0 ? i : 0;
        }
    }
    if (frame < 0 && !TRIMTEXT(W.FRAMEMAT).empty()) {
        f.Ctl("ComboBox4").items.push_back(W.FRAMEMAT);
        frame = static_cast<int>(f.Ctl("ComboBox4").items.size()) - 1;
    }
    if (frame < 0)
        frame = 0;
    f.SetIndex("ComboBox4", frame);
    ShowListValue(f, "ComboBox5", W.TUBTHIK, W.ROHRWANDSTARKIND);
    ShowListValue(f, "ComboBox6", W.FINTHIK, W.LAMELLENSTARKIND);
    f.SetText("Edit4", numText(W.HRAHMENOBEN));
    f.SetText("Edit5", numText(W.HRAHMENUNTEN));
    f.SetText("Edit1", numText(W.FHEIGHT));
    f.SetText("Edit2", numText(W.FLENGTH));
    f.SetText("Edit3", numText(W.MAXBCOIL));
    f.SetText("NuRRtot", numText(W.NUMROWS));
    f.SetText("NuRR1", std::to_string(W.ROWNUM1));
    f.SetText("NuRR2", std::to_string(W.ROWNUM2));
    f.SetText("NuRR3", std::to_string(W.ROWNUM3));
    f.SetText("Edit6", numText(W.AIRVOLUME20));
    f.SetText("Edit9", numText(W.DPMAXMEDVOR));
    f.SetText("Edit7", numText(W.AIRTON));
    f.SetText("Edit8", numText(W.AIRFON));
    f.SetText("SEdit7", numText(W.SAIRTON));
    f.SetText("SEdit8", numText(W.SAIRFON));
    f.SetChecked("CheckBox1", W.USEADDPWR == 1);
    f.SetChecked("CheckBox2", W.SUSEADDPWR == 1);
    f.SetText("Edit12", oneDec(W.TRGTTEMP));
    f.SetText("Edit16", oneDec(W.STRGTTEMP));
    f.SetText("Edit13", oneDec(W.ADDPWRON));
    f.SetText("Edit17", oneDec(W.SADDPWRON));
    f.SetText("Edit14", oneDec(W.ADDPWROFF));
    f.SetText("Edit18", oneDec(W.SADDPWROFF));
    // A feed flow left to the calculation shows the flow its case derived
    // from the feed's temperatures (l/h), taken from the case's own record.
    const auto flow = [&](double given, const TEingabeDaten &fed, double derived, std::string &written) {
        std::string text = numText(std::trunc(1000.0 * given + 0.5));
        if (given == 0.0 && derived != 0.0 && std::isfinite(derived) && !TRIMTEXT(fed.TAUSCHER1).empty()) {
            text = WHOLENUMBERTEXT(1000.0 * derived, dz);
            written = text;
        }
        return text;
    };
    f.SetText("Edit15", flow(W.ADDPWRQTY, c.EPW, c.EPW.ADDPWRQTY, f.WrittenFlow15));
    f.SetText("Edit19", flow(W.SADDPWRQTY, c.SEP, c.SEP.SADDPWRQTY, f.WrittenFlow19));
    // An automatic feed power shows what its case computed, taken from the
    // case's own record.
    std::string power = oneDec(W.ADDPWR);
    if (W.ADDPWR == 0.0 && !TRIMTEXT(c.EPW.TAUSCHER1).empty()) {
        power = oneDec(c.EPW.CADDPWR);
        f.WrittenPower20 = power;
    }
    f.SetText("Edit20", power);
    power = oneDec(W.SADDPWR);
    if (W.SADDPWR == 0.0 && !TRIMTEXT(c.SEP.TAUSCHER1).empty()) {
        power = oneDec(c.SEP.CSADDPWR);
        f.WrittenPower21 = power;
    }
    f.SetText("Edit21", power);
    f.SetText("Edit10", W.NUMCIRC == 0.0 || W.NUMCIRCAUTO ? "auto" : numText(W.NUMCIRC));
    f.SetText("Edit11", W.MEDIAUTO ? "auto" : numText(1000.0 * W.QMEDIUM));
    f.Ctl("ZLEdit2").text = numText(W.FLENGTH);
    f.Ctl("LEdit3").text =
        W.MAXBCOIL != 0.0 ? numText(W.MAXBCOIL) : WHOLENUMBERTEXT(W.FLENGTH + W.CARTER1 + 60.0, dz);
    // The chart shows a case's profile, or why the case has none.
    bool reasons = false;
    for (int mode = 1; mode <= 4; ++mode)
        reasons = reasons || !CASEREASON(m, mode).empty();
    f.SetVisible("Button3", !c.W.TAUSCHER1.empty() || !c.EPW.TAUSCHER1.empty() || !c.S.TAUSCHER1.empty() ||
                                !c.SEP.TAUSCHER1.empty() || reasons);
}

const std::string &Designation(const TEingabeDaten &R, int s)
{
    return s == 1 ? R.TAUSCHER1 : s == 2 ? R.TAUSCHER2 : R.TAUSCHER3;
}

struct TSectionValues {
    double GEWICHT, VOLINT, AIRTON, AIRFON, AIRTOFF, AIRFOFF, PWR, AIRPA, AIRPAFEUCHT, MEDON, MEDOFF, MEDKPA,
        PREIS;
};

TSectionValues SectionOf(const TEingabeDaten &R, int s)
{
    if (s == 1)
        return {R.GEWICHT1, R.VOLINT1,      R.AIRTON1, R.AIRFON1,  R.AIRTOFF1, R.AIRFOFF1, R.PWR1,
                R.AIRPA1,   R.AIRPAFEUCHT1, R.MEDON1,  R.MEDOFF1, R.MEDKPA1,  R.PREIS1};
    if (s == 2)
        return {R.GEWICHT2, R.VOLINT2,      R.AIRTON2, R.AIRFON2,  R.AIRTOFF2, R.AIRFOFF2, R.PWR2,
                R.AIRPA2,   R.AIRPAFEUCHT2, R.MEDON2,  R.MEDOFF2, R.MEDKPA2,  R.PREIS2};
    return {R.GEWICHT3, R.VOLINT3,      R.AIRTON3, R.AIRFON3,  R.AIRTOFF3, R.AIRFOFF3, R.PWR3,
            R.AIRPA3,   R.AIRPAFEUCHT3, R.MEDON3,  R.MEDOFF3, R.MEDKPA3,  R.PREIS3};
}

// A case's record holds results when its first row section has a designation.
bool HasResults(const TEingabeDaten &R) { return !TRIMTEXT(R.TAUSCHER1).empty(); }

void Results(const TModel &m, TCoilForm &f, const TCoilEditCall &c)
{
    const std::string &dz = m.DEZITRENN;
    auto oneDec = [&](double v) { return ONEDECIMALTEXT(v, dz); };
    // Whole numbers rounded as the schematic and the data sheets round them.
    auto whole = [&](double v) { return WHOLENUMBERTEXT(v, dz); };
    const std::string deg = " \xC2\xB0" "C";
    const LangKey rowKeys[] = {LangKey::Luft_ein,     LangKey::Luft_aus,   LangKey::Leistung,
                               LangKey::Druckabfall,  LangKey::Medium_ein, LangKey::Medium_aus,
                               LangKey::Medium_Menge, LangKey::MDruckabfall};
    // Caption labels by row (designation first) and section.
    const int captions[9][3] = {{15, 16, 17}, {20, 18, 34}, {21, 19, 35}, {22, 28, 36}, {23, 29, 37},
                                {24, 30, 38}, {25, 31, 39}, {26, 32, 40}, {27, 33, 41}};
    const TEingabeDaten *records[4] = {&c.W, &c.EPW, &c.S, &c.SEP};
    const char *prefixes[4] = {"", "Ep", "S", "Sep"};
    const std::string qty = PLAINNUMBERTEXT(std::trunc(1000.0 * c.W.QMEDIUM + 0.5), dz) + " l/h";
    // The tabs of cases without results show no values, only the row captions.
    const bool calculated[4] = {HasResults(c.W), HasResults(c.EPW), c.W.SAIRTON != 0.0 && HasResults(c.S),
                                HasResults(c.SEP)};
    for (int s = 1; s <= 3; ++s) {
        bool present = false;
        for (const TEingabeDaten *r : records)
            present = present || !Designation(*r, s).empty();
        if (!present)
            continue;
        f.Ctl("Label" + std::to_string(captions[0][s - 1])).text =
            L(LangKey::Tauscherbezeichnung) + " (" + std::to_string(s) + ")";
        for (int row = 1; row < 9; ++row)
            f.Ctl("Label" + std::to_string(captions[row][s - 1])).text = L(rowKeys[row - 1]);
        const double price = SectionOf(c.W, s).PREIS;
        if (price > 0.0)
            f.Ctl(Sec("Prx", s)).text = TRIMTEXT(PLAINNUMBERTEXT(std::trunc(price + 0.5), dz)) + " \xE2\x82\xAC";
        const bool shown[4] = {
            calculated[0] && (s == 1 || !Designation(c.W, s).empty()),
            calculated[1] && (s == 1 || c.W.USEADDPWR == 1),
            calculated[2],
            calculated[3] && (s == 1 || c.W.SUSEADDPWR != 0),
        };
        for (int t = 0; t < 4; ++t) {
            if (!shown[t])
                continue;
            const TEingabeDaten &R = *records[t];
            const TSectionValues v = SectionOf(R, s);
            const std::string p = prefixes[t];
            auto set = [&](const char *name, const std::string &text) {
                f.Ctl(TCoilForm::ValueLabel(p, name, s)).text = text;
            };
            set("Coil", Designation(R, s));
            if (t == 0) {
                set("Kg", oneDec(v.GEWICHT) + " kg");
                set("Vol", oneDec(v.VOLINT) + " l");
            }
            set("Air_in", oneDec(v.AIRTON) + deg + " / " + whole(v.AIRFON) + " %");
            set("Air_out", oneDec(v.AIRTOFF) + deg + " / " + whole(v.AIRFOFF) + " %");
            set("Power", oneDec(v.PWR) + " kW");
            set("Air_Pa", whole(v.AIRPA) + "/" + whole(v.AIRPAFEUCHT) + " Pa");
            set("Med_on", oneDec(v.MEDON) + deg);
            set("Med_off", oneDec(v.MEDOFF) + deg);
            set("Qty", qty);
            set("Med_kpa", oneDec(v.MEDKPA) + " kPa");
        }
    }
    // A case whose medium pressure drop passes the coil's limit: its values
    // red, and a line under them that names the case and both numbers.
    const LangKey caseNames[4] = {LangKey::Winterdaten, LangKey::WinterdatenMitEnergie, LangKey::Sommerdaten,
                                  LangKey::SommerdatenMitEnergie};
    for (int t = 0; t < 4; ++t) {
        const TEingabeDaten &R = *records[t];
        if (!calculated[t] || !MEDIUMDROPABOVELIMIT(R))
            continue;
        for (int s = 1; s <= 3; ++s) {
            TCtl &value = f.Ctl(TCoilForm::ValueLabel(prefixes[t], "Med_kpa", s));
            if (!value.text.empty())
                value.colour = COILFORM_RED;
        }
        TCtl &note = f.Ctl(std::string(prefixes[t]) + "MedKpaNote");
        note.colour = COILFORM_RED;
        note.text =
            fillPlaceholders(L(LangKey::DruckUeberMax), {{placeholder::Case, L(caseNames[t])},
                                                         {placeholder::Kpa, oneDec(COILMEDIUMDROP(R))},
                                                         {placeholder::Max, TRIMTEXT(NUMBERTEXT(MEDIUMDROPLIMIT(R), dz))}});
    }
    // A page whose case ended without results says why, in their place.
    for (int t = 0; t < 4; ++t) {
        const std::string &reason = CASEREASON(m, t + 1);
        if (calculated[t] || reason.empty())
            continue;
        const std::string note = std::string(prefixes[t]) + "NoResultNote";
        f.Ctl(note).text = L(LangKey::CaseNoResults) + ":\n" + reason;
        f.SetVisible(note, true);
    }
    for (int t = 1; t < 4; ++t) {
        const std::string p = prefixes[t];
        for (int k = 15; k <= 41; ++k)
            f.Ctl(p + "Label" + std::to_string(k)).text = f.Text("Label" + std::to_string(k));
        if (!calculated[t])
            continue;
        for (int s = 1; s <= 3; ++s) {
            f.Ctl(TCoilForm::ValueLabel(p, "Kg", s)).text = f.Text(Sec("Kg", s));
            f.Ctl(TCoilForm::ValueLabel(p, "Vol", s)).text = f.Text(Sec("Vol", s));
        }
        if (p != "S") {
            f.Ctl(p + "Coil2").text = f.Text("SCoil2");
            f.Ctl(p + "Coil3").text = f.Text("SCoil3");
        }
    }
}

}  // namespace

TCoilEditResult COILDATAEDIT(TModel &M, TCoilForm &f, const TCoilEditCall &c, const std::function<void()> &SHOWMODAL)
{
    const bool supply = c.WRKIN == "ZL";
    f.Filling = true;
    Prepare(M, f, c);
    if (c.W.CALCMODE == "NEWZL" || c.W.CALCMODE == "NEWAL") {
        NewCoil(f, c, supply);
    } else {
        ExistingInputs(M, f, c, supply);
        Results(M, f, c);
    }
    f.Filling = false;
    f.FocusRequest.clear();  // requests of the fill's own reactions
    f.Ctl("RetVar").text = "ABB";
    f.FormShow();
    if (SHOWMODAL)
        SHOWMODAL();
    // A refusal ends with the dialog, however it was closed.
    f.ClearRefusals();

    TCoilEditResult result;
    if (f.Text("RetVar") != "OK")
        return result;
    const std::string name = TRIMTEXT(KvsStorableText(f.Text("TxAnlage")));
    if (!f.Text("Coil1").empty()) {
        f.SetIndex("ComboBox1", -1);
        result.OUTCOME = TCoilEditOutcome::NameOnly;
        result.RECORD = c.W;
        result.RECORD.COILNAME = name;
        return result;
    }
    // Every field is read before anything in the model changes; the OK
    // button has checked them already, so a failure here takes nothing over.
    TEingabeDaten parsed;
    if (!READBACKCOIL(f, parsed, M.FAKTORFLACHRES, nullptr))
        return result;
    const std::optional<TEingabeDaten> emptied = CLEARNEWENTRY(M, c.WRKIN, c.COILNUM);
    if (!emptied)
        return result;
    M.FStartUp.RadioButton7Enabled = false;
    CLEARCALCS(M, true, true, true, true, true, true);
    TEingabeDaten R = *emptied;
    // The emptied entry keeps results of the coil that held this number before.
    CLEARRESULTFIELDS(R);
    READBACKCOIL(f, R, M.FAKTORFLACHRES, nullptr);
    f.SetIndex("ComboBox1", -1);
    result.OUTCOME = TCoilEditOutcome::FullRecord;
    result.RECORD = R;
    return result;
}

}  // namespace tw
