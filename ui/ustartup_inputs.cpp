// The main window's input handlers, its show handler and its host callbacks.
#include <cmath>
#include <optional>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>

#include "engine/input_ranges.h"
#include "engine/mainwindow.h"
#include "engine/media.h"
#include "engine/medium.h"
#include "engine/numtext.h"
#include "project/qt/screen_fit.h"
#include "system/price_texts.h"
#include "ui/addcoilimages.h"
#include "ui/forms.h"
#include "ui/logic/message_lines.h"
#include "ui/qt_translations.h"
#include "ui/resizebitmap.h"
#include "text/drlang.h"
#include "text/entry_reasons.h"
#include "text/lang.h"
#include "text/language_set.h"
#include "ui/schematic_view.h"
#include "text/placeholders.h"
#include "ui/ustartup.h"

namespace tw {

namespace {

QString Q(const std::string &s) { return QString::fromStdString(s); }
std::string S(const QString &s) { return s.toStdString(); }

// The sample that stands for the numbers a progress line carries.
const char *const kProgressSample =
    "[10] .. (122,123TesttextplusInfoWeiterehinweisediemansehensolltebeibedarf)";

// The space a push button keeps around its glyph.
constexpr int kGlyphSpacing = 4;

}  // namespace

void TFStartUp::ConnectHandlers()
{
    // Edit texts go to the model at once; the air, medium and altitude
    // fields also clear the results.
    const std::pair<QLineEdit *, std::string TMainWindow::*> edits[] = {
        {Edit1, &TMainWindow::Edit1}, {Edit2, &TMainWindow::Edit2}, {Edit3, &TMainWindow::Edit3},
        {Edit4, &TMainWindow::Edit4}, {Edit5, &TMainWindow::Edit5}, {Edit6, &TMainWindow::Edit6},
        {Edit7, &TMainWindow::Edit7}, {Edit8, &TMainWindow::Edit8}, {Edit9, &TMainWindow::Edit9}};
    for (const auto &[edit, field] : edits) {
        const bool clears = edit != Edit7 && edit != Edit8 && edit != Edit9;
        connect(edit, &QLineEdit::textChanged, this, [this, field = field, clears](const QString &text) {
            m_.FStartUp.*field = S(text);
            if (clears)
                EClearCalcs();
        });
    }
    // The project's name and description go into the file: a user's edit
    // is a change that quit, New and Open ask about.
    for (QLineEdit *edit : {Edit7, Edit8})
        connect(edit, &QLineEdit::textEdited, this, [this] { m_.ISANDERS = true; });
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            m_.FStartUp.ComboBox1 = index;
        ComboBox1Click();
    });
    connect(ComboBox1, &QComboBox::activated, this, [this](int) { EClearCalcs(); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool on) {
        m_.FStartUp.CheckBox1 = on;
        CheckBox1Change();
    });
    connect(CheckBox2, &QCheckBox::toggled, this, [this](bool on) { m_.FStartUp.CheckBox2 = on; });
    connect(NoVarnik, &QCheckBox::toggled, this, [this](bool on) { m_.FStartUp.NoVarnik = on; });
    connect(RadioButton5, &QRadioButton::toggled, this, [this](bool on) { m_.FStartUp.RadioButton5 = on; });
    connect(RadioButton6, &QRadioButton::toggled, this, [this](bool on) { m_.FStartUp.RadioButton6 = on; });
    connect(SlRechTol, &QSlider::valueChanged, this, [this](int value) {
        m_.FStartUp.SlRechTol = value;
        SlRechTolChange();
    });
    connect(PrMess, &QLineEdit::textChanged, this, [this] { PrMessLoc(); });

    // Each case box copies its tick into its flag, also when code sets it.
    const std::pair<QCheckBox *, bool TModel::*> boxes[] = {
        {CbCl308, &TModel::DOCALCEN308},           {CbClErP, &TModel::DOCALCERP},
        {CbClWinter, &TModel::DOCALCWINTER},       {CbClWinterEP, &TModel::DOCALCWINTEREP},
        {CbClWinterEPZlOnly, &TModel::DOCALCWINTEREPZLONLY},
        {CbClSommer, &TModel::DOCALCSUMMER},       {CbClSommerEP, &TModel::DOCALCSUMMEREP},
        {CbClSommerDrying, &TModel::DOCALCDRYSUMMER}};
    for (const auto &[box, flag] : boxes)
        connect(box, &QCheckBox::toggled, this, [this, flag = flag](bool on) { m_.*flag = on; });

    connect(MenuItem3, &QAction::triggered, this, [this] { MenuItem3Click(); });
    connect(MenuItem4, &QAction::triggered, this, [this] { MenuItem4Click(); });
    connect(MenuItem5, &QAction::triggered, this, [this] { MenuItem5Click(); });
    connect(MenuItem6, &QAction::triggered, this, [this] { MenuItem6Click(); });
    connect(MenuItem8, &QAction::triggered, this, [this] { MenuItem8Click(); });
    connect(MenuItem10, &QAction::triggered, this, [this] { MenuItem10Click(); });
    connect(MenuItem12, &QAction::triggered, this, [this] { MenuItem12Click(); });
    connect(MenuItem2, &QAction::triggered, this, [this] { MenuItem2Click(); });
    connect(LanguageGER, &QAction::triggered, this, [this] { SetLanguageAndShow(1); });
    connect(LanguageITA, &QAction::triggered, this, [this] { SetLanguageAndShow(2); });
    connect(LanguageENG, &QAction::triggered, this, [this] { SetLanguageAndShow(3); });
    connect(PlusZl, &QPushButton::clicked, this, [this] { PlusZlClick(); });
    connect(PlusAl, &QPushButton::clicked, this, [this] { PlusAlClick(); });
}

void TFStartUp::EClearCalcs()
{
    // A calculation, or a stopped one that still unwinds, owns the results.
    if (controller_->ResultInputsLocked())
        return;
    ComboBox1Click();
    SetRadioButton7(false);
    if (m_.FREAD)
        return;
    ClearCalcs(true, true, true, true, true, true);
    if (textsApplied_)
        FreezingHint();
    Redraw();
}

void TFStartUp::FreezingHint()
{
    QString hint;
    // The concentration as Calculate reads it; no hint for a glycol whose
    // field holds no number (water's hidden field plays no part).
    double conc = 0.0;
    const bool read = READINPUTNUMBER(m_.FStartUp.Edit5, conc);
    const std::string value = read || WaterAt(ComboBox1->currentIndex())
                                  ? FREEZINGHINTTEXT(conc, ComboBox1->currentIndex(), m_.DEZITRENN)
                                  : std::string();
    if (!value.empty())
        hint = Q(FDrLang().text(DrLangKey::Med_Erstarren)) + QLatin1Char(' ') + Q(value) + QStringLiteral(" °C");
    Edit5->setToolTip(hint);
    ComboBox1->setToolTip(hint);
}

bool TFStartUp::SuVerify(QLineEdit *EDIT)
{
    if (verifying_)
        return true;
    if (MarkEntry(EDIT))
        return true;
    // Moving the focus back makes the box that was entered lose it again:
    // that box is not checked, or two rejected boxes would trade the focus
    // for ever.
    verifying_ = true;
    EDIT->setFocus(Qt::OtherFocusReason);
    verifying_ = false;
    return false;
}

bool TFStartUp::MarkEntry(QLineEdit *EDIT)
{
    const std::pair<QLineEdit *, TMainEntry> fields[] = {
        {Edit1, TMainEntry::Edit1}, {Edit2, TMainEntry::Edit2}, {Edit3, TMainEntry::Edit3},
        {Edit4, TMainEntry::Edit4}, {Edit5, TMainEntry::Edit5}, {Edit6, TMainEntry::Edit6},
        {Edit9, TMainEntry::Edit9}};
    std::string reason;
    for (const auto &[edit, field] : fields)
        if (edit == EDIT)
            reason = MAINENTRYREASON(field, S(EDIT->text()), ComboBox1->currentIndex());
    if (reason.empty()) {
        EDIT->setPalette(QApplication::palette(EDIT));
        EDIT->setToolTip(EDIT == Edit5 ? ComboBox1->toolTip() : QString());
        return true;
    }
    // Red, and the tooltip says why.
    QPalette pal = EDIT->palette();
    pal.setColor(QPalette::Base, QColor(255, 0, 0));
    EDIT->setPalette(pal);
    EDIT->setToolTip(Q(reason));
    return false;
}

void TFStartUp::ComboBox1Click()
{
    const bool water = WaterAt(ComboBox1->currentIndex());
    Label12->setVisible(!water);
    Edit5->setVisible(!water);
    Label13->setVisible(!water);
}

void TFStartUp::CheckBox1Change()
{
    const bool on = CheckBox1->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(Edit9), static_cast<QWidget *>(Label19),
                       static_cast<QWidget *>(RadioButton5), static_cast<QWidget *>(RadioButton6)})
        w->setVisible(on);
}

void TFStartUp::SlRechTolChange()
{
    const double tol = std::trunc(SlRechTol->value() / 20.0 * 100.0 + 0.5) / 100.0;
    SlRechTol->setToolTip(Q(FLang().text(LangKey::RechTol)) + QStringLiteral(" +/- ") +
                          Q(TRIMTEXT(NUMBERTEXT(tol, m_.DEZITRENN))) + QStringLiteral(" °C"));
}

bool TFStartUp::eventFilter(QObject *watched, QEvent *event)
{
    if (SchematicEvent(watched, event))
        return true;
    if (watched == Button1 &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        // Acting on the press keeps the button from staying down while the
        // run works inside the handler; a double click's second press counts.
        Button1MouseDown(static_cast<QMouseEvent *>(event)->button());
        return true;
    }
    if (watched == Button1 && event->type() == QEvent::MouseButtonRelease)
        return true;
    if (watched == BtBack2Vyr) {
        // A panel that behaves as a button: lowered while held, and a
        // release inside it is the click.
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
            if (BtBack2Vyr->isEnabled())
                BtBack2Vyr->setFrameShadow(QFrame::Sunken);
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            BtBack2Vyr->setFrameShadow(QFrame::Raised);
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (BtBack2Vyr->isEnabled() && BtBack2Vyr->rect().contains(mouse->position().toPoint()))
                BtBack2VyrClick();
            return true;
        }
    }
    if (event->type() == QEvent::FocusOut) {
        for (QLineEdit *e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit9}) {
            if (watched == e) {
                SuVerify(e);
                break;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TFStartUp::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (firstShowDone_)
        return;
    firstShowDone_ = true;
    // Queued once, so that the texts and any message of the project read
    // come over the window already on screen.
    QMetaObject::invokeMethod(this, [this] { FirstShow(); }, Qt::QueuedConnection);
}

void TFStartUp::FirstShow()
{
    SpracheSetzen();
    FitOnScreen(*this, m_.VyrCALL);
    // The project named on the command line is read at the first show only.
    // A failed read shows the reader's own message, in the current language,
    // and nothing more.
    // In caller mode a missing project file means there is nothing to hand
    // back: the user learns it now, not at the return.
    if (m_.VyrCALL && !missingPath_.empty())
        ShowMessage(fillPlaceholder(FLang().text(LangKey::VyrDateiFehlt), placeholder::File, missingPath_));
    if (kvsFilePath_ != "NIL" && OpenProject(kvsFilePath_) && m_.VyrCALL) {
        const bool results = !m_.ZLEGARR[1].TAUSCHER1.empty() || !m_.SZLEGARR[1].TAUSCHER1.empty();
        m_.FStartUp.BtBack2Vyr = results ? TBackColor::Lime : TBackColor::Yellow;
        SyncOutputs();
    }
    started_ = true;
}

void TFStartUp::SetLanguageAndShow(int LANGNUM)
{
    m_.LANGUAGENUM = LANGNUM;
    SETLANGUAGE(LANGNUM);
    SpracheSetzen();
}

void TFStartUp::SETLANGUAGE(int LANGNUM)
{
    if (const auto language = languageFromNumber(LANGNUM)) {
        const std::pair<QAction *, MenuItem> items[] = {
            {MenuItem1->menuAction(), MenuItem::MenuItem1}, {MenuItem7->menuAction(), MenuItem::MenuItem7},
            {MenuItem2, MenuItem::MenuItem2},   {MenuItem3, MenuItem::MenuItem3},
            {MenuItem4, MenuItem::MenuItem4},   {MenuItem5, MenuItem::MenuItem5},
            {MenuItem6, MenuItem::MenuItem6},   {MenuItem10, MenuItem::MenuItem10},
            {MenuItem12, MenuItem::MenuItem12}, {MenuItem8, MenuItem::MenuItem8},
            {LanguageGER, MenuItem::LanguageGER}, {LanguageITA, MenuItem::LanguageITA},
            {LanguageENG, MenuItem::LanguageENG}};
        for (const auto &[action, item] : items)
            if (action->isCheckable())
                action->setChecked(menuChecked(item, *language));
        for (const auto &[action, item] : items)
            action->setText(Q(std::string(menuCaption(item, *language))));
        applyLanguageSet(LANGNUM, FLang(), FDrLang());
        // The platform's dialogs and buttons follow, where Qt has the language.
        USEQTTRANSLATIONS(LANGNUM);
    }
    const TFLang &t = FLang();
    if (port_)
        port_->SetAnswerTexts({Q(t.text(LangKey::LbYes)), Q(t.text(LangKey::LbNo)), Q(t.text(LangKey::SelAbbruch))});
    // Progress lines: the widest feed-case progress text plus the sample,
    // in the window's font.
    const QFontMetrics fm(font());
    int width = 0;
    for (LangKey key : {LangKey::EpHWinter, LangKey::EpKWinter, LangKey::EpHSommer, LangKey::EpKSommer})
        width = std::max(width, fm.horizontalAdvance(Q(FLang().text(key))));
    width += fm.horizontalAdvance(QString::fromLatin1(kProgressSample));
    progressWidth_ = width;
    PrMess->resize(width, PrMess->height());
    PrMess2->resize(width, PrMess2->height());
}

void TFStartUp::SpracheSetzen()
{
    // The first run belongs to the first show and sets the start values; a
    // language switch only renews texts and lists, and never touches the
    // project, its results or the inputs.
    const bool first = !textsApplied_;
    SETLANGUAGE(m_.LANGUAGENUM);
    const TFLang &t = FLang();
    auto text = [&](LangKey key) { return Q(t.text(key)); };

    // Add-coil buttons: the pictures scaled to the button less its spacing.
    PlusAl->resize(PlusZl->size());
    for (const auto &[button, image] : {std::pair<QPushButton *, QImage *>{PlusZl, &ImageZL()},
                                        std::pair<QPushButton *, QImage *>{PlusAl, &ImageAL()}}) {
        const QSize glyph = button->size() - QSize(kGlyphSpacing, kGlyphSpacing);
        RESIZEBITMAP(image, glyph.width(), glyph.height(), Qt::transparent);
        button->setText(QString());
        button->setIcon(QIcon(QPixmap::fromImage(*image)));
        button->setIconSize(glyph);
    }

    const std::pair<QLabel *, LangKey> labels[] = {
        {Label1, LangKey::KVWTinZL}, {Label2, LangKey::KVWTinAL}, {Label3, LangKey::Medium},
        {Label4, LangKey::BezugsT},  {Label6, LangKey::BezugsF},  {Label8, LangKey::BezugsT},
        {Label7, LangKey::E_rF},     {Label11, LangKey::E_rF},
        {Label10, LangKey::BezugsF}, {Label12, LangKey::Konzentration}, {Label14, LangKey::MeerHoch},
        {Label16, LangKey::Projekt}, {Label17, LangKey::Beschreibung}, {Label18, LangKey::Vorgaben},
        {LbClTitle, LangKey::ClModeSel}, {LWirkungsgrad, LangKey::Wirkungsgrad},
        {TWinter, LangKey::WirkWinter}, {TSommer, LangKey::WirkSommer}, {TEN308, LangKey::WirkEN308},
        {TErP, LangKey::WirkErP}};
    for (const auto &[label, key] : labels) {
        label->setText(text(key));
        label->adjustSize();
    }
    Button1->setText(Q(controller_->Caption()));
    CheckBox1->setText(text(LangKey::ErPWirk));
    CheckBox1->adjustSize();
    const std::pair<QAbstractButton *, LangKey> buttons[] = {
        {CbCl308, LangKey::ClMode308},
        {CbClErP, LangKey::ClModeErP},
        {CbClWinter, LangKey::ClModeWinter},
        {CbClWinterEP, LangKey::ClModeWinterEP},
        {CbClWinterEPZlOnly, LangKey::ClModeWinterEPZlOnly},
        {CbClSommer, LangKey::ClModeSommer},
        {CbClSommerEP, LangKey::ClModeSommerEP},
        {CbClSommerEPZlOnly, LangKey::ClModeSommerEPZlOnly},
        {CbClSommerDrying, LangKey::ClModeSommerAirDry},
        {RadioButton1, LangKey::Winterdaten},
        {RadioButton7, LangKey::WinterDatenEFG},
        {RadioButton2, LangKey::WinterdatenMitEnergie},
        {RadioButton3, LangKey::Sommerdaten},
        {RadioButton4, LangKey::SommerdatenMitEnergie}};
    for (const auto &[button, key] : buttons)
        button->setText(text(key));
    CalcModeSel->adjustSize();

    // The medium list: one item per medium of kMedia, in its order.
    // Refilled without its change reactions; a switch keeps the medium.
    {
        const int medium = first ? 0 : ComboBox1->currentIndex();
        const QSignalBlocker quiet(ComboBox1);
        ComboBox1->clear();
        for (const TMedium &m : kMedia)
            ComboBox1->addItem(QString::fromUtf8(MediumNameIn(m.Name, t.language())));
        ComboBox1->setCurrentIndex(std::clamp(medium, 0, static_cast<int>(kMedia.size()) - 1));
        m_.FStartUp.ComboBox1 = ComboBox1->currentIndex();
    }
    ComboBox1Click();
    // The coil data dialog's captions and value lists.
    if (CoilDataTexts)
        CoilDataTexts();
    SlRechTolChange();
    if (TForms *forms = Forms())
        forms->FWorkMode->WriteTexts();

    // The schematic shows the winter case.
    drwMode_ = static_cast<int>(TSchematicMode::W);
    RadioButton1->setChecked(true);
    DrwIndikator->setText(text(LangKey::Winterdaten));
    DrwIndikator->adjustSize();

    if (first) {
        // Start values: no efficiency shown, the default concentration.
        TMainWindow &w = m_.FStartUp;
        w.WWinter.clear();
        w.WSommer.clear();
        w.WEN308.clear();
        w.WErP.clear();
        w.LbHClass.clear();
        SyncOutputs();
        textsApplied_ = true;
        Edit5->setText(QStringLiteral("30"));
    } else {
        FreezingHint();
        // A reason for missing prices in the progress line speaks the new
        // language.
        const std::string pricesMissing = PRICEFAILURETEXT(m_.PRICEFAILURE);
        if (m_.FStartUp.PrMessVisible && !pricesMissing.empty()) {
            m_.FStartUp.PrMess = pricesMissing;
            SyncOutputs();
        }
    }
    ResizeStartUp();
    Redraw();
}

// ---- Host callbacks ----------------------------------------------------------

// A run polls a few hundred thousand times and changes its progress text
// tens of thousands of times; handling each at once would cost far more than
// the calculation. While a run is in progress the window handles its events
// at most every PumpIntervalMs and follows the model's outputs at most every
// kOutputIntervalMs; at the end of a run, and before every message, it
// follows them at once.
namespace {
constexpr qint64 kOutputIntervalMs = 40;
}  // namespace

void TFStartUp::PumpEvents()
{
    if (Running() && pumped_.isValid() && pumped_.elapsed() < PumpIntervalMs)
        return;
    SyncOutputs();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    pumped_.start();
}

void TFStartUp::ProgressChanged()
{
    if (Running() && outputsSynced_.isValid() && outputsSynced_.elapsed() < kOutputIntervalMs)
        return;
    SyncOutputs();
    RepaintProgress();
    outputsSynced_.start();
}

void TFStartUp::ShowMessage(const std::string &text)
{
    SyncOutputs();
    port_->Message(this, Q(MESSAGELINES(text)));
}

bool TFStartUp::AskYesNo(const std::string &text, const std::string &caption)
{
    SyncOutputs();
    return port_->AskYesNo(this, Q(caption), Q(MESSAGELINES(text)));
}

void TFStartUp::SetBusy(bool busy)
{
    // The controller changes its state just before: caption and labels follow.
    MirrorController();
    SyncOutputs();
    SETBUSSY(!busy);
}

void TFStartUp::Redraw()
{
    DRW->update();
}

void TFStartUp::SetWaitCursor(bool on)
{
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

}  // namespace tw
