/*
 * Shows the coil form as a modal Qt dialog. The widgets are only a view: every value, colour and
 * enabled state comes from form_, and widgets_ maps the form's control names to the widgets made
 * for them. A user's edit runs from a Qt signal or the event filter into form_, then through
 * AfterEvent to Refresh, which writes the whole form back to the screen. The refreshing_ flag
 * keeps those writes from being taken for user input. Build has to fill widgets_ before Wire
 * connects it, and COILDATAEDIT runs one round of editing.
 */
#include "project/qt/coildata.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "project/qt/filesafe.h"
#include "project/qt/first_field.h"
#include "project/qt/screen_fit.h"
#include "project/window_place.h"
#include "text/lang.h"

namespace tw {

namespace {

QString Q(const std::string &s) { return QString::fromStdString(s); }

// A colour value with red in the low byte.
QColor FromBgr(uint32_t v) { return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }

// The fixed line sketch of a coil face behind the dimension fields.
class TSketch : public QFrame {
public:
    using QFrame::QFrame;

protected:
    // Draws in fixed pixels that belong to the fixed 300 x 236 size and the field positions set in
    // BuildInputs. Edit1, for example, starts at x = 4 and is 56 wide, so it ends at 60, just left
    // of the height line at 62. Moving a line here means moving its field there.
    void paintEvent(QPaintEvent *event) override
    {
        QFrame::paintEvent(event);
        QPainter p(this);
        const QRect face(70, 30, 170, 120);
        p.setPen(QPen(Qt::gray, 1));
        // Hatching for the fins: right() is 70 + 170 - 1 = 239, so the lines run from x = 76 in
        // steps of 6 up to 238.
        for (int x = face.left() + 6; x < face.right(); x += 6)
            p.drawLine(x, face.top(), x, face.bottom());
        p.setPen(QPen(Qt::black, 2));
        p.drawRect(face.adjusted(-10, 0, 10, 0));
        p.drawRect(face);
        p.setPen(QPen(Qt::black, 1));
        // Height arrow on the left, length arrow below.
        p.drawLine(62, face.top(), 62, face.bottom());
        p.drawLine(face.left(), 158, face.right(), 158);
        p.drawLine(face.left() - 10, 208, face.right() + 10, 208);
    }
};

}  // namespace

// A round drying-position marker.
class TMarkerWidget : public QWidget {
public:
    // NUMBER is 1 or 2 and is what the form's MarkerDown gets. The widget decides nothing itself:
    // PlaceMarkers sets its colour, position and visibility.
    TMarkerWidget(int number, TFCoilData *owner, QWidget *parent) : QWidget(parent), number_(number), owner_(owner)
    {
        setFixedSize(22, 22);
        setCursor(Qt::PointingHandCursor);
        // Tab reaches it; Space or Return presses it.
        setFocusPolicy(Qt::TabFocus);
    }
    QColor colour = Qt::green;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, hasFocus() ? 3 : 1));
        p.setBrush(colour);
        p.drawEllipse(QRectF(1.5, 1.5, 19, 19));
    }
    void mousePressEvent(QMouseEvent *) override { Press(); }
    void keyPressEvent(QKeyEvent *event) override
    {
        // Return is handled here and not passed on, as the dialog would otherwise take it as a
        // press of its default button, OK.
        if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            Press();
            return;
        }
        QWidget::keyPressEvent(event);
    }
    // The outline is 3 pixels wide with the focus and 1 without, so a change of focus needs a
    // repaint.
    void focusInEvent(QFocusEvent *) override { update(); }
    void focusOutEvent(QFocusEvent *) override { update(); }

private:
    void Press()
    {
        // MarkerDown changes the form alone; the new state reaches the screen through Refresh.
        owner_->Form().MarkerDown(number_);
        owner_->Refresh();
    }

    int number_;
    TFCoilData *owner_;
};

// Creates a widget and registers it under NAME, the key by which Refresh, Wire and Component find
// it. Names have to be unique, since a second widget of the same name would replace the first in
// the map and the first would no longer be updated. PARENT owns the widget; the map only points to
// it.
template <class T>
T *TFCoilData::Make(const std::string &name, QWidget *parent)
{
    T *w = new T(parent);
    w->setObjectName(Q(name));
    widgets_[name] = w;
    return w;
}

// The order matters: Build fills widgets_, Wire connects what it finds there, and
// ApplyLanguageTexts ends in the first Refresh, which needs the widgets, the tabs and the markers.
// ShowMessage is a replaceable callback; a message box is its default.
TFCoilData::TFCoilData(TModel &M, QWidget *parent) : QDialog(parent), m_(M)
{
    setObjectName(QStringLiteral("FCoilData"));
    setModal(true);
    // No close box: the dialog ends through OK, or Esc as not confirmed.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    form_.DEZITRENN = m_.DEZITRENN;
    form_.NOTATION = WINDOWNOTATION(m_.DEZITRENN, m_.LANGUAGENUM);
    form_.VyrCALL = m_.VyrCALL;
    Build();
    Wire();
    ShowMessage = [this](const QString &text) { QMessageBox::information(this, windowTitle(), text); };
    ApplyLanguageTexts();
}

TFCoilData::~TFCoilData() = default;

// Gives null for a name without a widget. Refresh and AfterEvent count on that to pass over form
// controls that have no counterpart here.
QWidget *TFCoilData::Component(const std::string &name) const
{
    auto it = widgets_.find(name);
    return it == widgets_.end() ? nullptr : it->second;
}

// --- Building ------------------------------------------------------------------------

void TFCoilData::Build()
{
    auto *outer = new QVBoxLayout(this);
    outer->addWidget(BuildInputs());

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("TabSheet"));
    int i = 1;
    // The order of the prefixes fixes the page numbers: "" is TabSheet1 and "Sep" is TabSheet4,
    // and form_.ActivePage counts the same way from 1. The tab captions stay empty until Refresh
    // sets them.
    for (const std::string prefix : {"", "Ep", "S", "Sep"}) {
        QWidget *page = BuildResultPage(prefix);
        page->setObjectName(Q("TabSheet" + std::to_string(i)));
        widgets_["TabSheet" + std::to_string(i)] = page;
        tabs_->addTab(page, QString());
        ++i;
    }
    outer->addWidget(tabs_);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Make<QPushButton>("Button3", this));
    buttons->addStretch(1);
    // Registered like the other labels so that Refresh can fill them, but hidden from the start.
    for (const char *hidden : {"RetVar", "LbDryCoolPos", "LbNumSplitRow"}) {
        auto *l = Make<QLabel>(hidden, this);
        l->hide();
        buttons->addWidget(l);
    }
    buttons->addWidget(Make<QPushButton>("Button4", this));
    auto *ok = Make<QPushButton>("Button1", this);
    ok->setDefault(true);
    ok->setMinimumWidth(100);
    buttons->addWidget(ok);
    outer->addLayout(buttons);
}

QWidget *TFCoilData::BuildInputs()
{
    auto *box = new QWidget(this);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    // Digits only, so no sign and no decimal separator can be typed; an empty field passes. It
    // restrains typing alone: a text that Refresh sets is not checked by it.
    const auto digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    auto edit = [&](const std::string &name, QWidget *parent, int width = 70) {
        auto *e = Make<QLineEdit>(name, parent);
        e->setFixedWidth(width);
        return e;
    };
    auto unit = [&](const char *text, QWidget *parent) { return new QLabel(QString::fromUtf8(text), parent); };

    // Construction.
    auto *construction = new QFrame(box);
    construction->setFrameStyle(QFrame::StyledPanel);
    auto *g = new QGridLayout(construction);
    auto *heading = Make<QLabel>("BezAnzlage", construction);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    g->addWidget(heading, 0, 0, 1, 3);
    auto *name = edit("TxAnlage", construction, 220);
    name->setValidator(new TFileSafeValidator(name));
    g->addWidget(name, 1, 0, 1, 3);
    const std::pair<const char *, const char *> lists[] = {
        {"TxRohrgeometrie", "ComboBox1"},  {"TxRohrmaterial", "ComboBox2"},   {"TxRohrwandstarke", "ComboBox5"},
        {"TxLamellenmaterial", "ComboBox3"}, {"TxLamellenabstand", "ComboBox8"}, {"TxLamellenstarke", "ComboBox6"},
        {"TxMaterialRahmen", "ComboBox4"}};
    int r = 2;
    for (const auto &[caption, list] : lists) {
        g->addWidget(Make<QLabel>(caption, construction), r, 0);
        auto *c = Make<QComboBox>(list, construction);
        c->setMinimumWidth(110);
        g->addWidget(c, r, 1, 1, 2);
        ++r;
    }
    for (const auto &[caption, field] : {std::pair{"TxRahmenOben", "Edit4"}, std::pair{"TxRahmenUnten", "Edit5"}}) {
        g->addWidget(Make<QLabel>(caption, construction), r, 0);
        auto *e = edit(field, construction, 60);
        e->setValidator(digits);
        g->addWidget(e, r, 1);
        g->addWidget(unit("mm", construction), r, 2);
        ++r;
    }
    g->setRowStretch(r, 1);
    row->addWidget(construction);

    // Sketch with the dimensions.
    auto *sketch = new TSketch(box);
    sketch->setObjectName(QStringLiteral("Panel4"));
    sketch->setFrameStyle(QFrame::StyledPanel);
    sketch->setFixedSize(300, 236);
    QFont boldSketch = sketch->font();
    boldSketch.setBold(true);
    // The sketch has no layout, so its fields are placed by pixel to match the lines drawn in
    // paintEvent. Edit2 at x = 127 with a width of 56 has its middle at 155, the middle of the
    // coil face (70 + 170 / 2).
    auto placeEdit = [&](const char *name, int x, int y) {
        auto *e = edit(name, sketch, 56);
        e->setValidator(digits);
        e->move(x, y);
    };
    placeEdit("Edit1", 4, 78);
    placeEdit("Edit2", 127, 162);
    placeEdit("Edit3", 127, 184);
    for (const auto &[name, y] : {std::pair{"ZLEdit2", 8}, std::pair{"LEdit3", 212}}) {
        auto *l = Make<QLabel>(name, sketch);
        l->setFont(boldSketch);
        l->setAlignment(Qt::AlignCenter);
        l->setGeometry(60, y, 190, 18);
    }
    row->addWidget(sketch, 0, Qt::AlignTop);

    // Rows, row sections, drying section, circuits and medium.
    rowsBox_ = new QFrame(box);
    static_cast<QFrame *>(rowsBox_)->setFrameStyle(QFrame::StyledPanel);
    rowsGrid_ = new QGridLayout(rowsBox_);
    rowsGrid_->addWidget(Make<QLabel>("TxRohrreihen", rowsBox_), 0, 0);
    auto *tot = edit("NuRRtot", rowsBox_, 50);
    tot->setValidator(digits);
    rowsGrid_->addWidget(tot, 0, 1);
    for (int s = 1; s <= 3; ++s) {
        // The sections take grid rows 1, 3 and 5. Rows 2 and 4 stay empty for the drying inputs,
        // which PlaceDrying puts after section 1 or 2.
        const int gridRow = 1 + (s - 1) * 2;
        rowsGrid_->addWidget(new QLabel(QString::number(s), rowsBox_), gridRow, 0, Qt::AlignRight);
        auto *e = edit("NuRR" + std::to_string(s), rowsBox_, 50);
        e->setValidator(digits);
        rowsGrid_->addWidget(e, gridRow, 1);
        rowsGrid_->addWidget(Make<QComboBox>("ComboBox8" + std::to_string(s), rowsBox_), gridRow, 2);
    }
    // Room for the round markers: PlaceMarkers sets them up to 8 pixels right of the spacing
    // lists, and 8 + 22 is 30.
    rowsGrid_->setColumnMinimumWidth(3, 30);
    // Only created here, not yet in the grid; PlaceDrying puts it into row 2 or 4 when the form
    // asks for it.
    dryBox_ = new QWidget(rowsBox_);
    auto *dg = new QGridLayout(dryBox_);
    dg->setContentsMargins(0, 0, 0, 0);
    // The drying inputs span the rows box from its captions to the spacing
    // lists, so that their caption never widens the dialog; a long caption
    // wraps.
    auto *capt = Make<QLabel>("LbCoolCapt", dryBox_);
    capt->setAlignment(Qt::AlignRight);
    capt->setWordWrap(true);
    dg->addWidget(capt, 0, 0, 1, 5);
    dg->setColumnStretch(0, 1);
    dg->addWidget(edit("EdCoolTemp", dryBox_, 50), 1, 1);
    dg->addWidget(Make<QLabel>("LbCoolTemp", dryBox_), 1, 2);
    dg->addWidget(edit("EdCoolHum", dryBox_, 50), 1, 3);
    dg->addWidget(Make<QLabel>("LbCoolHum", dryBox_), 1, 4);
    dryBox_->hide();
    const std::tuple<const char *, const char *, const char *> more[] = {
        {"TxKreislauf", "Edit10", ""}, {"Label13", "Edit11", "l/h"}, {"TxMaxMedPa", "Edit9", "kPa"}};
    // The first grid row clear of the sections and both places for the drying inputs, which end at
    // row 5.
    r = 7;
    for (const auto &[caption, field, u] : more) {
        rowsGrid_->addWidget(Make<QLabel>(caption, rowsBox_), r, 0);
        rowsGrid_->addWidget(edit(field, rowsBox_, 70), r, 1, 1, 2);
        if (*u)
            rowsGrid_->addWidget(unit(u, rowsBox_), r, 3);
        ++r;
    }
    rowsGrid_->setRowStretch(r, 1);
    // The markers are children of the rows box but in no layout, since they sit across grid cells;
    // PlaceMarkers moves them by hand. Index k holds marker number k + 1.
    for (int k = 0; k < 2; ++k) {
        markers_[k] = new TMarkerWidget(k + 1, this, rowsBox_);
        markers_[k]->setObjectName(Q("SpSummDry" + std::to_string(k + 1)));
        widgets_["SpSummDry" + std::to_string(k + 1)] = markers_[k];
        markers_[k]->hide();
    }
    row->addWidget(rowsBox_);

    // Air and feeds.
    auto *air = new QFrame(box);
    air->setFrameStyle(QFrame::StyledPanel);
    auto *a = new QGridLayout(air);
    a->addWidget(Make<QLabel>("TxNennvolumenstrom", air), 0, 0);
    a->addWidget(edit("Edit6", air), 0, 1);
    a->addWidget(unit("m\xC2\xB3/h", air), 0, 2);
    a->addWidget(Make<QPushButton>("Button2", air), 0, 3, 1, 2);
    const std::tuple<const char *, const char *, const char *, const char *> inlets[] = {
        {"WTxLuftEin", "Edit7", "Edit8", "Label11"}, {"STxLuftEin", "SEdit7", "SEdit8", "Label44"}};
    r = 1;
    for (const auto &[caption, t, h, hu] : inlets) {
        a->addWidget(Make<QLabel>(caption, air), r, 0);
        a->addWidget(edit(t, air), r, 1);
        a->addWidget(unit("\xC2\xB0" "C", air), r, 2);
        a->addWidget(edit(h, air, 50), r, 3);
        a->addWidget(Make<QLabel>(hu, air), r, 4);
        ++r;
    }
    auto *feeds = new QGridLayout;
    // Each side takes three columns (caption, field, unit): side 0 has columns 0 to 2, side 1 has
    // 3 to 5. In the tables below the first index is the line and the second the side.
    for (int side = 0; side < 2; ++side) {
        const int col = side * 3;
        auto *head = new QHBoxLayout;
        head->addWidget(Make<QCheckBox>(side == 0 ? "CheckBox1" : "CheckBox2", air));
        auto *title = Make<QLabel>(side == 0 ? "Label1" : "Label51", air);
        title->setFont(bold);
        title->setCursor(Qt::PointingHandCursor);
        // A long title (Italian) wraps instead of widening the dialog past
        // a small screen.
        title->setWordWrap(true);
        // About 24 letters wide. The bold font has to be set before this, as the width is measured
        // with the label's current font.
        title->setMaximumWidth(title->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 24);
        head->addWidget(title, 1);
        feeds->addLayout(head, 0, col, 1, 3);
        const char *captions[5][2] = {
            {"Label45", "Label52"}, {"Label60", "Label62"}, {"Label7", ""}, {"Label48", "Label55"}, {"Label8", "Label56"}};
        const char *fields[5][2] = {
            {"Edit12", "Edit16"}, {"Edit20", "Edit21"}, {"Edit13", "Edit17"}, {"Edit14", "Edit18"}, {"Edit15", "Edit19"}};
        const char *units[5] = {"\xC2\xB0" "C", "kW", "\xC2\xB0" "C", "\xC2\xB0" "C", "l/h"};
        for (int k = 0; k < 5; ++k) {
            // The cold side's flow temperature shares the heat side's caption.
            QLabel *c = *captions[k][side] ? Make<QLabel>(captions[k][side], air) : new QLabel(air);
            // This label has no name of its own, because widgets_ holds one widget per name. The
            // property names the control whose text Refresh copies into it.
            if (!*captions[k][side])
                c->setProperty("mirrors", QStringLiteral("Label7"));
            feeds->addWidget(c, k + 1, col);
            feeds->addWidget(edit(fields[k][side], air, 60), k + 1, col + 1);
            feeds->addWidget(unit(units[k], air), k + 1, col + 2);
        }
    }
    feeds->setColumnMinimumWidth(3, 10);
    a->addLayout(feeds, r, 0, 1, 5);
    a->setRowStretch(r + 1, 1);
    row->addWidget(air, 1);
    return box;
}

// Builds the page of one case. PREFIX goes in front of the control names, so the four pages share
// one layout without sharing names. The page is made without a parent; the tab widget takes it
// over in Build.
QWidget *TFCoilData::BuildResultPage(const std::string &prefix)
{
    auto *page = new QWidget;
    auto *g = new QGridLayout(page);
    // Numbers of the caption labels, one column per row section. The first line holds the section
    // headings, and line k + 1 belongs to values[k]. For prefix "Ep", section 2 and k = 0 the
    // caption is "EpLabel18", and it stands beside the "Air_in" value of section 2.
    const int captions[9][3] = {{15, 16, 17}, {20, 18, 34}, {21, 19, 35}, {22, 28, 36}, {23, 29, 37},
                                {24, 30, 38}, {25, 31, 39}, {26, 32, 40}, {27, 33, 41}};
    const char *values[8] = {"Air_in", "Air_out", "Power", "Air_Pa", "Med_on", "Med_off", "Qty", "Med_kpa"};
    // Above the values: why the case keeps no results, when the run said so.
    auto *reason = Make<QLabel>(prefix + "NoResultNote", page);
    reason->setWordWrap(true);
    reason->setTextInteractionFlags(Qt::TextSelectableByMouse);
    g->addWidget(reason, 0, 0, 1, 6);
    for (int s = 1; s <= 3; ++s) {
        const int col = (s - 1) * 2;
        g->addWidget(Make<QLabel>(prefix + "Label" + std::to_string(captions[0][s - 1]), page), 1, col, 1, 2);
        auto *coil = Make<QLabel>(TCoilForm::ValueLabel(prefix, "Coil", s), page);
        QFont bold = coil->font();
        bold.setBold(true);
        coil->setFont(bold);
        coil->setTextInteractionFlags(Qt::TextSelectableByMouse);
        g->addWidget(coil, 2, col, 1, 2);
        auto *sums = new QHBoxLayout;
        sums->addWidget(Make<QLabel>(TCoilForm::ValueLabel(prefix, "Kg", s), page));
        sums->addWidget(Make<QLabel>(TCoilForm::ValueLabel(prefix, "Vol", s), page));
        if (prefix.empty())
            sums->addWidget(Make<QLabel>("Prx" + std::to_string(s), page));
        sums->addStretch(1);
        g->addLayout(sums, 3, col, 1, 2);
        // The eight values take grid rows 4 to 11, which leaves row 12 for the note below.
        for (int k = 0; k < 8; ++k) {
            g->addWidget(Make<QLabel>(prefix + "Label" + std::to_string(captions[k + 1][s - 1]), page), k + 4, col);
            g->addWidget(Make<QLabel>(TCoilForm::ValueLabel(prefix, values[k], s), page), k + 4, col + 1);
        }
        g->setColumnStretch(col + 1, 1);
    }
    auto *note = Make<QLabel>(prefix + "MedKpaNote", page);
    note->setWordWrap(true);
    g->addWidget(note, 12, 0, 1, 6);
    g->setRowStretch(13, 1);
    return page;
}

// --- Events --------------------------------------------------------------------------

void TFCoilData::Wire()
{
    // Connects by widget type, so a new field, list or check box made through Make needs no line
    // here. The signals used (textEdited, activated, clicked) come from the user and not from
    // setText or setCurrentIndex, so Refresh does not feed its own writes back into the form. The
    // name is copied because the handlers outlive the loop.
    for (const auto &[name, w] : widgets_) {
        const std::string n = name;
        if (auto *e = qobject_cast<QLineEdit *>(w)) {
            connect(e, &QLineEdit::textEdited, this, [this, n](const QString &text) {
                form_.UserText(n, text.toStdString());
                AfterEvent();
            });
            e->installEventFilter(this);
        } else if (auto *c = qobject_cast<QComboBox *>(w)) {
            connect(c, &QComboBox::activated, this, [this, n](int index) {
                form_.UserActivate(n, index);
                AfterEvent();
            });
        } else if (auto *b = qobject_cast<QCheckBox *>(w)) {
            connect(b, &QCheckBox::clicked, this, [this, n] {
                form_.UserClick(n);
                AfterEvent();
            });
        }
    }
    // The two titles act like the check boxes beside them. A QLabel has no click signal, so
    // eventFilter catches the mouse press.
    for (const char *l : {"Label1", "Label51"})
        widgets_[l]->installEventFilter(this);
    // Unlike the signals above, currentChanged also comes when Refresh switches the page itself,
    // hence the test of refreshing_. Qt counts pages from 0, the form from 1.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int i) {
        if (!refreshing_)
            form_.ActivePage = i + 1;
    });
    connect(static_cast<QPushButton *>(widgets_["Button1"]), &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(static_cast<QPushButton *>(widgets_["Button2"]), &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(static_cast<QPushButton *>(widgets_["Button3"]), &QPushButton::clicked, this, [this] { Button3Click(); });
}

bool TFCoilData::eventFilter(QObject *watched, QEvent *event)
{
    const std::string name = watched->objectName().toStdString();
    // Hiding or disabling the focused field during Refresh also takes its focus away. That is not
    // the user leaving it, and handling it would start a second Refresh inside the first.
    if (event->type() == QEvent::FocusOut && !refreshing_) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // Switching to another window or opening a popup such as the context menu is not leaving
        // the field: the user comes back to it with the entry unfinished.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && widgets_.count(name)) {
            form_.Leave(name);
            AfterEvent();
        }
    } else if (event->type() == QEvent::MouseButtonPress && (name == "Label1" || name == "Label51")) {
        form_.UserClick(name);
        AfterEvent();
        return true;
    }
    // A focus event goes on to the field even after Leave, which still needs it to stop its
    // cursor; only the press on a title is swallowed above.
    return QDialog::eventFilter(watched, event);
}

void TFCoilData::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Refresh();
    // Placed again with the size and frame it has on screen.
    FitToContents(true);
}

// Ends the handling of a user event: shows the form, then moves the focus if the form asked for
// it. Refresh comes first because the target may only now become enabled or visible, and a
// disabled widget cannot take the focus.
void TFCoilData::AfterEvent()
{
    Refresh();
    if (form_.FocusRequest.empty())
        return;
    // The request is copied and cleared before setFocus. Moving the focus makes the old field send
    // FocusOut, which leads through eventFilter back into this method; a request still standing
    // would be served a second time there.
    const std::string target = form_.FocusRequest;
    form_.FocusRequest.clear();
    if (QWidget *w = Component(target))
        w->setFocus(Qt::OtherFocusReason);
}

void TFCoilData::Button1Click()
{
    // Return presses OK without moving the focus, so the field being typed in has had no Leave
    // yet. OkClick therefore gets its name, or an empty one if the focus is on no registered
    // widget.
    std::string focused;
    for (const auto &[name, w] : widgets_)
        if (w == focusWidget())
            focused = name;
    const TOkResult r = form_.OkClick(focused);
    // Shown before the message, so that the fields already have their new state behind the box.
    // The focus is moved after the box has closed, and accept comes last.
    Refresh();
    if (!r.message.empty() && ShowMessage)
        ShowMessage(Q(r.message));
    AfterEvent();
    if (r.close)
        accept();
}

void TFCoilData::Button2Click()
{
    if (!OpenConverter)
        return;
    // Without a volume the converter stays closed, but AfterEvent still runs, so that whatever the
    // form changed in the call is shown.
    const std::optional<std::string> volume = form_.ConverterVolume();
    if (volume) {
        const auto [result, text] = OpenConverter(*volume, widgets_["Edit6"]);
        form_.ConverterClosed(result, text);
    }
    AfterEvent();
}

void TFCoilData::Button3Click()
{
    if (OpenDiagram)
        OpenDiagram(form_.DiagramInputs());
}

// --- Showing the form ----------------------------------------------------------------

void TFCoilData::Refresh()
{
    // Writes the whole form to the widgets, comparing first in most places so that unchanged ones
    // are left alone. It may be called at any time after Build. The flag stays set to the end,
    // because the signal blocker below covers only the widget being written, not the tabs or focus
    // events.
    refreshing_ = true;
    setWindowTitle(Q(form_.Caption));
    for (const auto &[name, ctl] : form_.Controls()) {
        QWidget *w = Component(name);
        if (!w)
            continue;
        const QSignalBlocker block(w);
        if (auto *e = qobject_cast<QLineEdit *>(w)) {
            // Setting the same text again would throw the cursor to the end and drop the selection
            // in the field the user is typing in.
            if (e->text() != Q(ctl.text))
                e->setText(Q(ctl.text));
            QPalette pal = e->palette();
            // A refused field is red, as in the main window, and tells why.
            const QColor base = ctl.refused                    ? QColor(255, 0, 0)
                                : ctl.colour == COILFORM_DEFAULT ? palette().color(QPalette::Base)
                                                                 : FromBgr(ctl.colour);
            if (pal.color(QPalette::Base) != base) {
                pal.setColor(QPalette::Base, base);
                e->setPalette(pal);
            }
            e->setToolTip(Q(ctl.reason));
        } else if (auto *c = qobject_cast<QComboBox *>(w)) {
            QStringList items;
            for (const std::string &i : ctl.items)
                items << Q(i);
            QStringList shown;
            for (int i = 0; i < c->count(); ++i)
                shown << c->itemText(i);
            // The list is rebuilt only when its entries differ. Rebuilding changes the current
            // index, so the index is compared after it and not before.
            if (shown != items) {
                c->clear();
                c->addItems(items);
            }
            if (c->currentIndex() != ctl.index)
                c->setCurrentIndex(ctl.index);
        } else if (auto *b = qobject_cast<QCheckBox *>(w)) {
            b->setChecked(ctl.checked);
        } else if (auto *l = qobject_cast<QLabel *>(w)) {
            if (l->text() != Q(ctl.text))
                l->setText(Q(ctl.text));
            // A value above its limit reads red.
            const QColor ink = ctl.colour == COILFORM_DEFAULT ? palette().color(QPalette::WindowText)
                                                              : FromBgr(ctl.colour);
            if (l->palette().color(QPalette::WindowText) != ink) {
                QPalette pal = l->palette();
                pal.setColor(QPalette::WindowText, ink);
                l->setPalette(pal);
            }
        } else if (auto *p = qobject_cast<QPushButton *>(w)) {
            p->setText(Q(ctl.text));
        } else if (name.rfind("TabSheet", 0) == 0) {
            // The pages match none of the types above. They skip the lines below because the tab
            // widget itself shows and hides its pages.
            tabs_->setTabText(tabs_->indexOf(w), Q(ctl.text));
            continue;
        }
        if (w->isEnabled() != ctl.enabled)
            w->setEnabled(ctl.enabled);
        // Compared with isHidden, the widget's own state. isVisible would be false for everything
        // while the dialog is closed or the page lies behind another.
        if (w->isHidden() == ctl.visible)
            w->setVisible(ctl.visible);
    }
    for (QLabel *mirror : findChildren<QLabel *>())
        if (mirror->property("mirrors").isValid())
            mirror->setText(Q(form_.Text(mirror->property("mirrors").toString().toStdString())));
    if (tabs_->currentIndex() != form_.ActivePage - 1)
        tabs_->setCurrentIndex(form_.ActivePage - 1);
    // Kept to notice whether PlaceDrying moves, shows or hides the inputs, as only then does the
    // dialog need a new size.
    const int dryingBefore = dryPlaced_;
    PlaceDrying();
    // The drying inputs shown or hidden while the dialog is open: it takes
    // its new size and stays on the screen.
    if (dryPlaced_ != dryingBefore && isVisible())
        FitToContents(false);
    PlaceMarkers();
    refreshing_ = false;
}

// Puts the drying inputs after section 1 or 2, which is grid row 2 or 4 (place * 2); with another
// value they are out of the grid and hidden. They are taken out first so that the grid never holds
// them twice. The final activate brings the cell positions up to date, which PlaceMarkers reads
// next.
void TFCoilData::PlaceDrying()
{
    const int place = form_.DryRowAfter;
    if (place != dryPlaced_) {
        rowsGrid_->removeWidget(dryBox_);
        if (place == 1 || place == 2)
            rowsGrid_->addWidget(dryBox_, place * 2, 0, 1, 3);
        dryPlaced_ = place;
    }
    dryBox_->setVisible(place == 1 || place == 2);
    rowsGrid_->activate();
}

// Positions are computed from the widgets around the markers, so the grid must have been activated
// before, as PlaceDrying does. Lists and row fields share the markers' parent, so their geometry
// can be used as it is.
void TFCoilData::PlaceMarkers()
{
    for (int k = 0; k < 2; ++k) {
        const TMarker &mk = form_.Marker[k];
        TMarkerWidget *w = markers_[k];
        w->colour = FromBgr(mk.colour);
        QWidget *list = widgets_["ComboBox8" + std::to_string(k + 1)];
        QPoint at;
        switch (mk.place) {
        case TMarkerPlace::Boundary: {
            QWidget *rows = widgets_["NuRR" + std::to_string(k + 1)];
            // Centres the marker on the gap below the section. With the field's bottom at 49 and a
            // spacing of 6 the result is 49 + 1 + 3 - 11 = 42, so the 22-pixel marker has its
            // middle at 53, halfway through the gap.
            at = QPoint(list->geometry().right() + 8, rows->geometry().bottom() + 1 + rowsGrid_->verticalSpacing() / 2 -
                                                          w->height() / 2);
            break;
        }
        case TMarkerPlace::BesideList:
            at = QPoint(list->geometry().right() + 2, list->geometry().center().y() - w->height() / 2);
            break;
        case TMarkerPlace::BesideDrying: {
            QWidget *hum = widgets_["LbCoolHum"];
            // This label lies inside the drying box, so its position has to be translated into the
            // rows box, where the marker lives.
            const QPoint topLeft = hum->mapTo(rowsBox_, QPoint(hum->width() + 2, hum->height() / 2));
            at = QPoint(topLeft.x(), topLeft.y() - w->height() / 2);
            break;
        }
        }
        w->move(at);
        w->setVisible(mk.visible);
        // The markers overlap their neighbours and have to stay on top. The colour is a plain
        // field, so a change of it alone would not cause a repaint.
        w->raise();
        w->update();
    }
}

namespace {

TPlaceRect Place(const QRect &r) { return {r.x(), r.y(), r.width(), r.height()}; }

}  // namespace

// Sizes the dialog to its contents and keeps it on the screen, centred on the owner's window if
// CENTRE is set and there is one; otherwise it moves no further than needed to fit.
void TFCoilData::FitToContents(bool CENTRE)
{
    // Applies the style and its fonts now, since this also runs before the dialog is first shown
    // and the sizes depend on them.
    ensurePolished();
    // Wrapped titles settle their width on a second pass; a smaller content
    // (drying inputs hidden) shrinks the dialog again.
    for (int pass = 0; pass < 2; ++pass) {
        layout()->activate();
        adjustSize();
    }
    const QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
    // With no usable screen area the dialog keeps its new size and its position.
    const QRect avail = AvailableArea(owner ? *owner : *this);
    if (avail.isEmpty())
        return;
    const QMargins frame = WindowFrame(*this);
    // Position and size include the window frame, as move does. Contents of 800 x 600 with a frame
    // of 1 left, right and below and 30 above count as 802 x 631.
    TPlaceRect win{x(), y(), width() + frame.left() + frame.right(), height() + frame.top() + frame.bottom()};
    // Never beyond the screen's edges: OK and the converter stay reachable.
    const TPlaceRect area = Place(avail);
    win = CENTRE && owner ? CENTREDINSIDE(win, Place(owner->frameGeometry()), area) : KEEPINSIDE(win, area);
    move(win.X, win.Y);
}

// --- Language and the round trip ----------------------------------------------------

void TFCoilData::ApplyLanguageTexts()
{
    // Separator and notation are read from the model again, as they may have changed since the
    // dialog was built, and are set before the texts are formed.
    form_.DEZITRENN = m_.DEZITRENN;
    form_.NOTATION = WINDOWNOTATION(m_.DEZITRENN, m_.LANGUAGENUM);
    form_.ApplyLanguageTexts(m_.LAMAB);
    Refresh();
}

// Runs one edit. The free function of the same name does the work on the model and form_ and calls
// back here to show the dialog; the tw:: is needed because this method hides that name.
TCoilEditResult TFCoilData::COILDATAEDIT(const TCoilEditCall &CALL)
{
    return tw::COILDATAEDIT(m_, form_, CALL, [this] {
        // The widgets must show the form before the size is measured and before the first open
        // field is looked for, as both depend on what is visible and enabled.
        Refresh();
        FitToContents(true);
        // The keyboard starts in the first field open to the user: the name,
        // or in caller mode the first that the calling program leaves open.
        FocusFirstField(*this);
        // Blocks until the dialog closes. Its result is not passed on, since the callback returns
        // nothing; the free function carries on from the state in form_.
        exec();
        Refresh();
    });
}

}  // namespace tw
