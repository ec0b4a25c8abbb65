/*
 * Turns the print options into an ordered list of page calls and prints it. Run calls each page
 * routine twice: first on a measuring canvas to learn its page count, then, after renumbering, on
 * the real target. A routine must therefore break pages the same way both times, or the page
 * numbers no longer fit. DOPRINTOUT and PRINTSCHEMATIC both select the printer before they hand a
 * plan to Run.
 */
#include "print/logic/printjob.h"

#include <algorithm>
#include <exception>

#include "engine/numtext.h"

namespace tw {
namespace {

// Keeps the loops over coils 1..n within MAXCOILS; a negative count becomes 0 and they do nothing.
int32_t CoilCount(int32_t n) { return std::clamp(n, 0, MAXCOILS); }

TPageCall Schematic(const char *code)
{
    TPageCall c;
    c.Routine = TPrintRoutine::Schematic;
    c.CURSCE = code;
    return c;
}

TPageCall Sheet(TPrintRoutine routine, int32_t modus, int32_t coil, const char *side,
                const TPrintOptions &o)
{
    TPageCall c;
    c.Routine = routine;
    c.MODUS = modus;
    c.ACCOILS = coil;
    c.ZLAL = side;
    c.MITPREIS = o.MITPREIS;
    c.MITMINMEDIA = o.MITMINMEDIA;
    return c;
}

}  // namespace

const TPageRoutine &TPageRoutines::For(TPrintRoutine routine) const
{
    switch (routine) {
    case TPrintRoutine::Schematic: return DOPRINTSCEMA;
    case TPrintRoutine::Data11: return DOPRINTDATA11;
    case TPrintRoutine::Single: return DOPRINTSINGLE;
    case TPrintRoutine::SingleZlOnly: return DOPRINTSINGLEZLONLY;
    case TPrintRoutine::SingleZlOnlyWinter: return DOPRINTSINGLEZLONLYWINTER;
    }
    // Reached only by a value outside the enumeration; a new routine needs its own case above or
    // it ends up here.
    return DOPRINTSINGLE;
}

// Names matter only when a side has more than one coil. With two supply coils and one exhaust coil
// all three are checked, and a name of blanks counts as missing.
bool COILTITLEMISSING(const TModel &model)
{
    const int32_t nzl = CoilCount(model.NUMCOILSZL);
    const int32_t nal = CoilCount(model.NUMCOILSAL);
    if (nzl <= 1 && nal <= 1) {
        return false;
    }
    for (int32_t n = 1; n <= nzl; ++n) {
        if (TRIMTEXT(model.ZLEGARR[n].COILNAME).empty()) {
            return true;
        }
    }
    for (int32_t n = 1; n <= nal; ++n) {
        if (TRIMTEXT(model.ALEGARR[n].COILNAME).empty()) {
            return true;
        }
    }
    return false;
}

bool HASZLONLYSHEET(const TEingabeDaten &record) { return !record.TAUSCHER1.empty(); }

// The SUB options drop only a case's schematic; its data sheets are still planned.
TPrintPlan PLANPRINTOUT(const TModel &model, const TPrintOptions &o)
{
    TPrintPlan plan;
    auto &calls = plan.Calls;
    const int32_t nzl = CoilCount(model.NUMCOILSZL);
    const int32_t nal = CoilCount(model.NUMCOILSAL);

    // Schematics; the freezing limit has none.
    if (o.WINTER && !o.SUBW) calls.push_back(Schematic("W"));
    if (o.WINTEREP && !o.SUBWEP) calls.push_back(Schematic("WEP"));
    if (o.SOMMER && !o.SUBS) calls.push_back(Schematic("S"));
    if (o.SOMMEREP && !o.SUBSEP) calls.push_back(Schematic("SEP"));
    if (o.SOMMERDRY && !o.SUBSOMMERDRY) calls.push_back(Schematic("DRY"));

    if (nzl == 1 && nal == 1) {
        // The order of this array is the print order, not the order of the case numbers: the
        // freezing limit (5) follows directly after 1.
        const std::pair<bool, int32_t> cases[] = {{o.WINTER, 1}, {o.WINTEREFG, 5}, {o.WINTEREP, 2},
                                                  {o.SOMMER, 3}, {o.SOMMEREP, 4}, {o.SOMMERDRY, 6}};
        for (const auto &[chosen, modus] : cases) {
            if (chosen) {
                calls.push_back(Sheet(TPrintRoutine::Data11, modus, 0, "", o));
            }
        }
    } else {
        // Supply coils come before exhaust coils: two and one give ZL 1, ZL 2, AL 1 for each case.
        auto everyCoil = [&](int32_t modus) {
            for (int32_t n = 1; n <= nzl; ++n) calls.push_back(Sheet(TPrintRoutine::Single, modus, n, "ZL", o));
            for (int32_t n = 1; n <= nal; ++n) calls.push_back(Sheet(TPrintRoutine::Single, modus, n, "AL", o));
        };
        // One pass serves both WINTER and WINTEREP: with both chosen, only case 2 is printed,
        // whose sheet takes records without and with feed. WINTEREFG adds its own pass for case 5
        // after it.
        if (o.WINTER || o.WINTEREP || o.WINTEREFG) {
            everyCoil(o.WINTEREP ? 2 : 1);
            if (o.WINTEREFG) {
                everyCoil(5);
            }
        }
        if (o.SOMMER || o.SOMMEREP) {
            everyCoil(o.SOMMEREP ? 4 : 3);
        }
        if (o.SOMMERDRY) {
            everyCoil(6);
        }
    }

    // The option is part of the loop condition, so nothing is added when it is off. These sheets
    // follow whichever branch ran above, and coils whose record has no TAUSCHER1 are passed over.
    for (int32_t n = 1; o.SEPZLONLY && n <= nzl; ++n) {
        if (HASZLONLYSHEET(model.SEPZLEGARRZLONLY[n])) {
            calls.push_back(Sheet(TPrintRoutine::SingleZlOnly, 0, n, "ZL", o));
        }
    }
    for (int32_t n = 1; o.WEPZLONLY && n <= nzl; ++n) {
        if (HASZLONLYSHEET(model.EPZLEGARRZLONLY[n])) {
            calls.push_back(Sheet(TPrintRoutine::SingleZlOnlyWinter, 0, n, "ZL", o));
        }
    }
    NUMBERPLAN(plan);
    return plan;
}

// Page counts of 1, 2 and 1 give the start pages 1, 2 and 4 and a total of 4. A count below 1 is
// taken as 1, and an empty plan gets a total of 0. The total is known only after the first loop,
// hence the second.
void NUMBERPLAN(TPrintPlan &plan)
{
    int32_t page = 1;
    for (TPageCall &c : plan.Calls) {
        c.ACSEITE = page;
        page += std::max(c.Pages, 1);
    }
    plan.MAXSEITE = page - 1;
    for (TPageCall &c : plan.Calls) {
        c.MAXSEITE = plan.MAXSEITE;
    }
}

namespace {

bool Listed(TPrinters &printers, const std::string &name)
{
    const auto names = printers.Names();
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Selects the named printer when it is not the current one; false (and the
// outcome names the printer) when it is not installed or cannot be selected.
bool Choose(TPrinters &printers, const std::string &name, TPrintOutcome &outcome)
{
    // An exception while listing or selecting is treated like a printer that is not installed:
    // both fall through to the failure below.
    try {
        if (Listed(printers, name)) {
            if (name != printers.Current()) {
                printers.Select(name);
            }
            return true;
        }
    } catch (const std::exception &) {
    }
    outcome.Failed = true;
    outcome.Error = name;
    return false;
}

// Prints the plan: each schematic as a landscape job of its own, then the
// sheets as one portrait job. A failure drops what is open and is reported.
TPrintOutcome Run(TPrintPlan plan, const TPrintSource &source, TPrinters &printers,
                  const TPageRoutines &routines)
{
    TPrintOutcome outcome;
    std::unique_ptr<TPrintTarget> target;
    try {
        target = printers.OpenTarget();
        // Without a target the outcome reports neither a printout nor a failure.
        if (!target) {
            return outcome;
        }
        // Lay every page out first, so continuation pages are counted.
        for (TPageCall &c : plan.Calls) {
            // The measuring canvas gets the real target's metrics for the page's orientation, so
            // that breaks fall where they will in print.
            TMeasuringCanvas measure(
                target->Metrics(c.Landscape() ? TPageOrientation::Landscape : TPageOrientation::Portrait));
            routines.For(c.Routine)(measure, source, c);
            c.Pages = measure.Pages;
        }
        // A sheet that runs over two pages moves every later start page and the total, so this has
        // to come before the first real page.
        NUMBERPLAN(plan);

        for (const TPageCall &c : plan.Calls) {
            if (c.Landscape()) {
                target->BeginJob(TPageOrientation::Landscape);
                routines.For(c.Routine)(target->Canvas(), source, c);
                target->EndJob();
                outcome.Printed = true;
            }
        }
        // Set once the portrait job is open: the first sheet begins the job, later ones begin a
        // new page. A plan of schematics alone opens no portrait job.
        bool afPage = false;
        for (const TPageCall &c : plan.Calls) {
            if (c.Landscape()) {
                continue;
            }
            if (afPage) {
                target->Canvas().NewPage();
            } else {
                target->BeginJob(TPageOrientation::Portrait);
            }
            routines.For(c.Routine)(target->Canvas(), source, c);
            afPage = true;
        }
        if (afPage) {
            target->EndJob();
            outcome.Printed = true;
        }
        target->Finish();
    } catch (const TPrintError &e) {
        // The target is still null when OpenTarget itself threw. Printed is not reset, so a
        // failure after a finished schematic reports both.
        if (target) {
            target->Abort();
        }
        outcome.Failed = true;
        outcome.Error = e.what();
        outcome.Reason = e.Reason;
    } catch (const std::exception &) {
        // Anything else that ends the printout is reported on the printer.
        if (target) {
            target->Abort();
        }
        outcome.Failed = true;
        outcome.Error = printers.Current();
    }
    return outcome;
}

}  // namespace

TPrintOutcome DOPRINTOUT(const TPrintOptions &options, const TPrintSource &source, TPrinters &printers,
                         const TPageRoutines &routines,
                         const std::function<bool(const std::string &, const std::string &)> &askMissingTitles)
{
    // The question is asked only when a name is missing, and declining it returns an empty outcome
    // before any printer is touched.
    if (COILTITLEMISSING(*source.Model) &&
        !askMissingTitles(source.Ui(LangKey::Frage), source.Ui(LangKey::TiTFehlt))) {
        return {};
    }
    TPrintPlan plan = PLANPRINTOUT(*source.Model, options);
    TPrintOutcome outcome;
    // The printer is chosen before the empty plan is tested, so an unknown printer is reported
    // even when there is nothing to print.
    if (!Choose(printers, options.PRNAME, outcome)) {
        return outcome;
    }
    if (plan.Calls.empty()) {
        return outcome;
    }
    return Run(std::move(plan), source, printers, routines);
}

TPrintOutcome PRINTSCHEMATIC(const std::string &CURSCE, const std::string &printerName,
                             const TPrintSource &source, TPrinters &printers, const TPageRoutines &routines)
{
    TPrintOutcome outcome;
    if (!Choose(printers, printerName, outcome)) {
        return outcome;
    }
    TPrintPlan plan;
    plan.Calls.push_back(Schematic(CURSCE.c_str()));
    NUMBERPLAN(plan);
    return Run(std::move(plan), source, printers, routines);
}

// True does not promise a page: with SEPZLONLY alone and no filled record, the plan is still
// empty.
bool AnyCaseChosen(const TPrintOptions &o)
{
    return o.WINTER || o.WINTEREFG || o.WINTEREP || o.SOMMER || o.SOMMEREP || o.SOMMERDRY || o.SEPZLONLY ||
           o.WEPZLONLY;
}

}  // namespace tw
