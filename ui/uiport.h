// The main window's modal dialogs behind one small interface, so that tests
// can answer them without a modal box waiting for input.
#pragma once

#include <QString>
#include <QStringList>

class QDialog;
class QWidget;

namespace tw {

enum class TSaveAnswer { Yes, No, Abort };

// The captions of the questions' answers in the program's language; empty
// ones keep the platform's own.
struct TAnswerTexts {
    QString Yes, No, Cancel;
};

class TUiPort {
public:
    virtual ~TUiPort() = default;

    void SetAnswerTexts(const TAnswerTexts &TEXTS) { answers_ = TEXTS; }
    const TAnswerTexts &AnswerTexts() const { return answers_; }

    // The save-changes question with Yes, No and Abort; Esc or closing the
    // box counts as Abort.
    virtual TSaveAnswer AskSaveChanges(QWidget *parent, const QString &title, const QString &text) = 0;
    // A question with Yes and No; true for Yes.
    virtual bool AskYesNo(QWidget *parent, const QString &title, const QString &text) = 0;
    // An information box with an OK button.
    virtual void Message(QWidget *parent, const QString &text) = 0;
    // A warning box with an OK button: something the user asked for failed.
    virtual void Warning(QWidget *parent, const QString &text) = 0;
    // A question with the given buttons, left to right; the index of the
    // chosen one, or -1 when the box was closed or Esc was pressed.
    virtual int Choose(QWidget *parent, const QString &text, const QStringList &buttons) = 0;
    // The chosen existing ".KVS" file; empty when cancelled.
    virtual QString OpenFileName(QWidget *parent, const QString &title) = 0;
    // The chosen file to save to; empty when cancelled. The dialog starts in
    // the folder of START, with its name, when START is not empty.
    virtual QString SaveFileName(QWidget *parent, const QString &title, const QString &start = QString()) = 0;
    // Shows one of the program's own dialogs modally (exec by default); the
    // dialog leaves its answer in its result label. A test port answers it
    // by clicking its buttons or rejecting it, without waiting.
    virtual void ShowModal(QDialog &DIALOG);

private:
    TAnswerTexts answers_;
};

// The platform's message boxes and file dialogs.
class TQtUiPort : public TUiPort {
public:
    TSaveAnswer AskSaveChanges(QWidget *parent, const QString &title, const QString &text) override;
    bool AskYesNo(QWidget *parent, const QString &title, const QString &text) override;
    void Message(QWidget *parent, const QString &text) override;
    void Warning(QWidget *parent, const QString &text) override;
    int Choose(QWidget *parent, const QString &text, const QStringList &buttons) override;
    QString OpenFileName(QWidget *parent, const QString &title) override;
    QString SaveFileName(QWidget *parent, const QString &title, const QString &start = QString()) override;
};

}  // namespace tw
