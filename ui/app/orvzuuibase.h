#ifndef ORVZUUIBASE_H
#define ORVZUUIBASE_H

#include "toolkit/orvuishell.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QTimer>
#include <QtWidgets/QWidget>

#include <memory>

class QPixmap;
class QProgressBar;
class OrvCircleHourglass;
class OrvZuIconHint;

namespace Zu {
class ApplicationController;
class KeyHintToolTip;
} // namespace Zu

// The program's single top-level widget: it covers the graphics plane, is
// the root of the sub-window manager and owns the application controller.
// It keeps the shared screen furniture: the delayed hourglass, the
// background hourglass, the blackout layer, the mute hint and the volume
// bar, and lays out its direct children by size policy and the property
// "custom_alignment" inside the screen margin (registry "screenMargin").
// It is the toolkit's shell while it exists.
class OrvZuUIBase : public QWidget, public OrvUiShell
{
    Q_OBJECT
public:
    static constexpr int HourglassDelayMs = 500;
    static constexpr int HudHideDelayMs = 2000;

    explicit OrvZuUIBase(QWidget *parent = nullptr);
    ~OrvZuUIBase() override;

    // The style-dependent parts; once the style is loaded.
    void initStyle();

    void startShowingHourglass(int id);
    void startHidingHourglass(int id);
    void setBackgroundVisible(bool visible);

    QWidget *appWindow() const override;
    void showBlackoutUnder(QWidget *widget) override;
    void hideBlackout(QWidget *widget) override;
    // Queues on the installed notification engine; false without one.
    bool addNotification(const OrvUiNotification &notification) override;
    void showKeyHintToolTip(const QList<QPair<int, QString>> &hints, bool autoHide) override;

    Zu::ApplicationController *controller() const;
    OrvCircleHourglass *hourglass() const;
    OrvCircleHourglass *backgroundHourglass() const;
    QWidget *blackout() const;
    QList<QWidget *> blackoutStack() const;
    QList<int> busyIds() const;
    bool isShowDelayRunning() const;
    bool isHideDelayRunning() const;
    OrvZuIconHint *muteIndicator() const;
    QList<QPixmap *> commonIcons() const;
    QProgressBar *volumeLevelBar() const;
    Zu::KeyHintToolTip *keyHintToolTip() const;

public Q_SLOTS:
    void showMuteIndicator(bool mute);
    void showVolumeLevel(qreal level);
    void setBackgroundHourglassVisible(bool visible);
    void showHourglass();
    void hideHourglass();

protected:
    void customEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void relayout();
    void applyImagePrefixes();
    void stackBlackoutUnder(QWidget *widget);

    Zu::ApplicationController *m_controller = nullptr;
    QList<QPixmap *> m_commonIcons;
    OrvZuIconHint *m_muteIndicator = nullptr;
    QProgressBar *m_volumeLevelBar = nullptr;
    QTimer *m_volumeBarHideTimer = nullptr;
    OrvCircleHourglass *m_hourglass = nullptr;
    OrvCircleHourglass *m_backgroundHourglass = nullptr;
    QTimer m_showDelayTimer;
    QTimer m_hideDelayTimer;
    // Application time, so that tests can step it.
    QDateTime m_shownAt;
    QList<int> m_busyIds;
    QWidget *m_blackout = nullptr;
    QList<QWidget *> m_blackoutStack;
    std::unique_ptr<Zu::KeyHintToolTip> m_keyHints;
};

#endif // ORVZUUIBASE_H
