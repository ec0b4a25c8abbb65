#include "ui/forms.h"

#include "ui/text/drlang.h"
#include "ui/text/lang.h"

namespace tw {

namespace {

std::unique_ptr<QDialog> Shell(QWidget *owner, const char *className, const char *instanceName)
{
    auto dialog = std::make_unique<QDialog>(owner);
    dialog->setObjectName(QString::fromLatin1(instanceName));
    dialog->setWindowTitle(QString::fromLatin1(className));
    dialog->setModal(true);
    return dialog;
}

}  // namespace

void ConnectCoilData(TFStartUp &MAIN, TFCoilData &DIALOG)
{
    TFCoilData *dialog = &DIALOG;
    TFStartUp *main = &MAIN;
    MAIN.CoilDataEdit = [dialog, main](const TEingabeDaten &W, const TEingabeDaten &EPW, const TEingabeDaten &S,
                                       const TEingabeDaten &SEP, int32_t N, const std::string &SIDE) {
        TCoilEditCall call{W, EPW, S, SEP, N, SIDE, main->DRWMODE()};
        return dialog->COILDATAEDIT(call);
    };
    MAIN.CoilDataTexts = [dialog] { dialog->ApplyLanguageTexts(); };
}

TForms::~TForms()
{
    // The dialogs belong to the main window's lifetime: free them first.
    FScprn.reset();
    FProgInfo.reset();
    FMessage.reset();
    FDiagram.reset();
    FAirVolume.reset();
    FDruck.reset();
    FWorkMode.reset();
    FCoilData.reset();
    FStartUp.reset();
}

std::unique_ptr<TForms> CreateForms(TModel &M, const TStartOptions &OPTIONS, std::unique_ptr<TUiPort> PORT)
{
    auto forms = std::make_unique<TForms>();
    forms->FStartUp = std::make_unique<TFStartUp>(M, OPTIONS, std::move(PORT));
    QWidget *owner = forms->FStartUp.get();
    FLang();
    forms->FCoilData = std::make_unique<TFCoilData>(M, owner);
    ConnectCoilData(*forms->FStartUp, *forms->FCoilData);
    forms->FWorkMode = Shell(owner, "TFWorkMode", "FWorkMode");
    forms->FDruck = Shell(owner, "TFDruck", "FDruck");
    FDrLang();
    forms->FAirVolume = Shell(owner, "TFAirVolume", "FAirVolume");
    forms->FDiagram = Shell(owner, "TFDiagram", "FDiagram");
    forms->FMessage = Shell(owner, "TFMessage", "FMessage");
    forms->FProgInfo = Shell(owner, "TFProgInfo", "FProgInfo");
    forms->FScprn = Shell(owner, "TFScprn", "FScprn");
    return forms;
}

}  // namespace tw
