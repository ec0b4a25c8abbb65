// Summer operating case with separately fed drying sections in supply
// coils. Works in ZLARR/ALARR; the run copies them into SDRYZLEGARR and
// SDRYALEGARR afterwards, and must copy nothing when the run was stopped.
#pragma once

#include <string>

#include "engine/model.h"
#include "system/feedbalance.h"

namespace tw {

// Returns "" or "WARNING" + the cycle-limit warning. A stop returns at once.
std::string BERECHNENKVSYSTEMSOMMERDRY(TModel &M, const TFeedCoils &COILS = RealFeedCoils());

// The two parts of a supply coil with its drying section at DRYCOOLPOS:
// false when the position and section count give no split (the coil is then
// computed whole). PRE: the sections in front, REHEAT: those behind, each
// renumbered from 1 with NUMROWS, FINSPACE of its own sections.
bool DRYPARTS(const TEingabeDaten &COIL, TEingabeDaten &PRE, TEingabeDaten &REHEAT);

// Merges the reheater part's sections behind the pre-cooler part's (PRE
// holds the computed pre-cooler part): the coil's medium enters the
// pre-cooler at the reheater's outlet. NUMROWS and FINSPACE come from COIL.
TEingabeDaten DRYMERGE(const TEingabeDaten &PRE, const TEingabeDaten &REHEAT,
                       const TEingabeDaten &COIL);

}  // namespace tw
