// The coil data dialog on screen: a project built from nothing through the
// add-coil buttons and the dialog, calculated, saved and opened again; and
// the dialog's widgets under their design names with the form behind them.
// With TARNWELL_SHOTS set to a folder, every result page is saved there as
// a picture.
#include <cmath>
#include <functional>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "project/qt/coildata.h"
#include "ui/forms.h"
#include "ui/text/lang.h"
#include "ui_support.h"

using namespace tw;
using namespace tw::test;

namespace {

// Runs ACT inside the dialog's modal loop once it is shown and active.
void WhenShown(TFCoilData &d, std::function<void(TFCoilData &)> ACT)
{
    QTimer::singleShot(0, &d, [&d, ACT] {
        d.activateWindow();
        for (int i = 0; i < 200 && !d.isActiveWindow(); ++i)
            QTest::qWait(10);
        if (!d.isActiveWindow())
            qWarning("coil dialog not active");
        ACT(d);
        // A failed check leaves the lambda early: never leave the dialog open.
        if (d.isVisible())
            d.reject();
    });
}

template <class T>
T *Get(TFCoilData &d, const char *name)
{
    T *w = qobject_cast<T *>(d.Component(name));
    if (!w)
        qFatal("no component %s", name);
    return w;
}

// Replaces a field's text as a user would: select all, type, leave.
void TypeInto(TFCoilData &d, const char *name, const QString &text)
{
    auto *e = Get<QLineEdit>(d, name);
    e->setFocus(Qt::MouseFocusReason);
    e->selectAll();
    QTest::keyClicks(e, text);
}

void Shoot(QWidget *w, const QString &name)
{
    const QString dir = qEnvironmentVariable("TARNWELL_SHOTS");
    if (!dir.isEmpty())
        w->grab().save(dir + "/" + name + ".png");
}

struct TWithDialog : TWindowFixture {
    std::unique_ptr<TFCoilData> dialog;
    TWithDialog() : TWindowFixture(",")
    {
        dialog = std::make_unique<TFCoilData>(*model, window.get());
        ConnectCoilData(*window, *dialog);
        dialog->ShowMessage = [this](const QString &text) { port->messages << text; };
    }
};

}  // namespace

class CoilDataTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void projectFromNothing();
    void componentsFollowTheForm();
};

void CoilDataTest::initTestCase()
{
    // No price service: every query fails at once.
    qputenv("TARNWELL_PRICE_URL", "http://127.0.0.1:9");
}

void CoilDataTest::projectFromNothing()
{
    TWithDialog f;
    f.Show();
    TFStartUp &w = *f.window;
    TModel &m = *f.model;
    QCOMPARE(m.NUMCOILSZL + m.NUMCOILSAL, 0);

    struct TCoil {
        QPushButton *button;
        const char *name, *summerT, *summerF;
    };
    for (const TCoil &c : {TCoil{w.PlusZl, "Supply 1", "32", "40"}, TCoil{w.PlusAl, "Exhaust 1", "24", "50"}}) {
        bool seen = false;
        WhenShown(*f.dialog, [&](TFCoilData &d) {
            seen = true;
            QVERIFY(d.windowTitle().startsWith("[1] "));
            TypeInto(d, "TxAnlage", c.name);
            TypeInto(d, "NuRRtot", "4");
            TypeInto(d, "SEdit7", c.summerT);
            TypeInto(d, "SEdit8", c.summerF);
            QTest::mouseClick(Get<QPushButton>(d, "Button1"), Qt::LeftButton);
        });
        QTest::mouseClick(c.button, Qt::LeftButton);
        QVERIFY(seen);
        QVERIFY(!f.dialog->isVisible());
    }
    QCOMPARE(m.NUMCOILSZL, 1);
    QCOMPARE(m.NUMCOILSAL, 1);
    QCOMPARE(m.ZLEGARR[1].COILNAME, std::string("Supply 1"));
    QCOMPARE(m.ZLEGARR[1].ROWNUM1, 4);
    QCOMPARE(m.ALEGARR[1].AIRTON, 22.0);
    QCOMPARE(m.ALEGARR[1].SAIRTON, 24.0);
    QVERIFY(w.CbClWinter->isChecked() && w.CbClSommer->isChecked());

    QTest::mousePress(w.Button1, Qt::LeftButton);
    QTRY_VERIFY(!w.Running());
    QVERIFY2(f.port->messages.isEmpty(), qPrintable(f.port->messages.join('\n')));
    QVERIFY(w.WWinter->text().endsWith(" %"));
    QVERIFY(!m.ZLEGARR[1].TAUSCHER1.empty());

    QTemporaryDir dir;
    f.port->saveName = dir.filePath("From nothing.KVS");
    QVERIFY(w.MenuItem6Click());

    TWithDialog back;
    back.Show();
    back.port->openName = f.port->saveName;
    back.window->MenuItem4Click();
    TModel &b = *back.model;
    QCOMPARE(back.window->WWinter->text(), w.WWinter->text());
    QCOMPARE(back.window->WSommer->text(), w.WSommer->text());
    QCOMPARE(back.window->LbHClass->text(), w.LbHClass->text());
    QCOMPARE(b.ZLEGARR[1].TAUSCHER1, m.ZLEGARR[1].TAUSCHER1);
    QCOMPARE(b.SALEGARR[1].TAUSCHER1, m.SALEGARR[1].TAUSCHER1);
    QVERIFY(std::fabs(b.ZLEGARR[1].PWR1 - m.ZLEGARR[1].PWR1) < 1e-9 * std::fabs(m.ZLEGARR[1].PWR1) + 1e-12);
    QVERIFY(std::fabs(b.ALEGARR[1].AIRTOFF1 - m.ALEGARR[1].AIRTOFF1) < 1e-9);

    // The reopened coil shows its results; confirmed unchanged it keeps them.
    std::map<std::string, QString> pages;
    WhenShown(*back.dialog, [&](TFCoilData &d) {
        auto *tabs = d.findChild<QTabWidget *>("TabSheet");
        for (int i = 0; i < 4; ++i) {
            tabs->setCurrentIndex(i);
            Shoot(&d, QString("coil-page-%1").arg(i + 1));
        }
        pages["Coil1"] = Get<QLabel>(d, "Coil1")->text();
        pages["SPower1"] = Get<QLabel>(d, "SPower1")->text();
        QTest::mouseClick(Get<QPushButton>(d, "Button1"), Qt::LeftButton);
    });
    const TCoilEditResult r = back.window->CoilDataEdit(b.ZLEGARR[1], b.EPZLEGARR[1], b.SZLEGARR[1],
                                                        b.SEPZLEGARR[1], 1, "ZL");
    QCOMPARE(pages["Coil1"], QString::fromStdString(b.ZLEGARR[1].TAUSCHER1));
    QVERIFY(pages["SPower1"].endsWith(" kW"));
    QCOMPARE(r.OUTCOME, TCoilEditOutcome::NameOnly);
    QCOMPARE(r.RECORD.COILNAME, std::string("Supply 1"));
}

void CoilDataTest::componentsFollowTheForm()
{
    TWithDialog f;
    f.Show();
    TFCoilData &d = *f.dialog;
    for (const auto &[name, ctl] : d.Form().Controls())
        QVERIFY2(d.Component(name) && d.Component(name)->objectName() == QString::fromStdString(name), name.c_str());
    QCOMPARE(Get<QComboBox>(d, "ComboBox8")->itemText(0), QString("1,6"));

    bool checked = false;
    WhenShown(d, [&](TFCoilData &dlg) {
        checked = true;
        // A field is normalised when it is left.
        TypeInto(dlg, "Edit7", "12a5b");
        Get<QLineEdit>(dlg, "Edit8")->setFocus(Qt::TabFocusReason);
        QCOMPARE(Get<QLineEdit>(dlg, "Edit7")->text(), QString("12,5"));
        // Section 2 with rows shows marker 1; clicking it shows the drying inputs.
        TypeInto(dlg, "NuRR1", "6");
        TypeInto(dlg, "NuRR2", "6");
        QWidget *marker = dlg.Component("SpSummDry1");
        QVERIFY(marker->isVisible());
        QVERIFY(Get<QLineEdit>(dlg, "NuRR3")->isEnabled());
        QTest::mouseClick(marker, Qt::LeftButton);
        QVERIFY(Get<QLineEdit>(dlg, "EdCoolTemp")->isVisible());
        QCOMPARE(Get<QLabel>(dlg, "LbDryCoolPos")->text(), QString("1"));
        auto y = [&](const char *n) { return dlg.Component(n)->mapTo(&dlg, QPoint()).y(); };
        QVERIFY(y("NuRR1") < y("EdCoolTemp") && y("EdCoolTemp") < y("NuRR2"));
        Shoot(&dlg, "coil-drying");
        // The heat feed by its caption; target and power both set is refused.
        QTest::mouseClick(dlg.Component("Label1"), Qt::LeftButton);
        QVERIFY(Get<QLineEdit>(dlg, "Edit12")->isEnabled());
        TypeInto(dlg, "Edit12", "25");
        TypeInto(dlg, "Edit20", "10");
        QTest::mouseClick(Get<QPushButton>(dlg, "Button1"), Qt::LeftButton);
        QCOMPARE(f.port->messages.value(0), QString::fromStdString(FLang().text(LangKey::MsgPowerOrTemperature)));
        QVERIFY(Get<QLineEdit>(dlg, "Edit12")->hasFocus());
        QVERIFY(dlg.isVisible());
        Shoot(&dlg, "coil-new");
        QTest::keyClick(&dlg, Qt::Key_Escape);
    });
    f.window->PlusZlClick();
    QVERIFY(checked);
    QCOMPARE(f.model->NUMCOILSZL, 0);  // Esc: nothing added
}

QTEST_MAIN(CoilDataTest)
#include "coildata_test.moc"
