#include "tvscreens/channelcardmodule.h"

#include "tvscreens/cardinstructions_p.h"

#include "app/core/applicationcontext.h"
#include "catalogue/channellayouts.h"
#include "core/orvid.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "livetv/orvsdpbtvmodule.h"
#include "models/orvchannellistmodel.h"
#include "toolkit/orvsubwindowmanager.h"
#include "toolkit/renders.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/windows/orvtextbrowserwindow.h"

#include <QtCore/QPointer>

namespace Zu {

namespace {
// The list given by setFixedChannels.
constexpr int CardFixedChannelsMode = 4;
constexpr int CardDescriptionRole = 10017;
} // namespace

class ChannelCardModulePrivate
{
public:
    OrvSDPBTVModule *tvModule() const
    {
        if (tv)
            return tv;
        ApplicationContext *context = appContext();
        return context ? context->tvModule() : OrvSDPBTVModule::instance();
    }

    QPointer<OrvSDPBTVModule> tv;
    QPointer<OrvTextBrowserWindow> window;
    QPointer<OrvChannelListModel> channels;
    int channelId = -1;
};

ChannelCardModule::ChannelCardModule(QObject *parent) : ChannelCardModule(nullptr, parent) { }

ChannelCardModule::ChannelCardModule(OrvSDPBTVModule *tv, QObject *parent)
    : OrvApplicationModule(parent)
    , d(new ChannelCardModulePrivate)
{
    d->tv = tv;
    setLogTag("CHANNEL_CARD");
}

ChannelCardModule::~ChannelCardModule() = default;

int ChannelCardModule::channelId() const
{
    return d->channelId;
}

void ChannelCardModule::onInitView(QWidget *parent)
{
    auto *window = new OrvTextBrowserWindow(parent);
    d->window = window;
    window->setObjectName(QStringLiteral("ChannelCard"));
    window->setTextWidgetObjectName(QStringLiteral("ChannelCard_TextBrowser"));
    window->setBackgroundRole(QPalette::Shadow);
    window->setAutoFillBackground(true);
    window->setTextRole(CardDescriptionRole);
    window->setWindowFlags(window->windowFlags() | Qt::SubWindow);
    window->setStandardButtons({OrvZuStandardButtons::SWITCH_ON_CHANNEL}, 0);
    window->setRender(Renders::createRender(window, initChannelCardRender, QStringLiteral("ChannelCardRender")));
    window->setAreaForRenderItem(QStringLiteral("icon"), Qt::AlignTop);
    window->setAreaForRenderItem(QStringLiteral("program-cover"), Qt::AlignRight);
    connect(window, qOverload<int, const QVariant &>(&OrvTextBrowserWindow::buttonClicked), this,
            &ChannelCardModule::onButtonPressed);

    d->channels = new OrvChannelListModel(this);
    d->channels->setChannelListMode(CardFixedChannelsMode);
    setFocusInSubWindow(window);
    setCustomAlignment(window, Qt::AlignCenter);
    setView(window);
}

bool ChannelCardModule::onInstructionReceived(const QString &instructions)
{
    d->channelId = CardInstructions::decimal(CardInstructions::item(CardInstructions::query(instructions), "channelId"));
    OrvSDPBTVModule *tv = d->tvModule();
    if (!tv)
        warn() << "no broadcast-TV module: empty card for" << d->channelId;
    const OrvDataStorageItem channel = tv ? tv->channelForId(OrvId(qint64(d->channelId))) : OrvDataStorageItem();
    info() << "channel" << d->channelId;
    if (d->channels)
        d->channels->setFixedChannels({channel});
    if (d->window && d->channels)
        d->window->setContentIndex(d->channels->index(0, 0));
    // Centred, four fifths wide: room for the cover beside the text.
    if (d->window && d->window->parentWidget()) {
        const QSize screen = d->window->parentWidget()->size();
        d->window->resize(screen.width() * 4 / 5, screen.height() * 3 / 5);
        alignWidget(d->window, Qt::AlignCenter);
    }
    return true;
}

void ChannelCardModule::onButtonPressed(int id, const QVariant &)
{
    if (id != OrvZuStandardButtons::SWITCH_ON_CHANNEL)
        return;
    Q_EMIT requestAction(QStringLiteral("playChannel?id=") + QString::number(d->channelId));
}

} // namespace Zu

#include "moc_channelcardmodule.cpp"
