#include "core/orvapplication.h"

#include "core/orveventhook.h"
#include "core/orvfilesystemwatcher.h"
#include "core/orvframeworkfactory.h"
#include "core/orvgfx.h"
#include "core/orvkeycodes.h"
#include "core/orvlogmessage.h"
#include "core/orvplayercontrol.h"
#include "core/orvregistry.h"
#include "core/orvsettingsresetcontroller.h"
#include "core/orvstatisticsfacade.h"
#include "core/orvstb.h"
#include "core/orvsystemstatistic.h"
#include "core/orvsystemstatisticswidget.h"
#include "core/orvtime.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QSet>
#include <QtCore/QTextStream>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtCore/QTranslator>
#include <QtGui/QCursor>
#include <QtGui/QKeyEvent>

#include <cstdlib>
#include <map>
#include <vector>

OrvApplication *orvApp = nullptr;

namespace {

const int s_timeTickMs = 15000;
const int s_userActivityWindowMs = 2000;
const int s_maxIgnoredLineLength = 256;
const int s_maxIgnoredLines = 1000;

bool isRcuAnnouncement(int key)
{
    return key >= Orv::Key_RcuAnnounceFirst && key < Orv::Key_RcuAnnounceFirst + Orv::Key_RcuAnnounceCount;
}

OrvStb::RCUType rcuTypeOfAnnouncement(int key)
{
    if (key == Orv::Key_RcuAnnounceFirst)
        return OrvStb::RcuType2;
    if (key == Orv::Key_RcuAnnounceFirst + 1)
        return OrvStb::RcuType4;
    return OrvStb::RcuUnknown;
}

// Keys whose auto-repeats are dropped (untranslated codes).
bool dropsAutoRepeat(int key)
{
    return key == Qt::Key_Return || key == Orv::Key_Back || (key >= Qt::Key_0 && key <= Qt::Key_9);
}

} // namespace

// Deletes the file-system watcher singleton, which the application owns
// without having created it.
struct OrvFileSystemWatcherReaper
{
    OrvFileSystemWatcherReaper() = default;
    OrvFileSystemWatcherReaper(const OrvFileSystemWatcherReaper &) = delete;
    OrvFileSystemWatcherReaper &operator=(const OrvFileSystemWatcherReaper &) = delete;
    ~OrvFileSystemWatcherReaper() { delete OrvFileSystemWatcher::existingInstance(); }
};

class OrvApplicationPrivate
{
public:
    // The framework's objects end in reverse order of declaration: the
    // recorder first, then the registry, the graphics object, the players,
    // the statistics, the file-system watcher and the device last; the
    // factory that made them outlives them all.
    std::unique_ptr<OrvFrameworkFactory> factory;
    std::unique_ptr<OrvStb> device;
    OrvFileSystemWatcherReaper fileSystemWatcher;
    std::unique_ptr<OrvSystemStatistic> systemStatistic;
    std::unique_ptr<OrvStatisticsFacade> statisticsFacade;
    std::unique_ptr<OrvPlayerControl> pipPlayer;
    std::unique_ptr<OrvPlayerControl> player;
    std::unique_ptr<OrvGfx> gfx;
    std::unique_ptr<OrvRegistry> registry;
    std::unique_ptr<QObject> recorder;

    // The caller's translator is installed, not owned; one made here is.
    QTranslator *mainTranslator = nullptr;
    std::unique_ptr<QTranslator> ownedMainTranslator;
    std::vector<std::unique_ptr<QTranslator>> additionalTranslators;

    bool debugDevice = false;
    bool pipPlayerTried = false;
    QElapsedTimer lastUserActivity;
    QSet<QString> ignoredPrefixes;
    int busyCount = 0;
    int backgroundBusyCount = 0;
    bool rcuSuspended = false;
    QLocale locale;
    int serviceComboTimeout = 0;
    QList<int> serviceComboKeys;
    int serviceComboPosition = 0;
    QElapsedTimer serviceComboClock;
    QTimer timeTickTimer;
    std::map<int, std::unique_ptr<QTimer>> idleTimers;
    int lastIdleTimerId = 0;
    QSet<int> keysPassingSuspension;
    Orv::EventHook *eventHook = nullptr;
    // Replacement key events on their way: a window hands them on to its
    // focus widget, and they must not be filtered a second time.
    QList<const QEvent *> keysInDelivery;
};

OrvApplication::OrvApplication(int &argc, char **argv, QTranslator *translator, bool debugDevice, bool guiEnabled,
                               OrvFrameworkFactory *factory)
    : QApplication(argc, argv)
    , d_ptr(new OrvApplicationPrivate)
{
    Q_D(OrvApplication);
    // Qt 6 has no GUI-less QApplication; the flag is kept for callers.
    Q_UNUSED(guiEnabled)
    qDebug() << "framework initialization started";
    orv_initializeApplicationTime();
    // No window-server background in Qt 6: only the pointer is hidden.
    QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    orvApp = this;
    OrvLogMessage(OrvLog::Debug, OrvLog::Common) << frameworkSignature();
    // The framework's translations; the program installs them if it wants.
    Q_INIT_RESOURCE(corelib);
    setObjectName(QStringLiteral("net.velmor.corelib.OrvApplication"));

    d->debugDevice = debugDevice;
    d->factory.reset(factory);

    readIgnoredDebugPrefixes();

    if (translator && !translator->isEmpty()) {
        // The caller keeps its translator; it is installed, not owned.
        d->mainTranslator = translator;
        installTranslator(translator);
    }

    if (!factory) {
        OrvLogMessage(OrvLog::Error, OrvLog::Core)
            << "OrvApplication::OrvApplication()"
            << "no framework factory: the device and the framework objects are not created";
    } else {
        d->device.reset(factory->createStb(debugDevice, this));
        d->gfx.reset(factory->createGfx());
        d->registry.reset(factory->createRegistry());
        d->systemStatistic.reset(factory->createSystemStatistic(this));
        d->statisticsFacade.reset(factory->createStatisticsFacade());
        d->recorder.reset(factory->createRecorder(this));
    }

    quint32 seed = quint32(QDateTime::currentSecsSinceEpoch());
    if (d->device)
        seed += d->device->ipAddress(d->device->defaultNetworkInterface()).toIPv4Address();
    std::srand(seed);

    connect(&d->timeTickTimer, &QTimer::timeout, this, &OrvApplication::onTimeTick);
    d->timeTickTimer.start(s_timeTickMs);

    registerUserActivityTime();

    if (d->device) {
        d->device->getSettingsResetController();
        if (d->device->boardType() == 5)
            d->device->setLastUsedRCU(OrvStb::RcuType3);
    }
    qDebug() << "framework initialization completed";
}

OrvApplication::~OrvApplication()
{
    Q_D(OrvApplication);
    if (d->pipPlayer)
        d->pipPlayer->stop();
    if (d->player)
        d->player->stop();
    if (d->busyCount != 0) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core)
            << "virtual OrvApplication::~OrvApplication()"
            << "number of enterHourGlass() calls differs from number of leaveHourGlass() calls";
    }
    d->idleTimers.clear();
    if (d->mainTranslator && !d->ownedMainTranslator)
        removeTranslator(d->mainTranslator);
    // Everything the framework started ends here, while orvApp still points
    // to this object.
    d_ptr.reset();
    QGuiApplication::restoreOverrideCursor();
    orvApp = nullptr;
}

OrvApplication *OrvApplication::instance()
{
    return qobject_cast<OrvApplication *>(QCoreApplication::instance());
}

OrvStb *OrvApplication::stb() const
{
    Q_D(const OrvApplication);
    return d ? d->device.get() : nullptr;
}

OrvPlayerControl *OrvApplication::player()
{
    Q_D(OrvApplication);
    // Null once the framework's objects are ending.
    if (!d)
        return nullptr;
    if (!d->player && d->factory)
        d->player.reset(d->factory->createPlayer());
    return d->player.get();
}

OrvPlayerControl *OrvApplication::pipPlayer()
{
    Q_D(OrvApplication);
    if (!d)
        return nullptr;
    if (!d->pipPlayer && !d->pipPlayerTried && d->factory) {
        d->pipPlayerTried = true;
        d->pipPlayer.reset(d->factory->createPipPlayer());
    }
    return d->pipPlayer.get();
}

qint64 OrvApplication::uptime() const
{
    Q_D(const OrvApplication);
    return d->device ? d->device->uptime() : 0;
}

QString OrvApplication::version()
{
    return QStringLiteral("2.8.105");
}

QString OrvApplication::svnRevision()
{
    return QStringLiteral("n/a");
}

QString OrvApplication::svnUrl()
{
    return QStringLiteral("n/a");
}

QString OrvApplication::frameworkSignature()
{
    return QStringLiteral("OrvFramework") + QStringLiteral(" unix") + QStringLiteral(" velmora_statistics") + QStringLiteral(" ")
           + version() + QStringLiteral(" (") + svnRevision() + QStringLiteral(") ") + svnUrl() + QStringLiteral(" QT build: ")
           + QStringLiteral("4.7.3") + QStringLiteral(" QT runtime: ") + QString::fromLatin1(qVersion());
}

// ---- busy counters -----------------------------------------------------------

void OrvApplication::enterHourGlassState()
{
    Q_D(OrvApplication);
    if (d->busyCount++ == 0)
        Q_EMIT hourGlassedStateChanged(true);
}

void OrvApplication::leaveHourGlassState()
{
    Q_D(OrvApplication);
    if (--d->busyCount == 0)
        Q_EMIT hourGlassedStateChanged(false);
    if (d->busyCount < 0) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "void OrvApplication::leaveHourGlassState()"
                                                     << "enterHourGlass() calls shortage";
    }
}

void OrvApplication::enterBackgroundHourGlassState()
{
    Q_D(OrvApplication);
    if (d->backgroundBusyCount++ == 0)
        Q_EMIT backgroundHourGlassStateChanged(true);
}

void OrvApplication::leaveBackgroundHourGlassState()
{
    Q_D(OrvApplication);
    if (--d->backgroundBusyCount == 0)
        Q_EMIT backgroundHourGlassStateChanged(false);
}

bool OrvApplication::inHourGlassState() const
{
    Q_D(const OrvApplication);
    return d->busyCount > 0;
}

bool OrvApplication::inBackgroundHourGlassState() const
{
    Q_D(const OrvApplication);
    return d->backgroundBusyCount > 0;
}

// ---- translators and locale ------------------------------------------------

void OrvApplication::setTranslator(const QString &fileName)
{
    Q_D(OrvApplication);
    if (d->mainTranslator) {
        removeTranslator(d->mainTranslator);
        d->mainTranslator = nullptr;
        d->ownedMainTranslator.reset();
        removeAdditionalTranslations();
    }
    // Kept even when it does not load, as before.
    d->ownedMainTranslator = std::make_unique<QTranslator>();
    d->mainTranslator = d->ownedMainTranslator.get();
    if (d->mainTranslator->load(fileName))
        installTranslator(d->mainTranslator);
    else
        qWarning() << "void OrvApplication::setTranslator(QString)"
                   << " failed. ";
}

void OrvApplication::addTranslator(const QString &fileName)
{
    Q_D(OrvApplication);
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(fileName)) {
        installTranslator(translator.get());
        d->additionalTranslators.push_back(std::move(translator));
    } else {
        qWarning() << "void OrvApplication::addTranslator(QString)"
                   << " failed. ";
    }
}

void OrvApplication::removeAdditionalTranslations()
{
    Q_D(OrvApplication);
    // From the first: a translator leaves the application as it is deleted.
    for (auto &translator : d->additionalTranslators) {
        removeTranslator(translator.get());
        translator.reset();
    }
    d->additionalTranslators.clear();
}

void OrvApplication::setLocale(const QLocale &locale)
{
    Q_D(OrvApplication);
    d->locale = locale;
}

QLocale OrvApplication::locale() const
{
    Q_D(const OrvApplication);
    return d->locale;
}

// ---- network time ------------------------------------------------------------

bool OrvApplication::waitForNTP(int timeoutMs)
{
    int rounds = timeoutMs / 1000;
    while (rounds > 0) {
        if (orv_currentDate().year() >= 2013) {
            registerUserActivityTime();
            return true;
        }
        --rounds;
        qDebug() << "bool OrvApplication::waitForNTP(int)"
                 << "timeout seconds left: " << rounds;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 500);
        QThread::sleep(1);
    }
    return false;
}

// ---- ignored debug prefixes -----------------------------------------------------

void OrvApplication::readIgnoredDebugPrefixes()
{
    Q_D(OrvApplication);
    QFile file(QStringLiteral("debug.ignored"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream stream(&file);
    int lines = 0;
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        if (++lines > s_maxIgnoredLines) {
            OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "debug.ignored:"
                                                         << "too many lines, the rest is skipped";
            break;
        }
        if (line.startsWith(QLatin1Char('#')))
            continue;
        const QString prefix = line.trimmed();
        if (prefix.isEmpty())
            continue;
        if (prefix.size() > s_maxIgnoredLineLength) {
            OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "debug.ignored:"
                                                         << "line" << lines << "too long, skipped";
            continue;
        }
        d->ignoredPrefixes.insert(prefix);
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << "will be ignored:" << prefix;
    }
}

bool OrvApplication::isIgnoredDebugPrefix(const QString &name) const
{
    Q_D(const OrvApplication);
    if (d->ignoredPrefixes.isEmpty())
        return false;
    QString candidate = name;
    while (true) {
        if (d->ignoredPrefixes.contains(candidate))
            return true;
        const int dot = int(candidate.lastIndexOf(QLatin1Char('.')));
        if (dot < 0)
            return false;
        candidate.truncate(dot);
    }
}

// ---- input pipeline ------------------------------------------------------------

QKeyEvent *OrvApplication::createKeyEvent(int type, int key, Qt::KeyboardModifiers modifiers, const QString &text,
                                          bool autoRepeat, ushort count)
{
    return new QKeyEvent(QEvent::Type(type), key, modifiers, text, autoRepeat, count);
}

bool OrvApplication::deliver(QObject *receiver, QEvent *event)
{
    Q_D(OrvApplication);
    if (!receiver)
        return false;
    if (receiver->thread() && receiver->thread() != QThread::currentThread())
        return false;
    if (d->eventHook)
        d->eventHook->eventHook(receiver, event);
    return QApplication::notify(receiver, event);
}

bool OrvApplication::notify(QObject *receiver, QEvent *event)
{
    Q_D(OrvApplication);
    if (!d || !event)
        return QApplication::notify(receiver, event);
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        if (OrvPlayerControl *main = player())
            main->eventHook(receiver, event);
        return deliver(receiver, event);
    case QEvent::ShortcutOverride:
        // Qt matches shortcuts before the key itself is delivered: a key
        // that the pipeline would drop overrides every shortcut, and then
        // comes here as a key press and is dropped.
        if (isKeyHeldBack(static_cast<QKeyEvent *>(event)->key())) {
            event->accept();
            return true;
        }
        return deliver(receiver, event);
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // A platform key reaches the window first, which hands the same
        // event on to its focus widget: it has been filtered already.
        if (d->keysInDelivery.contains(event))
            return QApplication::notify(receiver, event);
        return notifyKey(receiver, static_cast<QKeyEvent *>(event));
    default: return deliver(receiver, event);
    }
}

bool OrvApplication::isKeyHeldBack(int key) const
{
    Q_D(const OrvApplication);
    if (d->factory && d->factory->isKeyboardLocked())
        return true;
    if (key == Orv::Key_ResumeMarker || isRcuAnnouncement(key))
        return true;
    return d->rcuSuspended && !d->keysPassingSuspension.contains(key);
}

bool OrvApplication::notifyKey(QObject *receiver, QKeyEvent *event)
{
    Q_D(OrvApplication);
    if (d->factory && d->factory->isKeyboardLocked())
        return true;

    const int key = event->key();
    if (key == Orv::Key_ResumeMarker) {
        d->keysPassingSuspension.clear();
        d->rcuSuspended = false;
        return true;
    }
    if (d->rcuSuspended && !d->keysPassingSuspension.contains(key))
        return true;

    OrvStb *device = d->device.get();
    if (isRcuAnnouncement(key)) {
        if (device)
            device->setLastUsedRCU(rcuTypeOfAnnouncement(key));
        return true;
    }
    if (!device)
        return deliver(receiver, event);

    Qt::KeyboardModifiers modifiers = event->modifiers();
    const int translated = device->translateKey(key, modifiers);

    if (OrvSettingsResetController *controller = device->getSettingsResetController())
        controller->keyPressed(translated, event->isAutoRepeat());

    stepServiceCombination(translated);

    if (event->type() == QEvent::KeyPress && !event->isAutoRepeat()) {
        // Key statistics carry the wall-clock time of the press, not the
        // application time.
        if (d->statisticsFacade)
            d->statisticsFacade->logKeypress(translated, QDateTime::currentDateTime());
    }

    if (event->isAutoRepeat() && dropsAutoRepeat(key)) {
        qDebug() << "virtual bool OrvApplication::notify(QObject*, QEvent*)"
                 << "autorepeated key accepted";
        return true;
    }

    if (translated == Qt::Key_unknown) {
        registerUserActivityTime();
        return true;
    }

    const QString text = device->translateText(event, translated, modifiers);
    std::unique_ptr<QKeyEvent> replacement(
        createKeyEvent(event->type(), translated, modifiers, text, event->isAutoRepeat(), ushort(event->count())));
    if (!replacement)
        return deliver(receiver, event);
    if (d->eventHook)
        d->eventHook->eventHook(receiver, replacement.get());
    if (OrvPlayerControl *main = player())
        main->eventHook(receiver, replacement.get());
    bool result = false;
    if (receiver && !(receiver->thread() && receiver->thread() != QThread::currentThread())) {
        d->keysInDelivery.append(replacement.get());
        result = QApplication::notify(receiver, replacement.get());
        // The application may be ending inside the delivery.
        if (OrvApplicationPrivate *alive = d_func())
            alive->keysInDelivery.removeOne(replacement.get());
    }
    event->setAccepted(replacement->isAccepted());
    replacement.reset();
    registerUserActivityTime();
    return result;
}

void OrvApplication::stepServiceCombination(int key)
{
    Q_D(OrvApplication);
    const QList<int> &keys = d->serviceComboKeys;
    if (keys.isEmpty() || d->serviceComboPosition >= keys.size())
        return;
    const int expected = keys.at(d->serviceComboPosition);
    if (d->serviceComboPosition == 0) {
        if (key == expected)
            ++d->serviceComboPosition;
    } else {
        const qint64 elapsed = d->serviceComboClock.isValid() ? d->serviceComboClock.elapsed() : 0;
        if (elapsed >= d->serviceComboTimeout)
            d->serviceComboPosition = 0;
        else if (key == expected)
            ++d->serviceComboPosition;
        else if (key != keys.at(d->serviceComboPosition - 1))
            d->serviceComboPosition = 0;
    }
    if (d->serviceComboPosition >= keys.size()) {
        QTimer::singleShot(0, this, &OrvApplication::onServiceKeyPress);
        d->serviceComboPosition = 0;
    }
    d->serviceComboClock.start();
}

void OrvApplication::installEventHook(Orv::EventHook *hook)
{
    Q_D(OrvApplication);
    d->eventHook = hook;
}

void OrvApplication::removeEventHook(Orv::EventHook *)
{
    Q_D(OrvApplication);
    d->eventHook = nullptr;
}

void OrvApplication::suspendRCU()
{
    suspendRCU(QList<int>());
}

void OrvApplication::suspendRCU(QList<int> skipKeys)
{
    Q_D(OrvApplication);
    d->keysPassingSuspension = QSet<int>(skipKeys.cbegin(), skipKeys.cend());
    d->rcuSuspended = true;
}

void OrvApplication::resumeRCU()
{
    Q_D(OrvApplication);
    if (!d->rcuSuspended)
        return;
    QCoreApplication::postEvent(this,
                                new QKeyEvent(QEvent::KeyPress, Orv::Key_ResumeMarker, Qt::NoModifier, QString(), false, 1));
}

bool OrvApplication::isRCUSuspended()
{
    Q_D(OrvApplication);
    return d->rcuSuspended;
}

void OrvApplication::setServiceWidgetKeyCombo(const QList<int> &keys, int timeoutMs)
{
    Q_D(OrvApplication);
    QStringList hex;
    for (int key : keys)
        hex << QStringLiteral("0x") + QString::number(uint(key), 16);
    qDebug().noquote() << "void OrvApplication::setServiceWidgetKeyCombo(const QList<int>&, int)"
                       << "keys" << (QStringLiteral("(") + hex.join(QStringLiteral(", ")) + QStringLiteral(")")) << "timeout"
                       << timeoutMs << "ms";
    d->serviceComboKeys = keys;
    d->serviceComboTimeout = timeoutMs;
    d->serviceComboPosition = 0;
}

void OrvApplication::onServiceKeyPress()
{
    QWidget *root = QApplication::activeWindow();
    if (!root) {
        qWarning() << "void OrvApplication::onServiceKeyPress()"
                   << "no root widget";
        return;
    }
    OrvSystemStatisticsWidget *widget = root->findChild<OrvSystemStatisticsWidget *>(QStringLiteral("StatisticsWidget"));
    if (widget) {
        qDebug() << "void OrvApplication::onServiceKeyPress()"
                 << "found existing statistics widget";
    } else {
        qDebug() << "void OrvApplication::onServiceKeyPress()"
                 << "creating statistics widget";
        widget = new OrvSystemStatisticsWidget(root);
        widget->setGeometry(32, 32, 320, 240);
    }
    widget->setVisible(!widget->isVisible());
    widget->raise();
}

void OrvApplication::onTimeTick()
{
    Q_EMIT timeTick(orv_currentDateTime());
}

// ---- user activity and idle timers ---------------------------------------------

void OrvApplication::registerUserActivityTime()
{
    Q_D(OrvApplication);
    if (!d || !d->device || d->device->powerState() != OrvStb::Normal)
        return;
    d->lastUserActivity.start();
    for (const auto &entry : d->idleTimers)
        entry.second->start(entry.second->interval());
}

bool OrvApplication::isUserActivityDetected() const
{
    Q_D(const OrvApplication);
    return d->lastUserActivity.isValid() && d->lastUserActivity.elapsed() < s_userActivityWindowMs;
}

int OrvApplication::elapsedFromLastUserActivity() const
{
    Q_D(const OrvApplication);
    if (!d->lastUserActivity.isValid())
        return 0;
    return int(d->lastUserActivity.elapsed() / 1000);
}

int OrvApplication::addIdleTimer(int intervalMs, const QObject *receiver, const char *slot)
{
    Q_D(OrvApplication);
    auto timer = std::make_unique<QTimer>();
    timer->setSingleShot(true);
    timer->setInterval(intervalMs);
    if (receiver && slot)
        connect(timer.get(), SIGNAL(timeout()), receiver, slot, Qt::UniqueConnection);
    timer->start();
    const int id = ++d->lastIdleTimerId;
    d->idleTimers.emplace(id, std::move(timer));
    return id;
}

void OrvApplication::updateIdleTimer(int id, int intervalMs)
{
    Q_D(OrvApplication);
    const auto it = d->idleTimers.find(id);
    if (it == d->idleTimers.end())
        return;
    QTimer *timer = it->second.get();
    timer->setInterval(intervalMs);
    if (!timer->isActive())
        timer->start();
}

void OrvApplication::removeIdleTimer(int id)
{
    Q_D(OrvApplication);
    d->idleTimers.erase(id);
}

bool OrvApplication::idleTimerExpired(int id) const
{
    Q_D(const OrvApplication);
    const auto it = d->idleTimers.find(id);
    return it != d->idleTimers.end() && !it->second->isActive();
}

#include "moc_orvapplication.cpp"
