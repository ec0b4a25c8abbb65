// TARNWELL_E2E_SANITIZED: defined in a build under the address or thread
// sanitizer, where the largest reference project runs too long for every check.
#pragma once

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TARNWELL_E2E_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARNWELL_E2E_SANITIZED 1
#endif
#endif
