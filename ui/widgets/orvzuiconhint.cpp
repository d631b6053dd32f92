#include "widgets/orvzuiconhint.h"

#include <QtCore/QTimer>
#include <QtGui/QPainter>

namespace {
const int s_defaultHideDelayMs = 2000;
}

OrvZuIconHint::OrvZuIconHint(QWidget *parent) : QWidget(parent), m_hideTimer(new QTimer(this))
{
    m_hideTimer->setSingleShot(true);
    m_hideTimer->setInterval(s_defaultHideDelayMs);
    connect(m_hideTimer, &QTimer::timeout, this, [this] { setHintEnabled(false); });
    hide();
}

OrvZuIconHint::~OrvZuIconHint() = default;

void OrvZuIconHint::setHideDelay(int ms)
{
    m_hideTimer->setInterval(ms);
}

int OrvZuIconHint::hideDelay() const
{
    return m_hideTimer->interval();
}

void OrvZuIconHint::setEnabledEffect(bool enabled)
{
    m_effectEnabled = enabled;
}

bool OrvZuIconHint::enabledEffect() const
{
    return m_effectEnabled;
}

void OrvZuIconHint::setPixmap(const QPixmap &pixmap)
{
    m_pixmap = pixmap;
    if (!pixmap.isNull())
        resize(pixmap.size());
    update();
}

QPixmap OrvZuIconHint::pixmap() const
{
    return m_pixmap;
}

void OrvZuIconHint::setHintEnabled(bool enabled)
{
    m_hintEnabled = enabled;
    if (enabled) {
        show();
        m_hideTimer->start();
    } else {
        m_hideTimer->stop();
        hide();
    }
}

bool OrvZuIconHint::isHintEnabled() const
{
    return m_hintEnabled;
}

QSize OrvZuIconHint::sizeHint() const
{
    return m_pixmap.isNull() ? QWidget::sizeHint() : m_pixmap.size();
}

void OrvZuIconHint::paintEvent(QPaintEvent *)
{
    if (m_pixmap.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_pixmap);
}
