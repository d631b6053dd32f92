// The upload info block: the quota and the description are read from the
// index only when painting, the six texts are stacked under each other (the
// quota ones only when there is a quota, the description's heading only over
// a description) and the description is cut to whole lines above the bottom.

#include "tvscreens/widgets/orvzuugcinfowidget.h"
#include "tvscreens/widgets/orvzuugcinfowidget_p.h"

#include <QtCore/QLocale>
#include <QtGui/QFontMetrics>
#include <QtGui/QStandardItemModel>
#include <QtTest/QTest>

using Private = OrvZuUGCInfoWidgetPrivate;

namespace {

enum : int {
    DescriptionRole = 4,
    TotalRole = 16,
    UsedRole = 17
};

const QMargins UgcMargins(10, 12, 10, 6);

// Counts reads, to tell when the widget looks at the model.
class UgcCountingModel : public QStandardItemModel
{
public:
    QVariant data(const QModelIndex &index, int role) const override
    {
        ++reads;
        return QStandardItemModel::data(index, role);
    }
    mutable int reads = 0;
};

QFont ugcFont(int pixels = 20)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    return font;
}

QString ugcDescription(int bytes)
{
    const QString sentence = QStringLiteral("Запись с дачи: %1 кадров заката над рекой и гроза. ");
    QString text;
    while (text.toUtf8().size() < bytes)
        text += sentence;
    return text;
}

QStandardItem *uploadItem(const QVariant &total, const QVariant &used, const QString &description)
{
    auto *item = new QStandardItem(QStringLiteral("Дача.mp4"));
    item->setData(total, TotalRole);
    item->setData(used, UsedRole);
    item->setData(description, DescriptionRole);
    return item;
}

OrvZuUGCInfoWidget *makeUgcInfo(QWidget *parent, int height)
{
    auto *info = new OrvZuUGCInfoWidget(parent);
    info->setFont(ugcFont());
    info->setContentsMargins(UgcMargins);
    info->setGeometry(0, 0, 400, height);
    return info;
}

} // namespace

class tst_OrvZuUGCInfoWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsAtPaintOnly()
    {
        UgcCountingModel model;
        model.appendRow(uploadItem(QVariant(qint64(1) << 40), QVariant(qint64(0)), QStringLiteral("Гроза, %1 кадров")));
        model.appendRow(uploadItem(QVariant(qint64(-5)), QVariant(), QString()));
        QWidget window;
        window.resize(400, 600);
        OrvZuUGCInfoWidget *info = makeUgcInfo(&window, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Private *d = Private::get(info);
        for (const OrvMultilineText *text : std::as_const(d->labels))
            QCOMPARE(text->parentWidget(), info);

        // Shown before with no index: no quota lines until the next paint.
        info->setContentIndex(model.index(0, 0));
        QCOMPARE(model.reads, 0);
        QCOMPARE(d->totalValue.text(), QString());
        info->grab();
        QVERIFY(model.reads > 0);
        // The number in the interface language's form ("1,024.0" here, "1 024,0" in Russian).
        QCOMPARE(d->totalValue.text(), QLocale().toString(1024.0, 'f', 1) + QStringLiteral("\u00a0GB"));
        QCOMPARE(d->usedValue.text(), QStringLiteral("0\u00a0Bytes"));
        QCOMPARE(d->description.text(), QStringLiteral("Гроза, %1 кадров"));
        const QColor mid = info->palette().color(QPalette::Mid);
        const QList<std::pair<const OrvMultilineText *, QString>> headers{
            {&d->totalHeader, QStringLiteral("TOTAL_QUOTA:")},
            {&d->usedHeader, QStringLiteral("USED_QUOTA:")},
            {&d->descriptionHeader, QStringLiteral("DESCRIPTION:")}};
        for (const auto &[header, text] : headers) {
            QCOMPARE(header->text(), text);
            const QList<QTextLayout::FormatRange> formats = header->additionalFormats();
            QCOMPARE(formats.size(), 1);
            QCOMPARE(formats.first().start, 0);
            QCOMPARE(formats.first().length, int(text.size()));
            QCOMPARE(formats.first().format.foreground(), QBrush(mid, Qt::SolidPattern));
        }

        // A later change of the upload shows at the next paint, not before.
        model.setData(model.index(0, 0), qint64(5) << 20, UsedRole);
        QCOMPARE(d->usedValue.text(), QStringLiteral("0\u00a0Bytes"));
        info->grab();
        QCOMPARE(d->usedValue.text(), QStringLiteral("5.0\u00a0MB"));

        // A negative quota, a missing one, and then no index at all: no
        // quota lines, not "0 bytes" of a quota; the description moves up,
        // and without a description no heading stands over nothing.
        const int descriptionHeaderY = d->descriptionHeader.y();
        info->setContentIndex(model.index(1, 0));
        info->grab();
        for (const OrvMultilineText *text : {&d->totalHeader, &d->totalValue, &d->usedHeader, &d->usedValue})
            QCOMPARE(text->text(), QString());
        QCOMPARE(d->description.text(), QString());
        QCOMPARE(d->descriptionHeader.text(), QString());
        QCOMPARE(d->descriptionHeader.pos(), info->contentsRect().topLeft());
        QVERIFY(descriptionHeaderY > d->descriptionHeader.y());
        model.removeRow(1);
        info->grab();
        QCOMPARE(d->totalValue.text(), QString());
        QCOMPARE(d->totalHeader.text(), QString());
        QCOMPARE(d->descriptionHeader.pos(), info->contentsRect().topLeft());
    }

    void stackedAndCutToWholeLines_data()
    {
        QTest::addColumn<int>("height");
        QTest::newRow("tall") << 600;
        QTest::newRow("odd height") << 337;
        QTest::newRow("no room for a line") << 170;
        QTest::newRow("zero") << 0;
    }
    void stackedAndCutToWholeLines()
    {
        QFETCH(int, height);
        QStandardItemModel model;
        model.appendRow(uploadItem(QVariant(qint64(20) << 30), QVariant(qint64(123456)), ugcDescription(10 * 1024)));
        QWidget window;
        window.resize(400, 600);
        OrvZuUGCInfoWidget *info = makeUgcInfo(&window, height);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        info->setContentIndex(model.index(0, 0));
        info->grab();
        Private *d = Private::get(info);
        const QRect r = info->contentsRect();
        const int spacing = QFontMetrics(ugcFont()).lineSpacing();
        // Nothing painted, so the quota is not read: no quota lines yet.
        if (height == 0) {
            QCOMPARE(d->descriptionHeader.pos(), r.topLeft());
            return;
        }

        QCOMPARE(d->totalHeader.pos(), r.topLeft());
        for (int i = 1; i < d->labels.size(); ++i) {
            const OrvMultilineText *above = d->labels.at(i - 1);
            const int gap = i % 2 ? 4 : 8;
            QCOMPARE(d->labels.at(i)->pos(), QPoint(r.left(), above->y() + qMax(spacing, above->height()) + gap));
        }
        const int room = r.bottom() + 1 - d->description.y();
        QCOMPARE(d->descriptionFits, room >= spacing);
        if (!d->descriptionFits)
            return;
        QCOMPARE(d->description.maxSize().height(), room - room % spacing);
        QVERIFY(d->description.bottom() <= r.bottom() + 1);
        QVERIFY(d->description.linesCount() >= room / spacing);
        QVERIFY(d->description.layoutText().endsWith(QChar(0x2026)));
    }

    void fontChangeMovesEveryText()
    {
        QStandardItemModel model;
        model.appendRow(uploadItem(QVariant(qint64(3) << 30), QVariant(qint64(1) << 30), ugcDescription(2000)));
        QWidget window;
        window.resize(400, 600);
        OrvZuUGCInfoWidget *info = makeUgcInfo(&window, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        info->setContentIndex(model.index(0, 0));
        info->grab();
        Private *d = Private::get(info);
        const int before = d->description.y();

        const QFont big = ugcFont(30);
        info->setFont(big);
        for (const OrvMultilineText *text : std::as_const(d->labels))
            QCOMPARE(text->font(), big);
        const int spacing = QFontMetrics(big).lineSpacing();
        QVERIFY(d->description.y() > before);
        for (int i = 1; i < d->labels.size(); ++i) {
            const OrvMultilineText *above = d->labels.at(i - 1);
            QCOMPARE(d->labels.at(i)->y(), above->y() + qMax(spacing, above->height()) + (i % 2 ? 4 : 8));
        }
        const int room = info->contentsRect().bottom() + 1 - d->description.y();
        QCOMPARE(d->description.maxSize().height(), room - room % spacing);
    }
};

QTEST_MAIN(tst_OrvZuUGCInfoWidget)
#include "tst_orvzuugcinfowidget.moc"
