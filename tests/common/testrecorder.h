#ifndef TESTRECORDER_H
#define TESTRECORDER_H

// A recorder whose answers are plain fields: start() hands out the ids of
// nextIds in turn (then counts on from 100), or -1 while refuse is set;
// finish() reports a recording's end as the device would.

#include "player/orvrecorder.h"
#include "player/orvrecorder_p.h"

#include <QtCore/QList>

class TestRecorder : public OrvRecorder
{
public:
    explicit TestRecorder(QObject *parent = nullptr) : OrvRecorder(*new OrvRecorderPrivate, parent) { }

    bool refuse = false;
    QList<int> nextIds;
    QList<OrvRecorder::StartArguments> starts;
    QList<int> stops;

    int start(const OrvRecorder::StartArguments &args) override
    {
        starts.append(args);
        if (refuse)
            return -1;
        return nextIds.isEmpty() ? m_counter++ : nextIds.takeFirst();
    }
    int stop(int id) override
    {
        stops.append(id);
        return 0;
    }
    int sourceUrlToId(const QUrl &) const override { return -1; }
    QUrl idToSourceUrl(int) const override { return QUrl(); }
    int outputFilenameToId(const QString &) const override { return -1; }
    QString idToOutputFilename(int) const override { return QString(); }

    void finish(int id, OrvRecorder::StopReason reason) { Q_EMIT stopped(id, reason); }

private:
    int m_counter = 100;
};

#endif // TESTRECORDER_H
