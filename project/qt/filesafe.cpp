#include "project/qt/filesafe.h"

#include <algorithm>

#include "project/kvstext.h"

namespace tw {

QValidator::State TFileSafeValidator::validate(QString &input, int &pos) const
{
    const QString clean = QString::fromStdString(KvsStorableText(input.toStdString()));
    if (clean != input) {
        // The cursor keeps its place among the characters that stay.
        pos = std::max(0, static_cast<int>(pos - (input.size() - clean.size())));
        input = clean;
    }
    return Acceptable;
}

}  // namespace tw
