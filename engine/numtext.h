// Number and text helpers: project-file values, rounded texts, user input.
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
std::string FLOATTOFILE(double WERT);
double FLOATFROMFILE(const std::string &TXSTR);
int32_t INTFROMFILE(const std::string &TXSTR);
bool BOOLFROMFILE(const std::string &TXSTR);

// X rounded half away from zero to STELLEN decimals, with "." as separator.
std::string FLOAT2STR(double X, double STELLEN);

// 0-based position of S in LIST, ignoring letter case; -1 when absent.
int32_t STRINDEX(const std::string &S, const std::vector<std::string> &LIST);

}  // namespace tw
