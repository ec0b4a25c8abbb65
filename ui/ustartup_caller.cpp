// Caller mode: the wait marker and the return to the host program.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "ui/caller.h"
#include "ui/forms.h"
#include "ui/logic/caller_text.h"
#include "project/kvsfile.h"
#include "text/lang.h"
#include "text/placeholders.h"
#include "ui/ustartup.h"

namespace tw {

namespace {

QString Q(const std::string &s) { return QString::fromStdString(s); }
QString L(LangKey key) { return Q(FLang().text(key)); }

}  // namespace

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

bool TFStartUp::HandBackProject()
{
    const QStringList again = {L(LangKey::VyrNochmals), L(LangKey::VyrAndersSpeichern), L(LangKey::VyrOhneSpeichern)};
    const QStringList elsewhere = {L(LangKey::VyrAndersSpeichern), L(LangKey::VyrOhneSpeichern)};
    // The file the project goes back to, or the one named at start that was
    // not read (then nothing is written over it).
    const bool read = !m_.PROJEKTNAME.empty();
    const std::string file = read ? m_.PROJEKTNAME : kvsFilePath_ != "NIL" ? kvsFilePath_ : missingPath_;
    // Each round waits for the user's choice; Esc stays in the program.
    for (;;) {
        std::string text;
        if (read) {
            std::string why;
            TProjectFileTexts silent;
            silent.FehlerSpeichern.clear();
            try {
                if (FILESAVE(m_, file, silent, &why))
                    return true;
            } catch (const std::exception &e) {
                why = e.what();
            }
            text = fillPlaceholders(FLang().text(LangKey::VyrSpeicherFehler),
                                    {{placeholder::File, file}, {placeholder::Reason, why}});
        } else {
            text = (file.empty() ? FLang().text(LangKey::VyrOhneDatei)
                                 : fillPlaceholder(FLang().text(LangKey::VyrNichtGelesen), placeholder::File, file)) +
                   "\n\n" + FLang().text(LangKey::VyrWoanders);
        }
        int choice = port_->Choose(this, Q(text), read ? again : elsewhere);
        if (choice < 0)
            return false;
        if (!read)
            ++choice;
        if (choice == 0)
            continue;
        if (choice == 2)
            return true;  // the host finds its file as it was
        // Saved elsewhere, starting beside the host's file: that file stays as it was.
        const QString chosen = port_->SaveFileName(this, L(LangKey::SpeichAls), Q(file));
        if (!chosen.isEmpty() && SaveProject(chosen.toStdString()))
            return true;
    }
}

bool TFStartUp::BtBack2VyrClick()
{
    if (returned_)
        return true;
    // Without a result shown the user confirms; any answer but Yes stays.
    if (m_.FStartUp.BtBack2Vyr == TBackColor::Yellow &&
        OWNQUESTMESSAGEYESNO(FLang().text(LangKey::LbVyrFrage)) != kIdYes)
        return false;
    if (!HandBackProject())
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
