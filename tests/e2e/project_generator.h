// Seeded valid projects as an engineer might enter them: 1 to 6 coils a
// side, strongly unequal air volumes, long coils with few circuits, high
// altitude, strong glycol, row splits, drying sections, heat and cold feeds
// and cases ticked at random. Every coil passes the coil validation and every
// value lies inside what the window accepts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "system/controller.h"

namespace tw::reference {

struct TGeneratedProject {
    uint32_t Seed = 0;
    std::string Text;              // the project file
    std::vector<TCaseBox> Cases;   // the cases ticked
    std::string Summary;           // one line: coils, air, medium, altitude
};

// The project of SEED (the same for the same seed on every machine).
TGeneratedProject GenerateProject(uint32_t SEED);

// The project of SEED with the summer air of its warmest exhaust coil raised
// past the coldest supply coil's, up to the supply coils' mean: the window
// still offers summer, though not every supply coil's summer air is warmer
// than every exhaust coil's. The summer cases ticked, as far as offered.
TGeneratedProject GenerateOverlappingSummer(uint32_t SEED);

// The project text reads, and every coil passes the coil validation.
bool ValidProject(const std::string &TEXT);

}  // namespace tw::reference
