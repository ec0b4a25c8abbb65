// A scripted user for process tests of the program, read from the
// environment variable TARNWELL_TEST_ACTIONS once the main window has done
// its first-show work (at once for a copy that ends without a window). Actions, separated by ",", run one after another as
// real events on widgets found by object name:
//   press:NAME   a left mouse press and release on the main window's NAME
//   modal:NAME   the next modal window: click its button NAME ("accept" and
//                "reject" answer it as a whole)
//   exit:N       leave the event loop with exit code N
// The texts of every modal window met are written to stderr. The program
// ignores the variable when it is not set.
#pragma once

#include <memory>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

namespace tw {

class TFStartUp;

class TTestActions : public QObject {
public:
    // None, with ERROR set, when the script holds an unknown action. Without
    // a WINDOW only modal windows can be answered.
    static std::unique_ptr<TTestActions> Parse(TFStartUp *WINDOW, const QString &SCRIPT, QString *ERROR);

private:
    TTestActions(TFStartUp *WINDOW, QStringList ACTIONS);
    void Step();
    // False when the action has to wait (no modal window yet, or one still
    // open before a press).
    bool Run(const QString &ACTION);

    TFStartUp *window_;
    QStringList actions_;
    QTimer poll_;
    QPointer<QWidget> answered_;  // the modal window answered last, until it has gone
};

}  // namespace tw
