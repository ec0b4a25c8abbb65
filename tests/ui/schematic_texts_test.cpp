// The texts of the on-screen schematic, measured with the window's own font:
// every reference and shared project calculated, shown in every case in all
// three languages at the window's least size and at 1366 x 768, has no text
// over another, over a pipe or header run, or outside the drawing, every
// text keeps a letter's room beside the others and the pipes, no line runs
// over a box it does not join, and each coil's body selects that coil. With TARNWELL_SHOT_DIR set, the drawing of
// each case is saved there as pictures, one per screenful.
#include <map>
#include <memory>

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>

#include "tests/e2e/headless_run.h"
#include "tests/e2e/reference_projects.h"
#include "tests/uilogic/schematic_lines.h"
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

// The valid projects that once were calculated badly, kept beside the
// reference projects.
const char *const kSharedProjects[] = {
    "slow-winter-unequal-air.KVS", "stuck-winter-few-circuits.KVS", "coldfeed-impossible-kept.KVS",
    "coldfeed-silent.KVS",         "heatfeed-open-balance.KVS",     "drying-open-balance.KVS",
    "rating-label-moves.KVS",      "drying-powers-open.KVS",        "failed-rating-saved.KVS",
    "failed-winter-stale.KVS"};

std::vector<std::string> Projects()
{
    std::vector<std::string> files;
    for (const reference::TReferenceProject &p : reference::ReferenceProjects())
        files.push_back(p.File);
    files.insert(files.end(), std::begin(kSharedProjects), std::end(kSharedProjects));
    return files;
}

// The window at its least size (SIZE empty) or at SIZE.
void Resize(TFStartUp &w, QSize size)
{
    for (int i = 0; i < 2; ++i) {
        w.resize(size.isEmpty() ? QSize(1, 1) : size);
        w.ResizeStartUp();
    }
}

QRect Cell(const TDrawOp &op) { return QRect(op.Points[0].X, op.Points[0].Y, op.TextWidth, op.TextHeight); }

// The pixels each segment of the drawing's pipes covers: every line drawn
// wider than a hairline (flow and return pipes with their header runs,
// series connections, feed stubs, the pump).
std::vector<QRect> PipeSegments(const TSchematic &plan)
{
    std::vector<QRect> out;
    for (const TDrawOp &op : plan.Ops) {
        if (op.kind != TDrawOp::Kind::Polyline || op.Pen.Width <= 1)
            continue;
        const int half = op.Pen.Width / 2;
        for (std::size_t i = 1; i < op.Points.size(); ++i) {
            const TDrawPoint a = op.Points[i - 1], b = op.Points[i];
            out.push_back(QRect(QPoint(std::min(a.X, b.X) - half, std::min(a.Y, b.Y) - half),
                                QPoint(std::max(a.X, b.X) + half, std::max(a.Y, b.Y) + half)));
        }
    }
    return out;
}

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
    QList<QByteArray> faults;
    for (const std::string &file : Projects()) {
        const TModel &calculated = Calculated(file);
        for (const int language : {1, 2, 3}) {
            for (const QSize size : {QSize(), QSize(1366, 768)}) {
              TWindowFixture f(",", "", language);
              f.Show();
              TFStartUp &w = *f.window;
              *f.model = calculated;
              Resize(w, size);
              QCOMPARE(w.size(), size.isEmpty() ? w.minimumSize() : size);
              QRadioButton *const buttons[] = {w.RadioButton1, w.RadioButton2, w.RadioButton3, w.RadioButton4,
                                               w.RadioButton7};
              for (int mode = 1; mode <= 5; ++mode) {
                  buttons[mode - 1]->setEnabled(true);
                  QTest::mousePress(buttons[mode - 1], Qt::LeftButton);
                  QCOMPARE(w.DRWMODE(), mode);
                  const QByteArray where = QByteArray::fromStdString(file) + " " + languages[language] + " " +
                                           QByteArray::number(w.width()) + "x" + QByteArray::number(w.height()) +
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
                  if (mode == 1 && !calculated.ZLEGARR[1].TAUSCHER1.empty())
                      QVERIFY2(withResults > calculated.NUMCOILSZL, where);
                  const QRect drawing(0, 0, plan.Width, plan.Height);
                  const std::vector<QRect> pipes = PipeSegments(plan);
                  for (std::size_t i = 0; i < texts.size(); ++i) {
                      const QRect a = Cell(*texts[i]);
                      const QByteArray text = where + QByteArray::fromStdString(texts[i]->Text);
                      if (!drawing.contains(a))
                          faults << text + " outside";
                      for (std::size_t j = 0; j < i; ++j)
                          if (a.intersects(Cell(*texts[j])))
                              faults << text + " over " + QByteArray::fromStdString(texts[j]->Text);
                      for (const QRect &pipe : pipes)
                          if (a.intersects(pipe)) {
                              faults << text + " over a pipe at " + QByteArray::number(pipe.x()) + "," +
                                            QByteArray::number(pipe.y());
                              break;
                          }
                  }
                  // A letter's room beside every text, and no line over a box it
                  // does not join.
                  const int gap = QFontMetrics(SchematicFont()).horizontalAdvance(QLatin1String(kTextGapLetter));
                  for (const std::string &fault : test::TextsTooNear(plan, gap))
                      faults << where + QByteArray::fromStdString(fault);
                  for (const std::string &fault : test::LinesOverBoxes(plan))
                      faults << where + QByteArray::fromStdString(fault);
                  // The case label stands clear of every text.
                  const QRect label(w.DrwIndikator->x() - w.DRW->x(), w.DrwIndikator->y() - w.DRW->y(),
                                    w.DrwIndikator->width(), w.DrwIndikator->height());
                  for (const TDrawOp *t : texts)
                      if (label.intersects(Cell(*t)))
                          faults << where + QByteArray::fromStdString(t->Text) + " under the case label";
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
                                QStringLiteral("%1-%2-%3x%4-case%5")
                                    .arg(QString::fromStdString(file).section('.', 0, 0))
                                    .arg(languages[language])
                                    .arg(w.width())
                                    .arg(w.height())
                                    .arg(mode));
              }
            }
        }
    }
    QVERIFY2(faults.isEmpty(),
             QByteArray::number(faults.size()) + " faults, the first: " + faults.mid(0, 40).join('\n'));
}

QTEST_MAIN(SchematicTextsTest)
#include "schematic_texts_test.moc"
