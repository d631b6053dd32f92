#ifndef ORVMASSSTORAGETEST_H
#define ORVMASSSTORAGETEST_H

#include "extras/httpcommandhandler.h"

#include <QtCore/QEventLoop>
#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtCore/QTimer>

#include <memory>

class OrvMassStorageManager;
class OrvMassStorageManagerImpl;

namespace OrvMassStorageTestUtil {
class MsgRcv;
}

// "/orvmassstorage": disks and partitions through the mass-storage manager,
// waiting in a nested event loop for its long operations, and a write/read
// self test of a mounted partition.
class ORVFRAMEWORK_EXPORT OrvMassStorageTest : public HttpCommandHandler
{
    Q_OBJECT
public:
    // Waits for the outcome of manager requests. Waits nest: each waits only
    // for its own request and ends after the waits started inside it.
    class ORVFRAMEWORK_EXPORT Op : public QTimer
    {
    public:
        struct OpRet
        {
            qint32 value = 0;
            bool ok = false;
        };

        Op();
        ~Op() override;
        virtual void onDelayedOp() = 0;
        void onComplete(int id, int value, bool completed);
        // 0 completed, -1 failed; a negative id is returned unchanged.
        int waitOp(int id);

    private:
        QEventLoop m_loop;
        QSet<qint32> m_waiting;
        QMap<qint32, OpRet> m_results;
        bool m_headSent = false;
    };

    class ORVFRAMEWORK_EXPORT Processor : public HttpCommandHandler::Processor, public Op
    {
    public:
        Processor(OrvMassStorageTest &handler, Context &context);
        ~Processor() override;
        void onDelayedOp() override;

        void update();
        void setFlag();
        void getFlag();
        void createDiskLabel();
        void freeDiskSpace();
        void createPartiton();
        void formatPartition();
        void scanPartitionFsck();
        void removePartition();
        void defaultMountPoint();
        void mountPartition();
        void umountPartition();
        void setApmLevel();
        void forceStandBy();
        void forceStandByAll();
        void availableDevices();
        void diskLabel();
        void deviceConnectionBus();
        void partitionType();
        void deviceConnectionType();
        void deviceDescription();
        void partitionsCount();
        void partitionsIdList();
        void partitionMountPoint();
        void deviceMountPoints();
        void partitionFS();
        void partitionFSName();
        void partitionUUID();
        void partitionRawSize();
        void partitionStart();
        void partitionEnd();
        void partitionFSCapacity();
        void partitionFSAvailable();
        void partitionFSUsed();
        void partitionMountOptions();
        void partitionFSDirtyFlag();
        void filesystemToString();
        void fsckErrCodeToString();
        void labelTypeToString();
        void busTypeToString();
        void connectionTypeToString();
        void ejectDevice();
        void wrtest();

        static const QString par_name;
        static const QString par_size;
        static const QString par_device;

    private:
        OrvMassStorageManagerImpl *manager() const;
        void delayedOp(int id);
        bool extractDevice(QString &device);
        bool extractDeviceIndex(QString &device, int &index);
        bool extractUnit(int &unit);
        bool extractFsType(const QString &name, int &type);
        bool extractRange(const QString &name, int &value, int low, int high);
        int writeReadTest(const QString &mountPoint, quint32 sizeKiB);

        OrvMassStorageTest &m_group;
        OrvMassStorageTestUtil::MsgRcv *m_receiver;
    };

    // manager: null for the process's manager, taken on the first request
    // (creating it scans and mounts the disks).
    explicit OrvMassStorageTest(HttpEventConnector *connector, OrvMassStorageManagerImpl *manager = nullptr);
    ~OrvMassStorageTest() override;

    using HttpCommandHandler::process;
    bool process(Context &context) override;
    QString command(const HttpUtil::Request &request) const override;

    OrvMassStorageManagerImpl *manager();
    OrvMassStorageManager *relay();

private:
    OrvMassStorageManagerImpl *m_manager;
    std::unique_ptr<OrvMassStorageManager> m_relay;
};

#endif // ORVMASSSTORAGETEST_H
