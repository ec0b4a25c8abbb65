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

// The headings of the failure messages (TFLang FehlerSpeichern and
// FehlerLaden of the current language; the English ones by default). Why a
// file is refused is told in the current language of the text table.
struct TProjectFileTexts {
    std::string FehlerSpeichern = "error while saving to file!";
    std::string FehlerLaden = "error reading file content";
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
// 1899-12-30, local time). The main window's texts are stored as typed; a
// number typed with digit grouping ("10,000" in an English window) is stored
// without it, as older versions read either mark as the decimal mark. Throws
// TKvsSaveError for a count outside 0..32, a text holding "|" or a line
// break, or an efficiency label that is no number.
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

// What made a read fail: a field or line that does not read, a file cut
// short (a line that ends before its fields or before the fields of the
// lines before it, a section the file ends in, a file of the current format
// without its save-time line), a counted coil's line that is missing.
enum class TKvsFault { Value, CutShort, Missing };

struct TKvsReadError {
    int Line = 0;        // 1-based line of the file; 0 when the file itself failed
    std::string Reason;  // in the current language, naming the coil and the field in words
    TKvsFault Fault = TKvsFault::Value;
    std::string Missing = {};  // the missing line's tag and coil number, "CSWep[2]"
};

// Reads a project from TEXT into a separate copy of M and replaces M's project
// with it only when the whole text was read. On failure M is unchanged.
// Nothing of the project before is kept: what the file does not hold (the
// altitude and the rating-point temperatures of an older file's short header
// lines) reads as a new project's. A text that is not UTF-8 is read as
// Windows-1252, as older Windows programs wrote it. A number text of the
// header lines that the window would read as another number than the file
// means ("1.100" where "." groups digits) is written in the window's notation.
std::optional<TKvsReadError> ReadProjectText(TModel &M, std::string_view TEXT);

// Reads the project file DATEINAME into M. On success the project is replaced,
// PROJEKTNAME becomes DATEINAME and ISANDERS false. On failure shows
// FehlerLaden with the file's name, the line at fault and why, changes nothing
// and returns false. A file is read whole or not at all: a line cut short, a
// counted coil without its six lines, a section left open, a coil line
// shorter than the one before it or a file of 176-field coil lines without
// its save-time line refuse it. FREAD is true for the duration of the call.
bool FILEREAD(TModel &M, const std::string &DATEINAME, const TProjectFileTexts &TEXTS = {},
              TKvsReadError *ERROR = nullptr);

}  // namespace tw
