#ifndef FAKEDEVICE_H
#define FAKEDEVICE_H

// Doubles of the device and of the storage controller that the helpers use;
// the mass-storage manager's double is in tests/common.

#include "fakemassstorage.h"
#include "infrastructure/helpers/orvmassstorage.h"
#include "core/orvstb.h"
#include "teststbbase.h"

#include <QtCore/QMap>
#include <QtNetwork/QHostAddress>

class FakeStb : public TestStbBase
{
public:
    FakeStb()
    {
        resolution = SD576;
        mac.clear();
        serialText.clear();
        model.clear();
        ip = QHostAddress();
        mask = QHostAddress();
    }

    QImage::Format preferred = QImage::Format_RGB16;
    bool canAccelerate = true;
    int extraBytesPerLine = 0; // graphics memory with padded lines
    int errors = 0;
    QList<QSize> requests;

    QImage::Format preferredAcceleratedImageFormat() const override { return preferred; }
    using OrvStb::createAcceleratedImage;
    QImage *createAcceleratedImage(int width, int height, QImage::Format format) override
    {
        requests << QSize(width, height);
        if (!canAccelerate) {
            ++errors;
            return nullptr;
        }
        if (extraBytesPerLine == 0)
            return new QImage(width, height, format);
        // Lines padded as a graphics driver may lay them out.
        const int bpl = QImage(width, 1, format).bytesPerLine() + extraBytesPerLine;
        m_buffers.append(QByteArray(bpl * height, char(0x5a)));
        return new QImage(reinterpret_cast<uchar *>(m_buffers.last().data()), width, height, bpl, format);
    }
    int createAcceleratedImageNumErrors() const override { return errors; }

private:
    QList<QByteArray> m_buffers;
};

class FakeStorageController : public OrvStorageControllerInfo
{
public:
    QString hddDeviceName() const override { return QStringLiteral("sda"); }
    int hddMountPartition() const override { return 1; }
};

#endif // FAKEDEVICE_H
