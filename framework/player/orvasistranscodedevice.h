#ifndef ORVASISTRANSCODEDEVICE_H
#define ORVASISTRANSCODEDEVICE_H

#include "player/orvtranscodedevice.h"

// Passes its source through unchanged.
class ORVFRAMEWORK_EXPORT OrvAsIsTranscodeDevice : public OrvTranscodeDevice
{
    Q_OBJECT
public:
    explicit OrvAsIsTranscodeDevice(QIODevice *source, QObject *parent = nullptr);

    bool isSequential() const override;
    bool open(OpenMode mode) override;
    void close() override;
    qint64 pos() const override;
    qint64 size() const override;
    bool seek(qint64 position) override;
    bool atEnd() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;
};

#endif // ORVASISTRANSCODEDEVICE_H
