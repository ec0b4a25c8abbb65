/*
 * Creates the program's windows, wires them together through callbacks and offers the finished set
 * to code that holds no reference to it. CreateForms makes the main window first, since it is the
 * owner passed to the dialogs, then connects them and publishes the set in gForms as its last
 * step. ConnectCoilData fills the hooks through which the main window opens the coil dialog and
 * that dialog opens the converter and the diagram. Teardown withdraws the set first and frees the
 * main window last.
 */
#include "ui/forms.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "project/qt/screen_fit.h"
#include "ui/logic/coil_selection.h"
#include "text/drlang.h"
#include "text/lang.h"

namespace tw {

namespace {

TForms *gForms = nullptr;

QString Q(const std::string &s) { return QString::fromStdString(s); }

}  // namespace

TForms *Forms() { return gForms; }

int OWNQUESTMESSAGEYESNO(const std::string &QUESTION)
{
    // Until CreateForms has finished, and once the set is being destroyed, there is no window to
    // ask in, so the answer is No.
    TForms *forms = Forms();
    if (!forms || !forms->FMessage || !forms->FStartUp)
        return kIdNo;
    return OWNQUESTMESSAGEYESNO(forms->FStartUp->Port(), *forms->FMessage, QUESTION);
}

void ConnectCoilData(TFStartUp &MAIN, TFCoilData &DIALOG, TFAirVolume *CONVERTER, TFDiagram *DIAGRAM)
{
    TFCoilData *dialog = &DIALOG;
    TFStartUp *main = &MAIN;
    MAIN.CoilDataEdit = [dialog, main](const TEingabeDaten &W, const TEingabeDaten &EPW, const TEingabeDaten &S,
                                       const TEingabeDaten &SEP, int32_t N, const std::string &SIDE) {
        // DRWMODE() is read at each call, so the dialog gets the mode of that moment, not of the
        // wiring.
        TCoilEditCall call{W, EPW, S, SEP, N, SIDE, main->DRWMODE()};
        return dialog->COILDATAEDIT(call);
    };
    MAIN.CoilDataTexts = [dialog] { dialog->ApplyLanguageTexts(); };
    if (CONVERTER) {
        dialog->OpenConverter = [main, CONVERTER](const std::string &VOLUME, QWidget *BELOW) {
            // Directly below the air-volume field, left edges aligned.
            CONVERTER->move(BELOW->mapToGlobal(QPoint(0, BELOW->height())));
            CONVERTER->Prepare(Q(VOLUME), main->Edit6->text());
            // Follows move(), which may have put the converter partly off the screen.
            FitOnScreen(*CONVERTER, false);
            const QString result = CONVERTER->Ask(main->Port());
            return std::pair{result.toStdString(), CONVERTER->Label11->text().toStdString()};
        };
    }
    if (DIAGRAM) {
        // The labels are written before the show because the diagram is painted from them. Note is
        // written even when empty, which clears an earlier coil's reason.
        dialog->OpenDiagram = [main, DIAGRAM](const TCoilDiagramRequest &D) {
            DIAGRAM->setWindowTitle(Q(D.Caption));
            DIAGRAM->Titel->setText(Q(D.Titel));
            DIAGRAM->Leg1->setText(Q(D.Leg1));
            DIAGRAM->Leg2->setText(Q(D.Leg2));
            DIAGRAM->RR->setText(Q(D.RR));
            DIAGRAM->Button1->setText(Q(D.CloseCaption));
            DIAGRAM->AirOn->setText(Q(D.AirOn));
            DIAGRAM->MedOff->setText(Q(D.MedOff));
            DIAGRAM->AirOff->setText(Q(D.AirOff));
            DIAGRAM->MedOn->setText(Q(D.MedOn));
            DIAGRAM->Note->setText(Q(D.Note));
            DIAGRAM->ShowDiagram(main->Port());
        };
    }
}

TForms::~TForms()
{
    // An older set destroyed after a newer one was made must leave the newer one's pointer in
    // place.
    if (gForms == this)
        gForms = nullptr;
    // The dialogs belong to the main window's lifetime: free them first.
    FScprn.reset();
    FProgInfo.reset();
    FMessage.reset();
    FDiagram.reset();
    FAirVolume.reset();
    FDruck.reset();
    FWorkMode.reset();
    FCoilData.reset();
    // Qt deletes children with their parent, so freeing the main window earlier would leave
    // pointers above to delete their dialogs a second time.
    FStartUp.reset();
}

std::unique_ptr<TForms> CreateForms(TModel &M, const TStartOptions &OPTIONS, std::unique_ptr<TUiPort> PORT)
{
    auto forms = std::make_unique<TForms>();
    forms->FStartUp = std::make_unique<TFStartUp>(M, OPTIONS, std::move(PORT));
    QWidget *owner = forms->FStartUp.get();
    FLang();
    forms->FCoilData = std::make_unique<TFCoilData>(M, owner);
    forms->FWorkMode = std::make_unique<TFWorkMode>(owner);
    forms->FDruck = std::make_unique<TFDruck>(owner);
    FDrLang();
    forms->FAirVolume = std::make_unique<TFAirVolume>(owner);
    forms->FAirVolume->DEZITRENN = M.DEZITRENN;
    forms->FDiagram = std::make_unique<TFDiagram>(owner);
    // A copy: later changes to M.DEZITRENN do not reach the diagram.
    forms->FDiagram->DEZITRENN = M.DEZITRENN;
    forms->FMessage = std::make_unique<TFMessage>(owner);
    forms->FProgInfo = std::make_unique<TFProgInfo>(owner);
    forms->FScprn = std::make_unique<TFScprn>(owner);
    ConnectCoilData(*forms->FStartUp, *forms->FCoilData, forms->FAirVolume.get(), forms->FDiagram.get());
    TFWorkMode *menu = forms->FWorkMode.get();
    TFStartUp *main = forms->FStartUp.get();
    // Holds M by reference, so the model must outlive the use of this menu.
    main->CoilMenu = [menu, main, &M](const QPoint &AT) {
        menu->Offer(CoilMenuChoices(M.VyrCALL));
        // screenAt gives null for a point on no screen; the main window's screen then supplies the
        // free area.
        const QScreen *screen = QGuiApplication::screenAt(AT);
        const QRect free = (screen ? screen : main->screen())->availableGeometry();
        const TMenuPlace at = CoilMenuPlace(AT.x(), AT.y(), menu->width(), menu->height(), free.x(), free.y(),
                                            free.width(), free.height());
        menu->move(at.X, at.Y);
        return menu->Ask(main->Port());
    };
    // The set stays at this address when the pointer is handed to the caller, so gForms remains
    // valid.
    gForms = forms.get();
    return forms;
}

}  // namespace tw
