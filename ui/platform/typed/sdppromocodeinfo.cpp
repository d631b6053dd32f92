#include "platform/typed/sdppromocodeinfo.h"
#include "platform/typed/sdpobjecttype.h"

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
    const QString text = QString::fromUtf8(bytes);
    return s_objectTypeFunction ? s_objectTypeFunction(text) : objectTypeFromDiscriminator(text);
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
