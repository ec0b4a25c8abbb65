// Caller mode's exchange with the host program: the wait-marker file on
// whose removal the host program waits.
#pragma once

#include <QString>

namespace tw {

// The settings key that names the marker file; empty or absent: the default.
inline constexpr const char *kWaitMarkerKey = "WaitMarker";

// The marker file: the settings value when set, otherwise
// "C:\VyrBlck\Data\WaitKVS.nil" on Windows and
// <home>/VyrBlck/Data/WaitKVS.nil elsewhere.
QString WaitMarkerPath();

// Removes the marker when it exists (it is never read or created). Returns
// the message to show when it exists and cannot be removed, else empty.
QString RemoveWaitMarker(const QString &PATH);

}  // namespace tw
