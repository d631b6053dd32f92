// Fuzz target for the readers of kernel text, the netlink route dump walk
// and the ping summary. The first byte chooses the reader.
#include "linux/netdiag.h"
#include "linux/orvlinuxkerneltext.h"
#include "linux/orvnetdiag.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray text(reinterpret_cast<const char *>(data) + 1, int(size - 1));
    const QString eth0 = QStringLiteral("eth0");
    switch (data[0] % 10) {
    case 0: {
        bool ok = false;
        (void)OrvLinuxKernelText::interfaceList(text, &ok);
        break;
    }
    case 1: {
        OrvStb::NetworkInterfaceStats stats;
        (void)OrvLinuxKernelText::interfaceCounters(text, eth0, &stats);
        (void)OrvLinuxKernelText::interfaceCounters(text, QStringLiteral("va"), &stats);
        break;
    }
    case 2: {
        QString missing;
        (void)OrvLinuxKernelText::defaultGateway(text, eth0, &missing);
        (void)OrvLinuxKernelText::defaultGateway(text, QStringLiteral("va"), &missing);
        break;
    }
    case 3: (void)OrvLinuxKernelText::nameServers(text); break;
    case 4: {
        OrvLinuxKernelText::WirelessLevelResult result;
        (void)OrvLinuxKernelText::isListedAsWireless(text, QStringLiteral("wlan0"));
        (void)OrvLinuxKernelText::wirelessQuality(text, QStringLiteral("wlan0"));
        (void)OrvLinuxKernelText::wirelessLevel(text, &result);
        break;
    }
    case 5:
        (void)OrvLinuxKernelText::cpuCounters(text);
        (void)OrvLinuxKernelText::cpuTotals(text);
        break;
    case 6: {
        OrvLinuxKernelText::MemoryInfo info;
        (void)OrvLinuxKernelText::memoryInfo(text, &info);
        break;
    }
    case 7: (void)OrvLinuxKernelText::attributeValue(text); break;
    case 8: (void)NetDiag::gatewayFromRouteDump(text); break;
    case 9: {
        OrvNetDiag::PingParams params;
        (void)OrvNetDiag::parsePingOutput(text, &params);
        break;
    }
    }
    return 0;
}
