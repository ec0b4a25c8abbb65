/*
 * Judges each edit as a whole: Invalid makes the line edit keep its previous text, while any other
 * text is rewritten in storable form and accepted, so Intermediate is never returned.
 */
#include "project/qt/filesafe.h"

#include <algorithm>

#include <QToolTip>
#include <QWidget>

#include "project/kvstext.h"
#include "text/lang.h"

namespace tw {

QValidator::State TFileSafeValidator::validate(QString &input, int &pos) const
{
    if (input.contains(QLatin1Char('|'))) {
        if (auto *field = qobject_cast<QWidget *>(parent()))
            QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())),
                               QString::fromStdString(FLang().text(LangKey::MsgZeichenDatei)), field);
        return Invalid;
    }
    const QString clean = QString::fromStdString(KvsStorableText(input.toStdString()));
    // If cleaning shortens 10 characters to 8, a cursor at 5 moves to 3.
    if (clean != input) {
        // The cursor keeps its place among the characters that stay.
        pos = std::max(0, static_cast<int>(pos - (input.size() - clean.size())));
        input = clean;
    }
    return Acceptable;
}

}  // namespace tw
