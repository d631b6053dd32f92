#ifndef ZU_PURCHASEDMOVIESMODULE_H
#define ZU_PURCHASEDMOVIESMODULE_H

#include "vodscreens/basemoviemodule.h"

namespace Zu {

namespace Vod {
namespace Presentation {
class PurchasedCategoriesBindingModel;
class PurchasedCategorizedMoviesModel;
} // namespace Presentation
} // namespace Vod

class PurchasedMoviesModulePrivate;

// What the account has bought, rented, preordered or put aside, by the
// purchased categories: movies in the movie grid, the categories holding
// serials in the serial and episode frames. An empty category shows its own
// text; choosing another category closes an open card and returns to the
// column; a card whose movie left the list closes with the focus in the
// content. The categories follow purchases only while the screen is
// active. GUI thread only.
class PurchasedMoviesModule : public BaseMovieModule
{
    Q_OBJECT
public:
    // Pseudo-keys fed to the controller.
    enum PurchasedInput {
        MovieLeftListInput = 7,
        OtherCategoryInput = 8
    };

    explicit PurchasedMoviesModule(QObject *parent = nullptr);
    ~PurchasedMoviesModule() override;

    Vod::Presentation::PurchasedCategorizedMoviesModel *purchasedModel() const;
    Vod::Presentation::PurchasedCategoriesBindingModel *categoriesModel() const;

public Q_SLOTS:
    void onCurrentModelReset() override;
    void onCurrentModelLayoutChanged();

protected:
    void onInitView(QWidget *parent) override;
    void onActivate() override;
    void onDeactivate() override;
    void updateTranslatedText() override;
    bool onInstructionReceived(const QString &instructions) override;
    void initControllerTransitions() override;
    int viewIndexForCategory(const QModelIndex &index) const override;
    void updateModuleAndWindowToCategory(const QModelIndex &index) override;

private:
    Q_DISABLE_COPY(PurchasedMoviesModule)
    Q_DECLARE_PRIVATE(PurchasedMoviesModule)
};

} // namespace Zu

#endif // ZU_PURCHASEDMOVIESMODULE_H
