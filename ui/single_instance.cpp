#include "ui/single_instance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tw {

QString SingleInstanceLockPath()
{
    QString dir = qEnvironmentVariable("TARNWELL_LOCK_DIR");
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    QDir().mkpath(dir);  // a missing folder must not read as "another copy runs"
    QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    if (name.isEmpty())
        name = QStringLiteral("Tarnwell");
    return QDir(dir).filePath(name + QStringLiteral(".lock"));
}

std::unique_ptr<QLockFile> TakeSingleInstanceLock(const QString &PATH)
{
    auto lock = std::make_unique<QLockFile>(PATH);
    // Never stale by age: only a holder that no longer runs gives the lock up.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

}  // namespace tw
