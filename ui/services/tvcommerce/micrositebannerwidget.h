#ifndef MICROSITEBANNERWIDGET_H
#define MICROSITEBANNERWIDGET_H

#include "services/tvcommerce/gstvrecords.h"

#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

// Shows one TV-commerce banner over the live picture: its picture stretched
// over the whole widget and its caption centred on it, the caption also
// while the picture loads. The picture comes from the image storage; a
// picture that cannot be loaded is reported once per attempt through
// criticalErrorOccured. The widget never moves or resizes itself: its owner
// places it at the banner's rectangle. Caption font, colour and margins
// come from the style key "MicrositeBannerWidget".
class MicrositeBannerWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MicrositeBannerWidget(QWidget *parent);
    ~MicrositeBannerWidget() override;

    gstv::Banner banner() const;

public Q_SLOTS:
    void setBanner(const gstv::Banner &banner);
    // The storage's answers for a picture address.
    void processImageLoadingSuccess(const QString &imageUrl);
    void processImageLoadingFailure(const QString &imageUrl);

Q_SIGNALS:
    void criticalErrorOccured(const QString &errorMessage);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    gstv::Banner m_banner;
    // Addresses asked for and not yet answered: asked only once.
    QSet<QString> m_pendingImageUrls;
};

#endif // MICROSITEBANNERWIDGET_H
