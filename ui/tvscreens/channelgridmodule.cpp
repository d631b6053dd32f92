#include "tvscreens/channelgridmodule.h"

#include "tvscreens/cardinstructions_p.h"

#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "catalogue/channellayouts.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "models/orvchannellistmodel.h"
#include "toolkit/orvsubwindowmanager.h"
#include "toolkit/renders.h"
#include "widgets/windows/zuselectorwidget.h"

#include <QtCore/QPointer>

namespace Zu {

namespace {
// The channels of the package given to filterByPackage.
constexpr int GridPackageChannelsMode = 3;
constexpr int GridChannelIdRole = 10005;
} // namespace

class ChannelGridModulePrivate
{
public:
    ApplicationControllerInterface *appController() const
    {
        if (controller)
            return controller;
        ApplicationContext *context = appContext();
        return context ? context->appController() : nullptr;
    }

    ApplicationControllerInterface *controller = nullptr;
    QPointer<ZuSelectorWidget> selector;
    QPointer<OrvChannelListModel> channels;
};

ChannelGridModule::ChannelGridModule(QObject *parent) : ChannelGridModule(nullptr, parent) { }

ChannelGridModule::ChannelGridModule(ApplicationControllerInterface *controller, QObject *parent)
    : OrvApplicationModule(parent)
    , d(new ChannelGridModulePrivate)
{
    d->controller = controller;
    setLogTag("CHANNEL_GRID");
}

ChannelGridModule::~ChannelGridModule()
{
    if (d->selector)
        d->selector->setModel(nullptr);
}

void ChannelGridModule::onInitView(QWidget *parent)
{
    d->channels = new OrvChannelListModel(this);
    d->channels->setChannelListMode(GridPackageChannelsMode);

    auto *selector = new ZuSelectorWidget(parent, Qt::SubWindow);
    d->selector = selector;
    selector->setListViewMode(OrvListView::IconMode);
    selector->setItemRender(Renders::createRender(selector, initChannelGridRender, QStringLiteral("ChannelGridRender")));
    selector->setHeaderObjectName(QStringLiteral("ChannelGridModule_WindowHeader"));
    selector->setObjectName(QStringLiteral("ChannelGridModule_Window"));
    selector->setModel(d->channels);
    connect(selector, &ZuSelectorWidget::activated, this, &ChannelGridModule::onChannelActivated);
    setFocusInSubWindow(selector);
    setCustomAlignment(selector, Qt::AlignCenter);
    setView(selector);
}

bool ChannelGridModule::onInstructionReceived(const QString &instructions)
{
    const QUrlQuery query = CardInstructions::query(instructions);
    const QString packageId = CardInstructions::item(query, "packageId");
    if (d->selector)
        d->selector->setHeaderText(CardInstructions::item(query, "header"));
    if (d->channels)
        d->channels->filterByPackage(packageId);
    info() << "package" << packageId;
    if (d->selector) {
        // Four fifths of the screen, centred: several rows of channels.
        if (QWidget *screen = d->selector->parentWidget())
            d->selector->resize(screen->width() * 4 / 5, screen->height() * 4 / 5);
        alignWidget(d->selector, Qt::AlignCenter);
        if (d->channels && d->channels->rowCount() > 0)
            d->selector->setCurrentIndex(d->channels->index(0, 0));
    }
    return true;
}

void ChannelGridModule::onChannelActivated(const QModelIndex &index)
{
    const int channelId = CardInstructions::decimal(index.data(GridChannelIdRole).toString());
    info() << "channel chosen:" << channelId;
    ApplicationControllerInterface *controller = d->appController();
    if (!controller) {
        warn() << "no application controller: no channel card";
        return;
    }
    controller->activateModule(QStringLiteral("ChannelCard"), QStringLiteral("?channelId=") + QString::number(channelId));
}

} // namespace Zu

#include "moc_channelgridmodule.cpp"
