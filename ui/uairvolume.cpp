#include "ui/uairvolume.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "engine/numtext.h"
#include "ui/logic/airvolume_calc.h"
#include "text/lang.h"

namespace tw {

namespace {

QLabel *Label(QWidget *parent, const char *name, const QString &text = QString(), bool bold = false)
{
    auto *l = MakeNamed<QLabel>(parent, name);
    l->setText(text);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

std::string S(const QString &q) { return q.toStdString(); }

}  // namespace

TFAirVolume::TFAirVolume(QWidget *parent)
    : TSmallDialog(parent, "FAirVolume", Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    Label1 = Label(this, "Label1");
    Edit1 = MakeNamed<QLineEdit>(this, "Edit1");
    Label2 = Label(this, "Label2", QStringLiteral("kg/h"));
    Label3 = Label(this, "Label3", QString(), true);
    Label4 = Label(this, "Label4");
    Edit2 = MakeNamed<QLineEdit>(this, "Edit2");
    Edit2->setText(QStringLiteral("20"));
    Label5 = Label(this, "Label5", QStringLiteral("\u00B0C"));
    Label6 = Label(this, "Label6");
    Edit3 = MakeNamed<QLineEdit>(this, "Edit3");
    Edit3->setText(QStringLiteral("40"));
    Label7 = Label(this, "Label7", QStringLiteral("%"));
    Label8 = Label(this, "Label8");
    Edit4 = MakeNamed<QLineEdit>(this, "Edit4");
    Edit4->setText(QStringLiteral("0"));
    Label9 = Label(this, "Label9", QStringLiteral("m"));
    Label10 = Label(this, "Label10");
    Label11 = Label(this, "Label11", QString(), true);
    Label11->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label12 = Label(this, "Label12", QStringLiteral("m\u00B3/h"));
    Button1 = MakeAnswerButton("Button1", QStringLiteral("VOL"));
    Button2 = MakeAnswerButton("Button2", QStringLiteral("NONE"));
    LbRet = MakeResultLabel("LbRet", QStringLiteral("NONE"), QStringLiteral("NONE"));

    auto *grid = new QGridLayout(this);
    grid->setHorizontalSpacing(8);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(Label2, 0, 2);
    grid->addWidget(Label3, 1, 0, 1, 3);
    grid->addWidget(Label4, 2, 0);
    grid->addWidget(Edit2, 2, 1);
    grid->addWidget(Label5, 2, 2);
    grid->addWidget(Label6, 3, 0);
    grid->addWidget(Edit3, 3, 1);
    grid->addWidget(Label7, 3, 2);
    grid->addWidget(Label8, 4, 0);
    grid->addWidget(Edit4, 4, 1);
    grid->addWidget(Label9, 4, 2);
    grid->addWidget(Label10, 5, 0);
    grid->addWidget(Label11, 5, 1);
    grid->addWidget(Label12, 5, 2);
    grid->setRowMinimumHeight(1, 24);
    grid->addLayout(ButtonRow(Button1, Button2), 6, 0, 1, 3);

    for (QLineEdit *e : {Edit1, Edit2, Edit3, Edit4}) {
        e->setAlignment(Qt::AlignRight);
        e->installEventFilter(this);
        // Only the user's edits recalculate: the program's own writes
        // (the mass on opening, Prepare) leave the volume as it is.
        connect(e, &QLineEdit::textEdited, this, [this] { RecalculateVolume(); });
    }
    WriteTexts();
}

void TFAirVolume::WriteTexts()
{
    const TFLang &t = FLang();
    auto text = [&](LangKey key) { return QString::fromStdString(t.text(key)); };
    setWindowTitle(text(LangKey::LbMasse));
    Label1->setText(text(LangKey::Massestrom));
    Label3->setText(text(LangKey::Bezug));
    Label4->setText(text(LangKey::Temperatur));
    Label6->setText(text(LangKey::RelFeuchte));
    Label8->setText(text(LangKey::MeerHoch));
    Label10->setText(text(LangKey::Volumenstrom));
    Button1->setText(text(LangKey::Ubernehmen));
    Button2->setText(text(LangKey::Schliessen));
    adjustSize();
}

void TFAirVolume::Prepare(const QString &VOLUME, const QString &MAINALTITUDE)
{
    Label11->setText(VOLUME);
    Refuse(nullptr);
    double altitude = 0.0;
    if (!TRYREADFLOAT(S(Edit4->text()), DEZITRENN, altitude) || altitude == 0.0)
        Edit4->setText(MAINALTITUDE);
}

QString TFAirVolume::Ask(TUiPort &PORT)
{
    WriteTexts();
    ShowMass();
    return ShowAndRead(PORT);
}

void TFAirVolume::ShowMass()
{
    const TAirStateTexts state{S(Edit2->text()), S(Edit3->text()), S(Edit4->text())};
    if (const auto mass = AIRMASSTEXT(S(Label11->text()), state, DEZITRENN))
        Edit1->setText(QString::fromStdString(*mass));
}

void TFAirVolume::RecalculateVolume()
{
    const TAirStateTexts state{S(Edit2->text()), S(Edit3->text()), S(Edit4->text())};
    const TConversion c = CONVERTMASS(S(Edit1->text()), state, DEZITRENN);
    if (c.VOLUME) {
        Label11->setText(QString::fromStdString(*c.VOLUME));
        Refuse(nullptr);
        return;
    }
    // What cannot be converted turns red; the volume shown stays, and
    // nothing can be taken over until the field is mended.
    QLineEdit *bad = c.BAD == TConverterField::Temperature ? Edit2
                     : c.BAD == TConverterField::Humidity  ? Edit3
                     : c.BAD == TConverterField::Altitude  ? Edit4
                                                           : Edit1;
    Refuse(bad);
}

void TFAirVolume::Refuse(QLineEdit *EDIT)
{
    if (refused_ && refused_ != EDIT)
        refused_->setPalette(QPalette());
    refused_ = EDIT;
    if (EDIT) {
        QPalette red = EDIT->palette();
        red.setColor(QPalette::Base, QColor(255, 0, 0));
        EDIT->setPalette(red);
    }
    Button1->setEnabled(!EDIT);
}

bool TFAirVolume::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        for (QLineEdit *e : {Edit1, Edit2, Edit3, Edit4})
            if (watched == e)
                CheckOnLeave(e);
    }
    return TSmallDialog::eventFilter(watched, event);
}

void TFAirVolume::CheckOnLeave(QLineEdit *EDIT)
{
    if (EGOK(S(EDIT->text()))) {
        if (EDIT != refused_)
            EDIT->setPalette(QPalette());
        return;
    }
    QPalette red = EDIT->palette();
    red.setColor(QPalette::Base, QColor(255, 0, 0));
    EDIT->setPalette(red);
    // The focus goes back after the move that took it away has finished;
    // one return at a time, and the field that loses the focus to a return
    // does not claim it back, so two failing fields never swap for ever.
    if (reclaiming_ || reclaim_)
        return;
    reclaim_ = EDIT;
    QTimer::singleShot(0, this, [this] {
        QLineEdit *edit = reclaim_;
        reclaim_ = nullptr;
        if (!edit || !isVisible())
            return;
        reclaiming_ = true;
        edit->setFocus(Qt::OtherFocusReason);
        reclaiming_ = false;
    });
}

}  // namespace tw
