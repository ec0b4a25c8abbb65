#include "ui/forms.h"

#include "ui/text/drlang.h"
#include "ui/text/lang.h"

namespace tw {

namespace {

TForms *gForms = nullptr;

std::unique_ptr<QDialog> Shell(QWidget *owner, const char *className, const char *instanceName)
{
    auto dialog = std::make_unique<QDialog>(owner);
    dialog->setObjectName(QString::fromLatin1(instanceName));
    dialog->setWindowTitle(QString::fromLatin1(className));
    dialog->setModal(true);
    return dialog;
}

}  // namespace

TForms *Forms() { return gForms; }

int OWNQUESTMESSAGEYESNO(const std::string &QUESTION)
{
    TForms *forms = Forms();
    if (!forms || !forms->FMessage || !forms->FStartUp)
        return kIdNo;
    return OWNQUESTMESSAGEYESNO(forms->FStartUp->Port(), *forms->FMessage, QUESTION);
}

TForms::~TForms()
{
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
    FStartUp.reset();
}

std::unique_ptr<TForms> CreateForms(TModel &M, const TStartOptions &OPTIONS, std::unique_ptr<TUiPort> PORT)
{
    auto forms = std::make_unique<TForms>();
    forms->FStartUp = std::make_unique<TFStartUp>(M, OPTIONS, std::move(PORT));
    QWidget *owner = forms->FStartUp.get();
    FLang();
    forms->FCoilData = Shell(owner, "TFCoilData", "FCoilData");
    forms->FWorkMode = std::make_unique<TFWorkMode>(owner);
    forms->FDruck = std::make_unique<TFDruck>(owner);
    FDrLang();
    forms->FAirVolume = std::make_unique<TFAirVolume>(owner);
    forms->FAirVolume->DEZITRENN = M.DEZITRENN;
    forms->FDiagram = std::make_unique<TFDiagram>(owner);
    forms->FDiagram->DEZITRENN = M.DEZITRENN;
    forms->FMessage = std::make_unique<TFMessage>(owner);
    forms->FProgInfo = std::make_unique<TFProgInfo>(owner);
    forms->FScprn = std::make_unique<TFScprn>(owner);
    gForms = forms.get();
    return forms;
}

}  // namespace tw
