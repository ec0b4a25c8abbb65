// Preparation of the model for one calculation run: air volumes at the inlet
// density, medium flows with their pressure-drop limit, circuits and headers,
// the balance of the two sides' medium flows, face velocities, air-volume
// factors, the optional VDI 6022 split, minimum flows and the case lists.
#pragma once

#include <string>

#include "engine/model.h"

namespace tw {

// Why set-up could not prepare the run. The caller shows the text of the key
// that SETUPMESSAGEKEY names.
enum class TSetupMessage { None, ErrVoldiff, ErrVolFix, ErrAirSpeed, ImpVDI };

struct TSetupResult {
    TSetupMessage MESSAGE = TSetupMessage::None;
    // ErrAirSpeed only: the coil named, e.g. "AL2;".
    std::string NOTE;
    // True: the model is not ready and the run must calculate no case.
    // False with a message: a warning; set-up has finished all its steps.
    bool BLOCKING = false;

    bool operator==(const TSetupResult &) const = default;
};

// Prepares the model for a run from the master lists and the main window's
// parsed values (FStartUp.Value). Ends early, blocking, when the medium flows
// of the two sides cannot be balanced, a preset flow blocks the balance, a
// coil's face is empty, or the VDI 6022 split is impossible; a face velocity
// below 0.4 m/s is reported as a warning after all steps are done.
TSetupResult CALCKVBASICS(TModel &M);

// Factor by which the automatic medium flow of a coil without circuit count
// follows its face velocity: 1.5 up to 0.8 m/s, 1.0 from 1.2 m/s, 1.2 in
// between; 1.0 when the whole part of any argument is 0.
double AIRSPEEDFAK(double LUFTMENGE, double FLENGTH, double FHEIGHT);

// Casing length (mm) at header size index INDEX: CARTER for 1..11, the
// smallest casing below, the casing of the largest header above.
double CASINGLENGTH(const TModel &M, int32_t INDEX);

// Name of the text-table key of a set-up message ("ErrVoldiff" ...); empty
// for None.
std::string SETUPMESSAGEKEY(TSetupMessage MESSAGE);

// The message as shown: KEYTEXT (the key's text in the current language),
// for ErrAirSpeed followed by " [" + NOTE + "]".
std::string SETUPMESSAGETEXT(const TSetupResult &RESULT, const std::string &KEYTEXT);

}  // namespace tw
