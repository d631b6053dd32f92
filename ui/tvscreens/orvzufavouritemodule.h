#ifndef ORVZUFAVOURITEMODULE_H
#define ORVZUFAVOURITEMODULE_H

#include "app/core/orvapplicationmodule.h"

#include <memory>

class OrvNotificationEngine;
class OrvZuContentFrame;
class QModelIndex;

namespace Zu {
class ApplicationControllerInterface;
class NotificationFeedSource;
class PurchasedContentAccess;
} // namespace Zu

class OrvZuFavouriteModulePrivate;

// The user's personal section ("Favourite"): a category panel and, for the
// chosen category, its content frame (favourite channels and programmes,
// reminders, recordings, notifications, messages, questionnaires, uploads,
// the manual, bills and the purchased content), with a detail widget for
// the current row. Keys run a Mealy machine whose state (0 closed, 1
// categories, 2 list, 3 details) survives deactivation. Instructions:
// "showMessages", "showQuestionary", "showRecord", "showNotification" (each
// with an optional "id") and "showWatchList". It also carries the section's
// periodic notices, which the shell's scheduler invokes by slot name.
// Seams it reads (not owned; null: that category or step is absent): the
// application controller, the purchased content, the notification feed.
class OrvZuFavouriteModule : public OrvApplicationModule
{
    Q_OBJECT
public:
    explicit OrvZuFavouriteModule(QObject *parent = nullptr);
    // Null arguments: the program's (application context and services).
    OrvZuFavouriteModule(Zu::ApplicationControllerInterface *controller, Zu::PurchasedContentAccess *purchased,
                         Zu::NotificationFeedSource *feed, QObject *parent);
    ~OrvZuFavouriteModule() override;

    int currentCategoryId() const;
    // Null: the program's engine.
    void setNotificationEngine(OrvNotificationEngine *engine);

public Q_SLOTS:
    void showNotificationIfUnreadMessages();
    void showNotificationIfExpiringMoviesInWatchQueue();
    void showNotificationIfEstMoviesWillBeDeleted();
    void saveDisplayedEstMovies();
    // The upload id as text; the confirmation of the upload deletion calls it.
    void deleteUgcMovie(const QString &uploadId);

    void processControllerState(int state) override;
    void processControllerOutput(int output) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void onInitView(QWidget *parent) override;
    void onActivate() override;
    void onDeactivate() override;
    void onSuspend() override;
    void onResume() override;
    void updateTranslatedText() override;
    void onReadConfig(OrvConfig *config) override;
    void initControllerTransitions() override;
    int inputForController(int state, int key) override;
    bool onInstructionReceived(const QString &instructions) override;

private Q_SLOTS:
    void switchToCategorySelectedInWindow();
    void updateWindowHeader();
    void onCurrentModelReset();
    void onCurrentModelLayoutChanged();
    void onMessageActivated(const QModelIndex &index);
    void onMessageExited();
    void processButton(int id);
    void onUGCMovieAction(int id);

private:
    std::unique_ptr<OrvZuFavouriteModulePrivate> d;
    friend class OrvZuFavouriteModulePrivate;
};

#endif // ORVZUFAVOURITEMODULE_H
