// Fuzz target for JSON answers and stored credentials: the parser, the
// record conversions of the engines, the credential text and key-value
// texts. Conversions never nest records deeper than the limit.
#include "social/networks/orvfacebookengine.h"
#include "social/networks/orvmailruengine.h"
#include "social/networks/orvsocialauthorization.h"
#include "social/networks/orvsocialutils.h"
#include "social/networks/orvtwitterengine.h"
#include "social/networks/orvvkontakteengine.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstddef>
#include <cstdint>

namespace {

int fuzzSocialJsonDepth(const OrvDataStorageItem &item, int level)
{
    int deepest = level;
    for (const QByteArray &key : item.keys()) {
        for (const OrvDataStorageItem &child : item.valueAsItemsList(key.constData()))
            deepest = qMax(deepest, fuzzSocialJsonDepth(child, level + 1));
    }
    return deepest;
}

void fuzzSocialJsonCheck(const QList<OrvDataStorageItem> &records)
{
    for (const OrvDataStorageItem &record : records) {
        if (fuzzSocialJsonDepth(record, 1) > OrvSocial::MaxRecordDepth)
            __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QVariant answer = OrvSocial::parseJson(text);
    OrvDataStorageItem record;
    OrvSocial::mapToDataItem(record, answer.toMap(), {{QStringLiteral("from_name"), QStringLiteral("author")}}, QString());
    fuzzSocialJsonCheck({record});
    fuzzSocialJsonCheck(OrvSocial::dataItemList(answer.toList(), {}, {{QStringLiteral("x"), 1}}));
    fuzzSocialJsonCheck(OrvVkontakteEngine::userDataItemList(answer));
    fuzzSocialJsonCheck(OrvVkontakteEngine::postDataItemList(answer));
    fuzzSocialJsonCheck(OrvVkontakteEngine::newsDataItemList(answer));
    fuzzSocialJsonCheck(OrvVkontakteEngine::commentDataItemList(answer));
    fuzzSocialJsonCheck(OrvVkontakteEngine::groupDataItemList(answer));
    QList<OrvDataStorageItem> feed = OrvFacebookEngine::postDataItemList(answer);
    OrvFacebookEngine::markLikedPosts(feed, QStringLiteral("me"));
    fuzzSocialJsonCheck(feed);
    fuzzSocialJsonCheck({OrvFacebookEngine::postToDataItem(answer), OrvFacebookEngine::userToDataItem(answer)});
    QList<OrvDataStorageItem> stream = OrvMailRuEngine::postDataItemList(answer);
    OrvMailRuEngine::markLikedPosts(stream, QStringLiteral("555"));
    fuzzSocialJsonCheck(stream);
    fuzzSocialJsonCheck(OrvMailRuEngine::userDataItemList(answer));
    fuzzSocialJsonCheck({OrvTwitterEngine::tweetToDataItem(answer)});
    fuzzSocialJsonCheck(OrvTwitterEngine::tweetDataItemList(answer));
    fuzzSocialJsonCheck(OrvTwitterEngine::userDataItemList(answer));

    // Stored credentials: a text restores at most what it serializes to.
    OrvSocialAuthorization login;
    login.deserialize(text);
    OrvSocialAuthorization again;
    again.deserialize(login.serialize());
    if (!text.contains(QLatin1Char('&')) && login.isActive())
        __builtin_trap();
    if (again.userId() != login.userId() && !login.userId().contains(QLatin1Char('&')))
        __builtin_trap();
    const QVariantMap items = OrvSocial::stringToVariantMap(text, QStringLiteral("="), QStringLiteral("&"));
    for (auto it = items.constBegin(); it != items.constEnd(); ++it) {
        if (it.key().contains(QLatin1Char('&')) || it.value().toString().contains(QLatin1Char('=')))
            __builtin_trap();
    }
    return 0;
}
