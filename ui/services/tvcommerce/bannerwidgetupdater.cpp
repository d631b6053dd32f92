#include "services/tvcommerce/bannerwidgetupdater.h"

#include "services/tvcommerce/micrositebannerwidget.h"

BannerWidgetUpdater::BannerWidgetUpdater(MicrositeBannerWidget *widget, const QString &imageUrl)
    : ImageListener(CustomListener), m_widget(widget), m_imageUrl(imageUrl)
{
}

BannerWidgetUpdater::~BannerWidgetUpdater() = default;

void BannerWidgetUpdater::onImageReady()
{
    if (m_widget)
        m_widget->processImageLoadingSuccess(m_imageUrl);
}

void BannerWidgetUpdater::onImageError()
{
    if (m_widget)
        m_widget->processImageLoadingFailure(m_imageUrl);
}

QObject *BannerWidgetUpdater::target() const
{
    return m_widget.data();
}
