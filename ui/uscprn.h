// TFScprn: the schematic print options of caller mode: one case of five
// and the printer. The print command enables the cases that have results.
#pragma once

#include "ui/smalldialog.h"

class QComboBox;
class QRadioButton;

namespace tw {

class TFScprn : public TSmallDialog {
public:
    explicit TFScprn(QWidget *parent = nullptr);

    // Shows the dialog modally and returns retvar: "OK" after Button1,
    // otherwise "ABB" (it reads "ABB" before each show).
    QString Ask(TUiPort &PORT);

    // Caption, case texts, printer label and buttons of the current
    // language; Button1 reads "OK" in every language.
    void WriteTexts();

    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr,
                 *RadioButton4 = nullptr, *RadioButton5 = nullptr;
    QLabel *Label1 = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr;
    QLabel *retvar = nullptr;
};

}  // namespace tw
