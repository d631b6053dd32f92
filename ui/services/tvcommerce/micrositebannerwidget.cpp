#include "services/tvcommerce/micrositebannerwidget.h"

#include "services/tvcommerce/bannerwidgetupdater.h"

#include "core/orvtime.h"
#include "toolkit/orvimagerequest.h"
#include "toolkit/orvimagestorage.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtGui/QPainter>

MicrositeBannerWidget::MicrositeBannerWidget(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MicrositeBannerWidget"));
}

MicrositeBannerWidget::~MicrositeBannerWidget()
{
    if (!m_pendingImageUrls.isEmpty())
        OrvImageStorage::instance()->cancelRequestsForObject(this);
}

gstv::Banner MicrositeBannerWidget::banner() const
{
    return m_banner;
}

void MicrositeBannerWidget::setBanner(const gstv::Banner &banner)
{
    m_banner = banner;
    // Each banner asks afresh, so a request the storage dropped cannot keep
    // a picture away for good.
    if (!m_pendingImageUrls.isEmpty()) {
        OrvImageStorage::instance()->cancelRequestsForObject(this);
        m_pendingImageUrls.clear();
    }
    update();
}

void MicrositeBannerWidget::processImageLoadingSuccess(const QString &imageUrl)
{
    m_pendingImageUrls.remove(imageUrl);
    if (imageUrl == m_failedUrl) {
        m_failedUrl.clear();
        m_retryDelay = 0;
    }
    update();
}

void MicrositeBannerWidget::processImageLoadingFailure(const QString &imageUrl)
{
    m_pendingImageUrls.remove(imageUrl);
    // Repaints come often: the address waits before it is asked for again.
    m_retryDelay = imageUrl == m_failedUrl ? qMin(2 * m_retryDelay, int(MaxRetryDelay)) : int(FirstRetryDelay);
    m_failedUrl = imageUrl;
    m_retryAt = orv_currentDateTime().toMSecsSinceEpoch() + m_retryDelay;
    QTimer::singleShot(m_retryDelay, this, qOverload<>(&QWidget::update));
    Q_EMIT criticalErrorOccured(QStringLiteral("failed to load banner image: ") + imageUrl);
}

void MicrositeBannerWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QString &url = m_banner.image;
    QImage *image = nullptr;
    const bool waiting = url == m_failedUrl && orv_currentDateTime().toMSecsSinceEpoch() < m_retryAt;
    if (!url.isEmpty() && !m_pendingImageUrls.contains(url) && !waiting) {
        OrvImageStorage *storage = OrvImageStorage::instance();
        // A rejected address would be declined without an answer, leaving
        // the banner waiting: it is tried again instead.
        storage->removeUrlFromRejected(url);
        const OrvImageRequest request = OrvImageRequest::Builder().listener(new BannerWidgetUpdater(this, url)).build();
        image = storage->getImage(url, request);
        // Not there yet: the updater tells when it is; until then the
        // address is not asked for again.
        if (!image)
            m_pendingImageUrls.insert(url);
    }
    if (image)
        painter.drawImage(QRect(0, 0, width(), height()), *image, QRect(0, 0, image->width(), image->height()));
    // Wrapped at word ends: a caption of 44 characters is wider than a
    // banner of 400 pixels at a type readable from the sofa. The style's
    // contents margins keep it off the picture's frame.
    if (!m_banner.caption.isEmpty())
        painter.drawText(contentsRect(), Qt::AlignCenter | Qt::TextWordWrap, m_banner.caption);
}

#include "moc_micrositebannerwidget.cpp"
