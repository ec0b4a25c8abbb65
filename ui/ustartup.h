// The main window TFStartUp: the project's inputs, the efficiency labels,
// the Calculate/Stop button with its case panel, the schematic area, the
// add-coil buttons and the menus. It is the calculation core's host: its
// widgets mirror the model's main-window fields (TModel::FStartUp).
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QElapsedTimer>
#include <QMainWindow>

#include "engine/model.h"
#include "project/coiledit.h"
#include "print/logic/printjob.h"
#include "system/controller.h"
#include "ui/logic/schematic_geometry.h"
#include "ui/uiport.h"

class QAction;
class QButtonGroup;
class QActionGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QSlider;
class QPainter;
class QTimer;

namespace tw {

class TSchematicView;

// What the program start hands the main window.
struct TStartOptions {
    std::string ARGUMENT;               // the first command-line argument, or empty
    std::string DEZITRENN = ".";        // the locale's decimal separator
    int LANGUAGENUM = 3;                // start language
    std::function<bool(const std::string &)> FILEEXISTS;  // default: the file system
};

// Edits coil N of side "ZL" or "AL" in the coil data dialog: the winter,
// heat-feed, summer and cold-feed records go in; the outcome comes back (not
// confirmed, the name only, or the new master record).
using TCoilDataEdit = std::function<TCoilEditResult(
    const TEingabeDaten &, const TEingabeDaten &, const TEingabeDaten &, const TEingabeDaten &,
    int32_t N, const std::string &SIDE)>;

// Sets PANEL's ground to GROUND and its disabled texts to the system's
// disabled colour, darkened only as far as they need to read on that ground.
void ReadableDisabledEntries(QWidget *PANEL, const QColor &GROUND);

class TFStartUp : public QMainWindow, public THost {
    Q_OBJECT

public:
    // FormCreate runs here. PORT answers the dialogs (the platform's by default).
    TFStartUp(TModel &M, const TStartOptions &OPTIONS, std::unique_ptr<TUiPort> PORT = nullptr,
              QWidget *parent = nullptr);
    ~TFStartUp() override;

    TModel &Model() { return m_; }
    TUiPort &Port() { return *port_; }
    const std::string &KVSFILEPATH() const { return kvsFilePath_; }
    int DRWMODE() const { return drwMode_; }
    // The first show's texts and project read are done.
    bool Started() const { return started_; }
    bool Running() const { return controller_->State() == TCalcState::Running; }
    // The line saying after a run why prices are missing goes at the user's
    // next press or key in this window.
    void DismissReasonLine();

    // Calculate and Stop. Its case routines are the program's own, with the
    // price service taken from the environment; tests may replace them
    // through Controller().Cases().
    TCalcController &Controller() { return *controller_; }

    // During a run the stop poll lets the window handle its events at most
    // this often (ms); 0 handles them at every poll.
    int PumpIntervalMs = 10;

    // Seams to the coil data dialog and the end of the program (the
    // application's quit by default).
    TCoilDataEdit CoilDataEdit;
    // Writes the coil data dialog's captions and value lists of the current
    // language (called by the show handler after the main window's own).
    std::function<void()> CoilDataTexts;
    // The coil context menu at a screen position: 1 edit, 2 delete, 3 cancel.
    std::function<int(const QPoint &)> CoilMenu;
    std::function<void()> EndProgram;
    // The printers the print commands use; null: the platform's (one list and
    // one current printer for the whole program).
    TPrinters *Printers = nullptr;
    // The printouts behind the print commands: the data-sheet job and the
    // schematic alone. Empty: the program's own (DOPRINTOUT, PRINTSCHEMATIC).
    std::function<TPrintOutcome(const TPrintOptions &, const TPrintSource &)> PrintOut;
    std::function<TPrintOutcome(const std::string &CURSCE, const std::string &PRINTER, const TPrintSource &)>
        PrintSchematic;

    // Commands.
    void MenuItem3Click();        // New
    void MenuItem4Click();        // Open
    bool MenuItem5Click();        // Save; true when the project was written
    bool MenuItem6Click();        // Save as; true when the project was written
    void MenuItem8Click();        // Exit
    void MenuItem2Click();        // About
    void MenuItem10Click();       // Print
    void MenuItem12Click();       // Print schematic (caller mode)
    void PlusZlClick();
    void PlusAlClick();
    void GETCALCMODES();

    // Reads a project file and, on success, puts it into the window; a
    // failure shows the reader's message and changes nothing.
    bool OpenProject(const std::string &PATH);
    // Writes the project to PATH; a failure shows the writer's message.
    bool SaveProject(const std::string &PATH);

    // Caller mode's return: asks while no result is shown, saves the project
    // back, removes the wait marker and ends the program, at most once. True
    // when the program is ending.
    bool BtBack2VyrClick();
    // Saves the project back to the file it was started with. When that
    // fails the user learns why and chooses: try again, save elsewhere, or
    // return without saving. False when the user stays in the program.
    bool HandBackProject();

    // Calculate and Stop: a left press goes to the controller (start, or Stop
    // during a run), a right press shows or hides the case panel.
    void Button1MouseDown(Qt::MouseButton BUTTON);
    void SETBUSSY(bool ONOFF);
    void PrMessLoc();

    // Input handlers.
    void EClearCalcs();
    bool SuVerify(QLineEdit *EDIT);
    // Marks the box red with the reason in its tooltip when its text is
    // refused, or gives it its normal colour back; true when it passes.
    bool MarkEntry(QLineEdit *EDIT);
    void ComboBox1Click();
    void CheckBox1Change();
    void SlRechTolChange();
    void ResizeStartUp();

    // The loop schematic and its case selector (ustartup_schematic.cpp).
    void DRWPaint(QPainter &P);
    // The schematic of the case shown as the next paint of DRW draws it, in
    // the drawing's coordinates (DRW scrolls when it is taller than DRW).
    TSchematic SchematicPlan() const;
    void CheckAngle(int X, int Y);         // pointer over DRW
    void ChechAngleOff();                  // pointer left DRW
    void MouseOnDRWIndicator();            // pointer over the case label
    void DrwIndikatorMouseLeave();
    void ShowDRWSwitch();                  // Timer1 tick: place, enable and show Panel1
    void RadioButton1MouseDown();
    void RadioButton2MouseDown();
    void RadioButton3MouseDown();
    void RadioButton4MouseDown();
    void RadioButton7MouseDown();
    void RadioButton8MouseDown();  // summer with drying
    void Panel1Click();
    // The pointer left the panel: it closes and the timer stops.
    void CloseCaseSelector();
    int PANPOS() const { return panPos_; }
    // A mouse press on DRW at (X, Y) in its pixels: selects the coil under
    // the pointer (HitTestCoil in ui/logic/schematic_geometry.h); the context
    // menu opens at the pointer.
    void RecallCoilData(int X, int Y, Qt::MouseButton BUTTON);
    // The keyboard on the schematic (DRW has the focus): the arrow keys move
    // from coil to coil, Return or Space edits it, the context-menu key,
    // Shift+F10 or Delete opens its menu at the coil (edit, delete, cancel),
    // F4 or Alt+Down the case selector. True when the key was used.
    bool SchematicKey(int KEY, Qt::KeyboardModifiers MODIFIERS);
    // The coil the keyboard stands on, none without coils.
    std::optional<TCoilHit> KeyboardCoilShown() const;
    // The case selector at the case label, the focus on the case shown:
    // the arrow keys move, Return or Space chooses, Esc closes.
    void OpenCaseSelector();

    // Puts language 1, 2 or 3 into force: menu check marks and captions and
    // both text tables; any other number changes no text. Always sizes the
    // progress lines to the texts in force.
    void SETLANGUAGE(int LANGNUM);
    // The texts of the current language in the main window, the coil data
    // dialog and the coil context menu, with the value lists refilled. At
    // the first show it also sets the start values; a switch keeps the
    // project, its results and the inputs.
    void SpracheSetzen();
    // A choice in the language menu.
    void SetLanguageAndShow(int LANGNUM);

    // THost.
    void PumpEvents() override;
    void ProgressChanged() override;
    void ShowMessage(const std::string &text) override;
    bool AskYesNo(const std::string &text, const std::string &caption) override;
    void SetBusy(bool busy) override;
    void Redraw() override;
    void SetWaitCursor(bool on) override;

    // Components, under their design names.
    QMenu *MenuItem1 = nullptr, *MenuItem7 = nullptr;
    QAction *MenuItem2 = nullptr, *MenuItem3 = nullptr, *MenuItem4 = nullptr, *MenuItem5 = nullptr,
            *MenuItem6 = nullptr, *MenuItem8 = nullptr, *MenuItem10 = nullptr, *MenuItem12 = nullptr;
    QAction *LanguageGER = nullptr, *LanguageITA = nullptr, *LanguageENG = nullptr;
    QActionGroup *LanguageGroup = nullptr;

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr,
           *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr,
           *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr, *Label12 = nullptr,
           *Label13 = nullptr, *Label14 = nullptr, *Label15 = nullptr, *Label16 = nullptr,
           *Label17 = nullptr, *Label18 = nullptr, *Label19 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr,
              *Edit5 = nullptr, *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr,
              *Edit9 = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *NoVarnik = nullptr;
    QRadioButton *RadioButton5 = nullptr, *RadioButton6 = nullptr;
    QButtonGroup *TargetPoint = nullptr;  // RadioButton5 and RadioButton6
    QSlider *SlRechTol = nullptr;

    QLabel *LWirkungsgrad = nullptr, *TWinter = nullptr, *WWinter = nullptr, *TSommer = nullptr,
           *WSommer = nullptr, *TEN308 = nullptr, *WEN308 = nullptr, *TErP = nullptr,
           *WErP = nullptr, *LbHClass = nullptr, *LbHClassTit = nullptr;
    QLineEdit *PrMess = nullptr, *PrMess2 = nullptr;

    QPushButton *Button1 = nullptr;
    QFrame *CalcModeSel = nullptr;
    QLabel *LbClTitle = nullptr;
    QCheckBox *CbCl308 = nullptr, *CbClErP = nullptr, *CbClWinter = nullptr, *CbClWinterEP = nullptr,
              *CbClWinterEPZlOnly = nullptr, *CbClSommer = nullptr, *CbClSommerEP = nullptr,
              *CbClSommerEPZlOnly = nullptr, *CbClSommerDrying = nullptr;

    QFrame *Panel1 = nullptr, *Shape1 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr,
                 *RadioButton4 = nullptr, *RadioButton7 = nullptr, *RadioButton8 = nullptr;
    QLabel *DrwIndikator = nullptr;
    TSchematicView *DRW = nullptr;
    QPushButton *PlusZl = nullptr, *PlusAl = nullptr;
    QLabel *BtBack2Vyr = nullptr;
    QTimer *Timer1 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void BuildComponents();
    void WatchReasonLine();
    void BuildSchematic();
    bool SchematicEvent(QObject *watched, QEvent *event);
    void ChooseCase(QRadioButton *BUTTON, TSchematicMode MODE);
    // The press of a coil (none: beside the coils) by mouse or keyboard; the
    // context menu opens at MENUAT (screen pixels).
    void PressCoil(const std::optional<TCoilHit> &HIT, Qt::MouseButton BUTTON, const QPoint &MENUAT);
    // A key on a case button of the open selector; true when used.
    bool CaseButtonKey(QRadioButton *BUTTON, int KEY);
    // A case button pressed, by mouse or key: its case is shown when offered.
    void PressCaseButton(QRadioButton *BUTTON);
    // A key on Calculate or on the case panel; true when used.
    bool CalculateKey(QObject *WATCHED, int KEY, Qt::KeyboardModifiers MODIFIERS);
    // The order Tab follows: the project row, then the column top to bottom,
    // then the schematic.
    void SetTabOrder();
    // Shows case MODE: its button checked, the case label, the panel closed.
    void ShowCase(TSchematicMode MODE);
    void LayoutCaseSelector();
    void ReadableCaseButtons();
    // Widens the medium list to its texts; returns the target block's width.
    int FitRightColumn();
    void ApplyMinimumSize();
    void BuildMenus();
    void AssignShortcuts(bool CALLER);
    void OpenFirstMenu();
    void ConnectHandlers();
    void FormCreate(const TStartOptions &OPTIONS);

    // Model and widgets.
    void SyncOutputs();
    void SyncInputsFromModel();
    // New and Open: nothing of the last project stays on the window. The
    // efficiency target is switched off (a run would otherwise resize the
    // coils of the next project), the progress lines go and every entry box
    // shows whether its new text passes.
    void StartFromTheProject();
    void SetRadioButton7(bool ENABLED);
    void ClearCalcs(bool DELWINTER, bool DELSOMMER, bool DELWINTEREP, bool DELSOMMEREP,
                    bool RESULTSONLY, bool DELEFF);
    void UpdateEnables();
    // The controller's caption, case panel and schematic case on the widgets.
    void MirrorController();
    void MirrorSchematic();
    void RepaintProgress();
    void SetCaseBox(QCheckBox *BOX, bool ON);
    void RatingPointHints();

    // The save-changes question: true when the command may go on.
    bool SaveChangesAllowsGoingOn();
    void AddCoil(bool SUPPLY);
    void Placeholder();
    // The first show's work, queued once from the first show event.
    void FirstShow();
    void FreezingHint();
    // One plain message naming the printer or file when a printout failed.
    void ReportPrintFailure(const TPrintOutcome &outcome);

    TModel &m_;
    std::unique_ptr<TUiPort> port_;
    std::unique_ptr<TCalcController> controller_;
    std::unique_ptr<QObject> reasonDismiss_;  // hides the prices' reason line at the next action
    QElapsedTimer progressPainted_;  // since the progress lines were last painted at once
    QElapsedTimer pumped_;           // since the stop poll last handled events
    QElapsedTimer outputsSynced_;    // since a progress change was last shown
    std::string kvsFilePath_ = "NIL";
    std::string missingPath_;  // a project file named at start that does not exist
    int drwMode_ = static_cast<int>(TSchematicMode::W);  // the case the schematic shows
    int panPos_ = 0;  // corner of the case selector: 1..4, 0 none
    std::optional<TCoilHit> keyCoil_;  // the coil the keyboard stands on
    int progressWidth_ = 300;  // the progress lines' own width in the current language

    bool textsApplied_ = false;   // the first show has put the texts in place
    bool firstShowDone_ = false;
    bool verifying_ = false;      // SuVerify is moving the focus back
    bool exitConfirmed_ = false;  // Exit asked already; the close must not ask again
    bool callerLocked_ = false;   // caller mode keeps the inputs locked
    bool busy_ = false;           // SETBUSSY locked the window for a run
    bool started_ = false;        // the first-show work has run
    bool returned_ = false;       // the return to the calling program has ended the program
};

}  // namespace tw
