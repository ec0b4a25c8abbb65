#include "ui/workmode.h"

#include <QLabel>
#include <QPushButton>

#include "text/lang.h"

namespace tw {

namespace {
constexpr int kWidth = 128, kHeight = 73;
}  // namespace

TFWorkMode::TFWorkMode(QWidget *parent)
    : TSmallDialog(parent, "FWorkMode", Qt::Dialog | Qt::FramelessWindowHint)
{
    setFixedSize(kWidth, kHeight);
    Button1 = MakeAnswerButton("Button1", QStringLiteral("1"));
    Button2 = MakeAnswerButton("Button2", QStringLiteral("2"));
    Button3 = MakeAnswerButton("Button3", QStringLiteral("3"));
    const int h = kHeight / 3;
    Button1->setGeometry(0, 0, kWidth, h);
    Button2->setGeometry(0, h, kWidth, h);
    Button3->setGeometry(0, 2 * h, kWidth, kHeight - 2 * h);
    Sele = MakeResultLabel("Sele", QStringLiteral("3"), QStringLiteral("3"));
    WriteTexts();
}

int TFWorkMode::Ask(TUiPort &PORT)
{
    return ShowAndRead(PORT).toInt();
}

void TFWorkMode::WriteTexts()
{
    const TFLang &t = FLang();
    Button1->setText(QString::fromStdString(t.text(LangKey::Bearbeiten)));
    Button2->setText(QString::fromStdString(t.text(LangKey::Loschen)));
    Button3->setText(QString::fromStdString(t.text(LangKey::Abbruch)));
}

}  // namespace tw
