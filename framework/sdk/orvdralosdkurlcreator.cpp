#include "sdk/orvdralosdkurlcreator.h"

#include "player/orvurlcreator.h"

#include <QtCore/QDateTime>
#include <QtCore/QUrl>

OrvDraloSdkUrlCreator::OrvDraloSdkUrlCreator(OrvUrlCreator *creator) : m_creator(creator)
{
    registerUrlCreatorDelegate(this);
}

OrvDraloSdkUrlCreator::~OrvDraloSdkUrlCreator()
{
    // The SDK must not call a deleted delegate; a newer adapter stays.
    unregisterUrlCreatorDelegate(this);
}

void OrvDraloSdkUrlCreator::setUrl(const QUrl &url)
{
    if (m_creator)
        m_creator->setUrl(url);
    else
        UrlCreatorDelegate::setUrl(url);
}

bool OrvDraloSdkUrlCreator::urlAccepted() const
{
    return m_creator ? m_creator->urlAccepted() : UrlCreatorDelegate::urlAccepted();
}

bool OrvDraloSdkUrlCreator::isPauseLive() const
{
    return m_creator ? m_creator->isPauseLive() : UrlCreatorDelegate::isPauseLive();
}

bool OrvDraloSdkUrlCreator::modifyUrl(double from, double to)
{
    return m_creator ? m_creator->modifyUrl(from, to) : UrlCreatorDelegate::modifyUrl(from, to);
}

bool OrvDraloSdkUrlCreator::modifyUrl(const QDateTime &from, const QDateTime &to)
{
    return m_creator ? m_creator->modifyUrl(from, to) : UrlCreatorDelegate::modifyUrl(from, to);
}

QUrl OrvDraloSdkUrlCreator::waitForUrl(int timeout)
{
    if (!m_creator)
        return UrlCreatorDelegate::waitForUrl(timeout);
    const int own = m_creator->waitForUrlTimeout();
    return m_creator->waitForUrl(own < 0 ? timeout : own);
}
