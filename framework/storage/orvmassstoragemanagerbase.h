#ifndef ORVMASSSTORAGEMANAGERBASE_H
#define ORVMASSSTORAGEMANAGERBASE_H

#include "orvframework_export.h"

// The enumerations shared by the mass-storage manager, its relay and their
// callers; no data and no behaviour.
class ORVFRAMEWORK_EXPORT OrvMassStorageManagerBase
{
public:
    enum FileSystemType {
        FileSystemNone = 0,
        FileSystemExt2 = 1,
        FileSystemExt3 = 2,
        FileSystemNtfs = 3,
        FileSystemHfsPlus = 4,
        FileSystemIso9660 = 5,
        FileSystemUdf = 6,
        FileSystemFat32 = 7
    };

    enum FSCK_RetCode {
        FSCK_NoErrors = 0,
        FSCK_ErrorsCorrected = 1,
        FSCK_RebootNeeded = 2,
        FSCK_ErrorsLeft = 4,
        FSCK_OperationalError = 8,
        FSCK_UsageError = 16,
        FSCK_Canceled = 32,
        FSCK_LibraryError = 128
    };

    enum LabelType {
        LabelInvalid = -1,
        LabelNone = 0,
        LabelBsd = 1,
        LabelLoop = 2,
        LabelGpt = 3,
        LabelMac = 4,
        LabelMsdos = 5,
        LabelPc98 = 6,
        LabelSun = 7
    };

    enum BusType {
        BusUnknown = 0,
        BusSata = 1,
        BusUsb = 2,
        BusSdMmc = 3
    };

    enum ConnectionType {
        ConnectionUnknown = 0,
        ConnectionInternal = 1,
        ConnectionExternal = 2
    };

    enum MountOption {
        MountNone = 0,
        MountReadOnly = 1,
        MountReadWrite = 2
    };

    enum PartitionSystemType {
        PartitionSystemUnknown = -1,
        PartitionSystemData = 0,
        PartitionSystemSwap = 2,
        PartitionSystemRaid = 4,
        PartitionSystemHidden = 8,
        PartitionSystemExtended = 16,
        PartitionSystemService = 32,
        PartitionSystemEmpty = 64
    };

    enum Flag {
        FlagFormatDirectIo = 1,
        FlagSyncMount = 2
    };

    enum RequestType {
        RequestPlain = 0,
        RequestFsck = 1,
        RequestFormat = 2
    };

    enum PartitionType {
        PartitionPrimary = 0,
        PartitionLogical = 1,
        PartitionExtended = 2
    };

    enum Unit {
        UnitBytes = 0,
        UnitMegabytes = 1,
        UnitSectors = 2
    };

    enum Error {
        ErrorNone = 0,
        ErrorRequestFailed = -1,
        ErrorUnsupportedFs = -2,
        ErrorInvalidArgument = -3,
        ErrorNoFreeSpace = -4,
        ErrorNotMounted = -5,
        ErrorTimeout = -6,
        ErrorNoDevice = -7,
        ErrorNoPartition = -8,
        ErrorUnsupportedLabel = -9,
        ErrorInvalidPartitionType = -10,
        ErrorInvalidRequest = -11,
        ErrorAlreadyMounted = -12,
        ErrorBusy = -13,
        ErrorPartitionHidden = -14,
        ErrorAbnormalExit = -16
    };
};

#endif // ORVMASSSTORAGEMANAGERBASE_H
