#ifndef ORVWATCHDEVHELPER_H
#define ORVWATCHDEVHELPER_H

#include "orvframework_export.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <memory>

// The hot-plug event source: block-device nodes appearing in and vanishing
// from the device root, read from inotify. waitForEvent() blocks until an
// event arrives or stop() is called from another thread.
class ORVFRAMEWORK_EXPORT WatchDevHelper
{
public:
    enum EventType {
        EventStopped = -2, // stop() was called, or the descriptor failed
        EventOther = -1,
        EventNone = 0,
        EventPartitionAdded = 1,
        EventPartitionRemoved = 2,
        EventDeviceAdded = 3,
        EventDeviceRemoved = 4
    };

    struct ORVFRAMEWORK_EXPORT Event
    {
        int type = EventNone;
        QString name;

        QString DeviceName() const;
        int PartitionIndex() const;
    };

    explicit WatchDevHelper(const QString &devRoot);
    virtual ~WatchDevHelper();
    WatchDevHelper(const WatchDevHelper &) = delete;
    WatchDevHelper &operator=(const WatchDevHelper &) = delete;

    bool isValid() const;
    Event WaitForEvent();
    // Wakes a blocked WaitForEvent() for good; safe from any thread.
    void stop();

    // Takes the next complete event of a raw inotify buffer; EventNone (named
    // "no device") when less than one event is left, and the rest is dropped.
    static Event takeEvent(const char *buffer, quint32 *pending, int *offset);
    // Names and kinds of a raw inotify mask.
    static int classify(const QString &name, quint32 mask);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

#endif // ORVWATCHDEVHELPER_H
