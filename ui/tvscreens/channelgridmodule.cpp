#include "tvscreens/channelgridmodule.h"

#include "tvscreens/cardinstructions_p.h"

#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "catalogue/channellayouts.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "models/orvchannellistmodel.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvsubwindowmanager.h"
#include "toolkit/renders.h"
#include "widgets/windows/zuselectorwidget.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QResizeEvent>

#include <algorithm>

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

    // Shortens the window so that its grid ends with a whole row; the rows
    // below scroll in.
    void fitWholeRows() const
    {
        // A hidden window lays out its list only when shown: now.
        QResizeEvent laidOut(selector->size(), selector->size());
        QCoreApplication::sendEvent(selector, &laidOut);
        OrvListView *list = selector->listView();
        const QRect first = list->rectForIndex(channels->index(0, 0));
        if (first.height() <= 0)
            return;
        const QRect area = list->contentsRect();
        const int gap = std::max(0, first.top() - area.top());
        const int room = area.height() - gap;
        const int pitch = first.height() + list->spacing();
        const int rows = std::max(1, (room + list->spacing()) / pitch);
        // The selector may end its list with a whole row itself: the room
        // it leaves under the list (the grid has no note there) goes too.
        const int under = std::max(0, selector->contentsRect().bottom() - list->geometry().bottom());
        const int spare = room - (rows * pitch - list->spacing()) + under;
        if (spare > 0)
            selector->resize(selector->width(), selector->height() - spare);
    }

    ApplicationControllerInterface *controller = nullptr;
    QPointer<ZuSelectorWidget> selector;
    QPointer<OrvChannelListModel> channels;
};

ChannelGridModule::ChannelGridModule(QObject *parent) : ChannelGridModule(nullptr, parent)
{ }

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
        // Four fifths of the screen wide and as many whole rows as the safe
        // area holds, centred.
        if (QWidget *screen = d->selector->parentWidget())
            d->selector->resize(screen->width() * 4 / 5, safeAreaRect(screen->size()).height());
        if (d->channels && d->channels->rowCount() > 0) {
            d->selector->setCurrentIndex(d->channels->index(0, 0));
            d->fitWholeRows();
        }
        alignWidget(d->selector, Qt::AlignCenter);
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
