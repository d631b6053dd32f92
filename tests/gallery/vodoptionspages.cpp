// Pages of the purchase options window and the preorder list, in the
// "vod-options" group: the options of a movie of the simulator's catalogue
// (rents in SD and HD, a sale, a bonus rent, a subscription) with the
// rouble and then the bonus option selected, no options at all, and the
// preorder price lists of the same movie.

#include "gallery.h"

#include "vod/orvpurchaseoption.h"
#include "vod/sdpvodassets.h"
#include "vodmodulerig.h"
#include "vodscreens/preorderoptionsmodule.h"
#include "vodscreens/purchaseoptionsmodule.h"
#include "vodscreens/purchaseoptionswindow.h"
#include "widgets/radiobuttonbox.h"
#include "widgets/windows/zuselectorwidget.h"

#include <QtTest/QTest>
#include <QtWidgets/QWidget>

namespace {

using Gallery::Screen;

QByteArray vodOptionsRule(int id, int assetType, int price, int duration)
{
    return "<row><id>" + QByteArray::number(id) + "</id><cur_id>" + QByteArray::number(id + 1000) + "</cur_id><cur_price>"
           + QByteArray::number(price) + "</cur_price><cur_assetTypeExt>" + QByteArray::number(assetType)
           + "</cur_assetTypeExt><cur_duration>" + QByteArray::number(duration) + "</cur_duration><avail_duration>"
           + QByteArray::number(duration > 0 ? duration * 3 : 0) + "</avail_duration></row>";
}

// The VOD module over the simulator's catalogue, loaded once: movie 1001
// rents in SD and HD and sells in SD; a bonus rent and a subscription join
// its options as the movie card adds them.
struct VodOptionsData
{
    VodModuleRig rig;
    QList<Orv::PurchaseOption> options;
    QList<Sdp::PriceList> preorders;
    bool loaded = false;
};

VodOptionsData *vodOptionsData()
{
    static VodOptionsData *data = nullptr;
    if (data) {
        // The options' dates are the catalogue's day, whatever clock other
        // pages left behind.
        orv_freezeTime(VodModuleRig::now());
        return data;
    }
    data = new VodOptionsData;
    VodModuleRig &rig = data->rig;
    if (!rig.start()) {
        qWarning("vod-options pages: the simulator did not start");
        return data;
    }
    rig.routes.movies[1001].vectors["packages"] = {1, 31};
    OrvDataStorageItem est;
    est.insert("id", 31);
    est.insert("type", QStringLiteral("ESTVODPACKAGE"));
    rig.factory.services->all[QStringLiteral("ESTVODPACKAGE")] << est;
    rig.routes.usageRules[1] = vodOptionsRule(7101, 2, 19900, 172800) + vodOptionsRule(7102, 1, 9900, 172800);
    rig.routes.usageRules[31] = vodOptionsRule(7131, 1, 29900, 0);
    if (!rig.load() || !rig.module->assetCache()->load(1001)
        || !QTest::qWaitFor([&rig] { return rig.module->assetCache()->hasAssets(1001); }, 10000)) {
        qWarning("vod-options pages: the catalogue did not load");
        return data;
    }
    const OrvDataStorageItem movie = rig.module->movie(OrvId(1001));
    data->options = rig.module->purchaseOptions(movie);
    data->options << Orv::PurchaseOption::Builder()
                         .type(Orv::PurchaseOption::ByBonus)
                         .id(76)
                         .price(1500)
                         .duration(172800)
                         .purchaseLevel(Sdp::RentLevel)
                         .contentType(Sdp::ContentMovie)
                         .build();
    data->options << Orv::PurchaseOption::Builder()
                         .type(Orv::PurchaseOption::SubscribeToService)
                         .id(900)
                         .price(39900)
                         .duration(2592000)
                         .purchaseLevel(Sdp::RentLevel)
                         .contentType(Sdp::ContentMovie)
                         .build();
    data->preorders = rig.module->priceListsForMovie(movie);
    data->loaded = true;
    return data;
}

void showOptions(QWidget *page, const QList<Orv::PurchaseOption> &options, bool bonusSelected)
{
    Gallery::inRussian(page);
    auto *module = new Zu::Vod::Presentation::PurchaseOptionsModule(nullptr, page);
    module->initView(page);
    Gallery::afterStyles([module, options, bonusSelected] {
        module->activate();
        module->setOptions(options);
        // The bonus rent is shown last.
        Zu::RadioButtonBox *box = module->window()->buttonBox();
        if (bonusSelected && box->buttonCount() > 0)
            box->setCurrentIndex(box->buttonCount() - 1);
        module->view()->show();
        box->setFocus();
    });
}

void roublePage(QWidget *page, const Screen &)
{
    showOptions(page, vodOptionsData()->options, false);
}

void bonusPage(QWidget *page, const Screen &)
{
    showOptions(page, vodOptionsData()->options, true);
}

void emptyPage(QWidget *page, const Screen &)
{
    showOptions(page, {}, false);
}

void preorderPage(QWidget *page, const Screen &)
{
    Gallery::inRussian(page);
    VodOptionsData *data = vodOptionsData();
    auto *module = new Zu::Vod::Presentation::PreorderOptionsModule(page);
    module->initView(page);
    module->setOptions(data->preorders);
    module->setStartTime(VodModuleRig::now().addDays(18));
    Gallery::afterStyles([module] {
        QEvent retranslate{QEvent::Type(OrvApplicationModule::RetranslateEvent)};
        QCoreApplication::sendEvent(module, &retranslate);
        module->activate();
        module->view()->show();
        module->view()->setFocus();
    });
}

Gallery::GroupPages vodOptionsPages()
{
    return {
        {QStringLiteral("vod-options-rouble"), roublePage},
        {QStringLiteral("vod-options-bonus"), bonusPage},
        {QStringLiteral("vod-options-empty"), emptyPage},
        {QStringLiteral("vod-options-preorder"), preorderPage},
    };
}

} // namespace

const bool vodOptionsPagesRegistered = Gallery::registerPageGroup("vod-options", vodOptionsPages);
