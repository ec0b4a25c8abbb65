/*
 * Puts the program's questions, notices and file choices on the screen with Qt's own boxes and
 * turns what the user clicked into plain values for the caller. Each call runs modally and returns
 * after its window has closed. Nothing is kept between calls but the answer captions, which have
 * to be set before a question is asked. Dismissing a box gives the cautious result: Abort, false,
 * -1 or an empty name.
 */
#include "ui/uiport.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "project/qt/first_field.h"

namespace tw {

namespace {

// The patterns inside the parentheses do the filtering; the text before them is a caption.
const QString kFilter = QStringLiteral("*.KVS (*.KVS *.kvs)");

QString RunFileDialog(QWidget *parent, const QString &title, bool save, const QString &start = QString())
{
    QFileDialog dialog(parent, title);
    if (!start.isEmpty()) {
        const QFileInfo file(start);
        dialog.setDirectory(file.absolutePath());
        dialog.selectFile(file.fileName());
    }
    dialog.setObjectName(save ? QStringLiteral("SaveDialog") : QStringLiteral("OpenDialog"));
    // Qt's own dialog: it speaks the program's language, a desktop's native
    // one that of the desktop.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setNameFilter(kFilter);
    // A name typed without an extension gets this one: plan becomes plan.KVS.
    dialog.setDefaultSuffix(QStringLiteral("KVS"));
    if (save) {
        // An existing project is replaced without a question.
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    // Cancelling and an accepted dialog without a file both give an empty string, so callers have
    // one case to test.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

// The answers' captions in the program's language.
void Caption(QMessageBox &box, QMessageBox::StandardButton which, const QString &text)
{
    // button() gives null for an answer the box does not have, so CaptionAnswers can go through
    // all three captions for the Yes/No box too.
    if (QAbstractButton *button = box.button(which); button && !text.isEmpty())
        button->setText(text);
}

void CaptionAnswers(QMessageBox &box, const TAnswerTexts &texts)
{
    Caption(box, QMessageBox::Yes, texts.Yes);
    Caption(box, QMessageBox::No, texts.No);
    Caption(box, QMessageBox::Abort, texts.Cancel);
}

}  // namespace

TSaveAnswer TQtUiPort::AskSaveChanges(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Abort,
                    parent);
    box.setDefaultButton(QMessageBox::Yes);
    CaptionAnswers(box, AnswerTexts());
    // Esc and the close box cancel the command, never discard the changes.
    box.setEscapeButton(QMessageBox::Abort);
    const int answer = box.exec();
    if (answer == QMessageBox::Yes)
        return TSaveAnswer::Yes;
    if (answer == QMessageBox::No)
        return TSaveAnswer::No;
    // Whatever is neither Yes nor No ends here, so an unexpected result cannot discard changes.
    return TSaveAnswer::Abort;
}

bool TQtUiPort::AskYesNo(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes);
    CaptionAnswers(box, AnswerTexts());
    return box.exec() == QMessageBox::Yes;
}

void TQtUiPort::Message(QWidget *parent, const QString &text)
{
    QMessageBox::information(parent, QApplication::applicationName(), text);
}

void TQtUiPort::Warning(QWidget *parent, const QString &text)
{
    QMessageBox::warning(parent, QApplication::applicationName(), text);
}

int TQtUiPort::Choose(QWidget *parent, const QString &text, const QStringList &buttons)
{
    QMessageBox box(QMessageBox::Warning, QApplication::applicationName(), text, QMessageBox::NoButton, parent);
    QList<QAbstractButton *> shown;
    for (const QString &caption : buttons)
        shown << box.addButton(caption, QMessageBox::AcceptRole);
    // Esc and the close box choose nothing.
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    // Hidden but still needed: QMessageBox ignores Esc and the close box when it has no escape
    // button, and several AcceptRole buttons do not provide one.
    cancel->hide();
    box.setEscapeButton(cancel);
    box.exec();
    // The cancel button is not in the list, so indexOf gives -1 for it; with the captions A, B and
    // C a click on B gives 1.
    return static_cast<int>(shown.indexOf(box.clickedButton()));
}

void TUiPort::ShowModal(QDialog &DIALOG)
{
    // Every dialog opens with the keyboard in its first field.
    FocusFirstField(DIALOG);
    DIALOG.exec();
}

QString TQtUiPort::OpenFileName(QWidget *parent, const QString &title)
{
    return RunFileDialog(parent, title, false);
}

QString TQtUiPort::SaveFileName(QWidget *parent, const QString &title, const QString &start)
{
    return RunFileDialog(parent, title, true, start);
}

}  // namespace tw
