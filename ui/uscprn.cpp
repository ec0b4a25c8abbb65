/*
 * Lets the user pick one of five cases and a printer before a schematic is printed. The
 * constructor creates the widgets and writes their texts. Ask returns the confirmation alone; the
 * choices themselves stay in the public radio buttons and in ComboBox1.
 */
#include "ui/uscprn.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "text/drlang.h"
#include "text/lang.h"

namespace tw {

TFScprn::TFScprn(QWidget *parent)
    : TSmallDialog(parent, "FScprn", Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(3);
    RadioButton1 = MakeNamed<QRadioButton>(this, "RadioButton1");
    RadioButton2 = MakeNamed<QRadioButton>(this, "RadioButton2");
    RadioButton3 = MakeNamed<QRadioButton>(this, "RadioButton3");
    RadioButton4 = MakeNamed<QRadioButton>(this, "RadioButton4");
    RadioButton5 = MakeNamed<QRadioButton>(this, "RadioButton5");
    // The five share the dialog as parent, which makes them exclusive in Qt: choosing one clears
    // the others.
    for (QRadioButton *r : {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5})
        layout->addWidget(r);
    ComboBox1 = AddPrinterList(layout, "Label1", Label1, "ComboBox1");
    Button1 = MakeAnswerButton("Button1", QStringLiteral("OK"), QStringLiteral("OK"));
    Button2 = MakeAnswerButton("Button2", QStringLiteral("ABB"));
    layout->addSpacing(6);
    layout->addLayout(ButtonRow(Button1, Button2));

    retvar = MakeResultLabel("retvar", QStringLiteral("ABB"), QStringLiteral("ABB"));
    // Has to come last, as it writes to the widgets created above, Label1 among them.
    WriteTexts();
}

QString TFScprn::Ask(TUiPort &PORT)
{
    return ShowAndRead(PORT);
}

// Ask does not refresh the texts itself, so this has to be called after a change of language.
void TFScprn::WriteTexts()
{
    const TFDrLang &d = FDrLang();
    const TFLang &t = FLang();
    auto dr = [&](DrLangKey key) { return QString::fromStdString(d.text(key)); };
    setWindowTitle(dr(DrLangKey::FPrnSchema));
    RadioButton1->setText(dr(DrLangKey::FPrnSchemaW));
    RadioButton2->setText(dr(DrLangKey::FPrnSchemaWEP));
    RadioButton3->setText(dr(DrLangKey::FPrnSchemaS));
    RadioButton4->setText(dr(DrLangKey::FPrnSchemaSEP));
    // This case's text is kept in the general language table, not with the other four in the print
    // table.
    RadioButton5->setText(QString::fromStdString(t.text(LangKey::SchemaSommerDry)));
    Label1->setText(QString::fromStdString(t.text(LangKey::Drucker)));
    Button1->setText(QStringLiteral("OK"));
    Button2->setText(QString::fromStdString(t.text(LangKey::Abbruch)));
    adjustSize();
}

}  // namespace tw
