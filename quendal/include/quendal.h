/* Quendal: thermophysical properties of water and six water/glycol coolants.
 *
 * Plain C interface. Every function takes its arguments by value, never
 * allocates for the caller and never throws. Failures come back in-band:
 *   -996  property data missing or unusable
 *   -997  coolant id unknown (or its data set failed to load)
 *   -998  state outside the coolant's limits
 *
 * Coolant id: a zero-terminated 8-bit text, either the registry number
 * ("1" .. "7") or the coolant's name (case and blanks ignored, a unique
 * part of a name is enough). A null id counts as an empty text.
 * Temperatures are in kelvin, concentrations in percent.
 *
 * Text functions copy at most MaxLen bytes plus one terminating zero into
 * Buffer, which must therefore hold MaxLen + 1 bytes. They return the length
 * of the whole text including its terminator, even when the copy was cut
 * short. A null Buffer only measures.
 */
#ifndef QUENDAL_H
#define QUENDAL_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(QUENDAL_BUILDING)
#define QUENDAL_API __attribute__((visibility("default")))
#else
#define QUENDAL_API
#endif

/* The functions never throw; C++ callers may rely on it. */
#if defined(__cplusplus)
#define QUENDAL_NOEXCEPT noexcept
#else
#define QUENDAL_NOEXCEPT
#endif

QUENDAL_API int32_t KT_LOADERROR(char *Buffer, uint32_t MaxLen) QUENDAL_NOEXCEPT;
QUENDAL_API int32_t KT_ERROR(int32_t Code, char *Buffer, uint32_t MaxLen) QUENDAL_NOEXCEPT;
QUENDAL_API int32_t KT_VERSION(char *Buffer, uint32_t MaxLen) QUENDAL_NOEXCEPT;
QUENDAL_API int32_t KT_OEM(const char *id, char *Buffer, uint32_t MaxLen) QUENDAL_NOEXCEPT;
QUENDAL_API uint16_t KT_CHECKLIMITS(const char *id, double T, double x) QUENDAL_NOEXCEPT;
QUENDAL_API int32_t KT_NAME(const char *id, char *Buffer, uint32_t MaxLen) QUENDAL_NOEXCEPT;
QUENDAL_API int32_t KT_COUNT(void) QUENDAL_NOEXCEPT;
QUENDAL_API int32_t KT_INDEX(const char *id) QUENDAL_NOEXCEPT;
QUENDAL_API double KT_XMAX(const char *id) QUENDAL_NOEXCEPT;
QUENDAL_API double KT_XMIN(const char *id) QUENDAL_NOEXCEPT;
QUENDAL_API double KT_TMAX(const char *id) QUENDAL_NOEXCEPT;
QUENDAL_API double KT_KONZ(const char *id, double T, double unused) QUENDAL_NOEXCEPT;
QUENDAL_API double KT_PRA(const char *id, double T, double x) QUENDAL_NOEXCEPT;
QUENDAL_API double KT_ATEMP(const char *id, double T, double x) QUENDAL_NOEXCEPT;
QUENDAL_API double KT_PB(const char *id, double T, double x) QUENDAL_NOEXCEPT;
QUENDAL_API double KT_TB(const char *id, double T, double x) QUENDAL_NOEXCEPT;
QUENDAL_API double KT_TFREEZ(const char *id, double T, double x) QUENDAL_NOEXCEPT;
QUENDAL_API double KT_KBETA(const char *id, double T, double x) QUENDAL_NOEXCEPT;
QUENDAL_API double KT_NUE(const char *id, double T, double x) QUENDAL_NOEXCEPT;
QUENDAL_API double KT_ETA(const char *id, double T, double x) QUENDAL_NOEXCEPT;
QUENDAL_API double KT_LAMBDA(const char *id, double T, double x) QUENDAL_NOEXCEPT;
QUENDAL_API double KT_CP(const char *id, double T, double x) QUENDAL_NOEXCEPT;
QUENDAL_API double KT_RHO(const char *id, double T, double x) QUENDAL_NOEXCEPT;
QUENDAL_API double KT_VSP(const char *id, double T, double x) QUENDAL_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif /* QUENDAL_H */
