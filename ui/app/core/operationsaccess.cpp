#include "app/core/hlsqualityaccess.h"
#include "app/core/playerfacadeaccess.h"
#include "app/core/settingsoperationfactory.h"
#include "app/core/socialnetworkaccess.h"
#include "app/core/tvqualityaccess.h"

namespace {
Zu::PlayerFacadeAccess *s_playerFacade = nullptr;
Zu::TvQualityAccess *s_tvQuality = nullptr;
Zu::HlsQualityAccess *s_hlsQuality = nullptr;
Zu::SocialNetworkAccess *s_socialNetworks = nullptr;
Zu::SettingsOperationFactory *s_settingsOperations = nullptr;
} // namespace

namespace Zu {

PlayerFacadeAccess *PlayerFacadeAccess::instance()
{
    return s_playerFacade;
}

void PlayerFacadeAccess::setInstance(PlayerFacadeAccess *access)
{
    s_playerFacade = access;
}

TvQualityAccess *TvQualityAccess::instance()
{
    return s_tvQuality;
}

void TvQualityAccess::setInstance(TvQualityAccess *access)
{
    s_tvQuality = access;
}

HlsQualityAccess *HlsQualityAccess::instance()
{
    return s_hlsQuality;
}

void HlsQualityAccess::setInstance(HlsQualityAccess *access)
{
    s_hlsQuality = access;
}

SocialNetworkAccess *SocialNetworkAccess::instance()
{
    return s_socialNetworks;
}

void SocialNetworkAccess::setInstance(SocialNetworkAccess *access)
{
    s_socialNetworks = access;
}

SettingsOperationFactory *SettingsOperationFactory::instance()
{
    return s_settingsOperations;
}

void SettingsOperationFactory::setInstance(SettingsOperationFactory *factory)
{
    s_settingsOperations = factory;
}

} // namespace Zu
