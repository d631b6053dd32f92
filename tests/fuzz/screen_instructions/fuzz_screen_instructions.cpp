// Fuzz target for the instruction strings of the account screens: the
// bytes go, as an instruction, to the card entry, the channel packages and
// recommended services pickers, the region selection, the services screen,
// the service card and the purchase-way selector, on an offscreen window; and, as an order id and a text, through the payment instruction
// the top-up screen builds and the reading every screen does, which must
// give back exactly what went in.
#include "settings/account/accountinstructions_p.h"
#include "settings/account/arbitrarycardpaymentmodule.h"
#include "settings/account/channelpackagesmodule.h"
#include "settings/account/locationmodule.h"
#include "settings/account/orvzuservicecardmodule.h"
#include "settings/account/orvzuservicemodule.h"
#include "settings/account/recommendedservicesmodule.h"
#include "settings/account/servicesubscriptionoptionsmodule.h"

#include "platform/typed/sdplocations.h"

#include "servicedoubles.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <cstdlib>

namespace {

struct ScreenInstructionsRig
{
    ScreenInstructionsRig()
        : locations(nullptr)
        , card(nullptr, nullptr)
        , packages(nullptr, &services, nullptr)
        , recommended(&services, nullptr)
        , location(&locations, nullptr)
        , accountServices(nullptr, nullptr)
        , serviceCard(nullptr, nullptr)
        , options(nullptr, nullptr)
    {
        window.resize(1280, 720);
        OrvDataStorageItem service;
        service.insert("id", 5);
        service.insert("name", QStringLiteral("Кино"));
        services.all.insert(QStringLiteral("CHANNELPACKAGE"), {service});
        for (OrvApplicationModule *module :
             {static_cast<OrvApplicationModule *>(&card), static_cast<OrvApplicationModule *>(&packages),
              static_cast<OrvApplicationModule *>(&recommended), static_cast<OrvApplicationModule *>(&location),
              static_cast<OrvApplicationModule *>(&accountServices), static_cast<OrvApplicationModule *>(&serviceCard),
              static_cast<OrvApplicationModule *>(&options)})
            module->initView(&window);
    }

    QWidget window;
    TestServiceControl services;
    Sdp::Locations locations;
    Zu::ArbitraryCardPaymentModule card;
    Zu::ChannelPackagesModule packages;
    Zu::RecommendedServicesModule recommended;
    Zu::LocationModule location;
    OrvZuServiceModule accountServices;
    OrvZuServiceCardModule serviceCard;
    Zu::ServiceSubscriptionOptionsModule options;
};

ScreenInstructionsRig *screenInstructionsRig()
{
    static int argc = 1;
    static char name[] = "fuzz_screen_instructions";
    static char *argv[] = {name, nullptr};
    static QApplication *app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    Q_UNUSED(app)
    static ScreenInstructionsRig *rig = new ScreenInstructionsRig;
    return rig;
}

void screenInstructionsCheck(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ScreenInstructionsRig *rig = screenInstructionsRig();
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString latin = QString::fromLatin1(reinterpret_cast<const char *>(data), qsizetype(size));

    for (const QString &instructions : {text, latin}) {
        rig->card.passInstructions(instructions);
        rig->packages.passInstructions(instructions);
        rig->recommended.passInstructions(instructions);
        rig->location.passInstructions(instructions);
        rig->accountServices.passInstructions(instructions);
        rig->serviceCard.passInstructions(instructions);
        rig->options.passInstructions(instructions);
    }

    // What goes into an instruction comes back as it went.
    uint32_t raw = 0;
    for (size_t i = 0; i < qMin<size_t>(size, 4); ++i)
        raw = (raw << 8) | data[i];
    const int amount = int(raw & 0x7fffffff);
    const QUrlQuery payment = Zu::AccountInstructions::query(Zu::AccountInstructions::paymentInstruction(amount, text));
    screenInstructionsCheck(Zu::AccountInstructions::item(payment, "cmd") == QLatin1String("DoPayment"));
    screenInstructionsCheck(Zu::AccountInstructions::decimal(Zu::AccountInstructions::item(payment, "amount"), -1) == amount);
    screenInstructionsCheck(Zu::AccountInstructions::item(payment, "orderId") == text);

    QUrlQuery texts;
    Zu::AccountInstructions::addItem(&texts, "text", latin);
    Zu::AccountInstructions::addItem(&texts, "serviceId", text);
    const QUrlQuery read = Zu::AccountInstructions::query(Zu::AccountInstructions::instruction(texts));
    screenInstructionsCheck(Zu::AccountInstructions::item(read, "text") == latin);
    screenInstructionsCheck(Zu::AccountInstructions::item(read, "serviceId") == text);

    // A decimal is digits only and reads back as written.
    const int parsed = Zu::AccountInstructions::decimal(text, -1);
    if (parsed != -1)
        screenInstructionsCheck(QString::number(parsed).rightJustified(text.size(), QLatin1Char('0')) == text);
    return 0;
}
