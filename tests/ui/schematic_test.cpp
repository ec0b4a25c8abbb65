// The loop schematic painted offscreen, and its case selector: the corner
// hover with Timer1, the panel's buttons and the choice of the case shown.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTimer>

#include "ui/logic/readable_colour.h"
#include "ui/logic/schematic_geometry.h"
#include "ui/schematic_view.h"
#include "ui/workmode.h"
#include "ui_support.h"

using namespace tw;
using namespace tw::test;

namespace {

// One supply coil with a heat and a cold feed and one exhaust coil, with
// results in every case list.
void FeedProject(TModel &m)
{
    AddCoils(m, 1, 1);
    m.ZLEGARR[1].COILNAME = "supply";
    m.ALEGARR[1].COILNAME = "exhaust";
    m.ZLEGARR[1].USEADDPWR = 1;
    m.ZLEGARR[1].SUSEADDPWR = 1;
    for (TCoilList *list : {&m.ZLEGARR, &m.ALEGARR}) {
        (*list)[1].NUMSPLITROW = 1;
        (*list)[1].TAUSCHER1 = "KV";
        (*list)[1].QMEDIUM = 1.5;
    }
    for (TCoilList *list : {&m.ZLEGARR, &m.ALEGARR, &m.EPZLEGARR, &m.EPALEGARR, &m.SZLEGARR, &m.SALEGARR,
                            &m.SEPZLEGARR, &m.SEPALEGARR, &m.EFGZLEGARR, &m.EFGALEGARR}) {
        TEingabeDaten &d = (*list)[1];
        d.TAUSCHER1 = "KV";  // every case with results
        d.AIRTOFF1 = 10;
        d.MEDON1 = 5;
        d.MEDOFF1 = 8;
    }
    m.EPZLEGARR[1].ADDPWRON = 60;
    m.EPZLEGARR[1].ADDPWROFF = 40;
    m.SEPZLEGARR[1].SADDPWRON = 6;
    m.SEPZLEGARR[1].SADDPWROFF = 12;
    m.SEPZLEGARR[1].SADDPWR = 3;
}

QImage Render(QWidget *w)
{
    QImage image(w->size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    w->render(&image);
    return image;
}

// Pixels of R in IMAGE that are not white.
int Inked(const QImage &image, const QRect &r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (image.rect().contains(x, y) && image.pixel(x, y) != qRgb(255, 255, 255))
                ++n;
    return n;
}

void Move(QWidget *w, int x, int y)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(x, y), w->mapToGlobal(QPointF(x, y)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

void Leave(QWidget *w)
{
    QEvent e(QEvent::Leave);
    QCoreApplication::sendEvent(w, &e);
}

// The main window at its least size.
void LeastSize(TFStartUp &w)
{
    for (int i = 0; i < 2; ++i) {
        w.resize(1, 1);
        w.ResizeStartUp();
    }
    QCOMPARE(w.size(), w.minimumSize());
}

// The folder of this run's screenshots, made once per run and kept: a new
// "tarnwell-schematic-XXXXXX" in TARNWELL_SHOTS when that names a folder,
// else in the temporary folder, so that runs side by side never overwrite
// each other's pictures.
QString ShotDir()
{
    static const QString dir = [] {
        const QString shots = qEnvironmentVariable("TARNWELL_SHOTS");
        const QString base = shots.isEmpty() ? QDir::tempPath() : shots;
        QDir().mkpath(base);
        QTemporaryDir run(base + QStringLiteral("/tarnwell-schematic-XXXXXX"));
        run.setAutoRemove(false);
        qInfo("schematic screenshots in %s", qPrintable(run.path()));
        return run.path();
    }();
    return dir;
}

}  // namespace

class SchematicTest : public QObject {
    Q_OBJECT

private slots:
    void paintsEveryCase();
    void bodyCentreSelectsItsCoil();
    void menuOpensAtThePointer();
    void cornerRestShowsThePanel();
    void timerFollowsThePointer();
    void panelClosesWhenThePointerLeaves();
    void nothingStartsDuringARun();
    void buttonsFollowTheSupplyCoils();
    void pressChoosesTheCase();
    void rightColumnHoldsItsTexts();
    void caseLabelLeavesTheFrameWhole();
    void disabledCasesReadAsDisabled();
};

void SchematicTest::paintsEveryCase()
{
    TWindowFixture f;
    f.Show();
    TFStartUp &w = *f.window;
    FeedProject(*f.model);
    w.DRW->resize(880, 692);
    w.RadioButton7->setEnabled(true);
    w.ShowDRWSwitch();

    // Where the feed-on text goes, from the geometry with the painter's font.
    TSchematicInput in;
    in.W = 880;
    in.H = 692;
    in.DRWMODE = 2;
    const TSchematic plan =
        LayoutSchematic(*f.model, in, SchematicMetrics(QFontMetrics(SchematicFont(), w.DRW)));
    QRect feedText;
    for (const TDrawOp &op : plan.Ops)
        if (op.kind == TDrawOp::Kind::Text && op.Text == "60°C")
            feedText = QRect(op.Points[0].X, op.Points[0].Y, op.TextWidth, op.TextHeight);
    QVERIFY(!feedText.isEmpty());

    QRadioButton *const buttons[] = {w.RadioButton1, w.RadioButton2, w.RadioButton3, w.RadioButton4,
                                     w.RadioButton7};
    for (int mode = 1; mode <= 5; ++mode) {
        QTest::mousePress(buttons[mode - 1], Qt::LeftButton);
        QCOMPARE(w.DRWMODE(), mode);
        const QImage image = Render(w.DRW);
        image.save(ShotDir() + QStringLiteral("/mode%1.png").arg(mode));
        auto fill = [&](TSchematicPart part) {
            const TColor c = SchematicStyle(SchematicModeOf(mode), part).Fill;
            return qRgb(c.R, c.G, c.B);
        };
        QCOMPARE(image.pixel(440, 306), fill(TSchematicPart::UpperCircle));
        QCOMPARE(image.pixel(440, 386), fill(TSchematicPart::LowerCircle));
        // White inside, black frame.
        QCOMPARE(image.pixel(0, 0), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(879, 691), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(5, 680), qRgb(255, 255, 255));
        // The feed texts show only in the feed cases.
        const int ink = Inked(image, feedText);
        QVERIFY2((mode == 2 || mode == 4) ? ink > 5 : ink == 0, qPrintable(QString::number(ink)));
    }
    // The paint stored the click rectangles.
    const TEingabeDaten &zl = f.model->ZLEGARR[1];
    QCOMPARE(QRect(QPoint(zl.DRWX1, zl.DRWY1), QPoint(zl.DRWX2, zl.DRWY2)),
             QRect(QPoint(plan.SupplyRects[0].X1, plan.SupplyRects[0].Y1),
                   QPoint(plan.SupplyRects[0].X2, plan.SupplyRects[0].Y2)));
    // The supply fin block is hatched: lines of the fins' colour with their ground between.
    const QImage image = Render(w.DRW);
    const TClickRect body = plan.SupplyBodies.at(0);
    const int y = body.Y1 + 31;
    auto rgb = [&](TSchematicPart part) {
        const TColor c = SchematicStyle(TSchematicMode::W, part).Fill;
        return qRgb(c.R, c.G, c.B);
    };
    int hatch = 0, ground = 0;
    for (int x = body.X1 + 9; x < body.X1 + 125 - 40; ++x) {
        hatch += image.pixel(x, y) == rgb(TSchematicPart::SupplyFins);
        ground += image.pixel(x, y) == rgb(TSchematicPart::FinGround);
    }
    QVERIFY(hatch > 5 && ground > 2 * hatch);
}

void SchematicTest::bodyCentreSelectsItsCoil()
{
    TWindowFixture f;
    f.Show();
    TFStartUp &w = *f.window;
    QVERIFY(w.OpenProject(TARNWELL_PROJECT_DATA "/../../data/REF_32X32.KVS"));
    QCOMPARE(f.model->NUMCOILSZL, 32);
    QCOMPARE(f.model->NUMCOILSAL, 32);
    LeastSize(w);
    std::vector<std::pair<std::string, int>> opened;
    w.CoilDataEdit = [&](const TEingabeDaten &, const TEingabeDaten &, const TEingabeDaten &,
                         const TEingabeDaten &, int32_t N, const std::string &SIDE) {
        opened.emplace_back(SIDE, N);
        return TCoilEditResult{};
    };
    const TSchematic plan = w.SchematicPlan();
    QVERIFY(plan.Height > w.DRW->height());
    Render(w.DRW).save(ShotDir() + QStringLiteral("/32x32-top.png"));
    QScrollBar *scroll = w.DRW->ScrollBar();
    QVERIFY(scroll->isVisible());
    QCOMPARE(scroll->maximum(), plan.Height - w.DRW->height());
    for (const bool supply : {true, false}) {
        const std::vector<TClickRect> &bodies = supply ? plan.SupplyBodies : plan.ExhaustBodies;
        QCOMPARE(bodies.size(), std::size_t(32));
        for (int n = 1; n <= 32; ++n) {
            const TClickRect &b = bodies[n - 1];
            const QPoint centre((b.X1 + b.X2) / 2, (b.Y1 + b.Y2) / 2);
            // Scrolled so that the coil is in view, then pressed where its body shows.
            scroll->setValue(centre.y() - w.DRW->height() / 2);
            const int y = centre.y() - w.DRW->ScrollOffset();
            QVERIFY(y > 0 && y < w.DRW->height());
            opened.clear();
            QTest::mousePress(w.DRW, Qt::LeftButton, {}, QPoint(centre.x(), y));
            const QByteArray where = (supply ? "ZL" : "AL") + QByteArray::number(n);
            QCOMPARE(opened.size(), std::size_t(1));
            QVERIFY2(opened[0] == std::make_pair(std::string(supply ? "ZL" : "AL"), n),
                     where + " opened " + QByteArray::fromStdString(opened[0].first) +
                         QByteArray::number(opened[0].second));
        }
    }
    scroll->setValue(scroll->maximum());
    Render(w.DRW).save(ShotDir() + QStringLiteral("/32x32-bottom.png"));
}

void SchematicTest::menuOpensAtThePointer()
{
    TFormsFixture f;
    TFStartUp &w = f.W();
    AddCoils(*f.model, 2, 1);
    w.DRW->repaint();
    const TClickRect body = w.SchematicPlan().SupplyBodies.at(1);
    const QPoint at((body.X1 + body.X2) / 2, (body.Y1 + body.Y2) / 2);
    const QPoint pointer = w.DRW->mapToGlobal(at);
    QPoint corner;
    QString under;
    f.port->dialogAnswers.push_back([&](QDialog &d) {
        corner = d.geometry().topLeft();
        if (QWidget *c = d.childAt(d.mapFromGlobal(pointer)))
            under = c->objectName();
        static_cast<TFWorkMode &>(d).Button3->click();
    });
    QTest::mousePress(w.DRW, Qt::RightButton, {}, at);
    QCOMPARE(f.port->shownDialogs, QStringList{"FWorkMode"});
    QCOMPARE(corner, pointer);
    QCOMPARE(under, QString("Button1"));
    QCOMPARE(f.model->NUMCOILSZL, 2);
}

void SchematicTest::cornerRestShowsThePanel()
{
    TWindowFixture f;
    f.Show();
    TFStartUp &w = *f.window;
    QWidget *drw = w.DRW;
    const int W = drw->width();
    Move(drw, W - 10, 10);
    QCOMPARE(w.PANPOS(), 2);
    QVERIFY(w.Timer1->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(w.Panel1->isVisible(), 3000);
    // Top right, inside the drawing area with a one-pixel margin.
    QCOMPARE(w.Panel1->x() + w.Panel1->width(), drw->x() + W - 1);
    QCOMPARE(w.Panel1->y(), drw->y() + 1);
    // Leaving stops the timer; the panel stays until a choice.
    Leave(drw);
    QVERIFY(!w.Timer1->isActive());
    QVERIFY(w.Panel1->isVisible());
    // A click on the panel beside the buttons (over its frame) hides it.
    QTest::mouseClick(w.Panel1, Qt::LeftButton, {}, QPoint(w.Panel1->width() - 3, w.Panel1->height() - 3));
    QVERIFY(!w.Panel1->isVisible());
}

void SchematicTest::timerFollowsThePointer()
{
    TWindowFixture f;
    f.Show();
    TFStartUp &w = *f.window;
    QWidget *drw = w.DRW;
    const int W = drw->width(), H = drw->height();
    struct Row {
        int x, y, panpos;
    };
    const Row corners[] = {{44, 44, 1}, {W - 9, 10, 2}, {W - 9, H - 9, 3}, {10, H - 9, 4}};
    for (const Row &r : corners) {
        Move(drw, r.x, r.y);
        QCOMPARE(w.PANPOS(), r.panpos);
        QVERIFY(w.Timer1->isActive());
        Move(drw, W / 2, H / 2);
        QCOMPARE(w.PANPOS(), 0);
        QVERIFY(!w.Timer1->isActive());
    }
    // A second move within a corner keeps the running timer counting.
    Move(drw, W - 10, 10);
    const int id = w.Timer1->timerId();
    Move(drw, W - 20, 20);
    QCOMPARE(w.Timer1->timerId(), id);
    // Each tick places and shows the panel again.
    w.ShowDRWSwitch();
    QVERIFY(w.Panel1->isVisible());
    w.Panel1Click();
    QVERIFY(w.Timer1->isActive());
    w.ShowDRWSwitch();
    QVERIFY(w.Panel1->isVisible());
    Leave(drw);

    // The case label: pointer over it starts the timer for the top-left
    // corner, below the label.
    Move(w.DrwIndikator, 2, 2);
    QCOMPARE(w.PANPOS(), 1);
    QVERIFY(w.Timer1->isActive());
    w.ShowDRWSwitch();
    QCOMPARE(w.Panel1->pos(), QPoint(drw->x() + 1, drw->y() + w.DrwIndikator->height() + 1));
    Leave(w.DrwIndikator);
    QVERIFY(!w.Timer1->isActive());
}

void SchematicTest::panelClosesWhenThePointerLeaves()
{
    TWindowFixture f;
    f.Show();
    TFStartUp &w = *f.window;
    QWidget *drw = w.DRW;
    const int W = drw->width(), H = drw->height();
    // The case label stands at the drawing's top left inside its frame; the
    // top-left panel starts below it, so the label is never cut.
    QCOMPARE(w.DrwIndikator->pos(), QPoint(drw->x() + 2, drw->y() + 1));
    Move(w.DrwIndikator, 2, 2);
    w.ShowDRWSwitch();
    QVERIFY(w.Panel1->isVisible());
    QVERIFY(w.Panel1->y() > w.DrwIndikator->geometry().bottom());
    // On the way from the label onto the panel the pointer crosses the
    // drawing right beside the panel: it stays open.
    Leave(w.DrwIndikator);
    Move(drw, w.Panel1->x() + 100 - drw->x(), w.Panel1->y() - 1 - drw->y());
    QVERIFY(w.Panel1->isVisible());
    // Leaving the panel closes it and stops the timer.
    Leave(w.Panel1);
    QVERIFY(!w.Panel1->isVisible());
    QVERIFY(!w.Timer1->isActive());

    // A panel shown in a corner closes when the pointer moves on over the
    // drawing away from it, over the coils.
    Move(drw, W - 10, H - 10);
    w.ShowDRWSwitch();
    QVERIFY(w.Panel1->isVisible());
    Move(drw, W / 2, H / 2);
    QVERIFY(!w.Panel1->isVisible());
    QVERIFY(!w.Timer1->isActive());
}

void SchematicTest::nothingStartsDuringARun()
{
    TWindowFixture f;
    f.Show();
    TFStartUp &w = *f.window;
    QWidget *drw = w.DRW;
    f.model->BERECHNUNGSTOP = false;
    Move(drw, 10, 10);
    QVERIFY(!w.Timer1->isActive());
    QCOMPARE(w.PANPOS(), 0);
    // A timer that already runs is not stopped by a move either.
    w.Timer1->start(800);
    Move(drw, drw->width() / 2, drw->height() / 2);
    QVERIFY(w.Timer1->isActive());
    w.Timer1->stop();
    // The run disables the case label; its hover starts nothing.
    w.SETBUSSY(false);
    QVERIFY(!w.DrwIndikator->isEnabled());
    Move(w.DrwIndikator, 2, 2);
    QVERIFY(!w.Timer1->isActive());
    w.SETBUSSY(true);
    f.model->BERECHNUNGSTOP = true;
    Move(w.DrwIndikator, 2, 2);
    QVERIFY(w.Timer1->isActive());
}

void SchematicTest::buttonsFollowTheSupplyCoils()
{
    TWindowFixture f;
    f.Show();
    TFStartUp &w = *f.window;
    w.RadioButton7->setEnabled(true);  // decided elsewhere; the tick leaves it
    w.ShowDRWSwitch();
    QVERIFY(w.RadioButton1->isEnabled());
    QVERIFY(!w.RadioButton2->isEnabled() && !w.RadioButton3->isEnabled() && !w.RadioButton4->isEnabled());
    QVERIFY(w.RadioButton7->isEnabled());

    AddCoils(*f.model, 2, 1);  // summer inlet air on the supply coils
    f.model->ZLEGARR[2].USEADDPWR = 1;
    w.RadioButton7->setEnabled(false);
    w.ShowDRWSwitch();
    QVERIFY(w.RadioButton2->isEnabled() && w.RadioButton3->isEnabled() && !w.RadioButton4->isEnabled());
    QVERIFY(!w.RadioButton7->isEnabled());
}

void SchematicTest::pressChoosesTheCase()
{
    TWindowFixture f;
    f.Show();
    TFStartUp &w = *f.window;
    AddCoils(*f.model, 1, 1);
    w.ShowDRWSwitch();
    QTest::mousePress(w.RadioButton3, Qt::LeftButton);
    QCOMPARE(w.DRWMODE(), 3);
    QVERIFY(w.RadioButton3->isChecked() && !w.RadioButton1->isChecked());
    QCOMPARE(w.DrwIndikator->text(), QString("summer data"));
    QVERIFY(!w.Panel1->isVisible());

    // The language switch shows winter; a press on the summer button
    // selects summer again, whatever is checked.
    w.LanguageGER->trigger();
    QCOMPARE(w.DRWMODE(), 1);
    QCOMPARE(w.DrwIndikator->text(), QString("Winterdaten"));
    w.ShowDRWSwitch();
    w.RadioButton3->setChecked(true);
    QTest::mousePress(w.RadioButton3, Qt::LeftButton);
    QCOMPARE(w.DRWMODE(), 3);
    QCOMPARE(w.DrwIndikator->text(), QString("Sommerdaten"));

    // A press on a disabled button does nothing.
    w.ShowDRWSwitch();
    QVERIFY(!w.RadioButton4->isEnabled());
    QTest::mousePress(w.RadioButton4, Qt::LeftButton);
    QCOMPARE(w.DRWMODE(), 3);
    QVERIFY(w.Panel1->isVisible());
    QVERIFY(!w.RadioButton4->isChecked());
}

void SchematicTest::rightColumnHoldsItsTexts()
{
    for (const int language : {1, 2, 3}) {
        TWindowFixture f(",", "", language);
        f.Show();
        TFStartUp &w = *f.window;
        w.CheckBox1->setChecked(true);  // shows the target block too
        for (const QSize size : {QSize(1014, 781), QSize(700, 560)}) {
            w.resize(size);
            w.ResizeStartUp();
            const QByteArray where = "language " + QByteArray::number(language) + " at " +
                                     QByteArray::number(size.width()) + "x" + QByteArray::number(size.height());
            QVERIFY2(w.width() >= std::min(size.width(), w.minimumWidth()), where);
            // The medium list shows its longest item.
            for (int i = 0; i < w.ComboBox1->count(); ++i)
                QVERIFY2(w.ComboBox1->fontMetrics().horizontalAdvance(w.ComboBox1->itemText(i)) <
                             w.ComboBox1->width() - 20,
                         where + " " + w.ComboBox1->itemText(i).toUtf8());
            // Every visible control of the right column ends inside the window.
            const int client = w.centralWidget()->width();
            for (QWidget *c : w.centralWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                if (!c->isVisible() || c->x() <= w.DRW->x() + w.DRW->width())
                    continue;
                // Texts need their size hint; edits and buttons have their own size.
                const bool text = qobject_cast<QLabel *>(c) || qobject_cast<QCheckBox *>(c) ||
                                  qobject_cast<QRadioButton *>(c);
                const int needed = text ? std::max(c->width(), c->sizeHint().width()) : c->width();
                QVERIFY2(c->x() + needed <= client, where + " " + c->objectName().toUtf8());
            }
            // The presets block stays below the medium block.
            QVERIFY2(w.Edit5->y() + w.Edit5->height() < w.Label18->y(), where);
        }
        QVERIFY(w.minimumWidth() > 600 && w.minimumHeight() > 500);
    }
}

void SchematicTest::caseLabelLeavesTheFrameWhole()
{
    for (const int language : {1, 2, 3}) {
        TWindowFixture f(",", "", language);
        f.Show();
        TFStartUp &w = *f.window;
        for (const bool least : {false, true}) {
            if (least)
                LeastSize(w);
            const QImage image = Render(&w);
            const QRect drw(w.DRW->mapTo(&w, QPoint(0, 0)), w.DRW->size());
            const QRect label(w.DrwIndikator->mapTo(&w, QPoint(0, 0)), w.DrwIndikator->size());
            QVERIFY(drw.contains(label));
            // The frame's top and left lines run over and beside the label in
            // the colour they have at the opposite corner.
            const QRgb frame = image.pixel(drw.bottomRight());
            QVERIFY(frame != image.pixel(label.topLeft()));  // the label's ground
            for (int x = drw.left(); x <= label.right() + 2; ++x)
                QCOMPARE(image.pixel(x, drw.top()), frame);
            for (int y = drw.top(); y <= label.bottom() + 2; ++y)
                QCOMPARE(image.pixel(drw.left(), y), frame);
        }
    }
}

namespace {

// The colour of a button's caption as drawn: the darkest pixel of its text.
QColor Ink(const QImage &panel, QAbstractButton *b, QStyle::SubElement contents)
{
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    const QRect text = b->style()->subElementRect(contents, &opt, b).translated(b->pos());
    QColor darkest = Qt::white;
    for (int y = text.top(); y <= text.bottom(); ++y)
        for (int x = text.left(); x <= text.right(); ++x)
            if (panel.rect().contains(x, y) && qGray(panel.pixel(x, y)) < qGray(darkest.rgb()))
                darkest = panel.pixel(x, y);
    return darkest;
}

TColor Colour(const QColor &c)
{
    return {static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()), static_cast<uint8_t>(c.blue())};
}

}  // namespace

void SchematicTest::disabledCasesReadAsDisabled()
{
    TWindowFixture f;
    f.Show();
    TFStartUp &w = *f.window;
    AddCoils(*f.model, 1, 1);  // summer inlet air, no feed
    w.ShowDRWSwitch();
    w.Button1MouseDown(Qt::RightButton);  // shows the operating-case boxes
    // The case selector and the operating-case boxes: an entry not offered
    // reads on its ground, lighter than one that is.
    struct TPair {
        QWidget *panel;
        QAbstractButton *enabled, *disabled;
        QStyle::SubElement contents;
    };
    const TPair pairs[] = {
        {w.Panel1, w.RadioButton3, w.RadioButton4, QStyle::SE_RadioButtonContents},
        {w.CalcModeSel, w.CbClSommer, w.CbClSommerEPZlOnly, QStyle::SE_CheckBoxContents},
    };
    for (const TPair &p : pairs) {
        QVERIFY(p.enabled->isEnabled() && !p.disabled->isEnabled());
        const QImage panel = Render(p.panel);
        const TColor ground = Colour(panel.pixel(p.disabled->x() + p.disabled->width() - 2,
                                                 p.disabled->y() + p.disabled->height() / 2));
        const TColor enabled = Colour(Ink(panel, p.enabled, p.contents));
        const TColor disabled = Colour(Ink(panel, p.disabled, p.contents));
        QVERIFY2(ContrastRatio(disabled, ground) >= kReadableContrast,
                 QByteArray(p.panel->objectName().toLatin1()) + " " +
                     QByteArray::number(ContrastRatio(disabled, ground)));
        QVERIFY(ContrastRatio(disabled, ground) < ContrastRatio(enabled, ground));
    }
}

QTEST_MAIN(SchematicTest)
#include "schematic_test.moc"
