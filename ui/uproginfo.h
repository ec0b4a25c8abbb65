// TFProgInfo: the about box with the program's name and version. Its texts
// are fixed and not translated.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace tw {

class TUiPort;

class TFProgInfo : public QDialog {
public:
    explicit TFProgInfo(QWidget *parent = nullptr);

    // Shows the box modally; no result.
    void ShowInfo(TUiPort &PORT);

    QLabel *Image1 = nullptr, *LbName = nullptr, *LbVersion = nullptr;
    QPushButton *Button1 = nullptr;
};

// The program's version text, "2.0.1.0" style.
QString ProgramVersion();

}  // namespace tw
