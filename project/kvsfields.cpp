/*
 * Lays out one stored coil line as a constant table in which a field's place in the line is its
 * row, and the row gives the name, the kind and the TEingabeDaten member that holds the value.
 * Small constexpr builders make the rows, and macros feed them so that name and member come from
 * one word. The table holds no coil data itself: KvsCoilFields hands it out, and a caller applies
 * a row's member pointer to its own TEingabeDaten. KvsWholeLine uses the marks on the rows to tell
 * whether a field count is a place where a line may end.
 */
#include "project/kvsfields.h"

namespace tw {

namespace {

using R = TEingabeDaten;
// The two limits together span all of int32_t, so a row that names no range admits every value its
// member can hold.
constexpr int32_t NOMIN = std::numeric_limits<int32_t>::min();
constexpr int32_t NOMAX = std::numeric_limits<int32_t>::max();

// The four pointer slots stand in the order number, integer, boolean, text; a builder fills the
// one that matches its kind and leaves the others null. The parameter type guards the table: NUM
// on an int32_t member does not compile.
constexpr TKvsField Num(const char *n, double R::*m) { return {n, TKvsKind::Number, m, nullptr, nullptr, nullptr}; }
// INT(ROWNUM1) takes the open default limits, while INT(NUMSPLITROW, 0, 3) carries 0 and 3 into
// the row.
constexpr TKvsField Int(const char *n, int32_t R::*m, int32_t lo = NOMIN, int32_t hi = NOMAX)
{
    return {n, TKvsKind::Integer, nullptr, m, nullptr, nullptr, lo, hi};
}
// Shares the integer slot with Int, so only the kind tells the two apart. The limits have no
// defaults here, so a row of this kind must state them, as DRYCOOLPOS does with 0 to 2, the same
// values the form writes to LbDryCoolPos.
constexpr TKvsField Cut(const char *n, int32_t R::*m, int32_t lo, int32_t hi)
{
    return {n, TKvsKind::CutNumber, nullptr, m, nullptr, nullptr, lo, hi};
}
constexpr TKvsField Bool(const char *n, bool R::*m) { return {n, TKvsKind::Boolean, nullptr, nullptr, m, nullptr}; }
constexpr TKvsField Text(const char *n, std::string R::*m) { return {n, TKvsKind::Text, nullptr, nullptr, nullptr, m}; }
// A number field that an older file's line lacks reads as the number field FROM.
constexpr TKvsField NumOr(const char *n, double R::*m, double R::*from)
{
    TKvsField f = Num(n, m);
    // A pointer to member, not a value: the substitute comes from the same coil's data. MINQMEDIUM
    // is row 173 and its source QMEDIUM row 45, so reading front to back has the source in place
    // first; a source placed after its dependant would break that.
    f.MissingFrom = from;
    return f;
}
// The first field of a later version.
constexpr TKvsField Added(TKvsField f)
{
    // Mark just the first row of a group appended together. DRYCOOLPOS has the mark, but
    // DRYCOOLTEMP and DRYCOOLHUMID after it do not, so a line that stops between these three is
    // not taken as whole.
    f.Added = true;
    return f;
}

// The # operator turns the member's name into the row's name, so renaming a member in
// TEingabeDaten changes the name in its row too.
#define NUM(f) Num(#f, &R::f)
// __VA_OPT__ drops the comma when no limits are given; without it INT(ROWNUM1) would leave a
// trailing comma and fail to compile.
#define INT(f, ...) Int(#f, &R::f __VA_OPT__(,) __VA_ARGS__)
#define CUT(f, lo, hi) Cut(#f, &R::f, lo, hi)
#define BOOL(f) Bool(#f, &R::f)
#define TEXT(f) Text(#f, &R::f)
#define NUM_OR(f, from) NumOr(#f, &R::f, &R::from)

// Declaration order of TEingabeDaten, except: EFGMEDON, EFGMEDOFF and
// TOBFLAECH are not stored, MSTARR follows STRGTTEMP and MINQMEDIUM comes
// just before the drying fields, which close the line. A field a line lacks
// reads as its row says (an empty field unless the row names another value):
// a new field added at the end needs nothing else for older files.
constexpr std::array<TKvsField, KVS_COIL_FIELDS> FIELDS = {{
        TEXT(CALCMODE),  // 1
        TEXT(COILGEOMETRY),  // 2
        TEXT(TUBEMAT),  // 3
        NUM(TUBTHIK),  // 4
        TEXT(FINMAT),  // 5
        NUM(FINTHIK),  // 6
        TEXT(FRAMEMAT),  // 7
        TEXT(CONNMAT),  // 8
        NUM(FINSPACE),  // 9
        TEXT(MEDITYPE),  // 10
        INT(NUMTUBES),  // 11
        NUM(FHEIGHT),  // 12
        NUM(NUMROWS),  // 13
        INT(NUMSPLITROW, 0, 3),  // 14
        INT(ROWNUM1),  // 15
        INT(ROWNUM2),  // 16
        INT(ROWNUM3),  // 17
        NUM(NUMCIRC),  // 18
        BOOL(NUMCIRCAUTO),  // 19
        NUM(FLENGTH),  // 20
        NUM(MAXBCOIL),  // 21
        INT(CONNDIA, 0, 12),  // 22
        INT(CONNNUM),  // 23
        NUM(AIRVOLUME),  // 24
        NUM(AIRVOLUME20),  // 25
        NUM(BEZUGSTEMP),  // 26
        NUM(BEZUGSFEUCHT),  // 27
        NUM(AIRVOLOFF1),  // 28
        NUM(AIRVOLOFF2),  // 29
        NUM(AIRVOLOFF3),  // 30
        NUM(AIRTON),  // 31
        NUM(AIRFON),  // 32
        NUM(AIRTOFF),  // 33
        NUM(AIRFOFF),  // 34
        NUM(SAIRTON),  // 35
        NUM(SAIRFON),  // 36
        NUM(SAIRTOFF),  // 37
        NUM(SAIRFOFF),  // 38
        NUM(APOWER),  // 39
        NUM(SAPOWER),  // 40
        NUM(MEDON),  // 41
        NUM(MEDOFF),  // 42
        NUM(SMEDON),  // 43
        NUM(SMEDOFF),  // 44
        NUM(QMEDIUM),  // 45
        BOOL(MEDIAUTO),  // 46
        NUM(GCONC),  // 47
        NUM(DPMAXMEDVOR),  // 48
        NUM(LUFTDICHTE),  // 49
        NUM(MEERESHOHE),  // 50
        NUM(FAKTFLACHRES),  // 51
        NUM(FAKTPWRRES),  // 52
        BOOL(DICHTEEXAKT),  // 53
        BOOL(KZVMVOR),  // 54
        NUM(FAKTALFAINN),  // 55
        NUM(FAKTALFAAUS),  // 56
        NUM(FOULINGAUSSEN),  // 57
        NUM(FOULINGINNEN),  // 58
        NUM(VLUFT),  // 59
        INT(REALVALUES),  // 60
        TEXT(TAUSCHER1),  // 61
        TEXT(TAUSCHER2),  // 62
        TEXT(TAUSCHER3),  // 63
        NUM(FINSPACE1),  // 64
        NUM(FINSPACE2),  // 65
        NUM(FINSPACE3),  // 66
        INT(LAMABSTINV1IND, -1, 4),  // 67
        INT(LAMABSTINV2IND, -1, 4),  // 68
        INT(LAMABSTINV3IND, -1, 4),  // 69
        NUM(VOLINT1),  // 70
        NUM(VOLINT2),  // 71
        NUM(VOLINT3),  // 72
        INT(CONNIN1, 0, 12),  // 73
        INT(CONNOUT1, 0, 12),  // 74
        INT(CONNNUM1),  // 75
        INT(CONNIN2, 0, 12),  // 76
        INT(CONNOUT2, 0, 12),  // 77
        INT(CONNNUM2),  // 78
        INT(CONNIN3, 0, 12),  // 79
        INT(CONNOUT3, 0, 12),  // 80
        INT(CONNNUM3),  // 81
        NUM(AIRTON1),  // 82
        NUM(AIRFON1),  // 83
        NUM(AIRTON2),  // 84
        NUM(AIRFON2),  // 85
        NUM(AIRTON3),  // 86
        NUM(AIRFON3),  // 87
        NUM(AIRTOFF1),  // 88
        NUM(AIRFOFF1),  // 89
        NUM(AIRTOFF2),  // 90
        NUM(AIRFOFF2),  // 91
        NUM(AIRTOFF3),  // 92
        NUM(AIRFOFF3),  // 93
        NUM(TUBEWTHICK1),  // 94
        NUM(TUBEWTHICK2),  // 95
        NUM(TUBEWTHICK3),  // 96
        NUM(FINTHICK1),  // 97
        NUM(FINTHICK2),  // 98
        NUM(FINTHICK3),  // 99
        NUM(AIRPA1),  // 100
        NUM(AIRPA2),  // 101
        NUM(AIRPA3),  // 102
        NUM(AIRPAFEUCHT1),  // 103
        NUM(AIRPAFEUCHT2),  // 104
        NUM(AIRPAFEUCHT3),  // 105
        NUM(PWR1),  // 106
        NUM(PWR2),  // 107
        NUM(PWR3),  // 108
        NUM(MEDON1),  // 109
        NUM(MEDON2),  // 110
        NUM(MEDON3),  // 111
        NUM(MEDOFF1),  // 112
        NUM(MEDOFF2),  // 113
        NUM(MEDOFF3),  // 114
        NUM(MEDKPA1),  // 115
        NUM(MEDKPA2),  // 116
        NUM(MEDKPA3),  // 117
        NUM(MEDSPEED1),  // 118
        NUM(MEDSPEED2),  // 119
        NUM(MEDSPEED3),  // 120
        NUM(GEWICHT1),  // 121
        NUM(GEWICHT2),  // 122
        NUM(GEWICHT3),  // 123
        NUM(TIEFE1),  // 124
        NUM(TIEFE2),  // 125
        NUM(TIEFE3),  // 126
        NUM(CARTER1),  // 127
        NUM(CARTER2),  // 128
        NUM(CARTER3),  // 129
        NUM(PREIS1),  // 130
        NUM(PREIS2),  // 131
        NUM(PREIS3),  // 132
        NUM(ADDDELTAT),  // 133
        NUM(KONDENSAT),  // 134
        NUM(KONDENSAT1),  // 135
        NUM(KONDENSAT2),  // 136
        NUM(KONDENSAT3),  // 137
        INT(FEHLER),  // 138
        TEXT(FEHLERTEXT),  // 139
        INT(PICLOCATIONX),  // 140
        INT(PICLOCATIONY),  // 141
        TEXT(COILNAME),  // 142
        INT(DRWX1),  // 143
        INT(DRWX2),  // 144
        INT(DRWY1),  // 145
        INT(DRWY2),  // 146
        INT(LAMELLENABSTANDIND, -1, 4),  // 147
        INT(LAMELLENSTARKIND),  // 148
        INT(ROHRWANDSTARKIND),  // 149
        NUM(HRAHMENUNTEN),  // 150
        NUM(HRAHMENOBEN),  // 151
        INT(USEADDPWR),  // 152
        INT(SUSEADDPWR),  // 153
        NUM(ADDPWR),  // 154
        NUM(SADDPWR),  // 155
        NUM(CADDPWR),  // 156
        NUM(CSADDPWR),  // 157
        NUM(ADDPWRON),  // 158
        NUM(ADDPWROFF),  // 159
        NUM(ADDPWRQTY),  // 160
        NUM(SADDPWRON),  // 161
        NUM(SADDPWROFF),  // 162
        NUM(SADDPWRQTY),  // 163
        NUM(TRGTTEMP),  // 164
        NUM(STRGTTEMP),  // 165
        NUM(MSTARR),  // 166
        NUM(KWERT1),  // 167
        NUM(KWERT2),  // 168
        NUM(KWERT3),  // 169
        NUM(FLACHE1),  // 170
        NUM(FLACHE2),  // 171
        NUM(FLACHE3),  // 172
        Added(NUM_OR(MINQMEDIUM, QMEDIUM)),  // 173: older lines have the flow as the minimum
        Added(CUT(DRYCOOLPOS, 0, 2)),  // 174
        NUM(DRYCOOLTEMP),  // 175
        NUM(DRYCOOLHUMID),  // 176
}};

#undef NUM
#undef AREA
#undef INT
#undef CUT
#undef BOOL
#undef TEXT
#undef NUM_OR

}  // namespace

// The reference stays valid for the whole run, since the table is a compile-time constant.
// KVS_COIL_FIELDS must grow with the table: surplus rows do not compile, but too few leave default
// rows at the end without an error.
const std::array<TKvsField, KVS_COIL_FIELDS> &KvsCoilFields() { return FIELDS; }

bool KvsWholeLine(int COUNT)
{
    // COUNT fields fill indexes 0 to COUNT - 1, so FIELDS[COUNT] is the first one lacking. 172
    // fields stop before MINQMEDIUM and 173 before DRYCOOLPOS, both marked, so both are whole; 174
    // stops before DRYCOOLTEMP and is not. Testing the upper bound first keeps the index inside
    // the table, and a negative count gives false before the cast could turn it into a huge index.
    return COUNT >= KVS_COIL_FIELDS || (COUNT >= 0 && FIELDS[static_cast<std::size_t>(COUNT)].Added);
}

}  // namespace tw
