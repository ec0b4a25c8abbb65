/*
 * Drives the program's windows from a comma-separated script. Parse checks the form of every
 * action before the timer starts. Each poll, 20 ms apart, then takes at most one action: Step
 * waits until the window has started and the dialog answered last has gone, and Run carries the
 * action out or returns false to have it tried again.
 */
#include "ui/testactions.h"

#include <cstdio>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMouseEvent>

#include "ui/ustartup.h"

namespace tw {

namespace {

// The verb ends at the first colon: "exit:3" passes, "exit:x" and a bare "press" do not. Names
// after press and modal are not looked up until the action runs.
bool Known(const QString &action)
{
    const QString verb = action.section(QLatin1Char(':'), 0, 0);
    const QString arg = action.section(QLatin1Char(':'), 1);
    if (arg.isEmpty())
        return false;
    if (verb == QLatin1String("exit")) {
        bool ok = false;
        arg.toInt(&ok);
        return ok;
    }
    return verb == QLatin1String("press") || verb == QLatin1String("modal");
}

// Hidden labels are left out, so a dialog's hidden result label does not show up in the line.
void Report(QWidget *modal)
{
    QString text = QStringLiteral("modal: ") + modal->windowTitle();
    for (const QLabel *label : modal->findChildren<QLabel *>())
        if (label->isVisible() && !label->text().isEmpty())
            text += QStringLiteral(" | ") + label->text();
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

// Clicks the centre of a widget that is not a button. sendEvent returns after the press is
// handled, so if that opens a modal loop, the release follows once the loop has ended.
void PressAndRelease(QWidget *w)
{
    const QPointF local(w->width() / 2.0, w->height() / 2.0);
    const QPointF global = w->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
}

}  // namespace

std::unique_ptr<TTestActions> TTestActions::Parse(TFStartUp *WINDOW, const QString &SCRIPT, QString *ERROR)
{
    const QStringList actions = SCRIPT.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &a : actions) {
        if (!Known(a.trimmed())) {
            if (ERROR)
                *ERROR = QStringLiteral("unknown test action: ") + a;
            return nullptr;
        }
    }
    return std::unique_ptr<TTestActions>(new TTestActions(WINDOW, actions));
}

TTestActions::TTestActions(TFStartUp *WINDOW, QStringList ACTIONS) : window_(WINDOW), actions_(std::move(ACTIONS))
{
    connect(&poll_, &QTimer::timeout, this, [this] { Step(); });
    poll_.start(20);
}

void TTestActions::Step()
{
    // Without a window, as when the start is refused, the script runs at once.
    if (window_ && !window_->Started())
        return;
    // The window answered last must have gone before the next action.
    if (answered_ && answered_->isVisible())
        return;
    if (actions_.isEmpty()) {
        poll_.stop();
        return;
    }
    // Taken off first: the next poll may come while this action's modal
    // window is open.
    const QString action = actions_.takeFirst().trimmed();
    // An action that cannot run yet goes back to the front, which keeps the order; the next poll
    // tries it again, without a limit.
    if (!Run(action))
        actions_.prepend(action);
}

bool TTestActions::Run(const QString &ACTION)
{
    const QString verb = ACTION.section(QLatin1Char(':'), 0, 0);
    const QString arg = ACTION.section(QLatin1Char(':'), 1);
    if (verb == QLatin1String("exit")) {
        QCoreApplication::exit(arg.toInt());
        return true;
    }
    if (verb == QLatin1String("press")) {
        if (QApplication::activeModalWidget())
            return false;
        QWidget *w = window_ ? window_->findChild<QWidget *>(arg) : nullptr;
        if (!w) {
            std::fprintf(stderr, "no widget %s\n", arg.toLocal8Bit().constData());
            QCoreApplication::exit(2);
            return true;
        }
        // Outside the poll: a timer is not run again while its own handler
        // runs, so a modal loop opened here would never see the next action.
        QTimer::singleShot(0, w, [w] {
            // The widget is also the timer's context, so the call is dropped if it is destroyed
            // first.
            if (auto *button = qobject_cast<QAbstractButton *>(w))
                button->click();
            else
                PressAndRelease(w);
        });
        return true;
    }
    // modal:NAME
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        return false;
    Report(modal);
    // Set before the answer, so that Step holds the next action back while this window still
    // shows.
    answered_ = modal;
    auto *dialog = qobject_cast<QDialog *>(modal);
    if (arg == QLatin1String("accept") && dialog) {
        dialog->accept();
    } else if (arg == QLatin1String("reject") && dialog) {
        dialog->reject();
    } else if (auto *button = modal->findChild<QAbstractButton *>(arg)) {
        button->click();
    } else {
        std::fprintf(stderr, "no button %s\n", arg.toLocal8Bit().constData());
        QCoreApplication::exit(2);
    }
    return true;
}

}  // namespace tw
