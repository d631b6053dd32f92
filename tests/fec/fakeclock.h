/* Test double of the system clock: the library under test reads time
 * through clock_gettime() and time(); the definitions in fakeclock.c take
 * their place in the test process and add an offset the test moves. */
#ifndef FAKECLOCK_H
#define FAKECLOCK_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Stops every clock of the process: from then on only fakeclock_advance()
 * and fakeclock_reach() move them. */
void fakeclock_stop(void);
/* Lets the clocks run on from where they stood. */
void fakeclock_run(void);
/* Moves every clock of the process forward by ms milliseconds. */
void fakeclock_advance(uint32_t ms);
/* Moves the clocks forward so that the monotonic clock reads at least ms. */
void fakeclock_reach(uint32_t monotonicMs);
uint32_t fakeclock_monotonic_ms(void);

#ifdef __cplusplus
}
#endif

#endif
