// The program's windows, created once at start in a fixed order and alive
// until the program ends. The dialogs after the main window are empty
// shells until their own code arrives.
#pragma once

#include <memory>

#include <QDialog>

#include "engine/model.h"
#include "project/qt/coildata.h"
#include "ui/ustartup.h"

namespace tw {

struct TForms {
    std::unique_ptr<TFStartUp> FStartUp;
    std::unique_ptr<TFCoilData> FCoilData;
    std::unique_ptr<QDialog> FWorkMode, FDruck, FAirVolume, FDiagram, FMessage, FProgInfo,
        FScprn;

    ~TForms();
};

// Lets the main window's add-coil buttons and schematic edit coils in the
// coil data dialog, and its language switch write the dialog's texts.
void ConnectCoilData(TFStartUp &MAIN, TFCoilData &DIALOG);

// Creates the eleven windows in their order: TFStartUp, TFLang, TFCoilData,
// TFWorkMode, TFDruck, TFDrLang, TFAirVolume, TFDiagram, TFMessage,
// TFProgInfo, TFScprn (the two text tables are plain data).
std::unique_ptr<TForms> CreateForms(TModel &M, const TStartOptions &OPTIONS,
                                    std::unique_ptr<TUiPort> PORT = nullptr);

}  // namespace tw
