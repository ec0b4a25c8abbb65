/*
 * Gathers one printout's texts by value but keeps only a pointer to the model, which must outlive
 * the result.
 */
#include "print/logic/print_source.h"

#include <utility>

namespace tw {

TPrintSource TakePrintSource(const TModel &model, const TMainWindow &window, std::string date,
                             std::string time)
{
    TPrintSource s;
    s.Model = &model;
    s.DrLang = FDrLang();
    s.Lang = FLang();
    s.Window = window;
    s.DEZITRENN = model.DEZITRENN;
    s.VyrCALL = model.VyrCALL;
    s.Date = std::move(date);
    s.Time = std::move(time);
    return s;
}

}  // namespace tw
