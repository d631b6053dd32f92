#ifndef SDPPROMOCODEINFO_H
#define SDPPROMOCODEINFO_H

#include <QtCore/QByteArray>
#include <QtCore/QString>

class QUrl;

namespace Sdp {

// What a promo code unlocks, as "promoCodeInfo" reads it.
struct PromoCodeInfoPOD
{
    int objectId = -1;
    int promoPeriodDay = 0;
    QString objectName;
    QByteArray discriminator;
};

class PromoCodeInfo : public PromoCodeInfoPOD
{
public:
    class Builder;
    // The object type of the discriminator text before any zero byte.
    int objectType() const;
};

class PromoCodeInfo::Builder
{
public:
    Builder &objectId(int id)
    {
        m_info.objectId = id;
        return *this;
    }
    Builder &durationInDays(int days)
    {
        m_info.promoPeriodDay = days;
        return *this;
    }
    Builder &objectName(const QString &name)
    {
        m_info.objectName = name;
        return *this;
    }
    Builder &objectDiscriminator(const QByteArray &discriminator)
    {
        m_info.discriminator = discriminator;
        return *this;
    }
    PromoCodeInfo build() const { return m_info; }

private:
    PromoCodeInfo m_info;
};

// Reads the promo code of an activation push command: "objectId" (0 when
// absent or not a number), "objectName" and "discr".
PromoCodeInfo parsePromoCodeFromCommand(const QUrl &command);

// Maps an object discriminator to its object type (1 movie, 2 content
// bundle, further types for services) in place of the platform's own
// mapping (objectTypeFromDiscriminator()); null restores that one.
typedef int (*DiscriminatorTypeFunction)(const QString &discriminator);
void setObjectTypeFromDiscriminatorFunction(DiscriminatorTypeFunction function);

} // namespace Sdp

#endif // SDPPROMOCODEINFO_H
