// At most one running copy of the program per user.
#pragma once

#include <memory>

#include <QLockFile>
#include <QString>

namespace tw {

// The lock file of this executable: the runtime folder (or the folder named
// by TARNWELL_LOCK_DIR, which keeps parallel tests apart) + the executable's
// file name + ".lock".
QString SingleInstanceLockPath();

// Takes the lock without waiting. A lock left by a process that is no longer
// running is taken over; a live holder's lock never is. Null when another
// copy runs (or the lock cannot be created).
std::unique_ptr<QLockFile> TakeSingleInstanceLock(const QString &PATH);

}  // namespace tw
