#include "tourdriver.h"

#include "orvrcukeyboard.h"
#include "orvrcukeytables.h"
#include "screengeometry.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtGui/QPainter>
#include <QtGui/QWindow>
#include <QtGui/qpa/qwindowsysteminterface.h>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace {

// The program's state is looked at this often while the tour waits.
const int s_tickMs = 20;
// Nothing painted this long after a key: it has done what it set off.
const int s_keyQuietMs = 100;
// Nothing painted this long at a stop before it is checked and saved.
const int s_stopQuietMs = 250;
// A screen that keeps moving (a clock, a ticker) is taken after this long.
const int s_settleLimitMs = 3000;
// The next key of a step follows at the latest this long after one, as a
// user's would: a number typed digit by digit waits for the next digit
// while its box fades in.
const int s_keyLimitMs = 700;

QString cell(QString text)
{
    text.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text.isEmpty() ? QStringLiteral("-") : text;
}

} // namespace

TourDriver::TourDriver(const QList<TourStep> &route, const QString &folder, const QString &requestLog, QObject *parent)
    : QObject(parent)
    , m_route(route)
    , m_folder(folder)
    , m_log(QDir(folder).filePath(QStringLiteral("steps.tsv")))
    , m_requestLog(requestLog)
    , m_resolution(qEnvironmentVariable("ORV_GRAPHIC_RESOLUTION", QStringLiteral("HD720")))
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
        return;
    }
    // What the step names, as it stands before its keys.
    m_before.clear();
    const TourStep &step = m_route.at(m_step);
    m_before.insert(QStringLiteral("module"), m_probe.read(QStringLiteral("module")));
    for (const TourExpectation &expectation : step.expectations) {
        if (expectation.subject != QLatin1String("request"))
            m_before.insert(expectation.subject, m_probe.read(expectation.subject));
    }
    QFile requests(m_requestLog);
    m_requestLogStart = !m_requestLog.isEmpty() && requests.exists() ? requests.size() : 0;
}

bool TourDriver::sendKey(bool press)
{
    QWindow *target = OrvRCUKeyboard::keyTarget();
    if (!target)
        return false;
    const int code = OrvRcuKeyTables::parseKey(tourKeyName(m_route.at(m_step).keys.at(m_key)));
    QWindowSystemInterface::handleExtendedKeyEvent(target, press ? QEvent::KeyPress : QEvent::KeyRelease, code, Qt::NoModifier, 0,
                                                   0, 0);
    return true;
}

QString TourDriver::requestsSinceStepBegan()
{
    QFile requests(m_requestLog);
    if (m_requestLog.isEmpty() || !requests.open(QIODevice::ReadOnly) || !requests.seek(m_requestLogStart))
        return {};
    return QString::fromUtf8(requests.readAll());
}

QString TourDriver::found(const TourExpectation &expectation)
{
    if (expectation.subject != QLatin1String("request"))
        return m_probe.read(expectation.subject);
    const QStringList lines = requestsSinceStepBegan().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        if (line.contains(expectation.value))
            return line.trimmed();
    }
    // What came instead, to tell a wrong expectation from a missing request.
    QStringList paths;
    for (const QString &line : lines)
        paths.append(line.section(QLatin1Char(' '), 0, 1));
    paths.removeDuplicates();
    return QStringLiteral("(no such request; the step's: %1)").arg(paths.join(QStringLiteral(", ")).left(600));
}

bool TourDriver::expectationsHold(QStringList *unmet)
{
    const TourStep &step = m_route.at(m_step);
    unmet->clear();
    const QString module = m_probe.read(QStringLiteral("module"));
    if (step.module != QLatin1String("-") && module != step.module)
        unmet->append(QStringLiteral("module=%1 (found %2)").arg(step.module, module));
    for (const TourExpectation &expectation : step.expectations) {
        const QString value = found(expectation);
        if (!expectation.holdsFor(value))
            unmet->append(QStringLiteral("%1 (found %2)").arg(expectation.toString(), value));
    }
    return unmet->isEmpty();
}

void TourDriver::tick()
{
    if (m_step >= m_route.size())
        return;
    const TourStep &step = m_route.at(m_step);
    switch (m_phase) {
    case Phase::Press:
        if (m_key == step.keys.size()) {
            m_phase = Phase::Expect;
        } else if (!tourKeyPressedAt(step.keys.at(m_key), m_resolution)) {
            ++m_key;
        } else if (tourWaitMs(step.keys.at(m_key)) >= 0) {
            m_phase = Phase::Wait;
            m_settleClock.start();
        } else if (sendKey(true)) {
            m_phase = Phase::Release;
        }
        return;
    case Phase::Wait:
        if (m_settleClock.elapsed() >= tourWaitMs(step.keys.at(m_key))) {
            ++m_key;
            m_phase = Phase::Press;
        }
        return;
    case Phase::Release:
        // The release follows on the next turn of the event loop.
        if (sendKey(false)) {
            ++m_key;
            m_phase = Phase::KeySettle;
            m_settleClock.start();
        }
        return;
    case Phase::KeySettle:
        // The next key waits until the program has done what this one set
        // off, as a user watching the screen would.
        if (m_activity.quiet(s_keyQuietMs, false) || m_settleClock.elapsed() >= s_keyLimitMs)
            m_phase = Phase::Press;
        return;
    case Phase::Expect: {
        m_reached = expectationsHold(&m_unmet);
        if (!m_reached && m_stepClock.elapsed() <= step.waitMs)
            return;
        if (step.moving) {
            finishStep();
            return;
        }
        m_phase = Phase::Settle;
        m_settleClock.start();
        return;
    }
    case Phase::Settle:
        if (m_activity.quiet(s_stopQuietMs, true)) {
            finishStep();
        } else if (m_settleClock.elapsed() >= s_settleLimitMs) {
            qInfo("tour: step %d taken still busy: %s", m_step + 1, qPrintable(m_activity.busyWith(s_stopQuietMs, true)));
            finishStep();
        }
        return;
    }
}

void TourDriver::finishStep()
{
    const TourStep &step = m_route.at(m_step);
    QStringList unmet;
    const bool holds = expectationsHold(&unmet);

    // The keys must have changed something the step names: a request is
    // new by its nature, the rest is compared with the step's start.
    QStringList found{QStringLiteral("module=") + m_probe.read(QStringLiteral("module"))};
    bool changed = step.module != QLatin1String("-")
                   && found.constFirst() != QStringLiteral("module=") + m_before.value(QStringLiteral("module"));
    for (const TourExpectation &expectation : step.expectations) {
        const QString value = this->found(expectation);
        const bool request = expectation.subject == QLatin1String("request");
        found.append(expectation.subject + (request ? QLatin1Char('~') : QLatin1Char('=')) + value);
        changed =
            changed || (request && expectation.holdsFor(value)) || (!request && value != m_before.value(expectation.subject));
    }

    QStringList faults;
    QWidget *window = m_probe.mainWindow();
    if (window)
        faults = ScreenGeometry::windowFaults(window);
    QString result = QStringLiteral("ok");
    if (!m_reached || !holds) {
        result = QStringLiteral("timeout");
        faults =
            (holds ? QStringList{QStringLiteral("reached only after the wait: ") + m_unmet.join(QStringLiteral(", "))} : unmet)
            + faults;
    } else if (!changed) {
        result = QStringLiteral("unchanged");
        faults.prepend(QStringLiteral("the keys changed nothing the step names"));
    } else if (!faults.isEmpty()) {
        result = QStringLiteral("geometry");
    }

    const QString file = tourPictureFile(m_step + 1, step);
    const QImage image = picture();
    const bool saved = !image.isNull() && image.save(QDir(m_folder).filePath(file));
    QStringList expected{QStringLiteral("module=") + step.module};
    if (!step.expectations.isEmpty())
        expected.append(step.expectationText());
    const QString line = QStringList{QString::number(m_step + 1),
                                     cell(step.keys.join(QLatin1Char(' '))),
                                     step.module,
                                     cell(m_probe.read(QStringLiteral("module"))),
                                     result,
                                     saved ? file : QStringLiteral("-"),
                                     QString::number(m_stepClock.elapsed()),
                                     cell(expected.join(QStringLiteral("; "))),
                                     cell(found.join(QStringLiteral("; "))),
                                     cell(faults.join(QStringLiteral("; ")))}
                             .join(QLatin1Char('\t'));
    m_log.write(line.toUtf8() + '\n');
    m_log.flush();
    qInfo("tour: step %d %s", m_step + 1, qPrintable(line));
    beginStep();
}

// The main window with every other visible window drawn where it stands, as
// the user sees the screen.
QImage TourDriver::picture()
{
    QWidget *main = m_probe.mainWindow();
    if (!main)
        return QImage();
    QImage image = main->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QPainter painter(&image);
    const QPoint origin = main->mapToGlobal(QPoint(0, 0));
    const QWindowList order = QGuiApplication::topLevelWindows();
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWindow *window : order) {
        for (QWidget *widget : widgets) {
            if (widget != main && widget->windowHandle() == window && widget->isVisible() && widget->windowType() != Qt::ToolTip)
                painter.drawPixmap(widget->mapToGlobal(QPoint(0, 0)) - origin, widget->grab());
        }
    }
    return image;
}
