// The library's 24 exported functions: C linkage, never throwing, each a
// thin binding of the registry-level behaviour to the library's registry.
#include "quendal.h"

#include "quendal/BrineApi.h"
#include "quendal/Registry.h"

using namespace quendal;

namespace {
// Bindings that need coolant data come through here, so the first such call builds the registry
// and runs the loaders, and later calls only read it. The noexcept ends the program if building
// throws, so no exception can unwind into a C caller.
const TRegistry &Reg() noexcept { return Registry(); }
} // namespace

extern "C" {

int32_t KT_LOADERROR(char *Buffer, uint32_t MaxLen) noexcept { return api::LoadError(Reg(), Buffer, MaxLen); }
// Works from the code alone and passes no registry, so this binding does not itself trigger the
// loading of the data sets.
int32_t KT_ERROR(int32_t Code, char *Buffer, uint32_t MaxLen) noexcept
{
    return api::CopyText(api::ErrorText(Code), Buffer, MaxLen);
}
int32_t KT_VERSION(char *Buffer, uint32_t MaxLen) noexcept { return api::CopyText(api::VersionText(), Buffer, MaxLen); }
int32_t KT_OEM(const char *id, char *Buffer, uint32_t MaxLen) noexcept { return api::Oem(Reg(), id, Buffer, MaxLen); }
uint16_t KT_CHECKLIMITS(const char *id, double T, double x) noexcept { return api::CheckLimits(Reg(), id, T, x); }
int32_t KT_NAME(const char *id, char *Buffer, uint32_t MaxLen) noexcept { return api::Name(Reg(), id, Buffer, MaxLen); }
// Counts slots, not usable coolants: a data set that failed to load keeps its number, so the seven
// built-in entries give 7 either way.
int32_t KT_COUNT(void) noexcept { return Reg().BrineCount(); }
int32_t KT_INDEX(const char *id) noexcept { return api::Index(Reg(), id); }
double KT_XMAX(const char *id) noexcept { return api::XMax(Reg(), id); }
double KT_XMIN(const char *id) noexcept { return api::XMin(Reg(), id); }
double KT_TMAX(const char *id) noexcept { return api::TMaxKelvin(Reg(), id); }
// Only the id and T are passed on; callers may give any value for the third argument.
double KT_KONZ(const char *id, double T, double /*unused*/) noexcept { return api::Konz(Reg(), id, T); }
// The pointer to member selects the TBrine quantity, while the handling of id, T and x is shared
// through api::Property. A binding with the wrong member would still compile, so check the pair of
// names when adding one.
double KT_PRA(const char *id, double T, double x) noexcept { return api::Property(Reg(), id, T, x, &TBrine::Pra); }
double KT_ATEMP(const char *id, double T, double x) noexcept { return api::Property(Reg(), id, T, x, &TBrine::ATemp); }
double KT_PB(const char *id, double T, double x) noexcept { return api::Property(Reg(), id, T, x, &TBrine::Pb); }
// Tb and TFreez take the CurveKelvin route instead of Property, because their data set curves hold
// degC while this interface gives kelvin.
double KT_TB(const char *id, double T, double x) noexcept { return api::CurveKelvin(Reg(), id, T, x, &TBrine::Tb); }
double KT_TFREEZ(const char *id, double T, double x) noexcept
{
    return api::CurveKelvin(Reg(), id, T, x, &TBrine::TFreez);
}
double KT_KBETA(const char *id, double T, double x) noexcept { return api::Property(Reg(), id, T, x, &TBrine::KBeta); }
double KT_NUE(const char *id, double T, double x) noexcept { return api::Property(Reg(), id, T, x, &TBrine::Nue); }
double KT_ETA(const char *id, double T, double x) noexcept { return api::Property(Reg(), id, T, x, &TBrine::Eta); }
double KT_LAMBDA(const char *id, double T, double x) noexcept
{
    return api::Property(Reg(), id, T, x, &TBrine::Lambda);
}
double KT_CP(const char *id, double T, double x) noexcept { return api::Property(Reg(), id, T, x, &TBrine::Cp); }
double KT_RHO(const char *id, double T, double x) noexcept { return api::Property(Reg(), id, T, x, &TBrine::Rho); }
double KT_VSP(const char *id, double T, double x) noexcept { return api::Property(Reg(), id, T, x, &TBrine::Vsp); }

} // extern "C"
