#ifndef SHAREDMODULEFADE_H
#define SHAREDMODULEFADE_H

#include "app/core/orvmodulefade.h"

#include <QtCore/QPointer>

class OrvFadeEffect;

namespace Zu {

// The module controller's fade over the application's one fade effect (the
// animation manager's). The effect belongs to the main window once there is
// one; after it has gone, nothing fades and views show at once.
class SharedModuleFade : public OrvModuleFade
{
    Q_OBJECT
public:
    SharedModuleFade(OrvFadeEffect *effect, QObject *parent = nullptr);
    ~SharedModuleFade() override;

    void start(QWidget *widget, int durationMs) override;
    bool isRunning() const override;
    QWidget *widget() const override;
    void finish() override;
    void setSlaveWidget(QWidget *widget) override;

private:
    QPointer<OrvFadeEffect> m_effect;
};

} // namespace Zu

#endif // SHAREDMODULEFADE_H
