#include "social/networks/orvsocialmodelsourceadapter.h"

#include "social/networks/orvsdpsocialnetworkmodule.h"

OrvSocialModelSourceAdapter::OrvSocialModelSourceAdapter(OrvSDPSocialNetworkModule *module, QObject *parent)
    : OrvSocialModelSource(parent)
    , m_module(module)
{
    if (module)
        connect(module, &OrvSDPSocialNetworkModule::deactivationFinished, this, &OrvSocialModelSource::deactivationFinished);
}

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

bool OrvSocialModelSourceAdapter::isNetworkActive(int network) const
{
    return m_module && m_module->isNetworkActive(network);
}

void OrvSocialModelSourceAdapter::activateNetwork(int network)
{
    if (m_module)
        m_module->activateNetwork(network);
}

bool OrvSocialModelSourceAdapter::isEnabledFeedback(int network) const
{
    return m_module && m_module->isEnabledFeedback(network);
}

void OrvSocialModelSourceAdapter::toggleFeedback(int network)
{
    if (m_module)
        m_module->toggleFeedback(network);
}

void OrvSocialModelSourceAdapter::processCommand(const QString &command)
{
    if (m_module)
        m_module->processCommand(command);
}

#include "moc_orvsocialmodelsourceadapter.cpp"
