#ifndef DETAILRECORDS_H
#define DETAILRECORDS_H

// Records of the details windows' tests: a channel guide around a frozen
// "now" served by the broadcast-TV source double through the real programme
// model, and the long texts of bad input.

#include "btvsourcedouble.h"
#include "core/orvtime.h"
#include "models/orvprogramlistmodel.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>

namespace DetailRecords {

// 2026-03-01 20:00 UTC; the tests run with TZ=UTC.
inline QDateTime now()
{
    return QDateTime(QDate(2026, 3, 1), QTime(20, 0), Qt::UTC);
}

// About 10 KB of Cyrillic with argument markers that must stay as they are.
inline QString longCyrillicText()
{
    QString text;
    while (text.size() < 5200)
        text += QStringLiteral("Съёмочная группа %1 провела три месяца в тайге, снимая жизнь медведей и рысей. ");
    return text;
}

inline QString longName()
{
    QString name;
    while (name.size() < 200)
        name += QStringLiteral("Очень длинное название передачи ");
    return name.left(200);
}

// Rows of channel 5, in this order: starts in 3900 s, runs now (started
// 10 minutes ago, 50 minutes left), ended an hour ago, starts in a year.
enum GuideRow {
    FutureRow = 0,
    RunningRow = 1,
    EndedRow = 2,
    NextYearRow = 3
};

class Guide
{
public:
    Guide()
    {
        orv_freezeTime(now());
        const qint64 t = now().toSecsSinceEpoch();
        // In ascending start order as the source keeps a guide.
        QList<OrvDataStorageItem> rows;
        rows << program(3, t - 7200, t - 3600, QStringLiteral("Новости"), QStringLiteral("Итоги дня."));
        rows << program(2, t - 600, t + 3000, QStringLiteral("Час суда"), longCyrillicText());
        rows << program(1, t + 3900, t + 7500, longName(), QStringLiteral("Documentary about the taiga."));
        rows << program(4, t + 365 * 86400, t + 365 * 86400 + 3600, QStringLiteral("New Year"), QString());
        source.guides[QStringLiteral("5")] = rows;
        source.flags[QStringLiteral("isChannelSubscribed")] = {5};
        model.setChannelId(QStringLiteral("5"));
    }
    ~Guide() { orv_unfreezeTime(); }

    QModelIndex index(GuideRow row) const
    {
        static const int order[] = {2, 1, 0, 3};
        return model.index(order[row], 0);
    }

    BtvSourceDouble source;
    OrvProgramListModel model;

private:
    static OrvDataStorageItem program(int id, qint64 start, qint64 end, const QString &name, const QString &description)
    {
        OrvDataStorageItem item = BtvSourceDouble::program(id, 5, start, end, name);
        if (!description.isEmpty())
            item.insert("desc", description);
        return item;
    }
};

} // namespace DetailRecords

#endif // DETAILRECORDS_H
