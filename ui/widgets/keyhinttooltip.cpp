#include "widgets/keyhinttooltip.h"

#include "core/orvconfig.h"
#include "core/orvkeycodes.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvabstractitemview.h"
#include "toolkit/orvuishell.h"
#include "widgets/orvzutooltip.h"

#include <QtCore/QEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace {

const struct
{
    int key;
    const char *image;
} s_keyHintImages[] = {
    {Qt::Key_Return, "Ok.png"},
    {Orv::Key_Back, "Exit.png"},
    {Qt::Key_Up, "Up.png"},
    {Qt::Key_Down, "Down.png"},
    {Qt::Key_Left, "Left.png"},
    {Qt::Key_Right, "Right.png"},
    // The Qt keys Back and Forward, pictured as rewind and fast forward.
    {Qt::Key_Back, "Rewind_on.png"},
    {Qt::Key_Forward, "Forward_on.png"},
};

const char s_keyHintImagePrefix[] = ":/style/pix/standardbuttons/";

// What the viewer is looking at, in the window's coordinates: the focused
// widget, or the current item of a focused list.
QRect focusedArea(const QWidget *window)
{
    const QWidget *focus = QApplication::focusWidget();
    if (!focus || !focus->isVisible())
        return QRect();
    QRect area = focus->rect();
    if (const auto *view = qobject_cast<const OrvAbstractItemView *>(focus)) {
        const QRect item = view->visualRect(view->currentIndex()) & view->rect();
        if (!item.isEmpty())
            area = item;
    }
    return QRect(window->mapFromGlobal(focus->mapToGlobal(area.topLeft())), area.size());
}

qint64 overlap(const QRect &a, const QRect &b)
{
    const QRect common = a & b;
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

// The middle third of an area: where a button's label or a row's text lies.
QRect middleThird(const QRect &area)
{
    return QRect(area.left(), area.top() + area.height() / 3, area.width(), area.height() - 2 * (area.height() / 3));
}

// The band stays at the screen's bottom unless it would hide the middle of
// the focus there and less of it at the top: it covers the screen's header
// at the top, so a large focused area (a page of text, a tall tile) whose
// lower edge alone lies under it keeps the band at the bottom.
void placeClearOfFocus(OrvZuToolTip *tip)
{
    QWidget *window = tip->parentWidget();
    if (!window || tip->isHidden())
        return;
    const QRect focus = focusedArea(window);
    const QRect bottom(0, window->height() - tip->height(), window->width(), tip->height());
    const QRect top(0, 0, window->width(), tip->height());
    const qint64 underBottom = overlap(bottom, focus);
    const bool atTop = overlap(bottom, middleThird(focus)) > 0 && overlap(top, focus) < underBottom;
    if (atTop == (tip->edge() == Qt::TopEdge))
        return;
    // The window's own placing of its children keeps the band there.
    setCustomAlignment(tip, (atTop ? Qt::AlignTop : Qt::AlignBottom) | Qt::AlignHCenter);
    tip->setEdge(atTop ? Qt::TopEdge : Qt::BottomEdge);
}

} // namespace

namespace Zu {

// While the band is shown, a key may move the focus under it, or the
// focused element may move there: the band is placed again once the key or
// the move has been handled.
class KeyHintToolTip::FocusWatch : public QObject
{
public:
    explicit FocusWatch(OrvZuToolTip *tip) : QObject(tip), m_tip(tip)
    {
        connect(qApp, &QApplication::focusChanged, this, [this] { placeClearOfFocus(m_tip); });
        connect(tip, &OrvZuToolTip::hidden, this, [this] { qApp->removeEventFilter(this); });
    }
    void watch()
    {
        qApp->removeEventFilter(this);
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        // A panel sliding in or shown after the key carries the focus with it.
        const bool focusMoves =
            (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show) && holdsTheFocus(watched);
        if ((type == QEvent::KeyPress || focusMoves) && !m_pending) {
            m_pending = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_pending = false;
                    placeClearOfFocus(m_tip);
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static bool holdsTheFocus(QObject *watched)
    {
        if (!watched->isWidgetType())
            return false;
        const QWidget *focus = QApplication::focusWidget();
        const auto *widget = static_cast<const QWidget *>(watched);
        return focus && (widget == focus || widget->isAncestorOf(focus));
    }

    OrvZuToolTip *m_tip;
    bool m_pending = false;
};

KeyHintToolTip::KeyHintToolTip(QWidget *window, OrvConfig *config)
    : m_toolTip(new OrvZuToolTip(window, 1))
    , m_focusWatch(new FocusWatch(m_toolTip))
{
    m_toolTip->setObjectName(QStringLiteral("ToolTip"));
    markWidgetAsTopmost(m_toolTip);
    if (config)
        m_toolTip->setShowRowDelay(
            config->value(QStringLiteral("UI"), QStringLiteral("toolTipHideDelay"), m_toolTip->showRowDelay()).toInt());
    m_toolTip->setBackgroundRole(QPalette::ToolTipBase);
}

QString KeyHintToolTip::keyImage(int key)
{
    for (const auto &row : s_keyHintImages) {
        if (row.key == key)
            return QLatin1String(s_keyHintImagePrefix) + QLatin1String(row.image);
    }
    return QString();
}

void KeyHintToolTip::show(const QList<QPair<int, QString>> &hints, bool autoHide)
{
    if (m_toolTip->isVisible())
        m_toolTip->orvHide();
    m_toolTip->clear();
    m_toolTip->setAutoHideEnabled(autoHide);
    // The key pictures take the tool tip's styled size.
    for (const QPair<int, QString> &hint : hints)
        m_toolTip->addToolTipItem(OrvZuToolTipItem::PictureWithText, keyImage(hint.first), hint.second);
    if (hints.isEmpty())
        return;
    m_toolTip->addToolTipItem(OrvZuToolTipItem::Empty, QString(), QString());
    if (QWidget *window = m_toolTip->parentWidget())
        m_toolTip->resize(window->contentsRect().width(), m_toolTip->height());
    m_toolTip->setEdge(Qt::BottomEdge);
    setCustomAlignment(m_toolTip, Qt::AlignBottom | Qt::AlignHCenter);
    m_toolTip->raise();
    m_toolTip->orvShow();
    // Shown, the band has its height: it leaves the focused element in sight.
    placeClearOfFocus(m_toolTip);
    if (m_toolTip->isVisible())
        m_focusWatch->watch();
}

void KeyHintToolTip::hide()
{
    m_toolTip->orvHide();
}

OrvZuToolTip *KeyHintToolTip::toolTip() const
{
    return m_toolTip;
}

} // namespace Zu
