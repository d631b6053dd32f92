// The full-screen TV window in each of its modes over a channel picture:
// nothing but subtitles, the programme strip, the channel list with its
// shelf, both recommendation windows, the player panel full and small, the
// barker panel, a TV-commerce banner and its microsite; then the channel
// popup and the prompt to resume a paused channel. Rows come from the
// layout catalogue's samples, the channels from a generated line-up.

#include "gallery.h"

#include "layoutcases/layoutcases.h"
#include "catalogue/views/barkerpanelcontroller.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "models/orvchannelmodel.h"
#include "operations/notificationcontroller.h"
#include "platform/client/orvsdp.h"
#include "playback/orvplayermanager.h"
#include "playback/orvzuplayerwidget.h"
#include "services/tvcommerce/gstvrecords.h"
#include "services/tvcommerce/micrositewidget.h"
#include "toolkit/orvbutton.h"
#include "toolkit/orvcentereditemview.h"
#include "toolkit/orvimagerequest.h"
#include "toolkit/orvimagestorage.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrenderbuttonwidget.h"
#include "toolkit/orvrenderwidget.h"
#include "toolkit/orvslideeffect.h"
#include "toolkit/orvstylemanager.h"
#include "toolkit/orvsubwindowmanager.h"
#include "tvscreens/orvzutvwindow.h"
#include "tvscreens/orvzutvwindowmodule.h"
#include "tvscreens/widgets/epginfowidget.h"
#include "tvscreens/widgets/orvzuchannellistwindow.h"
#include "tvscreens/widgets/orvzurecommendedchannelswindow.h"
#include "tvscreens/widgets/orvzurecommendedcontentwindow.h"
#include "tvscreens/widgets/recommendedmovieswidget.h"
#include "widgets/orvzumessagedialog.h"

#include "channeltreesourcedouble.h"
#include "platformdoubles.h"
#include "servicedoubles.h"
#include "testplayerbase.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtGui/QLinearGradient>
#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

#include <functional>
#include <memory>

namespace {

using Gallery::Screen;

// Runs the window's slides to their end, quickly, as the playback pages do.
void tvWindowEndSlides(QWidget *window, const std::function<void()> &start)
{
    const int duration = OrvSlideEffect::defaultEffectDuration();
    OrvSlideEffect::setDefaultEffectDuration(1);
    start();
    const QDeadlineTimer deadline(1000);
    const QList<QWidget *> children = window->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    auto sliding = [&children] {
        for (QWidget *child : children) {
            if (child->property("isOpening").isValid())
                return true;
        }
        return false;
    };
    while (!deadline.hasExpired() && sliding())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    OrvSlideEffect::setDefaultEffectDuration(duration);
}

// The channel plays with two sound tracks: the panels offer their settings
// whatever player another page left. The player is the program's for the
// process (its screens keep it), made again once another page's took it.
TestPlayerBase *tvWindowPlayer()
{
    static TestPlayerBase *player = nullptr;
    if (!player || OrvPlayer::player() != player)
        player = new TestPlayerBase(true, QCoreApplication::instance());
    player->tracks.clear();
    for (const char *language : {"rus", "eng"}) {
        OrvTrackInfo track(101 + int(player->tracks.size()), QLatin1String(language), QString(), QString());
        track.codec = OrvTrackInfo::CodecType(0x1004);
        player->tracks << track;
    }
    player->currentTrack = player->tracks.constFirst();
    return player;
}

// The window over a channel picture with every model filled: a line-up of
// 40 channels with long Latin and Cyrillic names, a day of programmes,
// seven recommendations of each kind and twelve shelf movies.
class TvWindowRig : public QObject
{
public:
    TvWindowRig(QWidget *page) : QObject(page)
    {
        Gallery::inRussian(this);
        auto *picture = Gallery::createVideoStill(page);
        picture->setGeometry(page->rect());
        player = tvWindowPlayer();

        factory = new TestSubsystemFactory;
        client = std::make_unique<OrvSDP>(factory);
        factory->profiles->setCurrent(&profile);
        source.profile = &profile;
        const QStringList titles = Gallery::sampleTitles();
        const qint64 now = orv_currentDateTime().toSecsSinceEpoch();
        for (int id = 1; id <= 40; ++id) {
            source.channelList << BtvSourceDouble::channel(id, titles.at((id - 1) % titles.size()), id);
            source.guides[QString::number(id)] = {BtvSourceDouble::program(
                1000 + id, id, now - 600 * (id % 5 + 1), now + 1800, titles.at((id + 3) % titles.size()))};
            source.flags["isChannelSubscribed"].insert(id);
        }
        for (int id : {3, 12, 4}) {
            profile.favouriteIds.insert(OrvId(qint64(id)));
            profile.order << OrvId(qint64(id));
        }
        // The rows ask the program's client whether a channel is a favourite.
        Gallery::programProfile(this, &profile);
        channels = std::make_unique<OrvChannelModel>();

        window = new OrvZuTvWindow(page);
        window->setGeometry(page->rect());
        window->setAnimationEnabled(false);
        window->setChannelListModel(channels.get());
        programmes = Gallery::sampleRows(this, {QStringLiteral("initProgramInfoRender"),
                                                QStringLiteral("initProgramDescriptionRender")}, 9);
        window->setProgramListModel(programmes);
        recommendedChannels = Gallery::sampleRows(this, {QStringLiteral("initRecommendedProgramRender"),
                                                         QStringLiteral("initRecommendedProgramInfoRender")}, 7);
        window->setRecommendedChannelsModel(recommendedChannels);
        recommendedContent = Gallery::sampleRows(this, {QStringLiteral("initRecommendedVodRender"),
                                                        QStringLiteral("initRecommendedContentInfoRender")}, 7);
        window->setRecommendedContentModel(recommendedContent);
        RecommendedMoviesWidget *shelf = window->recommendedMoviesWidget();
        shelf->listView()->setModel(Gallery::sampleRows(shelf, {QStringLiteral("initRecommendedMoviesRender")}, 12));
        window->retranslate();
        popupRows = Gallery::sampleRows(this, {QStringLiteral("initChannelPopupRender")}, 4);
        window->show();
    }
    ~TvWindowRig() override
    {
        OrvSubwindowManager::instance()->setRootWindow(nullptr);
        delete window.data();
        channels.reset();
        factory->profiles->setCurrent(nullptr);
        client.reset();
        delete factory;
    }

    // Once styled: laid out for the styled sizes, then the mode.
    void showMode(OrvZuTvWindow::Mode mode)
    {
        Gallery::afterStyles([this, mode] {
            QEvent relayout{QEvent::Type(OrvStyleManager::RelayoutEvent)};
            QCoreApplication::sendEvent(window, &relayout);
            switch (mode) {
            case OrvZuTvWindow::Mode_ChannelList:
                window->setSelectedChannelIndex(channels->index(3, 0, channels->allChannelsParent()));
                break;
            case OrvZuTvWindow::Mode_ProgramInfo:
                window->programInfoWidget()->listView()->setAutoSelectionDelay(0);
                window->setSelectedProgramIndex(programmes->index(1, 0));
                break;
            case OrvZuTvWindow::Mode_RecommendedChannels:
                window->recommendedChannelsWindow()->strip()->setAutoSelectionDelay(0);
                window->recommendedChannelsWindow()->strip()->setCurrentIndex(recommendedChannels->index(2, 0));
                break;
            case OrvZuTvWindow::Mode_RecommendedContent:
                window->recommendedContentWindow()->strip()->setAutoSelectionDelay(0);
                window->recommendedContentWindow()->strip()->setCurrentIndex(recommendedContent->index(2, 0));
                break;
            default:
                break;
            }
            showActive();
            tvWindowEndSlides(window, [this, mode] { window->setMode(mode); });
            if (mode == OrvZuTvWindow::Mode_PlayerFull || mode == OrvZuTvWindow::Mode_PlayerSmall) {
                // A channel plays, 20 minutes into its hour's programme.
                OrvZuPlayerWidget *player = window->playerWidget();
                player->mediaStateChangeEvent(OrvPlayerManager::Playing);
                player->mediaProgressEvent(1200.f, 3600.f, -1.f, 0.f);
            }
            Gallery::loadListPictures(window->window());
        });
    }

    // As the program has it when a key changes the mode: the page is the
    // subwindows' root, shown and active, so the mode's overlay takes the
    // focus as it opens.
    void showActive()
    {
        QWidget *page = window->window();
        OrvSubwindowManager::instance()->setRootWindow(page);
        page->show();
        page->activateWindow();
        const QDeadlineTimer deadline(2000);
        while (!deadline.hasExpired() && QGuiApplication::focusWindow() != page->windowHandle())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    PlatformTestStb stb;
    TestPlayerBase *player = nullptr;
    TestSubsystemFactory *factory = nullptr;
    std::unique_ptr<OrvSDP> client;
    TestUserProfile profile;
    ChannelTreeSourceDouble source;
    std::unique_ptr<OrvChannelModel> channels;
    LayoutCases::RowModel *programmes = nullptr;
    LayoutCases::RowModel *recommendedChannels = nullptr;
    LayoutCases::RowModel *recommendedContent = nullptr;
    LayoutCases::RowModel *popupRows = nullptr;
    QPointer<OrvZuTvWindow> window;
};

QTemporaryDir &tvWindowPictureDir()
{
    static QTemporaryDir dir;
    return dir;
}

// A picture as the service would send it, read into the image storage.
// A backdrop's title sits at its left; a button's caption is centred.
QString tvWindowPicture(const QString &name, const QSize &size, const QString &title, const QColor &tone,
                        Qt::Alignment alignment = Qt::AlignLeft)
{
    QImage image(size, QImage::Format_ARGB32);
    QPainter p(&image);
    QLinearGradient shade(0, 0, size.width(), size.height());
    shade.setColorAt(0, tone);
    shade.setColorAt(1, tone.darker(300));
    p.fillRect(image.rect(), shade);
    p.setPen(Qt::white);
    QFont font;
    // A button's caption reads from across the room; a backdrop's title is
    // an eighth of its height.
    font.setPixelSize(qMax(12, qMax(size.height() / 8, qMin(24, size.height() * 2 / 5))));
    font.setBold(true);
    // The title fits the picture, as on a designed offer picture.
    while (font.pixelSize() > 12 && QFontMetrics(font).horizontalAdvance(title) > size.width() * 9 / 10)
        font.setPixelSize(font.pixelSize() - 2);
    p.setFont(font);
    const QRect room = alignment & Qt::AlignHCenter ? image.rect() : image.rect().adjusted(size.width() / 20, 0, 0, 0);
    p.drawText(room, alignment | Qt::AlignVCenter, title);
    p.end();
    const QString path = tvWindowPictureDir().filePath(name + QStringLiteral(".png"));
    image.save(path);
    OrvImageStorage::instance()->setLoadedImageCacheSize(64 * 1024 * 1024);
    // Read now, not on the storage's next turn: the widget draws what the
    // storage holds at its first paint and asks no file for the rest.
    OrvImageStorage::instance()->getImageFromFile(path, OrvImageRequest::Builder().url(path).needAsyncRead(false).build());
    return path;
}

// A button's pictures as the operator designs them.
QString tvWindowButtonPicture(const QString &name, const QSize &size, const QString &caption, bool focused)
{
    const QImage image = Gallery::buttonPicture(size, caption, focused);
    const QString path = tvWindowPictureDir().filePath(name + QStringLiteral(".png"));
    image.save(path);
    OrvImageStorage::instance()->getImageFromFile(path, OrvImageRequest::Builder().url(path).needAsyncRead(false).build());
    return path;
}

void tvWindowModePage(QWidget *page, OrvZuTvWindow::Mode mode)
{
    auto *rig = new TvWindowRig(page);
    if (mode == OrvZuTvWindow::Mode_BarkerPanel) {
        OrvRenderButtonWidget *barker = rig->window->barkerPanel();
        auto *rows = Gallery::sampleRows(rig, {QStringLiteral("initBarkerPanelRender")}, 1);
        barker->setContentIndex(rows->index(0, 0));
        // The button the panel's controller gives a promoted channel.
        static OrvButton switchToChannel(BarkerPanelController::SwitchToChannelButton, QString());
        switchToChannel.setText(QCoreApplication::translate("BarkerPanelController", "SWITCH_TO_CHANNEL"));
        barker->clearButtons();
        barker->addButton(&switchToChannel, QStringLiteral("playChannel?id=12"));
        rig->window->setBarkerPanelVisible(true);
    }
    rig->showMode(mode);
}

void tvWindowFullScreenPage(QWidget *page, const Screen &)
{
    tvWindowModePage(page, OrvZuTvWindow::Mode_FullScreen);
}

void tvWindowProgramInfoPage(QWidget *page, const Screen &)
{
    tvWindowModePage(page, OrvZuTvWindow::Mode_ProgramInfo);
}

void tvWindowChannelListPage(QWidget *page, const Screen &)
{
    tvWindowModePage(page, OrvZuTvWindow::Mode_ChannelList);
}

// The shelf as the hider leaves it: 40 % of it under a taller list.
void tvWindowShelfMinimizedPage(QWidget *page, const Screen &)
{
    auto *rig = new TvWindowRig(page);
    rig->showMode(OrvZuTvWindow::Mode_ChannelList);
    Gallery::afterStyles([rig] { rig->window->onHiderTriggered(); });
}

void tvWindowRecommendedChannelsPage(QWidget *page, const Screen &)
{
    tvWindowModePage(page, OrvZuTvWindow::Mode_RecommendedChannels);
}

void tvWindowRecommendedContentPage(QWidget *page, const Screen &)
{
    tvWindowModePage(page, OrvZuTvWindow::Mode_RecommendedContent);
}

void tvWindowPlayerPage(QWidget *page, const Screen &)
{
    tvWindowModePage(page, OrvZuTvWindow::Mode_PlayerFull);
}

void tvWindowPlayerSmallPage(QWidget *page, const Screen &)
{
    tvWindowModePage(page, OrvZuTvWindow::Mode_PlayerSmall);
}

void tvWindowBarkerPage(QWidget *page, const Screen &)
{
    tvWindowModePage(page, OrvZuTvWindow::Mode_BarkerPanel);
}

void tvWindowBannerPage(QWidget *page, const Screen &screen)
{
    auto *rig = new TvWindowRig(page);
    gstv::Banner banner;
    // The operator places its banner inside the safe area's bottom right.
    const QSize bannerSize(screen.px(380), screen.px(180));
    banner.geometry = QRect(QPoint(page->width() * 19 / 20 - bannerSize.width(),
                                   page->height() * 19 / 20 - bannerSize.height()),
                            bannerSize);
    banner.image = tvWindowPicture(QStringLiteral("banner"), banner.geometry.size(), QString(), QColor(200, 90, 30));
    banner.caption = QStringLiteral("Нажмите ОК, чтобы заказать");
    banner.duration = 15;
    banner.eventId = QStringLiteral("gallery-1");
    rig->window->setMicrositeBanner(banner);
    rig->showMode(OrvZuTvWindow::Mode_TvCommerceBanner);
}

void tvWindowMicrositePage(QWidget *page, const Screen &screen)
{
    auto *rig = new TvWindowRig(page);
    gstv::Microsite microsite;
    microsite.layoutType = gstv::Microsite::Fullscreen;
    microsite.fontSize = screen.px(30);
    gstv::MicrositeScreen info;
    info.id = QStringLiteral("offer");
    info.type = gstv::MicrositeScreen::InfoScreen;
    info.background = tvWindowPicture(QStringLiteral("offer"), screen.size,
                                      QStringLiteral("Робот-пылесос за 9 990 ₽ — доставка завтра"),
                                      QColor(40, 110, 200));
    gstv::ScreenButton close;
    close.id = QStringLiteral("close");
    close.target = QStringLiteral("$close");
    close.geometry = QRect(screen.px(80), screen.px(560), screen.px(260), screen.px(64));
    close.blurImage = tvWindowButtonPicture(QStringLiteral("close_blur"), close.geometry.size(), QStringLiteral("Закрыть"),
                                            false);
    close.focusImage = tvWindowButtonPicture(QStringLiteral("close_focus"), close.geometry.size(),
                                             QStringLiteral("Закрыть"), true);
    info.buttons << close;
    microsite.screens << info;
    rig->window->micrositeWidget()->setMicrositeData(microsite);
    rig->showMode(OrvZuTvWindow::Mode_TvCommerceMicrosite);
}

// The popup over the picture after a zap: the channel, its programme and
// the progress.
void tvWindowChannelPopupPage(QWidget *page, const Screen &)
{
    auto *rig = new TvWindowRig(page);
    rig->showMode(OrvZuTvWindow::Mode_FullScreen);
    Gallery::afterStyles([rig] {
        tvWindowEndSlides(rig->window, [rig] { rig->window->showChannelPopup(rig->popupRows->index(1, 0)); });
        Gallery::loadListPictures(rig->window->window());
    });
}

// The module's prompt when a paused channel plays again, as the
// notification presenter shows it.
void tvWindowPauseLivePromptPage(QWidget *page, const Screen &)
{
    Gallery::inRussian(page);
    auto *engine = new OrvNotificationEngine(page);
    OrvNotificationEngine::setInstance(engine);
    engine->enableNotifications();
    auto *module = new OrvZuTvWindowModule(nullptr, page);
    module->initView(page);
    module->window()->setGeometry(page->rect());
    auto *picture = Gallery::createVideoStill(page);
    picture->setGeometry(page->rect());
    picture->lower();
    module->window()->show();
    module->activate();
    auto *presenter = new Zu::NotificationController(page);
    presenter->init(page);
    module->onStartedPausePlaying();
    OrvZuMessageDialog *dialog = presenter->dialog();
    dialog->setWindowFlags(Qt::Widget);
    Gallery::afterStyles([dialog, page] {
        const int width = qMin(dialog->sizeHint().width(), page->width() * 3 / 4);
        const int height = qMax(dialog->sizeHint().height(), dialog->heightForWidth(width));
        dialog->setGeometry((page->width() - width) / 2, (page->height() - height) / 2, width, height);
        dialog->show();
        dialog->raise();
        // Its own window takes the focus in the program: its buttons have it.
        dialog->setFocus();
    });
    dialog->show();
}

Gallery::GroupPages tvWindowPages()
{
    return {
        {QStringLiteral("tv-window-0-full-screen"), tvWindowFullScreenPage},
        {QStringLiteral("tv-window-1-programme-info"), tvWindowProgramInfoPage},
        {QStringLiteral("tv-window-2-channel-list"), tvWindowChannelListPage},
        {QStringLiteral("tv-window-2-shelf-minimized"), tvWindowShelfMinimizedPage},
        {QStringLiteral("tv-window-3-recommended-channels"), tvWindowRecommendedChannelsPage},
        {QStringLiteral("tv-window-4-recommended-content"), tvWindowRecommendedContentPage},
        {QStringLiteral("tv-window-5-player"), tvWindowPlayerPage},
        {QStringLiteral("tv-window-6-player-small"), tvWindowPlayerSmallPage},
        {QStringLiteral("tv-window-7-barker"), tvWindowBarkerPage},
        {QStringLiteral("tv-window-8-banner"), tvWindowBannerPage},
        {QStringLiteral("tv-window-9-microsite"), tvWindowMicrositePage},
        {QStringLiteral("tv-window-channel-popup"), tvWindowChannelPopupPage},
        {QStringLiteral("tv-window-pause-live-prompt"), tvWindowPauseLivePromptPage},
    };
}

const bool tvWindowPagesRegistered = Gallery::registerPageGroup("tv-window", tvWindowPages);

} // namespace
