#ifndef FAKEDEVICE_H
#define FAKEDEVICE_H

// Doubles of the device and of the mass-storage side that the helpers use.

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

class FakeMassStorage : public OrvMassStorage
{
public:
    struct Device
    {
        int type = OtherConnection;
        QStringList mountPoints;
        QList<int> partitions;
    };
    QMap<QString, Device> devices; // kept in name order, as the manager does
    qint64 capacity = 0;
    qint64 used = 0;
    int usedReads = 0;
    int scans = 0;

    QStringList avalableDevices() const override
    {
        const_cast<FakeMassStorage *>(this)->scans++;
        return devices.keys();
    }
    int deviceConnectionType(const QString &device) const override { return devices.value(device).type; }
    QStringList deviceMountPoints(const QString &device) const override { return devices.value(device).mountPoints; }
    QList<int> partitionsIdList(const QString &device) const override { return devices.value(device).partitions; }
    qint64 partitionFSCapacity(const QString &, int) const override { return capacity; }
    qint64 partitionFSUsed(const QString &, int) const override
    {
        const_cast<FakeMassStorage *>(this)->usedReads++;
        return used;
    }
};

class FakeStorageController : public OrvStorageControllerInfo
{
public:
    QString hddDeviceName() const override { return QStringLiteral("sda"); }
    int hddMountPartition() const override { return 1; }
};

#endif // FAKEDEVICE_H
