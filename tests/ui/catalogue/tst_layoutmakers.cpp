// What the layouts share beyond their items: the compound renders' choice
// of sub-render, the predicates, the day text, the texts the contract fixes
// and what a change of language redoes.
#include "layoutcases/layoutcases.h"

#include "catalogue/channellayouts.h"
#include "catalogue/listitemlayouts.h"
#include "catalogue/programlayouts.h"
#include "core/orvtime.h"
#include "toolkit/orvcompoundrender.h"
#include "toolkit/orvimagestorage.h"
#include "toolkit/orvimagestorage_p.h"
#include "toolkit/orvrenderwidget.h"
#include "toolkit/orvstatictextrenderitem.h"
#include "toolkit/orvtextrenderitem.h"

#include <QtCore/QDateTime>
#include <QtCore/QTranslator>
#include <QtGui/QImage>
#include <QtGui/QStandardItemModel>
#include <QtTest/QTest>

#include <memory>

using namespace LayoutCases;

namespace {
// Marks every text it translates, as a loaded language file would.
class LayoutMakersTranslator : public QTranslator
{
public:
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return QStringLiteral("de:") + QLatin1String(sourceText);
    }
    bool isEmpty() const override { return false; }
};

QStandardItem *layoutMakersItem(const Row &row)
{
    auto *item = new QStandardItem;
    for (auto it = row.cbegin(); it != row.cend(); ++it) {
        if (it.key() == FlagsRole)
            item->setFlags(Qt::ItemFlags(it.value().toInt()));
        else
            item->setData(it.value(), it.key());
    }
    return item;
}

QString itemTextOf(OrvItemRender *render, const char *name, const Row &row)
{
    RowModel model({row});
    const OrvRenderOption option = rowOption(QSize(400, 100), model.index(0));
    const auto *item = dynamic_cast<const OrvTextRenderItem *>(render->item(QLatin1String(name)));
    return item ? item->itemText(option.index, option) : QStringLiteral("<none>");
}
} // namespace

class tst_LayoutMakers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void compoundRenders_data();
    void compoundRenders();
    void predicates_data();
    void predicates();
    void weekdayDateText_data();
    void weekdayDateText();
    void contractTexts();
    void languageChangeRerunsInits();
    void localizedImagesAreDropped();
};

void tst_LayoutMakers::compoundRenders_data()
{
    QTest::addColumn<int>("position");
    const QList<CompoundCase> &cases = catalogue().compounds;
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(qPrintable(cases.at(i).render + QLatin1String(": ") + cases.at(i).name)) << i;
}

void tst_LayoutMakers::compoundRenders()
{
    QFETCH(int, position);
    const CompoundCase &c = catalogue().compounds.at(position);
    QObject owner;
    OrvCompoundRender *compound = c.factory(&owner);
    QCOMPARE(compound->parent(), &owner);

    QStandardItemModel model;
    QStandardItem *top = c.child ? new QStandardItem(QStringLiteral("group")) : layoutMakersItem(c.row);
    model.appendRow(top);
    if (c.child)
        top->appendRow(layoutMakersItem(c.row));
    const QModelIndex index = c.child ? model.index(0, 0, model.index(0, 0)) : model.index(0, 0);
    const OrvRenderOption option = rowOption(QSize(400, 60), index);
    const OrvRender *picked = compound->firstEnabledRender(option, index);
    QVERIFY(picked);
    QCOMPARE(picked->objectName(), c.render);
    // Each sub-render has its own style entry: a child of the compound.
    QCOMPARE(picked->parent(), compound);
    QVERIFY(compound->defaultRender());
    QCOMPARE(compound->defaultRender()->parent(), compound);
}

void tst_LayoutMakers::predicates_data()
{
    QTest::addColumn<bool>("child");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QVariant>("running");
    QTest::addColumn<bool>("topLevel");
    QTest::addColumn<bool>("disabled");
    QTest::addColumn<bool>("notInProgress");

    const int enabled = int(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    QTest::newRow("top level, running") << false << enabled << QVariant(true) << true << false << false;
    QTest::newRow("child, not running") << true << enabled << QVariant(false) << false << false << true;
    QTest::newRow("disabled, no running role") << false << int(Qt::ItemIsSelectable) << QVariant() << true << true
                                               << true;
}

void tst_LayoutMakers::predicates()
{
    QFETCH(bool, child);
    QFETCH(int, flags);
    QFETCH(QVariant, running);
    QStandardItemModel model;
    auto *top = new QStandardItem(QStringLiteral("top"));
    model.appendRow(top);
    auto *item = child ? new QStandardItem(QStringLiteral("child")) : top;
    if (child)
        top->appendRow(item);
    item->setFlags(Qt::ItemFlags(flags));
    if (running.isValid())
        item->setData(running, 44);
    const QModelIndex index = item->index();
    const OrvRenderOption option = rowOption(QSize(100, 20), index);
    QTEST(isTopLevelIndex(option, index), "topLevel");
    QTEST(isDisabledItem(option, index), "disabled");
    QTEST(isProgramNotInProgress(option, index), "notInProgress");
    QVERIFY(!isTopLevelIndex(option, QModelIndex()));
    QVERIFY(!isDisabledItem(option, QModelIndex()));
}

void tst_LayoutMakers::weekdayDateText_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");
    QTest::newRow("ru") << QLocale(QLocale::Russian, QLocale::Russia) << QStringLiteral("14/03   Суббота");
    QTest::newRow("en") << QLocale(QLocale::English, QLocale::UnitedKingdom) << QStringLiteral("14/03   Saturday");
}

void tst_LayoutMakers::weekdayDateText()
{
    QFETCH(QLocale, locale);
    const QLocale saved;
    QLocale::setDefault(locale);
    const QString text = ::weekdayDateText(QDateTime(QDate(2026, 3, 14), QTime(20, 15)));
    QLocale::setDefault(saved);
    QTEST(text, "expected");
    QVERIFY(::weekdayDateText(QVariant()).isEmpty());
}

void tst_LayoutMakers::contractTexts()
{
    // The quota pattern holds real line breaks and takes the used part,
    // then the quota.
    std::unique_ptr<OrvItemRender> quota(createRender(*findLayout(QStringLiteral("initServerAndHddQuotaRender")), {}));
    QCOMPARE(itemTextOf(quota.get(), "server-quota", Row{{32, QStringLiteral("40 GB")}, {33, QStringLiteral("12 GB")}}),
             QStringLiteral("USED_QUOTA\n\nSERVER_QUOTA:\n12 GB OF 40 GB"));
    QCOMPARE(itemTextOf(quota.get(), "server-quota", Row{{32, QStringLiteral("40 GB")}}), QString());

    // The archive header is translated like every other text: its id, upper case, without a translator.
    std::unique_ptr<OrvItemRender> panel(createRender(*findLayout(QStringLiteral("initProgramInfoPanelRender")), {}));
    QCOMPARE(itemTextOf(panel.get(), "archive-header", Row{{44, true}}), QStringLiteral("BROADCAST_ARCHIVE"));

    // A channel's programmes: start, three blanks, name.
    std::unique_ptr<OrvItemRender> channel(createRender(*findLayout(QStringLiteral("initChannelRender")), {}));
    const Row row{{0, QStringLiteral("Вести")},
                  {33, QDateTime(QDate(2026, 3, 14), QTime(20, 5))},
                  {38, QStringLiteral("Спорт")},
                  {39, QDateTime(QDate(2026, 3, 14), QTime(21, 0))}};
    QCOMPARE(itemTextOf(channel.get(), "current-program", row), QStringLiteral("20:05   Вести"));
    QCOMPARE(itemTextOf(channel.get(), "next-program", row), QStringLiteral("21:00   Спорт"));

    // Today's date reads as "TODAY" on the olympic rows.
    orv_freezeTime(QDateTime(QDate(2026, 3, 14), QTime(12, 0)));
    std::unique_ptr<OrvItemRender> olympic(createRender(*findLayout(QStringLiteral("initOlympicChannelRender")), {}));
    QCOMPARE(itemTextOf(olympic.get(), "program-date", row), QStringLiteral("TODAY"));
    QCOMPARE(itemTextOf(olympic.get(), "program-date", Row{{33, QDateTime(QDate(2026, 3, 15), QTime(1, 0))}}),
             QStringLiteral("15.03"));
    orv_unfreezeTime();
}

void tst_LayoutMakers::languageChangeRerunsInits()
{
    QWidget window;
    OrvRenderWidget widget(&window);
    widget.setRenderName(QStringLiteral("ChannelCardRender"));
    widget.setRenderInitFunction(initChannelCardRender);
    widget.render()->reInit();
    const auto staticText = [&widget] {
        const auto *item = dynamic_cast<const OrvStaticTextRenderItem *>(widget.render()->item(QStringLiteral("now-playing")));
        return item ? item->text() : QString();
    };
    QCOMPARE(staticText(), QStringLiteral("NOW_PLAYING"));

    LayoutMakersTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QTRY_COMPARE(staticText(), QStringLiteral("de:NOW_PLAYING"));
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QTRY_COMPARE(staticText(), QStringLiteral("NOW_PLAYING"));
}

void tst_LayoutMakers::localizedImagesAreDropped()
{
    OrvImageCache &cache = OrvImageStoragePrivate::get(OrvImageStorage::instance())->resourceCache;
    cache.clear();
    const QString kept = QStringLiteral(":/style/pix/movies/soon_big.png");
    QStringList paths = localizedImagePaths();
    QCOMPARE(paths.size(), 5);
    for (const QString &path : paths + QStringList{kept})
        QVERIFY(cache.insert(path, new QImage(4, 4, QImage::Format_ARGB32)));

    invalidateLocalizedImages();
    QCOMPARE(cache.keys(), QStringList{kept});
    paths.sort();
    QCOMPARE(paths, (QStringList{QStringLiteral(":/style/pix/movies/new_film.png"),
                                 QStringLiteral(":/style/pix/movies/new_series_2.png"),
                                 QStringLiteral(":/style/pix/movies/news.png"),
                                 QStringLiteral(":/style/pix/movies/soon.png"),
                                 QStringLiteral(":/style/pix/services/active_service.png")}));
    cache.clear();
}

QTEST_MAIN(tst_LayoutMakers)
#include "tst_layoutmakers.moc"
