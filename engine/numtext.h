// Number and text helpers: project-file values, rounded texts, user input.
//
// No helper here goes through the C locale: numbers are written with
// std::to_chars and read with std::from_chars, and the user's decimal
// separator (DEZITRENN, "." or ",") is swapped in by hand where it matters.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace tw {

// A project-file field that is not a valid number, integer or boolean.
class TFileValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Project-file values: numbers with "." whatever the locale; an empty field
// reads as 0 / False. The readers throw TFileValueError on a bad field.
// FLOATTOFILE writes the shortest text that FLOATFROMFILE reads back to the
// same double (the number text of NUMBERTEXT wherever 15 significant digits
// are enough), and "0" for a non-finite value; FLOATFROMFILE refuses "nan",
// "inf" and a number beyond the doubles like any other text that is no number.
std::string FLOATTOFILE(double WERT);
double FLOATFROMFILE(const std::string &TXSTR);
// The same, reading the field as a locale with DEZITRENN would: the first "."
// becomes DEZITRENN, then the text is read with DEZITRENN as separator.
double FLOATFROMFILE(const std::string &TXSTR, const std::string &DEZITRENN);
int32_t INTFROMFILE(const std::string &TXSTR);
bool BOOLFROMFILE(const std::string &TXSTR);

// X rounded half away from zero to STELLEN decimals, with "." as separator.
std::string FLOAT2STR(double X, double STELLEN);
// The same with the locale's separator (printouts).
std::string FLOATTOPRNSTR(double WERT, double STELLEN, const std::string &DEZITRENN);
// Signed fixed-width text for progress lines: "+ 1.23", "-12.50", "+ 5.00".
std::string SRUNDEN(double WERT, int32_t VORKOMMA, int32_t NACHKOMMA, const std::string &DEZITRENN);

// User input. EGOK is the loose entry check of the edit fields, ONLYNUMERIC
// the strict one. STR2FLOAT and EFF2FLOAT never throw: a text that does not
// convert gives 0.
bool EGOK(const std::string &TX);
bool ONLYNUMERIC(const std::string &TX);
float STR2FLOAT(const std::string &TX);
double EFF2FLOAT(const std::string &TX);

// What a typed text holds: a number, no number, or a number too large for
// any field (beyond the doubles).
enum class TTypedNumber { Number, NoNumber, TooLarge };

// How numbers are written where a text comes from: the decimal mark, and the
// mark that groups digits there (0: none). Either mark stands for the decimal
// mark where it does not group digits, so "12,5" and "12.5" are twelve and a
// half everywhere. Without a grouping mark (the project files' header texts,
// as older versions read them) that is the whole rule.
struct TNumberNotation {
    char DECIMAL = '.';
    char GROUPING = 0;
};

// The notation of the windows: the decimal mark is the system's (DEZITRENN),
// which every number the windows write shows; the other mark groups digits
// where the window's language groups with it ("10,000" in an English window
// with "." decimals, "10.000" in a German or Italian one with "," decimals).
// A language that groups with the system's decimal mark groups nothing.
TNumberNotation WINDOWNOTATION(const std::string &DEZITRENN, int32_t LANGUAGENUM);

// The one rule for a number typed into an edit field: blanks around allowed,
// an exponent allowed; the grouping mark only between groups of three digits
// after a first group of one to three ("10,000", "1,000,000.5"), read as the
// grouped number; standing once anywhere else it is a decimal mark ("12,5",
// "0,500"). WERT is the double nearest the number typed (so "12.3" gives 12.3
// and a number too small for a double gives 0). Empty, malformed and
// non-finite texts hold no number.
TTypedNumber READTYPEDNUMBER(const std::string &TX, double &WERT, const TNumberNotation &NOTATION = {});
// True when the text holds a number (TTypedNumber::Number).
bool READINPUTNUMBER(const std::string &TX, double &WERT, const TNumberNotation &NOTATION = {});

// A text that READINPUTNUMBER takes, in the window's notation: trimmed,
// without digit grouping, its decimal mark written as NOTATION's; nothing else
// changes. Any other text comes back trimmed.
std::string ENTRYTEXT(const std::string &TX, const TNumberNotation &NOTATION);

// 0-based position of S in LIST, ignoring letter case; -1 when absent.
int32_t STRINDEX(const std::string &S, const std::vector<std::string> &LIST);

// A coil name handed over by the host program made readable (caller mode
// only; otherwise TX comes back unchanged).
std::string SETREADABLEFORHUMAN(const std::string &TX, bool VyrCALL);

// --- Small building blocks shared by the core -------------------------------

// The shortest number text: general format, up to 15 significant digits, no
// trailing zeros, DEZITRENN as separator; -0 is written "0".
std::string NUMBERTEXT(double WERT, const std::string &DEZITRENN = ".");
// Number texts of the windows, messages and printouts, with DEZITRENN as the
// decimal separator: the plain text (NUMBERTEXT trimmed), and the one-decimal
// and whole-number texts, rounded half away from zero like FLOATTOPRNSTR so
// that screen, paper and messages show the same figure (-12 gives "-12",
// -4.45 gives "-4.5").
std::string PLAINNUMBERTEXT(double X, const std::string &DEZITRENN);
std::string ONEDECIMALTEXT(double X, const std::string &DEZITRENN);
std::string WHOLENUMBERTEXT(double X, const std::string &DEZITRENN);
// WERT rounded half away from zero to STELLEN decimals (Int(|v| 10^n + 0.5)).
double ROUNDHALFAWAY(double WERT, double STELLEN);
// Leading and trailing blanks and control characters removed.
std::string TRIMTEXT(const std::string &TX);
// A double read strictly with DEZITRENN as decimal separator: optional blanks
// around, optional sign, no other text. False when the text is no number.
bool TRYREADFLOAT(const std::string &TX, const std::string &DEZITRENN, double &WERT);
// Truncation toward zero into a 32-bit integer; throws std::range_error for
// NaN or a value outside the int32 range (a plain cast would be undefined).
int32_t TRUNCINT32(double WERT);

}  // namespace tw
