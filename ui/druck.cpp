/*
 * Builds the print dialog once and afterwards changes only its captions, the missing-price notice
 * and its size. The constructor creates the boxes, printer list and buttons from top to bottom and
 * calls WriteTexts near its end; later calls of WriteTexts renew the captions without touching a
 * tick. Ask shows the dialog and hands back the answer.
 */
#include "ui/druck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "text/lang.h"

namespace tw {

namespace {
constexpr int kIndent = 20;  // a case's "without schematic" box stands under it
}  // namespace

// CustomizeWindowHint turns off the default title-bar decorations, so only the title and close
// button named here are requested.
TFDruck::TFDruck(QWidget *parent)
    : TSmallDialog(parent, "FDruck",
                   Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(3);
    // Adds one box below the previous one, so the order of the calls is the order on screen and,
    // as Qt follows creation, the tab order. An indented box sits in a row of its own behind a
    // spacer.
    auto box = [&](const char *name, bool indented) {
        auto *b = MakeNamed<QCheckBox>(this, name);
        if (indented) {
            auto *row = new QHBoxLayout;
            row->addSpacing(kIndent);
            row->addWidget(b);
            layout->addLayout(row);
        } else {
            layout->addWidget(b);
        }
        return b;
    };
    CheckBox1 = box("CheckBox1", false);
    CheckBox11 = box("CheckBox11", true);
    CheckBox8 = box("CheckBox8", false);
    CheckBox2 = box("CheckBox2", false);
    CheckBox21 = box("CheckBox21", true);
    CheckBox3 = box("CheckBox3", false);
    CheckBox31 = box("CheckBox31", true);
    CheckBox4 = box("CheckBox4", false);
    CheckBox41 = box("CheckBox41", true);
    CheckBox9 = box("CheckBox9", false);
    CheckBox91 = box("CheckBox91", true);
    CheckBox7 = box("CheckBox7", false);
    CheckBox5 = box("CheckBox5", false);
    layout->addSpacing(6);
    CheckBox6 = box("CheckBox6", false);
    // Beside "print prices": why the last price query left prices missing.
    auto *priceRow = new QHBoxLayout;
    PrMitPreis = MakeNamed<QCheckBox>(this, "PrMitPreis");
    // Ticked here and not in WriteTexts or ShowPricesMissing, so the user's choice survives a
    // language change and a new price notice.
    PrMitPreis->setChecked(true);
    LbPreisFehlt = MakeNamed<QLabel>(this, "LbPreisFehlt");
    LbPreisFehlt->setWordWrap(true);
    LbPreisFehlt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LbPreisFehlt->hide();
    priceRow->addWidget(PrMitPreis, 0, Qt::AlignTop);
    // The stretch of 1 gives the label the width the box leaves, within which its text wraps.
    priceRow->addWidget(LbPreisFehlt, 1);
    layout->addLayout(priceRow);

    Drukker = AddPrinterList(layout, "Label1", Label1, "Drukker");
    Button1 = MakeAnswerButton("Button1", QStringLiteral("PRN"));
    Button2 = MakeAnswerButton("Button2", QStringLiteral("ABB"));
    layout->addSpacing(6);
    layout->addLayout(ButtonRow(Button1, Button2));

    ResLab = MakeResultLabel("ResLab", QStringLiteral("ABB"), QStringLiteral("ABB"));
    // Has to follow the creation of the widgets, because it writes through their pointers.
    WriteTexts();
}

QString TFDruck::Ask(TUiPort &PORT)
{
    return ShowAndRead(PORT);
}

void TFDruck::ShowPricesMissing(const QString &REASON)
{
    LbPreisFehlt->setText(REASON);
    LbPreisFehlt->setVisible(!REASON.isEmpty());
    // The wrapped lines count: the height follows the width the row leaves.
    layout()->activate();
    // Also shrinks the dialog again once an empty reason has hidden the label.
    adjustSize();
}

void TFDruck::WriteTexts()
{
    const TFLang &t = FLang();
    auto text = [&](LangKey key) { return QString::fromStdString(t.text(key)); };
    setWindowTitle(text(LangKey::TitelDruck));
    Label1->setText(text(LangKey::Drucker));
    Button1->setText(text(LangKey::Drucken));
    Button2->setText(text(LangKey::Abbruch));
    // Five boxes share the key OhneSchema, as each belongs to the case box above it. A new box
    // needs a row here to get its caption.
    const std::pair<QCheckBox *, LangKey> boxes[] = {
        {CheckBox1, LangKey::SchemaWinter},       {CheckBox11, LangKey::OhneSchema},
        {CheckBox8, LangKey::SchemaWinterEfg},    {CheckBox2, LangKey::SchemaWinterEP},
        {CheckBox21, LangKey::OhneSchema},        {CheckBox3, LangKey::SchemaSommer},
        {CheckBox31, LangKey::OhneSchema},        {CheckBox4, LangKey::SchemaSommerEP},
        {CheckBox41, LangKey::OhneSchema},        {CheckBox9, LangKey::SchemaSommerDry},
        {CheckBox91, LangKey::OhneSchema},        {CheckBox7, LangKey::DWinterEPwoAbluft},
        {CheckBox5, LangKey::DSommerEPwoAbluft},  {CheckBox6, LangKey::ShowMinMediaVolume},
        {PrMitPreis, LangKey::DoPriceShow}};
    for (const auto &[b, key] : boxes)
        b->setText(text(key));
    // Captions differ in length between languages, so the dialog is fitted again.
    adjustSize();
}

}  // namespace tw
