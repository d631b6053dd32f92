// Fuzz target for the service matrix: the bytes are split at lines "----"
// into the product offer's answer, the account states, the incompatible and
// the exclusive package lists and push lines. The answers are read into a
// controller, then every lookup, list, price and relation runs over what was
// read, and the push lines go to the controller.
#include "commerce/orvsdpservicecontroller.h"
#include "commerce/sdpservicestateinaccountstorage.h"
#include "infrastructure/loaders/orvpugixmldatastoragereader.h"
#include "infrastructure/storage/orvdatastorage.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>

#include <cstdint>

namespace {

void read(const QByteArray &answer, OrvDataStorage *storage)
{
    QByteArray bytes = answer;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    OrvPugiXmlDataStorageReader reader;
    reader.setStorage(storage);
    reader.read(&buffer, false, false);
}

void queryAll(OrvSDPServiceController &services)
{
    const QList<OrvDataStorageItem> all = services.serviceStorage()->selectData();
    QVector<int> ids;
    for (const OrvDataStorageItem &record : all)
        ids << record.valueAsInt("id", 0);
    ids << 0 << -1;
    for (int type = 0; type <= 22; ++type) {
        (void)services.services(Orv::SdpServiceType(type));
        (void)services.displayableServices(Orv::SdpServiceType(type));
    }
    (void)services.activeServices(QString(), false);
    (void)services.specialOffers(true);
    (void)services.specialOffers(false);
    (void)services.hiddenVodPackageIds();
    (void)services.abonementsDenyingReplay();
    (void)services.servicesOfferedForAutoPayments();
    (void)services.servicesWhichRequireResubscription();
    (void)services.totalSubscriptionFeeForActiveServices();
    (void)services.minPriceService(all);
    (void)services.selectServicesOrParentsAvailForSubscription(ids);
    (void)services.hasDelayedSubscriptionForAnyOf(ids);
    for (int kind = 0; kind <= 3; ++kind)
        (void)services.playbackManagementService(OrvSDPServiceController::PlaybackServiceTime(kind));
    for (const OrvDataStorageItem &record : all) {
        const int id = record.valueAsInt("id", 0);
        const Orv::SdpService service(record);
        (void)services.priceForService(record, true);
        (void)service.isDisplayable();
        (void)service.recommendationsOnSubscription();
        (void)service.canBeSubscribedViaParent();
        (void)services.displayableName(record);
        (void)services.requiredServicesFor(service);
        (void)services.childrenForService(id);
        (void)services.activeIncompatibleServices(id);
        (void)services.serviceExclusiveToActiveServices(id);
        (void)services.activeServicesForBundleGroup(record.valueAsString("bundledGrp"));
        (void)services.activeDiscountForService(id);
        (void)services.activeEndTime(OrvId(qint64(id)));
        for (const OrvDataStorageItem &entry : record.valueAsItemsList("ppv_prices")) {
            for (const OrvDataStorageItem &price : entry.valueAsItemsList("ppv_price")) {
                const QString externalId = price.valueAsString("externalId");
                (void)services.priceForPpvProgram(externalId);
                (void)services.isProgramAvailableInPpvAbonement(externalId);
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_service_matrix";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    Q_UNUSED(app);

    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<QByteArray> parts = input.split('\n');
    QList<QByteArray> sections{QByteArray()};
    for (const QByteArray &line : parts) {
        if (line.trimmed() == "----")
            sections << QByteArray();
        else
            sections.last() += line + '\n';
    }
    while (sections.size() < 5)
        sections << QByteArray();

    OrvSDPServiceController services(nullptr);
    services.createSchema();
    services.createIndexes();
    read(sections.at(0), services.serviceStorage());
    services.filterByDeviceIfEnabled(services.serviceStorage());
    read(sections.at(1), services.serviceStateStorage()->storage());
    read(sections.at(2), services.incompatibilityStorage());
    read(sections.at(3), services.exclusivityStorage());
    // A later state load: everything is recomputed from what was read.
    services.onServiceStatesLoaded(true);
    queryAll(services);
    for (const QByteArray &line : sections.at(4).split('\n'))
        services.onSDPNotification(QString::fromUtf8(line));
    services.setSubscribeStateToServices(QVector<int>{1, 2, 3}, true);
    services.setAutoProlongation(1, true);
    services.executePostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    queryAll(services);
    return 0;
}
