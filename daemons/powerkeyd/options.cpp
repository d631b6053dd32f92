#include "options.h"

#include <cstdlib>
#include <getopt.h>

namespace powerkeyd {

namespace {

enum LongOnly {
    EvdevOption = 1000,
    EvdevKeyOption
};

} // namespace

Options parseOptions(int argc, char **argv, std::FILE *err)
{
    static const option longOptions[] = {
        {"exec", required_argument, nullptr, 'e'},
        {"evdev", required_argument, nullptr, EvdevOption},
        {"key", required_argument, nullptr, 'k'},
        {"evdev-key", required_argument, nullptr, EvdevKeyOption},
        {"timeout", required_argument, nullptr, 't'},
        {"syslog", no_argument, nullptr, 's'},
        {"dry-run", no_argument, nullptr, 'd'},
        {"help", no_argument, nullptr, 'h'},
        {nullptr, 0, nullptr, 0},
    };

    Options options;
    const char *name = argc > 0 ? argv[0] : "powerkeyd";
    optind = 0; // glibc: start afresh, also when called again in one process
    opterr = 1;
    int c;
    while ((c = getopt_long(argc, argv, "e:k:t:sdh", longOptions, nullptr)) != -1) {
        switch (c) {
        case 'e':
            if (!*optarg) {
                std::fprintf(err, "%s: irw path can't be empty\n", name);
                options.show_help = true;
            }
            options.exec_cmd = optarg;
            break;
        case EvdevOption:
            if (!*optarg) {
                std::fprintf(err, "%s: evdev path can't be empty\n", name);
                options.show_help = true;
            }
            options.evdev_path = optarg;
            break;
        case 'k':
            if (!*optarg) {
                std::fprintf(err, "%s: reboot key can't be empty\n", name);
                options.show_help = true;
            }
            options.reboot_key = optarg;
            break;
        case EvdevKeyOption:
            if (!*optarg) {
                std::fprintf(err, "%s: evdev reboot key can't be empty\n", name);
                options.show_help = true;
                break;
            }
            options.evdev_reboot_key = std::atoi(optarg);
            if (options.evdev_reboot_key <= 0 || options.evdev_reboot_key >= EvdevKeyLimit) {
                std::fprintf(err, "%s: evdev reboot key range is (0; %d)\n", name, EvdevKeyLimit);
                options.show_help = true;
            }
            break;
        case 't':
            options.reboot_timeout = std::atoi(optarg);
            if (options.reboot_timeout <= 0) {
                std::fprintf(err, "%s: timeout can't be zero\n", name);
                options.show_help = true;
            }
            break;
        case 's': options.use_syslog = true; break;
        case 'd': options.dry_run = true; break;
        case 'h':
        default: options.show_help = true; break;
        }
    }
    return options;
}

void printHelp(std::FILE *out, const char *applicationName)
{
    std::fprintf(out, "Usage: %s [options]\n", applicationName);
    std::fputs("Command line options:\n", out);
    std::fprintf(out, "   --exec=<path>                 path to irw binary (default: %s)\n", DefaultExec);
    std::fprintf(out, "   --evdev=<path>                path to input event (default: %s)\n", DefaultEvdev);
    std::fprintf(out, "   --key=<name>                  power button name (default: \"%s\")\n", DefaultKey);
    std::fprintf(out, "   --evdev-key=N                 power button number (default: %d)\n", DefaultEvdevKey);
    std::fprintf(out, "   --timeout=<seconds>           timeout to reboot (default: %d)\n", DefaultTimeout);
    std::fputs("   --syslog                      outputs to syslog instead of stderr\n", out);
    std::fputs("   --dry-run                     do not reboot on timeout\n", out);
    std::fputs("   --help                        prints this help\n", out);
}

} // namespace powerkeyd
