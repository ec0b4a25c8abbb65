// TBrine: one coolant (water or a water/glycol brine) with its texts,
// limits, freezing and boiling curves over the concentration and property
// grids over temperature and concentration. T in degC, x in percent.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "quendal/Interpol1D.h"
#include "quendal/Interpol2D.h"

namespace quendal {

// Sentinel results of the property methods and the exported functions.
constexpr double kNoData = -996.0;       // data missing or unusable
constexpr double kNotFound = -997.0;     // coolant id unknown
constexpr double kOutOfRange = -998.0;   // state outside the limits
constexpr double kGeneralError = -999.0; // has a text, returned by nothing

// 16-bit boolean of CheckLimits.
constexpr uint16_t kWithinLimits = 0xFFFF;
constexpr uint16_t kOutsideLimits = 0;

class TBrine {
public:
    TBrine() = default;
    TBrine(const TBrine &) = delete;
    TBrine &operator=(const TBrine &) = delete;

    int32_t Loaded = 0;
    std::string Name;
    std::string Maker;
    std::string DataVersion;
    std::string Source;
    std::chrono::year_month_day DataDate{};
    double XMin = 0;
    double XMax = 0;
    double TMax = 0;
    TInterpol1D FreezeCurve; // x % -> freezing temperature degC
    TInterpol1D BoilCurve;   // x % -> boiling temperature degC
    TInterpol2D CpTable;     // J/(kg K)
    TInterpol2D RhoTable;    // kg/m3
    TInterpol2D LambdaTable; // W/(m K)
    TInterpol2D NueTable;    // m2/s
    TInterpol2D PbTable;     // vapour pressure (no built-in data)

    double Rho(double T, double x) const;
    double Cp(double T, double x) const;
    double Lambda(double T, double x) const;
    double Nue(double T, double x) const;
    double Pb(double T, double x) const;
    double Vsp(double T, double x) const;
    double Eta(double T, double x) const;
    double KBeta(double T, double x) const;
    double ATemp(double T, double x) const;
    double Pra(double T, double x) const;
    double TFreez(double T, double x) const;
    double Tb(double T, double x) const;
    double Konz(double T) const;
    uint16_t CheckLimits(double T, double x) const;

private:
    double GridValue(const TInterpol2D &table, double T, double x) const;
    double CurveValue(const TInterpol1D &curve, double x) const;
    double FlatStretchKonz(double T) const;
};

} // namespace quendal
