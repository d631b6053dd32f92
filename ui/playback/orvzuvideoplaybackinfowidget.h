#ifndef ORVZUVIDEOPLAYBACKINFOWIDGET_H
#define ORVZUVIDEOPLAYBACKINFOWIDGET_H

#include <QtCore/QModelIndex>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtWidgets/QWidget>

class OrvButtonBox;
class OrvItemRender;
class OrvRenderOption;
class OrvRenderWidget;
class OrvZuClockWidget;

// The render of the movie panel: name (bold), genre line and rent expiry.
void initVideoPlaybackInfoRender(OrvItemRender *render);
void relayoutVideoPlaybackInfoRender(OrvItemRender *render, const OrvRenderOption &option);

// The panel at the top of the playback window that describes the movie
// being played, with its button row at the bottom left and a clock at the
// bottom right. The button box is its focus proxy.
class OrvZuVideoPlaybackInfoWidget : public QWidget
{
    Q_OBJECT
    // The movie's name as the panel shows it.
    Q_PROPERTY(QString title READ title)
public:
    explicit OrvZuVideoPlaybackInfoWidget(QWidget *parent = nullptr);
    ~OrvZuVideoPlaybackInfoWidget() override;

    OrvRenderWidget *renderWidget() const;
    OrvButtonBox *buttonBox() const;
    OrvZuClockWidget *clock() const;
    QString title() const;

public Q_SLOTS:
    void setContentIndex(const QModelIndex &index);
    void setContentFieldData(const QModelIndex &index, int role);

Q_SIGNALS:
    void buttonPressed(int id, const QVariant &userData);

protected:
    void customEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void relayout();

    OrvRenderWidget *m_renderWidget;
    OrvButtonBox *m_buttonBox;
    OrvZuClockWidget *m_clock;
};

#endif // ORVZUVIDEOPLAYBACKINFOWIDGET_H
