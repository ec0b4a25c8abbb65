/*
 * Decides whether bytes can stand as UTF-8 and otherwise rewrites them from Windows-1252. The
 * checker decodes one sequence at a time and stops at the first fault; the converter maps each
 * byte to a code point and encodes it through Append. The conversion has no failure result,
 * because each of the 256 byte values has a code point.
 */
#include "text/utf8.h"

#include <array>
#include <cstdint>

namespace tw {

namespace {

// The code points of the bytes 0x80 to 0x9F; the unassigned ones keep their number.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Writes one to three bytes, so c must stay below 0x10000; the largest value the converter passes
// is 0x2122. For the byte 0x80, c is 0x20AC and the output is E2 82 AC.
void Append(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

bool ISVALIDUTF8(std::string_view TEXT)
{
    std::size_t i = 0;
    while (i < TEXT.size()) {
        const auto lead = static_cast<unsigned char>(TEXT[i]);
        std::size_t length = 0;
        // minimum is the smallest code point that needs this length: C0 80 decodes to 0, below
        // 0x80, and is refused as overlong.
        uint32_t minimum = 0, code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if ((lead & 0xE0) == 0xC0)
            length = 2, minimum = 0x80, code = lead & 0x1Fu;
        else if ((lead & 0xF0) == 0xE0)
            length = 3, minimum = 0x800, code = lead & 0x0Fu;
        else if ((lead & 0xF8) == 0xF0)
            length = 4, minimum = 0x10000, code = lead & 0x07u;
        else
            return false;
        // A sequence cut off by the end of the text is refused before its missing bytes are read.
        if (i + length > TEXT.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(TEXT[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3Fu);
        }
        if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

std::string WINDOWS1252TOUTF8(std::string_view TEXT)
{
    std::string out;
    out.reserve(TEXT.size() + TEXT.size() / 2);
    for (const char ch : TEXT) {
        const auto b = static_cast<unsigned char>(ch);
        Append(out, b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : char32_t{b});
    }
    return out;
}

std::string UTF8OR1252(std::string_view TEXT)
{
    return ISVALIDUTF8(TEXT) ? std::string(TEXT) : WINDOWS1252TOUTF8(TEXT);
}

}  // namespace tw
