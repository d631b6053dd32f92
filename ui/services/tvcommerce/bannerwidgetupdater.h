#ifndef BANNERWIDGETUPDATER_H
#define BANNERWIDGETUPDATER_H

#include "toolkit/imagelistener.h"

#include <QtCore/QPointer>
#include <QtCore/QString>

class MicrositeBannerWidget;

// Tells a banner widget that its picture has arrived (a repaint) or has
// failed. Owned by the image request it is handed to; a widget that is
// gone is told nothing.
class BannerWidgetUpdater : public ImageListener
{
public:
    BannerWidgetUpdater(MicrositeBannerWidget *widget, const QString &imageUrl);
    ~BannerWidgetUpdater() override;

    void onImageReady() override;
    void onImageError() override;
    QObject *target() const override;

private:
    QPointer<MicrositeBannerWidget> m_widget;
    QString m_imageUrl;
};

#endif // BANNERWIDGETUPDATER_H
