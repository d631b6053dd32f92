#include "settings/system/orvzuscreensavermodule.h"

#include "app/core/playermanageraccess.h"
#include "app/core/promomixeraccess.h"
#include "commerce/orvpromoplacebanners.h"
#include "commerce/orvsdppromomodule.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "core/orvconfig.h"
#include "core/orvid.h"
#include "core/orvkeycodes.h"
#include "core/orvlogmessage.h"
#include "core/orvstb.h"
#include "models/orvbtvmodelsource.h"
#include "models/orvzuscreensavermodel.h"
#include "models/vodbanneraccess.h"
#include "player/orvplayer.h"
#include "settings/system/orvzuscreensaverwindow.h"
#include "toolkit/orvsubwindowmanager.h"
#include "toolkit/orvuihelpers.h"

#include <QtCore/QDebug>
#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtGui/QKeyEvent>

#include <algorithm>
#include <limits>

namespace {

enum ScreenSaverOutput {
    ScreenSaverActivateOutput = 0,
    ScreenSaverExitOutput = 1
};

const char s_screenSaverLeftPlace[] = "ScreenshotLeft";
const char s_screenSaverRightPlace[] = "ScreenshotRight";

struct ScreenSaverPeriodKey
{
    const char *key;
    int defaultSecs;
};

// Seconds from the "UI" section; a missing, unreadable or negative value
// takes the default.
int screenSaverConfigSeconds(const OrvConfig *config, const ScreenSaverPeriodKey &key)
{
    if (!config)
        return key.defaultSecs;
    const QVariant value = config->value(QStringLiteral("UI"), QLatin1String(key.key));
    if (!value.isValid())
        return key.defaultSecs;
    bool ok = false;
    const qint64 secs = value.toString().trimmed().toLongLong(&ok);
    if (!ok || secs < 0) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core)
            << "screen saver:" << key.key << "is not a number of seconds, the default" << key.defaultSecs << "is used";
        return key.defaultSecs;
    }
    return int(std::min<qint64>(secs, std::numeric_limits<int>::max() / 1000));
}

} // namespace

class OrvZuScreenSaverModulePrivate
{
public:
    OrvZuScreenSaverModulePrivate(OrvZuScreenSaverModule *module, Zu::PromoMixerAccess *mixer,
                                  OrvSDPPromoModule *promotions)
        : module(module)
        , model(mixer)
        // The grid's promotion places, rotated while the screen saver shows.
        , banners(promotions, {QLatin1String(s_screenSaverLeftPlace), QLatin1String(s_screenSaverRightPlace)})
    { }

    void playPipForLastChannel();
    void stopPip();
    void onContentActivated();
    void notifyDevice(bool on);

    OrvZuScreenSaverModule *module;
    QPointer<OrvZuScreenSaverWindow> window;
    OrvZuScreenSaverModel model;
    OrvPromoPlaceBanners banners;
};

void OrvZuScreenSaverModulePrivate::playPipForLastChannel()
{
    const Zu::PlayerManagerAccess *player = Zu::PlayerManagerAccess::instance();
    const QString url = player ? player->lastChannelUrl() : QString();
    const QRect local = window ? window->centralItemRect() : QRect();
    const QRect rect(window ? window->mapToGlobal(local.topLeft()) : QPoint(), local.size());
    qDebug() << "void OrvZuScreenSaverModulePrivate::playPipForLastChannel()"
             << "play PIP" << url << rect;
    OrvPlayer *pip = OrvPlayer::pipPlayer();
    if (!pip || url.isEmpty())
        return;
    const OrvBtvModelSource *source = OrvBtvModelSource::instance();
    const QString pipUrl = source ? source->pipUrlForId(OrvId(qint64(player->lastChannelId()))) : QString();
    if (pipUrl.isEmpty())
        return;
    pip->setRect(rect);
    pip->play(pipUrl, 0, -1);
}

void OrvZuScreenSaverModulePrivate::stopPip()
{
    if (OrvPlayer *pip = OrvPlayer::pipPlayer())
        pip->stop();
}

void OrvZuScreenSaverModulePrivate::onContentActivated()
{
    const QModelIndex index = window ? window->currentIndex() : QModelIndex();
    qDebug() << "void OrvZuScreenSaverModulePrivate::onContentActivated()"
             << "activated index" << index;
    QString action;
    if (index.isValid() && index == model.currentProgramIndex()) {
        // Before any channel played there is nothing to go back to.
        const Zu::PlayerManagerAccess *player = Zu::PlayerManagerAccess::instance();
        const int channel = player ? player->lastChannelId() : 0;
        if (channel > 0)
            action = QStringLiteral("playChannel?id=%1").arg(channel);
    } else if (index.model()) {
        action = index.data(OrvZuScreenSaverModel::ActionRole).toString();
    }
    if (action.isEmpty())
        return;
    if (!OrvZuScreenSaverModule::isAllowedAction(action)) {
        module->warn() << "screen saver: an action of a form it does not send is dropped";
        return;
    }
    Q_EMIT module->requestAction(action);
}

void OrvZuScreenSaverModulePrivate::notifyDevice(bool on)
{
    if (OrvStb *stb = OrvStb::instance())
        stb->notifyOnCustomScreensaver(OrvStb::ReasonUser, on);
}

OrvZuScreenSaverModule::OrvZuScreenSaverModule(QObject *parent)
    : OrvZuScreenSaverModule(Zu::PromoMixerAccess::instance(), OrvSDPPromoModule::instance(), parent)
{ }

OrvZuScreenSaverModule::OrvZuScreenSaverModule(Zu::PromoMixerAccess *mixer, OrvSDPPromoModule *promotions,
                                               QObject *parent)
    : OrvApplicationModule(parent), d(new OrvZuScreenSaverModulePrivate(this, mixer, promotions))
{
    setLogTag("SCREEN_SAVER");
    setAppearanceAnimationEnabled(true);
    d->model.setBannerSource(&d->banners);
}

OrvZuScreenSaverModule::~OrvZuScreenSaverModule() = default;

OrvZuScreenSaverModel *OrvZuScreenSaverModule::model() const
{
    return &d->model;
}

OrvZuScreenSaverWindow *OrvZuScreenSaverModule::window() const
{
    return d->window;
}

bool OrvZuScreenSaverModule::isAllowedAction(const QString &action)
{
    // The whole text must be one of the forms: the grid's channel form
    // carries nothing but the id; a link is a list of key=value pairs with
    // encoded values, so nothing rides along after an "&".
    static const QRegularExpression playChannel(QStringLiteral("\\AplayChannel\\?id=[0-9]+\\z"));
    static const QRegularExpression linkTo(QStringLiteral("\\AlinkTo\\?[A-Za-z]\\w*=[\\w.~%+-]*(&[A-Za-z]\\w*=[\\w.~%+-]*)*\\z"));
    return playChannel.match(action).hasMatch() || linkTo.match(action).hasMatch();
}

void OrvZuScreenSaverModule::processControllerOutput(int output)
{
    if (output == ScreenSaverActivateOutput)
        d->onContentActivated();
    else if (output == ScreenSaverExitOutput)
        emitExit();
}

void OrvZuScreenSaverModule::onReadConfig(OrvConfig *config)
{
    d->model.setRotationMinPeriod(screenSaverConfigSeconds(config, {"screensaverRotationMinPeriod", 60}) * 1000);
    d->model.setRotationMaxPeriod(screenSaverConfigSeconds(config, {"screensaverRotationMaxPeriod", 300}) * 1000);
    d->model.setIdleIntervalToDecelerate(screenSaverConfigSeconds(config, {"idleIntervalToDecelerateScreensaver", 1200}));
    d->model.setDecelerationInterval(screenSaverConfigSeconds(config, {"screensaverDecelerationInterval", 600}));
}

void OrvZuScreenSaverModule::onInitView(QWidget *parent)
{
    auto *window = new OrvZuScreenSaverWindow(parent);
    d->window = window;
    window->installEventFilterToView(this);
    setView(window);

    enableController();
    OrvMealyMachine *machine = controller();
    machine->addOutput(0, Qt::Key_Return, ScreenSaverActivateOutput);
    machine->addOutput(0, Orv::Key_Back, ScreenSaverExitOutput);
    machine->addOutput(0, Qt::Key_Home, ScreenSaverExitOutput);

    d->model.setVisualRowCount(3);
    d->model.setVisualColumnCount(3);
    d->model.insertBanner(1, 0, QLatin1String(s_screenSaverLeftPlace));
    d->model.insertBanner(1, 2, QLatin1String(s_screenSaverRightPlace));
    d->model.setProgramImagePrefix(epgPromoLogoPrefix());
    d->model.setMovieImagePrefix(moviePromoImagePrefix());
    d->model.setBannerImagePrefix(bannerImagePrefix());
    d->model.setChannelLogoPrefix(channelLogoPrefix());
    window->setModel(&d->model);
    machine->setCurrentState(0);
}

void OrvZuScreenSaverModule::onActivate()
{
    d->playPipForLastChannel();
    d->banners.start();
    d->model.activate();
    if (d->window) {
        d->window->setCurrentIndex(d->model.currentProgramIndex());
        setFocusInSubWindow(d->window);
    }
    d->notifyDevice(true);
}

void OrvZuScreenSaverModule::onDeactivate()
{
    d->stopPip();
    d->banners.stop();
    d->model.deactivate();
    d->notifyDevice(false);
}

void OrvZuScreenSaverModule::onSuspend()
{
    d->stopPip();
    d->banners.stop();
    d->model.stopBanners();
}

bool OrvZuScreenSaverModule::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && state() == Active)
        d->model.resetIdleTime();
    return OrvApplicationModule::eventFilter(watched, event);
}

#include "moc_orvzuscreensavermodule.cpp"
