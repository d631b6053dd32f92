// Whether a purchase, a preorder or its cancellation may go ahead: the
// account's state, the profile's permission, the device and the content's
// age level and erotic mark, with the PIN asked through the program's PIN
// check and a scripted prompt.

#include "account/orvpincheck.h"
#include "core/orvconfig.h"
#include "platform/client/orvsdpaccount.h"
#include "infrastructure/loaders/veskdomaineventbus.h"
#include "platform/typed/sdpseason.h"
#include "scriptedpinprompt.h"
#include "vod/orvpurchaseoption.h"
#include "vod/orvsdpmoviehelper.h"
#include "vodmodulerig.h"
#include "vodscreens/contentaccesschecker.h"
#include "widgets/orvzuuidialogs.h"

#include <QtCore/QBuffer>
#include <QtTest/QTest>

using Zu::Vod::Domain::ContentAccessChecker;
using Zu::Vod::Domain::ContentAccessDenied;

namespace {

class RefusalLog : public vesk::IDomainEventSubscriber
{
public:
    QList<int> reasons;
    RefusalLog() { vesk::DomainEventBus::instance()->subscribe(ContentAccessDenied::ClassId, this); }
    ~RefusalLog() override { vesk::DomainEventBus::instance()->unsubscribe(this); }
    void handleDomainEvent(vesk::DomainEvent *event) override
    {
        reasons << int(static_cast<ContentAccessDenied *>(event)->reason());
    }
};

const char kPin[] = "4821";

// Access levels named by their ages; the current profile may see up to 12.
QByteArray accessLevels()
{
    QList<QHash<QString, QString>> levels;
    for (int age : {0, 6, 12, 16, 18})
        levels.append({{QStringLiteral("AccessLevelDictionary_ID"), QString::number(age)},
                       {QStringLiteral("AccessLevelDictionary_name"), QStringLiteral("%1+").arg(age)},
                       {QStringLiteral("AccessLevelDictionary_sortOrder"), QString::number(age + 1)}});
    return SdpSimulator::okAnswer(levels);
}

QByteArray profiles()
{
    return SdpSimulator::okAnswer({{{QStringLiteral("id"), QStringLiteral("5")},
                                    {QStringLiteral("name"), QStringLiteral("Дети")},
                                    {QStringLiteral("isMaster"), QStringLiteral("0")},
                                    {QStringLiteral("isCurrent"), QStringLiteral("1")},
                                    {QStringLiteral("pin"), QString::fromLatin1(kPin)},
                                    {QStringLiteral("maxAllow"), QStringLiteral("18")},
                                    {QStringLiteral("lastAccessLevelId"), QStringLiteral("12")}}});
}

Orv::PurchaseOption rental(int price = 9900)
{
    return Orv::PurchaseOption::Builder().type(Orv::PurchaseOption::ByPriceList).id(7001).price(price).build();
}

} // namespace

class tst_ContentAccessChecker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void purchase_data();
    void purchase();
    void promptSaysWhatIsBought_data();
    void promptSaysWhatIsBought();
    void pinRoad_data();
    void pinRoad();
    void preorders_data();
    void preorders();
    void noPinRoadDeclines();

private:
    OrvDataStorageItem movie(const QString &kind) const;
    // The season, found through its first episode.
    Sdp::Season season(int seasonId) const;
    OrvUserProfile *profile() const { return m_rig->factory.engine->currentProfile(); }

    std::unique_ptr<VodModuleRig> m_rig;
    QHash<QString, int> m_movieIds;
    int m_seasonId = -1;
    int m_youngSeasonId = -1;
};

void tst_ContentAccessChecker::initTestCase()
{
    if (!OrvConfig::instance()) {
        QByteArray empty;
        QBuffer buffer(&empty);
        OrvConfig::init(&buffer);
    }
    m_rig = std::make_unique<VodModuleRig>();
    QVERIFY(m_rig->start());
    m_rig->sim.setAnswer(QStringLiteral("AccessLevelDictionary/list"), accessLevels());
    m_rig->sim.setAnswer(QStringLiteral("ServiceAccount/list_profiles"), profiles());
    m_rig->factory.engine->load();
    QVERIFY(profile());
    QCOMPARE(profile()->pin(), QString::fromLatin1(kPin));
    // Movies of the first package, with the marks each case needs.
    const QList<int> ids = m_rig->routes.packageMovies.value(1);
    const struct
    {
        const char *kind;
        const char *al;
        bool erotic;
        bool premium;
    } kinds[] = {{"ordinary", "6", false, false}, {"premium", "6", false, true}, {"18", "18", false, false}, {"erotic", "6", true, false}};
    int index = 0;
    for (const auto &kind : kinds) {
        const int id = ids.value(index++);
        SdpVodRoutes::Row &row = m_rig->routes.movies[id];
        row.fields["al"] = kind.al;
        row.fields.remove("skoro");
        row.fields.remove("eDate");
        row.fields["sDate"] = QByteArray::number(VodModuleRig::nowSeconds() - 86400);
        if (kind.erotic)
            row.fields["isErotic"] = "true";
        else
            row.fields.remove("isErotic");
        if (kind.premium)
            row.fields["premium"] = "true";
        m_movieIds.insert(QString::fromLatin1(kind.kind), id);
    }
    m_seasonId = m_rig->routes.packageSeasons.value(1).value(0);
    m_youngSeasonId = m_rig->routes.packageSeasons.value(1).value(1);
    m_rig->routes.seasons[m_seasonId].fields["al"] = "18";
    m_rig->routes.seasons[m_youngSeasonId].fields["al"] = "6";
    // A subscription whose tariff is charged once, so it stays usable
    // while the account is locked.
    OrvDataStorageItem abonement;
    abonement.insert("id", 901);
    abonement.insert("type", QStringLiteral("VODABONEMENT"));
    abonement.insert("packageId", 1);
    abonement.insert("oneTime", true);
    m_rig->factory.services->all[QStringLiteral("VODABONEMENT")] = {abonement};
    QVERIFY(m_rig->load());
    for (const QString &kind : m_movieIds.keys())
        QVERIFY2(!movie(kind).isEmpty(), qPrintable(kind));
    QCOMPARE(season(m_seasonId).id(), m_seasonId);
    QCOMPARE(season(m_youngSeasonId).id(), m_youngSeasonId);
}

void tst_ContentAccessChecker::cleanupTestCase()
{
    Zu::Vod::Domain::setConfirmCurrentProfilePin({});
    m_rig.reset();
}

void tst_ContentAccessChecker::init()
{
    OrvPinCheck::resetForTest();
    Zu::Vod::Domain::setConfirmCurrentProfilePin([](const QString &) { return OrvZuUIDialogs::confirmCurrentProfilePin(); });
    m_rig->client->account().state = OrvSDPAccount::Active;
    m_rig->factory.engine->resetEffectiveAccessLevel();
    profile()->setPurchaseVodAllow(OrvUserProfile::PurchaseAllowed);
}

void tst_ContentAccessChecker::cleanup()
{
    OrvPinCheck::resetForTest();
}

OrvDataStorageItem tst_ContentAccessChecker::movie(const QString &kind) const
{
    return m_rig->module->movie(OrvId(m_movieIds.value(kind)));
}

Sdp::Season tst_ContentAccessChecker::season(int seasonId) const
{
    const int episode = m_rig->routes.seasons.value(seasonId).vectors.value("movies").value(0);
    return m_rig->module->seasonForMovie(m_rig->module->movie(OrvId(episode)));
}

void tst_ContentAccessChecker::purchase_data()
{
    QTest::addColumn<bool>("blocked");
    QTest::addColumn<int>("permission");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QStringList>("pins");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<QList<int>>("reasons");
    QTest::addColumn<int>("asked");

    const int denied = OrvUserProfile::PurchaseDenied;
    const int withPin = OrvUserProfile::PurchaseWithPin;
    const int allowed = OrvUserProfile::PurchaseAllowed;
    const QStringList right{kPin};
    // Locked: a rental is refused before anything else.
    QTest::newRow("locked, rental") << true << allowed << "ordinary" << "rental" << QStringList() << false << QList<int>{0} << 0;
    // A subscription charged once is not refused by the lock.
    QTest::newRow("locked, one-time subscription") << true << allowed << "ordinary" << "subscription" << QStringList()
                                                   << true << QList<int>() << 0;
    QTest::newRow("locked, one-time subscription, 18") << true << allowed << "18" << "subscription" << right << true
                                                       << QList<int>() << 1;
    // A profile that may not buy still takes what is free...
    QTest::newRow("forbidden, paid") << false << denied << "ordinary" << "rental" << QStringList() << false << QList<int>{1} << 0;
    QTest::newRow("forbidden, free") << false << denied << "ordinary" << "free" << QStringList() << true << QList<int>() << 0;
    // ...but premium content still needs a device that can play it.
    QTest::newRow("forbidden, free, premium") << false << denied << "premium" << "free" << QStringList() << false
                                              << QList<int>{2} << 0;
    QTest::newRow("premium, paid") << false << allowed << "premium" << "rental" << QStringList() << false << QList<int>{2} << 0;
    // With the PIN: asked once, for paid content only.
    QTest::newRow("pin, paid") << false << withPin << "ordinary" << "rental" << right << true << QList<int>() << 1;
    QTest::newRow("pin, free") << false << withPin << "ordinary" << "free" << QStringList() << true << QList<int>() << 0;
    QTest::newRow("allowed, ordinary") << false << allowed << "ordinary" << "rental" << QStringList() << true << QList<int>() << 0;
    // Above the profile's level, or erotic: the PIN in every case.
    QTest::newRow("allowed, 18") << false << allowed << "18" << "rental" << right << true << QList<int>() << 1;
    QTest::newRow("allowed, 18, cancelled") << false << allowed << "18" << "rental" << QStringList() << false << QList<int>() << 1;
    QTest::newRow("allowed, erotic") << false << allowed << "erotic" << "rental" << right << true << QList<int>() << 1;
    QTest::newRow("pin, paid, 18: one question") << false << withPin << "18" << "rental" << right << true << QList<int>() << 1;
    // An unknown permission value asks nothing for buying.
    QTest::newRow("unknown permission") << false << 7 << "ordinary" << "rental" << QStringList() << true << QList<int>() << 0;
}

void tst_ContentAccessChecker::purchase()
{
    QFETCH(bool, blocked);
    QFETCH(int, permission);
    QFETCH(QString, kind);
    QFETCH(QString, option);
    QFETCH(QStringList, pins);
    QFETCH(bool, allowed);
    QFETCH(QList<int>, reasons);
    QFETCH(int, asked);
    m_rig->client->account().state = blocked ? OrvSDPAccount::Blocked : OrvSDPAccount::Active;
    profile()->setPurchaseVodAllow(OrvUserProfile::PurchaseAllow(permission));
    ScriptedPinPrompt prompt;
    prompt.script = pins;
    RefusalLog refusals;
    Orv::PurchaseOption chosen = rental();
    if (option == QLatin1String("free"))
        chosen = rental(0);
    else if (option == QLatin1String("subscription"))
        chosen = Orv::PurchaseOption::forMovieBySubscription(Orv::SdpService(m_rig->factory.services->service(901)));

    const ContentAccessChecker checker(m_rig->client.get(), m_rig->module.get());
    const OrvDataStorageItem item = movie(kind);
    QCOMPARE(checker.requestAccessToPurchase(item, chosen), allowed);
    QCOMPARE(refusals.reasons, reasons);
    QCOMPARE(prompt.asked, asked);
    // An accepted PIN for content above the level lets it play at once.
    const int level = item.valueAsInt("al", 0);
    QCOMPARE(m_rig->factory.engine->isSufficientEffectiveAccessLevel(level), level <= 12 || allowed);
}

void tst_ContentAccessChecker::promptSaysWhatIsBought_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("contentType");
    QTest::addColumn<QString>("says"); // the text the prompt's purpose starts with; empty: none
    QTest::newRow("rent") << int(Sdp::RentLevel) << int(Sdp::ContentMovie)
                          << QStringLiteral("MOVIE_PURCHASE_MESSAGE_TEXT_MOVIENAME");
    QTest::newRow("for ever") << int(Sdp::ForeverLevel) << int(Sdp::ContentMovie)
                              << QStringLiteral("MOVIE_EST_PURCHASE_TEXT_MOVIE_");
    // A season's name is not the episode's: the plain prompt.
    QTest::newRow("season") << int(Sdp::RentLevel) << int(Sdp::ContentSeason) << QString();
}

// The PIN asked for a purchase stands in for its confirmation: it names the
// movie and the price.
void tst_ContentAccessChecker::promptSaysWhatIsBought()
{
    QFETCH(int, level);
    QFETCH(int, contentType);
    QFETCH(QString, says);
    profile()->setPurchaseVodAllow(OrvUserProfile::PurchaseWithPin);
    QStringList purposes;
    Zu::Vod::Domain::setConfirmCurrentProfilePin([&purposes](const QString &purpose) {
        purposes << purpose;
        return true;
    });
    const Orv::PurchaseOption option = Orv::PurchaseOption::Builder()
                                           .type(Orv::PurchaseOption::ByPriceList)
                                           .id(7001)
                                           .price(39900)
                                           .duration(172800)
                                           .purchaseLevel(Sdp::PurchaseLevel(level))
                                           .contentType(Sdp::ContentType(contentType))
                                           .build();
    const OrvDataStorageItem item = movie(QStringLiteral("ordinary"));
    const ContentAccessChecker checker(m_rig->client.get(), m_rig->module.get());
    QVERIFY(checker.requestAccessToPurchase(item, option));
    QCOMPARE(purposes.size(), 1);
    const QString purpose = purposes.first();
    if (says.isEmpty()) {
        QCOMPARE(purpose, QString());
        return;
    }
    QVERIFY2(purpose.startsWith(says), qPrintable(purpose));
    QVERIFY2(purpose.contains(OrvSdpMovieHelper::name(item)), qPrintable(purpose));
    QVERIFY2(purpose.contains(QLatin1String("399")), qPrintable(purpose));
}

void tst_ContentAccessChecker::pinRoad_data()
{
    QTest::addColumn<QStringList>("pins");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<int>("asked");
    QTest::addColumn<bool>("lockedOut");
    QTest::newRow("right") << QStringList{kPin} << true << 1 << false;
    QTest::newRow("wrong, then right") << QStringList{"0000", kPin} << true << 2 << false;
    QTest::newRow("wrong, then cancelled") << QStringList{"0000"} << false << 2 << false;
    QTest::newRow("locked out") << QStringList{"0000", "1111", "2222", kPin} << false << 3 << true;
}

// The program's PIN road: a wrong PIN is asked again, three lock the
// prompt out, and a locked-out check asks nothing.
void tst_ContentAccessChecker::pinRoad()
{
    QFETCH(QStringList, pins);
    QFETCH(bool, allowed);
    QFETCH(int, asked);
    QFETCH(bool, lockedOut);
    profile()->setPurchaseVodAllow(OrvUserProfile::PurchaseWithPin);
    ScriptedPinPrompt prompt;
    prompt.script = pins;
    RefusalLog refusals;
    const ContentAccessChecker checker(m_rig->client.get(), m_rig->module.get());
    QCOMPARE(checker.requestAccessToPurchase(movie(QStringLiteral("ordinary")), rental()), allowed);
    QCOMPARE(prompt.asked, asked);
    QVERIFY(refusals.reasons.isEmpty());
    QCOMPARE(OrvPinCheck::lockedForMs() > 0, lockedOut);
    if (lockedOut) {
        prompt.script = QStringList{kPin};
        QVERIFY(!checker.requestAccessToCancelPreorder());
        QCOMPARE(prompt.asked, asked);
    }
}

void tst_ContentAccessChecker::preorders_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<bool>("blocked");
    QTest::addColumn<int>("permission");
    QTest::addColumn<QStringList>("pins");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<QList<int>>("reasons");
    QTest::addColumn<int>("asked");
    const int denied = OrvUserProfile::PurchaseDenied;
    const int withPin = OrvUserProfile::PurchaseWithPin;
    const int allowed = OrvUserProfile::PurchaseAllowed;
    const QStringList right{kPin};
    // A locked account is refused before the profile is asked.
    QTest::newRow("season, locked") << "season 18" << true << denied << QStringList() << false << QList<int>{0} << 0;
    QTest::newRow("season 6, allowed") << "season 6" << false << allowed << QStringList() << true << QList<int>() << 0;
    QTest::newRow("season 6, forbidden") << "season 6" << false << denied << QStringList() << false << QList<int>{1} << 0;
    QTest::newRow("season 6, unknown permission") << "season 6" << false << 7 << QStringList() << false << QList<int>() << 0;
    QTest::newRow("season 6, pin") << "season 6" << false << withPin << right << true << QList<int>() << 1;
    // A season above the profile's level needs the PIN like a movie.
    QTest::newRow("season 18, allowed") << "season 18" << false << allowed << right << true << QList<int>() << 1;
    QTest::newRow("season 18, cancelled") << "season 18" << false << allowed << QStringList() << false << QList<int>() << 1;
    QTest::newRow("season 18, pin: one question") << "season 18" << false << withPin << right << true << QList<int>() << 1;
    // A movie's preorder: the lock (no package usable while locked), then
    // the purchase checks of paid content.
    QTest::newRow("movie, locked") << "movie" << true << allowed << QStringList() << false << QList<int>{0} << 0;
    QTest::newRow("movie, pin") << "movie" << false << withPin << right << true << QList<int>() << 1;
    QTest::newRow("movie 18, cancelled") << "movie 18" << false << allowed << QStringList() << false << QList<int>() << 1;
    // Cancelling only consults the profile, locked or not.
    QTest::newRow("cancel, locked") << "cancel" << true << allowed << QStringList() << true << QList<int>() << 0;
    QTest::newRow("cancel, forbidden") << "cancel" << false << denied << QStringList() << false << QList<int>{1} << 0;
    QTest::newRow("cancel, pin") << "cancel" << false << withPin << right << true << QList<int>() << 1;
    QTest::newRow("cancel, pin cancelled") << "cancel" << false << withPin << QStringList() << false << QList<int>() << 1;
    QTest::newRow("cancel, unknown permission") << "cancel" << false << 7 << QStringList() << false << QList<int>() << 0;
}

void tst_ContentAccessChecker::preorders()
{
    QFETCH(QString, request);
    QFETCH(bool, blocked);
    QFETCH(int, permission);
    QFETCH(QStringList, pins);
    QFETCH(bool, allowed);
    QFETCH(QList<int>, reasons);
    QFETCH(int, asked);
    m_rig->client->account().state = blocked ? OrvSDPAccount::Blocked : OrvSDPAccount::Active;
    profile()->setPurchaseVodAllow(OrvUserProfile::PurchaseAllow(permission));
    ScriptedPinPrompt prompt;
    prompt.script = pins;
    RefusalLog refusals;
    const ContentAccessChecker checker(m_rig->client.get(), m_rig->module.get());
    bool answer = false;
    if (request.startsWith(QLatin1String("season"))) {
        const int id = request.endsWith(QLatin1String("18")) ? m_seasonId : m_youngSeasonId;
        const Sdp::Season season = this->season(id);
        QVERIFY(season.isValid());
        answer = checker.requestAccessToPreorderSeason(season);
        if (allowed && request.endsWith(QLatin1String("18")))
            QVERIFY(m_rig->factory.engine->isSufficientEffectiveAccessLevel(18));
    } else if (request.startsWith(QLatin1String("movie"))) {
        answer = checker.requestAccessToPreorder(movie(request.endsWith(QLatin1String("18")) ? QStringLiteral("18")
                                                                                            : QStringLiteral("ordinary")));
    } else {
        answer = checker.requestAccessToCancelPreorder();
    }
    QCOMPARE(answer, allowed);
    QCOMPARE(refusals.reasons, reasons);
    QCOMPARE(prompt.asked, asked);
}

// Until the program sets its PIN road, and after it is taken away, every
// PIN question is declined.
void tst_ContentAccessChecker::noPinRoadDeclines()
{
    ScriptedPinPrompt prompt;
    prompt.script = QStringList{kPin};
    Zu::Vod::Domain::setConfirmCurrentProfilePin({});
    QVERIFY(!Zu::Vod::Domain::confirmCurrentProfilePin());
    const ContentAccessChecker checker(m_rig->client.get(), m_rig->module.get());
    QVERIFY(!checker.requestAccessToPreorderSeason(season(m_seasonId)));
    QVERIFY(checker.requestAccessToPurchase(movie(QStringLiteral("ordinary")), rental()));
    QCOMPARE(prompt.asked, 0);
    // Without a client the account is not known to be active: refused as
    // locked.
    const ContentAccessChecker bare(nullptr, nullptr);
    QVERIFY(!bare.requestAccessToPurchase(movie(QStringLiteral("ordinary")), rental()));
}

QTEST_GUILESS_MAIN(tst_ContentAccessChecker)
#include "tst_contentaccesschecker.moc"
