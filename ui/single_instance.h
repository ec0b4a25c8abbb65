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
// copy runs (WHY: LockFailedError) or the lock cannot be created (another
// error).
std::unique_ptr<QLockFile> TakeSingleInstanceLock(const QString &PATH, QLockFile::LockError *WHY = nullptr);

// What a copy that ends at start tells the user, in language LANGUAGENUM:
// another copy runs and keeps its project (HELDBYOTHER), or the lock file
// PATH cannot be created.
QString StartRefusalText(int LANGUAGENUM, bool HELDBYOTHER, const QString &PATH);

}  // namespace tw
