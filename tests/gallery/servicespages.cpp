// Pages of the side screens, in the "services" group: the pop-up and the
// tutorial banners with a picture, the language choice over the
// application window, the online-video offer in its four modes, the radio
// stations with the playing one current, the football and olympic
// programme guides, news and standings, and the karaoke screen over a small
// catalogue with a playlist. The radio and the guides come from a line-up
// of their own on its own simulator.

#include "gallery.h"
#include "demomedia.h"
#include "teststbbase.h"

#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "core/orvkeycodes.h"
#include "infrastructure/storage/orvmutabledataschema.h"
#include "models/orvstandarditemhelpers.h"
#include "models/orvstandarditemmodel.h"
#include "toolkit/orvimagestorage.h"
#include "platform/typed/orvsdpbanner.h"
#include "platform/typed/sdpsdpdevice.h"
#include "core/orvconfig.h"
#include "core/orvtime.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "infrastructure/loaders/veskdataloader.h"
#include "models/orvolympicresultsmodel.h"
#include "models/zunewsmodel.h"
#include "models/zuolympicscategorymodel.h"
#include "sdpsimulator.h"
#include "services/footballcupmodule.h"
#include "services/orvzuolympicsmodule.h"
#include "services/plimwindow.h"
#include "typedtestclient.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"
#include "services/tutorialbannermodule.h"
#include "services/zulanguageselector.h"
#include "services/zukaraokemodule.h"
#include "services/zupopupbannermodule.h"
#include "account/orvuserprofile.h"
#include "platform/typed/orvsdpkaraokemodule.h"
#include "platform/typed/sdpxmlmappings.h"
#include "vod/orvsdpkaraokegenres.h"
#include "vod/orvsdpkaraokesongs.h"
#include "widgets/composites/zukaraokeframe.h"
#include "widgets/windows/orvtextbrowserwindow.h"
#include "app/core/applicationservices.h"
#include "livetv/orvradiomodule.h"
#include "livetv/orvsdpbtvmoduleevent.h"
#include "models/orvradiogenresmodel.h"
#include "models/orvradiomodel.h"
#include "models/zuprogramlistmodel.h"
#include "playback/orvplayermanager.h"
#include "playback/orvzuplayerfacade.h"
#include "services/radiomodule.h"
#include "tvguideplatform.h"
#include "tvscreens/genreepg/genreepg.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QSet>
#include <QtCore/QUrl>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

#include <memory>
#include <utility>

namespace {

using Gallery::Screen;

// A promotion picture: a dark stage with a spotlight.
QString servicesBannerPicture()
{
    QImage picture(800, 360, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient stage(0, 0, 0, 360);
    stage.setColorAt(0, QColor(QStringLiteral("#1d2b53")));
    stage.setColorAt(1, QColor(QStringLiteral("#7e2553")));
    painter.fillRect(picture.rect(), stage);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 236, 39, 150));
    painter.drawPolygon(QPolygon({QPoint(380, 0), QPoint(420, 0), QPoint(620, 360), QPoint(180, 360)}));
    painter.setBrush(QColor(QStringLiteral("#ff004d")));
    painter.drawEllipse(QPoint(400, 280), 90, 40);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return Gallery::servedFile(QStringLiteral("/promo/banners/karaoke_stage.png"), bytes);
}

OrvSdpBanner servicesBanner(QObject *owner, const QString &name, const QString &description)
{
    // The program finds a banner's picture under the operator's banner
    // folder, the banner naming the file.
    const QFileInfo picture(servicesBannerPicture());
    Gallery::serverSettings(owner, {{QStringLiteral("bannerImagePrefix"),
                                     QStringLiteral("file://") + picture.absolutePath() + QLatin1Char('/')}});
    OrvDataStorageItem item(new OrvMutableDataSchema);
    item.insert("id", 7);
    item.insert("name", name);
    item.insert("dsc", description);
    item.insert("logo6", picture.fileName());
    item.insert("discr", QStringLiteral("GenreDictionary"));
    item.insert("c_id", 12);
    return OrvSdpBanner(item, QStringLiteral("interfaceId=VodStart"));
}

// The banner windows place themselves over the page.
void servicesOpen(OrvApplicationModule *module, QWidget *page)
{
    module->initView(page);
    module->view()->show();
    module->activate();
}

class PopupPagesRig : public QObject
{
public:
    explicit PopupPagesRig(QWidget *page) : QObject(page), module(nullptr)
    {
        Gallery::inRussian(this);
        servicesOpen(&module, page);
        module.passInstructions(QStringLiteral("instructions?interfaceId=VodStart"));
        module.setAutohideTimeout(24 * 3600 * 1000);
        // Without the promotions module the row is filled as it would be.
        OrvSdpBanner banner = servicesBanner(this, QStringLiteral("Караоке-вечеринка: 30 дней бесплатно"),
                                             QStringLiteral("Более 20 000 песен на русском и английском языках. "
                                                            "Пойте с друзьями каждый вечер — подключите пакет «Караоке» "
                                                            "и получите первый месяц в подарок."));
        insertBannerIntoModel(&banner, module.bannerModel());
        module.window()->setContentIndex(module.bannerModel()->index(0, 0));
    }
    ~PopupPagesRig() override { delete module.view(); }
    ZuPopupBannerModule module;
};

class TutorialPagesRig : public QObject
{
public:
    explicit TutorialPagesRig(QWidget *page) : QObject(page)
    {
        Gallery::inRussian(this);
        module.setBanner(servicesBanner(this, QStringLiteral("Как пользоваться приставкой"),
                                        QStringLiteral("Пятиминутное видео: пульт, телегид, пауза в прямом эфире "
                                                       "и прокат фильмов.")));
        // Opened once styled, as the program opens it: the window fits
        // its styled buttons.
        module.initView(page);
        module.view()->show();
    }
    ~TutorialPagesRig() override { delete module.view(); }
    Zu::TutorialBannerModule module;
};

class LanguageController : public Zu::ApplicationControllerInterface
{
public:
    QWidget *window = nullptr;
    QWidget *view() const override { return window; }
    Zu::DataModules *dataModules() override { return nullptr; }
    bool activateModuleForResult(const QString &, const OrvCallback &, const QString &) override { return false; }
};

class LanguagePagesRig : public QObject
{
public:
    LanguagePagesRig(QWidget *page, const Gallery::Screen &screen) : QObject(page), selector(nullptr)
    {
        Gallery::inRussian(this);
        // The selector sizes itself by the device's resolution: a device of
        // the page's own, not one a line-up made for another page.
        auto *stb = new TestStbBase(this);
        stb->resolution = screen.hd ? OrvStb::HD720 : OrvStb::SD576;
        controller.window = page;
        context.setAppController(&controller);
        setGlobalApplicationContext(&context);
        selector.showAvailableLanguages();
        setGlobalApplicationContext(nullptr);
    }
    ~LanguagePagesRig() override
    {
        delete selector.window();
        context.setAppController(nullptr);
    }
    LanguageController controller;
    Zu::ApplicationContext context;
    Zu::ZuLanguageSelector selector;
};

PlimWindow *plimWindow(QWidget *page, PlimWindow::Mode mode)
{
    Gallery::inRussian(page);
    auto *window = new PlimWindow(page);
    window->setGeometry(page->rect());
    if (mode == PlimWindow::StatusMode)
        window->setStatus(QCoreApplication::translate("PlimModule", "PLIM_PROMOCODE_ACTIVATED"), PlimWindow::SuccessIcon);
    if (mode == PlimWindow::PromocodeMode)
        window->setPromocode(QStringLiteral("PLIM-7Q4K-2026"));
    // The account's boxes after a rollback: this one among them, as the
    // platform lists every box of the account.
    const OrvStb *box = OrvStb::instance();
    if (mode == PlimWindow::MigrationAfterRollbackMode)
        window->setMigrationAfterRollbackData(
            {{box ? box->macAddress() : QStringLiteral("00:1A:2B:3C:4D:5E"), QStringLiteral("770012345678"), QStringLiteral("4821")},
             {QStringLiteral("00:1a:2b:3c:4d:99"), QStringLiteral("770012345679"), QStringLiteral("9034")},
             {QStringLiteral("00:1a:2b:3c:4d:aa"), QStringLiteral("770012345680"), QStringLiteral("1177")}});
    window->setMode(mode);
    window->show();
    return window;
}

// A logo with the initials on its colour: a disc for a station, a card for
// a channel. Its address, or empty when it could not be served.
QString servicesLogo(const QString &servedPath, const QString &initials, const QColor &colour, bool disc)
{
    const QSize size = disc ? QSize(160, 160) : QSize(192, 128);
    QImage logo(size, QImage::Format_ARGB32_Premultiplied);
    logo.fill(Qt::transparent);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const QRectF area(4, 4, size.width() - 8, size.height() - 8);
    if (disc) {
        painter.drawEllipse(area);
        painter.setBrush(colour.darker(140));
        painter.drawPie(area, 200 * 16, 140 * 16);
    } else {
        painter.drawRoundedRect(area, 16, 16);
        painter.setBrush(colour.darker(140));
        painter.drawRect(QRectF(area.left(), area.bottom() - 20, area.width(), 20));
    }
    QFont font = painter.font();
    font.setPixelSize(initials.size() > 2 ? 44 : 60);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 255));
    painter.drawText(logo.rect(), Qt::AlignCenter, initials);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    const QString path = Gallery::servedFile(servedPath, bytes);
    if (path.isEmpty())
        return QString();
    return QStringLiteral("file://") + path;
}

// A country's flag in bands (horizontal, or a cross's arms over a field),
// a canton in the corner when given, as a results feed names it: its
// address, or empty.
QString servicesFlag(const QString &code, const QList<QColor> &bands, bool cross, const QColor &canton = QColor())
{
    QImage flag(QSize(66, 44), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&flag);
    if (cross) {
        flag.fill(bands.value(0));
        painter.fillRect(QRect(18, 0, 12, 44), bands.value(1));
        painter.fillRect(QRect(0, 16, 66, 12), bands.value(1));
        painter.fillRect(QRect(21, 0, 6, 44), bands.value(2));
        painter.fillRect(QRect(0, 19, 66, 6), bands.value(2));
    } else {
        const int band = flag.height() / qMax(1, int(bands.size()));
        for (int i = 0; i < bands.size(); ++i)
            painter.fillRect(QRect(0, i * band, flag.width(), i + 1 == bands.size() ? flag.height() - i * band : band),
                             bands.at(i));
    }
    if (canton.isValid())
        painter.fillRect(QRect(0, 0, 28, 24), canton);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    flag.save(&buffer, "PNG");
    const QString path = Gallery::servedFile(QStringLiteral("/sports/flags/%1.png").arg(code), bytes);
    return path.isEmpty() ? QString() : QStringLiteral("file://") + path;
}

QString servicesStationLogo(int id, const QString &initials, const QColor &colour)
{
    return servicesLogo(QStringLiteral("/radio/logos/%1.png").arg(id), initials, colour, true);
}

// The stations of the subscriber's location: long and short names, Latin
// and Cyrillic, one without a logo.
QByteArray servicesStationRows()
{
    const struct
    {
        int id;
        const char *name;
        const char *initials;
        QColor colour;
        const char *description;
    } stations[] = {
        {101, "Волна 101.7", "101", QColor(0, 120, 200), "Музыка и новости города круглые сутки"},
        {102, "Ретро-хит FM", "РХ", QColor(200, 70, 40), "Песни 70-х, 80-х и 90-х"},
        {103, "Jazz Lounge", "JL", QColor(90, 60, 140), "Smooth jazz, day and night"},
        {104, "Rock & Roll = FM", "R&R", QColor(40, 40, 48), "Classic and modern rock"},
        {105, "Детское радио «Солнышко»", "С", QColor(250, 170, 30), "Сказки, песни и передачи для детей"},
        {106, "Новости онлайн", "НО", QColor(30, 140, 90), "Новости каждые полчаса"},
        {107, "Classic Hits 24/7", "CH", QColor(170, 30, 80), "The greatest hits of all time"},
        {108, "Шансон у моря", "", QColor(), "Лирика и городской романс"},
    };
    QByteArray rows;
    for (const auto &station : stations) {
        const QByteArray id = QByteArray::number(station.id);
        const QString logo = station.colour.isValid()
                                 ? servicesStationLogo(station.id, QString::fromUtf8(station.initials), station.colour)
                                 : QString();
        rows += "<item><rpid>" + id + "</rpid><rpname>" + QString::fromUtf8(station.name).toHtmlEscaped().toUtf8()
                + "</rpname><logo>" + logo.toHtmlEscaped().toUtf8() + "</logo><rpdesc>"
                + QString::fromUtf8(station.description).toHtmlEscaped().toUtf8() + "</rpdesc><url>http://radio.example/" + id
                + "</url><num>" + id + "</num></item>";
    }
    return rows;
}

TvGuidePlatform *servicesLineUpLoaded = nullptr;

// The stations, read through the line-up's client.
OrvRadioModule *servicesStations = nullptr;

void servicesLineUpRelease()
{
    delete std::exchange(servicesStations, nullptr);
    delete std::exchange(servicesLineUpLoaded, nullptr);
}

// The radio stations and the channels of the sports guides on a simulator
// of their own, made once per process on first use and gone with the
// application; the stations are loaded into a radio module of their own.
TvGuidePlatform *servicesLineUp()
{
    if (servicesLineUpLoaded) {
        OrvBtvModelSource::setInstance(servicesLineUpLoaded->source.get());
        // A page's platform since then may have taken the transport away.
        OrvSdpTransport::setInstance(servicesLineUpLoaded->live.client.get());
        return servicesLineUpLoaded;
    }
    servicesLineUpLoaded = new TvGuidePlatform;
    qAddPostRoutine(servicesLineUpRelease);
    const bool started = servicesLineUpLoaded->start(8, 6, [](LiveTvPlatform &live) {
        live.client->account().locationId = QStringLiteral("77");
        const QStringList channels{QStringLiteral("Спорт Арена HD"), QStringLiteral("Футбол 1"),   QStringLiteral("Olympic Live"),
                                   QStringLiteral("Летние игры"),    QStringLiteral("Новости 24"), QStringLiteral("Sport Extra")};
        const QStringList initials{QStringLiteral("СА"), QStringLiteral("Ф1"), QStringLiteral("OL"),
                                   QStringLiteral("ЛИ"), QStringLiteral("24"), QStringLiteral("SE")};
        const QList<QColor> colours{QColor(200, 40, 40),  QColor(20, 130, 70), QColor(0, 110, 190),
                                    QColor(230, 150, 20), QColor(60, 70, 90),  QColor(120, 40, 150)};
        for (int i = 0; i < channels.size(); ++i) {
            const QString logo =
                servicesLogo(QStringLiteral("/tv/logos/%1.png").arg(i + 1), initials.at(i), colours.at(i), false);
            live.routes.channelExtras.insert(i + 1, "<bcname>" + channels.at(i).toHtmlEscaped().toUtf8() + "</bcname><logo>"
                                                        + logo.toHtmlEscaped().toUtf8() + "</logo>");
        }
        live.routes.radioPoints.insert(QStringLiteral("77"), servicesStationRows());
    });
    if (!started)
        qWarning("services: the line-up did not load");
    servicesStations = new OrvRadioModule(servicesLineUpLoaded->live.client.get());
    if (started && servicesStations->channels().isEmpty()) {
        servicesStations->setEnabled(true);
        servicesStations->load();
        const QDeadlineTimer deadline(10000);
        while (servicesStations->channels().isEmpty() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    if (servicesStations->channels().isEmpty())
        qWarning("services: the radio stations did not load");
    return servicesLineUpLoaded;
}

// The radio screen with station 104 playing: its row is the current one.
class RadioPagesRig : public QObject
{
public:
    class Services : public Zu::ApplicationServices
    {
    public:
        OrvZuPlayerFacade *facade = nullptr;
        OrvZuPlayerFacade *playerFacade() const override { return facade; }
    };

    explicit RadioPagesRig(QWidget *page) : QObject(page), facade(&manager, &context), module(nullptr)
    {
        Gallery::inRussian(this);
        servicesLineUp();
        facade.setPlayingId(104);
        services.facade = &facade;
        Zu::ApplicationServices::setInstance(&services);
        setGlobalApplicationContext(&context);
        module.initView(page);
        // The screen's lists read the line-up's stations.
        module.stationModel()->setDataSource(servicesStations);
        module.genreModel()->setDataSource(servicesStations);
        module.stationModel()->onDataChanged();
        module.genreModel()->onDataChanged();
        module.view()->setGeometry(page->rect());
        module.view()->show();
        module.activate();
        module.passInstructions(QStringLiteral("openRadioStationList"));
    }
    ~RadioPagesRig() override
    {
        delete module.view();
        setGlobalApplicationContext(nullptr);
        Zu::ApplicationServices::setInstance(nullptr);
    }

    OrvPlayerManager manager;
    Zu::ApplicationContext context;
    OrvZuPlayerFacade facade;
    Services services;
    RadioModule module;
};

// A sports genre's guide over the line-up: the programmes the simulator
// answers for the genre, around now, each with one of the demo operator's
// programme pictures, collected as a finished channel load has them
// collected.
class SportsGuide
{
public:
    struct Programme
    {
        int channel;
        int startMinutes; // from now
        int minutes;
        const char *name;
    };

    SportsGuide(int genreId, const QList<Programme> &programmes)
    {
        TvGuidePlatform *lineUp = servicesLineUp();
        const qint64 now = orv_currentDateTime().toSecsSinceEpoch();
        QByteArray answer;
        int id = genreId * 100;
        for (const Programme &programme : programmes) {
            const QByteArray text = QByteArray::number(++id);
            const qint64 start = now + programme.startMinutes * 60;
            answer += "<item><id>" + text + "</id><s_id>" + text + "</s_id><c_id>" + QByteArray::number(programme.channel)
                      + "</c_id><sdate>" + QByteArray::number(start) + "</sdate><fdate>"
                      + QByteArray::number(start + programme.minutes * 60) + "</fdate><name>"
                      + QString::fromUtf8(programme.name).toHtmlEscaped().toUtf8() + "</name><clogo>"
                      + Gallery::demoPicture(DemoMedia::Programme, id).toHtmlEscaped().toUtf8() + "</clogo></item>";
        }
        lineUp->live.routes.genreAnswer = answer;
        guide = std::make_unique<Zu::GenreEpg>(lineUp->live.client.get(), lineUp->tv.get());
        guide->setGenreId(genreId);
        guide->onTvModuleChangeEvent(OrvSDPBTVModuleEvent(OrvSDPBTVModuleEvent::ChannelsLoaded));
        const QDeadlineTimer deadline(10000);
        while (guide->allPrograms().size() < programmes.size() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (guide->allPrograms().size() < programmes.size())
            qWarning("services: the genre guide did not load");
    }

    std::unique_ptr<Zu::GenreEpg> guide;
};

// News of a sports event, Cyrillic and Latin, long and short.
QByteArray servicesNewsFeed()
{
    const QStringList titles{QStringLiteral("Сборная вышла в полуфинал после серии пенальти"),
                             QStringLiteral("Церемония открытия: чего ждать сегодня вечером"),
                             QStringLiteral("Тренер объявил состав на решающий матч группы"),
                             QStringLiteral("Медальный зачёт: итоги пятого дня"), QStringLiteral("Погода в Рио")};
    QByteArray xml = "<rss version=\"2.0\"><channel>";
    for (const QString &title : titles)
        xml += "<item><title>" + title.toHtmlEscaped().toUtf8()
               + "</title><description>Подробности в полном тексте новости.</description>"
                 "<pubDate>Sun, 14 Jun 2026 18:30:00 +0300</pubDate></item>";
    return xml + "</channel></rss>";
}

// The sports screens over their genre guides, with their news and the
// medal standings the gallery's simulator serves, opened on a category:
// the programmes with the one on air current, or the news or standings.
class SportsPagesRig : public QObject
{
public:
    SportsPagesRig(QWidget *page, bool olympics, int category) : QObject(page)
    {
        Gallery::inRussian(this);
        if (!OrvConfig::instance()) {
            QByteArray empty;
            QBuffer buffer(&empty);
            OrvConfig::init(&buffer);
        }
        if (olympics) {
            sports = std::make_unique<SportsGuide>(7, QList<SportsGuide::Programme>{
                                                          {3, -300, 60, "Лёгкая атлетика. Мужчины. 100 м. Финал"},
                                                          {4, -150, 90, "Плавание. Женщины. 200 м вольным стилем"},
                                                          {3, -40, 120, "Волейбол. Мужчины. Бразилия — Италия"},
                                                          {4, 20, 45, "Гимнастика. Командное многоборье"},
                                                          {1, 90, 150, "Теннис. Мужчины. Одиночный разряд. Финал"},
                                                          {3, 200, 60, "Бокс. Полуфиналы"},
                                                          {4, 320, 90, "Церемония награждения"},
                                                      });
        } else {
            sports = std::make_unique<SportsGuide>(5, QList<SportsGuide::Programme>{
                                                          {2, -420, 110, "Чемпионат Европы. Группа B. Испания — Хорватия"},
                                                          {1, -240, 110, "Евро. Группа C. Дания — Англия"},
                                                          {2, -50, 110, "Чемпионат Европы. 1/8 финала. Германия — Дания"},
                                                          {6, 90, 60, "Обзор игрового дня"},
                                                          {2, 180, 110, "Чемпионат Европы. 1/8 финала. Франция — Бельгия"},
                                                          {1, 330, 110, "Евро. 1/8 финала. Англия — Словакия"},
                                                      });
        }
        SdpSimulator *sim = Gallery::simulator();
        // The feed names each country's flag.
        const QByteArray norway =
            servicesFlag(QStringLiteral("no"), {QColor(186, 12, 47), Qt::white, QColor(0, 32, 91)}, true).toUtf8();
        const QByteArray germany =
            servicesFlag(QStringLiteral("de"), {Qt::black, QColor(221, 0, 0), QColor(255, 206, 0)}, false).toUtf8();
        const QByteArray states =
            servicesFlag(QStringLiteral("us"),
                         {QColor(178, 34, 52), Qt::white, QColor(178, 34, 52), Qt::white, QColor(178, 34, 52)}, false,
                         QColor(60, 59, 110))
                .toUtf8();
        sim->setStaticFile(QStringLiteral("/sports/standings.xml"),
                           "<results><country><name>Норвегия</name><flag>" + norway
                               + "</flag><place>1</place><gold>16</gold><silver>8</silver>"
                                 "<bronze>13</bronze><total>37</total></country><country><name>Германия</name><flag>"
                               + germany
                               + "</flag><place>2</place>"
                                 "<gold>12</gold><silver>10</silver><bronze>5</bronze><total>27</total></country>"
                                 "<country><name>Соединённые Штаты Америки</name><flag>"
                               + states
                               + "</flag><place>3</place><gold>9</gold><silver>8</silver>"
                                 "<bronze>6</bronze><total>23</total></country></results>");
        client = std::make_unique<TypedTestClient>(sim);
        loader = std::make_unique<vesk::DataLoader>(client.get());
        OrvConfig *config = OrvConfig::instance();
        // The news address only makes the category; the feed is read in here.
        config->insert(QStringLiteral("FootballCup"), QStringLiteral("rssUrl"), QStringLiteral("http://news.example/rss"));
        config->insert(QStringLiteral("UI"), QStringLiteral("olympicRssUrl"), QStringLiteral("http://news.example/rss"));
        config->insert(QStringLiteral("UI"), QStringLiteral("olympicResultsUrl"),
                       sim->rootUrl().resolved(QUrl(QStringLiteral("sports/standings.xml"))).toString());
        if (olympics) {
            auto *screen = new OrvZuOlympicsModule(sports->guide.get(), loader.get(), this);
            module = screen;
            servicesOpen(screen, page, config);
            screen->newsModel()->setRssData(servicesNewsFeed());
            // The medal table as the screen has it a moment after it opens,
            // whichever category is shown: its count beside its category.
            screen->resultsModel()->reload();
            const QDeadlineTimer deadline(10000);
            while (screen->resultsModel()->rowCount() == 0 && !deadline.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            show(screen->categoryModel()->indexForCategory(category), category == OrvZuOlympicsModule::ProgramsCategory);
        } else {
            auto *screen = new Zu::FootballCupModule(sports->guide.get(), this);
            module = screen;
            servicesOpen(screen, page, config);
            screen->newsModel()->setRssData(servicesNewsFeed());
            show(screen->categoryModel()->index(category, 0), category == Zu::FootballCupModule::AllProgramsCategory);
        }
        for (const char *key : {"olympicRssUrl", "olympicResultsUrl"})
            config->insert(QStringLiteral("UI"), QLatin1String(key), QVariant());
        config->insert(QStringLiteral("FootballCup"), QStringLiteral("rssUrl"), QVariant());
    }
    // The screen goes before its guide.
    ~SportsPagesRig() override
    {
        delete module->view();
        delete module;
    }

    // The programmes are entered as Right enters them, at their start row.
    void show(const QModelIndex &category, bool programmes)
    {
        auto *window = qobject_cast<OrvZuCategorizedContentWindow *>(module->view());
        window->setCurrentCategoryIndex(category);
        if (programmes)
            module->processControllerKey(Qt::Key_Right);
        else
            window->selectCurrentCategory();
    }

    static void servicesOpen(OrvApplicationModule *screen, QWidget *page, OrvConfig *config)
    {
        screen->readConfig(config);
        screen->initView(page);
        screen->view()->setGeometry(page->rect());
        screen->view()->show();
        screen->activate();
    }

    std::unique_ptr<SportsGuide> sports;
    std::unique_ptr<TypedTestClient> client;
    std::unique_ptr<vesk::DataLoader> loader;
    OrvApplicationModule *module = nullptr;
};

// The karaoke screen on a genre, its songs from the gallery's simulator,
// two of them in the playlist.
class KaraokePagesRig : public QObject
{
public:
    explicit KaraokePagesRig(QWidget *page) : QObject(page)
    {
        Gallery::inRussian(this);
        static const bool mapped = (Orv::registerSdpXmlMappings(), true);
        Q_UNUSED(mapped)
        SdpSimulator *sim = Gallery::simulator();
        const auto rows = [](const QByteArray &xml) {
            SdpSimulator::Response response;
            response.body = SdpSimulator::rowsAnswer(xml);
            return response;
        };
        QByteArray genresXml;
        const QStringList genres{QStringLiteral("Поп"), QStringLiteral("Рок"), QStringLiteral("Шансон")};
        for (int id = 1; id <= genres.size(); ++id)
            genresXml += "<row><KaraokeGenreDictionary_ID>" + QByteArray::number(id)
                         + "</KaraokeGenreDictionary_ID>"
                           "<KaraokeGenreDictionary_sortOrder>"
                         + QByteArray::number(id)
                         + "</KaraokeGenreDictionary_sortOrder>"
                           "<KaraokeGenreDictionary_name>"
                         + genres.at(id - 1).toUtf8() + "</KaraokeGenreDictionary_name></row>";
        sim->setHandler(QStringLiteral("KaraokeGenreDictionary/list"),
                        [rows, genresXml](const SdpSimulator::Request &) { return rows(genresXml); });
        sim->setHandler(QStringLiteral("KaraokePackage/count"), [rows](const SdpSimulator::Request &) {
            return rows("<g><id>-1</id><cnt>8</cnt></g><g><id>1</id><cnt>6</cnt></g><g><id>2</id><cnt>2</cnt></g>"
                        "<g><id>3</id><cnt>0</cnt></g>");
        });
        const QList<QPair<QString, QString>> songs{
            {QStringLiteral("Миллион алых роз"), QStringLiteral("Алла Пугачёва")},
            {QStringLiteral("Dancing Queen"), QStringLiteral("ABBA")},
            {QStringLiteral("Я свободен"), QStringLiteral("Кипелов")},
            {QStringLiteral("Белые розы"), QStringLiteral("Ласковый май")},
            {QStringLiteral("Yesterday"), QStringLiteral("The Beatles")},
            {QStringLiteral("Комарово"), QStringLiteral("Игорь Скляр")},
            {QStringLiteral("Звезда по имени Солнце"), QStringLiteral("Кино")},
            {QStringLiteral("Rock & Roll All Nite"), QStringLiteral("Kiss")},
        };
        QByteArray songsXml;
        for (int i = 0; i < songs.size(); ++i) {
            const QByteArray id = QByteArray::number(i + 1);
            const QByteArray genre = (i == 2 || i == 6) ? "2" : "1";
            songsXml += "<k><id>" + id + "</id><name>" + songs.at(i).first.toHtmlEscaped().toUtf8() + "</name><performer>"
                        + songs.at(i).second.toHtmlEscaped().toUtf8() + "</performer><packages><id>3</id></packages><genres><id>"
                        + genre + "</id></genres><assets><content_asset><ifn>k" + id + ".ts</ifn></content_asset></assets></k>";
        }
        sim->setHandler(QStringLiteral("KaraokePackage/list_karaoke"),
                        [rows, songsXml](const SdpSimulator::Request &) { return rows(songsXml); });
        client = std::make_unique<TypedTestClient>(sim);
        client->matrix.insert(30, {Sdp::ServiceInfo{3, QStringLiteral("KARAOKEPACKAGE")}});
        auto *genreList = new Orv::SdpKaraokeGenres(client.get());
        songList = new Orv::SdpKaraokeSongs(client.get());
        data = std::make_unique<Orv::SdpKaraokeModule>(client.get(), genreList, songList);
        songList->setupSongReader();
        profile.setPlaylistSongIds({2, 5});
        songList->setPlaylistStorage(&profile);
        data->reload();
        const QDeadlineTimer deadline(10000);
        while (data->loader()->isLoading() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        module = std::make_unique<ZuKaraokeModule>(data.get());
        module->initView(page);
        module->view()->setGeometry(page->rect());
        module->view()->show();
        module->activate();
        module->passInstructions(QStringLiteral("openGenre?id=1"));
    }
    ~KaraokePagesRig() override
    {
        delete module->view();
        module.reset();
        songList->setPlaylistStorage(nullptr);
    }

    std::unique_ptr<TypedTestClient> client;
    std::unique_ptr<Orv::SdpKaraokeModule> data;
    std::unique_ptr<ZuKaraokeModule> module;
    Orv::SdpKaraokeSongs *songList = nullptr;
    OrvUserProfile profile;
};

void popupPage(QWidget *page, const Screen &)
{
    auto *rig = new PopupPagesRig(page);
    Gallery::afterStyles([rig] { rig->module.window()->setFocus(); });
}
void tutorialPage(QWidget *page, const Screen &)
{
    auto *rig = new TutorialPagesRig(page);
    Gallery::afterStyles([rig] {
        rig->module.activate();
        rig->module.window()->setFocus();
    });
}
} // namespace

void Gallery::languageSelectorPage(QWidget *page, const Screen &screen)
{
    auto *rig = new LanguagePagesRig(page, screen);
    Gallery::afterStyles([rig] { rig->selector.window()->setFocus(); });
}

namespace {

Gallery::GroupPages servicesPages()
{
    Gallery::GroupPages pages{
        {QStringLiteral("services-popup-banner"), popupPage},
        {QStringLiteral("services-tutorial-banner"), tutorialPage},
        {QStringLiteral("services-language"), Gallery::languageSelectorPage},
        {QStringLiteral("services-radio"),
         [](QWidget *page, const Screen &) {
             auto *rig = new RadioPagesRig(page);
             Gallery::afterStyles([rig] {
                 rig->module.window()->view(0)->setFocus();
                 Gallery::loadListPictures(rig->module.view()->window());
             });
         }},
        {QStringLiteral("services-football-programmes"),
         [](QWidget *page, const Screen &) {
             auto *rig = new SportsPagesRig(page, false, Zu::FootballCupModule::AllProgramsCategory);
             Gallery::afterStyles([rig] { Gallery::loadListPictures(rig->module->view()->window()); });
         }},
        {QStringLiteral("services-football-news"),
         [](QWidget *page, const Screen &) { new SportsPagesRig(page, false, Zu::FootballCupModule::NewsCategory); }},
        {QStringLiteral("services-olympics-programmes"),
         [](QWidget *page, const Screen &) {
             auto *rig = new SportsPagesRig(page, true, OrvZuOlympicsModule::ProgramsCategory);
             Gallery::afterStyles([rig] { Gallery::loadListPictures(rig->module->view()->window()); });
         }},
        {QStringLiteral("services-olympics-news"),
         [](QWidget *page, const Screen &) { new SportsPagesRig(page, true, OrvZuOlympicsModule::NewsCategory); }},
        {QStringLiteral("services-olympics-results"),
         [](QWidget *page, const Screen &) {
             auto *rig = new SportsPagesRig(page, true, OrvZuOlympicsModule::ResultsCategory);
             Gallery::afterStyles([rig] { Gallery::loadListPictures(rig->module->view()->window()); });
         }},
        {QStringLiteral("services-karaoke"),
         [](QWidget *page, const Screen &) {
             auto *rig = new KaraokePagesRig(page);
             Gallery::afterStyles([rig] { rig->module->karaokeFrame()->setFocus(); });
         }},
    };
    const QList<QPair<QString, PlimWindow::Mode>> modes{{QStringLiteral("status"), PlimWindow::StatusMode},
                                                        {QStringLiteral("promocode"), PlimWindow::PromocodeMode},
                                                        {QStringLiteral("migration"), PlimWindow::MigrationMode},
                                                        {QStringLiteral("rollback"), PlimWindow::MigrationAfterRollbackMode}};
    for (const auto &mode : modes) {
        const PlimWindow::Mode shown = mode.second;
        pages.append({QStringLiteral("services-plim-") + mode.first,
                      [shown](QWidget *page, const Screen &) { plimWindow(page, shown)->setFocus(); }});
    }
    return pages;
}

const bool servicesPagesRegistered = Gallery::registerPageGroup("services", servicesPages);

} // namespace
