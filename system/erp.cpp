#include "system/erp.h"

#include <cmath>

#include "engine/numtext.h"
#include "engine/sizing_actions.h"
#include "system/en308.h"
#include "text/lang.h"

namespace tw {

std::string ERPACTION(double EFFERP, double MINERPEFF, const std::string &DEZITRENN)
{
    if (EFFERP < MINERPEFF)
        return ACTION_EFFLOW;
    if (MINERPEFF > 0.0 && EFFERP > MINERPEFF + 1.0)
        return "EFFHIGH[" + SRUNDEN(EFFERP, 2, 1, DEZITRENN) + "]";
    return ACTION_EXIT;
}

std::string BERECHNENKVSYSTEMERP(TModel &M, const TBalanceCoils &COILS)
{
    M.CHAINSTARTS.clear();  // no chain start from another case
    const double fzl = M.ERPFAKZL;
    const double fal = M.ERPFAKAL;
    const auto usable = [](double f) { return std::isfinite(f) && f > 0.0; };
    if (!usable(fzl) || !usable(fal)) {
        // Without a side total there is no common volume to rate at.
        M.FStartUp.WErP.clear();
        M.Host->ProgressChanged();
        return {};
    }

    const TRatingPoint point{LangKey::ErPHeat, LangKey::ErPCool, LangKey::UngenauErP, fzl, fal};
    const TRatingBalance bal = RATINGBALANCE(M, point, COILS);
    if (bal.END == TRatingEnd::Stopped)
        return {};
    if (bal.END == TRatingEnd::Frost) {
        NORATING(M, M.FStartUp.WErP, M.RWT525ERP, false);
        return FLang().text(LangKey::FrostMsg);
    }

    // Weighted by the volumes the drivers saw; the factor cancels out.
    double mean = NAN;
    if (!bal.ERRLASTCALC) {
        double vol = 0.0, sum = 0.0;
        for (int32_t n = 1; n <= M.NUMCOILSZL; ++n) {
            const TEingabeDaten &e = M.ZLARR[n];
            const double v = e.AIRVOLUME20 / fzl;
            vol += v;
            if (double t = 0.0; LASTOUTLET(e, t))
                sum += t * v;
        }
        if (vol > 0.0)
            mean = sum / vol;
    }
    const auto copyBack = [&] {
        for (int32_t n = 1; n <= M.NUMCOILSZL; ++n)
            M.ZLEGARR[n] = M.ZLARR[n];
        for (int32_t n = 1; n <= M.NUMCOILSAL; ++n)
            M.ALEGARR[n] = M.ALARR[n];
    };
    if (!std::isfinite(mean)) {
        // No efficiency for this design: nothing from it or an earlier pass
        // may stand, save the coils' error codes.
        copyBack();
        NORATING(M, M.FStartUp.WErP, M.RWT525ERP, false);
        return bal.RESULT;
    }
    M.RWT525ERP = mean;
    M.EFFERP = RATINGEFFICIENCY(mean);
    M.FStartUp.WErP = TRIMTEXT(NUMBERTEXT(M.EFFERP, M.DEZITRENN)) + " %";
    M.Host->ProgressChanged();
    M.NEXTACTION = ERPACTION(M.EFFERP, M.MINERPEFF, M.DEZITRENN);
    if (M.NEXTACTION == ACTION_EXIT)
        copyBack();
    return bal.RESULT;
}

}  // namespace tw
