#include "settings/account/channelpackagesmodule.h"

#include "settings/account/accountinstructions_p.h"

#include "catalogue/servicelayouts.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "livetv/orvsdpbtvmodule.h"
#include "livetv/orvsdpchannel.h"
#include "models/orvservicelistmodel.h"
#include "platform/client/orvsdpservicecontrol.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvsubwindowmanager.h"
#include "toolkit/renders.h"
#include "widgets/windows/zuselectorwidget.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>

namespace Zu {

const char ChannelPackagesModule::ModuleName[] = "ChannelPackages";

namespace {
// Services among the packages of the channel given to the model.
constexpr int ChannelPackagesCategory = 12;
constexpr int ChannelPackagesServiceIdRole = 32;
} // namespace

class ChannelPackagesModulePrivate
{
public:
    OrvSDPBTVModule *tvModule() const { return ownTv ? ownTv.data() : OrvSDPBTVModule::instance(); }

    QPointer<OrvSDPBTVModule> ownTv;
    QPointer<ZuSelectorWidget> selector;
    OrvServiceListModel model;
};

ChannelPackagesModule::ChannelPackagesModule(QObject *parent) : ChannelPackagesModule(nullptr, nullptr, parent)
{ }

ChannelPackagesModule::ChannelPackagesModule(OrvSDPBTVModule *tv, OrvSdpServiceControl *services, QObject *parent)
    : OrvApplicationModule(parent)
    , d(new ChannelPackagesModulePrivate)
{
    d->ownTv = tv;
    if (services)
        d->model.setDataSource(services);
    d->model.setCategoryId(ChannelPackagesCategory);
    setBlackoutEnabled(true);
    setLogTag("CHANNEL_PACKAGES");
}

ChannelPackagesModule::~ChannelPackagesModule()
{
    // The list goes on showing nothing once its model, held here, is gone.
    if (d->selector)
        d->selector->setModel(nullptr);
}

void ChannelPackagesModule::onInitView(QWidget *parent)
{
    auto *selector = new ZuSelectorWidget(parent, Qt::SubWindow);
    d->selector = selector;
    selector->setItemRender(
        Renders::createRender(selector, initChannelPackagesRender, QStringLiteral("ChannelPackagesRender")));
    selector->setObjectName(QStringLiteral("ChannelPackagesModule_ZuSelectorWidget"));
    selector->installEventFilter(this);
    selector->setModel(&d->model);
    setFocusInSubWindow(selector);
    setView(selector);
    updateTranslatedText();
}

void ChannelPackagesModule::updateTranslatedText()
{
    if (d->selector)
        d->selector->setHeaderText(QCoreApplication::translate("Zu::ChannelPackagesModule", "HEADER_TEXT").toUpper());
}

bool ChannelPackagesModule::onInstructionReceived(const QString &instructions)
{
    const QUrlQuery query = AccountInstructions::query(instructions);
    const int channelId = AccountInstructions::decimal(AccountInstructions::item(query, "channelId"));
    OrvSDPBTVModule *tv = d->tvModule();
    const OrvSdpChannel channel = tv ? tv->channel(channelId) : OrvSdpChannel();
    if (!tv)
        warn() << "no broadcast-TV module: no channel" << channelId;
    QString text = AccountInstructions::item(query, "text");
    if (text.isEmpty())
        text = QCoreApplication::translate("Zu::ChannelPackagesModule", "INFO_TEXT_%1").arg(channel.name());
    if (d->selector)
        d->selector->setInfoText(text);
    d->model.setChannelToDisplayTvPackages(channel);
    if (d->selector) {
        resizeToSizeHint(d->selector);
        alignWidget(d->selector, Qt::AlignCenter);
    }
    return true;
}

bool ChannelPackagesModule::eventFilter(QObject *watched, QEvent *event)
{
    if (d->selector && watched == d->selector && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return) {
            const int serviceId = d->selector->currentIndex().data(ChannelPackagesServiceIdRole).toInt();
            info() << "package chosen:" << serviceId;
            callbackForResult().invoke(Q_ARG(int, serviceId));
            return true;
        }
    }
    return OrvApplicationModule::eventFilter(watched, event);
}

} // namespace Zu

#include "moc_channelpackagesmodule.cpp"
