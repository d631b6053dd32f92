#ifndef PLIMMODULE_H
#define PLIMMODULE_H

#include "app/core/orvapplicationmodule.h"

#include <memory>

class PlimModulePrivate;

namespace Sdp {
class BackendGateway;
}
class PlimWindow;

// The offer to move the box to the operator's online-video service
// ("Plim"). Each opening asks the platform whether the account may move;
// when it may, OK asks for confirmation, moves the box to the new group
// and reboots it. Otherwise the account's promo code is shown, or a status
// once the code was used. Back or Home leave in every mode.
class PlimModule : public OrvApplicationModule
{
    Q_OBJECT

public:
    // Request ids of the platform requests.
    enum Request {
        PossibilityRequest = 0,
        MoveRequest = 1,
        PromocodeRequest = 2
    };

    explicit PlimModule(QObject *parent = nullptr);
    // Requests go through the gateway (not owned); null means the one of
    // the program's platform client.
    PlimModule(Sdp::BackendGateway *gateway, QObject *parent);
    ~PlimModule() override;

    QList<QPair<int, QString>> tooltip() const override;
    // Null until the view is built.
    PlimWindow *window() const;
    bool eventFilter(QObject *watched, QEvent *event) override;

public Q_SLOTS:
    void setPlimGroup();

protected:
    void onInitView(QWidget *parent) override;
    void onActivate() override;
    void onDeactivate() override;

private:
    friend class PlimModulePrivate;
    std::unique_ptr<PlimModulePrivate> d;
};

#endif // PLIMMODULE_H
