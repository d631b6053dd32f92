// The screens over full-screen video: the playback bar in its three modes
// (a movie playing, a channel paused in pause-live behind the live edge, the
// bar without buttons), text and bitmap subtitles, a teletext subtitle box,
// the movie and file panels, and the playback window in its six modes. A scripted player stands in for the device
// player; a gradient stands in for the picture.

#include "gallery.h"

#include "core/orvsubtitles.h"
#include "playback/orvplayermanager.h"
#include "playback/orvplayersettingswidget.h"
#include "playback/orvplayerwidgetcontroller.h"
#include "playback/orvsubtitleswidget.h"
#include "playback/orvteletextwidget.h"
#include "playback/orvzulocalfileplaybackinfowidget.h"
#include "playback/orvzuplayerwidget.h"
#include "playback/orvzuvideoplaybackinfowidget.h"
#include "playback/orvzuvideoplaybackwindow.h"
#include "playback/playbackwidgetfactory.h"
#include "catalogue/views/playbackepisodeinfopanel.h"
#include "layoutcases/layoutcases.h"
#include "widgets/composites/episodeinfowidget.h"
#include "models/vodmodel.h"
#include "tvscreens/widgets/radiologo.h"
#include "tvscreens/widgets/recommendedmovieswidget.h"
#include "testplayerbase.h"
#include "player/orvtrackinfo.h"
#include "toolkit/orvbutton.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvslideeffect.h"
#include "toolkit/orvsubwindowmanager.h"
#include "toolkit/orvuihelpers.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/radiobuttonbox.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QWidget>

#include <functional>

namespace {

using Gallery::Screen;

// Hands out the subtitle and the teletext box the page scripts.
class GalleryPlaybackPlayer : public TestPlayerBase
{
public:
    GalleryPlaybackPlayer() : TestPlayerBase(true, QCoreApplication::instance()) { }

    OrvSubtitles next;
    QImage teletext;
    QRect teletextBox;

    OrvSubtitles getSubtitles() override { return next; }
    QImage *renderTeletextPage(uchar, uchar, TeletextRenderFlags, QRect *rect) const override
    {
        if (rect)
            *rect = teletextBox;
        return teletext.isNull() ? nullptr : const_cast<QImage *>(&teletext);
    }
    void emitSubtitle() { Q_EMIT gotSubtitle(true); }
};

// The last player made is the program's player, and the pages of other
// groups make players of their own: one is made again once another took
// its place.
GalleryPlaybackPlayer *galleryPlaybackPlayer()
{
    static GalleryPlaybackPlayer *player = nullptr;
    if (!player || OrvPlayer::player() != player)
        player = new GalleryPlaybackPlayer;
    return player;
}


QWidget *galleryVideo(QWidget *page)
{
    galleryPlaybackPlayer();
    auto *video = Gallery::createVideoStill(page);
    video->setGeometry(page->rect());
    video->show();
    return video;
}

OrvZuPlayerWidget *galleryBar(QWidget *page, OrvZuPlayerWidget::Mode mode)
{
    QWidget *video = galleryVideo(page);
    OrvZuPlayerWidget *bar = createPlayer(video, OrvPlayerManager::instance());
    bar->setSettingsEnabled(true);
    bar->setMode(mode);
    bar->show();
    return bar;
}

// The picture qualities as the VOD screen fills the bar: the formats' short
// names, the first one chosen.
void galleryAddAssetTypes(Zu::RadioButtonBox *box)
{
    static OrvButton sd(OrvZuStandardButtons::ASSET_TYPE_SD, QStringLiteral("SD"));
    static OrvButton hd(OrvZuStandardButtons::ASSET_TYPE_HD, QStringLiteral("HD"));
    box->addButton(&sd, 1);
    box->addButton(&hd, 2);
    box->setSelectedIndex(0);
}

// Places the bar; the page is not on screen yet, so the bar takes the
// manager's reports as an opening screen does.
void galleryPlaceBar(OrvZuPlayerWidget *bar)
{
    bar->setProperty("isOpening", true);
    QWidget *video = bar->parentWidget();
    const int height = bar->sizeHint().height();
    bar->setGeometry(0, video->height() - height, video->width(), height);
}

void barMoviePage(QWidget *page, const Screen &)
{
    OrvZuPlayerWidget *bar = galleryBar(page, OrvZuPlayerWidget::Mode_Normal);
    galleryAddAssetTypes(bar->assetTypeButtonBox());
    Gallery::afterStyles([bar] {
        galleryPlaceBar(bar);
        bar->setNextPreviousButtonsVisible(true);
        bar->mediaStateChangeEvent(OrvPlayerManager::Playing);
        bar->setMode(OrvZuPlayerWidget::Mode_Normal);
        bar->mediaProgressEvent(3725.5f, 7260.f, -1.f, 0.f);
        bar->setButtonsFocus();
    });
}

void barPauseLivePage(QWidget *page, const Screen &)
{
    OrvZuPlayerWidget *bar = galleryBar(page, OrvZuPlayerWidget::Mode_NoRewind);
    Gallery::afterStyles([bar] {
        galleryPlaceBar(bar);
        bar->newBeginTime(QDateTime(QDate(2026, 12, 15), QTime(20, 0)));
        bar->mediaStateChangeEvent(OrvPlayerManager::Paused);
        // Paused 20 minutes into an hour's programme, 45 minutes of it seen
        // live so far.
        bar->mediaProgressEvent(1200.f, 3600.f, 2700.f, 300.f);
        bar->setButtonsFocus();
    });
}

void barNoButtonsPage(QWidget *page, const Screen &)
{
    OrvZuPlayerWidget *bar = galleryBar(page, OrvZuPlayerWidget::Mode_NoButtons);
    Gallery::afterStyles([bar] {
        galleryPlaceBar(bar);
        bar->newBeginTime(QDateTime(QDate(2026, 12, 15), QTime(21, 30)));
        bar->mediaProgressEvent(600.f, 5400.f, 1500.f, 0.f);
    });
}

OrvSubtitlesWidget *gallerySubtitles(QWidget *page)
{
    QWidget *video = galleryVideo(page);
    auto *subtitles = new OrvSubtitlesWidget(video);
    subtitles->setObjectName(QStringLiteral("VodSubtitlesWidget"));
    subtitles->setSubtitleProcessingEnabled(true);
    subtitles->show();
    return subtitles;
}

void galleryPlaceSubtitles(OrvSubtitlesWidget *subtitles)
{
    QWidget *video = subtitles->parentWidget();
    const int height = video->height() / 4;
    subtitles->setGeometry(0, video->height() - height, video->width(), height);
}

void subtitlesTextPage(QWidget *page, const Screen &)
{
    OrvSubtitlesWidget *subtitles = gallerySubtitles(page);
    Gallery::afterStyles([subtitles] {
        galleryPlaceSubtitles(subtitles);
        galleryPlaybackPlayer()->next =
            OrvSubtitles(new QString(QStringLiteral("— Ты уверен, что это тот самый поезд?\n— Конечно. Девятая платформа, 21:40.")), 1);
        galleryPlaybackPlayer()->emitSubtitle();
    });
}

// A subtitle bitmap as a stream carries it: the line with a little room
// around it.
QImage galleryBitmap(const QString &text, const QFont &font)
{
    const QFontMetrics metrics(font);
    const QSize size(metrics.horizontalAdvance(text) + 2 * metrics.height(), metrics.height() * 3 / 2);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0, 0, 0, 160));
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(QColor(0xff, 0xf0, 0x60));
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    return image;
}

void subtitlesBitmapsPage(QWidget *page, const Screen &)
{
    OrvSubtitlesWidget *subtitles = gallerySubtitles(page);
    Gallery::afterStyles([subtitles] {
        galleryPlaceSubtitles(subtitles);
        const QFont font = subtitles->font();
        QVector<QPair<QImage, QRect>> bitmaps;
        bitmaps << qMakePair(galleryBitmap(QStringLiteral("Они ждали на перроне до полуночи,"), font), QRect())
                << qMakePair(galleryBitmap(QStringLiteral("но последний поезд так и не пришёл."), font), QRect());
        galleryPlaybackPlayer()->next = OrvSubtitles(bitmaps, 1);
        galleryPlaybackPlayer()->emitSubtitle();
    });
}

void teletextPage(QWidget *page, const Screen &)
{
    QWidget *video = galleryVideo(page);
    // A teletext page as the player renders it: 40 by 25 cells of 12 by 10
    // pixels with the subtitle in a box on rows 21 and 22, in double height
    // characters as broadcasters send subtitles.
    GalleryPlaybackPlayer *player = galleryPlaybackPlayer();
    player->teletext = QImage(480, 250, QImage::Format_ARGB32_Premultiplied);
    player->teletext.fill(Qt::transparent);
    {
        QPainter painter(&player->teletext);
        QFont font(QStringLiteral("DejaVu Sans Mono"));
        font.setPixelSize(10);
        painter.setFont(font);
        const QRect box(36, 200, 408, 20);
        painter.fillRect(box, Qt::black);
        painter.setPen(Qt::white);
        // A cell is twice the font's width and height.
        painter.scale(2, 2);
        painter.drawText(QRect(box.topLeft() / 2, box.size() / 2), Qt::AlignCenter,
                         QStringLiteral("Субтитры 888: Сейчас вернусь."));
        player->teletextBox = box;
    }
    auto *teletext = new OrvTeletextWidget(player, video);
    teletext->setGeometry(video->rect().adjusted(0, 0, 0, -40));
    teletext->setTeletextPage(QStringLiteral("888"));
}

QStandardItemModel *galleryMovieModel(QObject *parent)
{
    auto *model = new QStandardItemModel(parent);
    auto *movie = new QStandardItem(QStringLiteral("Пираты Карибского моря: На странных берегах"));
    movie->setData(QStringLiteral("Приключения, фэнтези"), 34);
    movie->setData(QStringLiteral("2011"), 36);
    movie->setData(QStringLiteral("США"), 35);
    movie->setData(47, 43);
    movie->setData(QDateTime(QDate(2026, 12, 17), QTime(21, 30)), 42);
    model->appendRow(movie);
    auto *file = new QStandardItem(QStringLiteral("holiday.mkv"));
    file->setData(QStringLiteral("/media/usb0/Видео/2026 — Отпуск на Байкале, день третий (полная версия, без монтажа).mkv"), 34);
    model->appendRow(file);
    return model;
}

void movieInfoPage(QWidget *page, const Screen &)
{
    QWidget *video = galleryVideo(page);
    auto *info = new OrvZuVideoPlaybackInfoWidget(video);
    QStandardItemModel *model = galleryMovieModel(info);
    info->show();
    Gallery::afterStyles([info, model] {
        info->setGeometry(0, 0, info->parentWidget()->width(), info->parentWidget()->height() * 5 / 12);
        info->setContentIndex(model->index(0, 0));
        info->setFocus();
    });
}

void fileInfoPage(QWidget *page, const Screen &)
{
    QWidget *video = galleryVideo(page);
    auto *info = new OrvZuLocalFilePlaybackInfoWidget(video);
    QStandardItemModel *model = galleryMovieModel(info);
    info->show();
    Gallery::afterStyles([info, model] {
        // As tall as the playback window makes its panels.
        info->setGeometry(0, 0, info->parentWidget()->width(), info->parentWidget()->height() * 5 / 12);
        info->setContentIndex(model->index(1, 0));
    });
}

// The settings panel over a movie with four sound tracks, on its first or
// second level.
void settingsPage(QWidget *page, bool items)
{
    QWidget *video = galleryVideo(page);
    GalleryPlaybackPlayer *player = galleryPlaybackPlayer();
    player->tracks.clear();
    const char *const languages[] = {"rus", "eng", "deu", "qaa"};
    for (int i = 0; i < 4; ++i) {
        OrvTrackInfo track(101 + i, QLatin1String(languages[i]), QString(), QString());
        track.codec = OrvTrackInfo::CodecType(0x1004);
        player->tracks << track;
    }
    player->currentTrack = player->tracks.at(1);
    OrvPlayerWidgetController::Sources sources;
    sources.manager = OrvPlayerManager::instance();
    auto *controller = new OrvPlayerWidgetController(video, sources);
    controller->reload();
    OrvPlayerSettingsWidget *panel = controller->settingsWidget();
    // The panel takes its own size and place as it opens. The program's
    // language was set long before: its change reaches the panel first, so
    // that it does not reset the open page's header afterwards.
    Gallery::afterStyles([controller, panel, items] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        controller->showSettings();
        if (items) {
            QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
            QCoreApplication::sendEvent(controller->categoryView(), &right);
        }
        if (QWidget *view = panel->currentView())
            view->setFocus();
    });
}

void settingsCategoriesPage(QWidget *page, const Screen &)
{
    settingsPage(page, false);
}

void settingsItemsPage(QWidget *page, const Screen &)
{
    settingsPage(page, true);
}

// The playback window over the picture with the parts the program gives
// it: the VOD screens' episode panel, the TV screens' shelf of recommended
// movies and radio logo. The page's steps set the mode and let the slides
// end.
class GalleryWindowParts : public Zu::PlaybackWindowParts
{
public:
    Zu::PlaybackEpisodeInfo *createEpisodeInfoWidget(QWidget *parent) override
    {
        return new Zu::PlaybackEpisodeInfoPanel(parent);
    }
    Zu::PlaybackRecommendations *createRecommendedMoviesWidget(QWidget *parent) override
    {
        recommendations = new RecommendedMoviesWidget(parent);
        return recommendations;
    }
    Zu::PlaybackRadioLogo *createRadioLogo(QWidget *parent) override { return new RadioLogo(parent); }

    QPointer<RecommendedMoviesWidget> recommendations;
};

GalleryWindowParts *galleryWindowParts()
{
    static GalleryWindowParts *parts = new GalleryWindowParts;
    return parts;
}

OrvZuVideoPlaybackWindow *galleryWindow(QWidget *page)
{
    QWidget *video = galleryVideo(page);
    OrvZuVideoPlaybackWindow::Sources sources;
    sources.parts = galleryWindowParts();
    // A subwindow of the page over the picture, as the program's screens
    // are: its modes give the focus through the subwindow manager.
    auto *window = new OrvZuVideoPlaybackWindow(nullptr, page, sources);
    OrvSubwindowManager::instance()->setRootWindow(page);
    OrvSubwindowManager::instance()->watchForShow(page);
    QObject::connect(page, &QObject::destroyed, [] { OrvSubwindowManager::instance()->setRootWindow(nullptr); });
    window->setGeometry(video->rect());
    window->setSubtitleProcessingEnabled(true);
    window->show();
    return window;
}

// Runs the window's slides to their end, quickly.
void galleryEndWindowSlides(OrvZuVideoPlaybackWindow *window, const std::function<void()> &start)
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

void gallerySetWindowMode(OrvZuVideoPlaybackWindow *window, OrvZuVideoPlaybackWindow::Mode mode)
{
    window->setGeometry(window->parentWidget()->rect());
    galleryEndWindowSlides(window, [window, mode] { window->setMode(mode); });
}

// The page is not on screen yet: the bar takes the reports as an opening
// bar does.
void galleryFeedWindowBar(OrvZuVideoPlaybackWindow *window, int state, float position, float duration)
{
    OrvZuPlayerWidget *bar = window->playerWidget();
    bar->setProperty("isOpening", true);
    bar->mediaStateChangeEvent(state);
    bar->mediaProgressEvent(position, duration, -1.f, 0.f);
    if (bar->mode() != OrvZuPlayerWidget::Mode_NoButtons)
        bar->setButtonsFocus();
    bar->setProperty("isOpening", QVariant());
}

void windowBarPausedPage(QWidget *page, const Screen &)
{
    OrvZuVideoPlaybackWindow *window = galleryWindow(page);
    RecommendedMoviesWidget *shelf = galleryWindowParts()->recommendations;
    shelf->listView()->setModel(Gallery::sampleRows(shelf, {QStringLiteral("initRecommendedMoviesRender")}, 8));
    galleryAddAssetTypes(window->assetTypeButtonBox());
    Gallery::afterStyles([window] {
        window->setNextPreviousPlayerButtonsVisible(true);
        gallerySetWindowMode(window, OrvZuVideoPlaybackWindow::Mode_Player);
        galleryFeedWindowBar(window, OrvPlayerManager::Paused, 3725.5f, 7260.f);
        window->onMediaStateChangeEvent(OrvPlayerManager::Paused);
        Gallery::loadListPictures(window->window());
    });
}

void windowBarNoRewindPage(QWidget *page, const Screen &)
{
    OrvZuVideoPlaybackWindow *window = galleryWindow(page);
    Zu::VodModel *episodes = Gallery::episodeModel(page);
    Gallery::afterStyles([window, episodes] {
        gallerySetWindowMode(window, OrvZuVideoPlaybackWindow::Mode_PlayerNoRewind);
        galleryFeedWindowBar(window, OrvPlayerManager::Playing, 3290.f, 3420.f);
        galleryEndWindowSlides(window, [window, episodes] { window->showEpisodePopup(episodes->index(1, 0)); });
    });
}

void windowBarNoButtonsPage(QWidget *page, const Screen &)
{
    OrvZuVideoPlaybackWindow *window = galleryWindow(page);
    Gallery::afterStyles([window] {
        gallerySetWindowMode(window, OrvZuVideoPlaybackWindow::Mode_PlayerNoButtons);
        galleryFeedWindowBar(window, OrvPlayerManager::Playing, 600.f, 5400.f);
        galleryPlaybackPlayer()->next =
            OrvSubtitles(new QString(QStringLiteral("— Где ты был всё это время?\n— Ждал последний поезд.")), 1);
        galleryPlaybackPlayer()->emitSubtitle();
    });
}

void windowVodInfoPage(QWidget *page, const Screen &)
{
    OrvZuVideoPlaybackWindow *window = galleryWindow(page);
    QStandardItemModel *model = galleryMovieModel(window);
    Gallery::afterStyles([window, model] {
        window->setContentIndex(model->index(0, 0));
        gallerySetWindowMode(window, OrvZuVideoPlaybackWindow::Mode_VodInfo);
        // The page is not on screen yet: the panel takes the focus the
        // window keeps for it.
        window->vodInfoWidget()->setFocus();
    });
}

void windowEpisodesPage(QWidget *page, const Screen &)
{
    OrvZuVideoPlaybackWindow *window = galleryWindow(page);
    Zu::VodModel *episodes = Gallery::episodeModel(page);
    window->setEpisodeModel(episodes);
    window->setEpisodePresentationModel(Gallery::episodeCard(window));
    // The panel follows the strip at once, not after its delay.
    if (auto *strip = window->findChild<Zu::EpisodeInfoWidget *>())
        strip->listView()->setAutoSelectionDelay(0);
    Gallery::afterStyles([window, episodes] {
        gallerySetWindowMode(window, OrvZuVideoPlaybackWindow::Mode_EpisodeInfo);
        window->setEpisodeCurrentIndex(episodes->index(1, 0));
    });
}

void windowFileInfoPage(QWidget *page, const Screen &)
{
    OrvZuVideoPlaybackWindow *window = galleryWindow(page);
    QStandardItemModel *model = galleryMovieModel(window);
    Gallery::afterStyles([window, model] {
        window->setContentIndex(model->index(1, 0));
        gallerySetWindowMode(window, OrvZuVideoPlaybackWindow::Mode_LocalFileInfo);
    });
}

Gallery::GroupPages playbackPages()
{
    return {
        {QStringLiteral("playback-bar-movie"), barMoviePage},
        {QStringLiteral("playback-bar-pauselive"), barPauseLivePage},
        {QStringLiteral("playback-bar-nobuttons"), barNoButtonsPage},
        {QStringLiteral("playback-settings-categories"), settingsCategoriesPage},
        {QStringLiteral("playback-settings-items"), settingsItemsPage},
        {QStringLiteral("playback-subtitles-text"), subtitlesTextPage},
        {QStringLiteral("playback-subtitles-bitmaps"), subtitlesBitmapsPage},
        {QStringLiteral("playback-teletext"), teletextPage},
        {QStringLiteral("playback-info-movie"), movieInfoPage},
        {QStringLiteral("playback-info-file"), fileInfoPage},
        {QStringLiteral("playback-window-1-bar-paused"), windowBarPausedPage},
        {QStringLiteral("playback-window-2-bar-norewind"), windowBarNoRewindPage},
        {QStringLiteral("playback-window-3-bar-nobuttons"), windowBarNoButtonsPage},
        {QStringLiteral("playback-window-4-movie"), windowVodInfoPage},
        {QStringLiteral("playback-window-5-episodes"), windowEpisodesPage},
        {QStringLiteral("playback-window-6-file"), windowFileInfoPage},
    };
}

const bool playbackPagesRegistered = Gallery::registerPageGroup("playback", playbackPages);

} // namespace
