/*
 * Copies the text in one pass, folding each break into a single newline.
 */
#include "ui/logic/message_lines.h"

namespace tw {

std::string MESSAGELINES(const std::string &TEXT)
{
    std::string out;
    out.reserve(TEXT.size());
    for (std::size_t i = 0; i < TEXT.size(); ++i) {
        const char c = TEXT[i];
        if (c != '\r' && c != '\n') {
            out += c;
            continue;
        }
        // Equal characters are separate breaks: "\n\n" stays two, and "\n\r\n" also gives two.
        out += '\n';
        // The other half of a two-character break.
        if (i + 1 < TEXT.size() && (TEXT[i + 1] == '\r' || TEXT[i + 1] == '\n') && TEXT[i + 1] != c)
            ++i;
    }
    return out;
}

}  // namespace tw
