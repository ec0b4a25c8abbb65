// The coil data dialog TFCoilData on Qt Widgets: a thin shell over the coil
// form (project/coilform.h). Its widgets carry the design names as object
// names; user events go to the form, and the form's state is shown again
// after each of them.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include <QDialog>

#include "engine/model.h"
#include "project/coiledit.h"
#include "project/coilform.h"

class QFrame;
class QGridLayout;
class QTabWidget;
class QWidget;

namespace tw {

class TMarkerWidget;

class TFCoilData : public QDialog {
    Q_OBJECT

public:
    explicit TFCoilData(TModel &M, QWidget *parent = nullptr);
    ~TFCoilData() override;

    TCoilForm &Form() { return form_; }

    // The editing round trip of one coil: fills the dialog, runs it modally
    // and returns the outcome.
    TCoilEditResult COILDATAEDIT(const TCoilEditCall &CALL);

    // The captions and value lists of the current language: called when the
    // dialog is created and after every language switch.
    void ApplyLanguageTexts();

    // The widget of a design name, or null.
    QWidget *Component(const std::string &name) const;
    // Shows the form's state on the widgets.
    void Refresh();

    // Seams: the information box, the air-mass converter (given the volume
    // text, returns its result text and volume) and the temperature-profile
    // diagram. The converter and diagram buttons do nothing while unset.
    std::function<void(const QString &)> ShowMessage;
    std::function<std::pair<std::string, std::string>(const std::string &VOLUME, QWidget *BELOW)> OpenConverter;
    std::function<void(const TCoilDiagramRequest &)> OpenDiagram;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void Build();
    QWidget *BuildInputs();
    QWidget *BuildResultPage(const std::string &prefix);
    template <class T>
    T *Make(const std::string &name, QWidget *parent);
    void Wire();
    void AfterEvent();
    void PlaceDrying();
    void PlaceMarkers();
    // Gives the dialog the size of its contents and places it inside the
    // screen's available area: centred over the main window, or where it
    // stands.
    void FitToContents(bool CENTRE);
    void Button1Click();
    void Button2Click();
    void Button3Click();

    TModel &m_;
    TCoilForm form_;
    std::map<std::string, QWidget *> widgets_;
    QTabWidget *tabs_ = nullptr;
    QWidget *rowsBox_ = nullptr;
    QGridLayout *rowsGrid_ = nullptr;
    QWidget *dryBox_ = nullptr;
    TMarkerWidget *markers_[2] = {nullptr, nullptr};
    int dryPlaced_ = -1;
    bool refreshing_ = false;
};

}  // namespace tw
