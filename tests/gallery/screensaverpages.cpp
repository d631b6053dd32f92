// Pages of the screen saver and the radio remote pairing screen, in the
// "system" group. The screen saver's pictures are the demo operator's, from
// the gallery's simulator: channel logos, programme stills, movie posters
// and two promotion banners.

#include "gallery.h"

#include "core/orvkeycodes.h"
#include "core/orvtime.h"
#include "models/orvzuscreensavermodel.h"
#include "models/vodbanneraccess.h"
#include "sdk/orvzigbeeremote.h"
#include "settings/system/orvzuscreensavermodule.h"
#include "settings/system/orvzuscreensaverwindow.h"
#include "settings/system/zigbeepairingmodule.h"
#include "settings/system/zigbeepairingwindow.h"
#include "toolkit/orvimagestorage.h"
#include "vod/orvmovierecommendationsmixer.h"

#include "btvsourcedouble.h"
#include "shellaccessdoubles.h"

#include <QtCore/QFileInfo>
#include <QtWidgets/QWidget>

#include <memory>

namespace {

using Gallery::Screen;

// The folder the pictures below are kept in, as a file:// address.
QString screenSaverFolder;

// One of the demo operator's pictures (DemoMedia's kind and id) as the
// platform serves it, fetched back over loopback and already in the image
// cache; its file's name in the folder above, as the platform's records
// name their pictures.
QString screenSaverPicture(const QString &name, int kind, int id)
{
    const QByteArray bytes = Gallery::demoPictureBytes(kind, id);
    const QString path = bytes.isEmpty() ? QString() : Gallery::servedFile(QStringLiteral("/images/screensaver/") + name, bytes);
    if (path.isEmpty())
        return QString();
    OrvImageStorage::instance()->setLoadedImageCacheSize(64 * 1024 * 1024);
    OrvImageStorage::instance()->getImageFromFile(path, QSize());
    screenSaverFolder = QStringLiteral("file://") + QFileInfo(path).absolutePath() + QLatin1Char('/');
    return QFileInfo(path).fileName();
}

// DemoMedia's kinds.
enum ScreenSaverPictureKind { LogoPicture = 0, PosterPicture = 1, BannerPicture = 2, ProgrammePicture = 3 };

class GalleryBanners : public Zu::VodBannerAccess
{
public:
    QHash<QString, OrvSdpBanner> banners;
    OrvSdpBanner topBanner(const QString &interfaceId) const override { return banners.value(interfaceId); }
};

// The screen saver over a guide of six channels, four movies and the two
// promotion places, the last channel being the first.
class ScreenSaverPagesRig : public QObject
{
public:
    explicit ScreenSaverPagesRig(QWidget *page) : QObject(page)
    {
        Gallery::inRussian(this);
        const qint64 now = orv_currentSecsSinceEpoch();
        const QStringList programmes = {
            "Новости",      "Жизнь океана: документальный фильм о глубинах", "Футбол. Премьер-лига", "Кулинарный поединок",
            "Утреннее шоу", "Вечерний концерт симфонического оркестра"};
        QList<OrvDataStorageItem> channels;
        for (int id = 1; id <= programmes.size(); ++id) {
            OrvDataStorageItem channel;
            channel.insert("bcid", id);
            channel.insert("bcname", QStringLiteral("Канал %1").arg(id));
            channel.insert("logo2", screenSaverPicture(QStringLiteral("saver-logo%1.png").arg(id), LogoPicture, id));
            channels << channel;
            OrvDataStorageItem programme = BtvSourceDouble::program(id * 10, id, now - 900, now + 1800, programmes.at(id - 1));
            programme.insert("clogo", screenSaverPicture(QStringLiteral("saver-programme%1.png").arg(id), ProgrammePicture, id * 10));
            tv.currentPrograms.insert(OrvId(qint64(id)), programme);
        }
        tv.channelList = channels;
        tv.channelsByGenre.insert(QStringLiteral("subject:ALL_CATEGORY"), channels);
        player.lastChannel = 1;

        const QStringList movies = {"Тихий Дон", "The Long Road Home", "Берег", "Мельница"};
        QList<OrvDataStorageItem> rows;
        for (int i = 0; i < movies.size(); ++i) {
            OrvDataStorageItem movie;
            movie.insert("id", 500 + i);
            movie.insert("name", movies.at(i));
            movie.insert("logo", screenSaverPicture(QStringLiteral("saver-movie%1.png").arg(i), PosterPicture, 500 + i));
            rows << movie;
        }
        mixer.setShuffleEnabled(false);
        mixer.setPromotedPageSize(4);
        mixer.setRecommendedPageSize(0);
        mixer.setPromoted(rows);

        const char *places[] = {"ScreenshotLeft", "ScreenshotRight"};
        const QStringList names = {"Кино без рекламы — первый месяц бесплатно", "Sport HD"};
        for (int i = 0; i < 2; ++i) {
            OrvDataStorageItem item;
            item.insert("id", 70 + i);
            item.insert("name", names.at(i));
            item.insert("discr", QStringLiteral("ChannelPackage"));
            item.insert("c_id", 40 + i);
            item.insert("logo6", screenSaverPicture(QStringLiteral("saver-banner%1.png").arg(i), BannerPicture, 70 + i));
            banners.banners.insert(QLatin1String(places[i]),
                                   OrvSdpBanner(item, QStringLiteral("interfaceId=") + QLatin1String(places[i])));
        }

        // The module names the pictures under the program's folders.
        Gallery::serverSettings(this, {{QStringLiteral("hdImagePrefixBase"), screenSaverFolder},
                                       {QStringLiteral("sdImagePrefixBase"), screenSaverFolder},
                                       {QStringLiteral("channelsLogoPrefix"), QString()},
                                       {QStringLiteral("programsPromoLogoPrefix"), QString()},
                                       {QStringLiteral("moviePosterImagePrefix"), QString()},
                                       {QStringLiteral("bannerImagePrefix"), screenSaverFolder}});
        module = std::make_unique<OrvZuScreenSaverModule>(&mixer, nullptr);
        module->model()->setBannerSource(&banners);
        module->initView(page);
        module->window()->setGeometry(page->rect());
        module->window()->show();
        module->activate();
    }
    ~ScreenSaverPagesRig() override
    {
        module->deactivate();
        delete module->view();
        module.reset();
    }

    BtvSourceDouble tv;
    TestPlayerManagerAccess player;
    Orv::MovieRecommendationsMixer mixer{nullptr};
    GalleryBanners banners;
    std::unique_ptr<OrvZuScreenSaverModule> module;
};

void screenSaverPage(QWidget *page, const Screen &)
{
    auto *rig = new ScreenSaverPagesRig(page);
    Gallery::afterStyles([rig] {
        OrvZuScreenSaverWindow *window = rig->module->window();
        window->setGeometry(window->parentWidget()->rect());
        // One step up and left of the centre, as after a key.
        window->setCurrentIndex(rig->module->model()->index(0));
        window->setFocus();
        Gallery::loadListPictures(window->window());
    });
}

// The pairing screen with the keys 5, 3, 3 after the remote sent 5, 9, 3:
// two keys lit.
class PairingPagesRig : public QObject
{
public:
    explicit PairingPagesRig(QWidget *page) : QObject(page)
    {
        Gallery::inRussian(this);
        module = std::make_unique<Zu::ZigbeePairingModule>();
        module->initView(page);
        module->setInitialKeys(5, 3, 3);
        module->view()->show();
        module->activate();
        Q_EMIT OrvZigbeeRemote::instance()->pairingUpdated(5, 9, 3);
    }
    ~PairingPagesRig() override
    {
        module->deactivate();
        delete module->view();
        module.reset();
    }

    std::unique_ptr<Zu::ZigbeePairingModule> module;
};

void pairingPage(QWidget *page, const Screen &)
{
    auto *rig = new PairingPagesRig(page);
    Gallery::afterStyles([rig] {
        QWidget *window = rig->module->view();
        window->resize(window->sizeHint().expandedTo(window->minimumSize()));
        window->move((window->parentWidget()->width() - window->width()) / 2,
                     (window->parentWidget()->height() - window->height()) / 2);
    });
}

Gallery::GroupPages screenSaverPages()
{
    return {
        {QStringLiteral("system-screen-saver"), screenSaverPage},
        {QStringLiteral("system-remote-pairing"), pairingPage},
    };
}

const bool screenSaverPagesRegistered = Gallery::registerPageGroup("system", screenSaverPages);

} // namespace
