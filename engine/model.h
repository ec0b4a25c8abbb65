// The project model: master coil lists, per-case lists, counts and the
// calculation state shared by the coil routines and the operating cases.
//
// The program holds one TModel; every calculation function takes it by
// reference, so tests build their own. The model never touches a window:
// the main-window values it reads and writes are plain fields (TMainWindow),
// and everything interactive goes through the THost callbacks.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/host.h"
#include "engine/price_fault.h"
#include "engine/records.h"
#include "engine/sizing_actions.h"

namespace tw {

constexpr int MAXCOILS = 32;
// Entries of a per-coil working array indexed by the coil number 1..MAXCOILS
// (entry 0 unused).
constexpr std::size_t COILSLOTS = MAXCOILS + 1;
// Most rows a coil may have: the row-block drivers hold 99 two-row blocks.
constexpr int MAXROWBLOCKS = 99;
constexpr int MAXROWS = 2 * MAXROWBLOCKS;

// A fixed-size array indexed Lo..Hi with a range check on every access.
template <class T, int Lo, int Hi>
class TRangeArray {
public:
    static constexpr int Low = Lo;
    static constexpr int High = Hi;

    T &operator[](int i) { return items_[offset(i)]; }
    const T &operator[](int i) const { return items_[offset(i)]; }

    bool operator==(const TRangeArray &) const = default;

private:
    static std::size_t offset(int i)
    {
        if (i < Lo || i > Hi)
            throw std::out_of_range("index " + std::to_string(i) + " outside " +
                                    std::to_string(Lo) + ".." + std::to_string(Hi));
        return static_cast<std::size_t>(i - Lo);
    }
    std::array<T, Hi - Lo + 1> items_{};
};

// One side's coils of one operating case, entries 1..32.
using TCoilList = TRangeArray<TEingabeDaten, 1, MAXCOILS>;

// Colour of the caller-mode return button.
enum class TBackColor { Yellow, Lime };

// Whether a calculation run is in progress (the Calculate button reads "stop").
enum class TRunState { Idle, Running };

// The main window's numeric inputs, parsed once per Calculate click from the
// edit texts; the calculation reads these, never the texts.
struct TMainWindowValues {
    double Edit1 = 20.0;  // supply reference air temperature, degC
    double Edit2 = 40.0;  // supply reference relative humidity, %
    double Edit3 = 20.0;  // exhaust reference air temperature, degC
    double Edit4 = 40.0;  // exhaust reference relative humidity, %
    double Edit5 = 30.0;  // glycol concentration, %
    double Edit6 = 0.0;   // altitude, m
    double Edit9 = 0.0;   // efficiency target, % (0 while CheckBox1 is unticked)
};

// The main window's calculation fields, as plain values. The window copies
// its widgets in before a run and mirrors the outputs afterwards.
struct TMainWindow {
    // Inputs, as typed.
    std::string Edit7;   // project name
    std::string Edit8;   // project description
    std::string Edit1;   // supply reference air temperature, degC
    std::string Edit2;   // supply reference relative humidity, %
    std::string Edit3;   // exhaust reference air temperature, degC
    std::string Edit4;   // exhaust reference relative humidity, %
    std::string Edit5;   // glycol concentration, %
    std::string Edit6;   // altitude, m
    std::string Edit9 = "68";  // efficiency target, % (read only with CheckBox1)
    int32_t ComboBox1 = 0;     // medium: its position in kMedia (engine/media.h)
    bool CheckBox1 = false;    // efficiency target on
    bool RadioButton5 = true;  // target rating point ErP
    bool RadioButton6 = false; // target rating point EN 308
    bool CheckBox2 = false;    // VDI 6022
    bool NoVarnik = false;     // hidden alternative start values and tolerances
    int32_t SlRechTol = 3;     // balance tolerance, Position / 10 K (1..6)

    // Outputs.
    std::string WWinter, WSommer, WEN308, WErP;  // efficiency texts, value + " %"
    bool WSommerVisible = true;
    std::string LbHClass;                        // heat-recovery class
    std::string TEN308Hint, WEN308Hint, TErPHint, WErPHint;
    bool RadioButton7Enabled = false;            // freezing-limit case selectable
    std::string PrMess;                          // progress text
    bool PrMessVisible = false;
    std::string PrMess2;                         // current sizing step
    bool PrMess2Visible = false;
    TBackColor BtBack2Vyr = TBackColor::Yellow;

    // Numeric inputs of the current run.
    TMainWindowValues Value;
};

class TCoolantTable;

// Work done by the calculation, counted for the benchmarks.
struct TWorkCounters {
    int64_t COILSOLVES = 0;     // single-coil solver calls
    int64_t COILEVALS = 0;      // row-block driver calls (whole-coil evaluations)
    int64_t BLOCKSOLVES = 0;    // single-coil solver calls made by the row-block marches
    int64_t BALANCECYCLES = 0;  // loop balance cycles of every case
};

// The whole model and calculation state of one program instance.
struct TModel {
    // Coil lists (entries 1..count of each side are valid).
    TCoilList ZLEGARR, ALEGARR;          // master lists; winter and rating-point results
    TCoilList EFGZLEGARR, EFGALEGARR;    // freezing limit
    TCoilList EPZLEGARR, EPALEGARR;      // winter with heat feed
    TCoilList EPZLEGARRZLONLY;           // winter heat feed, supply only
    TCoilList SZLEGARR, SALEGARR;        // summer
    TCoilList SEPZLEGARR, SEPALEGARR;    // summer with cold feed
    TCoilList SEPZLEGARRZLONLY;          // summer cold feed, supply only
    TCoilList SDRYZLEGARR, SDRYALEGARR;  // summer drying
    TCoilList ZLARR, ALARR;              // working copies, never stored
    int32_t NUMCOILSZL = 0;
    int32_t NUMCOILSAL = 0;

    // Program state.
    bool ISANDERS = false;         // project modified
    bool FREAD = false;            // a project file is being read
    bool BERECHNUNGSTOP = true;    // idle, or a stop was requested
    TRunState RUNSTATE = TRunState::Idle;
    std::string DEZITRENN = ".";   // the locale's decimal separator
    bool VyrCALL = false;          // started by the host program
    int32_t LANGUAGENUM = 3;       // 1 German, 2 Italian, 3 English
    std::string PROJEKTNAME;       // path of the current project file

    // Operating cases chosen for the next run.
    bool DOCALCEN308 = true;
    bool DOCALCERP = true;
    bool DOCALCWINTER = true;
    bool DOCALCWINTEREP = true;
    bool DOCALCWINTEREPZLONLY = false;
    bool DOCALCSUMMER = true;
    bool DOCALCSUMMEREP = true;
    bool DOCALCDRYSUMMER = true;

    // Start values of the calculation.
    double FAKTORFLACHRES = 1.0;
    double SUBCOILTOLERANCE = 0.005;
    // The row-block drivers first solve the medium temperatures between the
    // blocks together and march block by block only where that fails; off,
    // they march at once (tests of the march's own rules).
    bool ROWBLOCKCHAIN = true;
    // Warm start: each balancing case of a run (and each sizing pass) starts
    // from the loop temperatures of the last case of that run that balanced,
    // carried over as their places within that case's air span (0 at the
    // cold air inlet, 1 at the warm one), instead of the start values of its
    // own air temperatures. Off: every case starts cold.
    bool WARMSTART = false;
    // LASTLOOPHIGH and LASTLOOPLOW hold a loop of this run to start from:
    // set by each winter, summer and rating-point balance that ends without a
    // failed coil; cleared at the start of every run and where the places
    // cannot be taken (no air span, a value not finite).
    bool LASTLOOPVALID = false;
    // The medium temperatures between the row blocks of each coil's last
    // solved chain in the case in work, as shares of that chain's inlet
    // difference (medium inlet - air inlet) below its medium inlet, by the
    // coil's list entry: the coil's next chain starts from them. Every case
    // starts without.
    std::map<const TEingabeDaten *, std::vector<double>> CHAINSTARTS;
    double LASTLOOPHIGH = 0.0, LASTLOOPLOW = 0.0;  // places in the air span
    TRangeArray<double, 1, 11> CARTER{};   // casing length (mm) by header size index
    TRangeArray<double, 1, 5> LAMAB{};     // fin spacing steps, mm
    TRangeArray<std::array<double, 4>, 1, MAXCOILS> INITIALLAMABZL{}, INITIALLAMABAL{};
    double WRGBEZUGZLT = 20.0, WRGBEZUGALT = 20.0;
    double WRGBEZUGZLF = 40.0, WRGBEZUGALF = 40.0;
    double WRGBEZUGHOCH = 0.0;

    // Sizing protocol.
    std::string NEXTACTION = ACTION_EXIT;
    std::string LASTAUTOACTION;
    std::string LASTPAMOD;

    // Run results.
    double EFFWINTER = 0.0, EFFSOMMER = 0.0, EFF525 = 0.0, EFFERP = 0.0;
    double RWT525EN = 0.0, RWT525ERP = 0.0;
    std::string HCLASS_2012 = "-", HCLASS_2020 = "-";
    double MINENEFF = 0.0, MINERPEFF = 0.0;
    // Why the run's price query left prices missing (FAULT None: it did
    // not); cleared with the master lists' results.
    TPriceFailure PRICEFAILURE;

    // Set-up values shared with the operating cases.
    std::string MEDIKIND;
    double GLYCOLCONC = 0.0;
    double LUFTDRUCK = 0.0;   // hPa
    double AIRMAXTEMP = 0.0, AIRMINTEMP = 0.0, AIRMAXSTEMP = 0.0, AIRMINSTEMP = 0.0;
    double TOTVOLZL = 0.0, TOTVOLAL = 0.0, AVRVOL = 0.0;
    double ERPFAKZL = 1.0, ERPFAKAL = 1.0, AIRVOLRATIO = 1.0;
    int32_t NUMWINTERCALC = 0;
    bool ZUSATZENERGIEW = false, ZUSATZENERGIES = false;
    TRangeArray<double, 1, 99> QMEDZL{}, QMEDAL{}, DELTATZL{};
    // Set-up's own working values: automatic and preset flow sums per side,
    // the circuit count being tried and the medium speeds while sizing.
    double MEDZLAUTO = 0.0, MEDZLFIX = 0.0, MEDALAUTO = 0.0, MEDALFIX = 0.0;
    int32_t NCZL = 0, NCAL = 0;
    double MEDIUMSPEEDZL = 0.0, MEDIUMSPEEDAL = 0.0;

    // Loop-balance state of the operating case in work.
    double MEDIHIGH = 0.0, MEDILOW = 0.0, MEDIUMSPEED = 0.0;
    double EHON = 0.0, EHOFF = 0.0, KHON = 0.0, KHOFF = 0.0;
    double DIFFLOW = 0.0, DIFFHIGH = 0.0;
    double PWRZL = 0.0, PWRAL = 0.0;
    double MEDHIGHZL = 0.0, MEDHIGHAL = 0.0, MEDLOWZL = 0.0, MEDLOWAL = 0.0;
    bool BALANCED = false;
    int32_t ZYKLUSZAHLER = 0;
    TFLUIDDP DPMEDIUM;
    TMEDIUMDATEN MEDIUMDATEN, HLPMEDIUM;
    TGeomDaten GEODATENZL, GEODATENAL;

    // The main window's calculation fields and the window's callbacks.
    TMainWindow FStartUp;
    THost *Host = &NullHost();

    // The run's coolant table (the set-up drops it; the medium properties
    // fill it on first use). Copies of the model share it.
    mutable std::shared_ptr<TCoolantTable> COOLANT;
    TWorkCounters COUNTERS;

    TModel();
};

// Entries 1..count of one side.
inline bool ValidCoilIndex(int32_t count, int i) { return i >= 1 && i <= count; }

}  // namespace tw
