// TFWorkMode: the coil context menu of the schematic, three stacked
// buttons in a window without border or title bar.
#pragma once

#include <vector>

#include "ui/smalldialog.h"

namespace tw {

class TFWorkMode : public TSmallDialog {
public:
    explicit TFWorkMode(QWidget *parent = nullptr);

    // The buttons of CHOICES (1 edit, 2 delete, 3 cancel) stacked in that
    // order, the others hidden; the menu takes their height.
    void Offer(const std::vector<int> &CHOICES);

    // Shows the menu where it stands and returns Sele as an integer:
    // 1 edit, 2 delete, 3 cancel (also for Esc and any other way out, since
    // Sele reads "3" before each show).
    int Ask(TUiPort &PORT);

    // The button captions of the current language.
    void WriteTexts();

    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr;
    QLabel *Sele = nullptr;
};

}  // namespace tw
