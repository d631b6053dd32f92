#ifndef RADIOLOGO_H
#define RADIOLOGO_H

#include "playback/playbackwindowparts.h"

#include <QtGui/QImage>

// The logo of the radio station playing, centred; hidden while it has no
// picture. The picture comes from the image storage and is shown once the
// storage has it.
class RadioLogo : public Zu::PlaybackRadioLogo
{
    Q_OBJECT
public:
    explicit RadioLogo(QWidget *parent = nullptr);

    QString url() const;
    // Hides the logo until the new address's picture is there.
    void setUrl(const QString &url) override;

private Q_SLOTS:
    void onDownloaded(const QString &url);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void updateImage();

    QString m_url;
    QImage m_image;
};

#endif // RADIOLOGO_H
