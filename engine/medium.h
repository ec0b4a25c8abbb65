// Loop-medium properties (water or water/glycol) through the coolant library.
#pragma once

#include <string>

#include "engine/coolant_table.h"
#include "engine/model.h"
#include "engine/records.h"
#include "engine/solver_context.h"

namespace tw {

// Properties of the loop medium of coil record EINGABE. "xW" uses built-in
// water formulas at a reference temperature (with USEMIDTEMPPOOL the mean
// inlet air temperature of both sides' master lists); the media of kMedia ask
// the library at the mean of MEDON and MEDOFF, through the model's coolant
// table (within 1e-4 of the library's own answers). TME/TMA take MEDON/MEDOFF.
TMEDIUMDATEN GETMEDIUMDATEN(const TModel &m, const TEingabeDaten &EINGABE, bool USEMIDTEMPPOOL);
// The same at the record's own temperatures, through a solver's coolant table.
TMEDIUMDATEN GETMEDIUMDATEN(const TSolverContext &CTX, const TEingabeDaten &EINGABE);
// The same with the medium inlet MEDON and outlet MEDOFF in place of the
// record's (a solver's assumed outlet).
TMEDIUMDATEN GETMEDIUMDATEN(const TSolverContext &CTX, const TEingabeDaten &EINGABE, double MEDON, double MEDOFF);

// The library query for one coil record, asked of the library itself: the
// library id of its medium in kMedia (water at 100 %), else "Antifrogen N"; the temperature is kept above the freezing
// point and below the coolant's maximum. A property the library still
// refuses leaves its error value in FEHLER.
TMEDIUMDATEN STOFFWERTECLARIANT2(const TEingabeDaten &EINGABE);

// The run's coolant table of the medium of coil record EINGABE: the model's
// table when it holds that coolant and concentration, else a fresh one put in
// its place. GETMEDIUMDATEN reads the library media through it.
TCoolantTable &COOLANTTABLE(const TModel &m, const TEingabeDaten &EINGABE);

// Medium properties a coil solver can divide by: finite, positive and free
// of the coolant library's error values.
bool MEDIUMUSABLE(const TMEDIUMDATEN &MEDIUM);

// A coil solver's medium properties (GETMEDIUMDATEN) of its working record
// E, first at E's own medium temperatures, then at those a pass hands in,
// asked again only when the inlet or outlet has moved since they were last
// asked: the passes of a solve move the outlet only now and then.
class TSolverMedium {
public:
    TSolverMedium(const TSolverContext &CTX, const TEingabeDaten &E)
        : ctx_(CTX), e_(E), on_(E.MEDON), off_(E.MEDOFF), data_(GETMEDIUMDATEN(CTX, E))
    {
    }
    // The properties at medium inlet MEDON and outlet MEDOFF; true when usable.
    bool Update(double MEDON, double MEDOFF)
    {
        if (MEDON != on_ || MEDOFF != off_) {
            data_ = GETMEDIUMDATEN(ctx_, e_, MEDON, MEDOFF);
            on_ = MEDON;
            off_ = MEDOFF;
        }
        return MEDIUMUSABLE(data_);
    }
    const TMEDIUMDATEN &Data() const { return data_; }

private:
    const TSolverContext &ctx_;
    const TEingabeDaten &e_;
    double on_, off_;
    TMEDIUMDATEN data_;
};

// Freezing temperature in K of the glycol at the medium list's position
// MEDIUMINDEX (GlycolAt) at CONC %; library error values pass through unchanged.
double MEDIUMERSTARRTEMP(double TBEZUG, double CONC, int32_t MEDIUMINDEX);

// Freezing temperature in degC of the glycol at the medium list's position
// MEDIUMINDEX (GlycolAt) at CONC %; NaN when the library has none.
double MEDIUMFREEZINGTEMP(double CONC, int32_t MEDIUMINDEX);

// The freezing temperature shown in the main window's hint, in degC with one
// decimal and DEZITRENN: "0" for water, empty when the library has no value.
std::string FREEZINGHINTTEXT(double CONC, int32_t MEDIUMINDEX, const std::string &DEZITRENN);

// The library's text for the error value left in a medium record.
std::string MEDIUMFEHLERTEXT(const TMEDIUMDATEN &MEDIUM);

}  // namespace tw
