// "VideoMenu" as the program builds it beside "Adult", over the simulator's
// catalogue and promotions: the rows by profile level, subscriptions and
// adult catalogue; the PIN on the way to the adult films; the children's
// club subscription chosen; the banner row and its rotation; banner links.

#include "promoplatform.h"
#include "scriptedpinprompt.h"
#include "vodscreenrig.h"

#include "account/orvpincheck.h"
#include "account/orvuserprofile.h"
#include "account/orvuserprofileengine.h"
#include "commerce/orvpromobundleobject.h"
#include "models/orvstandarditemmodel.h"
#include "toolkit/orvitemrender.h"
#include "vodscreens/contentaccesschecker.h"
#include "widgets/orvzumenuwindow.h"
#include "widgets/orvzuuidialogs.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QAbstractItemDelegate>
#include <QtWidgets/QListView>
#include <QtWidgets/QStyleOptionViewItem>

namespace {

const char kPin[] = "1111"; // the master profile's
const int kTopLevel = 4;
const QString kKidsClub = QStringLiteral("ABON_CHILDRENS_CLUB");

struct KidsClubService
{
    int id;
    bool active;
    bool visible;
    int price;
};

} // namespace

Q_DECLARE_METATYPE(QList<KidsClubService>)

class tst_OrvZuMovieMenuModule : public QObject
{
    Q_OBJECT

    std::unique_ptr<VodScreenRig> rig;
    PromoTestContent content;
    QList<PromoScheduleRow> schedules;
    QList<PromoBannerRow> banners;

    OrvZuMovieMenuModule *menu() const { return rig->menu(); }
    OrvUserProfile *profile() const { return rig->vod.factory.engine->currentProfile(); }
    QStringList links() const
    {
        QStringList list;
        OrvStandardItemModel *model = menu()->menuModel();
        for (int row = 0; row < model->rowCount(); ++row)
            list << model->index(row, 0).data(OrvZuMenuModule::ModuleNameRole).toString();
        return list;
    }
    // The menu shown afresh, as the shell shows it.
    void showMenu()
    {
        rig->modules()->deactivateAllActive();
        QVERIFY(rig->modules()->activateModule(QStringLiteral("VideoMenu")));
        QTRY_VERIFY(menu()->menuWindow()->isAncestorOf(QApplication::focusWidget()));
    }
    // Moves to the tile by keys and presses OK.
    void choose(const QString &link)
    {
        const int row = links().indexOf(link);
        QVERIFY2(row >= 0, qPrintable(link));
        int current = menu()->menuWindow()->currentIndex().row();
        for (; current < row; ++current)
            rig->press(Qt::Key_Right);
        for (; current > row; --current)
            rig->press(Qt::Key_Left);
        QCOMPARE(menu()->menuWindow()->currentIndex().row(), row);
        rig->press(Qt::Key_Return);
    }
    bool loadPromotions()
    {
        QSignalSpy updated(rig->promos.get(), &OrvSDPPromoModule::dataUpdated);
        rig->promos->load();
        return updated.wait(10000) || !updated.isEmpty();
    }
    QStringList expectedLinks(bool adult) const
    {
        QStringList list{QStringLiteral("Video"), QStringLiteral("KidsClub")};
        if (rig->catalog->isSubscriptionsAvailable())
            list << QStringLiteral("MovieSubscription");
        if (adult)
            list << QStringLiteral("Adult");
        list << QStringLiteral("MovieRouletteMenu") << QStringLiteral("PurchasedMovies") << QStringLiteral("MovieSearch");
        return list;
    }

private Q_SLOTS:
    void initTestCase()
    {
        rig = std::make_unique<VodScreenRig>();
        QVERIFY(rig->start());
        QCOMPARE(OrvSDPPromoModule::instance(), rig->promos.get());
        Sdp::Promo::LinkedContent::setInstance(&content);
        rig->vod.sim.setHandler(QStringLiteral("PromoSchedule/list_for_interface"), [this](const SdpSimulator::Request &) {
            SdpSimulator::Response response;
            response.body = PromoPlatform::schedulesAnswer(schedules);
            return response;
        });
        rig->vod.sim.setHandler(QStringLiteral("Promo/get"), [this](const SdpSimulator::Request &) {
            SdpSimulator::Response response;
            response.body = PromoPlatform::bannersAnswer(banners);
            return response;
        });
        QVERIFY(loadPromotions());
        QVERIFY(rig->buildScreens());
        QVERIFY(menu());
        QVERIFY(!rig->movies(QStringLiteral("Adult"))->isEmpty());
        Zu::Vod::Domain::setConfirmCurrentProfilePin([](const QString &) { return OrvZuUIDialogs::confirmCurrentProfilePin(); });
        QCOMPARE(profile()->pin(), QString::fromLatin1(kPin));
    }

    void cleanupTestCase()
    {
        Zu::Vod::Domain::setConfirmCurrentProfilePin({});
        rig.reset();
        Sdp::Promo::LinkedContent::setInstance(nullptr);
    }

    void init()
    {
        OrvPinCheck::resetForTest();
        profile()->setMaxAccessLevel(OrvId(kTopLevel));
        profile()->setLastAccessLevelId(OrvId(3));
    }

    // Without promotions there is no banner row, and a promotion change
    // leaves the menu as it is.
    void noBannerRowWithoutPromos()
    {
        showMenu();
        QCOMPARE(links(), expectedLinks(true));
        QSignalSpy changed(menu()->menuModel(), &QAbstractItemModel::dataChanged);
        Q_EMIT menu()->promoBundle()->currentPromoChanged();
        QCOMPARE(changed.count(), 0);
        QCOMPARE(links(), expectedLinks(true));
        QCOMPARE(menu()->menuWindow()->headerText(), QStringLiteral("MOVIE_MODULE_HEADER"));
    }

    // The adult row is offered to a profile of the service's highest level
    // only, checked on every activation; subscriptions give their row.
    void rowsByProfileAndCatalogue_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("hideSubscriptions");
        QTest::addColumn<bool>("adult");
        QTest::newRow("highest level") << kTopLevel << false << true;
        QTest::newRow("below the highest") << 3 << false << false;
        QTest::newRow("highest again") << kTopLevel << false << true;
        QTest::newRow("lowest") << 1 << false << false;
        QTest::newRow("no subscriptions") << kTopLevel << true << true;
    }

    void rowsByProfileAndCatalogue()
    {
        QFETCH(int, level);
        QFETCH(bool, hideSubscriptions);
        QFETCH(bool, adult);
        rig->catalog->setForceHideSubscriptions(hideSubscriptions);
        profile()->setMaxAccessLevel(OrvId(level));
        showMenu();
        if (hideSubscriptions)
            menu()->updateMenuModel();
        QCOMPARE(menu()->hasAdultRow(), adult);
        QCOMPARE(links(), expectedLinks(adult));
        QCOMPARE(links().contains(QStringLiteral("MovieSubscription")), !hideSubscriptions);
        const QModelIndex first = menu()->menuModel()->index(0, 0);
        QCOMPARE(first.data().toString(), QStringLiteral("MOVIES"));
        QCOMPARE(first.data(OrvZuMenuModule::PictureRole).toString(), QStringLiteral(":/style/pix/movies/films.png"));
        QCOMPARE(first.data(OrvZuMenuModule::SelectedPictureRole).toString(),
                 QStringLiteral(":/style/pix/movies/films_selected.png"));
        rig->catalog->setForceHideSubscriptions(false);
    }

    // OK on the adult row asks the PIN unless the profile last used the
    // highest level; a refused or locked-out PIN leaves the menu shown.
    void adultRowAsksThePin_data()
    {
        QTest::addColumn<int>("lastLevel");
        QTest::addColumn<QStringList>("pins");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<int>("asked");
        const QStringList wrong{"0000", "2222", "9999"};
        QTest::newRow("highest level last used") << kTopLevel << QStringList() << true << 0;
        QTest::newRow("right PIN") << 3 << QStringList{kPin} << true << 1;
        QTest::newRow("wrong, then right") << 3 << QStringList{"0000", kPin} << true << 2;
        QTest::newRow("wrong, then cancelled") << 3 << QStringList{"0000"} << false << 2;
        QTest::newRow("locked out") << 3 << wrong + QStringList{kPin} << false << 3;
    }

    void adultRowAsksThePin()
    {
        QFETCH(int, lastLevel);
        QFETCH(QStringList, pins);
        QFETCH(bool, opened);
        QFETCH(int, asked);
        profile()->setLastAccessLevelId(OrvId(lastLevel));
        ScriptedPinPrompt prompt;
        prompt.script = pins;
        showMenu();
        choose(QStringLiteral("Adult"));
        QCOMPARE(prompt.asked, asked);
        QCOMPARE(rig->modules()->activeModuleName(), opened ? QStringLiteral("Adult") : QStringLiteral("VideoMenu"));
        if (opened)
            return;
        // Refused: a second OK asks again, unless locked out.
        const bool locked = OrvPinCheck::lockedForMs() > 0;
        prompt.script = QStringList{kPin};
        rig->press(Qt::Key_Return);
        QCOMPARE(prompt.asked, locked ? asked : asked + 1);
        QCOMPARE(rig->modules()->activeModuleName(), locked ? QStringLiteral("VideoMenu") : QStringLiteral("Adult"));
    }

    // The children's club opens the subscription screen on the chosen
    // subscription's all-content category.
    void kidsClubChoice_data()
    {
        QTest::addColumn<QList<KidsClubService>>("services");
        QTest::addColumn<int>("chosen");
        QTest::newRow("active before a cheaper one") << QList<KidsClubService>{{501, false, true, 100}, {502, true, true, 900}} << 502;
        QTest::newRow("lowest visible price")
            << QList<KidsClubService>{{501, false, true, 300}, {502, false, true, 100}, {503, false, false, 50}} << 502;
        QTest::newRow("first of equal prices") << QList<KidsClubService>{{501, false, true, 200}, {502, false, true, 200}} << 501;
        QTest::newRow("free") << QList<KidsClubService>{{501, false, true, 10}, {502, false, true, 0}} << 502;
        QTest::newRow("no price") << QList<KidsClubService>{{501, false, true, -1}} << -1;
        QTest::newRow("invisible only") << QList<KidsClubService>{{501, false, false, 10}} << -1;
        QTest::newRow("none") << QList<KidsClubService>() << -1;
    }

    void kidsClubChoice()
    {
        QFETCH(QList<KidsClubService>, services);
        QFETCH(int, chosen);
        TestServiceControl *control = rig->vod.factory.services;
        control->vodLabels[kKidsClub].clear();
        for (const KidsClubService &service : services) {
            OrvDataStorageItem record;
            record.insert("id", service.id);
            record.insert("type", QStringLiteral("VODABONEMENT"));
            record.insert("ssType", kKidsClub);
            if (!service.visible)
                record.insert("isInvisible", true);
            control->vodLabels[kKidsClub] << record;
            control->prices[OrvId(service.id)] = service.price;
            OrvDataStorageItem state;
            state.insert("id", service.id);
            state.insert("serviceState", service.active ? 1 : 0);
            state.insert("endDate", 1900000000);
            control->states[service.id] = state;
        }
        showMenu();
        QSignalSpy actions(menu(), &OrvApplicationModule::requestAction);
        choose(QStringLiteral("KidsClub"));
        QCOMPARE(actions.count(), 1);
        QCOMPARE(actions.first().first().toString(),
                 QStringLiteral("linkTo?dst=MovieSubscription&genreId=ORV_ALL_CATEGORY_ID%1").arg(chosen));
        control->vodLabels.remove(kKidsClub);
    }

    // With promotions the banner row comes last; a rotation replaces that
    // row alone; its link is followed only when it opens content.
    void bannerRow()
    {
        schedules = {{1, QString::fromLatin1(OrvZuMovieMenuModule::PromoInterfaceId), 0, 0, 1700000000, 1900000000,
                      QStringLiteral("30"), {71, 72}}};
        banners = {{71, QStringLiteral("GenreDictionary"), QStringLiteral("4"), QString(), QString()},
                   {72, QStringLiteral("BroadcastChannel"), QStringLiteral("12"), QString(), QString()}};
        content.channels = {12};
        QVERIFY(loadPromotions());
        showMenu();
        QTRY_VERIFY(menu()->promoBundle()->containsPromos());
        menu()->updateMenuModel();
        QCOMPARE(links(), expectedLinks(true) << QStringLiteral("Banner"));
        OrvStandardItemModel *model = menu()->menuModel();
        const int bannerRow = model->rowCount() - 1;
        const auto bannerName = [&] { return model->index(bannerRow, 0).data().toString(); };
        QVERIFY(bannerName() == QLatin1String("Banner 71") || bannerName() == QLatin1String("Banner 72"));
        QCOMPARE(model->index(bannerRow, 0).data(OrvZuMovieMenuModule::PlaceholderRole).toString(),
                 QStringLiteral(":/style/pix/placeHolders/menu_item_placeholder.png"));
        // The banner row is drawn as a wide picture, the others as icons.
        {
            OrvZuMenuWindow *window = menu()->menuWindow();
            auto *bannerRender = window->findChild<OrvItemRender *>(QStringLiteral("MenuBannerRender"));
            auto *iconRender = window->findChild<OrvItemRender *>(QStringLiteral("IconMenuRender"));
            QVERIFY(bannerRender && iconRender);
            bannerRender->setSize(QSize(600, 184));
            iconRender->setSize(QSize(200, 184));
            QStyleOptionViewItem option;
            option.initFrom(window->listView());
            QAbstractItemDelegate *delegate = window->listView()->itemDelegate();
            QCOMPARE(delegate->sizeHint(option, model->index(bannerRow, 0)).width(), 600);
            QCOMPARE(delegate->sizeHint(option, model->index(0, 0)).width(), 200);
        }

        // The next banner after its 30 seconds.
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        const QString before = bannerName();
        QCOMPARE(QSet<int>(menu()->promoBundle()->rotationList().cbegin(), menu()->promoBundle()->rotationList().cend()),
                 (QSet<int>{71, 72}));
        // A banner may come twice in a row in the shuffled rotation.
        for (int turn = 0; turn < menu()->promoBundle()->rotationList().size() && bannerName() == before; ++turn) {
            orv_freezeTime(orv_currentDateTime().addSecs(31));
            menu()->promoBundle()->invalidateCurrentItem();
        }
        QVERIFY(bannerName() != before);
        QVERIFY(changed.count() >= 1);
        for (const QList<QVariant> &signal : changed) {
            QCOMPARE(signal.at(0).toModelIndex().row(), bannerRow);
            QCOMPARE(signal.at(1).toModelIndex().row(), bannerRow);
        }
        QCOMPARE(links(), expectedLinks(true) << QStringLiteral("Banner"));

        // The genre banner's link goes to the shell; the channel banner's
        // verb is not a content link and is dropped.
        for (int turn = 0; turn < 2; ++turn) {
            QSignalSpy actions(menu(), &OrvApplicationModule::requestAction);
            const bool genre = bannerName() == QLatin1String("Banner 71");
            choose(QStringLiteral("Banner"));
            if (genre) {
                QCOMPARE(actions.count(), 1);
                QVERIFY(actions.first().first().toString().startsWith(QLatin1String("/linkTo?vodGenreId=4")));
            } else {
                QCOMPARE(actions.count(), 0);
                QVERIFY(model->index(bannerRow, 0).data(OrvZuMovieMenuModule::BannerLinkRole).toString().startsWith(
                    QLatin1String("/playChannel")));
            }
            showMenu();
            orv_freezeTime(orv_currentDateTime().addSecs(31));
            menu()->promoBundle()->invalidateCurrentItem();
        }
        schedules.clear();
        banners.clear();
    }

    // An empty adult catalogue offers no adult row to any profile.
    void noAdultRowForAnEmptyCatalogue()
    {
        rig.reset();
        rig = std::make_unique<VodScreenRig>();
        QVERIFY(rig->start(SdpVodRoutes::Shape(), [](SdpVodRoutes &routes) {
            for (SdpVodRoutes::Row &row : routes.movies)
                row.fields.remove("isErotic");
        }));
        QVERIFY(rig->buildScreens());
        profile()->setMaxAccessLevel(OrvId(kTopLevel));
        QVERIFY(rig->movies(QStringLiteral("Adult"))->isEmpty());
        showMenu();
        QVERIFY(!menu()->hasAdultRow());
        QCOMPARE(links(), expectedLinks(false));
    }
};

QTEST_MAIN(tst_OrvZuMovieMenuModule)
#include "tst_orvzumoviemenumodule.moc"
