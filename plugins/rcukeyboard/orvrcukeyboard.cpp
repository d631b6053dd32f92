#include "orvrcukeyboard.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QVariant>
#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>
#include <QtGui/qpa/qwindowsysteminterface.h>

namespace {

int parseMilliseconds(const QString &specification, const QString &pattern, int fallback)
{
    const QRegularExpressionMatch match = QRegularExpression(pattern).match(specification);
    if (!match.hasMatch())
        return fallback;
    return match.captured(1).toInt(); // out of range reads as 0
}

} // namespace

OrvRCUKeyboard::OrvRCUKeyboard(QObject *parent) : QObject(parent)
{ }

OrvRCUKeyboard::~OrvRCUKeyboard()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (app && app->property(HandlerProperty).value<QObject *>() == this)
        app->setProperty(HandlerProperty, QVariant());
}

void OrvRCUKeyboard::setExclusiveRCU(const QString &exclusive)
{
    Q_UNUSED(exclusive);
}

QString OrvRCUKeyboard::exclusiveRCU() const
{
    return QString();
}

int OrvRCUKeyboard::parseRepeatDelay(const QString &specification)
{
    return parseMilliseconds(specification, QStringLiteral("delay=([0-9]+)ms"), 150);
}

int OrvRCUKeyboard::parseRepeatRate(const QString &specification)
{
    return parseMilliseconds(specification, QStringLiteral("rate=([0-9]+)ms"), 100);
}

bool OrvRCUKeyboard::parseDebugFlag(const QString &specification)
{
    return specification.contains(QLatin1String("debug"));
}

QWindow *OrvRCUKeyboard::keyTarget()
{
    QWindow *focus = QGuiApplication::focusWindow();
    if (focus && focus->isVisible())
        return focus;
    // Nothing shown has the focus, as after a dialog closed (its hidden window
    // keeps the focus until the window system says where it went) or the
    // window system took it away: a visible modal window first, then the
    // newest visible top-level window, then (all hidden, as in standby) the
    // focus window or the newest top-level window that belongs to no other,
    // where the application's key filters still see the key.
    QWindow *modal = QGuiApplication::modalWindow();
    if (modal && modal->isVisible())
        return modal;
    QWindow *hidden = focus;
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        QWindow *window = *it;
        const Qt::WindowType type = window->type();
        if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen || !window->handle())
            continue;
        if (window->isVisible())
            return window;
        if (!hidden && !window->transientParent())
            hidden = window;
    }
    return hidden;
}

void OrvRCUKeyboard::onKeyEvent(uint keycode, bool isPress, bool autoRepeat)
{
    processKeyEvent(0xffff, int(keycode), Qt::NoModifier, isPress, autoRepeat);
}

void OrvRCUKeyboard::processKeyEvent(uint unicode, int keycode, Qt::KeyboardModifiers modifiers, bool isPress, bool autoRepeat)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    const QString text = unicode == 0xffff ? QString() : QString(QChar(char16_t(unicode)));
    // Given no window, Qt would drop the key while no window has the focus.
    QWindow *target = keyTarget();
    if (!target)
        return;
    QWindowSystemInterface::handleExtendedKeyEvent(target, isPress ? QEvent::KeyPress : QEvent::KeyRelease, keycode, modifiers, 0,
                                                   0, 0, text, autoRepeat);
}

#include "moc_orvrcukeyboard.cpp"
