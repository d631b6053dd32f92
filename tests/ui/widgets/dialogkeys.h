#ifndef DIALOGKEYS_H
#define DIALOGKEYS_H

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QWindow>
#include <QtGui/qpa/qwindowsysteminterface.h>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <functional>

// Keys queued before a modal exec(): once the widget's window is shown and
// active, each step either presses its key through the window system (as
// the remote's keys arrive) or runs its action, in order.
class DialogKeys : public QObject
{
public:
    explicit DialogKeys(QWidget *target) : m_target(target)
    {
        connect(&m_poll, &QTimer::timeout, this, &DialogKeys::poll);
        m_poll.start(5);
    }

    DialogKeys &key(int key, const QString &text = QString())
    {
        m_steps.append([this, key, text] {
            QWindow *window = m_target->window()->windowHandle();
            QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
                window, QEvent::KeyPress, key, Qt::NoModifier, text);
            QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
                window, QEvent::KeyRelease, key, Qt::NoModifier, text);
        });
        return *this;
    }
    // Digits and letters as typed.
    DialogKeys &type(const QString &text)
    {
        for (const QChar c : text) {
            const int code = c.isDigit() ? Qt::Key_0 + c.digitValue() : int(c.toUpper().unicode());
            key(code, QString(c));
        }
        return *this;
    }
    DialogKeys &then(std::function<void()> action)
    {
        m_steps.append(std::move(action));
        return *this;
    }
    bool done() const { return m_steps.isEmpty(); }

private:
    void poll()
    {
        if (!m_target || m_steps.isEmpty() || !m_target->isVisible() || !m_target->window()->isActiveWindow())
            return;
        // One step per turn, so each lands in the state the last one left.
        m_steps.takeFirst()();
    }

    QPointer<QWidget> m_target;
    QList<std::function<void()>> m_steps;
    QTimer m_poll;
};

#endif // DIALOGKEYS_H
