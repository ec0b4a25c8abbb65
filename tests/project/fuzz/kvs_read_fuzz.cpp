// libFuzzer target for the project-file reader: any input must either read or
// be refused with a line number, and a refused input must leave the project
// exactly as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "project/kvsfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    // Both decimal separators, chosen by the input so each run reads once.
    for (const char *sep : {size % 2 ? "," : "."}) {
        tw::TModel m;
        m.DEZITRENN = sep;
        m.NUMCOILSZL = 1;
        m.ZLEGARR[1].COILNAME = "before";
        const std::string before = tw::BuildProjectText(m, 0.0);
        const auto error = tw::ReadProjectText(m, text);
        if (error) {
            if (error->Line < 1 || tw::BuildProjectText(m, 0.0) != before)
                std::abort();
            continue;
        }
        // Whatever was read can be written and reads back to the same text.
        std::string written;
        try {
            written = tw::BuildProjectText(m, 0.0);
        } catch (const tw::TKvsSaveError &) {
            std::abort();
        }
        tw::TModel again;
        again.DEZITRENN = sep;
        if (tw::ReadProjectText(again, written) || tw::BuildProjectText(again, 0.0) != written)
            std::abort();
    }
    return 0;
}
