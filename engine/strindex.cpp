/*
 * Linear search that returns the zero-based index of the first EqualUpperAscii match, or -1.
 */
#include "engine/ascii_case.h"
#include "engine/numtext.h"

namespace tw {

int32_t STRINDEX(const std::string &S, const std::vector<std::string> &LIST)
{
    for (std::size_t i = 0; i < LIST.size(); ++i)
        if (EqualUpperAscii(LIST[i], S))
            return static_cast<int32_t>(i);
    return -1;
}

}  // namespace tw
