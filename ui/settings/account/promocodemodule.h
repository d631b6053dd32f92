#ifndef ZU_PROMOCODEMODULE_H
#define ZU_PROMOCODEMODULE_H

#include "app/core/orvapplicationmodule.h"

#include <QtCore/QString>
#include <QtCore/QVariant>

#include <memory>

namespace Sdp {
class PromoCodeInfo;
}

namespace Zu {

class PromoCodeModulePrivate;
class PromoCodeWindow;

// The screen "PromoCode": the user types a ten-character promo code, sees
// what it unlocks, activates it for the current profile and may go
// straight to what was unlocked. Both steps ask the platform; the busy
// indicator is on while one runs and goes off on every end. Every
// activation starts again at an empty entry page; an answer that arrives
// after its page was left is dropped.
class PromoCodeModule : public OrvApplicationModule
{
    Q_OBJECT
public:
    explicit PromoCodeModule(QObject *parent = nullptr);
    ~PromoCodeModule() override;

    // The view; null until it is made.
    PromoCodeWindow *window() const;

    // The link that opens what the promo code unlocked; empty for an
    // object of no known type. serviceType is the service's type number
    // (services only).
    static QString objectLink(const Sdp::PromoCodeInfo &info, int serviceType);

public Q_SLOTS:
    void onButtonPressed(int id, const QVariant &userData);

protected:
    void onInitView(QWidget *parent) override;
    void onActivate() override;
    void onDeactivate() override;

private:
    Q_DISABLE_COPY(PromoCodeModule)
    std::unique_ptr<PromoCodeModulePrivate> d;
};

} // namespace Zu

#endif // ZU_PROMOCODEMODULE_H
