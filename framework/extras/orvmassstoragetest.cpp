#include "extras/orvmassstoragetest.h"

#include "core/orvlogmessage.h"
#include "storage/orvmassstoragemanager.h"
#include "storage/orvmassstoragemanagerimpl.h"

#include <QtCore/QVariant>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace OrvMassStorageTestUtil {

// Hands the manager's outcomes and the wait's timer ticks to one processor.
class MsgRcv : public QObject
{
    Q_OBJECT
public:
    explicit MsgRcv(OrvMassStorageTest::Processor &processor) : m_processor(processor) { }

private Q_SLOTS:
    void onOpProgress(int, float) { OrvLogMessage(OrvLog::Debug, OrvLog::Testing) << "onOpProgress"; }
    void onOpCompleted(int id, QVariant payload) { m_processor.onComplete(id, payload.toInt(), true); }
    void onOpFailed(int id, int code) { m_processor.onComplete(id, code, false); }
    void onTimer() { m_processor.context.onProcessing(); }

private:
    OrvMassStorageTest::Processor &m_processor;
};

} // namespace OrvMassStorageTestUtil

using StorageP = OrvMassStorageTest::Processor;
using B = OrvMassStorageManagerBase;

const QString StorageP::par_name = QStringLiteral("name");
const QString StorageP::par_size = QStringLiteral("size");
const QString StorageP::par_device = QStringLiteral("device");

OrvMassStorageTest::Op::Op() = default;

OrvMassStorageTest::Op::~Op() = default;

void OrvMassStorageTest::Op::onComplete(int id, int value, bool completed)
{
    m_results.insert(id, OpRet{value, completed});
    if (m_waiting.contains(id))
        m_loop.exit(0);
}

int OrvMassStorageTest::Op::waitOp(int id)
{
    if (id < 0)
        return id;
    if (!m_results.contains(id)) {
        if (!m_headSent) {
            m_headSent = true;
            onDelayedOp();
        }
        m_waiting.insert(id);
        start(2000);
        // Other outcomes wake the loop too; wait until this one is in.
        while (!m_results.contains(id))
            m_loop.exec();
        stop();
    }
    const OpRet outcome = m_results.take(id);
    m_waiting.remove(id);
    return outcome.ok ? 0 : -1;
}

OrvMassStorageTest::OrvMassStorageTest(HttpEventConnector *connector, OrvMassStorageManagerImpl *manager)
    : HttpCommandHandler(connector)
    , m_manager(manager)
{
    add<StorageP>("update", &StorageP::update, nullptr);
    add<StorageP>("setFlag", &StorageP::setFlag, nullptr);
    add<StorageP>("getFlag", &StorageP::getFlag, nullptr);
    add<StorageP>("createDiskLabel", &StorageP::createDiskLabel, nullptr);
    add<StorageP>("freeDiskSpace", &StorageP::freeDiskSpace, nullptr);
    add<StorageP>("createPartiton", &StorageP::createPartiton, nullptr);
    add<StorageP>("formatPartition", &StorageP::formatPartition, nullptr);
    add<StorageP>("scanPartitionFsck", &StorageP::scanPartitionFsck, nullptr);
    add<StorageP>("removePartition", &StorageP::removePartition, nullptr);
    add<StorageP>("defaultMountPoint", &StorageP::defaultMountPoint, nullptr);
    add<StorageP>("mountPartition", &StorageP::mountPartition, nullptr);
    add<StorageP>("umountPartition", &StorageP::umountPartition, nullptr);
    add<StorageP>("setApmLevel", &StorageP::setApmLevel, nullptr);
    add<StorageP>("forceStandBy", &StorageP::forceStandBy, nullptr);
    add<StorageP>("forceStandByAll", &StorageP::forceStandByAll, nullptr);
    add<StorageP>("availableDevices", &StorageP::availableDevices, nullptr);
    add<StorageP>("diskLabel", &StorageP::diskLabel, nullptr);
    add<StorageP>("deviceConnectionBus", &StorageP::deviceConnectionBus, nullptr);
    add<StorageP>("partitionType", &StorageP::partitionType, nullptr);
    add<StorageP>("deviceConnectionType", &StorageP::deviceConnectionType, nullptr);
    add<StorageP>("deviceDescription", &StorageP::deviceDescription, nullptr);
    add<StorageP>("partitionsCount", &StorageP::partitionsCount, nullptr);
    add<StorageP>("partitionsIdList", &StorageP::partitionsIdList, nullptr);
    add<StorageP>("partitionMountPoint", &StorageP::partitionMountPoint, nullptr);
    add<StorageP>("deviceMountPoints", &StorageP::deviceMountPoints, nullptr);
    add<StorageP>("partitionFS", &StorageP::partitionFS, nullptr);
    add<StorageP>("partitionFSName", &StorageP::partitionFSName, nullptr);
    add<StorageP>("partitionUUID", &StorageP::partitionUUID, nullptr);
    add<StorageP>("partitionRawSize", &StorageP::partitionRawSize, nullptr);
    add<StorageP>("partitionStart", &StorageP::partitionStart, nullptr);
    add<StorageP>("partitionEnd", &StorageP::partitionEnd, nullptr);
    add<StorageP>("partitionFSCapacity", &StorageP::partitionFSCapacity, nullptr);
    add<StorageP>("partitionFSAvailable", &StorageP::partitionFSAvailable, nullptr);
    add<StorageP>("partitionFSUsed", &StorageP::partitionFSUsed, nullptr);
    add<StorageP>("partitionMountOptions", &StorageP::partitionMountOptions, nullptr);
    add<StorageP>("partitionFSDirtyFlag", &StorageP::partitionFSDirtyFlag, nullptr);
    add<StorageP>("filesystemToString", &StorageP::filesystemToString, nullptr);
    add<StorageP>("fsckErrCodeToString", &StorageP::fsckErrCodeToString, nullptr);
    add<StorageP>("labelTypeToString", &StorageP::labelTypeToString, nullptr);
    add<StorageP>("busTypeToString", &StorageP::busTypeToString, nullptr);
    add<StorageP>("connectionTypeToString", &StorageP::connectionTypeToString, nullptr);
    add<StorageP>("ejectDevice", &StorageP::ejectDevice, nullptr);
    add<StorageP>("wrtest", &StorageP::wrtest, nullptr);
}

OrvMassStorageTest::~OrvMassStorageTest() = default;

OrvMassStorageManagerImpl *OrvMassStorageTest::manager()
{
    if (!m_manager)
        m_manager = OrvMassStorageManagerImpl::instance();
    return m_manager;
}

OrvMassStorageManager *OrvMassStorageTest::relay()
{
    if (!m_relay)
        m_relay.reset(new OrvMassStorageManager(manager(), nullptr));
    return m_relay.get();
}

bool OrvMassStorageTest::process(Context &context)
{
    // Unknown commands answer without waking the manager.
    if (!table().contains(command(context.request)))
        return false;
    return processWith<Processor>(*this, context);
}

QString OrvMassStorageTest::command(const HttpUtil::Request &request) const
{
    return commandParameter(request);
}

StorageP::Processor(OrvMassStorageTest &handler, Context &context)
    : HttpCommandHandler::Processor(handler, context)
    , m_group(handler)
    , m_receiver(new OrvMassStorageTestUtil::MsgRcv(*this))
{
    OrvMassStorageManager *relay = handler.relay();
    QObject::connect(relay, SIGNAL(requestProgress(int, float)), m_receiver, SLOT(onOpProgress(int, float)));
    QObject::connect(relay, SIGNAL(requestCompleted(int, QVariant)), m_receiver, SLOT(onOpCompleted(int, QVariant)));
    QObject::connect(relay, SIGNAL(requestFailed(int, int)), m_receiver, SLOT(onOpFailed(int, int)));
    QObject::connect(this, SIGNAL(timeout()), m_receiver, SLOT(onTimer()));
}

StorageP::~Processor()
{
    delete m_receiver;
}

void StorageP::onDelayedOp()
{
    context.onDelayedOp();
}

OrvMassStorageManagerImpl *StorageP::manager() const
{
    return m_group.manager();
}

void StorageP::delayedOp(int id)
{
    error(waitOp(id), QString());
}

bool StorageP::extractDevice(QString &device)
{
    return extract(par_device, device) == ERR_PARAM_OK;
}

bool StorageP::extractDeviceIndex(QString &device, int &index)
{
    return extractDevice(device) && extract(QStringLiteral("partitionIndex"), index) == ERR_PARAM_OK;
}

bool StorageP::extractRange(const QString &name, int &value, int low, int high)
{
    if (extract(name, value))
        return false;
    if (value < low || value > high) {
        error(ERR_PARAM_INCORRECT, name);
        return false;
    }
    return true;
}

bool StorageP::extractUnit(int &unit)
{
    return extractRange(QStringLiteral("unit"), unit, B::UnitBytes, B::UnitSectors);
}

bool StorageP::extractFsType(const QString &name, int &type)
{
    QString text;
    if (extract(name, text))
        return false;
    bool isNumber = false;
    type = text.toInt(&isNumber, 10);
    if (isNumber && type >= 0 && type <= 7)
        return true;
    if (!isNumber) {
        static const char *const names[] = {"none", "ext2", "ext3", "ntfs", "hfsplus", "iso9660", "udf", "fat32"};
        const QString lower = text.toLower();
        for (int i = 0; i < 8; ++i) {
            if (lower == QLatin1String(names[i])) {
                type = i;
                return true;
            }
        }
    }
    error(ERR_PARAM_INCORRECT, text);
    return false;
}

namespace {
template<typename List> QString joined(const List &list)
{
    QStringList texts;
    for (const auto &item : list)
        texts << QVariant::fromValue(item).toString();
    return texts.join(QLatin1Char(','));
}
} // namespace

void StorageP::update()
{
    manager()->update();
}

void StorageP::setFlag()
{
    int flag = 0;
    int value = 0;
    if (!extractRange(QStringLiteral("flag"), flag, 1, 2) || extract(QStringLiteral("value"), value))
        return;
    manager()->setFlag(B::Flag(flag), value != 0);
}

void StorageP::getFlag()
{
    int flag = 0;
    if (!extractRange(QStringLiteral("flag"), flag, 1, 2))
        return;
    param(QStringLiteral("flag")) = manager()->getFlag(B::Flag(flag)) ? QStringLiteral("1") : QStringLiteral("0");
}

void StorageP::createDiskLabel()
{
    QString device;
    int label = 0;
    if (!extractDevice(device) || !extractRange(QStringLiteral("labelType"), label, -1, 7))
        return;
    delayedOp(manager()->createDiskLabel(device, B::LabelType(label)));
}

void StorageP::freeDiskSpace()
{
    QString device;
    int unit = 0;
    if (!extractDevice(device) || !extractUnit(unit))
        return;
    const QMap<qint64, qint64> regions = manager()->freeDiskSpace(device, B::Unit(unit));
    QStringList pairs;
    for (auto it = regions.cbegin(); it != regions.cend(); ++it)
        pairs << QString::number(it.key()) + QLatin1Char(':') + QString::number(it.value());
    if (!pairs.isEmpty())
        param(par_size) = pairs.join(QLatin1Char(','));
}

void StorageP::createPartiton()
{
    QString device, name;
    int partType = 0, fsType = 0, unit = 0;
    long long start = 0, end = 0;
    if (!extractDevice(device) || !extractRange(QStringLiteral("partType"), partType, -1, 2)
        || extract(QStringLiteral("name"), name) || !extractFsType(QStringLiteral("fsType"), fsType)
        || extract(QStringLiteral("start"), start) || extract(QStringLiteral("end"), end) || !extractUnit(unit))
        return;
    delayedOp(manager()->createPartiton(device, B::PartitionType(partType), name, B::FileSystemType(fsType), start, end,
                                        B::Unit(unit)));
}

void StorageP::formatPartition()
{
    QString device;
    int index = 0, fsType = 0;
    if (!extractDeviceIndex(device, index) || !extractFsType(QStringLiteral("fsType"), fsType))
        return;
    delayedOp(manager()->formatPartition(device, index, B::FileSystemType(fsType)));
}

void StorageP::scanPartitionFsck()
{
    QString device;
    int index = 0;
    bool correct = false;
    if (!extractDeviceIndex(device, index) || extract(QStringLiteral("correctErrors"), correct))
        return;
    delayedOp(manager()->scanPartitionFsck(device, index, correct));
}

void StorageP::removePartition()
{
    QString device;
    int index = 0;
    if (!extractDeviceIndex(device, index))
        return;
    delayedOp(manager()->removePartition(device, index));
}

void StorageP::defaultMountPoint()
{
    QString device;
    int partition = 0;
    if (!extractDevice(device) || extract(QStringLiteral("partition"), partition))
        return;
    param(par_name) = manager()->defaultMountPoint(device, partition);
}

void StorageP::mountPartition()
{
    QString device;
    int index = 0;
    if (!extractDeviceIndex(device, index))
        return;
    QString mountPoint;
    const auto it = context.request.params.constFind(QStringLiteral("mountPoint"));
    if (it != context.request.params.cend()) {
        mountPoint = it.value();
    } else {
        mountPoint = manager()->defaultMountPoint(device, index);
        if (mountPoint.isEmpty()) {
            error(ERR_PARAM_NOT_SPECIFIED, QStringLiteral("mountPoint"));
            return;
        }
        param(QStringLiteral("mountPoint")) = mountPoint;
    }
    delayedOp(manager()->mountPartition(device, index, mountPoint));
}

void StorageP::umountPartition()
{
    QString device;
    int index = 0;
    bool lazy = false;
    if (!extractDeviceIndex(device, index) || extract(QStringLiteral("lazy"), lazy))
        return;
    delayedOp(manager()->umountPartition(device, index, lazy));
}

void StorageP::setApmLevel()
{
    QString device;
    int level = 0;
    if (!extractDevice(device) || extract(QStringLiteral("level"), level))
        return;
    delayedOp(manager()->setApmLevel(device, level));
}

void StorageP::forceStandBy()
{
    QString device;
    if (!extractDevice(device))
        return;
    delayedOp(manager()->forceStandBy(device));
}

void StorageP::forceStandByAll()
{
    manager()->forceStandByAll();
}

void StorageP::availableDevices()
{
    const QStringList devices = manager()->avalableDevices();
    if (!devices.isEmpty())
        param(par_device) = devices.join(QLatin1Char(','));
}

void StorageP::diskLabel()
{
    QString device;
    if (extractDevice(device))
        param(par_name) = QString::number(int(manager()->diskLabel(device)));
}

void StorageP::deviceConnectionBus()
{
    QString device;
    if (extractDevice(device))
        param(par_name) = QString::number(int(manager()->deviceConnectionBus(device)));
}

void StorageP::partitionType()
{
    QString device;
    int index = 0;
    if (extractDeviceIndex(device, index))
        param(par_name) = QString::number(int(manager()->partitionType(device, index)));
}

void StorageP::deviceConnectionType()
{
    QString device;
    if (extractDevice(device))
        param(par_name) = QString::number(int(manager()->deviceConnectionType(device)));
}

void StorageP::deviceDescription()
{
    QString device;
    if (extractDevice(device))
        param(par_name) = manager()->deviceDescription(device);
}

void StorageP::partitionsCount()
{
    QString device;
    if (extractDevice(device))
        param(par_size) = QString::number(manager()->partitionsCount(device));
}

void StorageP::partitionsIdList()
{
    QString device;
    if (!extractDevice(device))
        return;
    const QList<int> ids = manager()->partitionsIdList(device);
    if (!ids.isEmpty())
        param(par_name) = joined(ids);
}

void StorageP::partitionMountPoint()
{
    QString device;
    int index = 0;
    if (extractDeviceIndex(device, index))
        param(par_name) = manager()->partitionMountPoint(device, index);
}

void StorageP::deviceMountPoints()
{
    QString device;
    if (!extractDevice(device))
        return;
    const QStringList points = manager()->deviceMountPoints(device);
    if (!points.isEmpty())
        param(par_name) = points.join(QLatin1Char(','));
}

void StorageP::partitionFS()
{
    QString device;
    int index = 0;
    if (extractDeviceIndex(device, index))
        param(par_name) = QString::number(int(manager()->partitionFS(device, index)));
}

void StorageP::partitionFSName()
{
    QString device;
    int index = 0;
    if (extractDeviceIndex(device, index))
        param(par_name) = manager()->partitionFSName(device, index);
}

void StorageP::partitionUUID()
{
    QString device;
    int index = 0;
    if (extractDeviceIndex(device, index))
        param(par_name) = manager()->partitionUUID(device, index);
}

void StorageP::partitionRawSize()
{
    QString device;
    int index = 0, unit = 0;
    if (extractDeviceIndex(device, index) && extractUnit(unit))
        param(par_size) = QString::number(manager()->partitionRawSize(device, index, B::Unit(unit)));
}

void StorageP::partitionStart()
{
    QString device;
    int index = 0, unit = 0;
    if (extractDeviceIndex(device, index) && extractUnit(unit))
        param(par_size) = QString::number(manager()->partitionStart(device, index, B::Unit(unit)));
}

void StorageP::partitionEnd()
{
    QString device;
    int index = 0, unit = 0;
    if (extractDeviceIndex(device, index) && extractUnit(unit))
        param(par_size) = QString::number(manager()->partitionEnd(device, index, B::Unit(unit)));
}

void StorageP::partitionFSCapacity()
{
    QString device;
    int index = 0;
    if (extractDeviceIndex(device, index))
        param(par_size) = QString::number(manager()->partitionFSCapacity(device, index));
}

void StorageP::partitionFSAvailable()
{
    QString device;
    int index = 0;
    if (extractDeviceIndex(device, index))
        param(par_size) = QString::number(manager()->partitionFSAvailable(device, index));
}

void StorageP::partitionFSUsed()
{
    QString device;
    int index = 0;
    if (extractDeviceIndex(device, index))
        param(par_size) = QString::number(manager()->partitionFSUsed(device, index));
}

void StorageP::partitionMountOptions()
{
    QString device;
    int index = 0;
    if (extractDeviceIndex(device, index))
        param(par_name) = QString::number(int(manager()->partitionMountOptions(device, index)));
}

void StorageP::partitionFSDirtyFlag()
{
    QString device;
    int index = 0;
    if (extractDeviceIndex(device, index))
        param(par_name) = QString::number(int(manager()->partitionFSDirtyFlag(device, index)));
}

void StorageP::filesystemToString()
{
    int type = 0;
    if (extractFsType(QStringLiteral("fsType"), type))
        param(par_name) = OrvMassStorageManager::filesystemToString(B::FileSystemType(type));
}

void StorageP::fsckErrCodeToString()
{
    int code = 0;
    if (!extract(QStringLiteral("fsckRetCode"), code))
        param(par_name) = OrvMassStorageManager::fsckErrCodeToString(B::FSCK_RetCode(code));
}

void StorageP::labelTypeToString()
{
    int type = 0;
    if (!extract(QStringLiteral("labelType"), type))
        param(par_name) = OrvMassStorageManager::labelTypeToString(B::LabelType(type));
}

void StorageP::busTypeToString()
{
    int type = 0;
    if (!extract(QStringLiteral("busType"), type))
        param(par_name) = OrvMassStorageManager::busTypeToString(B::BusType(type));
}

void StorageP::connectionTypeToString()
{
    int type = 0;
    if (!extract(QStringLiteral("busType"), type))
        param(par_name) = OrvMassStorageManager::connectionTypeToString(B::ConnectionType(type));
}

void StorageP::ejectDevice()
{
    QString device;
    if (extractDevice(device))
        manager()->ejectDevice(device);
}

void StorageP::wrtest()
{
    QString device;
    int index = 0;
    if (!extractDeviceIndex(device, index))
        return;
    const QString mountPoint = manager()->partitionMountPoint(device, index);
    quint32 sizeKiB = 1024;
    const auto it = context.request.params.constFind(QStringLiteral("size"));
    if (it != context.request.params.cend()) {
        bool ok = false;
        const uint size = it.value().toUInt(&ok, 10);
        if (ok && size >= 1024)
            sizeKiB = size / 1024 * 1024;
    }
    error(writeReadTest(mountPoint, sizeKiB), QString());
}

// The write/read test proper: the reply code.
int StorageP::writeReadTest(const QString &mountPoint, quint32 sizeKiB)
{
    // Unmounted: the template would land in the root directory.
    if (mountPoint.isEmpty())
        return -ENODEV;
    QByteArray path = mountPoint.toLatin1() + "/XXXXXX";
    const int fd = ::mkstemp(path.data());
    if (fd < 0)
        return -errno;
    int result = 0;
    if (::unlink(path.constData()) != 0) {
        result = -errno;
    } else {
        constexpr size_t blockSize = 8192;
        std::vector<char> buffer(blockSize, char(0xFF));
        const quint32 blocks = sizeKiB / 8;
        for (quint32 i = 0; i < blocks && result == 0; ++i) {
            if (::write(fd, buffer.data(), blockSize) != ssize_t(blockSize))
                result = -ERANGE;
        }
        if (result == 0 && ::fsync(fd) != 0)
            result = -errno;
        if (result == 0 && ::lseek(fd, 0, SEEK_SET) != 0)
            result = -errno;
        for (quint32 i = 0; i < blocks && result == 0; ++i) {
            const ssize_t n = ::read(fd, buffer.data(), blockSize);
            if (n < 0) {
                result = -errno;
            } else if (n != ssize_t(blockSize)) {
                result = -ERANGE;
            } else {
                const auto *words = reinterpret_cast<const quint32 *>(buffer.data());
                for (size_t w = 0; w < blockSize / sizeof(quint32); ++w) {
                    if (words[w] != 0xFFFFFFFFu) {
                        result = -EILSEQ;
                        break;
                    }
                }
            }
        }
    }
    if (::close(fd) != 0)
        result = -errno;
    return result;
}

#include "orvmassstoragetest.moc"

#include "moc_orvmassstoragetest.cpp"
