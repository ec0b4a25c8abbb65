// TFDiagram: the temperature-profile diagram of one coil. The caller writes
// the caption, the title, the legends, the close caption and the hidden
// inputs (four temperatures and the row count), then shows it.
#pragma once

#include <string>

#include <QDialog>

#include "ui/logic/diagram_plan.h"

class QLabel;
class QPainter;
class QPushButton;

namespace tw {

class TUiPort;

class TFDiagram : public QDialog {
public:
    explicit TFDiagram(QWidget *parent = nullptr);

    // Shows the window modally; no result.
    void ShowDiagram(TUiPort &PORT);

    // The inputs as the hidden labels hold them.
    TDiagramInputs Inputs() const;
    // Paints the diagram on the drawing area's painter.
    void DrawDiagram(QPainter &PAINTER);

    // The locale's decimal separator of the temperature texts.
    std::string DEZITRENN = ".";

    QWidget *KDrw = nullptr;  // 387 x 280 drawing area
    QLabel *Titel = nullptr, *Leg1 = nullptr, *Leg2 = nullptr;
    QPushButton *Button1 = nullptr;
    QLabel *AirOn = nullptr, *AirOff = nullptr, *MedOn = nullptr, *MedOff = nullptr, *RR = nullptr;
    // Why the coil's case has no results to draw; empty: the diagram says
    // only that it has none.
    QLabel *Note = nullptr;
};

}  // namespace tw
