#ifndef ORVAUTHORIZATIONDATA_H
#define ORVAUTHORIZATIONDATA_H

#include <QtCore/QMetaType>
#include <QtCore/QString>

namespace Orv {

// What the authorization answer tells beyond the account.
struct AuthorizationData
{
    QString bonusType;
};

} // namespace Orv

Q_DECLARE_METATYPE(Orv::AuthorizationData)

#endif // ORVAUTHORIZATIONDATA_H
