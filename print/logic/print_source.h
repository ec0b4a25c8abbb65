// What printing reads: the model (read only) and one snapshot of the main
// window's texts and labels and of both text tables, taken when a printout
// starts, so every page of it prints the same texts.
#pragma once

#include <string>

#include "engine/model.h"
#include "text/drlang.h"
#include "text/lang.h"

namespace tw {

struct TPrintSource {
    const TModel *Model = nullptr;  // coil lists and counts; printing never writes them
    TFDrLang DrLang;                // print texts of the current language
    TFLang Lang;                    // user-interface texts of the current language
    TMainWindow Window;             // main-window fields (Edit1..Edit8, ComboBox1) and labels (WWinter...)
    std::string DEZITRENN = ".";    // the locale's decimal separator
    bool VyrCALL = false;           // started by the host program
    std::string Date;               // the locale's short date at the start of the printout
    std::string Time;               // the locale's long time, without time zone

    const std::string &Dr(DrLangKey key) const { return DrLang.text(key); }
    const std::string &Ui(LangKey key) const { return Lang.text(key); }
};

// The snapshot of the program's tables and the given window fields and clock texts.
TPrintSource TakePrintSource(const TModel &model, const TMainWindow &window, std::string date,
                             std::string time);

}  // namespace tw
