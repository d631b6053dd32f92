#ifndef WINDOWKEYS_H
#define WINDOWKEYS_H

// Keys as the remote control's input reaches the program: through the window
// system to the focus widget of the widget's window, delivered at once.

#include <QtCore/QString>
#include <QtGui/QWindow>
#include <QtGui/qpa/qwindowsysteminterface.h>
#include <QtWidgets/QWidget>

namespace WindowKeys {

inline void press(QWidget *widget, int key, const QString &text = QString())
{
    QWindow *window = widget->window()->windowHandle();
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(window, QEvent::KeyPress, key,
                                                                                        Qt::NoModifier, text);
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(window, QEvent::KeyRelease, key,
                                                                                        Qt::NoModifier, text);
}

// ASCII digits, letters and blanks as the remote's keys send them; any other
// character goes as a space key carrying that text.
inline void type(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        int key = Qt::Key_Space;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            key = Qt::Key_0 + (c.unicode() - '0');
        else if (c.toUpper() >= QLatin1Char('A') && c.toUpper() <= QLatin1Char('Z'))
            key = Qt::Key_A + (c.toUpper().unicode() - 'A');
        press(widget, key, QString(c));
    }
}

} // namespace WindowKeys

#endif // WINDOWKEYS_H
