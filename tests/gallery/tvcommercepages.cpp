// The TV-commerce page: a banner over a channel still, and the microsite's
// digit entry half filled.

#include "gallery.h"

#include "services/tvcommerce/formattednumberedit.h"
#include "services/tvcommerce/gstvrecords.h"
#include "services/tvcommerce/micrositebannerwidget.h"
#include "toolkit/orvimagestorage.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>

namespace {

using Gallery::Screen;

// A stand-in for the live picture: sky, hills and a channel logo corner.
QPixmap channelStill(const QSize &size)
{
    QPixmap still(size);
    QPainter p(&still);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(70, 120, 180));
    sky.setColorAt(0.6, QColor(170, 200, 220));
    sky.setColorAt(1, QColor(60, 110, 60));
    p.fillRect(QRect(QPoint(0, 0), size), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 95, 55));
    p.drawEllipse(QRectF(-size.width() * 0.2, size.height() * 0.55, size.width() * 0.8, size.height() * 0.8));
    p.setBrush(QColor(70, 120, 65));
    p.drawEllipse(QRectF(size.width() * 0.35, size.height() * 0.6, size.width() * 0.9, size.height() * 0.7));
    p.setBrush(QColor(255, 255, 255, 180));
    p.drawRoundedRect(QRectF(size.width() * 0.9, size.height() * 0.05, size.width() * 0.06, size.height() * 0.06), 6, 6);
    return still;
}

void tvCommercePage(QWidget *page, const Screen &screen)
{
    // Each screen class has its own bundle picture under the same path.
    OrvImageStorage::instance()->clearResourceCache();

    auto *still = new QLabel(page);
    still->setGeometry(QRect(QPoint(0, 0), screen.size));
    still->setPixmap(channelStill(screen.size));

    // The service's banner without a picture of its own: the built-in one.
    gstv::Banner banner;
    banner.fromMap({{QStringLiteral("left"), screen.px(80)}, {QStringLiteral("top"), screen.size.height() - screen.px(170)}});
    auto *bannerWidget = new MicrositeBannerWidget(page);
    bannerWidget->setBanner(banner);
    bannerWidget->setGeometry(banner.geometry);

    // The microsite's phone entry on a dark panel, five digits of ten.
    auto *panel = new QLabel(page);
    panel->setObjectName(QStringLiteral("Blackout"));
    panel->setAutoFillBackground(true);
    panel->setBackgroundRole(QPalette::Base);
    panel->setGeometry(screen.size.width() - screen.px(560), screen.px(80), screen.px(480), screen.px(200));
    auto *edit = new FormattedNumberEdit(panel);
    edit->setFormat(QStringLiteral("+7 (___) ___-__-__"), QLatin1Char('_'));
    edit->enterDigits({9, 0, 0, 1, 2});
    edit->setGeometry(screen.px(30), screen.px(70), screen.px(420), screen.px(60));
    edit->setFocus();
}

} // namespace

ORV_GALLERY_PAGE("tvcommerce", tvCommercePage);
