#ifndef ORVTRANSCODEDEVICE_H
#define ORVTRANSCODEDEVICE_H

#include "orvframework_export.h"

#include <QtCore/QIODevice>
#include <QtCore/QPointer>
#include <QtCore/QString>

// A read-only filter over a source device that delivers another byte stream.
// The source stays the caller's; its readyRead() is passed on.
class ORVFRAMEWORK_EXPORT OrvTranscodeDevice : public QIODevice
{
    Q_OBJECT
public:
    explicit OrvTranscodeDevice(QIODevice *source, QObject *parent = nullptr);
    ~OrvTranscodeDevice() override;

    QIODevice *source() const { return m_source; }
    // The source's object name, "file" for an unnamed QFile.
    QString name() const { return m_name; }

protected:
    qint64 readData(char *data, qint64 maxSize) override = 0;
    qint64 writeData(const char *data, qint64 size) override = 0;

    // Opens the source with mode, or accepts it when already open with mode.
    bool openSource(OpenMode mode);

private:
    QPointer<QIODevice> m_source;
    QString m_name;
};

#endif // ORVTRANSCODEDEVICE_H
