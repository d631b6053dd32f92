#include "app/orvzuuibase.h"

#include "app/applicationcontroller.h"
#include "app/core/applicationcontext.h"
#include "app/core/applicationservices.h"
#include "catalogue/widgetfactory.h"
#include "core/orvconfig.h"
#include "core/orvlogmessage.h"
#include "core/orvregistry.h"
#include "core/orvstb.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvimagepath.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/helpers/orvobjecttreehelpers.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "models/orvprogramlistmodel.h"
#include "operations/notificationcontroller.h"
#include "player/orvplayer.h"
#include "toolkit/orvcirclehourglass.h"
#include "toolkit/orvfocusmanager.h"
#include "toolkit/orvslideeffect.h"
#include "toolkit/orvsubwindowmanager.h"
#include "toolkit/orvuihelpers.h"
#include "vod/orvsdpmoviehelper.h"
#include "widgets/orvprogressbar.h"
#include "widgets/keyhinttooltip.h"
#include "widgets/orvzuclockwidget.h"
#include "widgets/orvzuiconhint.h"

#include <QtCore/QEvent>
#include <QtCore/QVariant>
#include <QtWidgets/QProgressBar>

namespace {

const int s_styleAppliedEvent = 1001;
const char s_customAlignment[] = "custom_alignment";
const char s_busyTag[] = "BUSY_INDICATOR:";
const char s_windowTag[] = "MAIN_WINDOW:";
const int s_slideDurationMs = 300;

QString idList(const QList<int> &ids)
{
    QStringList texts;
    for (int id : ids)
        texts << QString::number(id);
    return QLatin1Char('(') + texts.join(QStringLiteral(", ")) + QLatin1Char(')');
}

} // namespace

OrvZuUIBase::OrvZuUIBase(QWidget *parent) : QWidget(parent, Qt::CustomizeWindowHint | Qt::FramelessWindowHint)
{
    if (OrvStb *stb = OrvStb::instance())
        connect(stb, &OrvStb::wakedUp, this, qOverload<>(&QWidget::update));

    if (OrvPlayer *player = OrvPlayer::player())
        player->subtitlesShow();
    else
        OrvLogMessage(OrvLog::Info, OrvLog::Gui) << s_windowTag << "no main player: subtitles stay as they are";

    setAutoFillBackground(true);
    setBackgroundVisible(true);

    unsigned width = 0;
    unsigned height = 0;
    if (OrvStb *stb = OrvStb::instance()) {
        stb->graphicResolution(&width, &height);
        resize(int(width), int(height));
    }

    const QVariant margin = OrvRegistry::instance() ? OrvRegistry::instance()->value(QStringLiteral("screenMargin")) : QVariant();
    if (margin.isValid()) {
        const int m = margin.toInt();
        setContentsMargins(m, m, m, m);
    }

    OrvSubwindowManager::instance()->setRootWindow(this);
    OrvFocusManager::setCustomSetFocusFunction(&setFocusInSubWindow);
    OrvUiShell::setInstance(this);

    m_blackout = new QWidget(this);
    m_blackout->setObjectName(QStringLiteral("Blackout"));
    m_blackout->hide();
    m_blackout->setAutoFillBackground(true);
    m_blackout->setBackgroundRole(QPalette::Base);

    m_controller = new Zu::ApplicationController(this, appContext());
    if (appContext())
        appContext()->setAppController(m_controller);
    installEventFilter(m_controller);

    m_showDelayTimer.setInterval(HourglassDelayMs);
    m_hideDelayTimer.setInterval(HourglassDelayMs);
    connect(&m_showDelayTimer, &QTimer::timeout, this, &OrvZuUIBase::showHourglass);
    connect(&m_hideDelayTimer, &QTimer::timeout, this, &OrvZuUIBase::hideHourglass);
    m_hourglass = new OrvCircleHourglass(this);
    setCustomAlignment(m_hourglass, Qt::AlignCenter);
    markWidgetAsTopmost(m_hourglass);
    m_hourglass->hide();

    m_backgroundHourglass = new OrvCircleHourglass(this);
    m_backgroundHourglass->setObjectName(QStringLiteral("BackgroundHourglass"));
    m_backgroundHourglass->setProperty(s_customAlignment, int(Qt::AlignTop | Qt::AlignRight));
    m_backgroundHourglass->hide();

    m_keyHints = std::make_unique<Zu::KeyHintToolTip>(this, OrvConfig::instance());
}

OrvZuUIBase::~OrvZuUIBase()
{
    if (OrvUiShell::instance() == this)
        OrvUiShell::setInstance(nullptr);
    if (appContext() && appContext()->appController() == m_controller)
        appContext()->setAppController(nullptr);
    // Clocks made after this window must not paint its deleted icon.
    if (m_commonIcons.contains(OrvZuClockWidget::defaultIcon()))
        OrvZuClockWidget::setDefaultIcon(nullptr);
    qDeleteAll(m_commonIcons);
    // The controller's modules hold views parented here: they go first.
    delete m_controller;
}

void OrvZuUIBase::initStyle()
{
    Zu::ApplicationServices *services = Zu::ApplicationServices::instance();
    if (!services || !services->createDialogs(this))
        OrvLogMessage(OrvLog::Info, OrvLog::Gui) << s_windowTag << "no shared dialogs to create";
    if (Zu::NotificationController *presenter = services ? services->notificationController() : nullptr)
        presenter->init(this);
    if (m_commonIcons.isEmpty()) {
        auto *clockIcon = new QPixmap(QStringLiteral(":/style/pix/epginfo/Time_icon.png"));
        m_commonIcons.append(clockIcon);
        OrvZuClockWidget::setDefaultIcon(clockIcon);
    }

    OrvSlideEffect::setDefaultEffectDuration(s_slideDurationMs);
    static const struct
    {
        const char *path;
        bool classPath;
        int delayMs;
    } selectionDelays[] = {{"OrvListView", false, 400},
                           {"OrvZuCategoryPanel>OrvListView", true, 600},
                           {"OrvCenteredItemView", false, 400},
                           {"OrvZuCategoryPanel>OrvCenteredItemView", true, 600}};
    for (const auto &row : selectionDelays) {
        if (row.classPath)
            setPropertyByClassPath(this, row.path, "autoSelectionDelay", row.delayMs);
        else
            setPropertyByClassName(this, row.path, "autoSelectionDelay", row.delayMs);
    }
    applyImagePrefixes();

    if (!m_muteIndicator) {
        m_muteIndicator = new OrvZuIconHint(this);
        m_muteIndicator->setObjectName(QStringLiteral("MuteIndicator"));
        m_muteIndicator->setHideDelay(HudHideDelayMs);
        m_muteIndicator->setEnabledEffect(false);
        m_muteIndicator->setProperty(s_customAlignment, int(Qt::AlignCenter));
    }
    if (!m_volumeLevelBar) {
        m_volumeLevelBar = createVolumeLevelBar(this);
        m_volumeLevelBar->setRange(0, 100);
        m_volumeLevelBar->hide();
        m_volumeBarHideTimer = createHideTimer(m_volumeLevelBar, HudHideDelayMs);
    }
    relayout();
}

void OrvZuUIBase::applyImagePrefixes()
{
    OrvSdpMovieHelper::setDefaultImagePath(imagePrefix("movieImagePrefix"));
    OrvSdpMovieHelper::setDefaultLargeImagePath(imagePrefix("movieLargeImagePrefix"));

    const QString programs = imagePrefix("programsLogoPrefix");
    OrvProgramListModel::setDefaultImageUrlPrefix(programs);
    OrvImagePath::programPosterPath = programs;

    const QString channels = imagePrefix("channelsLogoPrefix");
    for (const char *className : {"OrvChannelModel", "OrvChannelListModel"})
        setPropertyByClassName(this, className, "imagePath", channels);
    for (const char *className : {"OrvProgramListModel", "Zu::ProgramListModel"})
        setPropertyByClassName(this, className, "channelLogoPrefix", channels);
    OrvImagePath::channelImagePath = channels;

    OrvImagePath::bannerImagePath = setting("bannerImagePrefix");
}

void OrvZuUIBase::startShowingHourglass(int id)
{
    OrvLogMessage(OrvLog::Info, OrvLog::Gui) << s_busyTag << "add indicator ID" << id << "to existing IDs" << idList(m_busyIds);
    if (!m_hourglass->isHidden())
        m_hourglass->raise();
    if (m_busyIds.contains(id))
        return;
    m_busyIds.append(id);
    OrvLogMessage(OrvLog::Info, OrvLog::Gui) << s_busyTag << "Start showing indicator.";
    if (!m_hourglass->isHidden())
        m_hideDelayTimer.stop();
    else if (!m_showDelayTimer.isActive())
        m_showDelayTimer.start();
}

void OrvZuUIBase::showHourglass()
{
    m_showDelayTimer.stop();
    m_shownAt = orv_currentDateTime();
    m_hourglass->show();
    m_hourglass->raise();
}

void OrvZuUIBase::startHidingHourglass(int id)
{
    if (!m_busyIds.removeOne(id))
        return;
    OrvLogMessage(OrvLog::Info, OrvLog::Gui) << s_busyTag << "removed ID" << id << "remaining IDs" << idList(m_busyIds);
    if (!m_busyIds.isEmpty())
        return;
    OrvLogMessage(OrvLog::Info, OrvLog::Gui) << s_busyTag << "No remanining IDs. Start hiding indicator.";
    if (m_hourglass->isHidden()) {
        m_showDelayTimer.stop();
        return;
    }
    if (m_hideDelayTimer.isActive())
        return;
    // A short display is held for the rest of the delay.
    if (m_shownAt.msecsTo(orv_currentDateTime()) < HourglassDelayMs)
        m_hideDelayTimer.start();
    else
        hideHourglass();
}

void OrvZuUIBase::hideHourglass()
{
    m_hideDelayTimer.stop();
    m_hourglass->close();
}

void OrvZuUIBase::setBackgroundVisible(bool visible)
{
    setBackgroundRole(visible ? QPalette::Base : QPalette::AlternateBase);
}

QWidget *OrvZuUIBase::appWindow() const
{
    return const_cast<OrvZuUIBase *>(this);
}

bool OrvZuUIBase::addNotification(const OrvUiNotification &notification)
{
    OrvNotificationEngine *engine = OrvNotificationEngine::instance();
    if (!engine)
        return false;
    OrvNotificationPtr record(new OrvNotification(notification.header, notification.text,
                                                  OrvNotification::Priority(qBound(0, notification.priority, 4))));
    if (notification.endSeconds > 0)
        record->setEndTime(notification.endSeconds);
    record->setRepeatPeriod(notification.repeatPeriod);
    return engine->addNotification(record);
}

void OrvZuUIBase::showKeyHintToolTip(const QList<QPair<int, QString>> &hints, bool autoHide)
{
    m_keyHints->show(hints, autoHide);
}

void OrvZuUIBase::showBlackoutUnder(QWidget *widget)
{
    if (!widget)
        return;
    m_blackoutStack.removeAll(widget);
    m_blackoutStack.append(widget);
    stackBlackoutUnder(widget);
    m_blackout->show();
}

void OrvZuUIBase::hideBlackout(QWidget *widget)
{
    if (!m_blackoutStack.removeOne(widget))
        return;
    if (m_blackoutStack.isEmpty()) {
        m_blackout->hide();
        markWidgetAsTopmost(m_blackout, false);
    } else {
        stackBlackoutUnder(m_blackoutStack.last());
    }
}

void OrvZuUIBase::stackBlackoutUnder(QWidget *widget)
{
    // A window of its own (the notification dialog) stands over the whole
    // main window, whatever its place among the children: the blackout
    // covers them all.
    if (widget->isWindow())
        m_blackout->raise();
    else
        m_blackout->stackUnder(widget);
    // Under a topmost widget the blackout is topmost too, so a view raised
    // while it shows goes under it, dimmed with the rest.
    markWidgetAsTopmost(m_blackout, isWidgetTopmost(widget));
}

Zu::ApplicationController *OrvZuUIBase::controller() const
{
    return m_controller;
}

OrvCircleHourglass *OrvZuUIBase::hourglass() const
{
    return m_hourglass;
}

OrvCircleHourglass *OrvZuUIBase::backgroundHourglass() const
{
    return m_backgroundHourglass;
}

QWidget *OrvZuUIBase::blackout() const
{
    return m_blackout;
}

QList<QWidget *> OrvZuUIBase::blackoutStack() const
{
    return m_blackoutStack;
}

QList<int> OrvZuUIBase::busyIds() const
{
    return m_busyIds;
}

bool OrvZuUIBase::isShowDelayRunning() const
{
    return m_showDelayTimer.isActive();
}

bool OrvZuUIBase::isHideDelayRunning() const
{
    return m_hideDelayTimer.isActive();
}

OrvZuIconHint *OrvZuUIBase::muteIndicator() const
{
    return m_muteIndicator;
}

Zu::KeyHintToolTip *OrvZuUIBase::keyHintToolTip() const
{
    return m_keyHints.get();
}

QList<QPixmap *> OrvZuUIBase::commonIcons() const
{
    return m_commonIcons;
}

QProgressBar *OrvZuUIBase::volumeLevelBar() const
{
    return m_volumeLevelBar;
}

void OrvZuUIBase::showMuteIndicator(bool mute)
{
    if (!m_muteIndicator)
        return;
    const QString path =
        QStringLiteral(":/style/pix/player/volume_%1.png").arg(mute ? QStringLiteral("off") : QStringLiteral("on"));
    m_muteIndicator->setProperty("imagePath", path);
    m_muteIndicator->setPixmap(QPixmap(path));
    m_muteIndicator->raise();
    m_muteIndicator->setHintEnabled(true);
}

void OrvZuUIBase::showVolumeLevel(qreal level)
{
    if (!m_volumeLevelBar)
        return;
    m_volumeLevelBar->setValue(qRound(level * m_volumeLevelBar->maximum()));
    m_volumeLevelBar->raise();
    m_volumeLevelBar->show();
    m_volumeBarHideTimer->start();
}

void OrvZuUIBase::setBackgroundHourglassVisible(bool visible)
{
    m_backgroundHourglass->raise();
    m_backgroundHourglass->setVisible(visible);
}

void OrvZuUIBase::customEvent(QEvent *event)
{
    if (event->type() == QEvent::Type(s_styleAppliedEvent))
        relayout();
    QWidget::customEvent(event);
}

void OrvZuUIBase::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void OrvZuUIBase::relayout()
{
    const QRect contents = contentsRect();
    for (QObject *object : children()) {
        QWidget *child = qobject_cast<QWidget *>(object);
        if (!child || child == m_blackout || child == m_backgroundHourglass)
            continue;
        QRect geometry = child->geometry();
        if (child->sizePolicy().verticalPolicy() == QSizePolicy::Expanding) {
            geometry.setTop(contents.top());
            geometry.setBottom(contents.bottom());
        }
        if (child->sizePolicy().horizontalPolicy() == QSizePolicy::Expanding) {
            geometry.setLeft(contents.left());
            geometry.setRight(contents.right());
        }
        const QVariant alignment = child->property(s_customAlignment);
        if (alignment.isValid())
            alignRect(contents, &geometry, Qt::Alignment(alignment.toInt()));
        child->setGeometry(geometry);
    }
    QRect background = m_backgroundHourglass->geometry();
    alignRect(contents, &background, Qt::Alignment(m_backgroundHourglass->property(s_customAlignment).toInt()));
    m_backgroundHourglass->setGeometry(background);
    m_blackout->setGeometry(0, 0, width(), height());
}

#include "moc_orvzuuibase.cpp"
