// TFDruck: the print options of the data sheets. The print command fills
// the printer list and enables and ticks the case boxes before showing it,
// and reads the boxes afterwards. The boxes keep their state between uses;
// PrMitPreis starts ticked; beside it stands why the last price query left
// prices missing, when it did.
#pragma once

#include "ui/smalldialog.h"

class QCheckBox;
class QComboBox;

namespace tw {

class TFDruck : public TSmallDialog {
public:
    explicit TFDruck(QWidget *parent = nullptr);

    // Shows the dialog modally and returns ResLab: "PRN" after Button1,
    // otherwise "ABB" (it reads "ABB" before each show).
    QString Ask(TUiPort &PORT);

    // Caption, printer label, buttons and box captions of the current
    // language.
    void WriteTexts();
    // Why prices are missing, beside "print prices"; hidden when empty.
    void ShowPricesMissing(const QString &REASON);

    QCheckBox *CheckBox1 = nullptr, *CheckBox11 = nullptr, *CheckBox8 = nullptr, *CheckBox2 = nullptr,
              *CheckBox21 = nullptr, *CheckBox3 = nullptr, *CheckBox31 = nullptr, *CheckBox4 = nullptr,
              *CheckBox41 = nullptr, *CheckBox9 = nullptr, *CheckBox91 = nullptr, *CheckBox7 = nullptr,
              *CheckBox5 = nullptr, *CheckBox6 = nullptr, *PrMitPreis = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *LbPreisFehlt = nullptr;
    QComboBox *Drukker = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr;
    QLabel *ResLab = nullptr;
};

}  // namespace tw
