// The program's windows, created once at start in a fixed order and alive
// until the program ends.
#pragma once

#include <memory>

#include <QDialog>

#include <string>

#include "engine/model.h"
#include "project/qt/coildata.h"
#include "ui/diagram.h"
#include "ui/druck.h"
#include "ui/uairvolume.h"
#include "ui/umessage.h"
#include "ui/uproginfo.h"
#include "ui/uscprn.h"
#include "ui/ustartup.h"
#include "ui/workmode.h"

namespace tw {

struct TForms {
    std::unique_ptr<TFStartUp> FStartUp;
    std::unique_ptr<TFCoilData> FCoilData;
    std::unique_ptr<TFWorkMode> FWorkMode;
    std::unique_ptr<TFDruck> FDruck;
    std::unique_ptr<TFAirVolume> FAirVolume;
    std::unique_ptr<TFDiagram> FDiagram;
    std::unique_ptr<TFMessage> FMessage;
    std::unique_ptr<TFProgInfo> FProgInfo;
    std::unique_ptr<TFScprn> FScprn;

    ~TForms();
};

// Lets the main window's add-coil buttons and schematic edit coils in the
// coil data dialog, its language switch write the dialog's texts, and the
// dialog open the air-mass converter and the temperature-profile diagram
// (either may be null).
void ConnectCoilData(TFStartUp &MAIN, TFCoilData &DIALOG, TFAirVolume *CONVERTER = nullptr,
                     TFDiagram *DIAGRAM = nullptr);

// Creates the eleven windows in their order: TFStartUp, TFLang, TFCoilData,
// TFWorkMode, TFDruck, TFDrLang, TFAirVolume, TFDiagram, TFMessage,
// TFProgInfo, TFScprn (the two text tables are plain data).
std::unique_ptr<TForms> CreateForms(TModel &M, const TStartOptions &OPTIONS,
                                    std::unique_ptr<TUiPort> PORT = nullptr);

// The windows of the running program: the set CreateForms made last, while
// it lives; null before and after.
TForms *Forms();

// The yes/no question in the program's own question window, shown through
// the main window's port: kIdYes (6) for Yes, kIdNo (7) otherwise.
int OWNQUESTMESSAGEYESNO(const std::string &QUESTION);

}  // namespace tw
