/*
 * Guards the start with a lock file: its path is chosen first, the lock is tried on it, and the
 * reason of a failure selects the text for the user. The returned QLockFile is the hold itself and
 * gives the lock up when destroyed, so the caller keeps it while the program runs.
 */
#include "ui/single_instance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "text/lang.h"
#include "text/language.h"
#include "text/placeholders.h"

namespace tw {

QString SingleInstanceLockPath()
{
    QString dir = qEnvironmentVariable("TARNWELL_LOCK_DIR");
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    QDir().mkpath(dir);  // a missing folder must not read as "another copy runs"
    // A copy of the program under another file name takes another lock and can run beside this
    // one.
    QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    if (name.isEmpty())
        name = QStringLiteral("Tarnwell");
    return QDir(dir).filePath(name + QStringLiteral(".lock"));
}

std::unique_ptr<QLockFile> TakeSingleInstanceLock(const QString &PATH, QLockFile::LockError *WHY)
{
    auto lock = std::make_unique<QLockFile>(PATH);
    // Never stale by age: only a holder that no longer runs gives the lock up.
    lock->setStaleLockTime(0);
    const bool taken = lock->tryLock(0);
    // Read before the return, because a null result destroys the lock object together with its
    // error.
    if (WHY)
        *WHY = lock->error();
    if (!taken)
        return nullptr;
    return lock;
}

QString StartRefusalText(int LANGUAGENUM, bool HELDBYOTHER, const QString &PATH)
{
    const Language language = languageFromNumber(LANGUAGENUM).value_or(Language::English);
    const std::string text = HELDBYOTHER ? TFLang::setText(LangKey::LaeuftSchon, language)
                                         : fillPlaceholder(TFLang::setText(LangKey::SperreFehlt, language),
                                                           placeholder::File, PATH.toStdString());
    return QString::fromStdString(text);
}

}  // namespace tw
