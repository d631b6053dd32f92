// Pages of the personal section, the channel grid and the channel card, in
// the "tv-guide" group: each filled category with its list, the details of
// a recording and of a notification, an empty category, and a package's
// channels with one channel's card over the demo operator's line-up.

#include "gallery.h"

#include "app/core/applicationcontext.h"
#include "core/orvtime.h"
#include "demomedia.h"
#include "demooperator.h"
#include "models/favouritecategorymodel.h"
#include "models/notificationfeedsource.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "tvscreens/channelcardmodule.h"
#include "tvscreens/channelgridmodule.h"
#include "tvscreens/orvzufavouritemodule.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"

#include "btvsourcedouble.h"
#include "purchasedcontentdouble.h"
#include "tvlineup.h"
#include "ugcsourcedouble.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

namespace {

using Gallery::Screen;

TvLineUp *galleryLineUp();

class FavouritesFeedDouble : public Zu::NotificationFeedSource
{
public:
    QList<Zu::NotificationFeedItem> list;
    QList<Zu::NotificationFeedItem> items() const override { return list; }
};

// The bought movies as the VOD screens list them: their names and the demo
// operator's posters (role 1, the cover's address).
class FavouritesPurchasedDouble : public PurchasedContentDouble
{
public:
    void setSelectedCategory(int id) override
    {
        PurchasedContentDouble::setSelectedCategory(id);
        if (posterFolder.isEmpty())
            return;
        for (int row = 0; row < movies.rowCount(); ++row)
            movies.item(row)->setData(posterFolder + QStringLiteral("m%1.png").arg(row % PosterCount + 1), 1);
    }

    static constexpr int PosterCount = 4;
    QString posterFolder;
};

// The section's data: the demo operator's channels with what runs on them
// now and next, sample titles as programmes, uploads and movies; the
// module over it, deleted with the page.
class FavouritesGalleryRig : public QObject
{
public:
    explicit FavouritesGalleryRig(QWidget *page) : QObject(page)
    {
        Gallery::inRussian(this);
        // The operator's line-up; its module is no source of this page's.
        TvLineUp *lineUp = galleryLineUp();
        OrvBtvModelSource::setInstance(&btv);
        const QList<OrvDataStorageItem> lineUpChannels =
            lineUp->tv ? lineUp->tv->channels(QLatin1String(OrvSDPBTVModule::AllCategoryID), false, false)
                       : QList<OrvDataStorageItem>();
        const QStringList titles = Gallery::sampleTitles();
        const qint64 now = orv_currentDateTime().toSecsSinceEpoch();
        qint64 uploaded = 0;
        for (int i = 0; i < 9; ++i) {
            const QString title = titles.at(i % titles.size());
            const OrvDataStorageItem demo = lineUpChannels.value(i);
            const int channel = demo.isEmpty() ? 20 + i : demo.valueAsInt("bcid", 0);
            // As the program lists its favourites: subscribed channels with
            // their logos and what runs on them now and next.
            btv.favourites << BtvSourceDouble::channel(channel, demo.isEmpty() ? title : demo.valueAsString("bcname"),
                                                       demo.valueAsInt("num", i + 1),
                                                       demo.isEmpty() ? Gallery::demoPicture(0, i + 1)
                                                                      : demo.valueAsString("logo"));
            btv.flags["isChannelSubscribed"].insert(channel);
            QList<OrvDataStorageItem> guide;
            if (lineUp->tv) {
                for (const OrvDataStorageItem &programme : {lineUp->tv->currentProgramForChannel(OrvId(channel)),
                                                            lineUp->tv->nextProgramForChannel(OrvId(channel))}) {
                    if (!programme.isEmpty())
                        guide << BtvSourceDouble::program(programme.valueAsInt("id", 0), channel,
                                                          programme.valueAsUInt("sdate", 0), programme.valueAsUInt("fdate", 0),
                                                          programme.valueAsString("name"));
                }
            }
            if (guide.isEmpty()) {
                const qint64 start = now - 600 * (i % 5 + 1);
                guide = {BtvSourceDouble::program(800 + i, channel, start, now + 1800, titles.at((i + 3) % titles.size())),
                         BtvSourceDouble::program(900 + i, channel, now + 1800, now + 5400, titles.at((i + 5) % titles.size()))};
            }
            btv.guides[QString::number(channel)] = guide;
            // The viewer's programmes and recordings are the channel's own
            // shows: what runs next on it, and what ran on it, recorded.
            const QString next = guide.last().valueAsString("name");
            const QString recorded = guide.first().valueAsString("name");
            btv.favouritePrograms_ << BtvSourceDouble::program(500 + i, channel, now + 3600 * i, now + 3600 * (i + 1), next);
            btv.recorded << BtvSourceDouble::program(600 + i, channel, now - 86400 * (i + 1), now - 86400 * (i + 1) + 5400,
                                                     recorded);
            OrvDataStorageItem file;
            file.insert("id", 70 + i);
            file.insert("name", titles.at((i + 2) % titles.size()));
            file.insert("sDate", uint(now - 3600 * 24 * i));
            file.insert("status", 1);
            file.insert("quota", qint64(716800) * (i + 1)); // kilobytes: 700 MB a step
            // The service's still of each video; most are ready to watch,
            // one still uploads and one failed.
            file.insert("logo", Gallery::demoPicture(3, i + 1));
            uploads.states.insert(70 + i, i == 1 ? 1 : i == 2 ? 5 : 3);
            if (i == 1)
                uploads.progress.insert(70 + i, 40);
            uploads.files << file;
            uploaded += qint64(716800) * 1024 * (i + 1);
        }
        // The recordings name their channels' numbers.
        btv.channelList = btv.favourites;
        feed.list = {Zu::NotificationFeedItem(
                         QStringLiteral("Оплата получена"),
                         QStringLiteral(
                             "Платёж на 450 ₽ зачислен на ваш лицевой счёт. Спасибо!")),
                     Zu::NotificationFeedItem(titles.first(), Gallery::sampleArticle())};
        purchased.rows = {PurchasedContentDouble::category(-1, QStringLiteral("Купленные фильмы"), 4),
                          PurchasedContentDouble::category(-3, QStringLiteral("Смотреть позже"), 0),
                          PurchasedContentDouble::category(5, QStringLiteral("Подписка «Кино без границ»"), 2, true)};
        purchased.moviesByCategory.insert(-1, {QStringLiteral("Северная музыка: история одного хора"),
                                               QStringLiteral("Мельница на Волге"), QStringLiteral("Amélie"),
                                               QStringLiteral("Брат")});
        purchased.posterFolder = Gallery::serveDemoPosters({1, 2, 3, 4});
        // The account's storage, on the program's client whichever page made
        // it: the records' panel and the uploads' totals read its quota, in
        // bytes, through the program's context.
        savedContext = appContext();
        setGlobalApplicationContext(&context);
        program = OrvSDP::instance();
        savedAccount = program->account();
        program->account().allQuota = qint64(50) << 30;
        program->account().usedQuota = uploaded;
        module = new OrvZuFavouriteModule(nullptr, &purchased, &feed, this);
        module->initView(page);
        Q_EMIT uploads.dataUpdated();
    }
    ~FavouritesGalleryRig() override
    {
        delete module.data();
        if (program)
            program->account() = savedAccount;
        setGlobalApplicationContext(savedContext);
        if (OrvBtvModelSource::instance() == &btv)
            OrvBtvModelSource::setInstance(nullptr);
    }

    Zu::ApplicationContext context;
    Zu::ApplicationContext *savedContext = nullptr;
    QPointer<OrvSDP> program;
    OrvSDPAccount savedAccount;
    BtvSourceDouble btv;
    UgcSourceDouble uploads;
    FavouritesFeedDouble feed;
    FavouritesPurchasedDouble purchased;
    QPointer<OrvZuFavouriteModule> module;
};

// Opens the section on the category (its list, or its details) once styled.
void favouritesOn(QWidget *page, int category, bool details)
{
    auto *rig = new FavouritesGalleryRig(page);
    Gallery::afterStyles([page, rig, category, details] {
        OrvZuFavouriteModule *module = rig->module;
        auto *window = qobject_cast<OrvZuCategorizedContentWindow *>(module->view());
        module->activate();
        window->show();
        const QModelIndexList found =
            window->categoryModel()->match(window->categoryModel()->index(0, 0), 32, category, 1, Qt::MatchExactly);
        if (found.isEmpty())
            return;
        window->setCurrentCategoryIndex(found.constFirst());
        window->selectCurrentCategory();
        // Right opens the category's list, as the remote's key does; an empty
        // category keeps the focus on the categories.
        module->processControllerKey(Qt::Key_Right);
        if (details)
            module->processControllerKey(127);
        // The logos and covers, as they show a moment after the screen opens.
        Gallery::loadListPictures(page);
    });
}

void channelsPage(QWidget *page, const Screen &)
{
    favouritesOn(page, -109, false);
}
void programsPage(QWidget *page, const Screen &)
{
    favouritesOn(page, -108, false);
}
void recordsPage(QWidget *page, const Screen &)
{
    favouritesOn(page, -106, false);
}
void recordDetailsPage(QWidget *page, const Screen &)
{
    favouritesOn(page, -106, true);
}
void notificationsPage(QWidget *page, const Screen &)
{
    favouritesOn(page, -105, false);
}
void notificationDetailsPage(QWidget *page, const Screen &)
{
    favouritesOn(page, -105, true);
}
void uploadsPage(QWidget *page, const Screen &)
{
    favouritesOn(page, -102, false);
}
void purchasedPage(QWidget *page, const Screen &)
{
    favouritesOn(page, -1, false);
}
void emptyPage(QWidget *page, const Screen &)
{
    favouritesOn(page, -107, false);
}

// The line-up, loaded once for the process and kept to its end
// (the platform's objects must not outlive the application); the list
// models read it.
TvLineUp *galleryLineUp()
{
    static TvLineUp *lineUp = nullptr;
    if (!lineUp) {
        lineUp = new TvLineUp;
        // The operator's today is the pages' clock, not the wall clock's:
        // its guide holds what runs now on the page, in every run.
        static DemoOperator demo(DemoOperator::Size(), orv_currentDateTime());
        // Its pictures served as the operator serves them.
        if (!lineUp->start(false, 24, [](LiveTvPlatform &live) {
                demo.install(&live.sim);
                DemoMedia::install(&live.sim);
            }))
            qWarning("tv-guide pages: the line-up did not load");
    }
    if (lineUp->tv)
        OrvBtvModelSource::setInstance(new OrvBtvModuleSource(lineUp->tv.get(), lineUp->tv.get()));
    return lineUp;
}

void channelGridPage(QWidget *page, const Screen &)
{
    galleryLineUp();
    auto *grid = new Zu::ChannelGridModule(nullptr, page);
    grid->initView(page);
    Gallery::afterStyles([page, grid] {
        grid->activate();
        grid->passInstructions(
            QStringLiteral("?header=%D0%91%D0%B0%D0%B7%D0%BE%D0%B2%D1%8B%D0%B9%20%D0%BF%D0%B0%D0%BA%D0%B5%D1%82"
                           "%20%C2%AB%D0%A1%D0%BF%D0%BE%D1%80%D1%82%20%26%20Kids%C2%BB&packageId=1"));
        grid->view()->show();
        grid->view()->setFocus();
        // The channels' logos, as they show a moment after the screen opens.
        Gallery::loadListPictures(page);
    });
}

void channelCardPage(QWidget *page, const Screen &)
{
    TvLineUp *lineUp = galleryLineUp();
    auto *card = new Zu::ChannelCardModule(lineUp->tv.get(), page);
    card->initView(page);
    Gallery::afterStyles([page, card] {
        card->activate();
        card->passInstructions(QStringLiteral("?channelId=2"));
        card->view()->show();
        card->view()->setFocus();
        // The channel's logo and picture, as they show a moment later.
        Gallery::loadListPictures(page);
    });
}

Gallery::GroupPages favouritesPages()
{
    return {
        {QStringLiteral("tv-guide-favourites-channels"), channelsPage},
        {QStringLiteral("tv-guide-favourites-programmes"), programsPage},
        {QStringLiteral("tv-guide-favourites-records"), recordsPage},
        {QStringLiteral("tv-guide-favourites-record-details"), recordDetailsPage},
        {QStringLiteral("tv-guide-favourites-notifications"), notificationsPage},
        {QStringLiteral("tv-guide-favourites-notification-details"), notificationDetailsPage},
        {QStringLiteral("tv-guide-favourites-uploads"), uploadsPage},
        {QStringLiteral("tv-guide-favourites-purchased"), purchasedPage},
        {QStringLiteral("tv-guide-favourites-empty"), emptyPage},
        {QStringLiteral("tv-guide-channel-grid"), channelGridPage},
        {QStringLiteral("tv-guide-channel-card"), channelCardPage},
    };
}

} // namespace

const bool favouritesPagesRegistered = Gallery::registerPageGroup("tv-guide", favouritesPages);
