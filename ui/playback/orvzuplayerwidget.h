#ifndef ORVZUPLAYERWIDGET_H
#define ORVZUPLAYERWIDGET_H

#include <QtCore/QDateTime>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>

#include <memory>

class OrvButtonBox;
class OrvPlayerManager;
class OrvZuPlayerWidgetPrivate;

namespace Zu {
class RadioButtonBox;
class VodPlaybackAccess;
} // namespace Zu

// The playback bar over full-screen video: elapsed (or start) time at the
// left, total (or end) time at the right, a rounded timeline between them
// with the played part and the pause-live marker, the behind-live text, a
// row of transport buttons and, at the right, the asset types. It shows
// what the player manager reports and turns remote-control keys into a
// current button; the owner acts on the pressed button.
class OrvZuPlayerWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString currentTime READ currentTime)
    Q_PROPERTY(QString endTime READ endTime)
    Q_PROPERTY(QString shiftTimeToLive READ shiftTimeToLive)
    Q_PROPERTY(QString rewindSpeed READ rewindSpeed)
    Q_PROPERTY(int timeSpacing READ timeSpacing WRITE setTimeSpacing)
    Q_PROPERTY(int timelineRadius READ timelineRadius WRITE setTimelineRadius)
    Q_PROPERTY(int timelineHeight READ timelineHeight WRITE setTimelineHeight)
    Q_PROPERTY(int timelineTopIndent READ timelineTopIndent WRITE setTimelineTopIndent)
    Q_PROPERTY(int heightHintNormalMode READ heightHintNormalMode WRITE setHeightHintNormalMode)
    Q_PROPERTY(int heightHintNoButtonMode READ heightHintNoButtonMode WRITE setHeightHintNoButtonMode)
    Q_PROPERTY(int heightHintNormalTooltipMode READ heightHintNormalTooltipMode WRITE setHeightHintNormalTooltipMode)
    Q_PROPERTY(int heightHintNoButtonTooltipMode READ heightHintNoButtonTooltipMode WRITE setHeightHintNoButtonTooltipMode)
    Q_PROPERTY(int rewindValueVerticalShift READ rewindValueVerticalShift WRITE setRewindValueVerticalShift)
    Q_PROPERTY(int rewindValueHorizontalShift READ rewindValueHorizontalShift WRITE setRewindValueHorizontalShift)
    Q_PROPERTY(int recordTimeVerticalShift READ recordTimeVerticalShift WRITE setRecordTimeVerticalShift)
    Q_PROPERTY(Qt::Alignment recordTimeAlignment READ recordTimeAlignment WRITE setRecordTimeAlignment)
    Q_PROPERTY(QColor pauseLiveColor READ pauseLiveColor WRITE setPauseLiveColor)
public:
    enum Mode {
        Mode_Normal = 0,
        Mode_NoRewind = 1, // rewinding always disabled
        Mode_NoButtons = 2
    };
    Q_ENUM(Mode)

    // The manager is not owned; null takes the program's one.
    explicit OrvZuPlayerWidget(QWidget *parent = nullptr, OrvPlayerManager *manager = nullptr);
    ~OrvZuPlayerWidget() override;

    // Focuses the bar, fetches the manager's state and progress and makes
    // PLAY or PAUSE current.
    void open();
    void setMode(Mode mode);
    Mode mode() const;
    // Not owned; asked whether the movie now playing may be wound.
    void setPlaybackService(Zu::VodPlaybackAccess *service);
    Zu::RadioButtonBox *assetTypeButtonBox() const;
    OrvButtonBox *buttonBox() const;
    // Both take effect at the next button rebuild or size query.
    void setNextPreviousButtonsVisible(bool visible);
    void setToolTipMode(bool on);
    void setButtonsFocus();
    bool hasButtonsFocus() const;

    QString currentTime() const;
    QString endTime() const;
    QString shiftTimeToLive() const;

    // Where the parts were laid out or last drawn.
    QRect timelineRect() const;
    QRect playedPartRect() const;
    // Null when no marker is drawn.
    QRect pauseLiveMarkerRect() const;
    QRect currentTimeRect() const;
    QRect totalTimeRect() const;
    QRect recordTimeRect() const;
    QRect rewindValueRect() const;
    // The speed of a rewind at the player's speeds ("×4"), drawn in the
    // rewind value square; empty while playing, paused or stepping.
    QString rewindSpeed() const;
    // The behind-live line as drawn; empty when none.
    QString recordText() const;

    QSize sizeHint() const override;

    int timeSpacing() const;
    void setTimeSpacing(int value);
    int timelineRadius() const;
    void setTimelineRadius(int value);
    int timelineHeight() const;
    void setTimelineHeight(int value);
    int timelineTopIndent() const;
    void setTimelineTopIndent(int value);
    int heightHintNormalMode() const;
    void setHeightHintNormalMode(int value);
    int heightHintNoButtonMode() const;
    void setHeightHintNoButtonMode(int value);
    int heightHintNormalTooltipMode() const;
    void setHeightHintNormalTooltipMode(int value);
    int heightHintNoButtonTooltipMode() const;
    void setHeightHintNoButtonTooltipMode(int value);
    int rewindValueVerticalShift() const;
    void setRewindValueVerticalShift(int value);
    int rewindValueHorizontalShift() const;
    void setRewindValueHorizontalShift(int value);
    int recordTimeVerticalShift() const;
    void setRecordTimeVerticalShift(int value);
    Qt::Alignment recordTimeAlignment() const;
    void setRecordTimeAlignment(Qt::Alignment alignment);
    QColor pauseLiveColor() const;
    void setPauseLiveColor(const QColor &color);

public Q_SLOTS:
    void mediaStateChangeEvent(int state);
    void mediaProgressEvent(float position, float duration, float pauseLiveDuration, float availableBeginPosition);
    void mediaProgressEvent(float position, float duration, float pauseLiveDuration);
    void mediaProgressEvent(float position, float duration);
    void newBeginTime(const QDateTime &beginTime);
    void setSettingsEnabled(bool enabled);

Q_SIGNALS:
    void buttonPressed(int id);
    void selectedAssetTypeButtonChanged(int id, const QVariant &userData);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void customEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<OrvZuPlayerWidgetPrivate> d;
};

#endif // ORVZUPLAYERWIDGET_H
