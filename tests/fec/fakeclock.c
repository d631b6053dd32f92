#define _GNU_SOURCE
#include "fakeclock.h"

#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

enum { StoppableClocks = 12 };

static int64_t offsetNs;
/* Real time that passed while the clocks stood still. */
static int64_t stoppedNs;
/* While stopped, each clock's reading at the stop (before the offset). */
static int stopped;
static int64_t stoppedAt[StoppableClocks];

static int real_clock(clockid_t clk, struct timespec *tp)
{
    return (int)syscall(SYS_clock_gettime, clk, tp);
}

static int stoppable(clockid_t clk)
{
    return clk >= 0 && clk < StoppableClocks && clk != CLOCK_PROCESS_CPUTIME_ID && clk != CLOCK_THREAD_CPUTIME_ID;
}

static int64_t run_clock_ns(clockid_t clk)
{
    struct timespec ts;
    if (real_clock(clk, &ts) != 0)
        return 0;
    return (int64_t)ts.tv_sec * 1000000000 + ts.tv_nsec - __atomic_load_n(&stoppedNs, __ATOMIC_ACQUIRE);
}

int clock_gettime(clockid_t clk, struct timespec *tp)
{
    int64_t ns;
    if (stoppable(clk) && __atomic_load_n(&stopped, __ATOMIC_ACQUIRE)) {
        ns = stoppedAt[clk];
    } else {
        const int rc = real_clock(clk, tp);
        if (rc != 0)
            return rc;
        ns = (int64_t)tp->tv_sec * 1000000000 + tp->tv_nsec - __atomic_load_n(&stoppedNs, __ATOMIC_ACQUIRE);
    }
    ns += __atomic_load_n(&offsetNs, __ATOMIC_RELAXED);
    tp->tv_sec = (time_t)(ns / 1000000000);
    tp->tv_nsec = (long)(ns % 1000000000);
    return 0;
}

time_t time(time_t *out)
{
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    if (out)
        *out = ts.tv_sec;
    return ts.tv_sec;
}

void fakeclock_advance(uint32_t ms)
{
    __atomic_add_fetch(&offsetNs, (int64_t)ms * 1000000, __ATOMIC_RELAXED);
}

void fakeclock_stop(void)
{
    if (__atomic_load_n(&stopped, __ATOMIC_ACQUIRE))
        return;
    for (clockid_t clk = 0; clk < StoppableClocks; ++clk) {
        if (stoppable(clk))
            stoppedAt[clk] = run_clock_ns(clk);
    }
    __atomic_store_n(&stopped, 1, __ATOMIC_RELEASE);
}

void fakeclock_run(void)
{
    if (!__atomic_load_n(&stopped, __ATOMIC_ACQUIRE))
        return;
    /* Readers keep the stopped values until the clocks run on from them. */
    __atomic_add_fetch(&stoppedNs, run_clock_ns(CLOCK_MONOTONIC) - stoppedAt[CLOCK_MONOTONIC], __ATOMIC_ACQ_REL);
    __atomic_store_n(&stopped, 0, __ATOMIC_RELEASE);
}

uint32_t fakeclock_monotonic_ms(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (uint32_t)ts.tv_sec * 1000u + (uint32_t)(ts.tv_nsec / 1000000);
}

void fakeclock_reach(uint32_t monotonicMs)
{
    const int32_t ahead = (int32_t)(monotonicMs - fakeclock_monotonic_ms());
    if (ahead > 0)
        fakeclock_advance((uint32_t)ahead);
}
