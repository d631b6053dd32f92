// Fuzz target for device state schedules: the bytes are read as a schedule
// answer, the entries handed to a scheduler on a frozen clock, and the
// scheduler driven through its time-outs for a day and a half, with the
// stopped-playback notifications in between.
#include "livetv/sdpscheduleentry.h"
#include "livetv/sdpschedulereader.h"
#include "livetv/sdpschedulescheduler.h"
#include "core/orvtime.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_livetv_schedule";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    Q_UNUSED(app);

    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    QVector<Sdp::Schedule::Entry *> entries;
    Sdp::Schedule::ScheduleReader reader(&entries);
    if (!reader.readBytes(input))
        return 0;

    // Monday 06:00; the first byte moves the start through the day.
    const int startMinute = size > 0 ? (data[0] * 7) % 1440 : 360;
    orv_freezeTime(QDateTime(QDate(2026, 3, 2), QTime(0, 0)).addSecs(startMinute * 60));
    {
        // Outlives the scheduler, whose destructor still reports a change.
        int changes = 0;
        Sdp::Schedule::Scheduler scheduler;
        QObject::connect(&scheduler, &Sdp::Schedule::Scheduler::stbStateChanged, &scheduler,
                         [&changes](const Sdp::Schedule::StbState *current, const Sdp::Schedule::StbState *) {
                             if (current)
                                 (void)current->mediaUrl();
                             ++changes;
                         });
        scheduler.setScheduleAndRestart(entries);
        const QDateTime end = orv_currentDateTime().addSecs(36 * 3600);
        // States last at least a second; the step bound keeps one input short.
        for (int step = 0; step < 5000 && orv_currentDateTime() < end; ++step) {
            const qint64 interval = scheduler.timerInterval();
            if (interval < 0)
                break;
            orv_stepFrozenTime(qMax<qint64>(interval, 1));
            scheduler.onTimeout();
            if (const Sdp::Schedule::StbState *state = scheduler.currentStbState()) {
                if (step % 3 == 0)
                    scheduler.notifyVodPlaybackStopped(state->contentId());
                else if (step % 3 == 1)
                    scheduler.notifyMediaUrlPlaybackStopped(QString::fromUtf8(state->mediaUrl()));
            }
        }
    }
    orv_unfreezeTime();
    return 0;
}
