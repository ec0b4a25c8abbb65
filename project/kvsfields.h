// The coil fields of a ".KVS" project file, in file order. One table drives
// both the writer and the reader, so the two cannot drift apart.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/records.h"

namespace tw {

enum class TKvsKind {
    Number,    // double, the shortest text that reads back to it / FLOATFROMFILE
    Integer,   // int32, decimal
    Boolean,   // "1" / "0"
    Text,      // bytes unchanged
    CutNumber,   // DRYCOOLPOS: int32 written as integer, read as a number cut toward zero
};

struct TKvsField {
    const char *Name;
    TKvsKind Kind;
    double TEingabeDaten::*D = nullptr;
    int32_t TEingabeDaten::*I = nullptr;
    bool TEingabeDaten::*B = nullptr;
    std::string TEingabeDaten::*S = nullptr;
    // Accepted range of an integer field on reading.
    int32_t Min = std::numeric_limits<int32_t>::min();
    int32_t Max = std::numeric_limits<int32_t>::max();
    // The first field a later version added: a line an older version wrote
    // ends just before it.
    bool Added = false;
    // What the field reads as where a line ends before it (an older file):
    // the value of the number field MissingFrom, read before it, when one is
    // named, else the text Missing read as the field.
    const char *Missing = "";
    double TEingabeDaten::*MissingFrom = nullptr;
};

// Fields 1..176 of a coil line (index 0 is field 1).
constexpr int KVS_COIL_FIELDS = 176;
// Supply-only lines ("SZlwoAL", "WZlwoAL") carry fields 1..172.
constexpr int KVS_ZLONLY_FIELDS = 172;

const std::array<TKvsField, KVS_COIL_FIELDS> &KvsCoilFields();

// A coil line of FIELDS fields is whole as some version wrote it: it ends
// just before a field a later version added, or holds every field (more
// from a later version still).
bool KvsWholeLine(int FIELDS);

}  // namespace tw
