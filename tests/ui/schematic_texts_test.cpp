// The texts of the on-screen schematic, measured with the window's own font:
// every reference project calculated, shown in every case in all three
// languages at the window's least size, has no text over another and none
// outside the drawing, and each coil's body selects that coil. With TARNWELL_SHOT_DIR set, the drawing of each case
// is saved there as pictures, one per screenful.
#include <map>
#include <memory>

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>

#include "tests/e2e/headless_run.h"
#include "tests/e2e/reference_projects.h"
#include "ui_support.h"

using namespace tw;
using namespace tw::test;

namespace {

// Each reference project opened and calculated once.
const TModel &Calculated(const std::string &file)
{
    static std::map<std::string, std::unique_ptr<reference::THeadlessRun>> runs;
    auto &run = runs[file];
    if (!run) {
        run = std::make_unique<reference::THeadlessRun>();
        std::string error;
        if (!run->Open(reference::ReferencePath(file), &error))
            qFatal("%s: %s", file.c_str(), error.c_str());
        run->Calculate();
    }
    return run->M;
}

void LeastSize(TFStartUp &w)
{
    for (int i = 0; i < 2; ++i) {
        w.resize(1, 1);
        w.ResizeStartUp();
    }
}

QRect Cell(const TDrawOp &op) { return QRect(op.Points[0].X, op.Points[0].Y, op.TextWidth, op.TextHeight); }

// Saves the main window once per screenful of the schematic.
void SaveShots(TFStartUp &w, const QString &dir, const QString &name)
{
    QScrollBar *scroll = w.DRW->ScrollBar();
    int page = 0;
    for (int value = 0;; value += w.DRW->height() - 20) {
        scroll->setValue(value);
        QImage image(w.size(), QImage::Format_RGB32);
        w.render(&image);
        image.save(dir + QStringLiteral("/%1-%2.png").arg(name).arg(++page));
        if (!scroll->isVisible() || value >= scroll->maximum())
            break;
    }
    scroll->setValue(0);
}

}  // namespace

class SchematicTextsTest : public QObject {
    Q_OBJECT

private slots:
    void textsStayApart();
};

void SchematicTextsTest::textsStayApart()
{
    const QString shots = qEnvironmentVariable("TARNWELL_SHOT_DIR");
    const char *languages[] = {"", "de", "it", "en"};
    for (const reference::TReferenceProject &project : reference::ReferenceProjects()) {
        const TModel &calculated = Calculated(project.File);
        for (const int language : {1, 2, 3}) {
            TWindowFixture f(",", "", language);
            f.Show();
            TFStartUp &w = *f.window;
            *f.model = calculated;
            LeastSize(w);
            QCOMPARE(w.size(), w.minimumSize());
            QRadioButton *const buttons[] = {w.RadioButton1, w.RadioButton2, w.RadioButton3, w.RadioButton4,
                                             w.RadioButton7};
            for (int mode = 1; mode <= 5; ++mode) {
                buttons[mode - 1]->setEnabled(true);
                QTest::mousePress(buttons[mode - 1], Qt::LeftButton);
                QCOMPARE(w.DRWMODE(), mode);
                const QByteArray where = QByteArray::fromStdString(project.File) + " " + languages[language] +
                                         " case " + QByteArray::number(mode) + ": ";
                const TSchematic plan = w.SchematicPlan();
                std::vector<const TDrawOp *> texts;
                for (const TDrawOp &op : plan.Ops)
                    if (op.kind == TDrawOp::Kind::Text && op.TextWidth > 0)
                        texts.push_back(&op);
                // The results are there to be measured.
                int withResults = 0;
                for (const TDrawOp *t : texts)
                    withResults += t->Text.find(" l/h") != std::string::npos;
                if (mode == 1)
                    QVERIFY2(withResults > calculated.NUMCOILSZL, where);
                const QRect drawing(0, 0, plan.Width, plan.Height);
                for (std::size_t i = 0; i < texts.size(); ++i) {
                    const QRect a = Cell(*texts[i]);
                    QVERIFY2(drawing.contains(a), where + QByteArray::fromStdString(texts[i]->Text) + " outside");
                    for (std::size_t j = 0; j < i; ++j)
                        QVERIFY2(!a.intersects(Cell(*texts[j])),
                                 where + QByteArray::fromStdString(texts[i]->Text) + " over " +
                                     QByteArray::fromStdString(texts[j]->Text));
                }
                // The case label stands clear of every text.
                const QRect label(w.DrwIndikator->x() - w.DRW->x(), w.DrwIndikator->y() - w.DRW->y(),
                                  w.DrwIndikator->width(), w.DrwIndikator->height());
                for (const TDrawOp *t : texts)
                    QVERIFY2(!label.intersects(Cell(*t)),
                             where + QByteArray::fromStdString(t->Text) + " under the case label");
                // Each coil's body selects that coil, and no two click areas meet.
                StoreClickRects(*f.model, plan);
                for (const bool supply : {true, false}) {
                    const std::vector<TClickRect> &bodies = supply ? plan.SupplyBodies : plan.ExhaustBodies;
                    for (std::size_t i = 0; i < bodies.size(); ++i) {
                        const TClickRect &b = bodies[i];
                        const TCoilHit coil{supply ? "ZL" : "AL", static_cast<int32_t>(i + 1)};
                        QVERIFY2(HitTestCoil(*f.model, (b.X1 + b.X2) / 2, (b.Y1 + b.Y2) / 2) == coil,
                                 where + QByteArray::fromStdString(coil.SIDE) + QByteArray::number(coil.N));
                    }
                }
                std::vector<QRect> areas;
                for (const auto *rects : {&plan.SupplyRects, &plan.ExhaustRects})
                    for (const TClickRect &r : *rects)
                        areas.push_back(QRect(QPoint(r.X1, r.Y1), QPoint(r.X2, r.Y2)));
                for (std::size_t i = 0; i < areas.size(); ++i)
                    for (std::size_t j = 0; j < i; ++j)
                        QVERIFY2(!areas[i].intersects(areas[j]), where + "click areas meet");
                if (!shots.isEmpty())
                    SaveShots(w, shots,
                              QStringLiteral("%1-%2-case%3")
                                  .arg(QString::fromStdString(project.File).section('.', 0, 0))
                                  .arg(languages[language])
                                  .arg(mode));
            }
        }
    }
}

QTEST_MAIN(SchematicTextsTest)
#include "schematic_texts_test.moc"
