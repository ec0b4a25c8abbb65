// TFMessage: the program's own yes/no question, and its wrapper
// OWNQUESTMESSAGEYESNO, which answers with the standard Yes and No codes.
#pragma once

#include <string>

#include "ui/smalldialog.h"

namespace tw {

// The standard result codes of a yes/no question.
inline constexpr int kIdYes = 6;
inline constexpr int kIdNo = 7;

class TFMessage : public TSmallDialog {
public:
    explicit TFMessage(QWidget *parent = nullptr);

    QLabel *Image1 = nullptr;    // the question picture, top left
    QLabel *LbMessTx = nullptr;  // the question, centred and word-wrapped
    QPushButton *BtNo = nullptr, *BtYes = nullptr;
    QLabel *LbRet = nullptr;     // "NIL" before each show, then "YES" or "NO"
};

// Asks QUESTION in FORM with the caption and button texts of the current
// language, shown through PORT. kIdYes only for Yes; No, Esc and closing the
// window give kIdNo.
int OWNQUESTMESSAGEYESNO(TUiPort &PORT, TFMessage &FORM, const std::string &QUESTION);

}  // namespace tw
