/*
 * Checks that MESSAGELINES turns \r\n, \n\r, a lone \r and a lone \n each into one \n; two pairs
 * in a row, \n\r\n\r, therefore give two newlines and keep the empty line.
 */
#include <gtest/gtest.h>

#include "ui/logic/message_lines.h"

namespace tw {
namespace {

TEST(MessageLines, EveryBreakIsOneNewline)
{
    const struct {
        const char *in, *out;
    } cases[] = {
        {"inaccurate!\n\rbalancing is outside tolerance", "inaccurate!\nbalancing is outside tolerance"},
        {"a\r\nb", "a\nb"},
        {"a\rb\nc", "a\nb\nc"},
        {"a\n\n\rb", "a\n\nb"},  // an empty line the text holds stays
        {"a\n\r\n\rb", "a\n\nb"},
        {"no break", "no break"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MESSAGELINES(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace tw
