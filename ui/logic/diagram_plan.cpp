#include "ui/logic/diagram_plan.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/numtext.h"

namespace tw {

namespace {

std::optional<double> ReadTemp(const std::string &TX, const std::string &DEZITRENN)
{
    double v = 0.0;
    if (!TRYREADFLOAT(TRIMTEXT(TX), DEZITRENN, v) || !std::isfinite(v) || std::fabs(v) > kDiagramMaxTemp)
        return std::nullopt;
    return v;
}

int Px(double V) { return static_cast<int>(std::trunc(V)); }

std::string IntText(int N) { return std::to_string(N); }

}  // namespace

TDiagramPlan DIAGRAMPLAN(const TDiagramInputs &INPUTS, int W, int H, const std::string &DEZITRENN,
                         const std::function<TTextSize(const std::string &)> &TEXTSIZE)
{
    TDiagramPlan plan;
    const int axisY = Px(0.9 * H);
    const TDiagramLine tempAxis{0, axisY, Px(0.98 * W), axisY, 2, TDiagramPen::Black};
    const TDiagramLine rowAxis{Px(0.1 * W), H, Px(0.1 * W), Px(0.02 * H), 1, TDiagramPen::Black};
    plan.LINES = {tempAxis, rowAxis};
    plan.NOTE = {Px(0.12 * W), Px(0.1 * H), Px(0.84 * W), Px(0.75 * H)};
    plan.NOTETEXT = INPUTS.NOTE;

    const auto airOn = ReadTemp(INPUTS.AIRON, DEZITRENN);
    const auto airOff = ReadTemp(INPUTS.AIROFF, DEZITRENN);
    const auto medOn = ReadTemp(INPUTS.MEDON, DEZITRENN);
    const auto medOff = ReadTemp(INPUTS.MEDOFF, DEZITRENN);
    double rows = 0.0;
    // At least one pixel per row: beyond this the row grid has no room.
    const double maxRows = std::trunc(0.8 * H) - 2;
    if (!airOn || !airOff || !medOn || !medOff || !TRYREADFLOAT(TRIMTEXT(INPUTS.RR), DEZITRENN, rows) ||
        !std::isfinite(rows) || rows < 0.0 || rows > maxRows || W <= 0 || H <= 0)
        return plan;
    const int n = static_cast<int>(std::trunc(rows));
    plan.VALID = true;

    // Temperature range: a tenth of the span and one kelvin beyond the
    // extremes, Int cutting toward zero.
    double lo = std::min({*airOn, *airOff, *medOn, *medOff});
    double hi = std::max({*airOn, *airOff, *medOn, *medOff});
    const double r = hi - lo;
    lo = std::trunc(lo - 0.1 * r) - 1.0;
    hi = std::trunc(hi + 0.1 * r) + 1.0;
    plan.LO = lo;
    plan.HI = hi;

    const double k = std::trunc(0.8 * W) / (hi - lo);
    auto x = [&](double t) { return (t - lo) * k + 0.1 * W; };

    // Vertical grid from lo + 1 on, cut at the drawing's right edge.
    const long long gridCount = static_cast<long long>(std::trunc(std::fabs(lo) + hi));
    for (long long N = 1; N <= gridCount; ++N) {
        const int gx = Px(static_cast<double>(N) * k + 0.1 * W);
        if (gx >= W)
            break;
        plan.LINES.push_back({gx, Px(0.92 * H), gx, Px(0.1 * H), 1, TDiagramPen::Black});
        plan.GRIDX.push_back(gx);
    }

    // Temperature labels at the multiples of 5.
    for (int N = static_cast<int>(lo); N <= static_cast<int>(hi); ++N) {
        if (N % 5 != 0)
            continue;
        const std::string text = IntText(N);
        const TTextSize size = TEXTSIZE(text);
        plan.TEXTS.push_back({Px(x(N) - size.W / 2.0), Px(0.93 * H), text});
        plan.TEMPLABELS.push_back(text);
    }
    {
        const std::string unit = "\xC2\xB0" "C";
        const TTextSize size = TEXTSIZE(unit);
        plan.TEXTS.push_back({Px(0.94 * W), Px(0.89 * H - size.H), unit});
    }

    // Rows: n rows plus one above and below.
    const double m = std::trunc(0.8 * H) / (n + 2);
    auto y = [&](double i) { return 0.9 * H - i * m; };
    for (int i = 1; i <= n + 2; ++i) {
        const int gy = Px(y(i));
        plan.LINES.push_back({Px(0.08 * W), gy, Px(0.92 * W), gy, 1, TDiagramPen::Black});
        plan.ROWY.push_back(gy);
        if (i % 2 == 0) {
            const std::string text = IntText(i);
            const TTextSize size = TEXTSIZE(text);
            plan.TEXTS.push_back({Px(0.07 * W - size.W), Px(y(i) - size.H / 2.0), text});
            plan.ROWLABELS.push_back(text);
        }
    }
    plan.TEXTS.push_back({Px(0.11 * W), Px(0.01 * H), INPUTS.ROWS});

    // The air runs from the first row to the last; the medium enters at the
    // last row and leaves at the first.
    plan.AIR = {Px(x(*airOn)), Px(y(1)), Px(x(*airOff)), Px(y(n)), 3, TDiagramPen::Red};
    plan.MEDIUM = {Px(x(*medOn)), Px(y(n)), Px(x(*medOff)), Px(y(1)), 3, TDiagramPen::Blue};
    plan.LINES.push_back(plan.AIR);
    plan.LINES.push_back(plan.MEDIUM);
    return plan;
}

}  // namespace tw
