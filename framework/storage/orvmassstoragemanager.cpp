#include "storage/orvmassstoragemanager.h"

#include "storage/orvmassstoragemanagerimpl.h"

OrvMassStorageManager::OrvMassStorageManager(QObject *parent)
    : OrvMassStorageManager(OrvMassStorageManagerImpl::instance(), parent)
{ }

OrvMassStorageManager::OrvMassStorageManager(OrvMassStorageManagerImpl *manager, QObject *parent) : QObject(parent)
{
    using M = OrvMassStorageManagerImpl;
    using R = OrvMassStorageManager;
    connect(manager, &M::requestCompleted, this, &R::requestCompleted);
    connect(manager, &M::requestProgress, this, &R::requestProgress);
    connect(manager, &M::requestFailed, this, &R::requestFailed);
    connect(manager, &M::deviceConnected, this, &R::deviceConnected);
    connect(manager, &M::deviceConnectFinished, this, &R::deviceConnectFinished);
    connect(manager, &M::deviceDisconnected, this, &R::deviceDisconnected);
    connect(manager, &M::deviceEjected, this, &R::deviceEjected);
}

OrvMassStorageManager::~OrvMassStorageManager() = default;

QString OrvMassStorageManager::filesystemToString(FileSystemType type)
{
    switch (type) {
    case FileSystemNone: return QString();
    case FileSystemExt2: return QStringLiteral("ext2");
    case FileSystemExt3: return QStringLiteral("ext3");
    case FileSystemNtfs: return QStringLiteral("NTFS");
    case FileSystemHfsPlus: return QStringLiteral("HFSPlus");
    case FileSystemIso9660: return QStringLiteral("ISO9660");
    case FileSystemUdf: return QStringLiteral("UDF");
    case FileSystemFat32: return QStringLiteral("FAT32");
    }
    return QStringLiteral("Unknown");
}

QString OrvMassStorageManager::fsckErrCodeToString(FSCK_RetCode code)
{
    switch (code) {
    case FSCK_NoErrors: return QStringLiteral(" No errors");
    case FSCK_ErrorsCorrected: return QStringLiteral("File system errors corrected");
    case FSCK_RebootNeeded: return QStringLiteral("System should be rebooted");
    case FSCK_ErrorsLeft: return QStringLiteral("File system errors left uncorrected");
    case FSCK_OperationalError: return QStringLiteral(" Operational error");
    case FSCK_UsageError: return QStringLiteral("Usage or syntax error");
    case FSCK_Canceled: return QStringLiteral("Fsck canceled by user request");
    case FSCK_LibraryError: return QStringLiteral("Shared library error");
    }
    return QStringLiteral("Unknown code");
}

QString OrvMassStorageManager::labelTypeToString(LabelType type)
{
    switch (type) {
    case LabelBsd: return QStringLiteral("BSD");
    case LabelLoop: return QStringLiteral("Loop");
    case LabelGpt: return QStringLiteral("GPT");
    case LabelMac: return QStringLiteral("MAC");
    case LabelMsdos: return QStringLiteral("MSDOS");
    case LabelPc98: return QStringLiteral("PC98");
    case LabelSun: return QStringLiteral("SUN");
    default: return QString();
    }
}

QString OrvMassStorageManager::busTypeToString(BusType type)
{
    switch (type) {
    case BusSata: return QStringLiteral("SATA");
    case BusUsb: return QStringLiteral("USB");
    case BusSdMmc: return QStringLiteral("SD/MMC");
    default: return QStringLiteral("Unknown");
    }
}

QString OrvMassStorageManager::connectionTypeToString(ConnectionType type)
{
    switch (type) {
    case ConnectionInternal: return QStringLiteral("Internal");
    case ConnectionExternal: return QStringLiteral("External");
    default: return QStringLiteral("Unknown");
    }
}

#include "moc_orvmassstoragemanager.cpp"
