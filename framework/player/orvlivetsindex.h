#ifndef ORVLIVETSINDEX_H
#define ORVLIVETSINDEX_H

#include "orvframework_export.h"

#include <QtCore/QtGlobal>

#include <memory>

class QString;
class OrvLiveTSIndexPrivate;

// Turns a time position in a recorded transport-stream file into a byte
// offset. Time runs on the clock of the first program (the PCR PID of its
// PMT; without one, the PID of the first PCR) from its first PCR. The
// constructor finds the first and the last PCR and points across the file
// in between, so that a clock that wraps at 2^33 runs on and one that is
// reset (a step back, or a leap further than the bytes between can carry)
// is bridged. Each offset query bisects by interpolation between known
// (time, offset) points and keeps what it learns for later queries. The
// packet grid is found wherever the file starts or loses it. Files named
// "*.m2ts" have 192-byte packets whose first four bytes are skipped. Reads
// go in 128 KiB blocks.
class ORVFRAMEWORK_EXPORT OrvLiveTSIndex
{
public:
    enum ScanMethod {
        // The last PCR before the first PAT, or the first PCR after it.
        ScanMethod_NearPat = 0,
        // The first PCR of the first block, else as ScanMethod_NearPat.
        ScanMethod_FirstPcr = 1,
        ScanMethod_Seek = 2
    };

    explicit OrvLiveTSIndex(const QString &fileName);
    virtual ~OrvLiveTSIndex();

    // Seconds between the first and the last PCR; 0 when either is missing.
    float getDuration() const;
    // The offset of a PAT packet whose PCR lies within half a second of the
    // time (seconds from the start); 0 when none is found.
    qint64 getByteOffset(float seconds);
    // Scans from the file's current position; -1 when the file ends first.
    qint64 scanForPCR(ScanMethod method);

    qint64 startPCR() const;
    // The start PCR plus the duration: the end on a clock that neither
    // wraps nor breaks.
    qint64 endPCR() const;
    int packetSize() const;
    // Offset of the first PAT met by the last scan, relative to where it
    // started; -1 when none.
    qint64 patOffset() const;

private:
    Q_DISABLE_COPY(OrvLiveTSIndex)
    std::unique_ptr<OrvLiveTSIndexPrivate> d;
};

#endif // ORVLIVETSINDEX_H
