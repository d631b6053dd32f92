#ifndef ORVZUICONHINT_H
#define ORVZUICONHINT_H

#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

class QTimer;

// A picture over its parent (centred unless aligned otherwise) that, once
// enabled, shows itself and hides after its hide delay (auto-hide, on
// unless switched off). With repeat on, hiding an enabled hint starts the
// show delay, after which it shows again while showing is allowed.
// startShow() shows an enabled hint at once; stopShow() hides it and stops
// both timers. With showing on window activation, the parent window's
// activation and deactivation do the same. Without repeat, the hide delay
// also disables the hint.
class OrvZuIconHint : public QWidget
{
    Q_OBJECT
public:
    explicit OrvZuIconHint(QWidget *parent = nullptr);
    ~OrvZuIconHint() override;

    void setHideDelay(int ms);
    int hideDelay() const;
    void setShowDelay(int ms);
    int showDelay() const;
    // No fade exists yet: the hint shows and hides at once either way.
    void setEnabledEffect(bool enabled);
    bool enabledEffect() const;
    void setPixmap(const QPixmap &pixmap);
    QPixmap pixmap() const;
    void setHintEnabled(bool enabled);
    bool isHintEnabled() const;
    void setRepeat(bool repeat);
    bool repeat() const;
    void setAutoHideEnabled(bool enabled);
    bool isAutoHideEnabled() const;
    void setAllowShowing(bool allow);
    bool allowShowing() const;
    void setShouldBeShownWhenWindowActivated(bool on);
    bool shouldBeShownWhenWindowActivated() const;
    void setAlignment(Qt::Alignment alignment);
    Qt::Alignment alignment() const;

    QSize sizeHint() const override;

public Q_SLOTS:
    void startShow();
    void stopShow();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();
    void onHideDelay();

    QPixmap m_pixmap;
    QTimer *m_hideTimer;
    QTimer *m_showTimer;
    bool m_effectEnabled = true;
    bool m_hintEnabled = false;
    bool m_repeat = false;
    bool m_autoHide = true;
    bool m_allowShowing = true;
    bool m_showOnActivation = false;
    Qt::Alignment m_alignment = Qt::AlignCenter;
};

#endif // ORVZUICONHINT_H
