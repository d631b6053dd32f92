#include "tvscreens/favouritenotices.h"

#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <QtCore/QStringList>

#include <algorithm>
#include <iterator>

namespace Zu {

namespace {

const char FavouriteNoticesContext[] = "OrvZuFavouriteModule";
// Whole hours left that name a watch-queue movie: one, two and three days
// before its end with the hourly check.
const int WatchQueueWarningHours[] = {23, 47, 71};
const int FavouriteNoticeStart = 1;
const int FavouriteNoticeEnd = 60;
const int FavouriteNoticeRepeat = 15;

QString favouriteText(const char *text)
{
    return QCoreApplication::translate(FavouriteNoticesContext, text);
}

OrvLogMessage favouriteLog()
{
    return OrvLogMessage(OrvLog::Info, OrvLog::Core) << "[FAVOURITE]";
}

} // namespace

FavouriteNotices::FavouriteNotices(Source *source, QObject *module) : m_source(source), m_module(module) { }

FavouriteNotices::~FavouriteNotices() = default;

void FavouriteNotices::setEngine(OrvNotificationEngine *engine)
{
    m_engine = engine;
}

OrvNotificationEngine *FavouriteNotices::engine() const
{
    return m_engine ? m_engine.data() : OrvNotificationEngine::instance();
}

void FavouriteNotices::addNotificationAboutFavourite(const QString &title, const QString &text,
                                                      const QString &instruction)
{
    OrvNotificationEngine *notices = engine();
    if (!notices) {
        favouriteLog() << "no notification engine: notice dropped";
        return;
    }
    ApplicationContext *context = appContext();
    // The controller's slot takes the instruction back into the section.
    QObject *controller = context ? dynamic_cast<QObject *>(context->appController()) : nullptr;
    auto *notice = new OrvNotification(title, text);
    notice->addAction(favouriteText("GOTO"), instruction, controller, QByteArrayLiteral("gotoFavouriteModule"), true);
    notice->addAction(favouriteText("DISMISS"), QString(), false);
    notice->setStartTime(FavouriteNoticeStart);
    notice->setEndTime(FavouriteNoticeEnd);
    notice->setRepeatPeriod(FavouriteNoticeRepeat);
    notices->addNotification(notice);
}

void FavouriteNotices::showNotificationIfUnreadMessages()
{
    favouriteLog() << "Periodic check for unread messages.";
    if (!m_source || !m_source->hasUnreadMessages())
        return;
    favouriteLog() << "Unread messages found, display notification.";
    addNotificationAboutFavourite(favouriteText("UNREAD_MESSAGE_HEADER"), favouriteText("UNREAD_MESSAGES"),
                                  QStringLiteral("showMessages"));
}

void FavouriteNotices::showNotificationIfExpiringMoviesInWatchQueue()
{
    if (!m_source)
        return;
    const qint64 now = orv_currentDateTime().toSecsSinceEpoch();
    for (const OrvDataStorageItem &movie : m_source->bookmarkedMovies()) {
        bool ok = false;
        const qulonglong end = movie.value("eDate").toULongLong(&ok);
        if (!ok || now < 0 || end <= qulonglong(now))
            continue;
        const qulonglong hours = (end - qulonglong(now)) / 3600;
        if (std::find(std::begin(WatchQueueWarningHours), std::end(WatchQueueWarningHours), int(qMin(hours, 1000ULL)))
            == std::end(WatchQueueWarningHours))
            continue;
        favouriteLog() << "watch-queue movie" << movie.valueAsString("id") << "ends in" << hours << "h";
        addNotificationAboutFavourite(QCoreApplication::translate("QObject", "INFO"),
                                      favouriteText("YOU_HAVE_EXPIRED_IN_WATCHLIST?"), QStringLiteral("showWatchList"));
        return;
    }
}

void FavouriteNotices::showNotificationIfEstMoviesWillBeDeleted()
{
    m_named.clear();
    if (!m_source)
        return;
    QStringList names;
    OrvDataStorageItem firstNamed;
    for (const OrvDataStorageItem &movie : m_source->moviesToBeDeleted()) {
        const int id = movie.value("id").toInt();
        if (m_notAgain.contains(id))
            continue;
        if (m_named.isEmpty())
            firstNamed = movie;
        m_named << id;
        names << QLatin1Char('"') + movie.valueAsString("name") + QLatin1Char('"');
    }
    if (m_named.isEmpty())
        return;
    OrvNotificationEngine *notices = engine();
    if (!notices) {
        favouriteLog() << "no notification engine: deletion notice dropped";
        return;
    }
    // Dated by the first movie named, not the first of the list: that one
    // may have been dismissed.
    const QString date = QLocale().toString(m_source->deletionDate(firstNamed), QStringLiteral("d MMMM yyyy"));
    // One arg() with both values: a name holding "%1" or "%2" stays as it is.
    const QString text = favouriteText("PURCHASED_EST_MOVIES_FOR_DELETION_%1_%2").arg(names.join(QStringLiteral(", ")), date);
    auto *notice = new OrvNotification(QString(), text, OrvNotification::Highest);
    notice->addAction(favouriteText("REMIND_LATER"), m_module.data(), QByteArray(), true);
    notice->addAction(favouriteText("NOT_SHOW_AGAIN"), m_module.data(), QByteArrayLiteral("saveDisplayedEstMovies"), false);
    favouriteLog() << "purchased movies to be deleted:" << m_named.size();
    notices->addNotification(notice);
}

void FavouriteNotices::saveDisplayedEstMovies()
{
    m_notAgain << m_named;
}

} // namespace Zu
