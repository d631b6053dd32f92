#include "platform/typed/sdppromocodeinfo.h"

#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>

namespace Sdp {

namespace {
DiscriminatorTypeFunction s_objectTypeFunction = nullptr;
}

void setObjectTypeFromDiscriminatorFunction(DiscriminatorTypeFunction function)
{
    s_objectTypeFunction = function;
}

int PromoCodeInfo::objectType() const
{
    const int zero = discriminator.indexOf('\0');
    const QByteArray bytes = zero < 0 ? discriminator : discriminator.left(zero);
    return s_objectTypeFunction ? s_objectTypeFunction(QString::fromUtf8(bytes)) : 0;
}

PromoCodeInfo parsePromoCodeFromCommand(const QUrl &command)
{
    const QUrlQuery query(command);
    PromoCodeInfo info;
    info.objectId = query.queryItemValue(QStringLiteral("objectId"), QUrl::FullyDecoded).toInt();
    info.objectName = query.queryItemValue(QStringLiteral("objectName"), QUrl::FullyDecoded);
    info.discriminator = query.queryItemValue(QStringLiteral("discr"), QUrl::FullyDecoded).toUtf8();
    return info;
}

} // namespace Sdp
