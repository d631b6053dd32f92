#include "extras/orvabstractrtspclient.h"

OrvAbstractRtspClient::~OrvAbstractRtspClient() = default;

void OrvAbstractRtspClient::setServerType(const QString &type)
{
    Q_UNUSED(type);
}

#include "moc_orvabstractrtspclient.cpp"
