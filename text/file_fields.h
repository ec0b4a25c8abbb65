// What a project file holds, named in words of the current language, for the
// reasons a refused file gives: a coil line's fields by their record names
// ("AIRTON": "winter inlet air temperature", "PWR2": "power (row section 2)")
// and the header lines' fields by their main-window names ("NUMCOILSZL",
// "ComboBox1", "SlRechTol", "WWinter", "RWT525EN", ...).
#pragma once

#include <string>
#include <string_view>

namespace tw {

// The words for NAME; a name without words comes back as it is.
std::string FILEFIELDWORDS(std::string_view NAME);

}  // namespace tw
