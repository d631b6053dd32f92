#ifndef ORVZUSERVICECARDCONTROLLER_H
#define ORVZUSERVICECARDCONTROLLER_H

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include <memory>

class OrvTextBrowserWindow;
class OrvZuServiceCardControllerPrivate;
class QAbstractItemModel;
class QModelIndex;

namespace Orv {
class SdpBonuses;
}
namespace Sdp {
class ServiceSubscriptionOption;
}
namespace Zu {
class ServiceOperationBase;
}

// The controller of a service card: chooses the buttons of the card's first
// page from the state of the service on the account and carries them out
// (subscribe for money or bonus points, unsubscribe, switch on auto-payment,
// the package's channel grid, the channel quality test with a channel
// selector, the bonus programme offer).
//
// The window is the parent; the model (the account's service list, not
// owned) gives the rows the window shows: role 32 the service id, 46 a
// package whose channels can be tested, 51 the service offers actions, 52
// the bonus programme is promoted with it, 53 the service record.
//
// It holds the operation it started last. Starting another releases the
// previous one: a service operation whose result is still open stays until
// its finished(), anything else is cancelled and deleted once the event loop
// is back, so an operation is never deleted inside its own signal.
// GUI thread only.
class OrvZuServiceCardController : public QObject
{
    Q_OBJECT
public:
    OrvZuServiceCardController(OrvTextBrowserWindow *window, QAbstractItemModel *model);
    ~OrvZuServiceCardController() override;

    // The module that shows a service, handed to every service operation.
    void setCardModule(const QString &module);
    // Not owned; null means no bonus options.
    void setBonuses(Orv::SdpBonuses *bonuses);
    void setServiceIndex(const QModelIndex &index);

    bool eventFilter(QObject *watched, QEvent *event) override;

public Q_SLOTS:
    void processButton(int id, const QVariant &userData);
    void subscribeService(const Sdp::ServiceSubscriptionOption &option);
    void onSubscribeButton();
    void onAutoPaymentEnabled();
    void onServiceModelChanged(const QModelIndex &first, const QModelIndex &last);

Q_SIGNALS:
    void finished(Zu::ServiceOperationBase *operation);

protected:
    void customEvent(QEvent *event) override;

private:
    std::unique_ptr<OrvZuServiceCardControllerPrivate> d;
    friend class OrvZuServiceCardControllerPrivate;
};

#endif // ORVZUSERVICECARDCONTROLLER_H
