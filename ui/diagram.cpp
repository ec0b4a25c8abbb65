/*
 * Draws a coil's temperature profile from texts kept in hidden labels. The drawing area's paint
 * event clears and frames the area, then calls DrawDiagram, which collects the label texts, has
 * DIAGRAMPLAN turn them into lines and placed texts, and carries that plan out. Nothing of the
 * plan is kept between paints, so the labels and DEZITRENN must be set before the window is shown.
 */
#include "ui/diagram.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "text/lang.h"
#include "ui/smalldialog.h"
#include "ui/uiport.h"

namespace tw {

namespace {

// The drawing area's 387 pixels and a margin of 7 on either side make the width of 401.
constexpr int kWidth = 401, kHeight = 361;
constexpr int kDrwW = 387, kDrwH = 280;

// The drawing area: white, framed, painted by its window.
class TDiagramArea : public QWidget {
public:
    TDiagramArea(TFDiagram *owner, QWidget *parent) : QWidget(parent), owner_(owner) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setPen(QPen(Qt::black, 1));
        // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle, so it
        // is shrunk by one to keep the frame inside the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        owner_->DrawDiagram(p);
    }

private:
    TFDiagram *owner_;
};

// A label used as storage: it is hidden at once, and Inputs() reads its text.
QLabel *Hidden(QWidget *parent, const char *name)
{
    auto *l = MakeNamed<QLabel>(parent, name);
    l->hide();
    return l;
}

QLabel *Legend(QWidget *parent, const char *name, const QColor &colour)
{
    auto *l = MakeNamed<QLabel>(parent, name);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    return l;
}

QColor PenColour(TDiagramPen pen)
{
    switch (pen) {
    case TDiagramPen::Red:
        return QColor(255, 0, 0);
    case TDiagramPen::Blue:
        return QColor(0, 0, 255);
    case TDiagramPen::Black:
        break;
    }
    return QColor(0, 0, 0);
}

}  // namespace

TFDiagram::TFDiagram(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FDiagram"));
    setModal(true);
    setFixedSize(kWidth, kHeight);

    Titel = MakeNamed<QLabel>(this, "Titel");
    Titel->setGeometry(7, 4, kDrwW, 20);
    KDrw = new TDiagramArea(this, this);
    KDrw->setObjectName(QStringLiteral("KDrw"));
    KDrw->setGeometry(7, 26, kDrwW, kDrwH);
    Leg1 = Legend(this, "Leg1", QColor(255, 0, 0));
    Leg1->setGeometry(7, 26 + kDrwH + 6, 150, 20);
    Leg2 = Legend(this, "Leg2", QColor(0, 0, 255));
    Leg2->setGeometry(160, 26 + kDrwH + 6, 150, 20);
    Button1 = MakeNamed<QPushButton>(this, "Button1");
    Button1->setAutoDefault(false);
    Button1->setGeometry(kWidth - 7 - 80, 26 + kDrwH + 4, 80, 25);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    AirOn = Hidden(this, "AirOn");
    AirOff = Hidden(this, "AirOff");
    MedOn = Hidden(this, "MedOn");
    MedOff = Hidden(this, "MedOff");
    RR = Hidden(this, "RR");
    Note = Hidden(this, "Note");
}

void TFDiagram::ShowDiagram(TUiPort &PORT)
{
    // update() only queues the repaint, so the picture is drawn from the labels as they stand when
    // the paint event arrives.
    KDrw->update();
    PORT.ShowModal(*this);
}

TDiagramInputs TFDiagram::Inputs() const
{
    const std::string note = Note->text().toStdString();
    // The values fill TDiagramInputs by position, so their order must follow its members.
    return {AirOn->text().toStdString(),  AirOff->text().toStdString(), MedOn->text().toStdString(),
            MedOff->text().toStdString(), RR->text().toStdString(),     FLang().text(LangKey::RohrReihen),
            note.empty() ? FLang().text(LangKey::DiagrammLeer) : note};
}

void TFDiagram::DrawDiagram(QPainter &PAINTER)
{
    const QFontMetrics fm(PAINTER.font());
    // The callback measures in the painter's own font, so the size the planner is given for a text
    // is the size it has when drawn below.
    const TDiagramPlan plan =
        DIAGRAMPLAN(Inputs(), KDrw->width(), KDrw->height(), DEZITRENN, [&fm](const std::string &text) {
            const QString q = QString::fromStdString(text);
            return TTextSize{fm.horizontalAdvance(q), fm.height()};
        });
    for (const TDiagramLine &l : plan.LINES) {
        PAINTER.setPen(QPen(PenColour(l.PEN), l.WIDTH));
        PAINTER.drawLine(l.X1, l.Y1, l.X2, l.Y2);
    }
    PAINTER.setPen(QPen(Qt::black, 1));
    // An invalid plan adds its note, wrapped and centred in the box; lines and texts it may still
    // hold are drawn all the same.
    if (!plan.VALID) {
        const TDiagramBox &b = plan.NOTE;
        PAINTER.drawText(QRect(b.X, b.Y, b.W, b.H), Qt::AlignCenter | Qt::TextWordWrap,
                         QString::fromStdString(plan.NOTETEXT));
    }
    for (const TDiagramText &t : plan.TEXTS) {
        const QString q = QString::fromStdString(t.TEXT);
        PAINTER.drawText(QRect(t.X, t.Y, fm.horizontalAdvance(q) + 1, fm.height()), Qt::AlignLeft | Qt::AlignTop,
                         q);
    }
}

}  // namespace tw
