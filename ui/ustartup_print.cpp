// The print commands of the main window: the data-sheet print through the
// print options dialog, and the caller-mode schematic print.
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>

#include "print/logic/printjob.h"
#include "print/printtargets.h"
#include "system/price_texts.h"
#include "ui/forms.h"
#include "ui/logic/printcommands.h"
#include "text/lang.h"
#include "ui/ustartup.h"

namespace tw {

namespace {

// Carries out the main window's two print commands. Both fill a dialog with the printers and the
// choices the model allows, wait for the answer, take a snapshot of the model and hand it to a
// print routine, whose outcome goes to ReportPrintFailure. The data-sheet command collects many
// options from check boxes, while the schematic command reduces five radio buttons to one code.
// Printers, PrintOut and PrintSchematic, where set, take the place of the platform's printers and
// the built-in routines.
QString Q(const std::string &s) { return QString::fromStdString(s); }

// The program's printers; the PDF entry asks for its file when a printout starts.
TPrinters &PlatformPrinters(QWidget *parent)
{
    // The printers are created on the first call and kept for the rest of the program. The
    // callback is set anew at each call, so the file dialog belongs to the window that is printing
    // now.
    static std::unique_ptr<TQtPrinters> printers = TQtPrinters::Platform({});
    printers->PdfPath = [parent] {
        // Qt's own dialog, in the program's language.
        const QString file = QFileDialog::getSaveFileName(parent, QStringLiteral("PDF"),
                                                          QDir::home().filePath(QStringLiteral("Tarnwell.pdf")),
                                                          QStringLiteral("PDF (*.pdf)"), nullptr,
                                                          QFileDialog::DontUseNativeDialog);
        // A cancelled file dialog gives an empty string here.
        return file.toStdString();
    };
    return *printers;
}

// The failure message, naming the printer or file and, when the system
// gave one, the reason.
std::string PrintFailedText(int language, const std::string &device, const std::string &reason)
{
    // The ending brings its own punctuation: without a reason the sentence closes with a full
    // stop, with one it runs on as "failed: " and the reason.
    const std::string why = reason.empty() ? "." : ": " + reason;
    switch (language) {
    case 1: return "Drucken auf \"" + device + "\" fehlgeschlagen" + why;
    case 2: return "Stampa su \"" + device + "\" non riuscita" + why;
    default: return "Printing on \"" + device + "\" failed" + why;
    }
}

// The printer list: every name, the current printer selected.
void FillPrinterList(QComboBox *list, TPrinters &printers)
{
    // Without this, names from an earlier opening would be listed again.
    list->clear();
    for (const std::string &name : printers.Names()) {
        list->addItem(Q(name));
    }
    // If the current printer is not among the names, findText gives -1 and no entry is selected.
    list->setCurrentIndex(list->findText(Q(printers.Current()), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// What the printout reads, taken now.
TPrintSource SourceNow(const TModel &m)
{
    // Date and time come from a single reading of the clock, so they cannot fall on either side of
    // midnight.
    const TPrintClock clock = PrintClockTexts(QLocale::system(), QDateTime::currentDateTime());
    return TakePrintSource(m, m.FStartUp, clock.Date, clock.Time);
}

void Apply(QCheckBox *box, const TBoxPreset &preset)
{
    box->setEnabled(preset.Enabled);
    box->setChecked(preset.Checked);
}

}  // namespace

void TFStartUp::ReportPrintFailure(const TPrintOutcome &outcome)
{
    if (outcome.Failed) {
        // Error is used as the name of the printer or file, and Reason as the explanation after
        // it.
        port_->Warning(this, Q(PrintFailedText(m_.LANGUAGENUM, outcome.Error, outcome.Reason)));
    }
}

void TFStartUp::MenuItem10Click()
{
    Panel1->hide();
    // Both sides need at least one coil; a missing side ends the command before any dialog is
    // prepared.
    if (m_.NUMCOILSZL == 0 || m_.NUMCOILSAL == 0) {
        port_->Message(this, Q(FLang().text(LangKey::NixDruck)));
        return;
    }
    // The same preset decides whether there is anything to print and sets the boxes below, so the
    // two cannot disagree.
    const TDruckPreset p = DRUCKPRESET(m_);
    if (!AnyCasePrintable(p)) {
        port_->Message(this, Q(FLang().text(LangKey::NixBerechnet)));
        return;
    }
    TForms *forms = Forms();
    if (!forms || !forms->FDruck) {
        return;
    }
    TFDruck &d = *forms->FDruck;
    TPrinters &printers = Printers ? *Printers : PlatformPrinters(this);
    FillPrinterList(d.Drukker, printers);
    d.WriteTexts();
    d.ShowPricesMissing(Q(PRICEFAILURETEXT(m_.PRICEFAILURE)));
    Apply(d.CheckBox1, p.CheckBox1);
    Apply(d.CheckBox11, p.CheckBox11);
    Apply(d.CheckBox8, p.CheckBox8);
    Apply(d.CheckBox2, p.CheckBox2);
    Apply(d.CheckBox21, p.CheckBox21);
    Apply(d.CheckBox3, p.CheckBox3);
    Apply(d.CheckBox31, p.CheckBox31);
    Apply(d.CheckBox4, p.CheckBox4);
    Apply(d.CheckBox41, p.CheckBox41);
    Apply(d.CheckBox9, p.CheckBox9);
    Apply(d.CheckBox91, p.CheckBox91);
    Apply(d.CheckBox5, p.CheckBox5);
    Apply(d.CheckBox7, p.CheckBox7);
    d.move(static_cast<int>(x() + width() / 2.0 - d.width() / 2.0), static_cast<int>(y() + height() / 2.0 - d.height() / 2.0));
    // Only the answer PRN goes on to print; any other ends the command without a message.
    if (d.Ask(*port_) != QStringLiteral("PRN")) {
        return;
    }

    TPrintOptions o;
    // The box numbers do not follow the order of the options: CheckBox8 belongs to the winter
    // group, and CheckBox5 and CheckBox7 are the two ZLONLY options. Check each pair when adding a
    // box.
    o.WINTER = d.CheckBox1->isChecked();
    o.WINTEREFG = d.CheckBox8->isChecked();
    o.SUBW = d.CheckBox11->isChecked();
    o.WINTEREP = d.CheckBox2->isChecked();
    o.SUBWEP = d.CheckBox21->isChecked();
    o.SOMMER = d.CheckBox3->isChecked();
    o.SUBS = d.CheckBox31->isChecked();
    o.SOMMEREP = d.CheckBox4->isChecked();
    o.SUBSEP = d.CheckBox41->isChecked();
    o.SOMMERDRY = d.CheckBox9->isChecked();
    o.SUBSOMMERDRY = d.CheckBox91->isChecked();
    o.SEPZLONLY = d.CheckBox5->isChecked();
    o.PRNAME = d.Drukker->currentText().toStdString();
    o.MITPREIS = d.PrMitPreis->isChecked();
    o.MITMINMEDIA = d.CheckBox6->isChecked();
    o.WEPZLONLY = d.CheckBox7->isChecked();
    if (!AnyCaseChosen(o)) {
        port_->Message(this, Q(FLang().text(LangKey::NixAngekreuzt)));
        return;
    }

    // Taken after the dialog has closed, so the printout carries the model and the time as they
    // are at confirmation, not at opening.
    const TPrintSource source = SourceNow(m_);
    const TPrintOutcome r =
        PrintOut ? PrintOut(o, source)
                 : DOPRINTOUT(o, source, printers, ProgramPageRoutines(),
                              [this](const std::string &caption, const std::string &text) {
                                  // This lets the print routine put a yes/no question to the user
                                  // without knowing the window; a PrintOut that is set does not
                                  // receive it.
                                  return port_->AskYesNo(this, Q(caption), Q(text));
                              });
    ReportPrintFailure(r);
}

void TFStartUp::MenuItem12Click()
{
    TForms *forms = Forms();
    // The command does nothing, and says nothing, while a calculation is running or when the
    // dialog does not exist.
    if (!forms || !forms->FScprn || !m_.BERECHNUNGSTOP || Running()) {
        return;
    }
    TFScprn &d = *forms->FScprn;
    TPrinters &printers = Printers ? *Printers : PlatformPrinters(this);
    d.WriteTexts();
    QRadioButton *const radios[5] = {d.RadioButton1, d.RadioButton2, d.RadioButton3, d.RadioButton4, d.RadioButton5};
    const std::array<bool, 5> enabled = SCPRNENABLED(m_);
    for (int i = 0; i < 5; ++i) {
        radios[i]->setEnabled(enabled[i]);
        if (!enabled[i]) {
            // Qt ignores an attempt to uncheck the checked button of an exclusive group, so
            // exclusivity is lifted for the moment of clearing.
            radios[i]->setAutoExclusive(false);
            radios[i]->setChecked(false);
            radios[i]->setAutoExclusive(true);
        }
    }
    FillPrinterList(d.ComboBox1, printers);
    // Each opening starts from the first choice, whatever was selected the time before.
    d.RadioButton1->setChecked(true);
    // Here the test is the other way round from the data-sheet print: only ABB cancels, and any
    // other answer prints.
    if (d.Ask(*port_) == QStringLiteral("ABB")) {
        return;
    }
    std::array<bool, 5> checked{};
    for (int i = 0; i < 5; ++i) {
        // The index means the same button in enabled, radios and checked. Choosing RadioButton4
        // sets checked[3] alone, and SCPRNCODE turns that position into the code.
        checked[i] = radios[i]->isChecked();
    }
    const std::string code = SCPRNCODE(checked);
    const std::string printer = d.ComboBox1->currentText().toStdString();
    const TPrintSource source = SourceNow(m_);
    ReportPrintFailure(PrintSchematic ? PrintSchematic(code, printer, source)
                                      : PRINTSCHEMATIC(code, printer, source, printers, ProgramPageRoutines()));
}

}  // namespace tw
