#include "vodscreens/purchaseoptionsmodule.h"

#include "infrastructure/helpers/orvwidgethelpers.h"
#include "vod/orvpurchaseoption.h"
#include "vodscreens/purchaseoptionswindow.h"
#include "vodscreens/purchaseoptionswindowmodel.h"

#include <QtCore/QPointer>

namespace Zu {
namespace Vod {
namespace Presentation {

class PurchaseOptionsModulePrivate
{
public:
    QPointer<PurchaseOptionsWindow> window;
    PurchaseOptionsWindowModel *model = nullptr;
};

PurchaseOptionsModule::PurchaseOptionsModule(Orv::SdpBonuses *bonuses, QObject *parent)
    : OrvApplicationModule(parent), d(new PurchaseOptionsModulePrivate)
{
    qRegisterMetaType<Orv::PurchaseOption>();
    setLogTag("PurchaseOptions:");
    setBlackoutEnabled(true);
    d->model = new PurchaseOptionsWindowModel(bonuses, this);
}

PurchaseOptionsModule::~PurchaseOptionsModule() = default;

PurchaseOptionsWindowModel *PurchaseOptionsModule::windowModel() const
{
    return d->model;
}

PurchaseOptionsWindow *PurchaseOptionsModule::window() const
{
    return d->window;
}

void PurchaseOptionsModule::onInitView(QWidget *parent)
{
    auto *window = new PurchaseOptionsWindow(d->model, parent);
    window->setObjectName(QStringLiteral("PurchaseOptionsWindow"));
    d->window = window;
    connect(window, &PurchaseOptionsWindow::buttonPressed, this, &PurchaseOptionsModule::exitAndInvokeCallback);
    // Closed as Back closes it: the opener gets no option.
    connect(window, &PurchaseOptionsWindow::closeRequested, this, &PurchaseOptionsModule::emitExit);
    setView(window);
}

void PurchaseOptionsModule::setOptions(const QList<Orv::PurchaseOption> &options)
{
    d->model->setOptions(options);
    if (d->window) {
        resizeToSizeHint(d->window);
        alignWidget(d->window, Qt::AlignHCenter | Qt::AlignVCenter);
    }
}

void PurchaseOptionsModule::exitAndInvokeCallback()
{
    // Closed first, so that the opener may open its next screen at once.
    const OrvCallback callback = callbackForResult();
    emitExit();
    const Orv::PurchaseOption option = d->model->currentOption();
    if (callback.isValid())
        callback.invoke(Q_ARG(Orv::PurchaseOption, option));
}

} // namespace Presentation
} // namespace Vod
} // namespace Zu

#include "moc_purchaseoptionsmodule.cpp"
