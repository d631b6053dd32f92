#include "platform/client/orvsdppushcommand.h"

#include <QtCore/QUrl>

OrvSdpPushCommand OrvSdpPushCommand::parse(const QString &line)
{
    OrvSdpPushCommand command;
    const QUrl url(line.simplified(), QUrl::TolerantMode);
    command.m_query = QUrlQuery(url.query(QUrl::FullyEncoded));
    return command;
}

QString OrvSdpPushCommand::item(const QString &name) const
{
    return m_query.queryItemValue(name, QUrl::FullyDecoded);
}

bool OrvSdpPushCommand::randomDelay(unsigned *seconds) const
{
    if (!m_query.hasQueryItem(QStringLiteral("randomDelay")))
        return false;
    bool ok = false;
    const unsigned value = item(QStringLiteral("randomDelay")).toUInt(&ok, 10);
    if (seconds)
        *seconds = ok ? value : 0;
    return true;
}
