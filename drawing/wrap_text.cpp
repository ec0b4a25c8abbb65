/*
 * Breaks a text into lines by measuring candidates with the caller's WIDTHOF. WrapText splits at
 * carriage returns and line feeds and hands each piece to WrapParagraph, which fills lines
 * greedily word by word and appends them to one shared vector. CutText shortens a word too wide to
 * stand alone.
 */
#include "drawing/wrap_text.h"

namespace tw {

std::string CutText(std::string TEXT, int WIDTH, const TTextWidth &WIDTHOF)
{
    while (!TEXT.empty() && WIDTHOF(TEXT) > WIDTH) {
        // Continuation bytes (10xxxxxx) go before their lead byte: of C3 A9, A9 falls here and C3
        // below.
        while (!TEXT.empty() && (static_cast<unsigned char>(TEXT.back()) & 0xC0u) == 0x80u)
            TEXT.pop_back();
        if (!TEXT.empty())
            TEXT.pop_back();
    }
    return TEXT;
}

namespace {

// One paragraph (no line feed) broken at blanks, appended to LINES.
void WrapParagraph(const std::string &TEXT, int WIDTH, const TTextWidth &WIDTHOF, std::vector<std::string> &LINES)
{
    std::string line;
    std::size_t pos = 0;
    while (pos < TEXT.size()) {
        const std::size_t blank = TEXT.find(' ', pos);
        const std::string word = TEXT.substr(pos, blank == std::string::npos ? std::string::npos : blank - pos);
        pos = blank == std::string::npos ? TEXT.size() : blank + 1;
        // Leading, trailing and repeated blanks give empty words, so runs shrink to one blank.
        if (word.empty())
            continue;
        const std::string joined = line.empty() ? word : line + " " + word;
        if (WIDTHOF(joined) <= WIDTH) {
            line = joined;
            continue;
        }
        if (!line.empty())
            LINES.push_back(line);
        // What CutText removes is dropped, not carried to the next line.
        line = CutText(word, WIDTH, WIDTHOF);
    }
    if (!line.empty())
        LINES.push_back(line);
}

}  // namespace

std::vector<std::string> WrapText(const std::string &TEXT, int WIDTH, const TTextWidth &WIDTHOF)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= TEXT.size()) {
        // CR LF leaves an empty piece in between, which adds no line.
        const std::size_t end = TEXT.find_first_of("\r\n", start);
        WrapParagraph(TEXT.substr(start, end == std::string::npos ? std::string::npos : end - start), WIDTH, WIDTHOF,
                      lines);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    if (lines.empty())
        lines.emplace_back();
    return lines;
}

}  // namespace tw
