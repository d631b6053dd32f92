// Pages of the live-TV overlays: the shelf of recommended movies (with and
// without its hint, full and empty), the radio logo, the programme strip with
// its arrows and buttons, both recommendation windows, and the activation
// pictures with the login table. Rows come from the layout catalogue's
// samples with the demo operator's pictures; a gradient stands in for the
// video.

#include "gallery.h"

#include "infrastructure/helpers/orvwidgethelpers.h"

#include "layoutcases/layoutcases.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvcentereditemview.h"
#include "toolkit/orvlistview.h"
#include "widgets/windows/activationimagewidget.h"
#include "tvscreens/widgets/epginfowidget.h"
#include "widgets/windows/loginpasswordinfowidget.h"
#include "tvscreens/widgets/orvzurecommendedchannelswindow.h"
#include "tvscreens/widgets/orvzurecommendedcontentwindow.h"
#include "tvscreens/widgets/radiologo.h"
#include "tvscreens/widgets/recommendedmovieswidget.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTranslator>
#include <QtGui/QLinearGradient>
#include <QtWidgets/QLabel>
#include <QtGui/QPainter>
#include <QtGui/QPalette>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

namespace {

using Gallery::Screen;


QWidget *tvOverlayPicture(QWidget *page)
{
    auto *picture = Gallery::createVideoStill(page);
    picture->setGeometry(page->rect());
    picture->show();
    return picture;
}

QPixmap tvOverlayPixmap(const QString &name, const QColor &tint = QColor())
{
    QPixmap pixmap(QStringLiteral(":/style/pix/") + name);
    if (pixmap.isNull() || !tint.isValid())
        return pixmap;
    QPainter painter(&pixmap);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(pixmap.rect(), tint);
    return pixmap;
}

RecommendedMoviesWidget *tvOverlayShelf(QWidget *page, const Screen &screen, int movies)
{
    Gallery::inRussian(page);
    tvOverlayPicture(page);
    auto *shelf = new RecommendedMoviesWidget(page);
    if (movies > 0)
        shelf->listView()->setModel(Gallery::sampleRows(shelf, {QStringLiteral("initRecommendedMoviesRender")}, movies));
    shelf->retranslate();
    const int height = screen.px(300);
    shelf->setGeometry(0, page->height() - height, page->width(), height);
    shelf->show();
    return shelf;
}

void shelfPage(QWidget *page, const Screen &screen)
{
    RecommendedMoviesWidget *shelf = tvOverlayShelf(page, screen, 12);
    Gallery::afterStyles([shelf] {
        shelf->listView()->setCurrentIndex(shelf->listView()->model()->index(1, 0));
        shelf->setFocus();
        Gallery::loadListPictures(shelf->window());
    });
}

// As the playback window shows it: no hint, and nothing to recommend yet.
void shelfEmptyPage(QWidget *page, const Screen &screen)
{
    RecommendedMoviesWidget *shelf = tvOverlayShelf(page, screen, 0);
    shelf->setHintLabelsVisible(false);
}

void radioLogoPage(QWidget *page, const Screen &)
{
    tvOverlayPicture(page);
    auto *logo = new RadioLogo(page);
    logo->setGeometry(page->rect());
    logo->setUrl(QStringLiteral(":/style/pix/mainmenu/logo.png"));
}

void epgStripPage(QWidget *page, const Screen &)
{
    Gallery::inRussian(page);
    tvOverlayPicture(page);
    auto *strip = new Zu::EpgInfoWidget(page);
    // As the main window sets every list up: the panel follows the strip.
    strip->listView()->setAutoSelectionDelay(0);
    strip->setArrowIcons(tvOverlayPixmap(QStringLiteral("arrow_left.png"), QColor(0xc9, 0xd1, 0xda)),
                         tvOverlayPixmap(QStringLiteral("arrow_left.png"), QColor(0xff, 0xb2, 0x2e)));
    auto *model = Gallery::sampleRows(
        strip, {QStringLiteral("initProgramInfoRender"), QStringLiteral("initProgramDescriptionRender")}, 9);
    strip->setModel(model);
    strip->setGeometry(0, page->height() / 2, page->width(), page->height() / 2);
    strip->show();
    Gallery::afterStyles([strip, model] {
        strip->resize(strip->sizeHint());
        strip->move(0, strip->parentWidget()->height() - strip->height());
        strip->setCurrentIndex(model->index(1, 0));
        strip->setSettingsEnabled(false);
        strip->setFocus();
        strip->listView()->setFocus();
        Gallery::loadListPictures(strip->window());
    });
}

template<typename Window>
void recommendationPage(QWidget *page, const QStringList &layouts)
{
    Gallery::inRussian(page);
    tvOverlayPicture(page);
    auto *window = new Window(page);
    window->strip()->setAutoSelectionDelay(0);
    auto *model = Gallery::sampleRows(window, layouts, 7);
    window->setModel(model);
    window->setGeometry(page->rect());
    window->show();
    Gallery::afterStyles([window, model] {
        window->strip()->setCurrentIndex(model->index(2, 0));
        window->setFocus();
        window->hide();
        window->show();
        Gallery::loadListPictures(window->window());
    });
}

void recommendedChannelsPage(QWidget *page, const Screen &)
{
    recommendationPage<OrvZuRecommendedChannelsWindow>(
        page, {QStringLiteral("initRecommendedProgramRender"), QStringLiteral("initRecommendedProgramInfoRender")});
}

void recommendedContentPage(QWidget *page, const Screen &)
{
    recommendationPage<OrvZuRecommendedContentWindow>(
        page, {QStringLiteral("initRecommendedVodRender"), QStringLiteral("initRecommendedContentInfoRender")});
}

// The multi-screen activation page's two blocks on a panel.
void activationPage(QWidget *page, const Screen &screen)
{
    auto *panel = new QWidget(page);
    QPalette dark = panel->palette();
    dark.setColor(QPalette::Window, QColor(0x1b, 0x21, 0x29));
    panel->setPalette(dark);
    panel->setAutoFillBackground(true);
    panel->setGeometry(page->rect());
    auto *images = new Zu::ActivationImageWidget(panel);
    images->setArrowIcon(tvOverlayPixmap(QStringLiteral("arrow_right.png"), QColor(0xff, 0xb2, 0x2e)));
    images->setDeviceImageUrl(QStringLiteral(":/style/pix/files/Video_big.png"));
    images->setActivationImageUrl(QStringLiteral(":/style/pix/files/Picture_big.png"));
    auto *login = new Zu::LoginPasswordInfoWidget(panel);
    login->setLoginHeader(QStringLiteral("Логин:"));
    login->setPasswordHeader(QStringLiteral("Пароль для входа:"));
    login->setLoginText(QStringLiteral("a.korolyova.long.account.name@example.org"));
    login->setPasswordText(QStringLiteral("Кх7-п2Qz"));
    Gallery::afterStyles([panel, images, login, screen] {
        // Sized by their hints in the fonts they are shown with.
        panel->ensurePolished();
        images->resize(images->sizeHint());
        images->move((panel->width() - images->width()) / 2, screen.px(120));
        // No wider than the safe area: a long login goes under its caption.
        const int room = safeAreaRect(panel->size()).width();
        int width = login->sizeHint().width();
        if (width > room) {
            width = 0;
            for (const QLabel *label :
                 {login->loginHeaderLabel(), login->loginLabel(), login->passwordHeaderLabel(), login->passwordLabel()})
                width = qMax(width, qMin(label->sizeHint().width(), room));
        }
        login->resize(width, login->heightForWidth(width));
        login->move((panel->width() - login->width()) / 2, images->geometry().bottom() + screen.px(60));
    });
}

Gallery::GroupPages tvWidgets2Pages()
{
    return {
        {QStringLiteral("tv-overlays-shelf"), shelfPage},
        {QStringLiteral("tv-overlays-shelf-empty"), shelfEmptyPage},
        {QStringLiteral("tv-overlays-radio-logo"), radioLogoPage},
        {QStringLiteral("tv-overlays-epg-strip"), epgStripPage},
        {QStringLiteral("tv-overlays-recommended-channels"), recommendedChannelsPage},
        {QStringLiteral("tv-overlays-recommended-content"), recommendedContentPage},
        {QStringLiteral("tv-overlays-activation"), activationPage},
    };
}

const bool tvWidgets2PagesRegistered = Gallery::registerPageGroup("tv-overlays", tvWidgets2Pages);

} // namespace
