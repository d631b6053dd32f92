#include "social/networks/orvsocialmodelsourceadapter.h"

#include "social/networks/orvsdpsocialnetworkmodule.h"

OrvSocialModelSourceAdapter::OrvSocialModelSourceAdapter(OrvSDPSocialNetworkModule *module, QObject *parent)
    : OrvSocialModelSource(parent)
    , m_module(module)
{ }

void OrvSocialModelSourceAdapter::setFeedbackForContent(const QString &contentId, const QString &kind, int value,
                                                        const QString &text, const QUrl &url)
{
    if (m_module)
        m_module->setFeedbackForContent(contentId, kind, value, text, url);
}

QString OrvSocialModelSourceAdapter::contactName(const QString &contactId) const
{
    return m_module ? m_module->contactName(contactId) : QString();
}
