/*
 * Fills a new model's casing-length and fin-spacing tables and supplies its default host.
 */
#include "engine/model.h"

namespace tw {

THost &NullHost()
{
    // Built on first call, so even a static TModel gets a live host.
    static THost host;
    return host;
}

TModel::TModel()
{
    const double carter[] = {140, 140, 140, 140, 140, 140, 150, 160, 170, 190, 210};
    for (int i = 1; i <= 11; ++i)
        CARTER[i] = carter[i - 1];
    const double lamab[] = {1.6, 2.0, 2.5, 3.0, 4.0};
    for (int i = 1; i <= 5; ++i)
        LAMAB[i] = lamab[i - 1];
}

}  // namespace tw
