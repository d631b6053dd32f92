// Fuzz target for news answers: any bytes are read as an RSS answer into the
// news list, and every role of every row is read; the list never holds more
// than its limit.
#include "models/zunewsmodel.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_rss_news";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    Q_UNUSED(app);

    const QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));
    for (int limit : {0, 3}) {
        Zu::NewsModel news;
        news.setItemCountLimit(limit);
        news.setRssData(body);
        if (limit > 0 && news.rowCount() > limit)
            __builtin_trap();
        for (int row = 0; row < news.rowCount(); ++row) {
            const QModelIndex index = news.index(row, 0);
            const QString fullText = index.data(Zu::NewsModel::FullTextRole).toString();
            if (fullText.contains(QLatin1String("<p>")) || fullText.contains(QLatin1String("</p>")))
                __builtin_trap();
            for (int role : {int(Qt::DisplayRole), 32, 33, 35})
                (void)index.data(role).toString();
            const QVariant date = index.data(Zu::NewsModel::PubDateRole);
            if (date.isValid() && date.metaType().id() != QMetaType::QDateTime)
                __builtin_trap();
        }
        if (news.index(news.rowCount(), 0).data().isValid())
            __builtin_trap();
    }
    return 0;
}
