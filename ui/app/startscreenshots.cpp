#include "app/startscreenshots.h"

#include "app/applicationcontroller.h"
#include "core/orvlogmessage.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QEvent>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QDialog>
#include <QtWidgets/QWidget>

namespace {

// Notices and dialogs appear after a short animation.
const int s_screenshotSettleMs = 1000;

QString screenshotFileWord(const QString &what)
{
    QString word = what;
    word.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]+")), QStringLiteral("-"));
    return word;
}

} // namespace

namespace Zu {

StartScreenshots::StartScreenshots(QWidget *window, ApplicationController *controller, const QString &folder,
                                   bool exitWhenPaused, QObject *parent)
    : QObject(parent), m_window(window), m_folder(folder), m_exitWhenPaused(exitWhenPaused)
{
    QDir().mkpath(folder);
    connect(controller, &ApplicationController::loadStateChanged, this, [this](int state) {
        saveLater(QStringLiteral("state-%1-%2")
                      .arg(state)
                      .arg(QString::fromLatin1(ApplicationController::nameForLoadState(state))));
        // The chain's end: the first screen, once it has settled.
        if (state == ApplicationController::Loaded)
            saveLastAndExit(QStringLiteral("first-screen"));
    });
    connect(controller, &ApplicationController::startChainPaused, this,
            [this](const QString &reason) { saveLastAndExit(QStringLiteral("waits-") + reason); });
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

StartScreenshots::~StartScreenshots() = default;

bool StartScreenshots::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->isWindow())
            saveLater(QStringLiteral("shown-") + (widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                                                   : widget->objectName()));
    }
    return QObject::eventFilter(watched, event);
}

void StartScreenshots::saveLastAndExit(const QString &what)
{
    saveLater(what, s_screenshotSettleMs);
    if (!m_exitWhenPaused || m_exiting)
        return;
    m_exiting = true;
    // After the last picture; also ends a dialog's own loop.
    QTimer::singleShot(s_screenshotSettleMs + 100, this, [] { QCoreApplication::exit(0); });
}

void StartScreenshots::saveLater(const QString &what, int delayMs)
{
    QTimer::singleShot(delayMs, this, [this, what] { save(what); });
}

bool StartScreenshots::save(const QString &what)
{
    if (!m_window)
        return false;
    QPixmap picture = m_window->grab();
    QPainter painter(&picture);
    const QPoint origin = m_window->mapToGlobal(QPoint(0, 0));
    for (QDialog *dialog : m_window->findChildren<QDialog *>()) {
        if (dialog->isVisible())
            painter.drawPixmap(dialog->mapToGlobal(QPoint(0, 0)) - origin, dialog->grab());
    }
    painter.end();
    const QString path =
        QDir(m_folder).filePath(QStringLiteral("%1-%2.png").arg(++m_count, 2, 10, QLatin1Char('0')).arg(screenshotFileWord(what)));
    const bool saved = picture.save(path);
    OrvLogMessage(saved ? OrvLog::Info : OrvLog::Warning, OrvLog::Gui) << (saved ? "screenshot" : "cannot write screenshot") << path;
    return saved;
}

} // namespace Zu

#include "moc_startscreenshots.cpp"
