#ifndef ORVLOCALPVRCONTROLLER_H
#define ORVLOCALPVRCONTROLLER_H

#include "livetv/orvlocalpvritem.h"
#include "core/orvid.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QUrl>

#include <memory>

class OrvLocalPVRControllerPrivate;

// Records programmes onto the internal disk through the device recorder.
// Keeps every recording (scheduled, recording, recorded, failed) in memory
// and in the table "LPVR_FILES02" of the database "data" in
// <disk mount path>/.lpvr/, with the media files beside it. Closed until
// restoreFromLocalStorage(); without an absolute mount path there is no
// local recording at all. Times are application time; GUI thread only.
class OrvLocalPVRController : public QObject
{
    Q_OBJECT
public:
    enum SheduleResult {
        Sheduled = 0,
        SheduleUnknownError = 1,
        SheduleOverlayError = 2,
        SheduleSpaceError = 3
    };
    // recordingError codes of the controller's own; others are the
    // recorder's stop reasons.
    enum ErrorCode {
        RecorderStartError = 1,
        OverlayError = 2,
        SpaceError = 3,
        SpaceAtStartError = 4
    };
    enum Status {
        StatusNone = 0,
        StatusScheduled = 1,
        StatusRecorded = 2,
        StatusError = 3
    };

    explicit OrvLocalPVRController(QObject *parent = nullptr);
    ~OrvLocalPVRController() override;

    bool isEnabled() const;
    // The recording folder, absolute and ending in "/"; empty without disk.
    QString recordingDirectory() const;
    void restoreFromLocalStorage();
    void removeUnfinishedRecords();
    void stopShedulerAndClearData();

    SheduleResult sheduleRecord(const OrvLocalPVRItem &item);
    bool cancelRecord(const OrvLocalPVRItem &item);
    bool cancelRecord(OrvId scheduleId);

    OrvLocalPVRItem findItem(OrvId scheduleId) const;
    int itemStatus(const OrvLocalPVRItem &item) const;
    int itemStatus(OrvId scheduleId) const;
    QList<OrvLocalPVRItem> sheduledRecords();
    QList<OrvLocalPVRItem> readyRecords();
    QList<OrvLocalPVRItem> recordedWithErrorRecords();
    QList<OrvLocalPVRItem> currentRecords();
    QList<OrvLocalPVRItem> overlayedItems(const OrvLocalPVRItem &item);
    int recorderConsumedBitrate();
    int recorderState();

    QString fileNameForItem(const OrvLocalPVRItem &item) const;
    QUrl fullPathToMediaFileForItem(const OrvLocalPVRItem &item) const;
    QUrl fullPathToMediaFileForItem(OrvId scheduleId) const;

    // Milliseconds the schedule timer is armed for; -1 when it is idle.
    int nextScheduleInterval() const;

Q_SIGNALS:
    void recordReady(OrvId scheduleId);
    void recordingError(OrvId scheduleId, int recorderError);

private:
    friend class OrvLocalPVRControllerPrivate;
    OrvLocalPVRControllerPrivate *d;
};

#endif // ORVLOCALPVRCONTROLLER_H
