#ifndef OS_H
#define OS_H

#include "orvframework_export.h"

#include <stddef.h>
#include <sys/types.h>

// Portable operating-system wrappers, exported under plain names.

#ifdef __cplusplus
extern "C" {
#endif

typedef long os_time_t;

struct os_time
{
    os_time_t sec;
    os_time_t usec;
};

struct os_reltime
{
    os_time_t sec;
    os_time_t usec;
};

struct os_tm
{
    int sec;
    int min;
    int hour;
    int day;
    int month;
    int year;
};

ORVFRAMEWORK_EXPORT void os_sleep(os_time_t sec, os_time_t usec);
ORVFRAMEWORK_EXPORT int os_get_reltime(struct os_reltime *t);
ORVFRAMEWORK_EXPORT void *os_zalloc(size_t size);
ORVFRAMEWORK_EXPORT size_t os_strlcpy(char *dest, const char *src, size_t siz);
ORVFRAMEWORK_EXPORT int os_get_time(struct os_time *t);
ORVFRAMEWORK_EXPORT int os_mktime(int year, int month, int day, int hour, int min, int sec, os_time_t *t);
ORVFRAMEWORK_EXPORT int os_gmtime(os_time_t t, struct os_tm *tm);
ORVFRAMEWORK_EXPORT int os_daemonize(const char *pid_file);
ORVFRAMEWORK_EXPORT void os_daemonize_terminate(const char *pid_file);
ORVFRAMEWORK_EXPORT int os_get_random(unsigned char *buf, size_t len);
ORVFRAMEWORK_EXPORT unsigned long os_random(void);
ORVFRAMEWORK_EXPORT char *os_rel2abs_path(const char *rel_path);
ORVFRAMEWORK_EXPORT int os_program_init(void);
ORVFRAMEWORK_EXPORT void os_program_deinit(void);
ORVFRAMEWORK_EXPORT int os_setenv(const char *name, const char *value, int overwrite);
ORVFRAMEWORK_EXPORT int os_unsetenv(const char *name);
ORVFRAMEWORK_EXPORT char *os_readfile(const char *name, size_t *len);
ORVFRAMEWORK_EXPORT int os_file_exists(const char *fname);
ORVFRAMEWORK_EXPORT int os_memcmp_const(const void *a, const void *b, size_t len);
ORVFRAMEWORK_EXPORT int os_exec(const char *program, const char *arg, int wait_completion);

#ifdef __cplusplus
}
#endif

#endif // OS_H
