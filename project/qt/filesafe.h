// The one rule for texts that go into a project file, on every edit field
// whose text is stored as typed: the main window's fields (project name and
// description, reference air, concentration, altitude) and the coil name.
#pragma once

#include <QValidator>

namespace tw {

// A typed or pasted "|" (the file's field separator) is refused, and the
// field says why in a tooltip; control characters become blanks.
class TFileSafeValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;
};

}  // namespace tw
