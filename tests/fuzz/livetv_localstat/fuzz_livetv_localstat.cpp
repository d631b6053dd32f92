// Fuzz target for channel statistics files: the bytes are read as the
// counters, written back and read again (the same counters must result),
// ranked at a dump without a profile (nothing is written), and split as an
// integer list.
#include "livetv/orvlocalchannelstatistics.h"
#include "infrastructure/helpers/orvsplitstring.h"
#include "servicedoubles.h"

#include <QtCore/QCoreApplication>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_livetv_localstat";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    Q_UNUSED(app);
    static TestProfiles noProfile;

    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    OrvLocalChannelStatistics statistics;
    statistics.setProfileSource(&noProfile);
    statistics.setStatisticsRoot(QStringLiteral("/nonexistent/"));
    statistics.setSerializedCounters(input);
    const QByteArray written = statistics.serializedCounters();
    OrvLocalChannelStatistics again;
    again.setSerializedCounters(written);
    if (again.serializedCounters().size() != written.size() || again.channelCount() != statistics.channelCount())
        std::abort();
    statistics.dumpeData();
    (void)statistics.topChannels(int(size % 7) - 1);

    (void)Utils::splitString(QString::fromUtf8(input), ",; ");
    return 0;
}
