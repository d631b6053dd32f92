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
// criticalErrorOccured and asked for again after a pause (application time)
// that doubles with each failure, from FirstRetryDelay up to MaxRetryDelay. The widget never moves or resizes itself: its owner
// places it at the banner's rectangle. Caption font, colour and margins
// come from the style key "MicrositeBannerWidget".
class MicrositeBannerWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int FirstRetryDelay = 5000;
    static constexpr int MaxRetryDelay = 5 * 60 * 1000;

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
    // The last address that failed, and when it may be asked for again.
    QString m_failedUrl;
    qint64 m_retryAt = 0;
    int m_retryDelay = 0;
};

#endif // MICROSITEBANNERWIDGET_H
