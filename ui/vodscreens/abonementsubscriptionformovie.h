#ifndef ZU_VOD_ABONEMENTSUBSCRIPTIONFORMOVIE_H
#define ZU_VOD_ABONEMENTSUBSCRIPTIONFORMOVIE_H

#include "infrastructure/storage/orvdatastorageitem.h"
#include "operations/operationbase.h"

namespace Zu {

class ServiceOperationBase;

namespace Vod {

// Opens the card of the subscription that includes a movie and plays the
// movie once the card reports that subscription done. Any other outcome,
// or an answer after the operation was disposed, plays nothing.
class AbonementSubscriptionForMovie : public OperationBase
{
    Q_OBJECT
public:
    AbonementSubscriptionForMovie(int serviceId, const OrvDataStorageItem &movie, QObject *parent = nullptr);
    ~AbonementSubscriptionForMovie() override;

    int serviceId() const { return m_serviceId; }
    void run() override;

public Q_SLOTS:
    void onAbonementSubscribed(Zu::ServiceOperationBase *operation);

private:
    int m_serviceId;
    OrvDataStorageItem m_movie;
};

} // namespace Vod
} // namespace Zu

#endif // ZU_VOD_ABONEMENTSUBSCRIPTIONFORMOVIE_H
