/*
 * Builds a popup of three stacked buttons: the constructor creates and lays out all of them, Offer
 * can later narrow the selection, and Ask shows it and reads the result as a number.
 */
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
    Button1 = MakeAnswerButton("Button1", QStringLiteral("1"));
    Button2 = MakeAnswerButton("Button2", QStringLiteral("2"));
    Button3 = MakeAnswerButton("Button3", QStringLiteral("3"));
    Sele = MakeResultLabel("Sele", QStringLiteral("3"), QStringLiteral("3"));
    Offer({1, 2, 3});
    WriteTexts();
}

void TFWorkMode::Offer(const std::vector<int> &CHOICES)
{
    // Each button keeps a third of the design height.
    const int h = kHeight / 3;
    QPushButton *const buttons[] = {Button1, Button2, Button3};
    // Hiding all first lets a repeated call drop buttons an earlier one showed.
    for (QPushButton *b : buttons)
        b->hide();
    int top = 0;
    for (const int choice : CHOICES) {
        if (choice < 1 || choice > 3)
            continue;
        QPushButton *b = buttons[choice - 1];
        b->setGeometry(0, top, kWidth, h);
        b->show();
        top += h;
    }
    // Two valid choices give 2 * 24 = 48.
    setFixedSize(kWidth, CHOICES.size() == 3 ? kHeight : top);
    // 73 / 3 truncates to 24, so three rows cover 72; Button3 grows to 73 - 48 = 25 to fill the
    // window.
    if (CHOICES.size() == 3)
        Button3->resize(kWidth, kHeight - 2 * h);
}

int TFWorkMode::Ask(TUiPort &PORT)
{
    // Text that is not a number yields 0.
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
