#include "platform/typed/orvvideoserver.h"

namespace Orv {

QString VideoServer::url(const QString &path) const
{
    return QStringLiteral("%1://%2:%3/%4%5%6").arg(schema, ip, QString::number(port), prefix, path, postfix);
}

} // namespace Orv
