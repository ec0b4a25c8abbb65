// The main window by keyboard alone: the Tab order, the coils on the
// schematic, the case view, Calculate with its case panel, and dialogs that
// open with the focus in their first field.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>

#include "project/qt/coildata.h"
#include "project/qt/first_field.h"
#include "ui/schematic_view.h"
#include "ui_support.h"

using namespace tw;
using namespace tw::test;

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void tabFollowsTheColumnTopToBottom();
    void arrowsMoveFromCoilToCoilAndKeysPressThem();
    void caseViewChosenByKeys();
    void calculateAndItsCasePanelByKeys();
    void dialogsOpenInTheirFirstField();
    void dryingPositionChosenByKeys();
};

void KeyboardTest::tabFollowsTheColumnTopToBottom()
{
    TWindowFixture f;
    f.Show();
    TFStartUp &w = *f.window;
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.Edit7));
    // The efficiency target shown, so that its fields are in the way.
    w.CheckBox1->setChecked(true);
    QWidget *const order[] = {w.Edit7,        w.Edit8,        w.PlusZl,    w.Edit1,  w.Edit2, w.PlusAl,
                              w.Edit3,        w.Edit4,        w.ComboBox1, w.Edit5,  w.CheckBox1, w.Edit9,
                              w.RadioButton5, w.CheckBox2,    w.Button1,   w.SlRechTol, w.Edit6, w.DRW};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), order[i]->objectName());
    }
    // Round again to the project's name.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.Edit7));
}

void KeyboardTest::arrowsMoveFromCoilToCoilAndKeysPressThem()
{
    TWindowFixture f;
    f.Show();
    TFStartUp &w = *f.window;
    AddCoils(*f.model, 2, 1);
    std::vector<std::string> edited;
    w.CoilDataEdit = [&](const TEingabeDaten &, const TEingabeDaten &, const TEingabeDaten &, const TEingabeDaten &,
                         int32_t N, const std::string &SIDE) {
        edited.push_back(SIDE + std::to_string(N));
        return TCoilEditResult{};
    };
    std::vector<QPoint> menus;
    int answer = 3;
    w.CoilMenu = [&](const QPoint &at) {
        menus.push_back(at);
        return answer;
    };
    w.DRW->setFocus();
    QTRY_VERIFY(w.DRW->hasFocus());
    w.DRW->repaint();  // the paint stores where the coils stand
    QCOMPARE(w.KeyboardCoilShown(), (std::optional<TCoilHit>{{"ZL", 1}}));
    QTest::keyClick(w.DRW, Qt::Key_Down);
    QCOMPARE(w.KeyboardCoilShown(), (std::optional<TCoilHit>{{"ZL", 2}}));
    QTest::keyClick(w.DRW, Qt::Key_Down);  // the last coil stays
    QCOMPARE(w.KeyboardCoilShown(), (std::optional<TCoilHit>{{"ZL", 2}}));
    QTest::keyClick(w.DRW, Qt::Key_Right);  // the exhaust side has one coil
    QCOMPARE(w.KeyboardCoilShown(), (std::optional<TCoilHit>{{"AL", 1}}));
    QTest::keyClick(w.DRW, Qt::Key_Return);
    QTest::keyClick(w.DRW, Qt::Key_Left);
    QTest::keyClick(w.DRW, Qt::Key_Space);
    QCOMPARE(edited, (std::vector<std::string>{"AL1", "ZL1"}));
    // The menu opens at the coil; its delete removes that coil.
    answer = 2;
    QTest::keyClick(w.DRW, Qt::Key_Down);
    QTest::keyClick(w.DRW, Qt::Key_Delete);
    QCOMPARE(menus.size(), std::size_t(1));
    const TEingabeDaten &zl1 = f.model->ZLEGARR[1];
    QVERIFY(w.DRW->rect().contains(w.DRW->mapFromGlobal(menus[0])));
    QVERIFY(menus[0].y() > w.DRW->mapToGlobal(QPoint(0, zl1.DRWY2)).y());
    QCOMPARE(f.model->NUMCOILSZL, 1);
    // The keyboard's coil went with it: the first coil is next.
    QCOMPARE(w.KeyboardCoilShown(), (std::optional<TCoilHit>{{"ZL", 1}}));
    answer = 3;
    QTest::keyClick(w.DRW, Qt::Key_F10, Qt::ShiftModifier);
    QTest::keyClick(w.DRW, Qt::Key_Menu);
    QCOMPARE(menus.size(), std::size_t(3));
    QCOMPARE(f.model->NUMCOILSZL, 1);
    QVERIFY(w.DRW->hasFocus());
}

void KeyboardTest::caseViewChosenByKeys()
{
    TWindowFixture f;
    f.Show();
    TFStartUp &w = *f.window;
    AddCoils(*f.model, 1, 1);
    f.model->ZLEGARR[1].USEADDPWR = 1;  // heat feed offered; no cold feed, no drying
    w.DRW->setFocus();
    QTRY_VERIFY(w.DRW->hasFocus());
    QTest::keyClick(w.DRW, Qt::Key_F4);
    QVERIFY(w.Panel1->isVisible());
    QVERIFY(w.RadioButton1->hasFocus());
    // Down passes the freezing limit, which is not offered; the focus moves,
    // the case shown stays until it is chosen.
    QTest::keyClick(w.RadioButton1, Qt::Key_Down);
    QVERIFY(w.RadioButton2->hasFocus());
    QCOMPARE(w.DRWMODE(), 1);
    QTest::keyClick(w.RadioButton2, Qt::Key_Down);
    QTest::keyClick(w.RadioButton3, Qt::Key_Down);  // summer; the cold feed is not offered
    QVERIFY(w.RadioButton3->hasFocus());
    QTest::keyClick(w.RadioButton3, Qt::Key_Return);
    QCOMPARE(w.DRWMODE(), 3);
    QVERIFY(!w.Panel1->isVisible());
    QVERIFY(w.DRW->hasFocus());
    // Alt+Down opens it on the case shown; Esc leaves it as it was.
    QTest::keyClick(w.DRW, Qt::Key_Down, Qt::AltModifier);
    QVERIFY(w.RadioButton3->hasFocus());
    QTest::keyClick(w.RadioButton3, Qt::Key_Up);
    QTest::keyClick(w.RadioButton2, Qt::Key_Escape);
    QVERIFY(!w.Panel1->isVisible());
    QCOMPARE(w.DRWMODE(), 3);
    QVERIFY(w.RadioButton3->isChecked());
}

void KeyboardTest::calculateAndItsCasePanelByKeys()
{
    TWindowFixture f;
    f.Show();
    TFStartUp &w = *f.window;
    w.Button1->setFocus();
    QTRY_VERIFY(w.Button1->hasFocus());
    QTest::keyClick(w.Button1, Qt::Key_F10, Qt::ShiftModifier);
    QVERIFY(w.CalcModeSel->isVisible());
    QVERIFY(w.CbCl308->hasFocus());
    // Tab runs through the cases offered; Space ticks.
    QTest::keyClick(w.CbCl308, Qt::Key_Tab);
    QVERIFY(w.CbClErP->hasFocus());
    QTest::keyClick(w.CbClErP, Qt::Key_Space);
    QVERIFY(!f.model->DOCALCERP);
    QTest::keyClick(w.CbClErP, Qt::Key_Escape);
    QVERIFY(!w.CalcModeSel->isVisible());
    QVERIFY(w.Button1->hasFocus());
    // The key that opened it closes it again, from the case that has the focus.
    QTest::keyClick(w.Button1, Qt::Key_Menu);
    QVERIFY(w.CalcModeSel->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Menu);
    QVERIFY(!w.CalcModeSel->isVisible());
    QVERIFY(w.Button1->hasFocus());
    // With no case offered the focus stays on Calculate, and Esc closes.
    for (QCheckBox *b : w.CalcModeSel->findChildren<QCheckBox *>())
        b->setEnabled(false);
    QTest::keyClick(w.Button1, Qt::Key_Menu);
    QVERIFY(w.CalcModeSel->isVisible());
    QVERIFY(w.Button1->hasFocus());
    QTest::keyClick(w.Button1, Qt::Key_Escape);
    QVERIFY(!w.CalcModeSel->isVisible());
    // Space calculates as a left click does (here up to a set-up that
    // blocks the run).
    int runs = 0;
    w.Controller().Cases().Validate = [](const TEingabeDaten &) { return std::string(); };
    w.Controller().Cases().Setup = [&](TModel &) {
        ++runs;
        return TSetupResult{TSetupMessage::ErrVolFix, "", true};
    };
    AddCoils(*f.model, 1, 1);
    QTest::keyClick(w.Button1, Qt::Key_Space);
    QCOMPARE(runs, 1);
}

void KeyboardTest::dialogsOpenInTheirFirstField()
{
    TFormsFixture f;
    TFCoilData &dialog = *f.forms->FCoilData;
    // The coil's name field, every time the dialog opens (not the last
    // field that had the focus).
    for (int round = 0; round < 2; ++round) {
        QWidget *focused = nullptr;
        QTimer::singleShot(0, &dialog, [&] {
            QTRY_VERIFY(QApplication::focusWidget() && dialog.isAncestorOf(QApplication::focusWidget()));
            focused = QApplication::focusWidget();
            dialog.Component("Edit6")->setFocus();
            dialog.reject();
        });
        TEingabeDaten fresh;
        fresh.CALCMODE = "NEWZL";
        dialog.COILDATAEDIT(TCoilEditCall{fresh, fresh, fresh, fresh, 1, "ZL", 1});
        QCOMPARE(focused, dialog.Component("TxAnlage"));
    }
    // In caller mode the first field the calling program leaves open.
    f.model->VyrCALL = true;
    dialog.Form().SetEnabled("TxAnlage", false);
    dialog.Refresh();
    QWidget *first = FirstField(dialog);
    QVERIFY(first && first != dialog.Component("TxAnlage"));
    QVERIFY(first->isEnabled());
}

void KeyboardTest::dryingPositionChosenByKeys()
{
    TFormsFixture f;
    TFCoilData &dialog = *f.forms->FCoilData;
    std::string position;
    QTimer::singleShot(0, &dialog, [&] {
        QTRY_VERIFY(dialog.isVisible());
        TCoilForm &form = dialog.Form();
        form.UserText("NuRR1", "6");
        form.UserText("NuRR2", "6");
        dialog.Refresh();
        QWidget *marker = dialog.Component("SpSummDry1");
        QTRY_VERIFY(marker->isVisible());
        QVERIFY(marker->focusPolicy() & Qt::TabFocus);
        marker->setFocus();
        QTest::keyClick(marker, Qt::Key_Space);
        position = form.Text("LbDryCoolPos");
        dialog.reject();
    });
    TEingabeDaten fresh;
    fresh.CALCMODE = "NEWZL";
    dialog.COILDATAEDIT(TCoilEditCall{fresh, fresh, fresh, fresh, 1, "ZL", 1});
    QCOMPARE(position, std::string("1"));
}

TARNWELL_QTEST_LAPTOP_MAIN(KeyboardTest)
#include "keyboard_test.moc"
