// The main window's right column shows every text in full, and the window
// keeps the least size at which its layout holds.
#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>

#include "ui/logic/window_minimum.h"
#include "ui/schematic_view.h"
#include "ui/ustartup.h"

namespace tw {

namespace {

constexpr int kLeastDescriptionWidth = 100;
constexpr int kDesignComboWidth = 104;

int Bottom(const QWidget *w) { return w->y() + w->height(); }

}  // namespace

int TFStartUp::FitRightColumn()
{
    // The medium list is as wide as its longest item needs.
    ComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ComboBox1->resize(std::max(kDesignComboWidth, ComboBox1->sizeHint().width()), ComboBox1->height());
    // The target block hangs from the Calculate button's left edge.
    const int indent = 16;
    return std::max({CheckBox1->sizeHint().width(), CheckBox2->sizeHint().width(), Label18->width(),
                     indent + RadioButton5->sizeHint().width(), indent + RadioButton6->sizeHint().width(),
                     indent + Edit9->width() + 8 + Label19->width()});
}

void TFStartUp::ApplyMinimumSize()
{
    TMainWindowExtent e;
    e.ClientHeight = centralWidget() ? centralWidget()->height() : height() - menuBar()->height();
    e.MenuBarHeight = height() - e.ClientHeight;
    e.TopBlockBottom = std::max(Bottom(Edit5), Bottom(Label13));
    e.BottomBlockTop = std::min({Label18->y(), CheckBox1->y(), Edit9->y()});
    e.HeadRowWidth = Edit8->x() - DRW->x() + kLeastDescriptionWidth;
    // The efficiency row as it is with a result in every label.
    int row = 0;
    for (QLabel *l : {LWirkungsgrad, TWinter, TSommer, TEN308, TErP})
        row += l->width() + 8;
    for (QLabel *l : {WWinter, WSommer, WEN308, WErP})
        row += std::max(l->width(), l->fontMetrics().horizontalAdvance(QStringLiteral("100,0 %"))) + 4;
    e.BottomRowWidth = row + 8 + LbHClassTit->width() + 4 + LbHClass->width();
    e.RightColumnWidth = width() - 24 - DRW->width();
    const TWindowSize least = MainWindowMinimum(e);
    if (minimumSize() != QSize(least.Width, least.Height))
        setMinimumSize(least.Width, least.Height);
}

}  // namespace tw
