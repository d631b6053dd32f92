#define _GNU_SOURCE
#include "caclient.h"

#include <dlfcn.h>
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

#define CACLIENT_VERSION "1.0.0"
#define TEXT_SETTING_SIZE 256
#define TRACE_LEVEL 3

typedef int (*GetClientUniqueIdFn)(const unsigned char **, int *);
typedef int (*FreeClientUniqueIdFn)(const unsigned char *);
typedef int (*OpenLogFn)(const char *);
typedef int (*NoArgIntFn)(void);
typedef void (*SetLogRolloverSizeFn)(int);
typedef void (*LogMessageFn)(const char *, const char *);
typedef void (*ExtraInitLogFn)(void);

/* Mangled names: the host program declares these two with C++ linkage. */
static const char getClientUniqueIdName[] = "_Z17GetClientUniqueIDPPKhPi";
static const char freeClientUniqueIdName[] = "_Z18FreeClientUniqueIDPKh";

typedef struct Callbacks {
    GetClientUniqueIdFn getClientUniqueId;
    FreeClientUniqueIdFn freeClientUniqueId;
    OpenLogFn openLog;
    NoArgIntFn closeLog;
    NoArgIntFn isOpen;
    SetLogRolloverSizeFn setLogRolloverSize;
    LogMessageFn logMessage;
    ExtraInitLogFn extraInitLog;
} Callbacks;

typedef struct Context {
    Callbacks callbacks;
    uint64_t deviceKey;
    uint64_t position;
    int keyReady;
    int iniFileStatus;
    int errorLevel;
    int port;
    int connectionRetries;
    int minKeyRetryInterval;
    char company[TEXT_SETTING_SIZE];
    char server[TEXT_SETTING_SIZE];
    char preferredVks[TEXT_SETTING_SIZE];
    char certStorePath[TEXT_SETTING_SIZE];
    unsigned char table[CACLIENT_KEY_TABLE_SIZE];
} Context;

typedef struct IniSettings {
    char logFile[TEXT_SETTING_SIZE];
    int logSize;
} IniSettings;

static void *lookup(const char *name, int *missing)
{
    void *symbol = dlsym(RTLD_DEFAULT, name);
    if (!symbol) {
        fprintf(stderr, "caclient: callback %s not found\n", name);
        *missing = 1;
    }
    return symbol;
}

static int resolveCallbacks(Callbacks *callbacks)
{
    int missing = 0;
    /* dlsym hands back object pointers; POSIX guarantees they convert. */
    *(void **)&callbacks->getClientUniqueId = lookup(getClientUniqueIdName, &missing);
    *(void **)&callbacks->freeClientUniqueId = lookup(freeClientUniqueIdName, &missing);
    *(void **)&callbacks->openLog = lookup("OpenLog", &missing);
    *(void **)&callbacks->closeLog = lookup("CloseLog", &missing);
    *(void **)&callbacks->isOpen = lookup("IsOpen", &missing);
    *(void **)&callbacks->setLogRolloverSize = lookup("SetLogRolloverSize", &missing);
    *(void **)&callbacks->logMessage = lookup("LogMessage", &missing);
    *(void **)&callbacks->extraInitLog = lookup("ExtraInitLog", &missing);
    return missing ? -1 : 0;
}

static void logLine(const Context *context, const char *format, ...)
{
    char text[512];
    va_list args;
    if (!context->callbacks.isOpen())
        return;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    context->callbacks.logMessage("caclient: ", text);
}

static char *trim(char *text)
{
    char *end;
    while (*text == ' ' || *text == '\t')
        ++text;
    end = text + strlen(text);
    while (end > text && (end[-1] == ' ' || end[-1] == '\t' || end[-1] == '\r' || end[-1] == '\n'))
        *--end = '\0';
    return text;
}

/* Reads the library's own keys; 0 on success, -1 when the file cannot be read. */
static int readIniFile(const char *path, IniSettings *settings)
{
    char line[1024];
    int inSection = 0;
    FILE *file = fopen(path, "re");
    if (!file)
        return -1;
    while (fgets(line, sizeof line, file)) {
        char *text = trim(line);
        char *equals;
        if (*text == '[') {
            inSection = strcmp(text, "[CACLIENT]") == 0;
            continue;
        }
        if (!inSection || *text == ';' || *text == '#')
            continue;
        equals = strchr(text, '=');
        if (!equals)
            continue;
        *equals = '\0';
        if (strcmp(trim(text), "LOGFILE") == 0)
            snprintf(settings->logFile, sizeof settings->logFile, "%s", trim(equals + 1));
        else if (strcmp(trim(text), "LOGSIZE") == 0)
            settings->logSize = atoi(trim(equals + 1));
    }
    fclose(file);
    return 0;
}

static uint64_t fnv1a64(const unsigned char *data, int length)
{
    uint64_t hash = 0xcbf29ce484222325ULL;
    int i;
    for (i = 0; i < length; ++i) {
        hash ^= data[i];
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

static uint64_t splitmix64(uint64_t *state)
{
    uint64_t z = (*state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

static void buildKeyTable(Context *context, uint64_t streamKey)
{
    uint64_t state = streamKey;
    int i, b;
    for (i = 0; i < CACLIENT_KEY_TABLE_SIZE; i += 8) {
        uint64_t value = splitmix64(&state);
        for (b = 0; b < 8; ++b)
            context->table[i + b] = (unsigned char)(value >> (8 * b));
    }
}

void *VMCreateContext(const char *iniFile, int mode)
{
    IniSettings settings;
    const unsigned char *id = NULL;
    int idLength = 0;
    Context *context;
    (void)mode;

    memset(&settings, 0, sizeof settings);
    strcpy(settings.logFile, "caclient.log");
    if (iniFile) {
        if (readIniFile(iniFile, &settings) != 0)
            return NULL;
    } else {
        readIniFile("./VERIMATRIX.INI", &settings);
    }

    context = calloc(1, sizeof *context);
    if (!context)
        return NULL;
    if (resolveCallbacks(&context->callbacks) != 0) {
        free(context);
        return NULL;
    }

    context->callbacks.extraInitLog();
    if (settings.logFile[0]) {
        context->callbacks.setLogRolloverSize(settings.logSize);
        context->callbacks.openLog(settings.logFile);
    }

    if (context->callbacks.getClientUniqueId(&id, &idLength) != 0 || !id || idLength <= 0) {
        logLine(context, "no client unique id, no context");
        free(context);
        return NULL;
    }
    context->deviceKey = fnv1a64(id, idLength);
    context->callbacks.freeClientUniqueId(id);
    logLine(context, "context created");
    return context;
}

int VMSetIniFileStatus(void *context, int status)
{
    if (!context)
        return VM_ERROR_INVALID_ARGUMENT;
    ((Context *)context)->iniFileStatus = status;
    return VM_OK;
}

static int setText(void *context, char *target, const char *value)
{
    if (!context || !value || !*value || strlen(value) >= TEXT_SETTING_SIZE)
        return VM_ERROR_INVALID_ARGUMENT;
    strcpy(target, value);
    return VM_OK;
}

int VMSetCompany(void *context, const char *company)
{
    return setText(context, context ? ((Context *)context)->company : NULL, company);
}

int VMSetServer(void *context, const char *address)
{
    return setText(context, context ? ((Context *)context)->server : NULL, address);
}

int VMSetPreferredVKS(void *context, const char *address)
{
    return setText(context, context ? ((Context *)context)->preferredVks : NULL, address);
}

int VMSetCertStorePath(void *context, const char *path)
{
    struct stat info;
    if (!path || stat(path, &info) != 0 || !S_ISDIR(info.st_mode))
        return VM_ERROR_INVALID_ARGUMENT;
    return setText(context, context ? ((Context *)context)->certStorePath : NULL, path);
}

int VMSetPort(void *context, int port)
{
    if (!context)
        return VM_ERROR_INVALID_ARGUMENT;
    ((Context *)context)->port = port;
    return VM_OK;
}

int VMSetErrorLevel(void *context, int level)
{
    if (!context)
        return VM_ERROR_INVALID_ARGUMENT;
    ((Context *)context)->errorLevel = level;
    return VM_OK;
}

int VMSetConnectionRetries(void *context, int retries)
{
    if (!context)
        return VM_ERROR_INVALID_ARGUMENT;
    ((Context *)context)->connectionRetries = retries;
    return VM_OK;
}

int VMSetMinKeyRetryInterval(void *context, int seconds)
{
    if (!context)
        return VM_ERROR_INVALID_ARGUMENT;
    ((Context *)context)->minKeyRetryInterval = seconds;
    return VM_OK;
}

void VMLogVersion(void *context)
{
    if (context)
        logLine(context, "version " CACLIENT_VERSION);
}

int VMDecryptStreamData(void *handle, unsigned char *data, int length, int *decoded)
{
    Context *context = handle;
    uint64_t position;
    int i = 0;

    if (!context || (!data && length > 0) || length < 0 || !decoded)
        return VM_ERROR_INVALID_ARGUMENT;
    if (!context->keyReady) {
        logLine(context, "decrypt without a stream key");
        return VM_ERROR_NO_STREAM_KEY;
    }
    if (context->errorLevel >= TRACE_LEVEL)
        logLine(context, "decrypt %d bytes at stream position %llu", length,
                (unsigned long long)context->position);

    /* Within one table run the key bytes are the table XOR one block byte;
     * a plain byte loop over the run lets the compiler vectorise it. */
    position = context->position;
    while (i < length) {
        const size_t tableOffset = (size_t)(position % CACLIENT_KEY_TABLE_SIZE);
        size_t run = CACLIENT_KEY_TABLE_SIZE - tableOffset;
        const unsigned char blockByte = (unsigned char)(position / CACLIENT_KEY_TABLE_SIZE);
        unsigned char *restrict target = data + i;
        const unsigned char *restrict key = context->table + tableOffset;
        size_t k;
        if (run > (size_t)(length - i))
            run = (size_t)(length - i);
        for (k = 0; k < run; ++k)
            target[k] ^= key[k] ^ blockByte;
        i += (int)run;
        position += run;
    }
    context->position = position;
    *decoded = length;
    return VM_OK;
}

int VMResetStream(void *handle)
{
    Context *context = handle;
    if (!context)
        return VM_ERROR_INVALID_ARGUMENT;
    context->position = 0;
    if (context->errorLevel >= TRACE_LEVEL)
        logLine(context, "stream reset");
    return VM_OK;
}

int VMIsControlPacket(void *handle, unsigned char *packet)
{
    Context *context = handle;
    uint64_t seed = 0;
    int b;

    if (!context || !packet)
        return -1;
    if (packet[0] != 0x47
        || memcmp(packet + CACLIENT_CONTROL_MARKER_OFFSET, CACLIENT_CONTROL_MARKER,
                  strlen(CACLIENT_CONTROL_MARKER)) != 0)
        return 0;
    for (b = 0; b < 8; ++b)
        seed |= (uint64_t)packet[CACLIENT_CONTROL_SEED_OFFSET + b] << (8 * b);
    buildKeyTable(context, context->deviceKey ^ seed);
    if (!context->keyReady)
        logLine(context, "stream key ready");
    context->keyReady = 1;
    return 1;
}

int VMIsStreamKeyReady(void *handle)
{
    Context *context = handle;
    if (!context)
        return -1;
    return context->keyReady ? 1 : 0;
}
