/* A plain C client of libquendal.so: links the shared library through its
 * public header and checks texts, sentinels and a property. */
#include <math.h>
#include <stdio.h>
#include <string.h>

#include "quendal.h"

/* Calls the library from C in one straight pass through main: property values and their sentinels
   first, then the text functions, which share one buffer. A failed CHECK prints its place and
   condition, raises this counter and lets the pass go on, so one run can report several failures.
   The exit code is 0 only while the counter is still zero. */
static int failures = 0;

/* The do/while wrapper makes the macro one statement, so it also fits an unbraced if with an else. */
#define CHECK(cond)                                                                                                    \
    do {                                                                                                               \
        if (!(cond)) {                                                                                                 \
            fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond);                                   \
            ++failures;                                                                                                \
        }                                                                                                              \
    } while (0)

int main(void)
{
    char buf[128];
    const double rho = KT_RHO("1", 273.15, 100.0);
    CHECK(fabs(rho - 999.9453556) <= 999.9453556 * 1e-12);
    CHECK(fabs(KT_RHO("Wasser", 404.15, 100.0) - 933.9920808) <= 933.9920808 * 1e-12);
    /* Only 0.01 K above the temperature that still gave a density, so the two calls bracket
       water's upper limit. */
    CHECK(KT_RHO("1", 404.16, 100.0) == -998.0);
    {
        char beyond[16]; /* the number after the last data set */
        snprintf(beyond, sizeof beyond, "%d", (int)KT_COUNT() + 1);
        CHECK(KT_RHO(beyond, 300.0, 100.0) == -997.0);
        CHECK(KT_NAME(beyond, buf, sizeof buf - 1) == 5 && strcmp(buf, "n.a.") == 0);
    }
    CHECK(KT_RHO(NULL, 300.0, 100.0) == -997.0);
    CHECK(KT_TB("1", 0.0, 100.0) == -996.0);
    CHECK(KT_TFREEZ("1", 0.0, 100.0) == 273.15);
    CHECK(KT_CHECKLIMITS("1", 293.15, 100.0) == 0xFFFF);
    CHECK(KT_COUNT() >= 7);
    CHECK(KT_INDEX("KF") == 7);
    CHECK(KT_TMAX("5") == 423.15);
    CHECK(KT_KONZ("5", 213.15, 0.0) > 64.999 && KT_KONZ("5", 213.15, 0.0) < 65.001);

    /* Without a buffer the call returns the size needed: six letters of "Wasser" and the
       terminator. */
    CHECK(KT_NAME("1", NULL, 0) == 7);
    memset(buf, '#', sizeof buf);
    /* The size leaves out the terminator: 3 allows "Was" plus a zero byte, and the '#' after it
       proves that nothing more was written. */
    CHECK(KT_NAME("1", buf, 3) == 7 && memcmp(buf, "Was\0#", 5) == 0);
    CHECK(KT_OEM("Antifrogen N", buf, sizeof buf - 1) == 27 && strcmp(buf, "Clariant International LTD") == 0);
    CHECK(KT_ERROR(-997, buf, sizeof buf - 1) == 53 && strcmp(buf, "Kaeltetraeger nicht gefunden ! / Coolant not found !") == 0);
    CHECK(KT_ERROR(0, buf, sizeof buf - 1) == 1 && buf[0] == '\0');
    CHECK(KT_LOADERROR(buf, sizeof buf - 1) == 1 && buf[0] == '\0');
    {
        const int32_t n = KT_VERSION(buf, sizeof buf - 1);
        CHECK(n > 55 && n <= (int32_t)sizeof buf);
        CHECK(memcmp(buf, "Quendal 2.0.1.0, Stoffdatenbibliothek f\xFC" "r K\xE4ltetr\xE4ger, ", 55) == 0);
        /* The ending has 15 characters; with the terminator counted in n it starts 16 before the
           end. */
        CHECK(n > 16 && strcmp(buf + n - 16, " (Multi-Thread)") == 0);
    }
    if (failures == 0)
        printf("abi_test: all checks passed\n");
    return failures == 0 ? 0 : 1;
}
