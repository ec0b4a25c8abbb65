// TFWorkMode: the coil context menu of the schematic, three stacked
// buttons in a window without border or title bar.
#pragma once

#include "ui/smalldialog.h"

namespace tw {

class TFWorkMode : public TSmallDialog {
public:
    explicit TFWorkMode(QWidget *parent = nullptr);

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
