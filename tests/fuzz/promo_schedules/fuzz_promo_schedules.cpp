// Fuzz target for the promotions: the bytes are split at lines "----" into
// the schedules' answer, the banners' answer and lines of analytics text.
// The answers are read into a promotions module; on a fixed clock a bundle
// of every place named (and of the two fixed places) chooses its schedule
// and rotates once; every banner's link and analytics text is built, and a
// promotion link is read from each analytics text and each line.
#include "commerce/orvpromobundleobject.h"
#include "commerce/orvsdppromomodule.h"
#include "core/orvtime.h"
#include "infrastructure/loaders/orvpugixmldatastoragereader.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "platform/typed/orvsdpbanner.h"
#include "platform/typed/sdppromolinkedcontent.h"
#include "platform/typed/sdppromotionlink.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QModelIndex>
#include <QtCore/QSet>

#include <cstdint>

namespace {

// Even ids exist in every catalogue.
class FuzzPromoContent : public Sdp::Promo::LinkedContent
{
public:
    bool isMovieExists(int movieId) const override { return movieId % 2 == 0; }
    QString movieDescription(int movieId, const QModelIndex &) const override
    {
        return movieId % 2 == 0 ? QStringLiteral("movie") : QString();
    }
    bool hasChannel(int channelId) const override { return channelId % 2 == 0; }
    bool hasForm(int formId) const override { return formId % 2 == 0; }
};

void readPromoAnswer(const QByteArray &answer, OrvDataStorage *storage, const QString &rootElement)
{
    QByteArray bytes = answer;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    OrvPugiXmlDataStorageReader reader;
    reader.setRootElement(rootElement);
    reader.setAutoClean(true);
    reader.setStorage(storage);
    reader.read(&buffer, false, false);
    storage->updateIndexesIfNeeded();
}

void checkBanner(const OrvSdpBanner &banner)
{
    (void)banner.contentType();
    (void)banner.linkedObjectType();
    (void)banner.hasValidLink();
    (void)banner.bannerOrContentDescription(QModelIndex());
    const Sdp::Analytics::PromotionLink link(banner.analyticLink());
    if (link.analyticLink() != banner.analyticLink())
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_promo_schedules";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    Q_UNUSED(app);
    static FuzzPromoContent content;
    Sdp::Promo::LinkedContent::setInstance(&content);
    orv_freezeTime(QDateTime(QDate(2026, 3, 2), QTime(12, 0)));

    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    QList<QByteArray> sections{QByteArray()};
    for (const QByteArray &line : input.split('\n')) {
        if (line.trimmed() == "----")
            sections << QByteArray();
        else
            sections.last() += line + '\n';
    }
    while (sections.size() < 3)
        sections << QByteArray();

    OrvSDPPromoModule module(nullptr);
    readPromoAnswer(sections.at(0), module.scheduleStorage(), QString());
    readPromoAnswer(sections.at(1), module.promoItemStorage(), QStringLiteral("promos"));

    QSet<QString> places{QStringLiteral("VodStart"), QStringLiteral("startTutorial")};
    for (const OrvDataStorageItem &schedule : module.shedulesForInterfaceId(QString()))
        places.insert(schedule.valueAsString("interfaceId"));
    for (const QString &place : places) {
        OrvPromoBundleObject bundle(&module, nullptr);
        bundle.setInterfaceId(place);
        bundle.start();
        if (bundle.rotationList().size() > OrvPromoBundleObject::MaxRotationLength)
            __builtin_trap();
        checkBanner(bundle.currentBanner());
        bundle.invalidateCurrentItem();
        checkBanner(bundle.currentBanner());
        bundle.stop();
        (void)module.hasUnreadPopupBanner(place);
    }
    checkBanner(module.bannerToTutorialMovie());
    for (const OrvDataStorageItem &record : module.promoItemStorage()->selectData()) {
        checkBanner(OrvSdpBanner(record, QStringLiteral("interfaceId=fuzz")));
        (void)module.promoItemForId(record.valueAsInt("id"));
        module.packageSubscriptionChanged(OrvSDPServiceControllerEvent(0, record.valueAsInt("c_id")));
    }
    for (const QByteArray &line : sections.at(2).split('\n')) {
        const Sdp::Analytics::PromotionLink link{QString::fromUtf8(line)};
        (void)link.isValid();
    }
    orv_unfreezeTime();
    return 0;
}
