/*
 * Fills a small about dialog and shows it through the port. All contents are set once in the
 * constructor, with the version taken from a macro at build time, so the object can be shown again
 * without further setup.
 */
#include "ui/uproginfo.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "ui/smalldialog.h"
#include "ui/uiport.h"

#ifndef TARNWELL_VERSION
// Used when the build defines no version. A definition from outside has to be a quoted string,
// since ProgramVersion puts it into QStringLiteral.
#define TARNWELL_VERSION "0"
#endif

namespace tw {

QString ProgramVersion() { return QStringLiteral(TARNWELL_VERSION); }

TFProgInfo::TFProgInfo(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FProgInfo"));
    setModal(true);
    setWindowTitle(QStringLiteral("Tarnwell"));

    Image1 = MakeNamed<QLabel>(this, "Image1");
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this).pixmap(iconSize));
    LbName = MakeNamed<QLabel>(this, "LbName");
    LbName->setText(QStringLiteral("Tarnwell"));
    QFont bold = LbName->font();
    bold.setBold(true);
    // A factor keeps the name in proportion to the dialog's font: 10 points become 14.
    bold.setPointSizeF(bold.pointSizeF() * 1.4);
    LbName->setFont(bold);
    LbVersion = MakeNamed<QLabel>(this, "LbVersion");
    LbVersion->setText(QStringLiteral("Version ") + ProgramVersion());
    Button1 = MakeNamed<QPushButton>(this, "Button1");
    Button1->setText(QStringLiteral("Close"));
    // Otherwise QDialog would let Enter press this button.
    Button1->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    auto *grid = new QGridLayout(this);
    grid->setHorizontalSpacing(16);
    grid->addWidget(Image1, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(LbName, 0, 1);
    grid->addWidget(LbVersion, 1, 1);
    grid->addWidget(Button1, 2, 0, 1, 2, Qt::AlignRight);
    adjustSize();
}

void TFProgInfo::ShowInfo(TUiPort &PORT)
{
    PORT.ShowModal(*this);
}

}  // namespace tw
