#include "engine/reset.h"

#include <algorithm>
#include <cctype>

namespace tw {

namespace {

// Entries 1..n of a side, n kept inside 0..32 whatever the count says.
int LiveEntries(int32_t count) { return std::clamp<int32_t>(count, 0, MAXCOILS); }

void FillAll(TCoilList &list, const TEingabeDaten &tpl)
{
    for (int n = 1; n <= MAXCOILS; ++n)
        list[n] = tpl;
}

// One case group: its supply and exhaust list, the supply-only list whose
// designations go with it, and the list that takes a whole copy of every
// cleared entry (freezing limit, drying).
struct TGroup {
    TCoilList *supply;
    TCoilList *exhaust;
    TCoilList *supplyOnly;
    TCoilList *supplyCopy;
    TCoilList *exhaustCopy;
    bool master;  // the master lists also reset TOBFLAECH
};

}  // namespace

TEingabeDaten RESETTEMPLATE(const TModel &m)
{
    TEingabeDaten t;
    t.CALCMODE = "HRS";
    t.FAKTALFAINN = 1.0;
    t.FAKTALFAAUS = 1.0;
    t.FAKTPWRRES = 1.0;
    t.FAKTFLACHRES = m.FAKTORFLACHRES;
    t.TOBFLAECH = 9999.0;
    return t;
}

void CLEARDESIGNATIONS(TEingabeDaten &E)
{
    E.TAUSCHER1.clear();
    E.TAUSCHER2.clear();
    E.TAUSCHER3.clear();
}

void CLEARRESULTFIELDS(TEingabeDaten &E)
{
    CLEARDESIGNATIONS(E);
    E.VOLINT1 = E.VOLINT2 = E.VOLINT3 = 0.0;
    E.CONNIN1 = E.CONNIN2 = E.CONNIN3 = 0;
    E.CONNOUT1 = E.CONNOUT2 = E.CONNOUT3 = 0;
    E.CONNNUM1 = E.CONNNUM2 = E.CONNNUM3 = 0;
    E.AIRTON1 = E.AIRTON2 = E.AIRTON3 = 0.0;
    E.AIRFON1 = E.AIRFON2 = E.AIRFON3 = 0.0;
    E.AIRTOFF1 = E.AIRTOFF2 = E.AIRTOFF3 = 0.0;
    E.AIRFOFF1 = E.AIRFOFF2 = E.AIRFOFF3 = 0.0;
    // The outlet air volumes are results too: kept, a case without results
    // carried those of whatever file was opened before.
    E.AIRVOLOFF1 = E.AIRVOLOFF2 = E.AIRVOLOFF3 = 0.0;
    E.TUBEWTHICK1 = E.TUBEWTHICK2 = E.TUBEWTHICK3 = 0.0;
    E.FINTHICK1 = E.FINTHICK2 = E.FINTHICK3 = 0.0;
    E.AIRPA1 = E.AIRPA2 = E.AIRPA3 = 0.0;
    E.AIRPAFEUCHT1 = E.AIRPAFEUCHT2 = E.AIRPAFEUCHT3 = 0.0;
    E.PWR1 = E.PWR2 = E.PWR3 = 0.0;
    E.MEDON1 = E.MEDON2 = E.MEDON3 = 0.0;
    E.MEDOFF1 = E.MEDOFF2 = E.MEDOFF3 = 0.0;
    E.MEDKPA1 = E.MEDKPA2 = E.MEDKPA3 = 0.0;
    E.MEDSPEED1 = E.MEDSPEED2 = E.MEDSPEED3 = 0.0;
    E.GEWICHT1 = E.GEWICHT2 = E.GEWICHT3 = 0.0;
    E.TIEFE1 = E.TIEFE2 = E.TIEFE3 = 0.0;
    E.PREIS1 = E.PREIS2 = E.PREIS3 = 0.0;
    E.FEHLER = 0;
    E.CARTER1 = E.CARTER2 = E.CARTER3 = 0.0;
    E.KONDENSAT = 0.0;
    E.KONDENSAT1 = E.KONDENSAT2 = E.KONDENSAT3 = 0.0;
    // MSTARR stays: the medium's freezing temperature is set-up's, not a
    // result, and the cases and sizing passes that reset their records
    // before they calculate them are not followed by another set-up.
    E.KWERT1 = E.KWERT2 = E.KWERT3 = 0.0;
    E.FLACHE1 = E.FLACHE2 = E.FLACHE3 = 0.0;
}

void CLEARRESULTSKEEPINGERROR(TEingabeDaten &E)
{
    const int32_t code = E.FEHLER;
    const std::string text = E.FEHLERTEXT;
    CLEARRESULTFIELDS(E);
    E.FEHLER = code;
    E.FEHLERTEXT = text;
}

void CLEARCALCS(TModel &m, bool DELWINTER, bool DELSOMMER, bool DELWINTEREP, bool DELSOMMEREP,
                bool RESULTSONLY, bool DELEFF)
{
    const TEingabeDaten tpl = RESETTEMPLATE(m);

    // In the fixed order winter, summer, winter heat feed, summer cold feed.
    const std::pair<bool, TGroup> groups[] = {
        {DELWINTER, {&m.ZLEGARR, &m.ALEGARR, &m.EPZLEGARRZLONLY, &m.EFGZLEGARR, &m.EFGALEGARR, true}},
        {DELSOMMER, {&m.SZLEGARR, &m.SALEGARR, &m.SEPZLEGARRZLONLY, &m.SDRYZLEGARR, &m.SDRYALEGARR, false}},
        {DELWINTEREP, {&m.EPZLEGARR, &m.EPALEGARR, &m.EPZLEGARRZLONLY, nullptr, nullptr, false}},
        {DELSOMMEREP, {&m.SEPZLEGARR, &m.SEPALEGARR, &m.SEPZLEGARRZLONLY, nullptr, nullptr, false}},
    };

    if (!RESULTSONLY) {
        // Whole entries: every one of the 32, so that no stale entry above the
        // count turns live again once a project is read or coils are added.
        for (const auto &[on, g] : groups) {
            if (!on)
                continue;
            FillAll(*g.supply, tpl);
            FillAll(*g.exhaust, tpl);
            // Winter and summer renew their freezing-limit / drying lists,
            // the feed groups their supply-only list.
            FillAll(g.supplyCopy ? *g.supplyCopy : *g.supplyOnly, tpl);
            if (g.exhaustCopy)
                FillAll(*g.exhaustCopy, tpl);
        }
    } else {
        const int nzl = LiveEntries(m.NUMCOILSZL);
        const int nal = LiveEntries(m.NUMCOILSAL);
        for (const auto &[on, g] : groups) {
            if (!on)
                continue;
            for (int n = 1; n <= nzl; ++n) {
                TEingabeDaten &e = (*g.supply)[n];
                CLEARRESULTFIELDS(e);
                if (g.master)
                    e.TOBFLAECH = 9999.0;
                CLEARDESIGNATIONS((*g.supplyOnly)[n]);
                if (g.supplyCopy)
                    (*g.supplyCopy)[n] = e;
            }
            for (int n = 1; n <= nal; ++n) {
                TEingabeDaten &e = (*g.exhaust)[n];
                CLEARRESULTFIELDS(e);
                if (g.master)
                    e.TOBFLAECH = 9999.0;
                if (g.exhaustCopy)
                    (*g.exhaustCopy)[n] = e;
            }
        }
    }

    // A case's results go with the reason it had none.
    const std::pair<bool, int> reasons[] = {{DELWINTER, 1}, {DELWINTER, 5}, {DELWINTEREP, 2},
                                            {DELSOMMER, 3}, {DELSOMMER, 6}, {DELSOMMEREP, 4}};
    for (const auto &[on, mode] : reasons)
        if (on)
            m.CASEREASONS.TEXT[static_cast<std::size_t>(mode - 1)].clear();
    // The reason for missing prices goes with the prices of the master lists.
    if (DELWINTER)
        m.PRICEFAILURE = {};
    if (DELEFF)
        CLEAREFFICIENCIES(m);
    m.ISANDERS = true;
    m.FStartUp.BtBack2Vyr = TBackColor::Yellow;
}

void CLEAREFFICIENCIES(TModel &m)
{
    m.FStartUp.WWinter.clear();
    m.FStartUp.WSommer.clear();
    m.FStartUp.WEN308.clear();
    m.FStartUp.WErP.clear();
    m.FStartUp.LbHClass.clear();
    m.HCLASS_2012.clear();
    m.HCLASS_2020.clear();
    m.HCLASSBASIS = {};
}

std::optional<TEingabeDaten> CLEARNEWENTRY(TModel &m, const std::string &ZLAL, int32_t N)
{
    if (N < 1 || N > MAXCOILS)
        return std::nullopt;
    std::string side = ZLAL;
    for (char &c : side)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const bool supply = side == "ZL";
    TEingabeDaten &e = supply ? m.ZLEGARR[N] : m.ALEGARR[N];

    e.COILGEOMETRY.clear();
    e.TUBEMAT.clear();
    e.FINMAT.clear();
    e.FRAMEMAT.clear();
    e.CONNMAT.clear();
    e.MEDITYPE.clear();
    e.FEHLERTEXT.clear();
    e.COILNAME.clear();
    e.NUMCIRCAUTO = e.MEDIAUTO = e.DICHTEEXAKT = e.KZVMVOR = true;
    e.REALVALUES = 1;
    e.TUBTHIK = e.FINTHIK = e.FINSPACE = 0.0;
    e.NUMTUBES = 0;
    e.FHEIGHT = e.NUMROWS = 0.0;
    e.NUMSPLITROW = e.ROWNUM1 = e.ROWNUM2 = e.ROWNUM3 = 0;
    e.NUMCIRC = e.FLENGTH = e.MAXBCOIL = e.AIRVOLUME20 = 0.0;
    e.BEZUGSTEMP = e.BEZUGSFEUCHT = 0.0;
    e.AIRTON = e.AIRFON = e.AIRTOFF = e.AIRFOFF = 0.0;
    e.SAIRTON = e.SAIRFON = e.SAIRTOFF = e.SAIRFOFF = 0.0;
    e.APOWER = e.SAPOWER = e.SMEDON = e.SMEDOFF = 0.0;
    e.QMEDIUM = e.GCONC = e.DPMAXMEDVOR = e.MEERESHOHE = e.VLUFT = 0.0;
    e.FINSPACE1 = e.FINSPACE2 = e.FINSPACE3 = 0.0;
    e.LAMABSTINV1IND = e.LAMABSTINV2IND = e.LAMABSTINV3IND = 0;
    e.ADDDELTAT = 0.0;
    e.PICLOCATIONX = e.PICLOCATIONY = 0;
    e.DRWX1 = e.DRWX2 = e.DRWY1 = e.DRWY2 = 0;
    e.LAMELLENABSTANDIND = e.LAMELLENSTARKIND = e.ROHRWANDSTARKIND = 0;
    e.HRAHMENUNTEN = e.HRAHMENOBEN = 0.0;
    e.USEADDPWR = e.SUSEADDPWR = 0;
    e.ADDPWR = e.SADDPWR = e.CADDPWR = e.CSADDPWR = 0.0;
    e.ADDPWRON = e.ADDPWROFF = e.ADDPWRQTY = 0.0;
    e.SADDPWRON = e.SADDPWROFF = e.SADDPWRQTY = 0.0;
    e.TRGTTEMP = e.STRGTTEMP = 0.0;

    if (supply) {
        m.EPZLEGARR[N] = e;
        m.SZLEGARR[N] = e;
        m.SEPZLEGARR[N] = e;
    } else {
        m.EPALEGARR[N] = e;
        m.SALEGARR[N] = e;
        m.SEPALEGARR[N] = e;
    }
    return e;
}

bool CASECALCULATED(const TCoilList &supply, int32_t NUMCOILSZL)
{
    return NUMCOILSZL >= 1 && !supply[1].TAUSCHER1.empty();
}

}  // namespace tw
