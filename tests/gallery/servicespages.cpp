// Pages of the side screens, in the "services" group: the pop-up and the
// tutorial banners with a picture, the language choice over the
// application window, and the online-video offer in its four modes.

#include "gallery.h"

#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "core/orvkeycodes.h"
#include "infrastructure/storage/orvmutabledataschema.h"
#include "models/orvstandarditemhelpers.h"
#include "models/orvstandarditemmodel.h"
#include "platform/typed/orvsdpbanner.h"
#include "platform/typed/sdpsdpdevice.h"
#include "services/plimwindow.h"
#include "services/tutorialbannermodule.h"
#include "services/zulanguageselector.h"
#include "services/zupopupbannermodule.h"
#include "widgets/windows/orvtextbrowserwindow.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtGui/QImage>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

#include <memory>

namespace {

using Gallery::Screen;

// A promotion picture: a dark stage with a spotlight.
QString servicesBannerPicture()
{
    QImage picture(800, 360, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient stage(0, 0, 0, 360);
    stage.setColorAt(0, QColor(QStringLiteral("#1d2b53")));
    stage.setColorAt(1, QColor(QStringLiteral("#7e2553")));
    painter.fillRect(picture.rect(), stage);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 236, 39, 150));
    painter.drawPolygon(QPolygon({QPoint(380, 0), QPoint(420, 0), QPoint(620, 360), QPoint(180, 360)}));
    painter.setBrush(QColor(QStringLiteral("#ff004d")));
    painter.drawEllipse(QPoint(400, 280), 90, 40);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return Gallery::servedFile(QStringLiteral("/promo/banners/karaoke_stage.png"), bytes);
}

OrvSdpBanner servicesBanner(const QString &name, const QString &description)
{
    OrvDataStorageItem item(new OrvMutableDataSchema);
    item.insert("id", 7);
    item.insert("name", name);
    item.insert("dsc", description);
    item.insert("logo6", QStringLiteral("file://") + servicesBannerPicture());
    item.insert("discr", QStringLiteral("GenreDictionary"));
    item.insert("c_id", 12);
    return OrvSdpBanner(item, QStringLiteral("interfaceId=VodStart"));
}

// The banner windows place themselves over the page.
void servicesOpen(OrvApplicationModule *module, QWidget *page)
{
    module->initView(page);
    module->view()->show();
    module->activate();
}

class PopupPagesRig : public QObject
{
public:
    explicit PopupPagesRig(QWidget *page) : QObject(page), module(nullptr)
    {
        Gallery::inRussian(this);
        servicesOpen(&module, page);
        module.passInstructions(QStringLiteral("instructions?interfaceId=VodStart"));
        module.setAutohideTimeout(24 * 3600 * 1000);
        // Without the promotions module the row is filled as it would be.
        OrvSdpBanner banner = servicesBanner(QStringLiteral("Караоке-вечеринка: 30 дней бесплатно"),
                                             QStringLiteral("Более 20 000 песен на русском и английском языках. "
                                                            "Пойте с друзьями каждый вечер — подключите пакет «Караоке» "
                                                            "и получите первый месяц в подарок."));
        insertBannerIntoModel(&banner, module.bannerModel());
        module.window()->setContentIndex(module.bannerModel()->index(0, 0));
    }
    ~PopupPagesRig() override { delete module.view(); }
    ZuPopupBannerModule module;
};

class TutorialPagesRig : public QObject
{
public:
    explicit TutorialPagesRig(QWidget *page) : QObject(page)
    {
        Gallery::inRussian(this);
        module.setBanner(servicesBanner(QStringLiteral("How to use your set-top box"),
                                        QStringLiteral("A five-minute video: the remote control, the programme guide, "
                                                       "pausing live TV and renting films.")));
        servicesOpen(&module, page);
    }
    ~TutorialPagesRig() override { delete module.view(); }
    Zu::TutorialBannerModule module;
};

class LanguageController : public Zu::ApplicationControllerInterface
{
public:
    QWidget *window = nullptr;
    QWidget *view() const override { return window; }
    Zu::DataModules *dataModules() override { return nullptr; }
    bool activateModuleForResult(const QString &, const OrvCallback &, const QString &) override { return false; }
};

class LanguagePagesRig : public QObject
{
public:
    explicit LanguagePagesRig(QWidget *page) : QObject(page), selector(nullptr)
    {
        Gallery::inRussian(this);
        controller.window = page;
        context.setAppController(&controller);
        setGlobalApplicationContext(&context);
        selector.showAvailableLanguages();
        setGlobalApplicationContext(nullptr);
    }
    ~LanguagePagesRig() override
    {
        delete selector.window();
        context.setAppController(nullptr);
    }
    LanguageController controller;
    Zu::ApplicationContext context;
    Zu::ZuLanguageSelector selector;
};

PlimWindow *plimWindow(QWidget *page, PlimWindow::Mode mode)
{
    Gallery::inRussian(page);
    auto *window = new PlimWindow(page);
    window->setGeometry(page->rect());
    if (mode == PlimWindow::StatusMode)
        window->setStatus(QCoreApplication::translate("PlimModule", "PLIM_PROMOCODE_ACTIVATED"), PlimWindow::SuccessIcon);
    if (mode == PlimWindow::PromocodeMode)
        window->setPromocode(QStringLiteral("PLIM-7Q4K-2026"));
    if (mode == PlimWindow::MigrationAfterRollbackMode)
        window->setMigrationAfterRollbackData({{QStringLiteral("00:1A:2B:3C:4D:5E"), QStringLiteral("770012345678"), QStringLiteral("4821")},
                                               {QStringLiteral("00:1a:2b:3c:4d:99"), QStringLiteral("770012345679"), QStringLiteral("9034")},
                                               {QStringLiteral("00:1a:2b:3c:4d:aa"), QStringLiteral("770012345680"), QStringLiteral("1177")}});
    window->setMode(mode);
    window->show();
    return window;
}

void popupPage(QWidget *page, const Screen &)
{
    auto *rig = new PopupPagesRig(page);
    Gallery::afterStyles([rig] { rig->module.window()->setFocus(); });
}
void tutorialPage(QWidget *page, const Screen &)
{
    auto *rig = new TutorialPagesRig(page);
    Gallery::afterStyles([rig] { rig->module.window()->setFocus(); });
}
void languagePage(QWidget *page, const Screen &)
{
    auto *rig = new LanguagePagesRig(page);
    Gallery::afterStyles([rig] { rig->selector.window()->setFocus(); });
}

Gallery::GroupPages servicesPages()
{
    Gallery::GroupPages pages{
        {QStringLiteral("services-popup-banner"), popupPage},
        {QStringLiteral("services-tutorial-banner"), tutorialPage},
        {QStringLiteral("services-language"), languagePage},
    };
    const QList<QPair<QString, PlimWindow::Mode>> modes{{QStringLiteral("status"), PlimWindow::StatusMode},
                                                        {QStringLiteral("promocode"), PlimWindow::PromocodeMode},
                                                        {QStringLiteral("migration"), PlimWindow::MigrationMode},
                                                        {QStringLiteral("rollback"), PlimWindow::MigrationAfterRollbackMode}};
    for (const auto &mode : modes) {
        const PlimWindow::Mode shown = mode.second;
        pages.append({QStringLiteral("services-plim-") + mode.first,
                      [shown](QWidget *page, const Screen &) { plimWindow(page, shown)->setFocus(); }});
    }
    return pages;
}

const bool servicesPagesRegistered = Gallery::registerPageGroup("services", servicesPages);

} // namespace
