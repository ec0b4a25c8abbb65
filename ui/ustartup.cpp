// The main window: its components, the start values and the model mirror.
#include "ui/ustartup.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>
#include <QValidator>

#include "engine/mainwindow.h"
#include "print/logic/sheet_rows.h"
#include "ui/logic/caller_text.h"
#include "ui/startargs.h"
#include "project/qt/filesafe.h"
#include "project/qt/screen_fit.h"
#include "text/drlang.h"
#include "text/lang.h"

namespace tw {

namespace {

// Creates a widget that its parent owns and deletes. The object name is what a lookup by name,
// such as that of the scripted test actions, goes by, so it should match the member's name.
template <class W>
W *Make(QWidget *parent, const char *name)
{
    auto *w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text = QString(), bool bold = false)
{
    auto *label = Make<QLabel>(parent, name);
    label->setText(text);
    if (bold) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
    // Done after the font is set, so that the size fits the bold text as well.
    label->adjustSize();
    return label;
}

QString Q(const std::string &s) { return QString::fromStdString(s); }

}  // namespace

// The window borrows M, which has to outlive it because the destructor still touches it; a null
// PORT is replaced by the real message boxes and file dialogs. The calls in the body depend on
// their order: FormCreate writes into widgets and menu items that the build steps create, and
// ConnectHandlers follows it so that the start values set off no change reactions.
TFStartUp::TFStartUp(TModel &M, const TStartOptions &OPTIONS, std::unique_ptr<TUiPort> PORT, QWidget *parent)
    : QMainWindow(parent),
      m_(M),
      port_(PORT ? std::move(PORT) : std::make_unique<TQtUiPort>()),
      controller_(std::make_unique<TCalcController>(M))
{
    setObjectName(QStringLiteral("FStartUp"));
    setWindowTitle(QStringLiteral("Tarnwell"));
    // Held as a function object instead of being called directly, so that the way the program ends
    // can be exchanged; the default leaves the event loop.
    EndProgram = [] { QCoreApplication::quit(); };
    // Set before anything below runs model code, such as FORMCREATE, that may call back into its
    // host.
    m_.Host = this;
    BuildComponents();
    BuildMenus();
    FormCreate(OPTIONS);
    ConnectHandlers();
    WatchReasonLine();
}

TFStartUp::~TFStartUp()
{
    // Gives the host back only if it is still this window, as another one may have registered with
    // the same model since. Without this the model would keep a pointer to a destroyed window.
    if (m_.Host == this)
        m_.Host = &NullHost();
}

void TFStartUp::BuildComponents()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    QWidget *c = client;

    const TFLang &lang = FLang();
    auto text = [&](LangKey key) { return Q(lang.text(key)); };

    Label1 = MakeLabel(c, "Label1", text(LangKey::KVWTinZL));
    Label2 = MakeLabel(c, "Label2", text(LangKey::KVWTinAL));
    Label3 = MakeLabel(c, "Label3", text(LangKey::Medium));
    Label4 = MakeLabel(c, "Label4", text(LangKey::BezugsT));
    Label5 = MakeLabel(c, "Label5", QStringLiteral("°C"));
    Label6 = MakeLabel(c, "Label6", text(LangKey::BezugsF));
    Label7 = MakeLabel(c, "Label7", QStringLiteral("% rF"));
    Label8 = MakeLabel(c, "Label8", text(LangKey::BezugsT));
    Label9 = MakeLabel(c, "Label9", QStringLiteral("°C"));
    Label10 = MakeLabel(c, "Label10", text(LangKey::BezugsF));
    Label11 = MakeLabel(c, "Label11", QStringLiteral("% rF"));
    Label12 = MakeLabel(c, "Label12", text(LangKey::Konzentration));
    Label13 = MakeLabel(c, "Label13", QStringLiteral("% v"));
    Label14 = MakeLabel(c, "Label14", text(LangKey::MeerHoch));
    Label15 = MakeLabel(c, "Label15", QStringLiteral("m"));
    Label16 = MakeLabel(c, "Label16", text(LangKey::Projekt));
    Label16->move(8, 0);
    Label17 = MakeLabel(c, "Label17", text(LangKey::Beschreibung));
    Label18 = MakeLabel(c, "Label18", text(LangKey::Vorgaben));
    Label19 = MakeLabel(c, "Label19", QStringLiteral("%"));

    // These are the addresses of the members, so that the loop can create each field and store it
    // in its own member. Both arrays have to keep the same order, or a member would get another
    // field's object name.
    QLineEdit **edits[] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8, &Edit9};
    const char *editNames[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9"};
    for (int i = 0; i < 9; ++i) {
        QLineEdit *e = Make<QLineEdit>(c, editNames[i]);
        // Indexes 6 and 7, that is Edit7 and Edit8, get the wide 180 pixels; the others, including
        // Edit9 at index 8, get 64.
        e->resize(i < 6 || i == 8 ? 64 : 180, 23);
        // Every field refuses a "|", which no project file can hold, as it
        // is typed; beyond that the number fields keep what is typed, and
        // their check says why it is no number.
        e->setValidator(new TFileSafeValidator(e));
        *edits[i] = e;
    }
    Edit1->setAlignment(Qt::AlignRight);
    // Hidden but still in use: FormCreate fills it from the model, and the event filter watches it
    // like the visible number fields.
    Edit9->setVisible(false);

    ComboBox1 = Make<QComboBox>(c, "ComboBox1");
    ComboBox1->resize(104, ComboBox1->sizeHint().height());
    CheckBox1 = Make<QCheckBox>(c, "CheckBox1");
    CheckBox1->setText(text(LangKey::ErPWirk));
    CheckBox2 = Make<QCheckBox>(c, "CheckBox2");
    CheckBox2->setText(QStringLiteral("VDI 6022"));
    NoVarnik = Make<QCheckBox>(c, "NoVarnik");
    NoVarnik->setVisible(false);
    RadioButton5 = Make<QRadioButton>(c, "RadioButton5");
    RadioButton5->setText(QStringLiteral("ErP"));
    RadioButton5->setChecked(true);
    RadioButton5->setVisible(false);
    RadioButton6 = Make<QRadioButton>(c, "RadioButton6");
    RadioButton6->setText(QStringLiteral("EN 308"));
    RadioButton6->setVisible(false);
    // One rating point is always chosen: the two buttons form a group of
    // their own (left to their parent, they would share it with the case
    // selector's buttons, and a click on the chosen one could clear it).
    TargetPoint = new QButtonGroup(this);
    TargetPoint->setObjectName(QStringLiteral("TargetPoint"));
    TargetPoint->setExclusive(true);
    TargetPoint->addButton(RadioButton5);
    TargetPoint->addButton(RadioButton6);
    Label19->setVisible(false);
    for (QWidget *w : {static_cast<QWidget *>(CheckBox1), static_cast<QWidget *>(CheckBox2),
                       static_cast<QWidget *>(RadioButton5), static_cast<QWidget *>(RadioButton6)})
        w->adjustSize();

    SlRechTol = Make<QSlider>(c, "SlRechTol");
    SlRechTol->setOrientation(Qt::Horizontal);
    // QSlider clamps to this range, so a model value of 0 written later would show as 1 and a 9 as
    // 6. The 3 is a first value that FormCreate replaces with the model's.
    SlRechTol->setRange(1, 6);
    SlRechTol->setValue(3);
    SlRechTol->setTickPosition(QSlider::TicksAbove);
    SlRechTol->setTickInterval(1);
    SlRechTol->setPageStep(1);
    SlRechTol->resize(100, 28);

    LWirkungsgrad = MakeLabel(c, "LWirkungsgrad", text(LangKey::Wirkungsgrad));
    TWinter = MakeLabel(c, "TWinter", text(LangKey::WirkWinter));
    WWinter = MakeLabel(c, "WWinter", QString(), true);
    TSommer = MakeLabel(c, "TSommer", text(LangKey::WirkSommer));
    WSommer = MakeLabel(c, "WSommer", QString(), true);
    TEN308 = MakeLabel(c, "TEN308", text(LangKey::WirkEN308));
    WEN308 = MakeLabel(c, "WEN308", QString(), true);
    TErP = MakeLabel(c, "TErP", text(LangKey::WirkErP));
    WErP = MakeLabel(c, "WErP", QString(), true);
    LbHClass = MakeLabel(c, "LbHClass", QString(), true);
    LbHClass->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LbHClassTit = MakeLabel(c, "LbHClassTit", QStringLiteral("EN 13053:2019"));

    // Two display fields made alike: read-only, out of the focus order, and hidden until
    // SyncOutputs shows them on the model's flags. The last statement of the loop picks the member
    // by name, and any name other than PrMess goes to PrMess2, so a third name would overwrite
    // that one.
    for (const char *name : {"PrMess", "PrMess2"}) {
        QLineEdit *p = Make<QLineEdit>(c, name);
        p->setReadOnly(true);
        p->setVisible(false);
        p->setAutoFillBackground(true);
        QPalette pal = p->palette();
        pal.setColor(QPalette::Base, QColor(255, 255, 179));
        p->setPalette(pal);
        p->setCursor(Qt::WaitCursor);
        p->setFocusPolicy(Qt::NoFocus);
        p->resize(300, 21);
        (std::string(name) == "PrMess" ? PrMess : PrMess2) = p;
    }

    Button1 = Make<QPushButton>(c, "Button1");
    Button1->setText(QStringLiteral("Berechnen"));
    Button1->resize(104, 64);
    // The window then sees this button's events before the button does.
    Button1->installEventFilter(this);

    CalcModeSel = Make<QFrame>(c, "CalcModeSel");
    CalcModeSel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    CalcModeSel->setAutoFillBackground(true);
    auto *panelLayout = new QVBoxLayout(CalcModeSel);
    panelLayout->setContentsMargins(8, 6, 8, 6);
    panelLayout->setSpacing(2);
    LbClTitle = MakeLabel(CalcModeSel, "LbClTitle", text(LangKey::ClModeSel), true);
    panelLayout->addWidget(LbClTitle);
    // One row of the table below: the member that receives the check box, its object name and the
    // key of its caption.
    struct TBox {
        QCheckBox **box;
        const char *name;
        LangKey key;
    };
    const TBox boxes[] = {
        {&CbCl308, "CbCl308", LangKey::ClMode308},
        {&CbClErP, "CbClErP", LangKey::ClModeErP},
        {&CbClWinter, "CbClWinter", LangKey::ClModeWinter},
        {&CbClWinterEP, "CbClWinterEP", LangKey::ClModeWinterEP},
        {&CbClWinterEPZlOnly, "CbClWinterEPZlOnly", LangKey::ClModeWinterEPZlOnly},
        {&CbClSommer, "CbClSommer", LangKey::ClModeSommer},
        {&CbClSommerEP, "CbClSommerEP", LangKey::ClModeSommerEP},
        {&CbClSommerEPZlOnly, "CbClSommerEPZlOnly", LangKey::ClModeSommerEPZlOnly},
        {&CbClSommerDrying, "CbClSommerDrying", LangKey::ClModeSommerAirDry},
    };
    // The order of the rows is the order from top to bottom on the panel. A new case needs a row
    // here and, to show a start value of the model, a setChecked line in FormCreate.
    for (const TBox &b : boxes) {
        *b.box = Make<QCheckBox>(CalcModeSel, b.name);
        (*b.box)->setText(text(b.key));
        panelLayout->addWidget(*b.box);
    }
    CbClSommerEPZlOnly->setEnabled(false);
    // Silver, with the cases the data do not allow still readable on it.
    ReadableDisabledEntries(CalcModeSel, QColor(192, 192, 192));
    CalcModeSel->adjustSize();
    CalcModeSel->setVisible(false);

    BuildSchematic();

    PlusZl = Make<QPushButton>(c, "PlusZl");
    PlusZl->resize(104, 40);
    PlusZl->setText(QStringLiteral("+"));
    PlusAl = Make<QPushButton>(c, "PlusAl");
    PlusAl->resize(104, 40);
    PlusAl->setText(QStringLiteral("+"));

    BtBack2Vyr = MakeLabel(c, "BtBack2Vyr", QString::fromUtf8(kBackToCallerCaption), true);
    // A label drawn like a raised button. QLabel has no clicked signal, so a press has to be
    // noticed through the event filter installed below; the filled background is what lets
    // SyncOutputs show a state as a colour.
    BtBack2Vyr->setFrameStyle(QFrame::Panel | QFrame::Raised);
    BtBack2Vyr->setAlignment(Qt::AlignCenter);
    BtBack2Vyr->setAutoFillBackground(true);
    BtBack2Vyr->resize(182, 54);
    BtBack2Vyr->installEventFilter(this);

    // Edit7 and Edit8, the two wide fields, are left out, so their events do not pass through this
    // filter.
    for (QLineEdit *e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit9})
        e->installEventFilter(this);
}

void TFStartUp::BuildMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("HauptMenue"));
    // The window owns the actions, while menus and the bar merely show them; this lets MenuItem12
    // and MenuItem2 stand on the bar without a menu of their own.
    auto action = [this](const char *name, const QString &caption) {
        auto *a = new QAction(caption, this);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    MenuItem1 = bar->addMenu(QStringLiteral("Datei"));
    MenuItem1->setObjectName(QStringLiteral("MenuItem1"));
    MenuItem3 = action("MenuItem3", QStringLiteral("neu"));
    MenuItem4 = action("MenuItem4", QStringLiteral("öffnen"));
    MenuItem5 = action("MenuItem5", QStringLiteral("speichern"));
    MenuItem6 = action("MenuItem6", QStringLiteral("speichern unter..."));
    MenuItem10 = action("MenuItem10", QStringLiteral("Drucken"));
    MenuItem8 = action("MenuItem8", QStringLiteral("Beenden"));
    MenuItem1->addAction(MenuItem3);
    MenuItem1->addAction(MenuItem4);
    MenuItem1->addAction(MenuItem5);
    MenuItem1->addAction(MenuItem6);
    MenuItem1->addSeparator();
    MenuItem1->addAction(MenuItem10);
    MenuItem1->addSeparator();
    MenuItem1->addAction(MenuItem8);

    MenuItem12 = action("MenuItem12", QStringLiteral("Schema drucken"));
    // On the bar from the start, but FormCreate hides it unless the program runs in caller mode.
    bar->addAction(MenuItem12);

    MenuItem7 = bar->addMenu(QStringLiteral("Sprache"));
    MenuItem7->setObjectName(QStringLiteral("MenuItem7"));
    LanguageGroup = new QActionGroup(this);
    // Ticking one language clears the other two; which one is ticked at the start is not decided
    // here.
    LanguageGroup->setExclusive(true);
    LanguageGER = action("LanguageGER", QStringLiteral("Deutsch"));
    LanguageITA = action("LanguageITA", QStringLiteral("Italiano"));
    LanguageENG = action("LanguageENG", QStringLiteral("English"));
    for (QAction *a : {LanguageGER, LanguageITA, LanguageENG}) {
        a->setCheckable(true);
        LanguageGroup->addAction(a);
        MenuItem7->addAction(a);
    }

    MenuItem2 = action("MenuItem2", QStringLiteral("Über..."));
    bar->addAction(MenuItem2);

    // Alt alone reaches the bar through the style; F10 opens its first menu.
    auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, this, &TFStartUp::OpenFirstMenu);
}

void TFStartUp::AssignShortcuts(bool CALLER)
{
    // The platform's keys for open, save, print and quit. Caller mode hides
    // the File menu: its print is the schematic print.
    const std::pair<QAction *, QKeySequence::StandardKey> keys[] = {
        {MenuItem4, QKeySequence::Open},
        {MenuItem5, QKeySequence::Save},
        {MenuItem10, QKeySequence::Print},
        {MenuItem8, QKeySequence::Quit}};
    // An empty list removes the keys, so a call with the other mode leaves none of the earlier
    // ones behind. keyBindings gives the platform's whole list for a command, which may hold
    // several keys or none.
    for (const auto &[action, key] : keys)
        action->setShortcuts(CALLER ? QList<QKeySequence>{} : QKeySequence::keyBindings(key));
    // The counterpart of MenuItem10 above: the print keys belong to one of the two at a time,
    // since Qt triggers neither of two active actions that share a key.
    MenuItem12->setShortcuts(CALLER ? QKeySequence::keyBindings(QKeySequence::Print) : QList<QKeySequence>{});
}

void TFStartUp::OpenFirstMenu()
{
    // Entries without a menu, MenuItem12 and MenuItem2, are passed over. Normally this opens
    // MenuItem1; in caller mode, where that one is hidden, it opens MenuItem7. During a run
    // UpdateEnables has disabled both menus and the key does nothing.
    for (QAction *a : menuBar()->actions()) {
        if (a->menu() && a->isVisible() && a->isEnabled()) {
            menuBar()->setActiveAction(a);
            return;
        }
    }
}

void TFStartUp::FormCreate(const TStartOptions &OPTIONS)
{
    // NIL means no project path; the result of reading the start argument replaces it below.
    kvsFilePath_ = "NIL";
    MenuItem12->setVisible(false);

    // A copy, because an empty function is filled in with a check on the disk that accepts files
    // but not folders. It has to be complete before the start argument is parsed with it.
    std::function<bool(const std::string &)> exists = OPTIONS.FILEEXISTS;
    if (!exists)
        exists = [](const std::string &path) { return QFileInfo(Q(path)).isFile(); };
    const TStartArgs args = ParseStartArgument(OPTIONS.ARGUMENT, exists);

    // Model start values, the field texts and the whole-entry reset; the
    // project ends up not modified.
    FORMCREATE(m_, OPTIONS.DEZITRENN, args.VyrCALL);
    // Written after FORMCREATE, so that its reset cannot undo these values.
    m_.LANGUAGENUM = OPTIONS.LANGUAGENUM;
    m_.PROJEKTNAME.clear();
    kvsFilePath_ = args.KVSFILEPATH;
    missingPath_ = args.MISSINGPATH;

    move(331, 116);
    resize(1014, 781);
    // setWindowFlags hides a window that is already on the screen, so this belongs before the
    // first show.
    if (m_.VyrCALL) {
        // Reviewing, calculating and printing the schematic only: no File
        // menu, no minimise box, no system menu with its close box.
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        MenuItem1->menuAction()->setVisible(false);
        MenuItem12->setVisible(true);
        // Has to be set before UpdateEnables at the end of this method, which reads it to keep
        // part of the inputs locked.
        callerLocked_ = true;
    }
    AssignShortcuts(m_.VyrCALL);
    // The design place and size where the screen has room; on a small
    // screen the window opens inside its available area (centred in caller
    // mode), and again once its texts have set its least size.
    FitOnScreen(*this, m_.VyrCALL);

    // The handlers are not connected yet: no change reaction runs here.
    const TMainWindow &w = m_.FStartUp;
    Edit1->setText(Q(w.Edit1));
    Edit2->setText(Q(w.Edit2));
    Edit3->setText(Q(w.Edit3));
    Edit4->setText(Q(w.Edit4));
    Edit5->setText(Q(w.Edit5));
    Edit6->setText(Q(w.Edit6));
    // Edit7 and Edit8 are emptied on both sides: with no handler connected, clearing the field
    // does not reach the model by itself.
    Edit7->clear();
    Edit8->clear();
    m_.FStartUp.Edit7.clear();
    m_.FStartUp.Edit8.clear();
    Edit9->setText(Q(w.Edit9));
    SlRechTol->setValue(w.SlRechTol);
    // Comes before SyncOutputs, which copies the model's flag to the button and would otherwise
    // bring back whatever the flag held.
    SetRadioButton7(false);
    SyncOutputs();

    CbCl308->setChecked(m_.DOCALCEN308);
    CbClErP->setChecked(m_.DOCALCERP);
    CbClWinter->setChecked(m_.DOCALCWINTER);
    CbClWinterEP->setChecked(m_.DOCALCWINTEREP);
    CbClWinterEPZlOnly->setChecked(m_.DOCALCWINTEREPZLONLY);
    CbClSommer->setChecked(m_.DOCALCSUMMER);
    CbClSommerEP->setChecked(m_.DOCALCSUMMEREP);
    CbClSommerDrying->setChecked(m_.DOCALCDRYSUMMER);

    BtBack2Vyr->setVisible(m_.VyrCALL);
    // Comes last, since it depends on callerLocked_ and on the coil counts of the prepared model.
    UpdateEnables();
}

// ---- Model mirror -----------------------------------------------------------

void TFStartUp::SyncOutputs()
{
    const TMainWindow &w = m_.FStartUp;
    const std::pair<QLabel *, const std::string *> labels[] = {
        {WWinter, &w.WWinter}, {WSommer, &w.WSommer}, {WEN308, &w.WEN308},
        {WErP, &w.WErP},       {LbHClass, &w.LbHClass}};
    // Raised by a changed result text alone. Hints and progress texts do not count, so a stop poll
    // that brings just a new PrMess text costs no new layout.
    bool relayout = false;
    for (const auto &[label, value] : labels) {
        if (label->text() != Q(*value)) {
            label->setText(Q(*value));
            relayout = true;
        }
    }
    // Called at every stop poll of a run: touch only what changed.
    const std::pair<QLabel *, const std::string *> hints[] = {
        {TEN308, &w.TEN308Hint}, {WEN308, &w.WEN308Hint}, {TErP, &w.TErPHint}, {WErP, &w.WErPHint}};
    for (const auto &[label, hint] : hints)
        if (label->toolTip() != Q(*hint))
            label->setToolTip(Q(*hint));
    // The class with what it is computed from, as the printouts name it.
    const QString basis = Q(ClassLine(FDrLang(), w.LbHClass, m_.HCLASSBASIS, m_.DEZITRENN));
    // The class and its title carry the same explanation, so the user can point at either.
    for (QLabel *label : {LbHClass, LbHClassTit})
        if (label->toolTip() != basis)
            label->setToolTip(basis);
    if (RadioButton7->isEnabled() != w.RadioButton7Enabled)
        RadioButton7->setEnabled(w.RadioButton7Enabled);

    if (PrMess->text() != Q(w.PrMess))
        PrMess->setText(Q(w.PrMess));
    // isVisibleTo reads the field's own setting even while the window is hidden. isVisible would
    // be false then, and a field meant to show would look changed at each call.
    if (PrMess->isVisibleTo(this) != w.PrMessVisible)
        PrMess->setVisible(w.PrMessVisible);
    if (PrMess2->text() != Q(w.PrMess2))
        PrMess2->setText(Q(w.PrMess2));
    if (PrMess2->isVisibleTo(this) != w.PrMess2Visible)
        PrMess2->setVisible(w.PrMess2Visible);

    // Any state other than Lime is shown as yellow.
    const QColor colour = w.BtBack2Vyr == TBackColor::Lime ? QColor(0, 255, 0) : QColor(255, 255, 0);
    if (BtBack2Vyr->palette().color(QPalette::Window) != colour) {
        QPalette pal = BtBack2Vyr->palette();
        pal.setColor(QPalette::Window, colour);
        BtBack2Vyr->setPalette(pal);
    }
    // The bottom row follows the widths of the result texts.
    if (relayout)
        ResizeStartUp();
}

void TFStartUp::SyncInputsFromModel()
{
    const TMainWindow w = m_.FStartUp;  // the change handlers write back into the model
    // Goes first, so that anything its handler changes in the fields below is overwritten with the
    // saved values. Read from the live model instead of the copy, Edit7 could already have been
    // changed by that handler.
    ComboBox1->setCurrentIndex(w.ComboBox1);
    Edit7->setText(Q(w.Edit7));
    Edit8->setText(Q(w.Edit8));
    Edit6->setText(Q(w.Edit6));
    Edit5->setText(Q(w.Edit5));
    Edit1->setText(Q(w.Edit1));
    Edit2->setText(Q(w.Edit2));
    Edit3->setText(Q(w.Edit3));
    Edit4->setText(Q(w.Edit4));
    SlRechTol->setValue(w.SlRechTol);
}

void TFStartUp::SetRadioButton7(bool ENABLED)
{
    // Model and button change together; a change to the button alone would be undone by the next
    // SyncOutputs, which copies the model's flag.
    m_.FStartUp.RadioButton7Enabled = ENABLED;
    RadioButton7->setEnabled(ENABLED);
}

void TFStartUp::UpdateEnables()
{
    // While a press handler runs (also while a stopped run unwinds) the
    // inputs stay locked.
    const bool idle = !busy_ && !controller_->ResultInputsLocked();
    // Caller mode keeps the reference air, the altitude and the add-coil
    // buttons locked for good, also when a run or a Stop frees the rest.
    const bool inputs = idle && !callerLocked_;
    // Edit5 is not in this list because it follows idle alone: like ComboBox1, it stays open in
    // caller mode.
    for (QLineEdit *e : {Edit1, Edit2, Edit3, Edit4, Edit6})
        e->setEnabled(inputs);
    Edit5->setEnabled(idle);
    ComboBox1->setEnabled(idle);
    // The count is read at the moment of the call, so this method has to run again after a coil is
    // added or removed. At MAXCOILS - 1 the button still works, at MAXCOILS it is off.
    PlusZl->setEnabled(inputs && m_.NUMCOILSZL < MAXCOILS);
    PlusAl->setEnabled(inputs && m_.NUMCOILSAL < MAXCOILS);
    DrwIndikator->setEnabled(idle);
    MenuItem1->setEnabled(idle);
    MenuItem1->menuAction()->setEnabled(idle);
    // Their keys work without the menu: no open, save or print during a run.
    for (QAction *a : {MenuItem3, MenuItem4, MenuItem5, MenuItem6, MenuItem10, MenuItem8})
        a->setEnabled(idle);
    MenuItem2->setEnabled(idle);
    // The caller-mode schematic print would read half-calculated cases.
    MenuItem12->setEnabled(idle);
    MenuItem7->setEnabled(idle);
    MenuItem7->menuAction()->setEnabled(idle);
    BtBack2Vyr->setEnabled(idle);
    // Not tied to idle: this button stays usable while a run has locked the other controls set
    // here.
    Button1->setEnabled(true);
}

}  // namespace tw
