// The program Tarnwell: one copy per user, the windows, the event loop.
#include <clocale>
#include <cstdio>
#include <memory>

#include <QApplication>
#include <QLocale>

#include "engine/model.h"
#include "ui/forms.h"
#include "ui/single_instance.h"
#include "ui/startargs.h"
#include "ui/testactions.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarnwell"));

    // A second copy ends at once, before any window exists, and passes
    // nothing on to the running one.
    const auto lock = tw::TakeSingleInstanceLock(tw::SingleInstanceLockPath());
    if (!lock)
        return 0;

    const QLocale locale = QLocale::system();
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
        actions = tw::TTestActions::Parse(*forms->FStartUp, qEnvironmentVariable("TARNWELL_TEST_ACTIONS"), &error);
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
