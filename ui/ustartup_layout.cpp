// The main window's layout: absolute positions computed at every resize.
#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSlider>

#include "ui/logic/case_selector.h"
#include "ui/schematic_view.h"
#include "ui/ustartup.h"

namespace tw {

namespace {

// Lays out the main window by reading and writing widget geometry directly, with no Qt layout
// manager. The pass sizes the labels first, settles the width of the right column, gives the
// schematic what remains, and then places the other widgets relative to ones already placed. Each
// helper works on the geometry of the moment, so the order of the statements is the order of
// dependency: a widget placed before the one it refers to would take that one's old position. The
// minimum size is derived at the end from the finished positions.
int Bottom(const QWidget *w) { return w->y() + w->height(); }
// The first column past the widget, one more than QRect::right() gives, so Right(w) + 8 leaves
// exactly 8 free pixels.
int Right(const QWidget *w) { return w->x() + w->width(); }

void SetLeft(QWidget *w, int left) { w->move(left, w->y()); }
void SetTop(QWidget *w, int top) { w->move(w->x(), top); }

// T := trunc(T(E) + H(E) / 2 - H / 2), in whole pixels toward zero.
void CentreOn(QWidget *w, const QWidget *e)
{
    // Dividing by 2.0 keeps the halves until the single cast at the end. With e at y 10 and 24
    // high and w 17 high, the sum is 10 + 12 - 8.5 = 13.5 and the top becomes 13; integer division
    // would give 14.
    const double top = e->y() + e->height() / 2.0 - w->height() / 2.0;
    SetTop(w, static_cast<int>(top));
}

}  // namespace

void TFStartUp::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    ResizeStartUp();
}

void TFStartUp::ResizeStartUp()
{
    // The window's size here counts the menu bar (our client area is below it).
    const int windowWidth = width();
    // ApplyMinimumSize finds the client height by the same rule, so the two must change together.
    const int clientHeight = centralWidget() ? centralWidget()->height() : height() - menuBar()->height();

    // This must precede FitRightColumn and every step that reads a label's width or height, since
    // a changed text or language changes both. LbHClass is not in the list because step 6 gives it
    // an explicit size.
    for (QLabel *l : {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10,
                      Label11, Label12, Label13, Label14, Label15, Label16, Label17, Label18, Label19,
                      LWirkungsgrad, TWinter, WWinter, TSommer, WSommer, TEN308, WEN308, TErP, WErP,
                      LbHClassTit, DrwIndikator})
        l->adjustSize();

    // 1. Width of the right column, which holds every text in full.
    int b = FitRightColumn();
    // ComboBox1 already has its fitted width here, because FitRightColumn resized it just before.
    for (const QWidget *w : {static_cast<const QWidget *>(Label1), static_cast<const QWidget *>(Label2),
                             static_cast<const QWidget *>(Label3), static_cast<const QWidget *>(Label4),
                             static_cast<const QWidget *>(Label8), static_cast<const QWidget *>(Label10),
                             static_cast<const QWidget *>(Label12), static_cast<const QWidget *>(SlRechTol),
                             static_cast<const QWidget *>(Label14), static_cast<const QWidget *>(PlusZl),
                             static_cast<const QWidget *>(PlusAl), static_cast<const QWidget *>(ComboBox1),
                             static_cast<const QWidget *>(Button1)})
        b = std::max(b, w->width());
    // Each edit shares its line with its unit label, so the column must hold both and the 5 pixel
    // gap that is used again when the units are placed.
    const std::pair<QLineEdit *, QLabel *> units[] = {{Edit1, Label5}, {Edit2, Label7}, {Edit3, Label9},
                                                      {Edit4, Label11}, {Edit5, Label13}, {Edit6, Label15}};
    for (const auto &[edit, unit] : units)
        b = std::max(b, edit->width() + unit->width() + 5);

    // 2. Schematic width; 3. right column.
    DRW->resize(windowWidth - 24 - b, DRW->height());
    // The 24 pixels taken off the schematic's width are three margins of 8: left of it, between it
    // and the column, and right of the column. With a window 1200 wide, b = 200 and DRW at x 8,
    // DRW is 976 wide and ends at 984, and the column runs from 992 to 1192.
    const int col = Right(DRW) + 8;
    for (QWidget *w : {static_cast<QWidget *>(Label1), static_cast<QWidget *>(Label2),
                       static_cast<QWidget *>(Label3), static_cast<QWidget *>(Label4),
                       static_cast<QWidget *>(Label6), static_cast<QWidget *>(Label8),
                       static_cast<QWidget *>(Label10), static_cast<QWidget *>(Label12),
                       static_cast<QWidget *>(Label14), static_cast<QWidget *>(SlRechTol),
                       static_cast<QWidget *>(Edit1), static_cast<QWidget *>(Edit2),
                       static_cast<QWidget *>(Edit3), static_cast<QWidget *>(Edit4),
                       static_cast<QWidget *>(Edit5), static_cast<QWidget *>(Edit6),
                       static_cast<QWidget *>(PlusZl), static_cast<QWidget *>(PlusAl),
                       static_cast<QWidget *>(ComboBox1), static_cast<QWidget *>(Button1)})
        SetLeft(w, col);
    // The units follow only now because they hang from the right edges of edits that have just
    // moved.
    for (const auto &[edit, unit] : units)
        SetLeft(unit, Right(edit) + 5);

    // 4. Head row.
    SetTop(DRW, Edit7->height() + 5);
    // The case label is a sibling of the schematic and not its child, so it has to be moved along
    // with it.
    DrwIndikator->move(DRW->x() + kCaseLabelInsetX, DRW->y() + kCaseLabelInsetY);
    CentreOn(Label16, Edit7);
    SetTop(Label17, Label16->y());
    SetLeft(Edit7, Right(Label16) + 8);
    SetLeft(Label17, Right(Edit7) + 18);
    SetLeft(Edit8, Right(Label17) + 8);
    // The description takes what is left up to the schematic's right edge; the lower bound of 0
    // avoids a negative width in a narrow window.
    Edit8->resize(std::max(0, Right(DRW) - Edit8->x()), Edit8->height());

    // 5. Right column from the top.
    SetTop(Label1, Label16->y());
    // From here each top is derived from the bottom of the widget above, so a taller font or
    // control pushes down everything below it.
    SetTop(PlusZl, Bottom(Label1) + 1);
    SetTop(Label4, Bottom(PlusZl) + 1);
    SetTop(Edit1, Bottom(Label4) + 1);
    CentreOn(Label5, Edit1);
    SetTop(Label6, Bottom(Edit1) + 1);
    SetTop(Edit2, Bottom(Label6) + 1);
    CentreOn(Label7, Edit2);
    SetTop(Label2, Bottom(Edit2) + 3);
    SetTop(PlusAl, Bottom(Label2) + 1);
    SetTop(Label8, Bottom(PlusAl) + 1);
    SetTop(Edit3, Bottom(Label8) + 1);
    CentreOn(Label9, Edit3);
    SetTop(Label10, Bottom(Edit3) + 1);
    SetTop(Edit4, Bottom(Label10) + 1);
    CentreOn(Label11, Edit4);
    SetTop(Label3, Bottom(Edit4) + 3);
    SetTop(ComboBox1, Bottom(Label3) + 1);
    SetTop(Label12, Bottom(ComboBox1) + 1);
    SetTop(Edit5, Bottom(Label12) + 1);
    CentreOn(Label13, Edit5);

    // 6. Bottom row. The class label is placed for the sample "H6" but keeps
    // the class it shows.
    const int rowTop = clientHeight - 5 - LWirkungsgrad->height();
    int left = DRW->x();
    for (QLabel *l : {LWirkungsgrad, TWinter, WWinter, TSommer, WSommer, TEN308, WEN308, TErP, WErP}) {
        l->move(left, rowTop);
        // An empty label still adds a gap of 8. From left = 100, a label with text that is 30 wide
        // puts the next one at 134, while an empty one of width 0 puts it at 108.
        left += l->width() + (l == LWirkungsgrad || l->text().isEmpty() ? 8 : 4);
    }
    // Taking the wider of sample and actual text keeps the title from shifting between short
    // classes, yet never cuts off a longer one.
    const int classWidth =
        std::max(LbHClass->fontMetrics().horizontalAdvance(QStringLiteral("H6")),
                 LbHClass->fontMetrics().horizontalAdvance(LbHClass->text()));
    LbHClass->setGeometry(Right(DRW) - classWidth, WEN308->y(), classWidth, LbHClass->sizeHint().height());
    // The title ends before the class also where the font is wider than the design's.
    LbHClassTit->move(std::min(Right(DRW) - 96, LbHClass->x() - 4 - LbHClassTit->width()), WEN308->y());

    // 7. Schematic height.
    DRW->resize(DRW->width(), std::max(0, LWirkungsgrad->y() - 2 - Edit7->y() - Edit7->height() - 2));

    // 8. Right column from the bottom.
    SetTop(Edit6, Bottom(LWirkungsgrad) - Edit6->height());
    // Label15 can be centred only after Edit6 has been aligned with the bottom of the efficiency
    // row; the lines after it stack upwards from there.
    CentreOn(Label15, Edit6);
    SetTop(Label14, Edit6->y() - Label4->height() - 1);
    SetTop(SlRechTol, Label14->y() - SlRechTol->height() - 5);
    SetTop(Button1, SlRechTol->y() - Button1->height() - 3);

    // 9. Target block.
    SetLeft(CheckBox2, Button1->x());
    SetLeft(CheckBox1, Button1->x());
    SetLeft(Label18, Button1->x());
    // The indent of 16 and the gap of 8 before Label19 are also counted in FitRightColumn;
    // changing them only here would make the reserved column width wrong.
    SetLeft(RadioButton6, CheckBox2->x() + 16);
    SetLeft(RadioButton5, CheckBox2->x() + 16);
    SetLeft(Edit9, RadioButton5->x());
    SetLeft(Label19, Right(Edit9) + 8);
    // The block is built upwards in fixed steps. With Button1 at y 600, CheckBox2 lands at 576,
    // RadioButton6 at 560, RadioButton5 at 544, Edit9 at 520, Label19 at 524, CheckBox1 at 502 and
    // Label18 at 484.
    SetTop(CheckBox2, Button1->y() - 24);
    SetTop(RadioButton6, CheckBox2->y() - 16);
    SetTop(RadioButton5, RadioButton6->y() - 16);
    SetTop(Edit9, RadioButton5->y() - 24);
    SetTop(Label19, Edit9->y() + 4);
    SetTop(CheckBox1, Edit9->y() - 18);
    SetTop(Label18, CheckBox1->y() - 18);

    // 10. The hidden alternative-values box.
    NoVarnik->setText(QStringLiteral("no HiEff coils"));
    NoVarnik->setGeometry(Edit5->x(), Bottom(Edit5) + 2, ComboBox1->width(), NoVarnik->height());

    // 11. Case panel left of the Calculate button, bottoms aligned.
    CalcModeSel->move(Button1->x() - CalcModeSel->width(), Bottom(Button1) - CalcModeSel->height());

    // 12. Return button inside the schematic's lower right corner.
    BtBack2Vyr->move(Right(DRW) - BtBack2Vyr->width() - 4, Bottom(DRW) - BtBack2Vyr->height() - 4);
    BtBack2Vyr->raise();
    // Raised last, so the case panel lies above the Return button should the two overlap.
    CalcModeSel->raise();

    PrMessLoc();
    ApplyMinimumSize();
}

}  // namespace tw
