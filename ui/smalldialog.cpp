/*
 * Runs dialogs whose answer travels as text in a hidden label: ShowAndRead writes the preset, the
 * port shows the dialog, a button or reject() overwrites the label, and the text is read back.
 * MakeResultLabel has to come before the first show, since ShowAndRead and the answer buttons
 * write through result_.
 */
#include "ui/smalldialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "ui/uiport.h"

namespace tw {

TSmallDialog::TSmallDialog(QWidget *parent, const char *instanceName, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setObjectName(QString::fromLatin1(instanceName));
    setModal(true);
}

void TSmallDialog::reject()
{
    if (result_ && !cancel_.isNull())
        result_->setText(cancel_);
    QDialog::reject();
}

QLabel *TSmallDialog::MakeResultLabel(const char *name, const QString &PRESET, const QString &CANCEL)
{
    result_ = MakeNamed<QLabel>(this, name);
    result_->setText(PRESET);
    result_->hide();
    preset_ = PRESET;
    cancel_ = CANCEL;
    return result_;
}

QPushButton *TSmallDialog::MakeButton(const char *name, const QString &caption)
{
    auto *button = MakeNamed<QPushButton>(this, name);
    button->setText(caption);
    // A push button inside a QDialog starts with autoDefault on, so it is switched off for each
    // one.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QPushButton *TSmallDialog::MakeAnswerButton(const char *name, const QString &ANSWER, const QString &caption)
{
    QPushButton *button = MakeButton(name, caption);
    // ANSWER is captured by value, as the click comes long after this call. The label is written
    // before accept() ends the dialog.
    connect(button, &QPushButton::clicked, this, [this, ANSWER] {
        result_->setText(ANSWER);
        QDialog::accept();
    });
    return button;
}

QComboBox *TSmallDialog::AddPrinterList(QBoxLayout *LAYOUT, const char *labelName, QLabel *&LABEL,
                                         const char *listName)
{
    LAYOUT->addSpacing(6);
    LABEL = MakeNamed<QLabel>(this, labelName);
    LAYOUT->addWidget(LABEL);
    auto *list = MakeNamed<QComboBox>(this, listName);
    list->setEditable(false);
    LAYOUT->addWidget(list);
    return list;
}

QHBoxLayout *TSmallDialog::ButtonRow(QPushButton *FIRST, QPushButton *SECOND)
{
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(FIRST);
    row->addWidget(SECOND);
    return row;
}

QString TSmallDialog::ShowAndRead(TUiPort &PORT)
{
    // Written at every show, so that the answer of an earlier run does not come back.
    result_->setText(preset_);
    PORT.ShowModal(*this);
    return result_->text();
}

}  // namespace tw
