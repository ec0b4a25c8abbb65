// The program Tarnwell: one copy per user, the windows, the event loop.
#include <clocale>
#include <cstdio>
#include <memory>

#include <QApplication>
#include <QLocale>
#include <QMessageBox>

#include "engine/model.h"
#include "ui/forms.h"
#include "ui/single_instance.h"
#include "ui/startargs.h"
#include "ui/testactions.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarnwell"));
    const QLocale locale = QLocale::system();

    // A second copy says why it ends, in the user's language, before any
    // other window exists; it passes nothing on to the running one.
    const QString lockPath = tw::SingleInstanceLockPath();
    QLockFile::LockError why = QLockFile::NoError;
    const auto lock = tw::TakeSingleInstanceLock(lockPath, &why);
    if (!lock) {
        std::unique_ptr<tw::TTestActions> answers;
        if (qEnvironmentVariableIsSet("TARNWELL_TEST_ACTIONS"))
            answers = tw::TTestActions::Parse(nullptr, qEnvironmentVariable("TARNWELL_TEST_ACTIONS"), nullptr);
        QMessageBox::information(
            nullptr, QStringLiteral("Tarnwell"),
            tw::StartRefusalText(tw::LanguageFromLocale(locale), why == QLockFile::LockFailedError, lockPath));
        return 0;
    }

    tw::TStartOptions options;
    options.ARGUMENT = app.arguments().value(1).toStdString();
    options.DEZITRENN = tw::DecimalSeparator(locale);
    options.LANGUAGENUM = tw::LanguageFromLocale(locale);
    // Numbers are converted by the program's own helpers; the C library
    // keeps the point whatever the user's locale.
    std::setlocale(LC_NUMERIC, "C");

    auto model = std::make_unique<tw::TModel>();
    auto forms = tw::CreateForms(*model, options);
    std::unique_ptr<tw::TTestActions> actions;
    if (qEnvironmentVariableIsSet("TARNWELL_TEST_ACTIONS")) {
        QString error;
        actions =
            tw::TTestActions::Parse(forms->FStartUp.get(), qEnvironmentVariable("TARNWELL_TEST_ACTIONS"), &error);
        if (!actions) {
            std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
            return 2;
        }
    }
    forms->FStartUp->show();
    const int result = QApplication::exec();
    actions.reset();
    forms.reset();
    return result;
}
