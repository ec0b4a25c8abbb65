/*
 * Builds a yes/no question window with an icon, a wrapped text and two buttons, and turns its
 * answer text into a numeric code. The constructor leaves the captions and the question open;
 * OWNQUESTMESSAGEYESNO writes them at each call, so one form can be asked repeatedly and follows a
 * change of language.
 */
#include "ui/umessage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "text/lang.h"

namespace tw {

TFMessage::TFMessage(QWidget *parent)
    : TSmallDialog(parent, "FMessage", Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    Image1 = MakeNamed<QLabel>(this, "Image1");
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this).pixmap(iconSize));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    LbMessTx = MakeNamed<QLabel>(this, "LbMessTx");
    LbMessTx->setAlignment(Qt::AlignCenter);
    LbMessTx->setWordWrap(true);
    LbMessTx->setMinimumWidth(260);
    // Leaves some room beyond the icon's height even for a one-line question: a 32-pixel icon
    // gives 48.
    LbMessTx->setMinimumHeight(iconSize + 16);

    BtNo = MakeAnswerButton("BtNo", QStringLiteral("NO"));
    BtYes = MakeAnswerButton("BtYes", QStringLiteral("YES"));
    // The cancel case leaves "NIL", which reads as No.
    LbRet = MakeResultLabel("LbRet", QStringLiteral("NIL"), QString());

    auto *grid = new QGridLayout(this);
    grid->addWidget(Image1, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(LbMessTx, 0, 1);
    grid->setColumnStretch(1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtNo);
    buttons->addSpacing(12);
    buttons->addWidget(BtYes);
    buttons->addStretch(1);
    grid->addLayout(buttons, 1, 0, 1, 2);
}

int OWNQUESTMESSAGEYESNO(TUiPort &PORT, TFMessage &FORM, const std::string &QUESTION)
{
    const TFLang &t = FLang();
    FORM.setWindowTitle(QString::fromStdString(t.text(LangKey::LbFrage)));
    FORM.LbMessTx->setText(QString::fromStdString(QUESTION));
    FORM.BtYes->setText(QString::fromStdString(t.text(LangKey::LbYes)));
    FORM.BtNo->setText(QString::fromStdString(t.text(LangKey::LbNo)));
    // The size has to be settled first, because the centring below uses it.
    FORM.adjustSize();
    if (QWidget *owner = FORM.parentWidget()) {
        // Centred on the main window.
        const QRect frame = owner->window()->frameGeometry();
        // Half the form's size is taken off the centre: a centre at (500, 400) and a form of 300
        // by 120 give (350, 340).
        FORM.move(frame.center() - QPoint(FORM.width() / 2, FORM.height() / 2));
    }
    return FORM.ShowAndRead(PORT) == QLatin1String("YES") ? kIdYes : kIdNo;
}

}  // namespace tw
