#include <dralosdk/urlcreatordelegate.h>

#include "hoststate_p.h"
#include "playerstate_p.h"

namespace DraloSdk {

using namespace Host;

UrlCreatorDelegate::~UrlCreatorDelegate() = default;

void UrlCreatorDelegate::setUrl(const QUrl &)
{ }

bool UrlCreatorDelegate::urlAccepted() const
{
    return true;
}

bool UrlCreatorDelegate::isPauseLive() const
{
    return false;
}

bool UrlCreatorDelegate::modifyUrl(double, double)
{
    return false;
}

bool UrlCreatorDelegate::modifyUrl(const QDateTime &, const QDateTime &)
{
    return false;
}

QUrl UrlCreatorDelegate::waitForUrl(int)
{
    return QUrl();
}

void UrlCreatorDelegate::registerUrlCreatorDelegate(UrlCreatorDelegate *delegate)
{
    QMutexLocker lock(&mutex());
    playerState().urlDelegate = delegate;
}

void UrlCreatorDelegate::unregisterUrlCreatorDelegate(UrlCreatorDelegate *delegate)
{
    QMutexLocker lock(&mutex());
    if (playerState().urlDelegate == delegate)
        playerState().urlDelegate = nullptr;
}

} // namespace DraloSdk
