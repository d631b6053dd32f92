#include "shellaccessdoubles.h"

TestPlayerManagerAccess::TestPlayerManagerAccess()
{
    setInstance(this);
}

TestPlayerManagerAccess::~TestPlayerManagerAccess()
{
    setInstance(nullptr);
}

void TestPlayerManagerAccess::toggleMute()
{
    journal << QStringLiteral("mute");
}

void TestPlayerManagerAccess::addVolumeLevel(qreal delta)
{
    journal << QStringLiteral("volume %1").arg(delta);
}

void TestPlayerManagerAccess::stopMedia()
{
    journal << QStringLiteral("stop");
}

bool TestPlayerManagerAccess::isStopped() const
{
    return stopped;
}

void TestPlayerManagerAccess::setCasInjectorTimeOut(int mediaType, int msecs)
{
    journal << QStringLiteral("cas %1 %2").arg(mediaType).arg(msecs);
}

void TestPlayerManagerAccess::setPauseLiveValidPosDuration(int secs)
{
    journal << QStringLiteral("pauseLive %1").arg(secs);
}

void TestPlayerManagerAccess::setCheckVideoStreamTimeout(int msecs)
{
    journal << QStringLiteral("checkStream %1").arg(msecs);
}

void TestPlayerManagerAccess::setPauseLiveTimeout(int secs)
{
    journal << QStringLiteral("pauseLiveTimeout %1").arg(secs);
}

void TestPlayerManagerAccess::setLocalPLEnabled(bool enabled)
{
    journal << QStringLiteral("localPL %1").arg(int(enabled));
}

void TestPlayerManagerAccess::setInjectorStartTimeout(int msecs)
{
    journal << QStringLiteral("injectorStart %1").arg(msecs);
}

int TestPlayerManagerAccess::lastChannelId() const
{
    return lastChannel;
}

int TestPlayerManagerAccess::currentMediaType() const
{
    return mediaType;
}

int TestPlayerManagerAccess::lastStopReason() const
{
    return stopReason;
}

bool TestPlayerManagerAccess::isVodOrTrailer() const
{
    return mediaType == 7 || mediaType == 8;
}

bool TestPlayerManagerAccess::isTvLive() const
{
    return mediaType == 1;
}

bool TestPlayerManagerAccess::isBtvOrPauseLive() const
{
    return mediaType == 1 || mediaType == 5;
}

int TestPlayerManagerAccess::currentItemId() const
{
    return itemId;
}

QString TestPlayerManagerAccess::lastChannelUrl() const
{
    return lastUrl;
}

QString TestPlayerManagerAccess::currentUrl() const
{
    return url;
}

TestNotificationAccess::TestNotificationAccess()
{
    setInstance(this);
}

TestNotificationAccess::~TestNotificationAccess()
{
    setInstance(nullptr);
}

void TestNotificationAccess::addNotification(const QString &header, const QString &text)
{
    journal << QStringLiteral("add %1: %2").arg(header, text);
}

void TestNotificationAccess::removeNotification(const QString &id)
{
    journal << QStringLiteral("remove ") + id;
}

QString TestNotificationAccess::shownNotificationId() const
{
    return shownId;
}

void TestNotificationAccess::onNotificationShowDialogKeyPressed(bool *handled)
{
    journal << QStringLiteral("dialog key");
    *handled = takesDialogKey;
}

void TestNotificationAccess::notifyAboutNewEpisodesInWatchedSerialsIfNeeded()
{
    journal << QStringLiteral("new episodes");
}

bool TestNotificationAccess::isDialogVisible() const
{
    return dialogVisible;
}

void TestNotificationAccess::switchDialogToExtMode()
{
    journal << QStringLiteral("ext mode");
}

bool TestNotificationAccess::fallbackToNotification()
{
    journal << QStringLiteral("fallback");
    return hasPendingDialog;
}

TestChannelInputAccess::TestChannelInputAccess()
{
    setInstance(this);
}

TestChannelInputAccess::~TestChannelInputAccess()
{
    setInstance(nullptr);
}

bool TestChannelInputAccess::waitingForInput() const
{
    return waiting;
}

void TestChannelInputAccess::finishChannelInput()
{
    journal << QStringLiteral("finish");
}

bool TestChannelInputAccess::hasVisibleChannel(int channelId) const
{
    return visibleChannels.contains(channelId);
}

TestVodFacts::TestVodFacts()
{
    setInstance(this);
}

TestVodFacts::~TestVodFacts()
{
    setInstance(nullptr);
}

bool TestVodFacts::serialForEpisode(const OrvDataStorageItem &episode, Serial *serial) const
{
    const int id = episode.value("id").toInt();
    if (!serialOfEpisode.contains(id))
        return false;
    *serial = serialOfEpisode.value(id);
    return true;
}

bool TestVodFacts::availableThroughSubscription(const OrvDataStorageItem &movie) const
{
    return subscriptionMovies.contains(movie.value("id").toInt());
}

int TestVodFacts::movieId(const OrvDataStorageItem &movie) const
{
    return movie.value("id").toInt();
}

QList<int> TestVodFacts::genreIds(const OrvDataStorageItem &movie) const
{
    return genres.value(movie.value("id").toInt());
}

TestSubscriptionOperationFactory::TestSubscriptionOperationFactory()
{
    setInstance(this);
}

TestSubscriptionOperationFactory::~TestSubscriptionOperationFactory()
{
    setInstance(nullptr);
}

QObject *TestSubscriptionOperationFactory::createServiceSubscription(const OrvDataStorageItem &service, const QString &source, bool noGenericConfirmation)
{
    journal << QStringLiteral("subscription %1 %2 %3")
                   .arg(service.value("id").toString(), source)
                   .arg(int(noGenericConfirmation));
    auto *operation = new QObject;
    made.append(operation);
    return operation;
}

QObject *TestSubscriptionOperationFactory::createServiceSubscriptionFromMessage(const Orv::SDPMessage &message, const OrvDataStorageItem &service)
{
    journal << QStringLiteral("from message %1 service %2")
                   .arg(message.messageItem().value("id").toString(), service.value("id").toString());
    auto *operation = new QObject;
    made.append(operation);
    return operation;
}

void TestSubscriptionOperationFactory::run(QObject *operation)
{
    journal << QStringLiteral("run %1").arg(made.indexOf(QPointer<QObject>(operation)));
}

TestPlayerFacadeAccess::TestPlayerFacadeAccess()
{
    setInstance(this);
}

TestPlayerFacadeAccess::~TestPlayerFacadeAccess()
{
    setInstance(nullptr);
}

auto TestPlayerFacadeAccess::resumeChannelOrPlayFromSavedPosition(const OrvDataStorageItem &channel) -> Orv::PlayerAccess
{
    const int id = channel.value("bcid").toInt();
    journal << QStringLiteral("resume %1").arg(id);
    return verdicts.value(id, Orv::InvalidChannel);
}

auto TestPlayerFacadeAccess::playChannelFromSavedPosition(const OrvDataStorageItem &channel) -> Orv::PlayerAccess
{
    const int id = channel.value("bcid").toInt();
    journal << QStringLiteral("play %1").arg(id);
    return verdicts.value(id, Orv::InvalidChannel);
}

void TestPlayerFacadeAccess::playLive(bool subscribed)
{
    journal << QStringLiteral("live %1").arg(int(subscribed));
}

auto TestPlayerFacadeAccess::playChannelFromTime(const OrvDataStorageItem &channel, unsigned int time) -> Orv::PlayerAccess
{
    const int id = channel.value("bcid").toInt();
    journal << QStringLiteral("play %1 from %2").arg(id).arg(time);
    return verdicts.value(id, Orv::InvalidChannel);
}

bool TestPlayerFacadeAccess::playMovie(const OrvDataStorageItem &movie, const Sdp::Vod::Asset &, float position)
{
    const int id = movie.value("id").toInt();
    journal << QStringLiteral("movie %1 at %2").arg(id).arg(double(position));
    return playableMovies.contains(id);
}

OrvId TestPlayerFacadeAccess::channelIdToPlayAfterStart() const
{
    return afterStart;
}

OrvId TestPlayerFacadeAccess::previousChannelId() const
{
    return previousChannel;
}

auto TestPlayerFacadeAccess::checkChannelIsPermittedAndNotifyWhyNot(const OrvDataStorageItem &channel) -> Orv::PlayerAccess
{
    const int id = channel.value("bcid").toInt();
    journal << QStringLiteral("check %1").arg(id);
    return verdicts.value(id, Orv::InvalidChannel);
}

TestTvQualityAccess::TestTvQualityAccess()
{
    setInstance(this);
}

TestTvQualityAccess::~TestTvQualityAccess()
{
    setInstance(nullptr);
}

void TestTvQualityAccess::updateState()
{
    ++updates;
}

void TestTvQualityAccess::setTestingDuration(int msecs)
{
    testingDuration = msecs;
}

void TestTvQualityAccess::configureMonitor(int firstDelay, int period, int dataThreshold, int decodingThreshold)
{
    monitor = {firstDelay, period, dataThreshold, decodingThreshold};
}

void TestTvQualityAccess::startTesting(int channelId)
{
    tested << channelId;
}

TestSocialNetworkAccess::TestSocialNetworkAccess()
{
    setInstance(this);
}

TestSocialNetworkAccess::~TestSocialNetworkAccess()
{
    setInstance(nullptr);
}

void TestSocialNetworkAccess::setFeedbackTextSuffix(int network, const QString &suffix)
{
    suffixes.insert(network, suffix);
}

void TestSocialNetworkAccess::authorize(int network, const QString &login, const QString &password)
{
    logins << QStringLiteral("%1 %2").arg(network).arg(login);
    if (!password.isEmpty())
        ++passwords;
}

void TestSocialNetworkAccess::cancelAuthorization(int network)
{
    cancelled << network;
}

TestSettingsOperationFactory::TestSettingsOperationFactory()
{
    setInstance(this);
}

TestSettingsOperationFactory::~TestSettingsOperationFactory()
{
    setInstance(nullptr);
}

QObject *TestSettingsOperationFactory::createLocationChanging(Sdp::Locations *locations, bool verifyBeforeRun)
{
    journal << QStringLiteral("location %1 %2").arg(locations ? "locations" : "none").arg(int(verifyBeforeRun));
    return make();
}

QObject *TestSettingsOperationFactory::createNetworkSpeedTest(const SpeedTestSettings &settings)
{
    journal << QStringLiteral("speed test %1 %2 %3 %4 type %5")
                   .arg(settings.url.toString())
                   .arg(settings.minSpeed)
                   .arg(settings.maxSpeed)
                   .arg(settings.duration)
                   .arg(settings.testType);
    return make();
}

void TestSettingsOperationFactory::run(QObject *operation)
{
    journal << QStringLiteral("run %1").arg(made.indexOf(operation));
}

QObject *TestSettingsOperationFactory::make()
{
    auto *operation = new QObject;
    made.append(operation);
    return operation;
}

TestNotificationsCollection::TestNotificationsCollection()
{
    setInstance(this);
}

TestNotificationsCollection::~TestNotificationsCollection()
{
    setInstance(nullptr);
}

void TestNotificationsCollection::notifyProfileDeniesVideo()
{
}

void TestNotificationsCollection::notifyTimeToWatchVideoExpired()
{
}

void TestNotificationsCollection::notifyErrorSavingProfile()
{
    journal << QStringLiteral("error saving profile");
}

void TestNotificationsCollection::notifyNotEnoughQuota()
{
}

void TestNotificationsCollection::notifyMovieNotAvailable()
{
}

void TestNotificationsCollection::notifyCurrentSubscriptionNotAvailable()
{
    journal << QStringLiteral("subscription not available");
}

void TestNotificationsCollection::notifyHdmiRequired()
{
}

void TestNotificationsCollection::notifySubscriptionNotAllowed()
{
}

void TestNotificationsCollection::notifyAccountBlocked()
{
}

void TestNotificationsCollection::notifyPreorderSucceeded(const QDateTime &)
{
}

void TestNotificationsCollection::notifyPreorderFailed()
{
}

void TestNotificationsCollection::askUserToChangeStereoModeIfNeeded(int)
{
}

void TestNotificationsCollection::notifyPreorderPurchaseFailed(int, int, int)
{
}

void TestNotificationsCollection::notifyPreorderPurchased(const QVector<int> &, const QVector<int> &)
{
}

void TestNotificationsCollection::notifyAboutNewEpisodesInWatchedSerialsIfNeeded()
{
}
