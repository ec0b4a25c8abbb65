/*
 * Answers queries about a coolant named by an id: Resolve turns the id into a record, the
 * temperature is shifted from kelvin to degC, and the record's method is called. Failures travel
 * as sentinel numbers, or as "n.a." for texts, and all texts leave through CopyText.
 */
#include "quendal/BrineApi.h"

#ifndef QUENDAL_VERSION_TEXT
#error "QUENDAL_VERSION_TEXT must be defined by the build"
#endif

namespace quendal::api {

namespace {
constexpr std::string_view kNotAvailable = "n.a.";
// "ue" and "ae" as the 8-bit codes 0xFC and 0xE4.
constexpr char kVersion[] = "Quendal " QUENDAL_VERSION_TEXT ", Stoffdatenbibliothek f\xFC"
                            "r K\xE4ltetr\xE4ger, (c) Tarnwell-Projekt (Multi-Thread)";
} // namespace

// "n.a." with MaxLen 2 writes "n.", then the zero, and returns 5; a result above MaxLen + 1
// therefore tells the caller that the text was cut.
int32_t CopyText(std::string_view text, char *Buffer, uint32_t MaxLen) noexcept
{
    if (Buffer) {
        uint32_t n = 0;
        while (n < MaxLen && n < text.size() && text[n] != '\0') {
            Buffer[n] = text[n];
            ++n;
        }
        Buffer[n] = '\0';
    }
    return static_cast<int32_t>(text.size() + 1);
}

// sizeof counts the closing zero, which CopyText adds itself, hence the minus one.
std::string_view VersionText() noexcept { return {kVersion, sizeof kVersion - 1}; }

std::string_view ErrorText(int32_t Code) noexcept
{
    switch (Code) {
    case -999:
        return "Allgemeiner Fehler ! / General error!";
    case -998:
        return "Parameter ausserhalb des zulaessigen Bereichs ! / Parameters out of permissible range !";
    case -997:
        return "Kaeltetraeger nicht gefunden ! / Coolant not found !";
    case -996:
        return "Stoffdaten nicht vorhanden ! / Parameters of Coolant nonexistent !";
    default:
        return {};
    }
}

const TBrine *Resolve(const TRegistry &reg, const char *id) noexcept { return reg.Brine(reg.FindBrine(id)); }

double Property(const TRegistry &reg, const char *id, double T, double x, TProperty method) noexcept
{
    const TBrine *b = Resolve(reg, id);
    // The method's own sentinels pass through, so a caller can tell an unknown id (-997) from a
    // state outside the limits (-998).
    return b ? (b->*method)(T - kKelvinOffset, x) : kNotFound;
}

double CurveKelvin(const TRegistry &reg, const char *id, double T, double x, TProperty method) noexcept
{
    const TBrine *b = Resolve(reg, id);
    if (!b)
        return kNotFound;
    const double r = (b->*method)(T - kKelvinOffset, x);
    // Sentinels lie far below absolute zero, so the comparison separates them: -20 becomes 253.15,
    // while -998 stays -998.
    return r > -273.16 ? r + kKelvinOffset : r;
}

double Konz(const TRegistry &reg, const char *id, double T) noexcept
{
    const TBrine *b = Resolve(reg, id);
    // The result is a concentration in percent or a sentinel, so only the input is shifted.
    return b ? b->Konz(T - kKelvinOffset) : kNotFound;
}

double TMaxKelvin(const TRegistry &reg, const char *id) noexcept
{
    const TBrine *b = Resolve(reg, id);
    return b ? b->TMax + kKelvinOffset : kNotFound;
}

double XMin(const TRegistry &reg, const char *id) noexcept
{
    const TBrine *b = Resolve(reg, id);
    return b ? b->XMin : kNotFound;
}

double XMax(const TRegistry &reg, const char *id) noexcept
{
    const TBrine *b = Resolve(reg, id);
    return b ? b->XMax : kNotFound;
}

uint16_t CheckLimits(const TRegistry &reg, const char *id, double T, double x) noexcept
{
    const TBrine *b = Resolve(reg, id);
    // An unknown id looks the same as a state outside the limits; Index tells them apart.
    return b ? b->CheckLimits(T - kKelvinOffset, x) : kOutsideLimits;
}

// A number whose data set failed to load selects nothing.
int32_t Index(const TRegistry &reg, const char *id) noexcept
{
    const int32_t i = reg.FindBrine(id);
    return reg.Brine(i) ? i : 0;
}

int32_t Name(const TRegistry &reg, const char *id, char *Buffer, uint32_t MaxLen) noexcept
{
    // Works on the number, not the record, so "n.a." means an unknown id only; Oem gives it for a
    // failed data set too.
    const int32_t i = reg.FindBrine(id);
    // A resolved number with an empty slot gives the empty name.
    return CopyText(i == 0 ? kNotAvailable : reg.BrineName(i), Buffer, MaxLen);
}

int32_t Oem(const TRegistry &reg, const char *id, char *Buffer, uint32_t MaxLen) noexcept
{
    const TBrine *b = Resolve(reg, id);
    return CopyText(b ? std::string_view(b->Maker) : kNotAvailable, Buffer, MaxLen);
}

int32_t LoadError(const TRegistry &reg, char *Buffer, uint32_t MaxLen) noexcept
{
    return CopyText(reg.LoadErrorText(), Buffer, MaxLen);
}

} // namespace quendal::api
