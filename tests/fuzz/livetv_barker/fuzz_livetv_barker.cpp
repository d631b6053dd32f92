// Fuzz target for barker guide answers: the bytes are read through the
// "barkerEpg" mapping, ordered by start as a load orders them, put into a
// guide, and the active and next programmes, the watcher's next change and
// the removal of finished programmes run over it at several times.
#include "livetv/orvbarkerepg.h"
#include "livetv/orvbarkerepgwatcher.h"
#include "core/orvtime.h"
#include "infrastructure/loaders/vesksdpxmlreader.h"
#include "infrastructure/loaders/veskxmlmappingfactory.h"
#include "platform/typed/sdpxmlmappings.h"
#include "platform/typed/veskobjlistadapter.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>

#include <algorithm>
#include <cstdint>

namespace {
typedef vesk::ObjListAdapter<QVector<Orv::BarkerProgramPOD *>, Orv::BarkerProgramPOD> ProgramAdapter;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_livetv_barker";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    Q_UNUSED(app);
    static bool registered = (Orv::registerSdpXmlMappings(), true);
    Q_UNUSED(registered);

    QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    QVector<Orv::BarkerProgramPOD *> programs;
    {
        QBuffer buffer(&input);
        buffer.open(QIODevice::ReadOnly);
        vesk::SdpXmlReader reader(g_xmlMappings.mapping(QStringLiteral("barkerEpg")));
        reader.setItemCreator(new ProgramAdapter(&programs));
        reader.read(&buffer);
    }
    std::stable_sort(programs.begin(), programs.end(),
                     [](const Orv::BarkerProgramPOD *a, const Orv::BarkerProgramPOD *b) { return a->sdate < b->sdate; });
    Orv::BarkerEpg epg;
    epg.setChannelId(5);
    for (Orv::BarkerProgramPOD *program : std::as_const(programs))
        epg.addProgram(program);

    Orv::BarkerEpgWatcher watcher;
    watcher.setEpg(&epg);
    QVector<unsigned int> times{0u, 1u, 0x7fffffffu, 0xffffffffu};
    for (int i = 0; i < epg.size(); ++i) {
        times << epg.programAt(i)->sdate << epg.programAt(i)->fdate;
        if (times.size() > 40)
            break;
    }
    for (unsigned int time : std::as_const(times)) {
        orv_freezeTime(QDateTime::fromSecsSinceEpoch(qint64(time), Qt::UTC));
        (void)epg.activeProgram();
        (void)epg.nextStartingProgram();
        (void)watcher.timeOfNearestProgramChange();
    }
    watcher.stop();
    if (!times.isEmpty())
        epg.removeProgramsFinishedBefore(QDateTime::fromSecsSinceEpoch(qint64(times.at(times.size() / 2)), Qt::UTC));
    (void)epg.activeProgram();
    orv_unfreezeTime();
    return 0;
}
