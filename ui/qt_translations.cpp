/*
 * Swaps the single translator for Qt's own texts: the language number gives a catalogue name,
 * which is loaded from Qt's translations folder and installed.
 */
#include "ui/qt_translations.h"

#include <memory>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tw {

QString QtTranslationName(int LANGNUM)
{
    switch (LANGNUM) {
    case 1: return QStringLiteral("qtbase_de");
    case 2: return QStringLiteral("qtbase_it");
    default: return {};
    }
}

bool USEQTTRANSLATIONS(int LANGNUM)
{
    // One translator for the whole program, replaced at every switch.
    static std::unique_ptr<QTranslator> current;
    // The old translator goes out before the new one is loaded, so a failed load leaves none in
    // force, not the previous language.
    if (current) {
        QCoreApplication::removeTranslator(current.get());
        current.reset();
    }
    const QString name = QtTranslationName(LANGNUM);
    if (name.isEmpty())
        return true;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    current = std::move(translator);
    return true;
}

}  // namespace tw
