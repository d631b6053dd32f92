#ifndef ORVZUPIPRENDERWIDGET_H
#define ORVZUPIPRENDERWIDGET_H

#include "toolkit/orvrenderwidget.h"

#include <QtCore/QSize>
#include <QtCore/QString>

// A render widget that also plays a stream in the device's picture-in-picture
// player, whose video rectangle sits at the top-left corner of the widget's
// contents. It plays while shown and stops when hidden; without a
// picture-in-picture player it shows its layout only. An empty address plays
// nothing (and stops what played). GUI thread only.
class OrvZuPipRenderWidget : public OrvRenderWidget
{
    Q_OBJECT
    Q_PROPERTY(QSize videoSize READ videoSize WRITE setVideoSize)
public:
    explicit OrvZuPipRenderWidget(QWidget *parent = nullptr);
    ~OrvZuPipRenderWidget() override;

    // Invalid (the default): the contents rectangle's size. Takes effect at
    // the next move or resize.
    QSize videoSize() const;
    void setVideoSize(const QSize &size);

    QString channelUrl() const;
    // Plays the address at once while the widget is visible.
    void setChannelUrl(const QString &url);

    void playChannelUrl();
    void updatePipRect();

protected:
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QSize m_videoSize;
    QString m_channelUrl;
};

#endif // ORVZUPIPRENDERWIDGET_H
