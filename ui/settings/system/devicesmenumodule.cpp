#include "settings/system/devicesmenumodule.h"

#include "app/core/orvzuappconfig.h"
#include "core/orvconfig.h"
#include "core/orvstb.h"
#include "platform/client/orvsdp.h"
#include "widgets/orvzumenuwindow.h"


namespace Zu {

DevicesMenuModule::DevicesMenuModule(QObject *parent) : OrvZuMenuModule(parent)
{
    setIconPrefix(QStringLiteral(":/style/pix/devices/"));
}

DevicesMenuModule::~DevicesMenuModule() = default;

void DevicesMenuModule::initMenuModel()
{
    addModelItem(QStringLiteral("FILES"), QStringLiteral("FileBrowser"), QStringLiteral("usb"));
    const OrvZuAppConfig features(OrvConfig::instance(), OrvStb::instance(), OrvSDP::instance());
    if (features.dlnaEnabled())
        addModelItem(QStringLiteral("DLNA"), QStringLiteral("DlnaBrowser"), QStringLiteral("dlna"));
}

void DevicesMenuModule::updateTranslatedText()
{
    if (OrvZuMenuWindow *window = menuWindow())
        window->setHeaderText(tr("DEVICES_MODULE_HEADER"));
}

} // namespace Zu

#include "moc_devicesmenumodule.cpp"
