#include "vodscreens/purchasedmoviesmodule.h"

#include "catalogue/views/orvserialframecontroller.h"
#include "catalogue/views/vodviewfactory.h"
#include "widgets/orvzucontentinfoframe.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "models/orvvodlistmodel.h"
#include "models/vodmodel.h"
#include "platform/typed/sdpseason.h"
#include "vod/orvsdpvodmodule.h"
#include "vodscreens/basemoviemodule_p.h"
#include "vodscreens/purchasedcategoriesbindingmodel.h"
#include "vodscreens/purchasedcategorizedmoviesmodel.h"
#include "vodscreens/vodcatalog.h"
#include "widgets/composites/orvzumoviedetailswindow.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"

#include <QtCore/QCoreApplication>

using Zu::Vod::Presentation::Category;
using Zu::Vod::Presentation::PurchasedCategoriesBindingModel;
using Zu::Vod::Presentation::PurchasedCategorizedMoviesModel;

namespace Zu {

class PurchasedMoviesModulePrivate : public BaseMovieModulePrivate
{
public:
    ~PurchasedMoviesModulePrivate() override;

    void init();
    Category currentCategory() const;
    void showSerialsOfCategory(const Category &category);
    void showInfoTextIfNeeded();

    PurchasedCategorizedMoviesModel *purchasedModel = nullptr;
    PurchasedCategoriesBindingModel *bindingModel = nullptr;

private:
    Q_DECLARE_PUBLIC(PurchasedMoviesModule)
};

PurchasedMoviesModulePrivate::~PurchasedMoviesModulePrivate()
{
    // The column reads the categories: it goes first.
    delete bindingModel;
}

void PurchasedMoviesModulePrivate::init()
{
    Q_Q(PurchasedMoviesModule);
    purchasedModel = new PurchasedCategorizedMoviesModel(dynamic_cast<Vod::VodCatalog *>(vodCatalog), q);
    bindingModel = new PurchasedCategoriesBindingModel(purchasedModel);
    vodModel->setPurchasedSourceModel(purchasedModel);
}

Category PurchasedMoviesModulePrivate::currentCategory() const
{
    const int row = purchasedModel->indexOfCategory(currentCategoryId.toInt());
    return currentCategoryId.isValid() ? purchasedModel->categoryAt(row) : Category();
}

void PurchasedMoviesModulePrivate::showSerialsOfCategory(const Category &category)
{
    if (!serialController || !category.containsSerials)
        return;
    // The serial frame lists the category's movies followed by its serials;
    // a season stands for its serial.
    QList<OrvDataStorageItem> movies;
    QList<int> serialIds;
    for (const OrvDataStorageItem &item : category.content) {
        const int type = OrvSDPVodModule::contentType(item);
        const int serial = type == OrvSDPVodModule::SerialContent ? item.valueAsInt("id", -1)
            : type == OrvSDPVodModule::SeasonContent             ? Sdp::Season(item).serialId()
                                                                 : -1;
        if (type != OrvSDPVodModule::SerialContent && type != OrvSDPVodModule::SeasonContent)
            movies << item;
        else if (serial > 0 && !serialIds.contains(serial))
            serialIds << serial;
    }
    serialController->setSerialFilterType(2);
    serialController->serialModel()->setContentItems(movies);
    serialController->setSerialIds(serialIds);
    serialController->serialModel()->updateData();
}

void PurchasedMoviesModulePrivate::showInfoTextIfNeeded()
{
    if (!window)
        return;
    const bool empty = window->isActiveViewEmpty();
    window->setInfoTextVisible(empty);
    if (empty && window->currentCategoryIndex().isValid())
        window->setInfoText(currentCategory().infoText);
}

PurchasedMoviesModule::PurchasedMoviesModule(QObject *parent) : BaseMovieModule(*new PurchasedMoviesModulePrivate, parent)
{
    Q_D(PurchasedMoviesModule);
    setLogTag("PURCHASED_MOVIES_MODULE");
    d->init();
}

PurchasedMoviesModule::~PurchasedMoviesModule() = default;

Vod::Presentation::PurchasedCategorizedMoviesModel *PurchasedMoviesModule::purchasedModel() const
{
    Q_D(const PurchasedMoviesModule);
    return d->purchasedModel;
}

Vod::Presentation::PurchasedCategoriesBindingModel *PurchasedMoviesModule::categoriesModel() const
{
    Q_D(const PurchasedMoviesModule);
    return d->bindingModel;
}

void PurchasedMoviesModule::onCurrentModelReset()
{
    Q_D(PurchasedMoviesModule);
    BaseMovieModule::onCurrentModelReset();
    d->showInfoTextIfNeeded();
}

void PurchasedMoviesModule::onCurrentModelLayoutChanged()
{
    Q_D(PurchasedMoviesModule);
    if (d->detailsWindow && !d->detailsWindow->contentIndex().isValid() && isControllerEnabled())
        processControllerKey(MovieLeftListInput);
    d->showInfoTextIfNeeded();
}

void PurchasedMoviesModule::onInitView(QWidget *parent)
{
    Q_D(PurchasedMoviesModule);
    BaseMovieModule::onInitView(parent);
    d->createGroupController();
    d->createSerialController();
    d->window->setDontEmitCategorySelectedWhenInvisible(false);
    d->window->setCategoryModel(d->bindingModel);
    d->setSerialSeasonFrame(createSerialOrPurchasedSeasonView(d->window));
    d->setEpisodeFrame(createPurchasedEpisodeView(d->window));
    connect(d->window, &OrvZuCategorizedContentWindow::activeModelLayoutChanged, this,
            &PurchasedMoviesModule::onCurrentModelLayoutChanged);
    // The serial frame lists the selected category's serials anew when its
    // content changes.
    const auto refreshSerials = [d]() {
        if (d->purchasedModel->selectedCategoryId() == d->currentCategoryId.toInt())
            d->showSerialsOfCategory(d->currentCategory());
    };
    connect(d->purchasedModel, &PurchasedCategorizedMoviesModel::contentInSelectedCategoryUpdated, this, refreshSerials);
    connect(d->purchasedModel, &PurchasedCategorizedMoviesModel::contentInSelectedCategoryReloaded, this, refreshSerials);
}

void PurchasedMoviesModule::onActivate()
{
    Q_D(PurchasedMoviesModule);
    d->purchasedModel->activate();
    BaseMovieModule::onActivate();
    d->showInfoTextIfNeeded();
}

void PurchasedMoviesModule::onDeactivate()
{
    Q_D(PurchasedMoviesModule);
    BaseMovieModule::onDeactivate();
    d->purchasedModel->deactivate();
}

void PurchasedMoviesModule::updateTranslatedText()
{
    Q_D(PurchasedMoviesModule);
    if (d->window)
        d->window->setCategoryHeader(QCoreApplication::translate("Zu::PurchasedMoviesModule", "PurchasedMovies"),
                                     QCoreApplication::translate("QObject", "CATEGORIES"));
    d->purchasedModel->updateLanguage();
    // The screen's header names the current category in the new language too.
    updateWindowHeader();
}

bool PurchasedMoviesModule::onInstructionReceived(const QString &instructions)
{
    Q_D(PurchasedMoviesModule);
    const bool handled = BaseMovieModule::onInstructionReceived(instructions);
    // The purchases are listed already: a link to an empty category leaves
    // the focus in the column, where it shows, as the keys would.
    if (isControllerEnabled() && controller()->currentState() == ContentState && d->window && d->window->isActiveViewEmpty())
        processControllerKey(ResetNoticeInput);
    return handled;
}

void PurchasedMoviesModule::initControllerTransitions()
{
    BaseMovieModule::initControllerTransitions();
    OrvMealyMachine *machine = controller();
    machine->addTransition(DetailsState, OtherCategoryInput, CategoryState, OrvMealyMachine::NoOutput);
    machine->addTransition(DetailsState, MovieLeftListInput, ContentState, OrvMealyMachine::NoOutput);
}

int PurchasedMoviesModule::viewIndexForCategory(const QModelIndex &index) const
{
    Q_D(const PurchasedMoviesModule);
    if (!index.isValid())
        return MovieView;
    const int row = d->purchasedModel->indexOfCategory(index.data(CategoryIdRole).toInt());
    return d->purchasedModel->categoryAt(row).containsSerials ? d->lastSerialViewIndex() : int(MovieView);
}

void PurchasedMoviesModule::updateModuleAndWindowToCategory(const QModelIndex &index)
{
    Q_D(PurchasedMoviesModule);
    BaseMovieModule::updateModuleAndWindowToCategory(index);
    const int id = d->currentCategoryId.toInt();
    if (d->currentCategoryId.isValid() && id != d->purchasedModel->selectedCategoryId()) {
        d->purchasedModel->setSelectedCategoryId(id);
        d->showSerialsOfCategory(d->currentCategory());
        if (isControllerEnabled())
            processControllerKey(OtherCategoryInput);
    }
    d->showInfoTextIfNeeded();
}

} // namespace Zu

#include "moc_purchasedmoviesmodule.cpp"
