#include "tourdriver.h"

#include "orvrcukeyboard.h"
#include "orvrcukeytables.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtGui/QPainter>
#include <QtGui/QWindow>
#include <QtGui/qpa/qwindowsysteminterface.h>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <cstdio>

namespace {

// The screen is looked at this often while the tour waits.
const int s_tickMs = 20;
// The screen is grabbed this often while it settles.
const int s_settleGrabMs = 150;
// Unchanged this long, the screen has moved to where a key sends it.
const int s_keyStillMs = 150;
// A stop is photographed unchanged this long: a list asks for its pictures
// 400 ms after it shows or changes, and shows placeholders until then.
const int s_stopStillMs = 600;
// A screen that keeps moving (a clock, a ticker) is taken after this long.
const int s_settleLimitMs = 3000;

} // namespace

TourDriver::TourDriver(const QList<TourStep> &route, const QString &folder, QObject *parent)
    : QObject(parent)
    , m_route(route)
    , m_folder(folder)
    , m_log(QDir(folder).filePath(QStringLiteral("steps.tsv")))
{
    QDir().mkpath(folder);
    if (!m_log.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        std::fprintf(stderr, "tour: cannot write %s\n", qPrintable(m_log.fileName()));
    connect(&m_timer, &QTimer::timeout, this, &TourDriver::tick);
    m_timer.start(s_tickMs);
    beginStep();
}

void TourDriver::beginStep()
{
    ++m_step;
    m_key = 0;
    m_phase = Phase::Press;
    m_stepClock.start();
    if (m_step == m_route.size()) {
        m_timer.stop();
        m_log.write("# finished\n");
        m_log.close();
        qInfo("tour: finished");
        QCoreApplication::exit(0);
    }
}

void TourDriver::startSettling()
{
    m_settleClock.start();
    m_grabClock.start();
    m_stillClock.start();
    m_lastGrab = picture();
}

bool TourDriver::settled(int stillMs)
{
    if (m_grabClock.elapsed() < s_settleGrabMs)
        return false;
    const QImage grab = picture();
    m_grabClock.start();
    if (grab != m_lastGrab) {
        m_lastGrab = grab;
        m_stillClock.start();
    }
    return m_stillClock.elapsed() >= stillMs || m_settleClock.elapsed() >= s_settleLimitMs;
}

bool TourDriver::sendKey(bool press)
{
    QWindow *target = OrvRCUKeyboard::keyTarget();
    if (!target)
        return false;
    const int code = OrvRcuKeyTables::parseKey(m_route.at(m_step).keys.at(m_key));
    QWindowSystemInterface::handleExtendedKeyEvent(target, press ? QEvent::KeyPress : QEvent::KeyRelease, code, Qt::NoModifier, 0,
                                                   0, 0);
    return true;
}

void TourDriver::tick()
{
    if (m_step >= m_route.size())
        return;
    const TourStep &step = m_route.at(m_step);
    switch (m_phase) {
    case Phase::Press:
        if (m_key == step.keys.size()) {
            qInfo("tour: step %d waits for module %s", m_step + 1, qPrintable(step.module));
            m_phase = Phase::Module;
        } else if (sendKey(true)) {
            m_phase = Phase::Release;
        }
        return;
    case Phase::Release:
        // The release follows on the next turn of the event loop.
        if (sendKey(false)) {
            ++m_key;
            m_phase = Phase::KeySettle;
            startSettling();
        }
        return;
    case Phase::KeySettle:
        // The next key waits until the screen has moved to where this one
        // sends it, as a user watching it would.
        if (settled(s_keyStillMs))
            m_phase = Phase::Press;
        return;
    case Phase::Module:
        if (activeModule() == step.module)
            m_reached = true;
        else if (m_stepClock.elapsed() > step.waitMs)
            m_reached = false;
        else
            return;
        m_phase = Phase::Settle;
        startSettling();
        return;
    case Phase::Settle:
        if (settled(s_stopStillMs))
            finishStep(m_reached);
        return;
    }
}

void TourDriver::finishStep(bool reached)
{
    const TourStep &step = m_route.at(m_step);
    const QString file = tourPictureFile(m_step + 1, step);
    const bool saved = !m_lastGrab.isNull() && m_lastGrab.save(QDir(m_folder).filePath(file));
    const QString active = activeModule();
    const QString line = QStringList{QString::number(m_step + 1),
                                     step.keys.isEmpty() ? QStringLiteral("-") : step.keys.join(QLatin1Char(' ')),
                                     step.module,
                                     active.isEmpty() ? QStringLiteral("-") : active,
                                     reached ? QStringLiteral("ok") : QStringLiteral("timeout"),
                                     saved ? file : QStringLiteral("-"),
                                     QString::number(m_stepClock.elapsed())}
                             .join(QLatin1Char('\t'));
    m_log.write(line.toUtf8() + '\n');
    m_log.flush();
    qInfo("tour: step %d %s", m_step + 1, qPrintable(line));
    beginStep();
}

QObject *TourDriver::moduleController()
{
    if (m_controller)
        return m_controller;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        const QList<QObject *> children = window->findChildren<QObject *>();
        for (QObject *child : children) {
            if (child->inherits("OrvApplicationModuleController")) {
                m_controller = child;
                m_window = window;
                return child;
            }
        }
    }
    return nullptr;
}

QString TourDriver::activeModule()
{
    QObject *controller = moduleController();
    return controller ? controller->property("activeModuleName").toString() : QString();
}

// The main window with every other visible window drawn where it stands, as
// the user sees the screen.
QImage TourDriver::picture()
{
    if (!moduleController() || !m_window)
        return QImage();
    QImage image = m_window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QPainter painter(&image);
    const QPoint origin = m_window->mapToGlobal(QPoint(0, 0));
    const QWindowList order = QGuiApplication::topLevelWindows();
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWindow *window : order) {
        for (QWidget *widget : widgets) {
            if (widget != m_window && widget->windowHandle() == window && widget->isVisible()
                && widget->windowType() != Qt::ToolTip)
                painter.drawPixmap(widget->mapToGlobal(QPoint(0, 0)) - origin, widget->grab());
        }
    }
    return image;
}
