// Behaviour of the 24 exported KT_ functions over a given registry, so that
// tests can run them on a registry with injected loaders. Exports.cpp binds
// them to the library's registry with C linkage. Nothing here allocates or
// throws; temperatures arrive in kelvin.
#pragma once

#include <cstdint>
#include <string_view>

#include "quendal/Brine.h"
#include "quendal/Registry.h"

namespace quendal::api {

constexpr double kKelvinOffset = 273.15;

// Copies at most MaxLen bytes of text (up to its first zero) and one zero
// into Buffer (which must hold MaxLen + 1 bytes); a null Buffer only
// measures. Returns the whole text's length plus one.
int32_t CopyText(std::string_view text, char *Buffer, uint32_t MaxLen) noexcept;

// The version text: "Quendal <version>, Stoffdatenbibliothek f\xFCr K\xE4ltetr\xE4ger, "
// + maker notice + " (Multi-Thread)", in 8-bit bytes.
std::string_view VersionText() noexcept;
// Message of a sentinel value; empty for any other code.
std::string_view ErrorText(int32_t Code) noexcept;

// The record selected by id, or null (unknown id or failed data set).
const TBrine *Resolve(const TRegistry &reg, const char *id) noexcept;

using TProperty = double (TBrine::*)(double, double) const;
// Property methods: -997 for an unknown id, else the method at T - 273.15.
double Property(const TRegistry &reg, const char *id, double T, double x, TProperty method) noexcept;
// TFreez / Tb in kelvin; sentinels come back unshifted.
double CurveKelvin(const TRegistry &reg, const char *id, double T, double x, TProperty method) noexcept;
double Konz(const TRegistry &reg, const char *id, double T) noexcept;
double TMaxKelvin(const TRegistry &reg, const char *id) noexcept;
double XMin(const TRegistry &reg, const char *id) noexcept;
double XMax(const TRegistry &reg, const char *id) noexcept;
uint16_t CheckLimits(const TRegistry &reg, const char *id, double T, double x) noexcept;
int32_t Index(const TRegistry &reg, const char *id) noexcept;
int32_t Name(const TRegistry &reg, const char *id, char *Buffer, uint32_t MaxLen) noexcept;
int32_t Oem(const TRegistry &reg, const char *id, char *Buffer, uint32_t MaxLen) noexcept;
int32_t LoadError(const TRegistry &reg, char *Buffer, uint32_t MaxLen) noexcept;

} // namespace quendal::api
