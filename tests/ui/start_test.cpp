// Program start: the first argument, the locale, and one running copy.
#include <csignal>
#include <set>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "text/lang.h"
#include "text/language.h"
#include "ui/single_instance.h"
#include "ui/startargs.h"

using namespace tw;

// Runs tables of argument strings and locale names through the parsing functions, then checks the
// lock behind the single running copy at three levels: the lock call inside this process, the
// refusal text, and real program processes. Whether a project file exists is answered from names
// held in memory, so the argument rows need no files on disk. The lock checks work in temporary
// folders; TARNWELL_LOCK_DIR steers the program there and has to be set before the lock path is
// asked for. The process test builds its expected message with StartRefusalText, whose wording
// refusalSaysWhy pins down.
class StartTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs the two by name: argument() runs once for each row that argument_data() adds,
    // and locale() likewise with locale_data().
    void argument_data();
    void argument();
    void locale_data();
    void locale();
    void lockIsExclusiveWithinTheUser();
    void missingLockFolderIsCreated();
    void refusalSaysWhy();
    void secondProcessSaysWhyItEnds();
};

// The path and the caller flag are expected independently: "mnze5e" alone gives the text "NIL" as
// path but still sets the flag, while a good drive path without the switch leaves it false.
void StartTest::argument_data()
{
    QTest::addColumn<QString>("arg");
    // The names that count as existing files. The lookup is exact, so a row also pins the very
    // string the parser has to ask for.
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("caller");

    const QStringList none;
    QTest::newRow("empty") << "" << none << "NIL" << false;
    QTest::newRow("switch + drive path") << "mnze5eC:\\Data\\Project.kvs" << QStringList{"C:\\Data\\Project.kvs"}
                                         << "C:\\Data\\Project.kvs" << true;
    QTest::newRow("upper-case switch is no switch")
        << "MNZE5EC:\\Data\\Project.kvs" << QStringList{"C:\\Data\\Project.kvs"} << "C:\\Data\\Project.kvs" << false;
    QTest::newRow("switch alone") << "mnze5e" << none << "NIL" << true;
    QTest::newRow("every switch removed") << "mnze5eC:\\a\\mnze5eb.KVS" << QStringList{"C:\\a\\b.KVS"}
                                          << "C:\\a\\b.KVS" << true;
    QTest::newRow("cut after first .KVS") << "x:\\a\\b.KVS.bak" << QStringList{"x:\\a\\b.KVS"} << "x:\\a\\b.KVS"
                                          << false;
    // The first .KVS stands before the drive, so a cut there leaves nothing of the path. The empty
    // name is listed as existing, and the result must be "NIL" even so.
    QTest::newRow(".KVS before the drive") << ".KVS x:\\a" << QStringList{""} << "NIL" << false;
    QTest::newRow("file missing") << "C:\\Data\\Gone.KVS" << none << "NIL" << false;
    QTest::newRow("relative path not taken") << "data\\p.kvs" << QStringList{"data\\p.kvs"} << "NIL" << false;
    QTest::newRow("posix path") << "mnze5e/srv/p/P.kvs" << QStringList{"/srv/p/P.kvs"} << "/srv/p/P.kvs" << true;
    QTest::newRow("posix path missing") << "mnze5e/srv/p/P.kvs" << none << "NIL" << true;
    QTest::newRow("posix path after blanks") << "  /srv/P.KVS" << QStringList{"/srv/P.KVS"} << "/srv/P.KVS"
                                             << false;
    QTest::newRow("posix path, multi-byte, mixed case") << "mnze5e/t/Straße 1.KvS" << QStringList{"/t/Straße 1.KvS"}
                                                         << "/t/Straße 1.KvS" << true;
    QTest::newRow("blank after the switch") << "mnze5e /t/P.kvs" << QStringList{"/t/P.kvs"} << "/t/P.kvs" << true;
    // The whole path is listed as existing, but the cut after the first .kvs gives /t/a.kvs, which
    // is not, so the row expects "NIL" and no second try at the later .kvs.
    QTest::newRow("cut at the first .kvs, which is no file")
        << "mnze5e/t/a.kvs.d/b.kvs" << QStringList{"/t/a.kvs.d/b.kvs"} << "NIL" << true;
    QTest::newRow("relative posix path") << "mnze5et/P.kvs" << QStringList{"t/P.kvs"} << "NIL" << true;
    // The ä takes two bytes in UTF-8, so the drive letter is the second character but starts at
    // byte 2. Mixing the two counts would cut the path in the wrong place.
    QTest::newRow("multi-byte text before the drive")
        << "äC:\\ü\\P.kvs" << QStringList{"C:\\ü\\P.kvs"} << "C:\\ü\\P.kvs" << false;
}

void StartTest::argument()
{
    QFETCH(QString, arg);
    QFETCH(QStringList, existing);
    QFETCH(QString, path);
    QFETCH(bool, caller);
    std::set<std::string> files;
    for (const QString &f : existing)
        files.insert(f.toStdString());
    const TStartArgs a = ParseStartArgument(arg.toStdString(),
                                            [&](const std::string &p) { return files.count(p) > 0; });
    QCOMPARE(QString::fromStdString(a.KVSFILEPATH), path);
    QCOMPARE(a.VyrCALL, caller);
}

void StartTest::locale_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("separator");
    QTest::newRow("de_DE") << "de_DE" << 1 << ",";
    QTest::newRow("de_CH") << "de_CH" << 1 << ".";
    QTest::newRow("de_AT") << "de_AT" << 1 << ",";
    QTest::newRow("de_LU") << "de_LU" << 1 << ",";
    QTest::newRow("de_LI") << "de_LI" << 1 << ".";
    // The territory counts as well as the language: German in Belgium falls to 3, unlike the other
    // German rows, yet keeps its decimal comma.
    QTest::newRow("de_BE") << "de_BE" << 3 << ",";
    QTest::newRow("it_IT") << "it_IT" << 2 << ",";
    QTest::newRow("it_CH") << "it_CH" << 2 << ".";
    QTest::newRow("en_US") << "en_US" << 3 << ".";
    // A language without a set of its own falls back to 3, but the separator still follows the
    // locale, so the comma stays.
    QTest::newRow("es_ES") << "es_ES" << 3 << ",";
    QTest::newRow("C") << "C" << 3 << ".";
}

void StartTest::locale()
{
    QFETCH(QString, name);
    QFETCH(int, language);
    QFETCH(QString, separator);
    const QLocale l(name);
    QCOMPARE(LanguageFromLocale(l), language);
    QCOMPARE(QString::fromStdString(DecimalSeparator(l)), separator);
}

void StartTest::lockIsExclusiveWithinTheUser()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tarnwell.lock"));
    auto first = TakeSingleInstanceLock(path);
    QVERIFY(first);
    QLockFile::LockError why = QLockFile::NoError;
    QVERIFY(!TakeSingleInstanceLock(path, &why));  // a live holder keeps it
    QCOMPARE(why, QLockFile::LockFailedError);
    // Dropping the holder releases the lock; the same path that was refused just above must then
    // be free.
    first.reset();
    QVERIFY(TakeSingleInstanceLock(path));  // released: free again

    // A lock that cannot be created is no running copy.
    const QString blocked = dir.filePath(QStringLiteral("Tarnwell.lock/in/a/file.lock"));
    // The folders in/a do not exist under that name, so no lock file can be made there. The
    // variable still holds LockFailedError from the refusal above, so the next check also shows
    // that it is written anew.
    QVERIFY(!TakeSingleInstanceLock(blocked, &why));
    QVERIFY(why != QLockFile::NoError && why != QLockFile::LockFailedError);
}

// The refusal names the running copy, or the lock file that cannot be made,
// in the set's language.
void StartTest::refusalSaysWhy()
{
    const QString path = QStringLiteral("/run/x/Tarnwell.lock");
    for (int language : {1, 2, 3}) {
        const auto set = *languageFromNumber(language);
        QCOMPARE(StartRefusalText(language, true, path),
                 QString::fromUtf8(TFLang::setText(LangKey::LaeuftSchon, set)));
        const QString failed = StartRefusalText(language, false, path);
        // The path must have taken the place of the @FILE@ mark; a text that still shows the mark
        // fails even if it also contains the path.
        QVERIFY2(failed.contains(path) && !failed.contains(QStringLiteral("@FILE@")), qPrintable(failed));
    }
    // The loop compares with the same text table the function may draw on, so these literal
    // openings are what would notice swapped languages or a changed wording.
    QVERIFY(StartRefusalText(3, true, path).startsWith(QStringLiteral("Tarnwell is already running.")));
    QVERIFY(StartRefusalText(1, true, path).startsWith(QString::fromUtf8("Tarnwell läuft bereits.")));
}

void StartTest::missingLockFolderIsCreated()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("not/yet/there"));
    const QByteArray before = qgetenv("TARNWELL_LOCK_DIR");
    qputenv("TARNWELL_LOCK_DIR", folder.toUtf8());
    const QString path = SingleInstanceLockPath();
    // The override ends before the checks, because a failing QVERIFY returns at once and would
    // leave the temporary folder set for the tests that follow.
    qputenv("TARNWELL_LOCK_DIR", before);
    QVERIFY(path.startsWith(folder));
    QVERIFY(TakeSingleInstanceLock(path));  // the first copy starts
}

// Two real processes: the second says in the user's language that the program
// runs, with or without a project argument, ends with 0 once the message is
// answered and leaves the first running; a lock folder that cannot be made
// is named instead; a killed holder's lock is taken over by the next start.
void StartTest::secondProcessSaysWhyItEnds()
{
    // Declared before the processes, so it is destroyed after them: on an early return the
    // QProcess destructors end the programs while their lock folder still exists.
    QTemporaryDir lockDir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TARNWELL_LOCK_DIR"), lockDir.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // LANGUAGE can outrank LC_ALL in the choice of the interface language, so an inherited value
    // could defeat the locale set for each start below.
    env.remove(QStringLiteral("LANGUAGE"));
    const QString lockFile = lockDir.filePath(QFileInfo(QStringLiteral(TARNWELL_EXE)).fileName() + ".lock");

    auto start = [&](QProcess &p, const QStringList &args, const QProcessEnvironment &e) {
        p.setProcessEnvironment(e);
        p.setProgram(QStringLiteral(TARNWELL_EXE));
        p.setArguments(args);
        p.start();
        QVERIFY(p.waitForStarted(5000));
    };

    QProcess first;
    start(first, {}, env);
    // A started process has not necessarily taken its lock yet. Without this wait the second start
    // could get there first and become the running copy itself.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(lockFile), 10000);

    struct Second {
        QStringList args;
        const char *locale;
        int language;
        bool folderBlocked;
    };
    const Second seconds[] = {
        {{}, "en_US.UTF-8", 3, false},
        {{QStringLiteral("/tmp/some/Project.KVS")}, "de_DE.UTF-8", 1, false},
        {{}, "it_IT.UTF-8", 2, false},
        {{}, "en_US.UTF-8", 3, true},
    };
    QTemporaryDir blockDir;
    const QString notAFolder = blockDir.filePath(QStringLiteral("file"));
    // Leaves an empty regular file behind. Used as the lock folder, it can neither be created as a
    // folder nor hold a lock file.
    QFile(notAFolder).open(QIODevice::WriteOnly);
    for (const Second &s : seconds) {
        QProcessEnvironment e = env;
        e.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(s.locale));
        // Answers the message box without a user; a box left open would keep the process from
        // ending within the 10 seconds allowed below.
        e.insert(QStringLiteral("TARNWELL_TEST_ACTIONS"), QStringLiteral("modal:accept"));
        QString path = lockFile;
        if (s.folderBlocked) {
            e.insert(QStringLiteral("TARNWELL_LOCK_DIR"), notAFolder);
            path = QDir(notAFolder).filePath(QFileInfo(lockFile).fileName());
        }
        QProcess second;
        start(second, s.args, e);
        QVERIFY(second.waitForFinished(10000));
        // Checked before the exit code, which means nothing after a crash.
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        const QString said = QString::fromUtf8(second.readAllStandardError());
        // A blocked folder turns the running flag to false, so the expected text names the path
        // under the regular file instead of a running copy.
        const QString expected = QStringLiteral("modal: Tarnwell | ") +
                                 StartRefusalText(s.language, !s.folderBlocked, path);
        QVERIFY2(said.contains(expected), qPrintable(said + "\nexpected: " + expected));
        // The first copy has to survive each refusal, since the next row relies on its lock.
        QCOMPARE(first.state(), QProcess::Running);
    }

    // A holder that dies without unlocking leaves a stale lock behind.
    ::kill(static_cast<pid_t>(first.processId()), SIGKILL);
    // Waiting also collects the dead child; until then its process id still exists, and the holder
    // of a lock is judged by that id.
    QVERIFY(first.waitForFinished(5000));
    // SIGKILL cannot be caught, so the lock file has to be still there. Were it gone, the third
    // start would meet a free lock and show nothing about taking over a stale one.
    QVERIFY(QFileInfo::exists(lockFile));
    QProcess third;
    start(third, {}, env);
    QTest::qWait(1500);
    QCOMPARE(third.state(), QProcess::Running);
    third.kill();
    QVERIFY(third.waitForFinished(5000));
}

QTEST_MAIN(StartTest)
#include "start_test.moc"
