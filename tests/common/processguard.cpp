// Linked into every test program: the program adopts every process it
// starts, directly or not (it becomes their subreaper), and when it ends it
// fails if any of them is still running. The stragglers are killed, so a
// leak shows once and never piles up. The program itself ends with the run
// that started it: a stopped runner leaves no test behind, not even one
// stuck in a signal handler (Qt Test's stack dump on SIGTERM can deadlock
// on a lock the interrupted code held).

#include <dirent.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

pid_t g_owner = 0;

struct ProcessInfo
{
    pid_t parent = 0;
    char state = '?';
    std::string name;
};

std::map<pid_t, ProcessInfo> readProcesses()
{
    std::map<pid_t, ProcessInfo> processes;
    DIR *proc = ::opendir("/proc");
    if (!proc)
        return processes;
    while (dirent *entry = ::readdir(proc)) {
        char *end = nullptr;
        const long pid = std::strtol(entry->d_name, &end, 10);
        if (pid <= 0 || *end != '\0')
            continue;
        char path[64];
        std::snprintf(path, sizeof path, "/proc/%ld/stat", pid);
        FILE *file = std::fopen(path, "re");
        if (!file)
            continue;
        char line[1024];
        const size_t length = std::fread(line, 1, sizeof line - 1, file);
        std::fclose(file);
        line[length] = '\0';
        // "pid (name) state ppid ...": the name may hold anything, even ')'.
        char *open = std::strchr(line, '(');
        char *close = std::strrchr(line, ')');
        if (!open || !close || close < open)
            continue;
        ProcessInfo info;
        info.name.assign(open + 1, close);
        long parent = 0;
        if (std::sscanf(close + 1, " %c %ld", &info.state, &parent) != 2)
            continue;
        info.parent = pid_t(parent);
        processes[pid_t(pid)] = info;
    }
    ::closedir(proc);
    return processes;
}

// Every live process below the owner, zombies reaped on the way.
std::vector<std::pair<pid_t, ProcessInfo>> liveDescendants()
{
    while (::waitpid(-1, nullptr, WNOHANG) > 0) {
    }
    const std::map<pid_t, ProcessInfo> processes = readProcesses();
    std::vector<std::pair<pid_t, ProcessInfo>> found;
    for (const auto &[pid, info] : processes) {
        if (info.state == 'Z' || info.state == 'X')
            continue;
        pid_t ancestor = info.parent;
        for (int depth = 0; ancestor > 1 && depth < 64; ++depth) {
            if (ancestor == g_owner) {
                found.emplace_back(pid, info);
                break;
            }
            const auto up = processes.find(ancestor);
            if (up == processes.end())
                break;
            ancestor = up->second.parent;
        }
    }
    return found;
}

void pause(long milliseconds)
{
    timespec wait{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    ::nanosleep(&wait, nullptr);
}

__attribute__((constructor)) void adoptDescendants()
{
    g_owner = ::getpid();
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    const pid_t runner = ::getppid();
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The runner may have gone before the request was made.
    if (::getppid() != runner)
        ::_exit(1);
}

// Runs after main() and every static destructor of the program.
__attribute__((destructor)) void checkNoneLeft()
{
    if (::getpid() != g_owner) // a forked child ending
        return;
    // Processes told to stop just before the end get a moment to go.
    std::vector<std::pair<pid_t, ProcessInfo>> left = liveDescendants();
    for (int turn = 0; !left.empty() && turn < 100; ++turn) {
        pause(30);
        left = liveDescendants();
    }
    if (left.empty())
        return;
    for (const auto &[pid, info] : left)
        std::fprintf(stderr, "FAIL!  : process left running by the test: %d (%s)\n", int(pid), info.name.c_str());
    // Kill until none is left: children of a killed process come to us.
    for (int turn = 0; !left.empty() && turn < 100; ++turn) {
        for (const auto &entry : left)
            ::kill(entry.first, SIGKILL);
        pause(10);
        left = liveDescendants();
    }
    std::fflush(nullptr); // _exit() would drop what stdio still holds
    ::_exit(1);
}

} // namespace
