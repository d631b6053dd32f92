#ifndef ORVZUINTERNETMENUMODULE_H
#define ORVZUINTERNETMENUMODULE_H

#include "app/modules/orvzumenumodule.h"

#include <QtCore/QPointer>

class OrvSDP;

// The menu of internet services: weather, exchange rates, social networks,
// karaoke and radio, each entry opening its service's screen. The entries
// are decided once, when the view is first built, from the configuration,
// the account's karaoke packages and the kind of device.
class OrvZuInternetMenuModule : public OrvZuMenuModule
{
    Q_OBJECT
public:
    // The client is not owned; null offers neither karaoke nor radio.
    explicit OrvZuInternetMenuModule(OrvSDP *sdp, QObject *parent = nullptr);
    ~OrvZuInternetMenuModule() override;

protected:
    void initMenuModel() override;
    void updateTranslatedText() override;

private:
    QPointer<OrvSDP> m_sdp;
};

#endif // ORVZUINTERNETMENUMODULE_H
