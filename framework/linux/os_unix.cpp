#include "linux/os.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern "C" {

void os_sleep(os_time_t sec, os_time_t usec)
{
    if (sec)
        sleep(unsigned(sec));
    if (usec)
        usleep(useconds_t(usec));
}

int os_get_reltime(struct os_reltime *t)
{
    // Falls back to the real-time clock for good once the monotonic one fails.
    static clockid_t clockId = CLOCK_MONOTONIC;
    struct timespec ts;
    for (;;) {
        if (clock_gettime(clockId, &ts) == 0) {
            t->sec = ts.tv_sec;
            t->usec = ts.tv_nsec / 1000;
            return 0;
        }
        if (clockId == CLOCK_MONOTONIC) {
            clockId = CLOCK_REALTIME;
            continue;
        }
        return -1;
    }
}

void *os_zalloc(size_t size)
{
    return calloc(1, size);
}

size_t os_strlcpy(char *dest, const char *src, size_t siz)
{
    const size_t length = strlen(src);
    if (siz != 0) {
        const size_t copied = length < siz - 1 ? length : siz - 1;
        memcpy(dest, src, copied);
        dest[copied] = '\0';
    }
    return length;
}

int os_get_time(struct os_time *t)
{
    struct timespec ts;
    if (clock_gettime(CLOCK_REALTIME, &ts) != 0)
        return -1;
    t->sec = ts.tv_sec;
    t->usec = ts.tv_nsec / 1000;
    return 0;
}

int os_mktime(int year, int month, int day, int hour, int min, int sec, os_time_t *t)
{
    if (year < 1970 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 || min < 0 || min > 59 || sec < 0
        || sec > 60)
        return -1;
    struct tm tm;
    memset(&tm, 0, sizeof(tm));
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = min;
    tm.tm_sec = sec;
    const time_t value = timegm(&tm);
    if (value == time_t(-1))
        return -1;
    *t = os_time_t(value);
    return 0;
}

int os_gmtime(os_time_t t, struct os_tm *tm)
{
    const time_t value = time_t(t);
    struct tm parts;
    if (!gmtime_r(&value, &parts))
        return -1;
    tm->sec = parts.tm_sec;
    tm->min = parts.tm_min;
    tm->hour = parts.tm_hour;
    tm->day = parts.tm_mday;
    tm->month = parts.tm_mon + 1;
    tm->year = parts.tm_year + 1900;
    return 0;
}

int os_daemonize(const char *pid_file)
{
    if (daemon(0, 0) != 0) {
        perror("daemon");
        return -1;
    }
    if (pid_file) {
        if (FILE *f = fopen(pid_file, "w")) {
            fprintf(f, "%u\n", unsigned(getpid()));
            fclose(f);
        }
    }
    return 0;
}

void os_daemonize_terminate(const char *pid_file)
{
    if (pid_file)
        unlink(pid_file);
}

int os_get_random(unsigned char *buf, size_t len)
{
    FILE *f = fopen("/dev/urandom", "rb");
    if (!f) {
        printf("Could not open /dev/urandom.\n");
        return -1;
    }
    const size_t got = fread(buf, 1, len, f);
    fclose(f);
    return got == len ? 0 : -1;
}

unsigned long os_random(void)
{
    return static_cast<unsigned long>(random());
}

char *os_rel2abs_path(const char *rel_path)
{
    if (!rel_path)
        return nullptr;
    if (rel_path[0] == '/')
        return strdup(rel_path);
    size_t size = 128;
    char *cwd = nullptr;
    for (int tries = 0; tries < 4; ++tries, size *= 2) {
        char *grown = static_cast<char *>(realloc(cwd, size));
        if (!grown)
            break;
        cwd = grown;
        if (getcwd(cwd, size)) {
            const size_t total = strlen(cwd) + 1 + strlen(rel_path) + 1;
            char *out = static_cast<char *>(malloc(total));
            if (out)
                snprintf(out, total, "%s/%s", cwd, rel_path);
            free(cwd);
            return out;
        }
        if (errno != ERANGE)
            break;
    }
    free(cwd);
    return nullptr;
}

int os_program_init(void)
{
    return 0;
}

void os_program_deinit(void)
{ }

int os_setenv(const char *name, const char *value, int overwrite)
{
    return setenv(name, value, overwrite);
}

int os_unsetenv(const char *name)
{
    return unsetenv(name);
}

char *os_readfile(const char *name, size_t *len)
{
    FILE *f = fopen(name, "rb");
    if (!f)
        return nullptr;
    char *buf = nullptr;
    if (fseek(f, 0, SEEK_END) == 0) {
        const long size = ftell(f);
        if (size >= 0 && fseek(f, 0, SEEK_SET) == 0) {
            buf = static_cast<char *>(malloc(size_t(size) + 1));
            if (buf && fread(buf, 1, size_t(size), f) != size_t(size)) {
                free(buf);
                buf = nullptr;
            } else if (buf) {
                *len = size_t(size);
            }
        }
    }
    fclose(f);
    return buf;
}

int os_file_exists(const char *fname)
{
    FILE *f = fopen(fname, "rb");
    if (!f)
        return 0;
    fclose(f);
    return 1;
}

int os_memcmp_const(const void *a, const void *b, size_t len)
{
    const unsigned char *left = static_cast<const unsigned char *>(a);
    const unsigned char *right = static_cast<const unsigned char *>(b);
    unsigned char diff = 0;
    for (size_t i = 0; i < len; ++i)
        diff |= left[i] ^ right[i];
    return diff;
}

int os_exec(const char *program, const char *arg, int wait_completion)
{
    // Split before forking: the child only execs.
    char *copy = strdup(arg ? arg : "");
    if (!copy)
        return -1;
    char *argv[31];
    int argc = 0;
    argv[argc++] = const_cast<char *>(program);
    char *save = nullptr;
    for (char *word = strtok_r(copy, " ", &save); word && argc < 30; word = strtok_r(nullptr, " ", &save))
        argv[argc++] = word;
    argv[argc] = nullptr;

    const pid_t pid = fork();
    if (pid < 0) {
        perror("fork");
        free(copy);
        return -1;
    }
    if (pid == 0) {
        execv(program, argv);
        perror("execv");
        _exit(0);
    }
    free(copy);
    if (wait_completion) {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    return 0;
}

} // extern "C"
