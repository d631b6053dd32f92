#include "app/core/karaokemoduleaccess.h"
#include "app/core/programcardaccess.h"
#include "app/core/radiomoduleaccess.h"
#include "app/core/zigbeepairingaccess.h"

namespace {
Zu::KaraokeModuleAccess *s_screenKaraoke = nullptr;
Zu::RadioModuleAccess *s_screenRadio = nullptr;
Zu::ZigbeePairingAccess *s_screenZigbeePairing = nullptr;
Zu::ProgramCardAccess *s_screenProgramCard = nullptr;
} // namespace

namespace Zu {

KaraokeModuleAccess *KaraokeModuleAccess::instance()
{
    return s_screenKaraoke;
}

void KaraokeModuleAccess::setInstance(KaraokeModuleAccess *access)
{
    s_screenKaraoke = access;
}

RadioModuleAccess *RadioModuleAccess::instance()
{
    return s_screenRadio;
}

void RadioModuleAccess::setInstance(RadioModuleAccess *access)
{
    s_screenRadio = access;
}

ZigbeePairingAccess *ZigbeePairingAccess::instance()
{
    return s_screenZigbeePairing;
}

void ZigbeePairingAccess::setInstance(ZigbeePairingAccess *access)
{
    s_screenZigbeePairing = access;
}

ProgramCardAccess *ProgramCardAccess::instance()
{
    return s_screenProgramCard;
}

void ProgramCardAccess::setInstance(ProgramCardAccess *access)
{
    s_screenProgramCard = access;
}

} // namespace Zu
