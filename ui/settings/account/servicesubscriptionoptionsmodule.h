#ifndef ZU_SERVICESUBSCRIPTIONOPTIONSMODULE_H
#define ZU_SERVICESUBSCRIPTIONOPTIONSMODULE_H

#include "app/core/orvapplicationmodule.h"

#include <QtCore/QModelIndex>
#include <QtCore/QPointer>

class ZuSelectorWidget;

namespace Orv {
class SdpBonuses;
}

namespace Zu {

class ServiceSubscriptionOptionsModel;

// The choice between buying a service for money and for bonus points
// ("SubscriptionOptionsSelector"), opened for a result with
// "?serviceId=<id>". The chosen option goes to the result callback as
// "Sdp::ServiceSubscriptionOption" after the selector has closed; a row
// without an option closes it without a result. The bonuses (not owned)
// may be null.
class ServiceSubscriptionOptionsModule : public OrvApplicationModule
{
    Q_OBJECT
public:
    static const char ModuleName[];

    explicit ServiceSubscriptionOptionsModule(QObject *parent = nullptr);
    ServiceSubscriptionOptionsModule(Orv::SdpBonuses *bonuses, QObject *parent);
    ~ServiceSubscriptionOptionsModule() override;

    void createView(QWidget *parent);

public Q_SLOTS:
    void onActivated(const QModelIndex &index);

protected:
    void onInitView(QWidget *parent) override;
    bool onInstructionReceived(const QString &instructions) override;
    void updateTranslatedText() override;

private:
    QPointer<ZuSelectorWidget> m_widget;
    ServiceSubscriptionOptionsModel *m_model = nullptr;
    QPointer<Orv::SdpBonuses> m_bonuses;
};

} // namespace Zu

#endif // ZU_SERVICESUBSCRIPTIONOPTIONSMODULE_H
