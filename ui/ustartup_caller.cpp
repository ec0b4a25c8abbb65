// Caller mode: the wait marker and the return to the host program.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "ui/caller.h"
#include "ui/forms.h"
#include "ui/logic/caller_text.h"
#include "ui/text/lang.h"
#include "ui/ustartup.h"

namespace tw {

QString WaitMarkerPath()
{
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tarnwell"),
                             QStringLiteral("Tarnwell"));
    const QString configured = settings.value(QLatin1String(kWaitMarkerKey)).toString().trimmed();
    if (!configured.isEmpty())
        return configured;
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\VyrBlck\\Data\\WaitKVS.nil");
#else
    return QDir::homePath() + QStringLiteral("/VyrBlck/Data/WaitKVS.nil");
#endif
}

QString RemoveWaitMarker(const QString &PATH)
{
    const QFileInfo marker(PATH);
    if (!marker.exists() && !marker.isSymLink())
        return QString();
    // A folder at the path, or a file that cannot go, keeps the host waiting.
    if (!marker.isDir() && QFile::remove(PATH))
        return QString();
    const QString folder = QDir::toNativeSeparators(marker.absolutePath());
    const QString folderText = folder.endsWith(QDir::separator()) ? folder : folder + QDir::separator();
    return QString::fromStdString(MARKERDELETEERROR(marker.fileName().toStdString(), folderText.toStdString()));
}

bool TFStartUp::BtBack2VyrClick()
{
    if (returned_)
        return true;
    // Without a result shown the user confirms; any answer but Yes stays.
    if (m_.FStartUp.BtBack2Vyr == TBackColor::Yellow &&
        OWNQUESTMESSAGEYESNO(FLang().text(LangKey::LbVyrFrage)) != kIdYes)
        return false;
    // No project was read at start: there is nothing to hand back to.
    if (m_.PROJEKTNAME.empty()) {
        ShowMessage(FLang().text(LangKey::FehlerSpeichern));
        return false;
    }
    // A failed write keeps the marker: the host must not go on over a
    // broken file. The writer has shown its message and kept the old file.
    if (!SaveProject(m_.PROJEKTNAME))
        return false;
    const QString failure = RemoveWaitMarker(WaitMarkerPath());
    if (!failure.isEmpty())
        ShowMessage(failure.toStdString());
    returned_ = true;
    // The end must not stop at the save-changes question of the close.
    exitConfirmed_ = true;
    if (EndProgram)
        EndProgram();
    return true;
}

}  // namespace tw
