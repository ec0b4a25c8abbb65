// ".KVS" project files: the writer FILESAVE and the reader FILEREAD.
//
// A project file holds the main window's project, air, medium, altitude and
// tolerance settings, its efficiency and class labels, the two rating-point
// outlet temperatures and every coil's records of the fourteen case lists, as
// lines of fields each followed by "|", lines ended by CR LF.
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/model.h"

namespace tw {

// The message texts of the current language (TFLang FehlerSpeichern,
// FehlerLaden, the word before the line number of a refused file, and why a
// file cut short is refused); the English ones by default.
struct TProjectFileTexts {
    std::string FehlerSpeichern = "error while saving to file!";
    std::string FehlerLaden = "error reading file content";
    std::string Zeile = "Line";
    std::string Abgeschnitten = "the line ends before its fields: the file is cut short";
    std::string ZeileFehlt = "the line @FIELD@ is missing: the file ends before it";  // @FIELD@: "CSW[1]"
};

// Larger files are refused unread: a full project of 64 coils stays far below.
constexpr std::size_t KVS_MAX_FILE_SIZE = std::size_t{8} << 20;

// ---- Writing ------------------------------------------------------------

// A project that cannot be written as it stands.
class TKvsSaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The whole file text of the project in M, saved at SAVETIME (days since
// 1899-12-30, local time). Throws TKvsSaveError for a count outside 0..32, a
// text holding "|" or a line break, or an efficiency label that is no number.
std::string BuildProjectText(const TModel &M, double SAVETIME);

// The save-time line without its line end, e.g. " 4.6373093750000000E+004".
std::string FormatSaveTime(double DAYS);
// The present moment as days since 1899-12-30, local time.
double NowAsDateTime();

// Writes the project to DATEINAME, replacing the file as a whole. On failure
// shows FehlerSpeichern (nothing when it is empty: the caller reports the
// cause itself), leaves any old file unchanged and returns false;
// ISANDERS becomes false only after a complete write. ERROR receives the cause.
bool FILESAVE(TModel &M, const std::string &DATEINAME, const TProjectFileTexts &TEXTS = {},
              std::string *ERROR = nullptr);

// ---- Reading ------------------------------------------------------------

// What made a read fail: a field or line that does not read, a line that
// ends before its fields (or a section the file ends in), a counted coil's
// line that is missing.
enum class TKvsFault { Value, CutShort, Missing };

struct TKvsReadError {
    int Line = 0;        // 1-based line of the file; 0 when the file itself failed
    std::string Reason;
    TKvsFault Fault = TKvsFault::Value;
    std::string Missing = {};  // the missing line's tag and coil number, "CSWep[2]"
};

// Reads a project from TEXT into a separate copy of M and replaces M's project
// with it only when the whole text was read. On failure M is unchanged.
std::optional<TKvsReadError> ReadProjectText(TModel &M, std::string_view TEXT);

// Reads the project file DATEINAME into M. On success the project is replaced,
// PROJEKTNAME becomes DATEINAME and ISANDERS false. On failure shows
// FehlerLaden with the file's name and the line at fault, changes nothing and
// returns false. A file is read whole or not at all: a line cut short, a
// counted coil without its six lines or a section left open refuse it.
// FREAD is true for the duration of the call.
bool FILEREAD(TModel &M, const std::string &DATEINAME, const TProjectFileTexts &TEXTS = {},
              TKvsReadError *ERROR = nullptr);

}  // namespace tw
