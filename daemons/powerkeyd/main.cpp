// powerkeyd: reboots the device when the power key is held, watching a Linux
// input event device and the output of the LIRC irw client.
#include "daemon.h"
#include "options.h"

#include <cstdio>

int main(int argc, char **argv)
{
    const char *name = argc > 0 ? argv[0] : "powerkeyd";
    const powerkeyd::Options options = powerkeyd::parseOptions(argc, argv, stderr);
    if (options.show_help) {
        powerkeyd::printHelp(stdout, name);
        return 1;
    }
    setvbuf(stderr, nullptr, _IOLBF, 0);
    powerkeyd::Daemon daemon(options, name);
    daemon.run();
}
