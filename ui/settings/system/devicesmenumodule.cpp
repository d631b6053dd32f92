#include "settings/system/devicesmenumodule.h"

#include "app/core/orvzuappconfig.h"
#include "core/orvconfig.h"
#include "core/orvstb.h"
#include "platform/client/orvsdp.h"
#include "widgets/orvzumenuwindow.h"

#include <QtWidgets/QListView>

namespace Zu {

DevicesMenuModule::DevicesMenuModule(QObject *parent) : OrvZuMenuModule(parent)
{
    setIconPrefix(QStringLiteral(":/style/pix/devices/"));
}

DevicesMenuModule::~DevicesMenuModule() = default;

void DevicesMenuModule::onInitView(QWidget *parent)
{
    OrvZuMenuModule::onInitView(parent);
    // The entries are tiles side by side, wrapping into rows: each shows
    // whole, with only its tile marked.
    QListView *list = menuWindow()->listView();
    list->setFlow(QListView::LeftToRight);
    list->setWrapping(true);
    list->setResizeMode(QListView::Adjust);
}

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
