// The air state behind a supply coil's separately fed drying cooler: which
// states a cooler can reach from the coil's summer inlet air. A cooler only
// cools the air and takes water from it, so the state lies below the inlet
// temperature, holds no more water than the inlet air (the same vapour
// pressure or less, whatever the air pressure), keeps some humidity and stays
// above the freezing temperature of the medium.
#pragma once

namespace tw {

enum class TDryingFault {
    None,
    NotColder,   // not colder than the summer inlet air
    Freezing,    // at or below the medium's freezing temperature
    NoHumidity,  // 0 % relative humidity (or less)
    MoreWater,   // more water than the summer inlet air holds
};

// Why a cooler cannot take summer air of TIN degC / PHIIN % to the drying
// state TOUT / PHIOUT with a medium freezing at FREEZING degC, the first of
// the faults in their order; None when it can. TIN NaN: no summer inlet air
// is known, and only the faults that need none are found. A NaN FREEZING
// freezes nothing.
TDryingFault DRYINGFAULT(double TIN, double PHIIN, double TOUT, double PHIOUT, double FREEZING);

// The highest relative humidity, %, that air at TOUT can have without holding
// more water than air of TIN / PHIIN (at most 100).
double DRYINGMAXHUMIDITY(double TIN, double PHIIN, double TOUT);

// A drying state a cooler reaches from summer air of TIN / PHIIN with a medium
// freezing at FREEZING: 15 degC, or 5 K below a cooler inlet (whole
// degrees), at 90 % or less where the inlet air holds less water (whole
// percent). False when that lies less than 1 K above the freezing
// temperature, or the air would be left no humidity. Without a known inlet
// (TIN NaN) 15 degC / 90 %.
bool DRYINGDEFAULT(double TIN, double PHIIN, double FREEZING, double &TOUT, double &PHIOUT);

}  // namespace tw
