/*
 * Converts an air mass flow into a volume flow in a small modal dialog, and the other way round
 * when it opens. Prepare writes the caller's volume and altitude, then Ask turns that volume into
 * the mass at the reference state and waits for the answer, so Prepare has to come first. From
 * then on an edit runs Judge, which gets one verdict on the four fields and sets their colours,
 * the reason, the volume and Button1 from it. Leaving a field runs the same Judge without writing
 * a new volume, and a refused field gets the focus back through a zero timer.
 */
#include "ui/uairvolume.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <tuple>

#include "engine/mainwindow.h"
#include "project/qt/screen_fit.h"
#include "ui/logic/airvolume_calc.h"
#include "text/lang.h"

namespace tw {

namespace {

// The label is owned by its parent. Callers leave the text out where it is filled in later; units
// such as kg/h are given here and stay as they are.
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
    // The second argument is the answer Ask hands back, not a caption; the captions come from
    // WriteTexts.
    Button1 = MakeAnswerButton("Button1", QStringLiteral("VOL"));
    Button2 = MakeAnswerButton("Button2", QStringLiteral("NONE"));
    LbRet = MakeResultLabel("LbRet", QStringLiteral("NONE"), QStringLiteral("NONE"));
    LbReason = Label(this, "LbReason");
    LbReason->setWordWrap(true);
    LbReason->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
    LbReason->hide();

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
    grid->addWidget(LbReason, 6, 0, 1, 3);
    grid->addLayout(ButtonRow(Button1, Button2), 7, 0, 1, 3);

    for (QLineEdit *e : {Edit1, Edit2, Edit3, Edit4}) {
        e->setAlignment(Qt::AlignRight);
        // CheckOnLeave depends on this: the filter is how the dialog learns that one of these
        // fields loses the focus.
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
    // Clears what Judge left at the last use; after a refusal Button1 would otherwise still be
    // disabled beside the new volume.
    StartClean();
    // A reference state refused at the last use does not come back: the
    // field starts from its design text.
    const std::tuple<QLineEdit *, TConverterField, const char *> state[] = {
        {Edit2, TConverterField::Temperature, "20"},
        {Edit3, TConverterField::Humidity, "40"},
        {Edit4, TConverterField::Altitude, "0"}};
    const TNumberNotation notation = State().NOTATION;
    // Has to run before the altitude step below: a refused altitude becomes 0 here and is then
    // replaced by MAINALTITUDE. With a MAINALTITUDE of 300 that the converter accepts, an accepted
    // 500 stays 500, while 0 and a refused text both end as 300.
    for (const auto &[edit, field, design] : state)
        if (!STATEREASON(field, S(edit->text()), notation).empty())
            edit->setText(QString::fromLatin1(design));
    double altitude = 0.0;
    if (!READINPUTNUMBER(S(Edit4->text()), altitude, notation) || altitude == 0.0)
        Edit4->setText(MAINALTITUDE);
    // A main-window altitude the converter cannot use is not taken either.
    if (!STATEREASON(TConverterField::Altitude, S(Edit4->text()), notation).empty())
        Edit4->setText(QStringLiteral("0"));
}

QString TFAirVolume::Ask(TUiPort &PORT)
{
    // Written again at each use, as the language may have changed since the constructor ran.
    WriteTexts();
    ShowMass();
    return ShowAndRead(PORT);
}

TAirStateTexts TFAirVolume::State() const
{
    // Built afresh at each call, since the notation depends on DEZITRENN and on the current
    // language, and both can change while the dialog object lives.
    return {S(Edit2->text()), S(Edit3->text()), S(Edit4->text()), WINDOWNOTATION(DEZITRENN, FLang().language())};
}

// The reverse of Judge's conversion. Writing with setText emits no textEdited, so Label11 keeps
// the caller's own volume instead of one computed back from the mass text.
void TFAirVolume::ShowMass()
{
    const TAirStateTexts state = State();
    const auto mass = AIRMASSTEXT(S(Label11->text()), state, DEZITRENN);
    // No mass of an earlier use stays.
    Edit1->setText(mass ? QString::fromStdString(*mass) : QString());
}

void TFAirVolume::RecalculateVolume() { Judge(true); }

void TFAirVolume::Judge(bool SHOWVOLUME)
{
    const TAirStateTexts state = State();
    const TConverterJudgement j = JUDGECONVERTER(S(Edit1->text()), state, DEZITRENN);
    const std::pair<QLineEdit *, const std::string *> fields[] = {
        {Edit1, &j.MASS}, {Edit2, &j.TEMPERATURE}, {Edit3, &j.HUMIDITY}, {Edit4, &j.ALTITUDE}};
    for (const auto &[edit, reason] : fields) {
        // Starting from a default palette in each pass takes away the red of an earlier refusal
        // once the field is accepted.
        QPalette pal = QPalette();
        if (!reason->empty())
            pal.setColor(QPalette::Base, QColor(255, 0, 0));
        edit->setPalette(pal);
        edit->setToolTip(QString::fromStdString(*reason));
    }
    const TConversion &c = j.CONVERSION;
    // Three outcomes: without a volume the label is emptied; after an edit the new volume is
    // shown; after a mere change of focus the label is left alone, so the caller's figure survives
    // tabbing through the fields.
    if (!c.VOLUME)
        Label11->clear();
    else if (SHOWVOLUME)
        Label11->setText(QString::fromStdString(*c.VOLUME));
    LbReason->setText(QString::fromStdString(c.REASON));
    LbReason->setVisible(!c.VOLUME);
    Button1->setEnabled(c.VOLUME.has_value());
    adjustSize();
    // Taller with a reason, it stays on the screen.
    if (isVisible())
        FitOnScreen(*this, false);
}

void TFAirVolume::StartClean()
{
    for (QLineEdit *e : {Edit1, Edit2, Edit3, Edit4}) {
        e->setPalette(QPalette());
        e->setToolTip(QString());
    }
    LbReason->clear();
    LbReason->hide();
    Button1->setEnabled(true);
    adjustSize();
}

bool TFAirVolume::eventFilter(QObject *watched, QEvent *event)
{
    // The event is only observed here and is passed on to the base class afterwards.
    if (event->type() == QEvent::FocusOut) {
        for (QLineEdit *e : {Edit1, Edit2, Edit3, Edit4})
            if (watched == e)
                CheckOnLeave(e);
    }
    return TSmallDialog::eventFilter(watched, event);
}

void TFAirVolume::CheckOnLeave(QLineEdit *EDIT)
{
    Judge(false);
    // Judge has just written the tooltip, so an empty one means that this field was accepted, even
    // if another one is refused.
    if (EDIT->toolTip().isEmpty())
        return;
    // The focus goes back after the move that took it away has finished;
    // one return at a time, and the field that loses the focus to a return
    // does not claim it back, so two failing fields never swap for ever.
    if (reclaiming_ || reclaim_)
        return;
    reclaim_ = EDIT;
    // With the dialog as context object the pending call is dropped if the dialog is destroyed
    // first.
    QTimer::singleShot(0, this, [this] {
        QLineEdit *edit = reclaim_;
        // Cleared before the focus moves, so that a later departure can queue a new return.
        reclaim_ = nullptr;
        if (!edit || !isVisible())
            return;
        reclaiming_ = true;
        // setFocus delivers the other field's FocusOut at once, which runs CheckOnLeave again
        // inside this call; reclaiming_ keeps it from queuing a return of its own.
        edit->setFocus(Qt::OtherFocusReason);
        reclaiming_ = false;
    });
}

}  // namespace tw
