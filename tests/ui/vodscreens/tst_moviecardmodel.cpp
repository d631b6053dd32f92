// The movie card's buttons over the simulator's catalogue: the VOD module,
// its purchase records and asset cache, a franchise module and the real
// purchase and playback services answer the model's questions. Texts are
// measured in DejaVu Sans.

#include "core/orvconfig.h"
#include "infrastructure/loaders/veskdomaineventbus.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/typed/sdpbackendgateway.h"
#include "platform/typed/sdpfranchise.h"
#include "platform/typed/sdpfranchisemodule.h"
#include "platform/typed/sdpfranchisepurchased.h"
#include "platform/typed/sdppurchasemodule.h"
#include "platform/typed/sdppurchaserecord.h"
#include "platform/typed/sdppurchaserecords.h"
#include "toolkit/orvbutton.h"
#include "toolkit/orvuihelpers.h"
#include "vod/orvpurchaseoption.h"
#include "vod/orvsdpvodmoduleevent.h"
#include "vod/sdpseasonstorage.h"
#include "vod/sdpvodassets.h"
#include "vodmodulerig.h"
#include "vodscreens/moviecardmodel.h"
#include "vodscreens/moviecardmodelmaker.h"
#include "vodscreens/playbackservice.h"
#include "vodscreens/purchaseservice.h"
#include "vodscreentexts.h"

#include <QtCore/QBuffer>
#include <QtCore/QDeadlineTimer>
#include <QtGui/QFontMetrics>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <memory>

using Zu::Vod::Presentation::MovieCardModel;

namespace {

// Movies of the first package (1000-1011) and the second (1012-1023) as
// the catalogue makes them; 1006 and 1018 are coming soon.
const int kThreeLists = 1001;
const int kThreeListsBought = 1002;
const int kNoOptions = 1003;
const int kFranchiseForever = 1004;
const int kComingSoon = 1006;
const int kSd3d = 1007;
const int kOnly3d = 1008;
const int kHdBought = 1009;
const int kOneList = 1013;
const int kSubscriptionAndList = 1014;
const int kUncached = 1016;
const int kFailingBundle = 1019;
const int kComingSoonOneList = 1018;
const int kPreordered = 1020;
const int kDroppedWhileLoading = 1021;

const int kSubscription = 902;
const int kFranchise = 70;

QByteArray usageRule(int id, int assetType, int price, int duration)
{
    return "<row><id>" + QByteArray::number(id) + "</id><cur_id>" + QByteArray::number(id + 1000) + "</cur_id><cur_price>"
           + QByteArray::number(price) + "</cur_price><cur_assetTypeExt>" + QByteArray::number(assetType)
           + "</cur_assetTypeExt><cur_duration>" + QByteArray::number(duration) + "</cur_duration></row>";
}

QByteArray contentAsset(int id, int type, const QByteArray &file)
{
    return "<asset><id>" + QByteArray::number(id) + "</id><asset_type>" + QByteArray::number(type) + "</asset_type><ifn>"
           + file + "</ifn><type>CONTENT</type></asset>";
}

OrvDataStorageItem service(int id, const char *type)
{
    OrvDataStorageItem item;
    item.insert("id", id);
    item.insert("type", QString::fromLatin1(type));
    return item;
}

Sdp::PurchaseRecord *bought(int contentId, Sdp::ContentType type, int sortOrder, bool forever = false,
                            Sdp::PurchaseType purchase = Sdp::PurchaseRegular)
{
    return Sdp::PurchaseRecord::Builder()
        .contentId(contentId)
        .contentType(type)
        .packageId(1)
        .startTime(VodModuleRig::nowSeconds() - 60)
        .duration(86400)
        .isForever(forever)
        .assetTypeSortOrder(sortOrder)
        .purchaseType(purchase)
        .build();
}

} // namespace

class tst_MovieCardModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void buttons_data();
    void buttons();
    void measuring_data();
    void measuring();
    void purchaseOptionForButton_data();
    void purchaseOptionForButton();
    void texts_data();
    void texts();
    void preorder_data();
    void preorder();
    void seasonCard();
    void waitsForTheAssetBundle();
    void failedBundleLoadKeepsTheButtons();
    void modelGoneBeforeItsBundle();
    void events_data();
    void events();
    void purchaseThroughTheModuleRebuilds();
    void makerBuildsOverTheCurrentParts();

private:
    OrvDataStorageItem movie(int id) const { return m_rig->module->movie(OrvId(id)); }
    std::unique_ptr<MovieCardModel> card(int id, int width = 700);
    bool cache(int id);

    std::unique_ptr<VodModuleRig> m_rig;
    std::unique_ptr<Sdp::FranchiseModule> m_franchises;
    std::unique_ptr<Zu::Vod::Presentation::PurchaseService> m_purchases;
    std::unique_ptr<Zu::Vod::Presentation::PlaybackService> m_playback;
    QWidget m_widget;
    VodScreenTexts::Language m_language;
    int m_episode = -1;
    int m_otherEpisode = -1;
};

void tst_MovieCardModel::initTestCase()
{
    if (!OrvConfig::instance()) {
        QByteArray empty;
        QBuffer buffer(&empty);
        OrvConfig::init(&buffer);
    }
    QVERIFY(m_language.use(QStringLiteral("en")));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(24);
    m_widget.setFont(font);

    m_rig = std::make_unique<VodModuleRig>();
    QVERIFY(m_rig->start());
    SdpVodRoutes &routes = m_rig->routes;
    TestServiceControl *services = m_rig->factory.services;
    // Package 31 sells for ever; 33 and 34 have no usage rules at all.
    services->all[QStringLiteral("ESTVODPACKAGE")] << service(31, "ESTVODPACKAGE");
    services->all[QStringLiteral("VODPACKAGE")] << service(33, "VODPACKAGE");
    routes.usageRules[1] = usageRule(7101, 2, 19900, 172800) + usageRule(7102, 1, 9900, 172800);
    routes.usageRules[31] = usageRule(7131, 1, 29900, 0);
    routes.usageRules[2] = usageRule(7002, 1, 20000, 172800);
    for (int id : {kThreeLists, kThreeListsBought, kComingSoon})
        routes.movies[id].vectors["packages"] = {1, 31};
    routes.movies[kNoOptions].vectors["packages"] = {33};
    // A subscription, not subscribed, over package 34 that holds one movie
    // of the second package too.
    routes.movies[kSubscriptionAndList].vectors["packages"] = {2, 34};
    OrvDataStorageItem abonement = service(kSubscription, "VODABONEMENT");
    abonement.insert("packageId", 34);
    abonement.insert("unlimited", true);
    abonement.insert("price", 30000);
    services->all[QStringLiteral("VODABONEMENT")] = {abonement};
    services->displayable[QStringLiteral("VODABONEMENT")] = {abonement};
    services->availableForPackage[kSubscription] = {abonement};
    routes.abonementRules.insert(kSubscription, "<row><id>5</id><cur_id>6</cur_id><cur_price>30000</cur_price></row>");
    // Types up to 3D, and bundles with 3D copies.
    routes.assetTypes += "<row><AssetType_name>3D</AssetType_name><AssetType_sortOrder>3</AssetType_sortOrder>"
                         "<AssetType_externalId>3</AssetType_externalId><AssetType_format>3D</AssetType_format></row>";
    routes.assets[kSd3d] = contentAsset(1, 1, "sd") + contentAsset(2, 3, "3d");
    routes.assets[kOnly3d] = contentAsset(3, 3, "3d");
    QVERIFY(m_rig->load());
    const QList<int> seasons = routes.packageSeasons.value(1);
    QVERIFY(seasons.size() >= 2);
    m_episode = routes.seasons.value(seasons.at(0)).vectors.value("movies").value(0);
    m_otherEpisode = routes.seasons.value(seasons.at(1)).vectors.value("movies").value(0);

    Sdp::PurchaseRecords *records = m_rig->module->purchaseRecords();
    records->addRecord(bought(kThreeListsBought, Sdp::ContentMovie, 1));
    records->addRecord(bought(kFranchiseForever, Sdp::ContentMovie, 1));
    records->addRecord(bought(kFranchise, Sdp::ContentFranchise, -1, true));
    records->addRecord(bought(kSd3d, Sdp::ContentMovie, 3));
    records->addRecord(bought(kOnly3d, Sdp::ContentMovie, 3));
    records->addRecord(bought(kHdBought, Sdp::ContentMovie, 2));
    records->addRecord(bought(kPreordered, Sdp::ContentMovie, -1, false, Sdp::PurchasePreorder));

    Sdp::BackendGateway *gateway = m_rig->client->gateway();
    m_franchises = std::make_unique<Sdp::FranchiseModule>(gateway, Sdp::PurchaseModule::instance(),
                                                           vesk::DomainEventBus::instance());
    auto *franchise = new Sdp::Franchise;
    franchise->id = kFranchise;
    franchise->movies = {kFranchiseForever};
    m_franchises->addFranchise(franchise);

    m_purchases = std::make_unique<Zu::Vod::Presentation::PurchaseService>(
        m_rig->client.get(), m_rig->module.get(), Sdp::PurchaseModule::instance(), m_franchises.get(),
        m_rig->client->serviceController(), nullptr);
    m_playback = std::make_unique<Zu::Vod::Presentation::PlaybackService>(
        nullptr, m_rig->module.get(), nullptr, nullptr, nullptr, m_purchases.get(), records);
    m_purchases->setPlaybackService(m_playback.get());

    for (int id : {kThreeLists, kThreeListsBought, kNoOptions, kFranchiseForever, kSd3d, kOnly3d, kHdBought, kOneList,
                   kSubscriptionAndList, m_episode, kComingSoon, kComingSoonOneList, kPreordered})
        QVERIFY2(cache(id), qPrintable(QString::number(id)));
}

void tst_MovieCardModel::cleanupTestCase()
{
    m_playback.reset();
    m_purchases.reset();
    m_franchises.reset();
    m_rig.reset();
}

void tst_MovieCardModel::init()
{
    m_rig->routes.clearFaults();
}

bool tst_MovieCardModel::cache(int id)
{
    Sdp::Vod::AssetCache *assets = m_rig->module->assetCache();
    if (assets->hasAssets(id))
        return true;
    assets->load(id);
    QDeadlineTimer deadline(10000);
    while (!assets->hasAssets(id) && !deadline.hasExpired())
        QTest::qWait(5);
    return assets->hasAssets(id);
}

std::unique_ptr<MovieCardModel> tst_MovieCardModel::card(int id, int width)
{
    auto model = std::make_unique<MovieCardModel>(m_rig->module.get(), m_rig->module->purchaseRecords(), m_purchases.get(),
                                                  m_playback.get());
    model->setWidget(&m_widget);
    model->setMaxButtonTextWidth(width);
    model->setMovie(movie(id));
    return model;
}

void tst_MovieCardModel::buttons_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("view");
    QTest::addColumn<bool>("view3d");
    QTest::addColumn<bool>("first");
    QTest::addColumn<bool>("second");
    QTest::addColumn<bool>("options");
    QTest::addColumn<bool>("code");
    QTest::addColumn<int>("firstType");
    QTest::addColumn<int>("secondType");

    const int none = Orv::PurchaseOption::Invalid;
    const int list = Orv::PurchaseOption::ByPriceList;
    // Two or more lists: the options button; the first only without a view
    // button, the second never.
    QTest::newRow("three price lists") << kThreeLists << false << false << true << false << true << false << list << none;
    QTest::newRow("two better lists, bought") << kThreeListsBought << true << false << false << false << true << false << list
                                              << none;
    QTest::newRow("one price list") << kOneList << false << false << true << false << false << false << list << none;
    QTest::newRow("subscription and one list")
        << kSubscriptionAndList << false << false << true << true << false << false
        << int(Orv::PurchaseOption::SubscribeToService) << list;
    QTest::newRow("nothing to buy") << kNoOptions << false << false << false << false << false << true << none << none;
    QTest::newRow("franchise bought for ever")
        << kFranchiseForever << false << false << true << false << false << false << int(Orv::PurchaseOption::ByFranchise)
        << none;
    QTest::newRow("SD and 3D bought") << kSd3d << true << true << false << false << false << false << none << none;
    QTest::newRow("only 3D bought") << kOnly3d << true << false << false << false << false << false << none << none;
}

void tst_MovieCardModel::buttons()
{
    QFETCH(int, id);
    std::unique_ptr<MovieCardModel> model = card(id);
    QFETCH(bool, view);
    QFETCH(bool, view3d);
    QFETCH(bool, first);
    QFETCH(bool, second);
    QFETCH(bool, options);
    QFETCH(bool, code);
    QFETCH(int, firstType);
    QFETCH(int, secondType);
    QCOMPARE(model->hasViewButton(), view);
    QCOMPARE(model->hasView3dButton(), view3d);
    QCOMPARE(model->hasFirstPurchaseButton(), first);
    QCOMPARE(model->hasSecondPurchaseButton(), second);
    QCOMPARE(model->hasPurchaseOptionsButton(), options);
    QCOMPARE(model->hasPurchaseOptionsCodeButton(), code);
    QCOMPARE(int(model->purchaseOptionForButton(125).type()), firstType);
    QCOMPARE(int(model->purchaseOptionForButton(126).type()), secondType);
    QVERIFY(!model->isButtonModeForPreorder());
    QCOMPARE(model->contentType(), int(Sdp::ContentMovie));
    // Only price-list and bonus options are listed for the options window.
    for (const Orv::PurchaseOption &option : model->purchaseOptions())
        QVERIFY(option.type() == Orv::PurchaseOption::ByPriceList || option.type() == Orv::PurchaseOption::ByBonus);
    QCOMPARE(model->lastPurchaseOptionsCode(), code ? m_rig->module->lastPurchaseOptionsCode() : QString());
    if (code)
        QVERIFY(!model->lastPurchaseOptionsCode().isEmpty());
    QCOMPARE(model->firstPurchaseButton()->id(), 125);
    QCOMPARE(model->secondPurchaseButton()->id(), 126);
}

void tst_MovieCardModel::measuring_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("withWidget");
    // The width limit: the text width of the first (1) or second (2)
    // button, the wider (3) of the two, or a fixed width (<= 0: that width).
    QTest::addColumn<int>("limitFrom");
    QTest::addColumn<int>("slack");
    QTest::addColumn<bool>("first");
    QTest::addColumn<bool>("second");
    QTest::addColumn<bool>("options");

    QTest::newRow("exactly as wide") << kOneList << true << 1 << 0 << true << false << false;
    QTest::newRow("a pixel short") << kOneList << true << 1 << -1 << false << false << true;
    QTest::newRow("no widget") << kOneList << false << 0 << 10000 << false << false << true;
    QTest::newRow("width 0") << kOneList << true << 0 << 0 << false << false << true;
    QTest::newRow("both fit") << kSubscriptionAndList << true << 3 << 0 << true << true << false;
    // The subscription's text is the shorter: the list's does not fit and
    // goes behind the options button.
    QTest::newRow("second too wide") << kSubscriptionAndList << true << 1 << 0 << true << false << true;
    // Nothing is tried after a first text that does not fit.
    QTest::newRow("first too wide") << kSubscriptionAndList << true << 1 << -1 << false << false << true;
}

void tst_MovieCardModel::measuring()
{
    QFETCH(int, id);
    QFETCH(bool, withWidget);
    QFETCH(int, limitFrom);
    QFETCH(int, slack);
    QFETCH(bool, first);
    QFETCH(bool, second);
    QFETCH(bool, options);

    const std::unique_ptr<MovieCardModel> wide = card(id, 100000);
    const QFontMetrics metrics(m_widget.font());
    const int firstWidth = metrics.horizontalAdvance(wide->firstPurchaseButton()->text());
    const int secondWidth = metrics.horizontalAdvance(wide->secondPurchaseButton()->text());
    QVERIFY(firstWidth > 0);
    if (id == kSubscriptionAndList)
        QVERIFY2(firstWidth < secondWidth, qPrintable(wide->firstPurchaseButton()->text()));
    const int limits[] = {0, firstWidth, secondWidth, qMax(firstWidth, secondWidth)};

    MovieCardModel model(m_rig->module.get(), m_rig->module->purchaseRecords(), m_purchases.get(), m_playback.get());
    model.setWidget(withWidget ? &m_widget : nullptr);
    model.setMaxButtonTextWidth(limits[limitFrom] + slack);
    QCOMPARE(model.maxButtonTextWidth(), limits[limitFrom] + slack);
    QCOMPARE(model.property("maxButtonTextWidth").toInt(), limits[limitFrom] + slack);
    QSignalSpy updated(&model, &MovieCardModel::buttonsUpdated);
    model.setMovie(movie(id));
    QCOMPARE(updated.count(), 1);
    QCOMPARE(model.hasFirstPurchaseButton(), first);
    QCOMPARE(model.hasSecondPurchaseButton(), second);
    QCOMPARE(model.hasPurchaseOptionsButton(), options);
    // Prepared whether shown or not, with the option's icon in every state.
    QCOMPARE(model.firstPurchaseButton()->text(), wide->firstPurchaseButton()->text());
    QVERIFY(model.firstPurchaseButton()->imageUrl().startsWith(QLatin1String(":/style/pix/standardbuttons/")));
    QCOMPARE(model.firstPurchaseButton()->selectedImageUrl(), model.firstPurchaseButton()->imageUrl());
    QCOMPARE(model.firstPurchaseButton()->disabledImageUrl(), model.firstPurchaseButton()->imageUrl());
}

void tst_MovieCardModel::purchaseOptionForButton_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("optionId");

    QTest::newRow("125") << 125 << int(Orv::PurchaseOption::SubscribeToService) << kSubscription;
    QTest::newRow("126") << 126 << int(Orv::PurchaseOption::ByPriceList) << 7002;
    for (int other : {-1, 0, 124, 127})
        QTest::addRow("%d", other) << other << int(Orv::PurchaseOption::Invalid) << -1;
}

void tst_MovieCardModel::purchaseOptionForButton()
{
    QFETCH(int, button);
    QFETCH(int, type);
    QFETCH(int, optionId);
    const std::unique_ptr<MovieCardModel> model = card(kSubscriptionAndList);
    const Orv::PurchaseOption option = model->purchaseOptionForButton(button);
    QCOMPARE(int(option.type()), type);
    QCOMPARE(option.id(), optionId);
}

void tst_MovieCardModel::texts_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("view3d");

    QTest::newRow("HD bought") << kHdBought << "View HD" << "View";
    QTest::newRow("SD and 3D bought") << kSd3d << "View" << "View 3D";
    QTest::newRow("only 3D bought") << kOnly3d << "View 3D" << "View 3D";
    // Nothing to view: the plain text, and a warning in the log.
    QTest::newRow("not bought") << kThreeLists << "View" << "View";
}

void tst_MovieCardModel::texts()
{
    QFETCH(int, id);
    QFETCH(QString, view);
    QFETCH(QString, view3d);
    const std::unique_ptr<MovieCardModel> model = card(id);
    QCOMPARE(model->viewButtonText(), view);
    QCOMPARE(model->view3dButtonText(), view3d);
}

void tst_MovieCardModel::preorder_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("preorderButton");
    QTest::addColumn<bool>("cancelButton");
    QTest::addColumn<QList<int>>("prices");
    QTest::addColumn<QString>("text");

    const QString from = QStringLiteral("Preorder from ") + priceToText(9900, QLocale::ShortFormat, Nominative);
    QTest::newRow("coming, three lists") << kComingSoon << true << false << QList<int>{9900, 19900, 29900} << from;
    QTest::newRow("coming, one list") << kComingSoonOneList << true << false << QList<int>{20000}
                                      << QStringLiteral("Preorder ") + priceToText(20000, QLocale::ShortFormat, Nominative);
    QTest::newRow("preordered") << kPreordered << false << true << QList<int>() << QString();
}

void tst_MovieCardModel::preorder()
{
    QFETCH(int, id);
    QFETCH(bool, preorderButton);
    QFETCH(bool, cancelButton);
    QFETCH(QList<int>, prices);
    QFETCH(QString, text);
    const std::unique_ptr<MovieCardModel> model = card(id);
    QVERIFY(model->isButtonModeForPreorder());
    QCOMPARE(model->hasPreorderButton(), preorderButton);
    QCOMPARE(model->hasPreorderCancelButton(), cancelButton);
    QList<int> listed;
    for (const Sdp::PriceList &priceList : model->preorderOptions())
        listed << priceList.price();
    QCOMPARE(listed, prices);
    QCOMPARE(model->preorderButtonText(), text);
}

void tst_MovieCardModel::seasonCard()
{
    const Sdp::Season season = m_rig->module->seasonStorage()->seasonById(m_rig->routes.packageSeasons.value(1).value(0));
    QVERIFY(season.isValid());
    // The platform sends seasons as "bundle" elements.
    OrvDataStorageItem record = season.record();
    record.setName(QStringLiteral("bundle"));
    MovieCardModel model(m_rig->module.get(), m_rig->module->purchaseRecords(), m_purchases.get(), m_playback.get());
    QSignalSpy updated(&model, &MovieCardModel::buttonsUpdated);
    m_rig->sim.clearRequests();
    model.setMovie(record);
    // Built at once: a season's card loads no movie assets.
    QCOMPARE(updated.count(), 1);
    QCOMPARE(model.contentType(), int(Sdp::ContentSeason));
    QVERIFY(model.hasTrailerButton());
    QVERIFY(m_rig->sim.requests().isEmpty());
}

void tst_MovieCardModel::waitsForTheAssetBundle()
{
    QVERIFY(!m_rig->module->assetCache()->hasAssets(kUncached));
    MovieCardModel model(m_rig->module.get(), m_rig->module->purchaseRecords(), m_purchases.get(), m_playback.get());
    model.setWidget(&m_widget);
    model.setMaxButtonTextWidth(700);
    QSignalSpy updated(&model, &MovieCardModel::buttonsUpdated);
    model.setMovie(movie(kUncached));
    QCOMPARE(updated.count(), 0);
    QVERIFY(!model.hasFirstPurchaseButton());
    QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 1, 10000);
    QVERIFY(m_rig->module->assetCache()->hasAssets(kUncached));
    QVERIFY(model.hasFirstPurchaseButton());
    QVERIFY(model.hasTrailerButton());
}

void tst_MovieCardModel::failedBundleLoadKeepsTheButtons()
{
    m_rig->routes.setFault(QStringLiteral("assets:%1").arg(kFailingBundle), SdpSimulator::HttpError);
    MovieCardModel model(m_rig->module.get(), m_rig->module->purchaseRecords(), m_purchases.get(), m_playback.get());
    QSignalSpy updated(&model, &MovieCardModel::buttonsUpdated);
    model.setMovie(movie(kFailingBundle));
    // Loads run one after another: once a later one is in, the failed one
    // has been answered.
    QVERIFY(cache(kFailingBundle + 1));
    QCOMPARE(updated.count(), 0);
    QVERIFY(!m_rig->module->assetCache()->hasAssets(kFailingBundle));
}

void tst_MovieCardModel::modelGoneBeforeItsBundle()
{
    auto model = std::make_unique<MovieCardModel>(m_rig->module.get(), m_rig->module->purchaseRecords(), m_purchases.get(),
                                                  m_playback.get());
    model->setMovie(movie(kDroppedWhileLoading));
    model.reset();
    QVERIFY(cache(kDroppedWhileLoading));
}

void tst_MovieCardModel::events_data()
{
    QTest::addColumn<bool>("episodeCard");
    QTest::addColumn<int>("classId");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("aboutCard");
    QTest::addColumn<bool>("rebuilds");

    const int vod = OrvSDPModuleEvent::VodModuleEvent;
    const int franchise = Sdp::FranchisePurchased::ClassId;
    const int movieBought = OrvSDPVodModuleEvent::MoviePurchased;
    const int seasonBought = OrvSDPVodModuleEvent::SeasonPurchased;
    QTest::newRow("the movie bought") << false << vod << movieBought << true << true;
    QTest::newRow("another movie bought") << false << vod << movieBought << false << false;
    QTest::newRow("the episode bought") << true << vod << movieBought << true << true;
    QTest::newRow("the episode's season bought") << true << vod << seasonBought << true << true;
    QTest::newRow("another season bought") << true << vod << seasonBought << false << false;
    // A plain movie has no season, whatever the id.
    QTest::newRow("season with the movie's id") << false << vod << seasonBought << true << false;
    QTest::newRow("description of the movie") << false << vod << int(OrvSDPVodModuleEvent::DescriptionLoaded) << true << false;
    QTest::newRow("franchise with the movie") << false << franchise << -1 << true << true;
    QTest::newRow("franchise without it") << false << franchise << -1 << false << false;
}

void tst_MovieCardModel::events()
{
    QFETCH(bool, episodeCard);
    QFETCH(int, classId);
    QFETCH(int, type);
    QFETCH(bool, aboutCard);
    QFETCH(bool, rebuilds);

    const int cardId = episodeCard ? m_episode : kOneList;
    const std::unique_ptr<MovieCardModel> model = card(cardId);
    QSignalSpy updated(model.get(), &MovieCardModel::buttonsUpdated);
    int id = aboutCard ? cardId : kThreeLists;
    if (type == OrvSDPVodModuleEvent::SeasonPurchased && episodeCard)
        id = movie(aboutCard ? m_episode : m_otherEpisode).valueAsIntVector("bundles").value(0);
    vesk::DomainEvent *event = nullptr;
    if (classId == Sdp::FranchisePurchased::ClassId) {
        Sdp::Franchise franchise;
        franchise.id = kFranchise + 1;
        franchise.movies = {id};
        event = new Sdp::FranchisePurchased(franchise);
    } else {
        auto *change = new OrvSDPVodModuleEvent(type);
        change->addData(QStringLiteral("id"), id);
        event = change;
    }
    vesk::DomainEventBus::instance()->post(event);
    QCOMPARE(updated.count(), rebuilds ? 1 : 0);
}

void tst_MovieCardModel::purchaseThroughTheModuleRebuilds()
{
    const std::unique_ptr<MovieCardModel> bought = card(kOneList);
    const std::unique_ptr<MovieCardModel> other = card(kThreeLists);
    QVERIFY(!bought->hasViewButton());
    QSignalSpy boughtUpdated(bought.get(), &MovieCardModel::buttonsUpdated);
    QSignalSpy otherUpdated(other.get(), &MovieCardModel::buttonsUpdated);
    QVERIFY(m_rig->module->purchaseMovie(kOneList, 7002));
    QCOMPARE(m_rig->routes.purchases.size(), 1);
    QCOMPARE(boughtUpdated.count(), 1);
    QCOMPARE(otherUpdated.count(), 0);
    QVERIFY(bought->hasViewButton());
    // Its only option is bought: nothing is left to offer.
    QVERIFY(!bought->hasFirstPurchaseButton());
    QVERIFY(!bought->hasPurchaseOptionsButton());
    QVERIFY(!bought->hasPurchaseOptionsCodeButton());
}

void tst_MovieCardModel::makerBuildsOverTheCurrentParts()
{
    using Maker = Zu::Vod::Presentation::MovieCardModelMaker;
    Maker::Parts parts;
    Maker maker([&parts] { return parts; });
    // Made before the services exist: no options, no buttons.
    std::unique_ptr<Zu::MovieCardModelAccess> early(maker.createMovieCardModel());
    QSignalSpy updated(early.get(), &Zu::MovieCardModelAccess::buttonsUpdated);
    early->setMovie(movie(kThreeLists));
    QCOMPARE(updated.count(), 1);
    QVERIFY(!early->hasPurchaseOptionsButton());
    QVERIFY(!early->hasFirstPurchaseButton());
    QVERIFY(!early->hasViewButton());
    QCOMPARE(early->viewButtonText(), QStringLiteral("View"));

    parts = {m_rig->module.get(), m_rig->module->purchaseRecords(), m_purchases.get(), m_playback.get()};
    std::unique_ptr<Zu::MovieCardModelAccess> later(maker.createMovieCardModel());
    later->setWidget(&m_widget);
    later->setMaxButtonTextWidth(700);
    later->setMovie(movie(kThreeLists));
    QVERIFY(later->hasPurchaseOptionsButton());
    QVERIFY(later->hasFirstPurchaseButton());
}

QTEST_MAIN(tst_MovieCardModel)
#include "tst_moviecardmodel.moc"
