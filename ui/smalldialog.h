// The common pattern of the program's own small dialogs: the answer is a
// short text in a hidden result label that the caller reads after the
// dialog has closed. Each answering button writes its text and closes;
// Esc and the close box go through reject(), which writes the cancel text.
// Every button has autoDefault off, so Return answers nothing.
#pragma once

#include <QDialog>
#include <QString>

class QBoxLayout;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;

namespace tw {

class TUiPort;

// Builds a child widget of the given type under its design name.
template <class W>
W *MakeNamed(QWidget *parent, const char *name)
{
    auto *w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

class TSmallDialog : public QDialog {
public:
    TSmallDialog(QWidget *parent, const char *instanceName, Qt::WindowFlags flags);

    // Writes the cancel text, then closes: Esc, the close box and any
    // other way out that is not an answering button.
    void reject() override;

    // Presets the result, shows the dialog modally through the port and
    // returns the result label's text.
    QString ShowAndRead(TUiPort &PORT);

protected:
    // The hidden result label. PRESET is written before each show; CANCEL
    // on reject (a null CANCEL leaves the label as it stands).
    QLabel *MakeResultLabel(const char *name, const QString &PRESET, const QString &CANCEL);
    QPushButton *MakeButton(const char *name, const QString &caption = QString());
    // A button that writes ANSWER into the result label and closes.
    QPushButton *MakeAnswerButton(const char *name, const QString &ANSWER, const QString &caption = QString());
    // The printer choice of the print dialogs: a caption label over a
    // non-editable list, added to LAYOUT.
    QComboBox *AddPrinterList(QBoxLayout *LAYOUT, const char *labelName, QLabel *&LABEL, const char *listName);
    // The answering buttons in one row at the right.
    static QHBoxLayout *ButtonRow(QPushButton *FIRST, QPushButton *SECOND);

private:
    QLabel *result_ = nullptr;
    QString preset_, cancel_;
};

}  // namespace tw
