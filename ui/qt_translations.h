// The platform's own texts (the file dialogs, their buttons, the standard
// buttons and edit menus of Qt) in the program's language, where Qt's
// translations are installed (Debian: qt6-translations-l10n).
#pragma once

#include <QString>

namespace tw {

// Puts Qt's texts of language LANGNUM (1 German, 2 Italian, 3 English) into
// force: the translation of the language is loaded from Qt's translations
// folder, or none for English. Returns false when a language other than
// English has no translation installed (Qt's English texts stay).
bool USEQTTRANSLATIONS(int LANGNUM);

// The file Qt's texts of LANGNUM come from ("qtbase_de"), empty for English.
QString QtTranslationName(int LANGNUM);

}  // namespace tw
