#ifndef ZU_MOVIESUBSCRIPTIONMODULE_H
#define ZU_MOVIESUBSCRIPTIONMODULE_H

#include "vodscreens/basemoviemodule.h"

namespace Zu {

class MovieSubscriptionModel;
class MovieSubscriptionModulePrivate;

// The content of the VOD subscriptions the account can take: per
// subscription its whole content (movies then serials), its new content and
// its serials. "OpenCategoryForContent" ("contentId") opens the first
// category holding a movie or serial; "showMovie", "showSeason" and
// "showSerial" open the item in its subscription's category. The categories
// are rebuilt on every activation and the shown one follows them; a list
// reloaded from outside keeps the viewer on the item they were on. GUI
// thread only.
class MovieSubscriptionModule : public BaseMovieModule
{
    Q_OBJECT
public:
    explicit MovieSubscriptionModule(QObject *parent = nullptr);
    ~MovieSubscriptionModule() override;

    MovieSubscriptionModel *subscriptionModel() const;

public Q_SLOTS:
    void requeryItemsFromCurrentCategory();
    void onCurrentModelReset() override;

protected:
    void onInitView(QWidget *parent) override;
    void onActivate() override;
    void onDeactivate() override;
    void updateTranslatedText() override;
    bool onInstructionReceived(const QString &instructions) override;
    int viewIndexForCategory(const QModelIndex &index) const override;
    void updateModuleAndWindowToCategory(const QModelIndex &index) override;

private:
    Q_DISABLE_COPY(MovieSubscriptionModule)
    Q_DECLARE_PRIVATE(MovieSubscriptionModule)
};

} // namespace Zu

#endif // ZU_MOVIESUBSCRIPTIONMODULE_H
