#ifndef ORVMULTICASTSTREAMPACER_H
#define ORVMULTICASTSTREAMPACER_H

#include "orvframework_export.h"

#include <QtCore/QByteArray>
#include <QtCore/QtGlobal>

#include <vector>

class OrvDatagramSink;
class OrvMonotonicClock;
class QIODevice;

// Cuts a transport stream into datagrams of up to 43 packets and schedules
// them by the stream's own PCRs. No thread, no socket: the caller reads
// the clock through processQuant and sleeps until the next send time.
class ORVFRAMEWORK_EXPORT OrvMulticastStreamPacer
{
public:
    enum {
        PacketSize = 188,
        PacketsPerDatagram = 43,
        PcrLookAhead = 44,
        BlockSize = 524288
    };
    enum Result {
        Sent = 0,
        NoData = -2,
        EndOfStream = -3,
        // The stream broke off: a read failed before its end.
        StreamFailed = -4
    };

    // stream: not owned, opened by the caller; may be null (ends at once).
    explicit OrvMulticastStreamPacer(QIODevice *stream);
    ~OrvMulticastStreamPacer();
    OrvMulticastStreamPacer(const OrvMulticastStreamPacer &) = delete;
    OrvMulticastStreamPacer &operator=(const OrvMulticastStreamPacer &) = delete;

    void setStream(QIODevice *stream) { m_stream = stream; }
    // Back to the start of a stream: no data, no PCRs, no schedule.
    void initContext();

    // One datagram at most. nextSendTime (µs of the clock) is set after a
    // send; delay is taken off every send time.
    int processQuant(qint64 *nextSendTime, const OrvMonotonicClock &clock, OrvDatagramSink &sink, qint64 delay = 0);

    // Moves the schedule later, after a pause of the caller.
    void shiftSchedule(qint64 microseconds);

    double timePerPacket() const { return m_timePerPacket; }
    qint64 packetsSent() const { return m_packetsSent; }
    int pcrPid() const { return m_pcrPid; }
    // The stream's first PAT and first PMT packets, empty until seen.
    QByteArray firstPat() const { return m_firstPat; }
    QByteArray firstPmt() const { return m_firstPmt; }

private:
    // 1 bytes added, 0 none yet, -1 the stream has ended or failed (which
    // the ended and failed flags then tell).
    int readMore();
    qint64 wholePackets() const { return qint64(m_data.size() - m_offset) / PacketSize; }
    const uint8_t *packetAt(qint64 absolute) const;
    void capturePsi();
    // -2 when data needed for the search has not come.
    int findNextPcr(qint64 now);
    void advanceSchedule(qint64 count);

    QIODevice *m_stream;
    std::vector<char> m_data;
    std::vector<char> m_readBuffer; // one block, read into before appending
    size_t m_offset = 0;            // first unsent byte in m_data
    bool m_ended = false;
    bool m_failed = false;
    bool m_psiCaptured = false;
    QByteArray m_firstPat;
    QByteArray m_firstPmt;
    int m_pmtPid = -1;

    qint64 m_startTime = 0; // 0: not started
    double m_scheduledOffset = 0;
    double m_timePerPacket = 0;
    double m_pcrTargetOffset = 0;
    int m_pcrPid = -1;
    qint64 m_lastPcr = 0; // units of 1/45,000 s
    qint64 m_lastPcrPacket = -1;
    qint64 m_refPacket = -1; // the previous PCR's packet, while a rate correction is due
    qint64 m_packetsSent = 0;
    qint64 m_searchedUpTo = 0; // packets before this one hold no newer PCR
    qint64 m_noDataSince = 0;
};

#endif // ORVMULTICASTSTREAMPACER_H
