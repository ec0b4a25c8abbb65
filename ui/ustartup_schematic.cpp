// The main window's loop schematic and its case selector: painting DRW,
// the corner hover with Timer1, the panel of case buttons and the choice.
#include <algorithm>

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QTimer>

#include "ui/logic/case_selector.h"
#include "ui/logic/coil_selection.h"
#include "ui/logic/readable_colour.h"
#include "ui/logic/schematic_geometry.h"
#include "ui/schematic_view.h"
#include "text/lang.h"
#include "ui/ustartup.h"

namespace tw {

namespace {

QString Q(const std::string &s) { return QString::fromStdString(s); }

constexpr int kTimerMs = 800;
constexpr int kPanelWidth = 224, kPanelHeight = 107;
constexpr int kButtonLeft = 3, kButtonTop = 1, kButtonPitch = 17, kButtonWidth = 220, kButtonHeight = 19;

}  // namespace

void TFStartUp::BuildSchematic()
{
    QWidget *c = centralWidget();
    const TFLang &lang = FLang();

    auto *view = new TSchematicView(c);
    view->setObjectName(QStringLiteral("DRW"));
    view->setGeometry(8, 28, 880, 692);
    view->lower();
    view->OnPaint = [this](QPainter &p) { DRWPaint(p); };
    view->OnMouseMove = [this](int x, int y) { CheckAngle(x, y); };
    view->OnMouseLeave = [this] { ChechAngleOff(); };
    view->OnMousePress = [this](int x, int y, Qt::MouseButton button) { RecallCoilData(x, y, button); };
    view->OnKey = [this](QKeyEvent *e) { return SchematicKey(e->key(), e->modifiers()); };
    DRW = view;

    Panel1 = new QFrame(c);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setAutoFillBackground(true);
    Panel1->resize(kPanelWidth, kPanelHeight);
    Panel1->installEventFilter(this);
    // The sky-blue frame lies over the panel but lets every click through.
    Shape1 = new QFrame(Panel1);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Shape1->setStyleSheet(QStringLiteral("#Shape1 { border: 1px solid rgb(166, 202, 240); }"));
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);
    const std::pair<QRadioButton **, LangKey> radios[] = {
        {&RadioButton1, LangKey::Winterdaten},           {&RadioButton7, LangKey::WinterDatenEFG},
        {&RadioButton2, LangKey::WinterdatenMitEnergie}, {&RadioButton3, LangKey::Sommerdaten},
        {&RadioButton4, LangKey::SommerdatenMitEnergie}, {&RadioButton8, LangKey::SommerdatenNacherhitzer}};
    const char *names[] = {"RadioButton1", "RadioButton7", "RadioButton2",
                           "RadioButton3", "RadioButton4", "RadioButton8"};
    for (int i = 0; i < 6; ++i) {
        auto *r = new QRadioButton(Q(lang.text(radios[i].second)), Panel1);
        r->setObjectName(QString::fromLatin1(names[i]));
        // The choice is made by a mouse press or, from the keyboard, by
        // Return or Space on the button that has the focus; a click does not
        // take the focus.
        r->setFocusPolicy(Qt::TabFocus);
        r->installEventFilter(this);
        *radios[i].first = r;
    }
    RadioButton1->setChecked(true);
    ReadableCaseButtons();
    LayoutCaseSelector();
    Panel1->setVisible(false);

    DrwIndikator = new QLabel(Q(lang.text(LangKey::Winterdaten)), c);
    DrwIndikator->setObjectName(QStringLiteral("DrwIndikator"));
    QFont bold = DrwIndikator->font();
    bold.setBold(true);
    DrwIndikator->setFont(bold);
    // Opaque, so that a scrolled schematic passes under it unseen.
    DrwIndikator->setAutoFillBackground(true);
    QPalette white = DrwIndikator->palette();
    white.setColor(QPalette::Window, Qt::white);
    DrwIndikator->setPalette(white);
    DrwIndikator->adjustSize();
    DrwIndikator->move(DRW->x() + kCaseLabelInsetX, DRW->y() + kCaseLabelInsetY);
    DrwIndikator->setMouseTracking(true);
    DrwIndikator->installEventFilter(this);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kTimerMs);
    connect(Timer1, &QTimer::timeout, this, [this] { ShowDRWSwitch(); });
}

void ReadableDisabledEntries(QWidget *PANEL, const QColor &GROUND)
{
    // The entries a panel does not offer in the system's disabled colour,
    // darkened only where that would not stand out from the panel's ground.
    QPalette pal = PANEL->palette();
    pal.setColor(QPalette::Window, GROUND);
    auto colour = [](const QColor &c) {
        return TColor{static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()), static_cast<uint8_t>(c.blue())};
    };
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        const TColor readable = ReadableDisabledText(colour(pal.color(QPalette::Disabled, role)),
                                                     colour(pal.color(QPalette::Active, role)), colour(GROUND));
        pal.setColor(QPalette::Disabled, role, QColor(readable.R, readable.G, readable.B));
    }
    PANEL->setPalette(pal);
}

void TFStartUp::ReadableCaseButtons()
{
    // The case selector on the text ground (white in most styles) rather
    // than the window's grey.
    ReadableDisabledEntries(Panel1, Panel1->palette().color(QPalette::Active, QPalette::Base));
}

void TFStartUp::LayoutCaseSelector()
{
    // The design sizes, widened where a language's caption needs more.
    QRadioButton *const order[] = {RadioButton1, RadioButton7, RadioButton2, RadioButton3, RadioButton4, RadioButton8};
    int width = kButtonWidth;
    for (QRadioButton *r : order)
        width = std::max(width, r->sizeHint().width());
    for (int i = 0; i < 6; ++i)
        order[i]->setGeometry(kButtonLeft, kButtonTop + i * kButtonPitch, width,
                              std::max(kButtonHeight, order[i]->sizeHint().height()));
    Panel1->resize(std::max(kPanelWidth, width + kButtonLeft + 1), kPanelHeight);
    Shape1->setGeometry(0, 0, Panel1->width(), kPanelHeight - 2);
    Shape1->lower();
}

void TFStartUp::PressCaseButton(QRadioButton *BUTTON)
{
    const std::pair<QRadioButton *, void (TFStartUp::*)()> radios[] = {
        {RadioButton1, &TFStartUp::RadioButton1MouseDown}, {RadioButton2, &TFStartUp::RadioButton2MouseDown},
        {RadioButton3, &TFStartUp::RadioButton3MouseDown}, {RadioButton4, &TFStartUp::RadioButton4MouseDown},
        {RadioButton7, &TFStartUp::RadioButton7MouseDown}, {RadioButton8, &TFStartUp::RadioButton8MouseDown}};
    for (const auto &[radio, handler] : radios)
        if (radio == BUTTON)
            (this->*handler)();
}

bool TFStartUp::SchematicEvent(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    for (QRadioButton *radio : {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton7, RadioButton8}) {
        if (watched != radio)
            continue;
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
            PressCaseButton(radio);
            return true;
        }
        // The keys choose through the selector's own rule, never by the
        // button's arrow-key checking.
        if (type == QEvent::KeyPress)
            return CaseButtonKey(radio, static_cast<QKeyEvent *>(event)->key());
        return type == QEvent::MouseButtonRelease || type == QEvent::KeyRelease;
    }
    if (watched == Panel1) {
        // The panel closes once the pointer has left it (not into one of
        // its own buttons, which report their own enter).
        if (type == QEvent::Leave && !Panel1->underMouse())
            CloseCaseSelector();
        if (type == QEvent::MouseButtonRelease)
            Panel1Click();
        return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
               type == QEvent::MouseButtonDblClick;
    }
    if (watched == DrwIndikator) {
        // A disabled label still reports the pointer to its filters.
        if ((type == QEvent::MouseMove || type == QEvent::Enter) && DrwIndikator->isEnabled())
            MouseOnDRWIndicator();
        else if (type == QEvent::Leave)
            DrwIndikatorMouseLeave();
    }
    return false;
}

TSchematic TFStartUp::SchematicPlan() const
{
    TSchematicInput in;
    in.W = DRW->width();
    in.H = DRW->height();
    in.DRWMODE = drwMode_;
    in.LuftEin = FLang().text(LangKey::Luft_ein);
    in.LuftAus = FLang().text(LangKey::Luft_aus);
    in.NoResults = FLang().text(LangKey::CaseNoResults);
    in.Reason = CASEREASON(m_, drwMode_);
    in.PreCooler = FLang().text(LangKey::SchemaVorkuehler);
    in.DryingCooler = FLang().text(LangKey::SchemaTrockKuehler);
    in.Reheater = FLang().text(LangKey::SchemaNacherhitzer);
    in.DEZITRENN = m_.DEZITRENN;
    in.VyrCALL = m_.VyrCALL;
    // The case label stands over the drawing's top left: no coil goes under it.
    in.TopReserve = std::max(0, DrwIndikator->geometry().bottom() + 1 - DRW->y());
    in.LabelRight = std::max(0, DrwIndikator->geometry().right() + 1 - DRW->x());
    return LayoutSchematic(m_, in, SchematicMetrics(QFontMetrics(SchematicFont(), DRW)));
}

void TFStartUp::DRWPaint(QPainter &P)
{
    const TSchematic s = SchematicPlan();
    StoreClickRects(m_, s);
    DRW->SetDrawingHeight(s.Height);
    PaintSchematic(P, s, SchematicFont());
    // With the focus, a dotted frame round the keyboard's coil (or round the
    // drawing when there is none).
    if (!DRW->hasFocus())
        return;
    QRect frame(2, 2 + DRW->ScrollOffset(), DRW->width() - 5, DRW->height() - 5);
    if (const std::optional<TCoilHit> at = KeyboardCoil(m_, keyCoil_)) {
        const std::vector<TClickRect> &rects = at->SIDE == "ZL" ? s.SupplyRects : s.ExhaustRects;
        const TClickRect &r = rects.at(static_cast<std::size_t>(at->N - 1));
        frame = QRect(QPoint(r.X1 - 2, r.Y1 - 2), QPoint(r.X2 + 2, r.Y2 + 2));
    }
    P.save();
    P.setPen(QPen(Qt::black, 1, Qt::DotLine));
    P.setBrush(Qt::NoBrush);
    P.drawRect(frame);
    P.restore();
}

void TFStartUp::CheckAngle(int X, int Y)
{
    // During a run the hover neither starts nor stops anything.
    if (!m_.BERECHNUNGSTOP)
        return;
    panPos_ = CornerOf(X, Y, DRW->width(), DRW->height());
    // A shown panel closes when the pointer moves on over the drawing away
    // from it, so that it does not stay over the coils' texts.
    if (Panel1->isVisible() && !NearPanel(DRW->x() + X, DRW->y() + Y, {Panel1->x(), Panel1->y()},
                                          Panel1->width(), Panel1->height()))
        CloseCaseSelector();
    if (panPos_ == 0)
        Timer1->stop();
    else if (!Timer1->isActive())  // a running timer keeps counting
        Timer1->start(kTimerMs);
}

void TFStartUp::ChechAngleOff() { Timer1->stop(); }

void TFStartUp::MouseOnDRWIndicator()
{
    panPos_ = 1;
    if (!Timer1->isActive())
        Timer1->start(kTimerMs);
}

void TFStartUp::DrwIndikatorMouseLeave() { Timer1->stop(); }

void TFStartUp::ShowDRWSwitch()
{
    LayoutCaseSelector();
    const TPanelPlace at = PanelPlace(panPos_, DRW->x(), DRW->y(), DRW->width(), DRW->height(), Panel1->width(),
                                      Panel1->height(), DrwIndikator->height());
    Panel1->move(at.Left, at.Top);
    const TCaseButtons enabled = CaseButtonsEnabled(m_);
    RadioButton1->setEnabled(true);
    RadioButton2->setEnabled(enabled.RadioButton2);
    RadioButton3->setEnabled(enabled.RadioButton3);
    RadioButton4->setEnabled(enabled.RadioButton4);
    RadioButton8->setEnabled(enabled.RadioButton8);
    Panel1->show();
    Panel1->raise();
}

void TFStartUp::RadioButton1MouseDown() { ChooseCase(RadioButton1, TSchematicMode::W); }
void TFStartUp::RadioButton2MouseDown() { ChooseCase(RadioButton2, TSchematicMode::WEP); }
void TFStartUp::RadioButton3MouseDown() { ChooseCase(RadioButton3, TSchematicMode::S); }
void TFStartUp::RadioButton4MouseDown() { ChooseCase(RadioButton4, TSchematicMode::SEP); }
void TFStartUp::RadioButton7MouseDown() { ChooseCase(RadioButton7, TSchematicMode::EFG); }
void TFStartUp::RadioButton8MouseDown() { ChooseCase(RadioButton8, TSchematicMode::DRY); }

void TFStartUp::ChooseCase(QRadioButton *BUTTON, TSchematicMode MODE)
{
    if (!BUTTON->isEnabled())
        return;
    ShowCase(MODE);
}

void TFStartUp::ShowCase(TSchematicMode MODE)
{
    drwMode_ = static_cast<int>(MODE);
    QRadioButton *const buttons[] = {RadioButton1, RadioButton2, RadioButton3,
                                     RadioButton4, RadioButton7, RadioButton8};
    buttons[std::clamp(drwMode_, 1, 6) - 1]->setChecked(true);
    DrwIndikator->setText(Q(FLang().text(CaseLabelKey(drwMode_))));
    DrwIndikator->adjustSize();
    Panel1->hide();
    Redraw();
}

void TFStartUp::Panel1Click() { Panel1->hide(); }

void TFStartUp::CloseCaseSelector()
{
    Timer1->stop();
    Panel1->hide();
}

}  // namespace tw
