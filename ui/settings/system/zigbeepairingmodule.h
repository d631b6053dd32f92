#ifndef ZU_ZIGBEEPAIRINGMODULE_H
#define ZU_ZIGBEEPAIRINGMODULE_H

#include "app/core/orvapplicationmodule.h"
#include "app/core/zigbeepairingaccess.h"

#include <QtCore/QVector>

#include <memory>

class QTimer;

namespace Zu {

class ZigbeePairingModulePrivate;
class ZigbeePairingWindow;

// The radio remote pairing screen ("ZigbeePairing"): shows the three keys
// the new remote must press, lights up as many as match while the remote
// reports them, then shows the outcome and asks to exit 2500 ms later. The
// remote's signals reach it only while it is active. Installs itself as the
// controller's Zu::ZigbeePairingAccess. GUI thread only.
class ZigbeePairingModule : public OrvApplicationModule, public ZigbeePairingAccess
{
    Q_OBJECT
public:
    static constexpr int CloseDelay = 2500;

    explicit ZigbeePairingModule(QObject *parent = nullptr);
    ~ZigbeePairingModule() override;

    void setInitialKeys(int key1, int key2, int key3) override;
    QVector<int> expectedKeys() const;
    // Null until the view is built.
    ZigbeePairingWindow *window() const;
    const QTimer *closeTimer() const;

public Q_SLOTS:
    void updateKeys(int key1, int key2, int key3);
    void updatePairingStatus(bool ok);

protected:
    void onInitView(QWidget *parent) override;
    void onActivate() override;
    void onDeactivate() override;

private:
    std::unique_ptr<ZigbeePairingModulePrivate> d;
};

} // namespace Zu

#endif // ZU_ZIGBEEPAIRINGMODULE_H
