// Calculate and Stop on the window with the program's own calculation: a
// small two-coil project is saved, opened through the File menu and
// calculated offscreen. The price service is a local port where nothing
// listens, so every price query fails in transport at once.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "tests/engine/setup_fixture.h"
#include "ui_support.h"

using namespace tw;
using namespace tw::test;

namespace {

// A local TCP port nobody listens on: bound once by us, then released.
int UnusedPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return 9;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    socklen_t len = sizeof a;
    int port = 9;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr *>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    ::close(fd);
    return port;
}

// Counts the window's event-loop turns while the controller is running; at
// turn stopAt (if set) it presses Button1 as the user's Stop.
class TRunWatch : public QObject {
public:
    TRunWatch(TFStartUp &w, int stopAt) : w_(w), stopAt_(stopAt)
    {
        timer_.setInterval(0);
        connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
        timer_.start();
    }
    int turns = 0;
    bool stopPressedWhileRunning = false;

private:
    void Tick()
    {
        if (!w_.Running())
            return;
        ++turns;
        if (turns == stopAt_) {
            stopPressedWhileRunning = true;
            QTest::mousePress(w_.Button1, Qt::LeftButton);
        }
    }
    TFStartUp &w_;
    int stopAt_;
    QTimer timer_;
};

}  // namespace

class RealCalcTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void calculateFillsTheLabels();
    void stopDuringTheRunLeavesNoResults();
    void freezingLimitViewOfTheFrostProject();

private:
    // A window with the saved project opened through File > Open.
    std::unique_ptr<TWindowFixture> OpenProject();

    QTemporaryDir dir_;
    QString path_;
    QString priceUrl_;
};

void RealCalcTest::initTestCase()
{
    // Read by the window's controller when it is built.
    priceUrl_ = "http://127.0.0.1:" + QString::number(UnusedPort());
    qputenv("TARNWELL_PRICE_URL", priceUrl_.toUtf8());
    QVERIFY(dir_.isValid());
    path_ = dir_.filePath("Two coils.KVS");
    const std::string error = WriteProject(path_, [](TModel &m) {
        m.NUMCOILSZL = 1;
        m.NUMCOILSAL = 1;
        m.ZLEGARR[1] = tw::testing::FixtureCoil(m, -10, 32);
        m.ALEGARR[1] = tw::testing::FixtureCoil(m, 22, 26);
        for (TEingabeDaten *e : {&m.ZLEGARR[1], &m.ALEGARR[1]})
            e->NUMROWS = e->ROWNUM1 = 4;
        m.FStartUp.ComboBox1 = 2;  // water
        m.FStartUp.Edit5 = "0";
    });
    QVERIFY2(error.empty(), error.c_str());
}

std::unique_ptr<TWindowFixture> RealCalcTest::OpenProject()
{
    auto f = std::make_unique<TWindowFixture>(",");
    // Events at every poll: a run is then long enough in event-loop turns to
    // stop it at sampled turns, however fast the calculation is.
    f->window->PumpIntervalMs = 0;
    f->Show();
    f->port->openName = path_;
    f->window->MenuItem4Click();
    if (!f->port->messages.isEmpty())
        qWarning() << f->port->messages;
    return f;
}

void RealCalcTest::calculateFillsTheLabels()
{
    auto f = OpenProject();
    TFStartUp &w = *f->window;
    TModel &m = *f->model;
    QCOMPARE(m.NUMCOILSZL, 1);
    QCOMPARE(w.ComboBox1->currentIndex(), 2);
    QVERIFY(w.WWinter->text().isEmpty());

    TRunWatch watch(w, -1);
    QTest::mousePress(w.Button1, Qt::LeftButton);

    QVERIFY2(f->port->messages.isEmpty(), qPrintable(f->port->messages.join('\n')));
    QVERIFY(watch.turns > 5);
    for (QLabel *label : {w.WWinter, w.WSommer, w.WEN308, w.WErP})
        QVERIFY2(label->text().endsWith(" %"), qPrintable(label->objectName() + ": " + label->text()));
    QVERIFY2(w.LbHClass->text().startsWith("H"), qPrintable(w.LbHClass->text()));
    QCOMPARE(w.WWinter->text(), QString::fromStdString(m.FStartUp.WWinter));
    QCOMPARE(w.WEN308->text(), QString::fromStdString(m.FStartUp.WEN308));
    QVERIFY(w.TEN308->toolTip().contains(QStringLiteral("°C")));
    QCOMPARE(w.BtBack2Vyr->palette().color(QPalette::Window), QColor(0, 255, 0));
    QVERIFY(!m.ZLEGARR[1].TAUSCHER1.empty());
    QVERIFY(!m.SZLEGARR[1].TAUSCHER1.empty());
    QCOMPARE(m.ZLEGARR[1].PREIS1, -1.0);  // the price service refused

    QCOMPARE(w.Controller().State(), TCalcState::Idle);
    QCOMPARE(w.Button1->text(), QString("calculate"));
    // The progress line says why there are no prices.
    QVERIFY(w.PrMess->isVisible());
    QCOMPARE(w.PrMess->text(), "prices missing: the price service " + priceUrl_ + " refused the connection");
    QVERIFY(w.Edit1->isEnabled() && w.ComboBox1->isEnabled() && w.MenuItem1->isEnabled());
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QCOMPARE(w.Button1->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(m.ISANDERS);
    QCOMPARE(w.DRWMODE(), 1);
    QVERIFY(w.RadioButton1->isChecked());
}

// The condensate on the exhaust coil freezes: Yes to the question calculates
// the freezing limit, whose view the window then offers and shows.
void RealCalcTest::freezingLimitViewOfTheFrostProject()
{
    auto f = std::make_unique<TWindowFixture>(",");
    f->Show();
    f->port->openName = TARNWELL_PROJECT_DATA "/../../data/REF_1X1_FROST.KVS";
    f->window->MenuItem4Click();
    QVERIFY2(f->port->messages.isEmpty(), qPrintable(f->port->messages.join('\n')));
    TFStartUp &w = *f->window;
    TModel &m = *f->model;
    f->port->yesNo = true;
    QTest::mousePress(w.Button1, Qt::LeftButton);
    QVERIFY2(f->port->messages.isEmpty(), qPrintable(f->port->messages.join('\n')));
    QVERIFY(!m.EFGZLEGARR[1].TAUSCHER1.empty());
    QVERIFY(m.EFGZLEGARR[1].AIRTON > m.ZLEGARR[1].AIRTON);
    QVERIFY(w.RadioButton7->isEnabled());
    w.RadioButton7MouseDown();
    QCOMPARE(w.DRWMODE(), 5);
    QVERIFY(w.RadioButton7->isChecked());
}

void RealCalcTest::stopDuringTheRunLeavesNoResults()
{
    // The length of a whole run in event-loop turns, then Stop at sampled
    // turns of further runs.
    int total = 0;
    {
        auto f = OpenProject();
        TRunWatch watch(*f->window, -1);
        QTest::mousePress(f->window->Button1, Qt::LeftButton);
        total = watch.turns;
    }
    QVERIFY(total > 5);
    for (const int stopAt : {1, total / 4, total / 2, total * 3 / 4}) {
        auto f = OpenProject();
        TFStartUp &w = *f->window;
        TModel &m = *f->model;
        m.ISANDERS = false;
        TRunWatch watch(w, stopAt);
        QTest::mousePress(w.Button1, Qt::LeftButton);

        const QByteArray where = "stop at turn " + QByteArray::number(stopAt);
        QVERIFY2(watch.stopPressedWhileRunning, where);
        QVERIFY2(f->port->messages.isEmpty(), where);
        for (QLabel *label : {w.WWinter, w.WSommer, w.WEN308, w.WErP, w.LbHClass})
            QVERIFY2(label->text().isEmpty(), where + " " + qPrintable(label->objectName()));
        QVERIFY2(m.ZLEGARR[1].TAUSCHER1.empty() && m.SZLEGARR[1].TAUSCHER1.empty(), where);
        QCOMPARE(w.BtBack2Vyr->palette().color(QPalette::Window), QColor(255, 255, 0));
        QCOMPARE(w.Controller().State(), TCalcState::Idle);
        QCOMPARE(w.Button1->text(), QString("calculate"));
        QVERIFY(!w.PrMess->isVisible());
        QVERIFY(w.Edit1->isEnabled() && w.PlusZl->isEnabled());
        QVERIFY(QApplication::overrideCursor() == nullptr);
        QVERIFY(m.ISANDERS);
        QVERIFY(m.BERECHNUNGSTOP);
    }
}

QTEST_MAIN(RealCalcTest)
#include "realcalc_test.moc"
