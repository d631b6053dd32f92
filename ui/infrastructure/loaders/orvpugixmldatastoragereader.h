#ifndef ORVPUGIXMLDATASTORAGEREADER_H
#define ORVPUGIXMLDATASTORAGEREADER_H

#include "infrastructure/loaders/orvabstractdatastoragereader.h"

class OrvPugiXmlDataStorageReaderPrivate;

// The DOM reader over pugixml: counts the answer's records in one pass over
// its bytes and refuses it there when they are over the budget (or the
// storage's cap), else parses it in place, checks its "code", then reads
// the records at once or in timer events of a few milliseconds each. A
// stepped read of a large answer counts and parses it on a pool thread, so
// that no turn of the event loop waits for the whole parse: read() then
// returns true at once and ready() tells the outcome, errors included.
class OrvPugiXmlDataStorageReader : public OrvAbstractDataStorageReader
{
    Q_OBJECT
public:
    OrvPugiXmlDataStorageReader();
    ~OrvPugiXmlDataStorageReader() override;

    void abort() override;
    bool read(QIODevice *device, bool stepped, bool deleteDevice) override;
    bool hasError() const override;
    QString errorString() const override;

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    Q_DECLARE_PRIVATE(OrvPugiXmlDataStorageReader)
};

#endif // ORVPUGIXMLDATASTORAGEREADER_H
