// TFAirVolume: the air-mass converter. It opens with the coil's volume flow
// turned into a mass flow at its reference air state; a user edit of the
// mass or of the state recalculates the volume; what cannot be converted
// turns red, says why under the fields and in its tooltip, and no volume is
// shown or can be taken over. Temperature, humidity and altitude keep their
// texts between uses, unless they were refused: each use starts clean.
#pragma once

#include <string>

#include "ui/logic/airvolume_calc.h"
#include "ui/smalldialog.h"

class QLineEdit;

namespace tw {

class TFAirVolume : public TSmallDialog {
public:
    explicit TFAirVolume(QWidget *parent = nullptr);

    // The caller's inputs, written without recalculation: the volume flow
    // into Label11 and, while the altitude field reads 0, the main window's
    // altitude into Edit4.
    void Prepare(const QString &VOLUME, const QString &MAINALTITUDE);

    // Writes the texts, shows the mass of Label11's volume, shows the window
    // modally and returns LbRet: "VOL" after Button1, otherwise "NONE". With
    // "VOL" the caller takes Label11's text.
    QString Ask(TUiPort &PORT);

    // The caption and the label and button texts of the current language.
    void WriteTexts();

    // The locale's decimal separator, for reading and writing the numbers.
    std::string DEZITRENN = ".";

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr,
           *Label11 = nullptr, *Label12 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr;
    QLabel *LbRet = nullptr;
    QLabel *LbReason = nullptr;  // why the red field is refused; hidden otherwise

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The texts of the state fields, read in the window's notation.
    TAirStateTexts State() const;
    void ShowMass();
    // A user edit: every field judged, the volume recalculated.
    void RecalculateVolume();
    // Leaving a field: every field judged; a refused one keeps the focus.
    void CheckOnLeave(QLineEdit *EDIT);

    // Marks every field that cannot be converted red with its reason, shows
    // the first reason under the fields, and allows taking the volume over
    // only while none is. The volume shown goes while a field is refused;
    // with SHOWVOLUME a converted volume is shown.
    void Judge(bool SHOWVOLUME);
    // Every field in its normal colour, no reason shown.
    void StartClean();

    QLineEdit *reclaim_ = nullptr;  // the field whose focus return is pending
    bool reclaiming_ = false;       // the focus is being returned
};

}  // namespace tw
