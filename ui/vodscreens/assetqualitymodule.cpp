#include "vodscreens/assetqualitymodule.h"

#include "app/core/applicationcontext.h"
#include "app/core/datamodules.h"
#include "catalogue/episodelayouts.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "infrastructure/loaders/orvasynctaskresult.h"
#include "platform/typed/sdpbackendgateway.h"
#include "toolkit/orvsubwindowmanager.h"
#include "toolkit/orvuihelpers.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/renders.h"
#include "vod/orvsdpvodmodule.h"
#include "vod/sdpvodassets.h"
#include "vodscreens/assetqualitymodel.h"
#include "widgets/windows/zuselectorwidget.h"

#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>
#include <QtGui/QKeyEvent>

namespace Zu {

namespace {

// Tells the user how the platform took the grade; the screen may be gone
// by then, the texts are its own.
class GradeAnswer : public Orv::AsyncTaskResult::Listener
{
public:
    void onReady(Orv::AsyncTaskResult *result) override
    {
        if (result && !result->hasError())
            addNotification(AssetQualityModule::tr("RATING_ACCEPTED"), AssetQualityModule::tr("SUCCESS_INFO_TEXT"));
        else
            addNotification(AssetQualityModule::tr("RATING_NOT_SENT"), AssetQualityModule::tr("RATING_NOT_SENT_TEXT"));
    }
};

} // namespace

class AssetQualityModulePrivate
{
public:
    AssetQualityModule::Parts parts;
    AssetQualityModel *model = nullptr;
    QPointer<ZuSelectorWidget> selector;
    int movieId = 0;

    // True when the command went out.
    bool rateAsset(const QModelIndex &index);
    // The selector as large as its question and grades, inside the safe area.
    void fitSelector();
};

void AssetQualityModulePrivate::fitSelector()
{
    if (selector && selector->parentWidget())
        selector->fitToContents(safeContentsRect(selector->parentWidget()));
}

bool AssetQualityModulePrivate::rateAsset(const QModelIndex &index)
{
    Sdp::Vod::AssetCache *cache = parts.vodModule ? parts.vodModule->assetCache() : nullptr;
    Sdp::Vod::AssetBundle *bundle = cache ? cache->assetBundleFor(movieId) : nullptr;
    if (!bundle || !bundle->hasContentAssets() || !index.isValid() || !parts.gateway)
        return false;
    const int grade = index.data(AssetQualityModel::IdRole).toInt();
    Orv::AsyncTaskResult *result = parts.gateway->setAssetQuality(bundle->firstContentAsset().id(), grade);
    if (!result)
        return false;
    result->ownListener(new GradeAnswer);
    return true;
}

AssetQualityModule::Parts AssetQualityModule::programParts()
{
    Parts parts;
    if (ApplicationContext *context = appContext()) {
        parts.vodModule = context->vodModule();
        parts.dataModules = context->dataModules();
        parts.gateway = parts.dataModules ? parts.dataModules->backendGateway() : nullptr;
    }
    return parts;
}

AssetQualityModule::AssetQualityModule(QObject *parent)
    : AssetQualityModule(programParts(), parent)
{ }

AssetQualityModule::AssetQualityModule(const Parts &parts, QObject *parent)
    : OrvApplicationModule(parent)
    , d(std::make_unique<AssetQualityModulePrivate>())
{
    d->parts = parts;
    d->model = new AssetQualityModel(parts.dataModules, this);
    setBlackoutEnabled(true);
}

AssetQualityModule::~AssetQualityModule() = default;

int AssetQualityModule::movieId() const
{
    return d->movieId;
}

AssetQualityModel *AssetQualityModule::model() const
{
    return d->model;
}

ZuSelectorWidget *AssetQualityModule::selector() const
{
    return d->selector;
}

void AssetQualityModule::onInitView(QWidget *parent)
{
    auto *selector = new ZuSelectorWidget(parent, Qt::SubWindow);
    selector->setItemRender(
        Renders::createRender(selector, initAssetQualityRender, QStringLiteral("AssetQualityRender")));
    selector->setObjectName(QStringLiteral("AssetQualityModule_ZuSelectorWidget"));
    selector->enableDifferentItemSizes();
    selector->installEventFilter(this);
    selector->setModel(d->model);
    setFocusInSubWindow(selector);
    d->selector = selector;
    setView(selector);
}

bool AssetQualityModule::onInstructionReceived(const QString &instructions)
{
    const QUrlQuery query{QUrl(instructions)};
    d->movieId = query.queryItemValue(QStringLiteral("movieId"), QUrl::FullyDecoded).toInt();
    // The grades may have loaded since the last opening.
    d->model->reload();
    if (d->selector) {
        if (!d->selector->currentIndex().isValid() && d->model->rowCount() > 0)
            d->selector->setCurrentIndex(d->model->index(0, 0));
        d->fitSelector();
    }
    return true;
}

void AssetQualityModule::updateTranslatedText()
{
    // The question heads the grades it asks for.
    if (!d->selector)
        return;
    d->selector->setHeaderText(tr("INFO_TEXT"));
    if (d->selector->isVisible())
        d->fitSelector();
}

bool AssetQualityModule::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Return) {
        if (!d->rateAsset(d->selector ? d->selector->currentIndex() : QModelIndex()))
            addNotification(tr("RATING_NOT_SENT"), tr("RATING_NOT_SENT_TEXT"));
        emitExit();
        return true;
    }
    return OrvApplicationModule::eventFilter(watched, event);
}

} // namespace Zu

#include "moc_assetqualitymodule.cpp"
