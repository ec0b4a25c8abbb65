/*
 * Joins the file name and the folder, both unchanged, into one fixed English message.
 */
#include "ui/logic/caller_text.h"

namespace tw {

std::string MARKERDELETEERROR(const std::string &FILENAME, const std::string &FOLDER)
{
    return "Error while sending continue command to Vyr. You can fix this by deleting the file " + FILENAME +
           " from folder " + FOLDER;
}

}  // namespace tw
