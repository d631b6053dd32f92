// Pages of the VOD catalogue screens, in the "vod-catalogue" group: the VOD
// menu with its banner row, "Video" in its category column, in the grid of
// all films and with a movie card open, and "Adult" in its grid. The
// catalogue and the promotions come from the simulator's generated
// catalogue, each film with its poster.

#include "gallery.h"
#include "demomedia.h"

#include "promoplatform.h"
#include "vodscreenrig.h"

#include "commerce/orvpromobundleobject.h"
#include "core/orvconfig.h"
#include "core/orvkeycodes.h"
#include "models/orvstandarditemmodel.h"
#include "toolkit/mainimagestore.h"
#include "toolkit/orvabstractitemview.h"
#include "toolkit/orvimagerequest.h"
#include "toolkit/orvimagestorage.h"
#include "toolkit/orvimagestorage_p.h"
#include "vodscreens/moviecardmodelmaker.h"
#include "widgets/orvzudetailswindow.h"
#include "widgets/orvzumenuwindow.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"
#include "widgets/windows/orvzucategorypanel.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QBuffer>
#include <QtGui/QFont>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace {

using Gallery::Screen;

// A wide promotion picture with its headline, as PNG.
QByteArray vodMenuBanner()
{
    QImage image(560, 160, QImage::Format_RGB32);
    QLinearGradient gradient(0, 0, image.width(), 0);
    gradient.setColorAt(0, QColor(0x7a, 0x1f, 0x3d));
    gradient.setColorAt(1, QColor(0xd8, 0x6a, 0x1e));
    QPainter painter(&image);
    painter.fillRect(image.rect(), gradient);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(26);
    font.setBold(true);
    painter.setFont(font);
    // A headline longer than the picture is wide takes two lines, whole.
    painter.drawText(image.rect().adjusted(24, 0, -24, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap,
                     QStringLiteral("Премьеры недели — 3 фильма в подарок"));
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// The catalogue, loaded once, with the VOD menu's promotions.
struct VodCatalogueData
{
    VodScreenRig rig;
    // The cards' models as the program makes them; other pages install
    // their own, so each catalogue page installs these again.
    Zu::MovieCardModelFactory *cards = nullptr;
    bool loaded = false;
};

VodCatalogueData *vodCatalogueData()
{
    static VodCatalogueData *data = nullptr;
    if (data)
        return data;
    data = new VodCatalogueData;
    // The home screen's promo band shows a film's large poster.
    const auto largePosters = [](SdpVodRoutes &routes) {
        for (auto it = routes.movies.begin(); it != routes.movies.end(); ++it)
            it->fields["logo2"] = it->fields.value("logo");
        Gallery::levelVodRoutes(routes);
    };
    // Home pages load the catalogue too: its client, the program's if it
    // was the first one made, is so only for the pages that hand it over.
    QObject loading;
    const bool started = data->rig.start(SdpVodRoutes::Shape(), largePosters);
    if (data->rig.vod.client)
        Gallery::programClient(&loading, data->rig.vod.client.get());
    if (!started) {
        qWarning("vod-catalogue pages: the catalogue did not load");
        return data;
    }
    Gallery::demoAccessLevels(data->rig.vod);
    // The demo operator's posters as local files of the gallery.
    const QString folder = Gallery::serveDemoPosters(data->rig.vod.routes.movies.keys());
    // The VOD menu's banner picture beside them.
    const QString banner = Gallery::servedFile(QStringLiteral("/vod/posters/vodmenubanner.png"), vodMenuBanner());
    if (!folder.isEmpty()) {
        if (OrvConfig *config = OrvConfig::instance()) {
            config->insert(QStringLiteral("Server"), QStringLiteral("bannerImagePrefix"), folder);
            config->insert(QStringLiteral("Server"), QStringLiteral("movieLargePosterImagePrefix"), folder);
        }
    }
    // The cards' models over the catalogue's module, as the program makes them.
    static Zu::Vod::Presentation::MovieCardModelMaker cards([] {
        Zu::Vod::Presentation::MovieCardModelMaker::Parts parts;
        parts.vodModule = vodCatalogueData()->rig.vod.module.get();
        parts.purchaseRecords = parts.vodModule->purchaseRecords();
        return parts;
    });
    data->cards = &cards;
    Zu::MovieCardModelFactory::setInstance(&cards);

    SdpSimulator &sim = data->rig.vod.sim;
    const QList<PromoScheduleRow> schedules{
        {1, QString::fromLatin1(OrvZuMovieMenuModule::PromoInterfaceId), 0, 0, 1700000000, 1900000000, QStringLiteral("30"), {71}}};
    const QList<PromoBannerRow> banners{{71, QStringLiteral("GenreDictionary"), QStringLiteral("4"), QString(), QString()}};
    // The banner with its picture.
    QByteArray bannerAnswer = PromoPlatform::bannersAnswer(banners);
    if (!banner.isEmpty())
        bannerAnswer.replace("</promo>", "<logo6>" + QFileInfo(banner).fileName().toUtf8() + "</logo6></promo>");
    sim.setAnswer(QStringLiteral("PromoSchedule/list_for_interface"), PromoPlatform::schedulesAnswer(schedules));
    sim.setAnswer(QStringLiteral("Promo/get"), bannerAnswer);
    QSignalSpy updated(data->rig.promos.get(), &OrvSDPPromoModule::dataUpdated);
    data->rig.promos->load();
    data->loaded = updated.wait(10000) || !updated.isEmpty();
    return data;
}

// The screen as the shell shows it, with its hints.
void vodCatalogueOpen(OrvApplicationModule *module, QWidget *page)
{
    module->initView(page);
    module->view()->setGeometry(page->rect());
    module->addToolTipItem(Orv::Key_Back, QStringLiteral("TOOLTIP_BACK"));
    module->addToolTipItem(Qt::Key_Return, QStringLiteral("TOOLTIP_OK"));
    module->view()->show();
}

// A catalogue screen after the instruction, if any.
void moviesPage(QWidget *page, Zu::MovieModule::ContentType type, const QString &instruction)
{
    Gallery::inRussian(page);
    VodCatalogueData *data = vodCatalogueData();
    // The screens read the viewer's levels in the program's client.
    Gallery::programClient(page, data->rig.vod.client.get());
    data->rig.makeCurrent();
    Zu::MovieCardModelFactory::setInstance(data->cards);
    auto *module = new Zu::MovieModule(type, page);
    vodCatalogueOpen(module, page);
    Gallery::afterStyles([module, instruction] {
        module->activate();
        if (!instruction.isEmpty())
            module->passInstructions(instruction);
        if (QWidget *focus = QApplication::focusWidget())
            focus->setFocus();
        Gallery::loadListPictures(module->view()->window());
        // A movie card asks for its poster as it paints, after the lists'
        // pictures came: the page is drawn once the poster is at hand.
        const QList<OrvZuDetailsWindow *> cards = module->view()->window()->findChildren<OrvZuDetailsWindow *>();
        for (OrvZuDetailsWindow *card : cards) {
            if (!card->isVisible() || card->imageUrl().isEmpty())
                continue;
            const OrvImageRequest poster = OrvImageRequest::Builder().url(card->imageUrl()).build();
            const QDeadlineTimer deadline(5000);
            while (!deadline.hasExpired() && !MainImageStore::requestImage(poster))
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            card->update();
        }
        // The list under an opened card asks for some of its pictures only
        // once the card stands: those come too.
        if (!cards.isEmpty())
            Gallery::loadListPictures(module->view()->window());
    });
}

void videoColumnPage(QWidget *page, const Screen &)
{
    moviesPage(page, Zu::MovieModule::Movies, QString());
}

void videoGridPage(QWidget *page, const Screen &)
{
    moviesPage(page, Zu::MovieModule::Movies, QStringLiteral("OpenGenre?vodGenreId=") + OrvSDPVodModule::AllCategoryID);
}

void videoCardPage(QWidget *page, const Screen &)
{
    moviesPage(page, Zu::MovieModule::Movies, QStringLiteral("showMovie?movieId=1003"));
}

void adultGridPage(QWidget *page, const Screen &)
{
    moviesPage(page, Zu::MovieModule::AdultMovies, QStringLiteral("OpenGenre?vodGenreId=") + OrvSDPVodModule::AllCategoryID);
}

void menuPage(QWidget *page, const Screen &)
{
    Gallery::inRussian(page);
    VodCatalogueData *data = vodCatalogueData();
    // The screens read the viewer's levels in the program's client.
    Gallery::programClient(page, data->rig.vod.client.get());
    data->rig.makeCurrent();
    auto *adult = new Zu::MovieModule(Zu::MovieModule::AdultMovies, page);
    adult->initView(page);
    auto *menu = new OrvZuMovieMenuModule(adult, data->rig.catalog.get(), page);
    vodCatalogueOpen(menu, page);
    Gallery::afterStyles([menu] {
        menu->activate();
        menu->updateMenuModel();
        // The banner row, last, chosen: the list shows it.
        const int rows = menu->menuModel()->rowCount();
        if (rows > 0)
            menu->menuWindow()->setCurrentIndex(menu->menuModel()->index(rows - 1, 0));
        menu->menuWindow()->setFocus();
        Gallery::loadListPictures(menu->menuWindow()->window());
    });
}

Gallery::GroupPages vodCataloguePages()
{
    return {
        {QStringLiteral("vod-catalogue-menu"), menuPage},
        {QStringLiteral("vod-catalogue-video-column"), videoColumnPage},
        {QStringLiteral("vod-catalogue-video-grid"), videoGridPage},
        {QStringLiteral("vod-catalogue-video-card"), videoCardPage},
        {QStringLiteral("vod-catalogue-adult-grid"), adultGridPage},
    };
}

} // namespace

const bool vodCataloguePagesRegistered = Gallery::registerPageGroup("vod-catalogue", vodCataloguePages);

namespace {

// Lets the page ask its lists for the pictures they show at once, not after
// the pause the lists keep while the user scrolls.
struct VisiblePictures : OrvAbstractItemView
{
    using OrvAbstractItemView::fetchMoreForVisibleItems;
};

} // namespace

Zu::Vod::VodCatalog *Gallery::vodCatalogue()
{
    return vodCatalogueData()->rig.catalog.get();
}

QString Gallery::serveDemoPosters(const QList<int> &movieIds)
{
    QString folder;
    for (int id : movieIds) {
        const QString path =
            servedFile(QStringLiteral("/vod/posters/m%1.png").arg(id), demoPictureBytes(DemoMedia::Poster, id));
        if (!path.isEmpty())
            folder = QStringLiteral("file://") + QFileInfo(path).absolutePath() + QLatin1Char('/');
    }
    if (!folder.isEmpty()) {
        OrvSdpMovieHelper::setDefaultImagePath(folder);
        OrvSdpMovieHelper::setDefaultLargeImagePath(folder);
    }
    return folder;
}

void Gallery::loadListPictures(QWidget *page)
{
    page->show();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    const QList<OrvAbstractItemView *> views = page->findChildren<OrvAbstractItemView *>();
    for (OrvAbstractItemView *view : views) {
        if (view->isVisible())
            (view->*(&VisiblePictures::fetchMoreForVisibleItems))();
    }
    OrvImageStoragePrivate *storage = OrvImageStoragePrivate::get(OrvImageStorage::instance());
    const QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()
           && (!storage->fileQueue.isEmpty() || !storage->pendingReplies.isEmpty() || !storage->waitingQueue.isEmpty()))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}
