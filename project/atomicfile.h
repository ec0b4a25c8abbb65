// Replacing a file as a whole: the new content goes to a temporary file in
// the target's folder, which is renamed over the target only once it was
// written and closed completely. Any failure leaves the old file as it was.
#pragma once

#include <string>

namespace tw {

// Writes DATA as the new content of PATH. Returns an empty text on success,
// otherwise what failed. An existing target without any write permission bit
// is refused untouched; a symbolic link is followed and its target replaced.
// The temporary file is "." + the target's name + "." + six letters or
// digits; a successful write removes such files that an earlier save killed
// on its way left behind (this user's, and not held by a save in progress).
std::string WriteFileAtomically(const std::string &PATH, const std::string &DATA);

}  // namespace tw
