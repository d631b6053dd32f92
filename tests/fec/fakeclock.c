#define _GNU_SOURCE
#include "fakeclock.h"

#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

static int64_t offsetNs;

static int real_clock(clockid_t clk, struct timespec *tp)
{
    return (int)syscall(SYS_clock_gettime, clk, tp);
}

int clock_gettime(clockid_t clk, struct timespec *tp)
{
    const int rc = real_clock(clk, tp);
    if (rc != 0)
        return rc;
    int64_t ns = (int64_t)tp->tv_sec * 1000000000 + tp->tv_nsec + __atomic_load_n(&offsetNs, __ATOMIC_RELAXED);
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
