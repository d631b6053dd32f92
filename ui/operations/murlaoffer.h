#ifndef ZU_MURLAOFFER_H
#define ZU_MURLAOFFER_H

#include "operations/operationbase.h"

#include <QtCore/QPointer>
#include <QtCore/QString>

class OrvSDP;

namespace Zu {

// Offers, for a purchase without a financial account, paying by bank card
// or signing in to the earlier video account; without card payment only
// the sign-in. GUI thread only.
class MurlaOffer : public OperationBase
{
    Q_OBJECT
public:
    static const char CardOrMurlaNotificationId[];
    static const char AuthorizeInMurlaNotificationId[];

    explicit MurlaOffer(OrvSDP *client, QObject *parent = nullptr);
    ~MurlaOffer() override;

    void setCanPayByCard(bool canPayByCard) { m_canPayByCard = canPayByCard; }
    void setContentName(const QString &name) { m_contentName = name; }
    void run() override;

Q_SIGNALS:
    void payByCardSelected();

protected:
    void chooseCardOrMurla();

private Q_SLOTS:
    void authorize();
    void offerAuthorize();

private:
    bool m_canPayByCard = false;
    QString m_contentName;
    QPointer<OrvSDP> m_sdp;
};

} // namespace Zu

#endif // ZU_MURLAOFFER_H
