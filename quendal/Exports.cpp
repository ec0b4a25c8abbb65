// Temporary stand-in: every call reports an unknown coolant.
#include "quendal.h"

extern "C" int32_t KT_LOADERROR(char */*Buffer*/, uint32_t /*MaxLen*/) { return 0; }
extern "C" int32_t KT_ERROR(int32_t /*Code*/, char */*Buffer*/, uint32_t /*MaxLen*/) { return 0; }
extern "C" int32_t KT_VERSION(char */*Buffer*/, uint32_t /*MaxLen*/) { return 0; }
extern "C" int32_t KT_OEM(const char */*id*/, char */*Buffer*/, uint32_t /*MaxLen*/) { return 0; }
extern "C" uint16_t KT_CHECKLIMITS(const char */*id*/, double /*T*/, double /*x*/) { return 0; }
extern "C" int32_t KT_NAME(const char */*id*/, char */*Buffer*/, uint32_t /*MaxLen*/) { return 0; }
extern "C" int32_t KT_COUNT(void) { return 0; }
extern "C" int32_t KT_INDEX(const char */*id*/) { return 0; }
extern "C" double KT_XMAX(const char */*id*/) { return -997.0; }
extern "C" double KT_XMIN(const char */*id*/) { return -997.0; }
extern "C" double KT_TMAX(const char */*id*/) { return -997.0; }
extern "C" double KT_KONZ(const char */*id*/, double /*T*/, double /*unused*/) { return -997.0; }
extern "C" double KT_PRA(const char */*id*/, double /*T*/, double /*x*/) { return -997.0; }
extern "C" double KT_ATEMP(const char */*id*/, double /*T*/, double /*x*/) { return -997.0; }
extern "C" double KT_PB(const char */*id*/, double /*T*/, double /*x*/) { return -997.0; }
extern "C" double KT_TB(const char */*id*/, double /*T*/, double /*x*/) { return -997.0; }
extern "C" double KT_TFREEZ(const char */*id*/, double /*T*/, double /*x*/) { return -997.0; }
extern "C" double KT_KBETA(const char */*id*/, double /*T*/, double /*x*/) { return -997.0; }
extern "C" double KT_NUE(const char */*id*/, double /*T*/, double /*x*/) { return -997.0; }
extern "C" double KT_ETA(const char */*id*/, double /*T*/, double /*x*/) { return -997.0; }
extern "C" double KT_LAMBDA(const char */*id*/, double /*T*/, double /*x*/) { return -997.0; }
extern "C" double KT_CP(const char */*id*/, double /*T*/, double /*x*/) { return -997.0; }
extern "C" double KT_RHO(const char */*id*/, double /*T*/, double /*x*/) { return -997.0; }
extern "C" double KT_VSP(const char */*id*/, double /*T*/, double /*x*/) { return -997.0; }
