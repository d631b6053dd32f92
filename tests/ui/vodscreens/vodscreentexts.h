#ifndef VODSCREENTEXTS_H
#define VODSCREENTEXTS_H

// Price lists and options as the catalogue's rows make them, and the
// program's translations for the VOD screens' tests.

#include "infrastructure/storage/orvdatastorageitem.h"
#include "platform/typed/sdppricelist.h"
#include "platform/typed/sdpvodassettype.h"
#include "vod/orvpurchaseoption.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTranslator>

namespace VodScreenTexts {

inline Sdp::Vod::AssetTypePtr assetType(const QString &name, Sdp::Vod::AssetType::Format format, int externalId = -2)
{
    return Sdp::Vod::AssetType::Builder()
        .name(name)
        .externalId(externalId == -2 ? int(format) : externalId)
        .sortOrder(int(format))
        .format(format)
        .build();
}

// A usage-rule row: "VODPACKAGE" rents a movie, "ESTVODPACKAGE" sells it,
// "CONTENTBUNDLEPACKAGE" / "ESTCONTENTBUNDLEPACKAGE" the same for a season.
inline Sdp::PriceList priceList(int id, int price, const char *packageType, int duration, int availableDuration,
                                const Sdp::Vod::AssetTypePtr &asset = {})
{
    OrvDataStorageItem item(asset ? new Sdp::PriceListAttachedData(asset) : nullptr, nullptr);
    item.insert("id", id);
    item.insert("cur_price", price);
    item.insert("cur_duration", duration);
    item.insert("avail_duration", availableDuration);
    item.insert("usage_rule_type", QString::fromLatin1(packageType));
    if (asset)
        item.insert("cur_assetTypeExt", asset->externalId());
    return Sdp::PriceList(item);
}

// Installs the program's translations for the language while it lives.
class Language
{
public:
    bool use(const QString &language)
    {
        QCoreApplication::removeTranslator(&m_translator);
        return m_translator.load(QStringLiteral(":/core/ZuUI_lang_%1.qm").arg(language))
               && QCoreApplication::installTranslator(&m_translator);
    }
    ~Language() { QCoreApplication::removeTranslator(&m_translator); }

private:
    QTranslator m_translator;
};

} // namespace VodScreenTexts

#endif // VODSCREENTEXTS_H
