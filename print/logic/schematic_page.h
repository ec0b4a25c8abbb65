// The printed loop schematic of one operating case, drawn in one pass on a
// landscape page: page head, the two header circles, the supply coils (left)
// and exhaust coils (right) with their pipes and values, the efficiency block
// and the foot. Later elements paint over earlier ones, so the order of the
// drawing calls is part of the picture.
#pragma once

#include <cstdint>
#include <string>

#include "engine/model.h"
#include "print/logic/canvas.h"
#include "print/logic/print_source.h"
#include "print/logic/printjob.h"
#include "print/logic/schematic_layout.h"

namespace tw {

// Everything of the main window and the text tables the page prints, taken
// once when the job starts.
struct TSchematicTexts {
    std::string Projekt, Beschreibung;  // head labels
    std::string Title;                  // case title
    std::string LuftEin, LuftAus;       // air-state prefixes
    std::string PreCooler, DryingCooler, Reheater;  // the parts of a coil divided at its drying cooler
    std::string Wirkungsgrad, WirkWinter, WirkSommer, WirkEN308, WirkErP;
    std::string DrSeite;                // "page @ASC@ of @MSZ@"
    std::string SummeKreislauf;         // under the total of a schematic of several pages
    std::string Edit7, Edit8;           // project name and description, as typed
    std::string WWinter, WSommer, WEN308, WErP;  // efficiency captions
    std::string HClass;                 // the heat-recovery class with its basis, empty without a class
    std::string DateTime;               // foot: date + " " + time
    std::string DEZITRENN = ".";        // the locale's decimal separator
    bool VyrCALL = false;
};

// The texts of case C from the printout's snapshot.
TSchematicTexts SchematicTextsOf(const TPrintSource &SRC, TPrintCase C);

// Draws the schematic of case C from the coil lists of M from page ACSEITE of
// MAXSEITE on. A side whose coils do not fit one page legibly continues on
// further pages (each begun with NewPage), the loop drawn again on each.
// Reads the model only.
void DrawSchematic(TCanvas &CANVAS, const TModel &M, TPrintCase C, const TSchematicTexts &TX,
                   int32_t ACSEITE, int32_t MAXSEITE);

// The page routine of a schematic plan entry: case CALL.CURSCE on the page the
// job has begun. A code that names no case draws nothing.
void DOPRINTSCEMA(TCanvas &CANVAS, const TPrintSource &SRC, const TPageCall &CALL);

}  // namespace tw
