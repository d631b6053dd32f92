#include "vodscreens/preorderoptionsmodule.h"

#include "catalogue/views/vodviewfactory.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvsubwindowmanager.h"
#include "vodscreens/preorderoptionsmodel.h"
#include "widgets/windows/zuselectorwidget.h"

#include <QtCore/QPointer>

namespace Zu {
namespace Vod {
namespace Presentation {

class PreorderOptionsModulePrivate
{
public:
    // The window as large as its texts and rows, inside the safe area.
    void fitWindow();

    QPointer<ZuSelectorWidget> window;
    PreorderOptionsModel *model = nullptr;
};

void PreorderOptionsModulePrivate::fitWindow()
{
    if (window && window->parentWidget())
        window->fitToContents(safeContentsRect(window->parentWidget()));
}

PreorderOptionsModule::PreorderOptionsModule(QObject *parent) : OrvApplicationModule(parent), d(new PreorderOptionsModulePrivate)
{
    qRegisterMetaType<Sdp::PriceList>();
    setLogTag("PreorderOptions:");
    setBlackoutEnabled(true);
    d->model = new PreorderOptionsModel(this);
}

PreorderOptionsModule::~PreorderOptionsModule() = default;

PreorderOptionsModel *PreorderOptionsModule::model() const
{
    return d->model;
}

ZuSelectorWidget *PreorderOptionsModule::window() const
{
    return d->window;
}

void PreorderOptionsModule::onInitView(QWidget *parent)
{
    ZuSelectorWidget *window = createPurchaseOptionsWindow(parent);
    window->setObjectName(QStringLiteral("PreorderOptionsWindow"));
    window->setModel(d->model);
    d->window = window;
    setView(window);
    setFocusInSubWindow(window);
    connect(window, &ZuSelectorWidget::activated, this, &PreorderOptionsModule::onOptionActivated);
}

void PreorderOptionsModule::onActivate()
{
    d->fitWindow();
}

void PreorderOptionsModule::updateTranslatedText()
{
    if (!d->window)
        return;
    d->window->setHeaderText(tr("PREORDER_OPTIONS"));
    d->window->setInfoText(tr("PREORDER_OPTIONS_SUBHEADER"));
    // The texts of another language take another size.
    if (d->window->isVisible())
        d->fitWindow();
}

void PreorderOptionsModule::setOptions(const QList<Sdp::PriceList> &priceLists)
{
    d->model->setOptions(priceLists);
}

void PreorderOptionsModule::setStartTime(const QDateTime &startTime)
{
    d->model->setStartTime(startTime);
}

void PreorderOptionsModule::onOptionActivated(const QModelIndex &index)
{
    // Closed first, so that the opener may open its next screen at once.
    const OrvCallback callback = callbackForResult();
    emitExit();
    const Sdp::PriceList priceList = d->model->optionForIndex(index);
    if (callback.isValid())
        callback.invoke(Q_ARG(Sdp::PriceList, priceList));
}

} // namespace Presentation
} // namespace Vod
} // namespace Zu

#include "moc_preorderoptionsmodule.cpp"
