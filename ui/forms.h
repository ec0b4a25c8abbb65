// The program's windows, created once at start in a fixed order and alive
// until the program ends. The dialogs after the main window are empty
// shells until their own code arrives.
#pragma once

#include <memory>

#include <QDialog>

#include "engine/model.h"
#include "ui/ustartup.h"

namespace tw {

struct TForms {
    std::unique_ptr<TFStartUp> FStartUp;
    std::unique_ptr<QDialog> FCoilData, FWorkMode, FDruck, FAirVolume, FDiagram, FMessage, FProgInfo,
        FScprn;

    ~TForms();
};

// Creates the eleven windows in their order: TFStartUp, TFLang, TFCoilData,
// TFWorkMode, TFDruck, TFDrLang, TFAirVolume, TFDiagram, TFMessage,
// TFProgInfo, TFScprn (the two text tables are plain data).
std::unique_ptr<TForms> CreateForms(TModel &M, const TStartOptions &OPTIONS,
                                    std::unique_ptr<TUiPort> PORT = nullptr);

}  // namespace tw
