#include "orvrcukeyboard.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QVariant>
#include <QtGui/QGuiApplication>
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

void OrvRCUKeyboard::onKeyEvent(uint keycode, bool isPress, bool autoRepeat)
{
    processKeyEvent(0xffff, int(keycode), Qt::NoModifier, isPress, autoRepeat);
}

void OrvRCUKeyboard::processKeyEvent(uint unicode, int keycode, Qt::KeyboardModifiers modifiers, bool isPress, bool autoRepeat)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    const QString text = unicode == 0xffff ? QString() : QString(QChar(char16_t(unicode)));
    // No window given: the window system hands the key to the focused window,
    // through the application's notify like any other key.
    QWindowSystemInterface::handleExtendedKeyEvent(nullptr, isPress ? QEvent::KeyPress : QEvent::KeyRelease, keycode, modifiers,
                                                   0, 0, 0, text, autoRepeat);
}

#include "moc_orvrcukeyboard.cpp"
