// What the single-coil solvers and the row-block marches use of the model.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/coolant_table.h"
#include "engine/host.h"
#include "engine/model.h"

namespace tw {

// The single-coil solvers' view of the model: the stop poll (the window's
// events, the stop flag, the action code it resets), the work counters, the
// run's coolant table, and the table and switches they read. Every field
// refers to one held elsewhere. Where a solver is called with the model, the
// model converts to its context here, so a solve polls, counts and caches in
// the model as it always did.
struct TSolverContext {
    TSolverContext(TModel &M)  // NOLINT(google-explicit-constructor): a model is a context
        : TSolverContext(*M.Host, M.BERECHNUNGSTOP, M.NEXTACTION, M.COUNTERS, M.COOLANT, M.CARTER,
                         M.DEZITRENN, M.FStartUp.NoVarnik)
    {
    }
    TSolverContext(THost &HOST_, bool &BERECHNUNGSTOP_, std::string &NEXTACTION_, TWorkCounters &COUNTERS_,
                   std::shared_ptr<TCoolantTable> &COOLANT_, const TRangeArray<double, 1, 11> &CARTER_,
                   const std::string &DEZITRENN_, const bool &NOVARNIK_)
        : HOST(HOST_),
          BERECHNUNGSTOP(BERECHNUNGSTOP_),
          NEXTACTION(NEXTACTION_),
          COUNTERS(COUNTERS_),
          COOLANT(COOLANT_),
          CARTER(CARTER_),
          DEZITRENN(DEZITRENN_),
          NOVARNIK(NOVARNIK_)
    {
    }

    THost &HOST;
    bool &BERECHNUNGSTOP;
    std::string &NEXTACTION;
    TWorkCounters &COUNTERS;
    std::shared_ptr<TCoolantTable> &COOLANT;
    const TRangeArray<double, 1, 11> &CARTER;  // casing length (mm) by header size index
    const std::string &DEZITRENN;
    const bool &NOVARNIK;  // the main window's hidden alternative tolerances
};

// The row-block marches' view of the model: the solvers' context, and the
// progress line, the block tolerance, the loop's air span, the joint-chain
// switch with the chain starts it remembers, and the area reserve factor a
// march sets. Built from the model where a driver calls a march.
struct TMarchContext : TSolverContext {
    TMarchContext(TModel &M)  // NOLINT(google-explicit-constructor): a model is a context
        : TSolverContext(M),
          PRMESS(M.FStartUp.PrMess),
          SUBCOILTOLERANCE(M.SUBCOILTOLERANCE),
          AIRMAXTEMP(M.AIRMAXTEMP),
          AIRMINTEMP(M.AIRMINTEMP),
          ROWBLOCKCHAIN(M.ROWBLOCKCHAIN),
          CHAINSTARTS(M.CHAINSTARTS),
          FAKTORFLACHRES(M.FAKTORFLACHRES)
    {
    }

    // Shows TEXT on the progress line, repainted at once with REPAINT.
    void Progress(const std::string &TEXT, bool REPAINT) const
    {
        PRMESS = TEXT;
        if (REPAINT)
            HOST.ProgressChanged();
    }

    std::string &PRMESS;
    const double &SUBCOILTOLERANCE;
    const double &AIRMAXTEMP, &AIRMINTEMP;  // the warm and the cold side's mean air inlet
    const bool &ROWBLOCKCHAIN;
    std::map<const TEingabeDaten *, std::vector<double>> &CHAINSTARTS;
    double &FAKTORFLACHRES;
};

}  // namespace tw
