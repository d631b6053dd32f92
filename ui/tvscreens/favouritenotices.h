#ifndef ZU_FAVOURITENOTICES_H
#define ZU_FAVOURITENOTICES_H

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QString>

class OrvDataStorageItem;
class OrvNotificationEngine;
class QObject;

namespace Zu {

// The personal section's periodic reminders: unread messages, watch-queue
// movies that end in one, two or three days, and purchased movies about to
// be deleted. Each check queues at most one notice on the engine (the
// program's unless given). The first two lead back into the section through
// the application controller's slot gotoFavouriteModule; the third offers
// to stop naming the same movies again, until the program ends.
class FavouriteNotices
{
public:
    // What the checks read; the favourites module answers from its models.
    class Source
    {
    public:
        virtual ~Source() = default;
        virtual bool hasUnreadMessages() const = 0;
        // The watch queue in order; "eDate" is the end of availability in
        // seconds since the epoch.
        virtual QList<OrvDataStorageItem> bookmarkedMovies() const = 0;
        virtual QList<OrvDataStorageItem> moviesToBeDeleted() const = 0;
        virtual QDate deletionDate(const OrvDataStorageItem &movie) const = 0;
    };

    // The module receives the deletion notice's actions (its slot
    // saveDisplayedEstMovies); neither is owned.
    FavouriteNotices(Source *source, QObject *module);
    ~FavouriteNotices();

    // Null: the program's engine.
    void setEngine(OrvNotificationEngine *engine);

    void showNotificationIfUnreadMessages();
    void showNotificationIfExpiringMoviesInWatchQueue();
    void showNotificationIfEstMoviesWillBeDeleted();
    void saveDisplayedEstMovies();

    QList<int> namedMovies() const { return m_named; }
    QList<int> dismissedMovies() const { return m_notAgain; }

private:
    OrvNotificationEngine *engine() const;
    void addNotificationAboutFavourite(const QString &title, const QString &text, const QString &instruction);

    Source *m_source;
    QPointer<QObject> m_module;
    QPointer<OrvNotificationEngine> m_engine;
    QList<int> m_named;
    QList<int> m_notAgain;
};

} // namespace Zu

#endif // ZU_FAVOURITENOTICES_H
