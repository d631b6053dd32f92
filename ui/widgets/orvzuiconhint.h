#ifndef ORVZUICONHINT_H
#define ORVZUICONHINT_H

#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

class QTimer;

// An icon that, once enabled, shows itself and hides after its hide delay;
// enabling it again while shown restarts the delay.
class OrvZuIconHint : public QWidget
{
    Q_OBJECT
public:
    explicit OrvZuIconHint(QWidget *parent = nullptr);
    ~OrvZuIconHint() override;

    void setHideDelay(int ms);
    int hideDelay() const;
    // No fade exists yet: the hint shows and hides at once either way.
    void setEnabledEffect(bool enabled);
    bool enabledEffect() const;
    void setPixmap(const QPixmap &pixmap);
    QPixmap pixmap() const;
    void setHintEnabled(bool enabled);
    bool isHintEnabled() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_pixmap;
    QTimer *m_hideTimer;
    bool m_effectEnabled = true;
    bool m_hintEnabled = false;
};

#endif // ORVZUICONHINT_H
