// The one rule for texts that go into a project file, on every edit field
// that holds one: the main window's project fields and the coil name.
#pragma once

#include <QValidator>

namespace tw {

// Cleans typed or pasted text at once (KvsStorableText): the field
// separator "|" is dropped, control characters become blanks.
class TFileSafeValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;
};

}  // namespace tw
