#include "widgets/orvzuiconhint.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtWidgets/QStyle>

namespace {
const int s_defaultHideDelayMs = 2000;
const int s_defaultShowDelayMs = 2000;
} // namespace

OrvZuIconHint::OrvZuIconHint(QWidget *parent) : QWidget(parent), m_hideTimer(new QTimer(this)), m_showTimer(new QTimer(this))
{
    m_hideTimer->setSingleShot(true);
    m_hideTimer->setInterval(s_defaultHideDelayMs);
    m_showTimer->setSingleShot(true);
    m_showTimer->setInterval(s_defaultShowDelayMs);
    connect(m_hideTimer, &QTimer::timeout, this, &OrvZuIconHint::onHideDelay);
    connect(m_showTimer, &QTimer::timeout, this, [this] {
        if (m_hintEnabled && m_allowShowing)
            show();
    });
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

void OrvZuIconHint::setShowDelay(int ms)
{
    m_showTimer->setInterval(ms);
}

int OrvZuIconHint::showDelay() const
{
    return m_showTimer->interval();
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
    place();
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
        if (isVisible() && m_autoHide)
            m_hideTimer->start();
        else if (m_allowShowing)
            show();
    } else {
        stopShow();
    }
}

bool OrvZuIconHint::isHintEnabled() const
{
    return m_hintEnabled;
}

void OrvZuIconHint::setRepeat(bool repeat)
{
    m_repeat = repeat;
}

bool OrvZuIconHint::repeat() const
{
    return m_repeat;
}

void OrvZuIconHint::setAutoHideEnabled(bool enabled)
{
    m_autoHide = enabled;
    if (!enabled)
        m_hideTimer->stop();
}

bool OrvZuIconHint::isAutoHideEnabled() const
{
    return m_autoHide;
}

void OrvZuIconHint::setAllowShowing(bool allow)
{
    m_allowShowing = allow;
    if (!allow)
        hide();
}

bool OrvZuIconHint::allowShowing() const
{
    return m_allowShowing;
}

void OrvZuIconHint::setShouldBeShownWhenWindowActivated(bool on)
{
    m_showOnActivation = on;
    if (QWidget *top = parentWidget() ? parentWidget()->window() : nullptr) {
        if (on)
            top->installEventFilter(this);
        else
            top->removeEventFilter(this);
    }
}

bool OrvZuIconHint::shouldBeShownWhenWindowActivated() const
{
    return m_showOnActivation;
}

void OrvZuIconHint::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    place();
}

Qt::Alignment OrvZuIconHint::alignment() const
{
    return m_alignment;
}

QSize OrvZuIconHint::sizeHint() const
{
    return m_pixmap.isNull() ? QWidget::sizeHint() : m_pixmap.size();
}

void OrvZuIconHint::startShow()
{
    if (m_hintEnabled && m_allowShowing)
        show();
}

void OrvZuIconHint::stopShow()
{
    hide();
    m_showTimer->stop();
    m_hideTimer->stop();
}

void OrvZuIconHint::paintEvent(QPaintEvent *)
{
    if (m_pixmap.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_pixmap);
}

void OrvZuIconHint::showEvent(QShowEvent *event)
{
    place();
    raise();
    m_showTimer->stop();
    if (m_autoHide)
        m_hideTimer->start();
    QWidget::showEvent(event);
}

void OrvZuIconHint::hideEvent(QHideEvent *event)
{
    m_hideTimer->stop();
    if (m_hintEnabled && m_repeat)
        m_showTimer->start();
    QWidget::hideEvent(event);
}

bool OrvZuIconHint::eventFilter(QObject *watched, QEvent *event)
{
    if (m_showOnActivation) {
        if (event->type() == QEvent::WindowActivate)
            startShow();
        else if (event->type() == QEvent::WindowDeactivate)
            stopShow();
    }
    return QWidget::eventFilter(watched, event);
}

void OrvZuIconHint::place()
{
    const QWidget *parent = parentWidget();
    if (!parent)
        return;
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, m_alignment, size(), parent->rect()));
}

void OrvZuIconHint::onHideDelay()
{
    if (!m_repeat)
        m_hintEnabled = false;
    hide();
}

#include "moc_orvzuiconhint.cpp"
