#ifndef TESTHDDSTORAGECONTROLLER_H
#define TESTHDDSTORAGECONTROLLER_H

// A storage controller whose internal hard disk is plain fields; it
// registers itself with the disk helpers while it lives.

#include "infrastructure/helpers/orvdiskhelpers.h"
#include "infrastructure/helpers/orvmassstorage.h"

#include <QtCore/QHash>

class TestHddStorageController : public OrvStorageControllerInfo
{
public:
    bool mounted = false;
    bool enabled = false;
    QString mountPath;
    QHash<QString, qint64> freeBytes; // by path

    TestHddStorageController() { Helpers::setStorageController(this); }

    QString hddDeviceName() const override { return mounted ? QStringLiteral("sda") : QString(); }
    int hddMountPartition() const override { return mounted ? 1 : 0; }
    bool isHddEnabled() const override { return enabled; }
    bool isHddMounted() const override { return mounted; }
    QString hddMountPath() const override { return mountPath; }
    qint64 freeDiskSpace(const QString &path) const override { return freeBytes.value(path); }
};

#endif // TESTHDDSTORAGECONTROLLER_H
