// Program start: the first argument, the locale, and one running copy.
#include <csignal>
#include <set>

#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/single_instance.h"
#include "ui/startargs.h"

using namespace tw;

class StartTest : public QObject {
    Q_OBJECT

private slots:
    void argument_data();
    void argument();
    void locale_data();
    void locale();
    void lockIsExclusiveWithinTheUser();
    void missingLockFolderIsCreated();
    void secondProcessEndsAtOnce();
};

void StartTest::argument_data()
{
    QTest::addColumn<QString>("arg");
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
    QTest::newRow("cut at the first .kvs, which is no file")
        << "mnze5e/t/a.kvs.d/b.kvs" << QStringList{"/t/a.kvs.d/b.kvs"} << "NIL" << true;
    QTest::newRow("relative posix path") << "mnze5et/P.kvs" << QStringList{"t/P.kvs"} << "NIL" << true;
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
    QTest::newRow("de_BE") << "de_BE" << 3 << ",";
    QTest::newRow("it_IT") << "it_IT" << 2 << ",";
    QTest::newRow("it_CH") << "it_CH" << 2 << ".";
    QTest::newRow("en_US") << "en_US" << 3 << ".";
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
    QVERIFY(!TakeSingleInstanceLock(path));  // a live holder keeps it
    first.reset();
    QVERIFY(TakeSingleInstanceLock(path));  // released: free again
}

void StartTest::missingLockFolderIsCreated()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("not/yet/there"));
    const QByteArray before = qgetenv("TARNWELL_LOCK_DIR");
    qputenv("TARNWELL_LOCK_DIR", folder.toUtf8());
    const QString path = SingleInstanceLockPath();
    qputenv("TARNWELL_LOCK_DIR", before);
    QVERIFY(path.startsWith(folder));
    QVERIFY(TakeSingleInstanceLock(path));  // the first copy starts
}

// Two real processes: the second ends at once with 0, with or without a
// project argument, and leaves the first running; a killed holder's lock is
// taken over by the next start.
void StartTest::secondProcessEndsAtOnce()
{
    QTemporaryDir lockDir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TARNWELL_LOCK_DIR"), lockDir.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString lockFile = lockDir.filePath(QFileInfo(QStringLiteral(TARNWELL_EXE)).fileName() + ".lock");

    auto start = [&](QProcess &p, const QStringList &args) {
        p.setProcessEnvironment(env);
        p.setProgram(QStringLiteral(TARNWELL_EXE));
        p.setArguments(args);
        p.start();
        QVERIFY(p.waitForStarted(5000));
    };

    QProcess first;
    start(first, {});
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(lockFile), 10000);

    for (const QStringList &args : {QStringList{}, QStringList{QStringLiteral("/tmp/some/Project.KVS")}}) {
        QProcess second;
        start(second, args);
        QVERIFY(second.waitForFinished(5000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);
    }

    // A holder that dies without unlocking leaves a stale lock behind.
    ::kill(static_cast<pid_t>(first.processId()), SIGKILL);
    QVERIFY(first.waitForFinished(5000));
    QVERIFY(QFileInfo::exists(lockFile));
    QProcess third;
    start(third, {});
    QTest::qWait(1500);
    QCOMPARE(third.state(), QProcess::Running);
    third.kill();
    QVERIFY(third.waitForFinished(5000));
}

QTEST_MAIN(StartTest)
#include "start_test.moc"
