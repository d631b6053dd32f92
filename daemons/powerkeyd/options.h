#ifndef POWERKEYD_OPTIONS_H
#define POWERKEYD_OPTIONS_H

#include <cstdio>
#include <string>

namespace powerkeyd {

constexpr const char *DefaultExec = "/usr/bin/irw";
constexpr const char *DefaultEvdev = "/dev/input/event0";
constexpr const char *DefaultKey = "power";
constexpr int DefaultEvdevKey = 116; // the Linux power key
constexpr int EvdevKeyLimit = 767;
constexpr int DefaultTimeout = 5;

struct Options
{
    std::string exec_cmd = DefaultExec;
    std::string evdev_path = DefaultEvdev;
    std::string reboot_key = DefaultKey;
    int evdev_reboot_key = DefaultEvdevKey;
    int reboot_timeout = DefaultTimeout; // seconds
    bool use_syslog = false;
    bool dry_run = false;
    bool show_help = false;
};

// Reads the command line; problems are printed to err and set show_help.
Options parseOptions(int argc, char **argv, std::FILE *err);
// The usage text, with the built-in defaults.
void printHelp(std::FILE *out, const char *applicationName);

} // namespace powerkeyd

#endif // POWERKEYD_OPTIONS_H
