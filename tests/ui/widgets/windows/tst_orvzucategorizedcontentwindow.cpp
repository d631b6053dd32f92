#include "infrastructure/helpers/orvwidgethelpers.h"
#include "paintrecorder.h"
#include "programstyles.h"
#include "windowkeys.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvcentereditemview.h"
#include "toolkit/orvimagestorage.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvmargins.h"
#include "toolkit/orvpropertyutils.h"
#include "toolkit/orvrenderitem.h"
#include "toolkit/orvrectdecorator.h"
#include "toolkit/orvrender.h"
#include "toolkit/orvuishell.h"
#include "toolkit/orvrenderoption.h"
#include "widgets/orvzucontentframe.h"
#include "widgets/orvzucontentinfoframe.h"
#include "widgets/keyhinttooltip.h"
#include "widgets/orvzuiconhint.h"
#include "widgets/orvzutooltip.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"
#include "widgets/windows/orvzucategorypanel.h"
#include "widgets/windows/orvzuheaderwidget.h"

#include <QtCore/QResource>
#include <QtCore/QScopeGuard>
#include <QtCore/QTranslator>
#include <QtGui/QFont>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QLabel>
#include <QtTest/QSignalSpy>
#include <QTest>

#include <algorithm>

// A detail widget as the screens give one: opened with the current row.
class CategorizedDetail : public QWidget
{
    Q_OBJECT
public:
    QList<QModelIndex> opened;
    int leastWidth = 0;
    QSize minimumSizeHint() const override { return QSize(leastWidth, 10); }
public Q_SLOTS:
    void open(const QModelIndex &index) { opened << index; }
};

// Rows of one height, drawn as nothing.
class CategorizedRowRender : public OrvRender
{
public:
    using OrvRender::OrvRender;
    QSize sizeHint(const OrvRenderOption &, const QModelIndex &) const override { return QSize(300, 50); }
    void paint(QPainter *, const OrvRenderOption &, const QModelIndex &) const override { }
};

static QStandardItemModel *categoryRows(QObject *parent)
{
    auto *model = new QStandardItemModel(parent);
    const struct
    {
        const char *name;
        int id;
        bool enabled;
    } rows[] = {{"Все фильмы", 1, true}, {"", 0, false},
                {"Боевики", 2, true},    {"Documentaries with a rather long category name", 3, true},
                {"", 0, false},          {"По алфавиту", 7, true}};
    for (const auto &row : rows) {
        auto *item = new QStandardItem(QString::fromUtf8(row.name));
        item->setData(row.id, OrvZuCategoryPanel::CategoryIdRole);
        item->setEnabled(row.enabled);
        model->appendRow(item);
    }
    return model;
}

static QStandardItemModel *contentRows(QObject *parent, int count)
{
    auto *model = new QStandardItemModel(parent);
    for (int i = 0; i < count; ++i)
        model->appendRow(new QStandardItem(QStringLiteral("Фильм %1").arg(i + 1)));
    return model;
}

// The sections as category rows with their ids; each row also answers the
// role with its value, where one is given.
static QStandardItemModel *sectionRows(QObject *parent, const QStringList &names, int role = -1,
                                       const QVariantList &values = {})
{
    auto *model = new QStandardItemModel(parent);
    for (int row = 0; row < names.size(); ++row) {
        auto *item = new QStandardItem(names.at(row));
        item->setData(row + 1, OrvZuCategoryPanel::CategoryIdRole);
        if (role >= 0)
            item->setData(values.value(row), role);
        model->appendRow(item);
    }
    return model;
}

// The window on the screen with its sections beside five rows of the
// frame, styled as the program styles the screen's resolution; false when
// the styles fail or the sections are never laid out.
static bool showStyledSections(QWidget *screen, OrvZuCategorizedContentWindow *categorized, OrvZuContentFrame *frame,
                               QAbstractItemModel *sections, bool highDefinition)
{
    frame->listView()->setItemRender(new CategorizedRowRender(screen));
    categorized->setView(0, frame);
    categorized->setCategoryModel(sections);
    categorized->setContentModel(0, contentRows(screen, 5));
    categorized->setActiveViewIndex(0);
    QString failed;
    if (!applyProgramStyles(screen, highDefinition, &failed)) {
        qWarning("cannot apply %s", qPrintable(failed));
        return false;
    }
    QCoreApplication::sendPostedEvents();
    screen->show();
    return QTest::qWaitFor([categorized] { return categorized->categoryPanel()->listView()->width() > 0; });
}

// A screen of either resolution, its style bundle registered while it
// lives, under a categorized window of the given name.
struct StyledScreen
{
    StyledScreen(bool highDefinition, const QSize &size, const QString &windowName)
        : bundle(QStringLiteral(ORV_UI_BUILD_DIR "/") + OrvResourcePaths::localBundleFileName(highDefinition))
        , registered(QResource::registerResource(bundle))
        , window(new OrvZuCategorizedContentWindow(&screen))
    {
        // The style's pictures (the counters' badges) of this size's bundle,
        // not those a run at the other size left in the cache.
        clearStylePictures();
        screen.resize(size);
        window->setObjectName(windowName);
    }
    ~StyledScreen()
    {
        if (registered)
            QResource::unregisterResource(bundle);
        clearStylePictures();
    }
    static void clearStylePictures()
    {
        if (OrvImageStorage *images = OrvImageStorage::instance())
            images->clearResourceCache();
    }
    StyledScreen(const StyledScreen &) = delete;
    StyledScreen &operator=(const StyledScreen &) = delete;

    const QString bundle;
    const bool registered;
    QWidget screen;
    OrvZuCategorizedContentWindow *window;
};

// The texts the widget draws, in order.
static QStringList drawnTexts(QWidget *widget)
{
    PaintRecorder recorder(widget->size());
    widget->render(&recorder);
    QStringList texts;
    for (const PaintCommand &text : recorder.commands(PaintCommand::Text))
        texts << text.text;
    return texts;
}

// The data rows of a test run at both screen sizes with the program's styles.
void addScreenSizes()
{
    QTest::addColumn<bool>("highDefinition");
    QTest::addColumn<QSize>("size");
    QTest::newRow("1280x720") << true << QSize(1280, 720);
    QTest::newRow("720x576") << false << QSize(720, 576);
}

class tst_OrvZuCategorizedContentWindow : public QObject
{
    Q_OBJECT
private:
    struct Rig
    {
        QWidget top;
        OrvZuCategorizedContentWindow *window;
        QStandardItemModel *categories;
        QStandardItemModel *films;
        QStandardItemModel *series;
        OrvZuContentFrame *frames[2];
        CategorizedDetail *detail;
        Rig()
        {
            window = new OrvZuCategorizedContentWindow(&top);
            categories = categoryRows(&top);
            films = contentRows(&top, 5);
            series = contentRows(&top, 0);
            for (int i = 0; i < 2; ++i) {
                frames[i] = new OrvZuContentFrame;
                frames[i]->listView()->setItemRender(new CategorizedRowRender(&top));
                window->setView(i, frames[i]);
            }
            detail = new CategorizedDetail;
            window->setDetailWidget(detail); // belongs to view 1, registered last
            window->setCategoryModel(categories);
            window->setContentModel(0, films);
            window->setContentModel(1, series);
            window->setActiveViewIndex(0);
            window->setActionButtons({OrvZuStandardButtons::PLAY, OrvZuStandardButtons::LIKE});
            top.resize(1280, 720);
            window->resize(1280, 720);
            window->categoryPanel()->setCurrentIndex(categories->index(0, 0));
        }
        bool show()
        {
            top.show();
            QApplication::setActiveWindow(&top);
            return QTest::qWaitForWindowActive(&top);
        }
    };

private Q_SLOTS:
    // The line over the content (a balance, an account number) that gets a
    // line more after the screen was laid out pushes the content down with it.
    void contentStaysUnderAGrowingInfoHeader()
    {
        Rig rig;
        rig.window->enableInfoHeader();
        rig.window->setInfoHeader(QStringLiteral("Баланс: 100 руб."));
        QVERIFY(rig.show());
        auto *header = rig.window->findChild<QLabel *>(QStringLiteral("InfoHeader"));
        QVERIFY(header);
        rig.window->setInfoHeader(QStringLiteral("Баланс: 100 руб.\nБонусы: 0\nЛицевой счёт: 100200300"));
        QCOMPARE(header->height(), header->sizeHint().height());
        const QWidget *content = rig.frames[0];
        QVERIFY2(content->geometry().top() > header->geometry().bottom(),
                 qPrintable(QStringLiteral("content from %1, header to %2").arg(content->y()).arg(header->geometry().bottom())));
    }

    void sectionNamesStayApart_data()
    {
        QTest::addColumn<bool>("highDefinition");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("names");
        const QStringList favourites{QStringLiteral("Избранные каналы"), QStringLiteral("Избранные передачи"),
                                     QStringLiteral("Напоминания"), QStringLiteral("Уведомления"),
                                     QStringLiteral("Арендованные"), QStringLiteral("Хочу посмотреть")};
        const QStringList karaoke{QStringLiteral("Все (по исполнителям)"), QStringLiteral("Все (по названию)"),
                                  QStringLiteral("Плейлист"), QStringLiteral("Поиск")};
        for (bool hd : {true, false}) {
            const QSize size = hd ? QSize(1280, 720) : QSize(720, 576);
            const char *resolution = hd ? "1280x720" : "720x576";
            QTest::addRow("favourites, %s", resolution) << hd << size << "FavouriteModule_Window" << favourites;
            QTest::addRow("karaoke, %s", resolution) << hd << size << "KaraokeWindow" << karaoke;
        }
    }
    // Sections whose names start alike are told apart beside the list, with
    // the program's styles: no two names are drawn as the same text.
    void sectionNamesStayApart()
    {
        QFETCH(bool, highDefinition);
        QFETCH(QSize, size);
        QFETCH(QString, window);
        QFETCH(QStringList, names);
        StyledScreen styled(highDefinition, size, window);
        QVERIFY(styled.registered);
        QWidget &screen = styled.screen;
        OrvZuCategorizedContentWindow *categorized = styled.window;
        categorized->resize(size);
        auto *sections = sectionRows(&screen, names, 33, QVariantList(names.size(), 12));
        QVERIFY(showStyledSections(&screen, categorized, new OrvZuContentFrame, sections, highDefinition));
        QStringList drawn = drawnTexts(categorized->categoryPanel()->listView());
        drawn.removeAll(QStringLiteral("12"));
        QCOMPARE(drawn.size(), names.size());
        QCOMPARE(QSet<QString>(drawn.cbegin(), drawn.cend()).size(), names.size());
    }

    void usualCategoryNamesAreWhole_data()
    {
        QTest::addColumn<bool>("highDefinition");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QVariantList>("counts");
        const QStringList films{QStringLiteral("Все фильмы"), QStringLiteral("Фантастика"),
                                QStringLiteral("Мелодрамы"), QStringLiteral("Детективы"), QStringLiteral("Комедии")};
        const QVariantList filmCounts{72, 9, 13, 9, 18};
        const QStringList channels{QStringLiteral("Все каналы"), QStringLiteral("Избранные"),
                                   QStringLiteral("Детские")};
        const QVariantList channelCounts{999, 0, 8};
        for (bool hd : {true, false}) {
            const QSize size = hd ? QSize(1280, 720) : QSize(720, 576);
            const char *resolution = hd ? "1280x720" : "720x576";
            QTest::addRow("films, %s", resolution) << hd << size << films << filmCounts;
            QTest::addRow("channels, %s", resolution) << hd << size << channels << channelCounts;
        }
    }
    // The usual names of a catalogue's or the channels' categories beside
    // their counters, with the program's styles at both resolutions: each
    // drawn whole; only a really long name ends in "…", and the column
    // keeps to its share.
    void usualCategoryNamesAreWhole()
    {
        QFETCH(bool, highDefinition);
        QFETCH(QSize, size);
        QFETCH(QStringList, names);
        QFETCH(QVariantList, counts);
        StyledScreen styled(highDefinition, size, QString());
        QVERIFY(styled.registered);
        QWidget &screen = styled.screen;
        OrvZuCategorizedContentWindow *categorized = styled.window;
        categorized->resize(size);
        const QString longName = QStringLiteral("Документальные фильмы о путешествиях по северу");
        const QVariantList allCounts = QVariantList(counts) << 5;
        auto *sections = sectionRows(&screen, QStringList(names) << longName, 33, allCounts);
        QVERIFY(showStyledSections(&screen, categorized, new OrvZuContentFrame, sections, highDefinition));
        QStringList drawn = drawnTexts(categorized->categoryPanel()->listView());
        for (const QVariant &count : allCounts)
            QVERIFY2(drawn.removeOne(count.toString()), qPrintable(drawn.join(QLatin1Char('|'))));
        QCOMPARE(drawn.mid(0, names.size()), names);
        QCOMPARE(drawn.size(), names.size() + 1);
        QVERIFY2(drawn.last().endsWith(QChar(0x2026)) && drawn.last().size() > 1, qPrintable(drawn.last()));
        const int safeWidth = safeContentsRect(categorized).width();
        QCOMPARE(categorized->categoryPanel()->width(), safeWidth * categorized->categoryColumnMaximum() / 100);
    }

    void categoryBarPadsItsName_data() { addScreenSizes(); }
    // The current category's bar, with the program's styles: the name is
    // drawn a few pixels inside it, the bar ends with the row (its counter's
    // badge) and it stays inside the safe area.
    void categoryBarPadsItsName()
    {
        QFETCH(bool, highDefinition);
        QFETCH(QSize, size);
        StyledScreen styled(highDefinition, size, QString());
        QVERIFY(styled.registered);
        QWidget &screen = styled.screen;
        OrvZuCategorizedContentWindow *categorized = styled.window;
        categorized->resize(size);
        const QString current = QStringLiteral("Все каналы");
        auto *sections = sectionRows(&screen, {current, QStringLiteral("Избранные каналы")}, 33, {QVariant(220), QVariant(5)});
        QVERIFY(showStyledSections(&screen, categorized, new OrvZuContentFrame, sections, highDefinition));
        OrvListView *list = categorized->categoryPanel()->listView();
        list->setCurrentIndex(sections->index(0, 0));
        const auto *bar = dynamic_cast<const OrvRectDecorator *>(list->selectionFrame());
        QVERIFY(bar);
        OrvRenderOption option;
        option.rect = list->visualRect(list->currentIndex());
        const QRect drawn = bar->rect(option);

        PaintRecorder recorder(list->size());
        list->render(&recorder);
        QRectF name;
        for (const PaintCommand &text : recorder.commands(PaintCommand::Text)) {
            if (text.text == current)
                name = text.rect;
        }
        QVERIFY(!name.isNull());
        const int padding = qRound(name.left()) - drawn.left();
        QVERIFY2(padding >= 4, qPrintable(QStringLiteral("name at %1, bar at %2").arg(name.left()).arg(drawn.left())));
        // Room above and below the name's letters inside the bar, not the
        // letters hugging the bar's edges (the text is recorded at its
        // baseline, its ascent high).
        const int above = qRound(name.top() - name.height()) - drawn.top();
        const int below = drawn.bottom() + 1 - qRound(name.top() + QFontMetricsF(list->font()).descent());
        QVERIFY2(qMin(above, below) >= 3, qPrintable(QStringLiteral("name %1..%2 in bar %3..%4")
                                                          .arg(name.top())
                                                          .arg(name.bottom())
                                                          .arg(drawn.top())
                                                          .arg(drawn.bottom() + 1)));
        // The current row's badge is drawn from its own picture (darker
        // than the bar), not the other rows' one that matches the bar.
        const QRect other = list->visualRect(sections->index(1, 0));
        qint64 currentBadge = 0;
        qint64 otherBadge = 0;
        for (const PaintCommand &picture : recorder.commands(PaintCommand::Picture)) {
            const QPoint centre = picture.rect.center().toPoint();
            if (option.rect.contains(centre) && picture.rect.left() > name.right())
                currentBadge = picture.pictureKey;
            else if (other.contains(centre))
                otherBadge = picture.pictureKey;
        }
        QVERIFY(currentBadge != 0);
        QVERIFY(otherBadge != 0);
        QVERIFY(currentBadge != otherBadge);
        QCOMPARE(drawn.right(), option.rect.right());
        QCOMPARE(drawn.top(), option.rect.top());
        QCOMPARE(drawn.bottom(), option.rect.bottom());
        const QRect onScreen(list->mapTo(&screen, drawn.topLeft()), drawn.size());
        QVERIFY2(safeContentsRect(categorized).contains(onScreen), qPrintable(QStringLiteral("bar %1,%2 %3x%4")
                                                                                  .arg(onScreen.x())
                                                                                  .arg(onScreen.y())
                                                                                  .arg(onScreen.width())
                                                                                  .arg(onScreen.height())));
    }

    void servicesSectionNamesAreWhole_data()
    {
        QTest::addColumn<bool>("highDefinition");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("later");
        QTest::newRow("1280x720") << true << QSize(1280, 720) << false;
        QTest::newRow("720x576") << false << QSize(720, 576) << false;
        // The sections as the platform's services come in after the screen
        // was first drawn with a short one: the column grows, and its names
        // with it.
        QTest::newRow("1280x720, names later") << true << QSize(1280, 720) << true;
        QTest::newRow("720x576, names later") << false << QSize(720, 576) << true;
    }
    // The services' sections, with the program's styles: every name drawn
    // whole, sub-sections too, while the packages beside them keep two fifths
    // of the screen's safe width.
    void servicesSectionNamesAreWhole()
    {
        QFETCH(bool, highDefinition);
        QFETCH(QSize, size);
        QFETCH(bool, later);
        StyledScreen styled(highDefinition, size, QStringLiteral("ServicesWindow"));
        QVERIFY(styled.registered);
        QWidget &screen = styled.screen;
        OrvZuCategorizedContentWindow *categorized = styled.window;
        categorized->setObjectNameToCategoryPanel(QStringLiteral("Services_CategoryPanel"));
        // The services count nothing in their sections.
        categorized->categoryPanel()->setCounterEnabled(false);
        categorized->resize(size);
        const QStringList sections{QStringLiteral("Подключённые пакеты"), QStringLiteral("Базовые пакеты"),
                                   QStringLiteral("Подключённые услуги"), QStringLiteral("Пакеты каналов"),
                                   QStringLiteral("Дополнительные пакеты"), QStringLiteral("История покупок"),
                                   QStringLiteral("Дополнительные услуги"), QStringLiteral("Бонусная программа")};
        // Sub-sections are indented.
        const QVariantList subsections{false, true, true, false, true, false, false, false};
        auto *frame = new OrvZuContentFrame;
        frame->setObjectName(QStringLiteral("SubscribedServicesFrame"));
        auto *rows = sectionRows(&screen, sections, 36, subsections);
        if (later) {
            const QStringList first{QStringLiteral("Другое")};
            QVERIFY(showStyledSections(&screen, categorized, frame, sectionRows(&screen, first), highDefinition));
            QCOMPARE(drawnTexts(categorized->categoryPanel()->listView()), first);
            categorized->setCategoryModel(rows);
        } else {
            QVERIFY(showStyledSections(&screen, categorized, frame, rows, highDefinition));
        }
        QCOMPARE(drawnTexts(categorized->categoryPanel()->listView()), sections);
        // Each name ends inside the bar its row gets, with padding as at its start.
        OrvListView *list = categorized->categoryPanel()->listView();
        PaintRecorder recorder(list->size());
        list->render(&recorder);
        const QList<PaintCommand> names = recorder.commands(PaintCommand::Text);
        QCOMPARE(names.size(), sections.size());
        for (int row = 0; row < sections.size(); ++row) {
            const QRect bar = list->visualRect(rows->index(row, 0));
            QVERIFY2(qRound(names.at(row).rect.right()) <= bar.right() - 4,
                     qPrintable(QStringLiteral("%1 ends at %2, its bar at %3")
                                    .arg(sections.at(row))
                                    .arg(names.at(row).rect.right())
                                    .arg(bar.right())));
        }
        // Two fifths of the safe width hold a package's description words
        // whole at 720x576 ("Радиостанции" in the row beside its icon).
        const int safeWidth = safeContentsRect(categorized).width();
        QVERIFY2(frame->listView()->width() >= safeWidth * 2 / 5, qPrintable(QString::number(frame->listView()->width())));
    }

    void contactSectionNamesArePadded_data() { addScreenSizes(); }
    // The contacts' sections beside the letters, with the program's styles:
    // the longest name ends inside its bar with padding as at its start.
    void contactSectionNamesArePadded()
    {
        QFETCH(bool, highDefinition);
        QFETCH(QSize, size);
        StyledScreen styled(highDefinition, size, QStringLiteral("ContactsWindow"));
        QVERIFY(styled.registered);
        QWidget &screen = styled.screen;
        OrvZuCategorizedContentWindow *categorized = styled.window;
        categorized->enableAlphabeticSelector();
        categorized->stickAlphabeticSelectorToCategory(2);
        categorized->setAlphabeticSelectorVisible(true);
        categorized->categoryPanel()->setCounterEnabled(false);
        categorized->resize(size);
        const QStringList names{QStringLiteral("Поиск"), QStringLiteral("Все контакты"),
                                QStringLiteral("Запросы на дружбу"), QStringLiteral("Возможные друзья")};
        auto *rows = sectionRows(&screen, names);
        QVERIFY(showStyledSections(&screen, categorized, new OrvZuContentFrame, rows, highDefinition));
        OrvListView *list = categorized->categoryPanel()->listView();
        categorized->categoryPanel()->setCurrentIndex(rows->index(1, 0));
        QVERIFY(categorized->categoryPanel()->isAlphabeticSelectorShown());
        QCoreApplication::sendPostedEvents();
        PaintRecorder recorder(list->size());
        list->render(&recorder);
        const QList<PaintCommand> drawn = recorder.commands(PaintCommand::Text);
        QCOMPARE(drawn.size(), names.size());
        const auto *decorator = dynamic_cast<const OrvRectDecorator *>(list->selectionFrame());
        QVERIFY(decorator);
        for (int row = 0; row < names.size(); ++row) {
            QCOMPARE(drawn.at(row).text, names.at(row));
            OrvRenderOption option;
            option.rect = list->visualRect(rows->index(row, 0));
            const QRect bar = decorator->rect(option);
            const int start = qRound(drawn.at(row).rect.left()) - bar.left();
            QVERIFY(start >= 4);
            QVERIFY2(qRound(drawn.at(row).rect.right()) <= bar.right() - start + 1,
                     qPrintable(QStringLiteral("%1 at %2..%3, its bar ends at %4")
                                    .arg(names.at(row))
                                    .arg(drawn.at(row).rect.left())
                                    .arg(drawn.at(row).rect.right())
                                    .arg(bar.right())));
        }
    }

    void karaokeSectionNamesAreWhole_data() { addScreenSizes(); }
    // The karaoke's sections beside their counters, with the program's
    // styles: every name drawn whole in the text type, none scrolled, while
    // the songs keep two fifths of the screen's safe width.
    void karaokeSectionNamesAreWhole()
    {
        QFETCH(bool, highDefinition);
        QFETCH(QSize, size);
        StyledScreen styled(highDefinition, size, QStringLiteral("KaraokeWindow"));
        QVERIFY(styled.registered);
        QWidget &screen = styled.screen;
        OrvZuCategorizedContentWindow *categorized = styled.window;
        categorized->setObjectNameToCategoryPanel(QStringLiteral("Karaoke_CategoryPanel"));
        categorized->resize(size);
        const QStringList names{QStringLiteral("Все (по исполнителям)"), QStringLiteral("Все (по названию)"),
                                QStringLiteral("Плейлист"), QStringLiteral("Поиск"), QStringLiteral("Шансон"),
                                QStringLiteral("Детские")};
        // Four-digit counts, as a full catalogue has.
        const QVariantList counts{1520, 1520, 0, QVariant(), 1, 12};
        auto *frame = new OrvZuContentFrame;
        QVERIFY(showStyledSections(&screen, categorized, frame, sectionRows(&screen, names, 33, counts), highDefinition));
        QStringList drawn = drawnTexts(categorized->categoryPanel()->listView());
        for (const QVariant &count : counts) {
            if (count.isValid())
                QVERIFY2(drawn.removeOne(count.toString()), qPrintable(drawn.join(QLatin1Char('|'))));
        }
        QCOMPARE(drawn, names);
        // In the screen's text type, readable across the room.
        QVERIFY(categorized->categoryPanel()->listView()->font().pointSize() >= categorized->font().pointSize());
        const int safeWidth = safeContentsRect(categorized).width();
        QVERIFY2(frame->listView()->width() >= safeWidth * 2 / 5, qPrintable(QString::number(frame->listView()->width())));
    }

    void weatherCityNamesAreWhole_data() { addScreenSizes(); }
    // The weather's cities, with the program's styles: a long name wraps at
    // its word ends onto the row's second line, never elided, and the
    // column stays within its share beside the forecast.
    void weatherCityNamesAreWhole()
    {
        QFETCH(bool, highDefinition);
        QFETCH(QSize, size);
        StyledScreen styled(highDefinition, size, QStringLiteral("WeatherWindow"));
        QVERIFY(styled.registered);
        QWidget &screen = styled.screen;
        OrvZuCategorizedContentWindow *categorized = styled.window;
        categorized->setObjectNameToCategoryPanel(QStringLiteral("Weather_CategoryPanel"));
        categorized->categoryPanel()->setCounterEnabled(false);
        categorized->resize(size);
        const QStringList cities{QStringLiteral("Москва"), QStringLiteral("Санкт-Петербург"),
                                 QStringLiteral("Петропавловск-Камчатский"), QStringLiteral("Йошкар-Ола"),
                                 QStringLiteral("Нижний Новгород")};
        QStandardItemModel *names = sectionRows(&screen, cities);
        QVERIFY(showStyledSections(&screen, categorized, new OrvZuContentFrame, names, highDefinition));
        auto *list = categorized->categoryPanel()->listView();
        const QString drawn = drawnTexts(list).join(QString());
        const auto letters = [](QString text) { return text.remove(QLatin1Char(' ')).remove(QLatin1Char('\n')); };
        QCOMPARE(letters(drawn), letters(cities.join(QString())));
        // Every row whole in the list.
        for (int row = 0; row < names->rowCount(); ++row)
            QVERIFY(list->rect().contains(list->visualRect(names->index(row, 0))));
        const int safeWidth = safeContentsRect(categorized).width();
        QVERIFY2(categorized->categoryPanel()->width() <= safeWidth * categorized->categoryColumnMaximum() / 100 + 1,
                 qPrintable(QString::number(categorized->categoryPanel()->width())));
    }

    void currencyNamesAreWhole_data() { addScreenSizes(); }
    // The currencies, with the program's styles and no counters: a long
    // name wraps onto its row's second line, every letter drawn, none
    // elided, each row whole in the list and the column in its share.
    void currencyNamesAreWhole()
    {
        QFETCH(bool, highDefinition);
        QFETCH(QSize, size);
        StyledScreen styled(highDefinition, size, QStringLiteral("CurrencyWindow"));
        QVERIFY(styled.registered);
        QWidget &screen = styled.screen;
        OrvZuCategorizedContentWindow *categorized = styled.window;
        categorized->setObjectNameToCategoryPanel(QStringLiteral("Currency_CategoryPanel"));
        categorized->categoryPanel()->setCounterEnabled(false);
        categorized->resize(size);
        const QStringList currencies{QStringLiteral("Доллар США"), QStringLiteral("Евро"),
                                     QStringLiteral("Китайский юань жэньминьби"), QStringLiteral("Pound Sterling")};
        QStandardItemModel *names = sectionRows(&screen, currencies);
        QVERIFY(showStyledSections(&screen, categorized, new OrvZuContentFrame, names, highDefinition));
        auto *list = categorized->categoryPanel()->listView();
        const QString drawn = drawnTexts(list).join(QString());
        const auto letters = [](QString text) { return text.remove(QLatin1Char(' ')).remove(QLatin1Char('\n')); };
        QCOMPARE(letters(drawn), letters(currencies.join(QString())));
        for (int row = 0; row < names->rowCount(); ++row)
            QVERIFY(list->rect().contains(list->visualRect(names->index(row, 0))));
        const int safeWidth = safeContentsRect(categorized).width();
        QVERIFY2(categorized->categoryPanel()->width() <= safeWidth * categorized->categoryColumnMaximum() / 100 + 1,
                 qPrintable(QString::number(categorized->categoryPanel()->width())));
    }

    void sportsTitleAndSectionsAreWhole_data() { addScreenSizes(); }
    // The olympic sections beside their counts and a long title over them,
    // with the program's styles: the title goes on to a second line and the
    // names wrap, every letter drawn, none elided, the column in its share.
    void sportsTitleAndSectionsAreWhole()
    {
        QFETCH(bool, highDefinition);
        QFETCH(QSize, size);
        StyledScreen styled(highDefinition, size, QStringLiteral("OlympicsWindow"));
        QVERIFY(styled.registered);
        QWidget &screen = styled.screen;
        OrvZuCategorizedContentWindow *categorized = styled.window;
        categorized->setObjectNameToCategoryPanel(QStringLiteral("OlympicsWindow_CategoryPanel"));
        const QString title = QStringLiteral("Чемпионат Европы по футболу");
        categorized->setCategoryHeader(title, QStringLiteral("Категории"));
        categorized->resize(size);
        const QStringList sections{QStringLiteral("Передачи"), QStringLiteral("Медальный зачет"),
                                   QStringLiteral("Новости"), QStringLiteral("Дневник олимпиады")};
        auto *names = sectionRows(&screen, sections, 33, QVariantList{8, 3, 5, 0});
        QVERIFY(showStyledSections(&screen, categorized, new OrvZuContentFrame, names, highDefinition));
        const auto letters = [](QString text) { return text.remove(QLatin1Char(' ')).remove(QLatin1Char('\n')); };
        auto *list = categorized->categoryPanel()->listView();
        const auto drawnNames = [list] {
            QStringList drawn = drawnTexts(list);
            for (const char *count : {"8", "3", "5", "0"})
                drawn.removeOne(QLatin1String(count));
            return drawn.join(QString());
        };
        QTRY_COMPARE(letters(drawnNames()), letters(sections.join(QString())));
        for (int row = 0; row < names->rowCount(); ++row)
            QVERIFY(list->rect().contains(list->visualRect(names->index(row, 0))));
        const auto *header = categorized->categoryPanel()->headerWidget()->findChild<QLabel *>(
            QStringLiteral("OrvZuHeaderWidget_Header"));
        QVERIFY(header);
        QTRY_COMPARE(letters(header->text()), letters(title));
        QVERIFY(header->height() >= header->sizeHint().height());
        const QRect headerRect(header->mapTo(categorized, QPoint(0, 0)), header->size());
        QVERIFY(categorized->categoryPanel()->geometry().contains(headerRect));
        const int safeWidth = safeContentsRect(categorized).width();
        QVERIFY2(categorized->categoryPanel()->width() <= safeWidth * categorized->categoryColumnMaximum() / 100 + 1,
                 qPrintable(QString::number(categorized->categoryPanel()->width())));
    }

    void footballSectionsLeaveTheProgrammesRoom_data() { addScreenSizes(); }
    // The football's three short sections under its long title, with the
    // program's styles: the title whole on its lines, and the programmes
    // beside the column keep more than two thirds of the safe width for
    // their names, on the small screen too.
    void footballSectionsLeaveTheProgrammesRoom()
    {
        QFETCH(bool, highDefinition);
        QFETCH(QSize, size);
        StyledScreen styled(highDefinition, size, QStringLiteral("FootballWindow"));
        QVERIFY(styled.registered);
        QWidget &screen = styled.screen;
        OrvZuCategorizedContentWindow *categorized = styled.window;
        const QString title = QStringLiteral("Чемпионат Европы по футболу");
        categorized->setCategoryHeader(title, QStringLiteral("Категории"));
        categorized->resize(size);
        const QStringList sections{QStringLiteral("Передачи"), QStringLiteral("Архив"), QStringLiteral("Новости")};
        auto *frame = new OrvZuContentFrame;
        QVERIFY(showStyledSections(&screen, categorized, frame, sectionRows(&screen, sections), highDefinition));
        const auto letters = [](QString text) { return text.remove(QLatin1Char(' ')).remove(QLatin1Char('\n')); };
        const auto *header = categorized->categoryPanel()->headerWidget()->findChild<QLabel *>(
            QStringLiteral("OrvZuHeaderWidget_Header"));
        QVERIFY(header);
        QTRY_COMPARE(letters(header->text()), letters(title));
        const int safeWidth = safeContentsRect(categorized).width();
        QVERIFY2(frame->width() > safeWidth * 2 / 3, qPrintable(QStringLiteral("%1 of %2").arg(frame->width()).arg(safeWidth)));
    }

    void sportsProgrammesHoldASportsName_data()
    {
        QTest::addColumn<bool>("highDefinition");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("sections");
        QTest::addColumn<QVariantList>("counts");
        const QStringList olympics{QStringLiteral("Передачи"), QStringLiteral("Медальный зачет"), QStringLiteral("Новости"),
                                   QStringLiteral("Дневник олимпиады")};
        const QStringList football{QStringLiteral("Передачи"), QStringLiteral("Архив"), QStringLiteral("Новости")};
        for (const bool highDefinition : {true, false}) {
            const QSize size = highDefinition ? QSize(1280, 720) : QSize(720, 576);
            QTest::addRow("olympics, %dx%d", size.width(), size.height())
                << highDefinition << size << QStringLiteral("OlympicsWindow") << olympics << QVariantList{8, 3, 5, 0};
            QTest::addRow("football, %dx%d", size.width(), size.height())
                << highDefinition << size << QStringLiteral("FootballWindow") << football << QVariantList();
        }
    }
    // A sports screen's programmes beside its sections and the programme's
    // panel, with the program's styles: the name's column beside the logo
    // and the time holds a sport's long word ("Гимнастика.", "Полуфиналы")
    // whole, so no row of the list breaks one.
    void sportsProgrammesHoldASportsName()
    {
        QFETCH(bool, highDefinition);
        QFETCH(QSize, size);
        QFETCH(QString, window);
        QFETCH(QStringList, sections);
        QFETCH(QVariantList, counts);
        StyledScreen styled(highDefinition, size, window);
        QVERIFY(styled.registered);
        QWidget &screen = styled.screen;
        OrvZuCategorizedContentWindow *categorized = styled.window;
        categorized->setObjectNameToCategoryPanel(window + QStringLiteral("_CategoryPanel"));
        categorized->setCategoryHeader(QStringLiteral("Рио-2016"), QString());
        categorized->resize(size);
        auto *frame = new OrvZuContentInfoFrame;
        frame->setObjectName(QStringLiteral("SportEventFrame"));
        frame->setInfoWidget(new QWidget);
        // The rows' style, read as the list's render reads it.
        auto *row = new OrvItemRender(&screen);
        row->setObjectName(QStringLiteral("SportEventRender"));
        auto *names = counts.isEmpty() ? sectionRows(&screen, sections) : sectionRows(&screen, sections, 33, counts);
        QVERIFY(showStyledSections(&screen, categorized, frame, names, highDefinition));
        QTRY_VERIFY(frame->listView()->width() > 0);
        QVERIFY(frame->infoWidgetWidth() > 0);
        const OrvMargins margins = propertyAsMargins(row, "textMargins");
        const int spacing = propertyAsInt(row, "nameSpacing");
        const int logo = propertyAsInt(row, "iconBackgroundMargin") + propertyAsSize(row, "iconSize").width();
        QVERIFY(logo > 0 && spacing > 0 && margins.right > 0);
        // A row as wide as the list draws it.
        const int width = frame->listView()->visualRect(frame->listView()->model()->index(0, 0)).width();
        const QFontMetrics metrics(frame->listView()->font());
        const int column = width - margins.left - margins.right - logo - spacing
                           - metrics.horizontalAdvance(QStringLiteral("00:00")) - spacing;
        for (const QString &word : {QStringLiteral("Гимнастика."), QStringLiteral("Полуфиналы")})
            QVERIFY2(metrics.horizontalAdvance(word) <= column,
                     qPrintable(QStringLiteral("\"%1\" in %2 px of a %3 px list")
                                    .arg(word)
                                    .arg(column)
                                    .arg(width)));
    }

    void guideCategoryNamesOnOneLine_data() { addScreenSizes(); }
    // The guide's usual categories beside their counters, with the
    // program's styles: each name on one line, none wrapped or cut.
    void guideCategoryNamesOnOneLine()
    {
        QFETCH(bool, highDefinition);
        QFETCH(QSize, size);
        StyledScreen styled(highDefinition, size, QStringLiteral("GuideWindow"));
        QVERIFY(styled.registered);
        OrvZuCategorizedContentWindow *categorized = styled.window;
        categorized->setObjectNameToCategoryPanel(QStringLiteral("Guide_CategoryPanel"));
        categorized->resize(size);
        const QStringList names{QStringLiteral("Все каналы"), QStringLiteral("Избранные каналы"),
                                QStringLiteral("Познавательное"), QStringLiteral("Развлечения")};
        const QVariantList counts{220, 5, 22, 44};
        auto *rows = sectionRows(&styled.screen, names, 33, counts);
        QVERIFY(showStyledSections(&styled.screen, categorized, new OrvZuContentFrame, rows, highDefinition));
        const auto drawnNames = [categorized, &counts] {
            QStringList drawn = drawnTexts(categorized->categoryPanel()->listView());
            for (const QVariant &count : counts)
                drawn.removeOne(count.toString());
            return drawn;
        };
        QTRY_COMPARE(drawnNames().join(QLatin1Char('|')), names.join(QLatin1Char('|')));
    }

    void vodCategoryNamesAreWhole_data() { addScreenSizes(); }
    // The VOD's categories beside their counts, with the program's styles:
    // styled as the guide's column (lines and type), a long name wraps at
    // its word ends rather than ending in an ellipsis, every letter drawn,
    // each row whole in the list. Only a single word wider than the column's
    // line (at 720x576) ends in "…"; no word is broken into pieces.
    void vodCategoryNamesAreWhole()
    {
        QFETCH(bool, highDefinition);
        QFETCH(QSize, size);
        StyledScreen styled(highDefinition, size, QStringLiteral("VodWindow"));
        QVERIFY(styled.registered);
        QWidget &screen = styled.screen;
        OrvZuCategorizedContentWindow *categorized = styled.window;
        categorized->setObjectNameToCategoryPanel(QStringLiteral("Vod_CategoryPanel"));
        categorized->resize(size);
        auto *guide = new OrvZuCategorizedContentWindow(&screen);
        guide->setObjectName(QStringLiteral("GuideWindow"));
        guide->setObjectNameToCategoryPanel(QStringLiteral("Guide_CategoryPanel"));
        guide->hide();
        const QStringList names{QStringLiteral("Все фильмы"),   QStringLiteral("Новинки недели"),
                                QStringLiteral("Мультфильмы"),  QStringLiteral("Документальные"),
                                QStringLiteral("Арендованные"), QStringLiteral("Хочу посмотреть"),
                                QStringLiteral("Для взрослых")};
        const QVariantList counts{72, 7, 11, 15, 1, 0, 0};
        auto *rows = sectionRows(&screen, names, 33, counts);
        QVERIFY(showStyledSections(&screen, categorized, new OrvZuContentFrame, rows, highDefinition));
        OrvZuCategoryPanel *panel = categorized->categoryPanel();
        QCOMPARE(panel->nameLineCount(), guide->categoryPanel()->nameLineCount());
        QCOMPARE(panel->listView()->font(), guide->categoryPanel()->listView()->font());
        auto *list = panel->listView();
        const auto drawnNames = [list, &counts] {
            QStringList drawn = drawnTexts(list);
            for (const QVariant &count : counts)
                drawn.removeOne(count.toString());
            return drawn.join(QString());
        };
        const auto letters = [](QString text) { return text.remove(QLatin1Char(' ')).remove(QLatin1Char('\n')); };
        if (highDefinition) {
            QTRY_COMPARE(letters(drawnNames()), letters(names.join(QString())));
        } else {
            const QStringList words = names.join(QLatin1Char(' ')).split(QLatin1Char(' '));
            const auto wholeOrElided = [&words](const QString &word) {
                if (words.contains(word))
                    return true;
                return word.endsWith(QChar(0x2026)) && word.size() > 1
                       && std::any_of(words.cbegin(), words.cend(), [&word](const QString &whole) {
                              return whole.size() >= word.size() && whole.startsWith(word.chopped(1));
                          });
            };
            const auto shownWords = [list, &counts] {
                QStringList drawn = drawnTexts(list);
                for (const QVariant &count : counts)
                    drawn.removeOne(count.toString());
                return drawn.join(QLatin1Char(' ')).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            };
            const auto allWholeOrElided = [&] {
                const QStringList shown = shownWords();
                return shown.size() == words.size() && std::all_of(shown.cbegin(), shown.cend(), wholeOrElided);
            };
            QTRY_VERIFY2(allWholeOrElided(), qPrintable(shownWords().join(QLatin1Char('|'))));
        }
        for (int row = 0; row < rows->rowCount(); ++row)
            QVERIFY(list->rect().contains(list->visualRect(rows->index(row, 0))));
        const int safeWidth = safeContentsRect(categorized).width();
        QVERIFY2(panel->width() <= safeWidth * categorized->categoryColumnMaximum() / 100 + 1,
                 qPrintable(QString::number(panel->width())));
    }

    void states_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("focusIn");
        QTest::addColumn<bool>("detailShown");
        QTest::addColumn<bool>("actionsShown");
        QTest::addColumn<int>("selected");
        QTest::newRow("0 panel") << 0 << 0 << "panel" << false << false << 0;
        QTest::newRow("1 content") << 0 << 1 << "content" << false << false << 1;
        QTest::newRow("2 details") << 1 << 2 << "detail" << true << false << 1;
        QTest::newRow("2 without detail") << 0 << 2 << "panel" << false << false << 1;
        QTest::newRow("3 actions") << 0 << 3 << "actions" << false << true << 1;
    }
    void states()
    {
        QFETCH(int, view);
        QFETCH(int, state);
        QFETCH(QString, focusIn);
        QFETCH(bool, detailShown);
        QFETCH(bool, actionsShown);
        QFETCH(int, selected);
        Rig rig;
        rig.series->appendRow(new QStandardItem(QStringLiteral("Сезон 1")));
        QVERIFY(rig.show());
        rig.window->setActiveViewIndex(view);
        rig.window->setState(0);
        QTRY_VERIFY(rig.window->categoryPanel()->listView()->hasFocus());
        rig.window->setCurrentContentIndex(rig.window->modelOfActiveView()->index(0, 0));
        QSignalSpy selectedSpy(rig.window, &OrvZuCategorizedContentWindow::categorySelected);
        rig.window->setState(state);
        QCOMPARE(rig.window->state(), state);
        QCOMPARE(selectedSpy.count(), selected);
        QWidget *focus = QApplication::focusWidget();
        QWidget *expected = focusIn == QLatin1String("panel")     ? static_cast<QWidget *>(rig.window->categoryPanel())
                            : focusIn == QLatin1String("content") ? rig.frames[view]
                            : focusIn == QLatin1String("detail")  ? static_cast<QWidget *>(rig.detail)
                                                                  : rig.window->actionPanel();
        QVERIFY2(focus == expected || expected->isAncestorOf(focus),
                 qPrintable(focus ? focus->objectName() + QLatin1Char(' ') + focus->metaObject()->className()
                                  : QStringLiteral("none")));
        QCOMPARE(rig.detail->isVisible(), detailShown);
        QCOMPARE(rig.window->actionPanel()->isVisible(), actionsShown);
        if (detailShown) {
            QCOMPARE(rig.detail->opened, QList<QModelIndex>{rig.series->index(0, 0)});
            // Beside the list, not over it.
            QVERIFY(!rig.detail->geometry().intersects(rig.frames[view]->geometry()));
            QCOMPARE(rig.frames[view]->geometry().right() + 1, rig.detail->geometry().left());
            // The list keeps the row the detail tells about drawn as chosen.
            QVERIFY(rig.frames[view]->listView()->highlightSelectionWithoutFocus());
        }
        // Any other state hides the detail and the action panel again.
        rig.window->setState(1);
        QVERIFY(!rig.detail->isVisible());
        QCOMPARE(rig.frames[view]->geometry().right(), safeContentsRect(rig.window).right());
        QVERIFY(!rig.window->actionPanel()->isVisible());
    }

    // Key hints shown over the list go when the detail opens in their
    // place (they would cover its lower part); moving within the screen
    // otherwise leaves them.
    void detailTakesTheKeyHintsAway_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("hintsStay");
        QTest::newRow("detail") << 1 << 2 << false;
        QTest::newRow("no detail for the view") << 0 << 2 << true;
        QTest::newRow("content") << 1 << 1 << true;
        QTest::newRow("actions") << 0 << 3 << true;
    }
    void detailTakesTheKeyHintsAway()
    {
        QFETCH(int, view);
        QFETCH(int, state);
        QFETCH(bool, hintsStay);
        Rig rig;
        // The program's band on the rig's top widget, reached as the main
        // window's.
        struct BandShell : OrvUiShell
        {
            Zu::KeyHintToolTip band;
            explicit BandShell(QWidget *window) : band(window, nullptr) { setInstance(this); }
            ~BandShell() override { setInstance(nullptr); }
            QWidget *appWindow() const override { return nullptr; }
            void showBlackoutUnder(QWidget *) override { }
            void hideBlackout(QWidget *) override { }
            void showKeyHintToolTip(const QList<QPair<int, QString>> &hints, bool autoHide) override
            {
                band.show(hints, autoHide);
            }
        } shell(&rig.top);
        rig.series->appendRow(new QStandardItem(QStringLiteral("Сезон 1")));
        QVERIFY(rig.show());
        rig.window->setActiveViewIndex(view);
        rig.window->setState(1);
        rig.window->setCurrentContentIndex(rig.window->modelOfActiveView()->index(0, 0));
        shell.showKeyHintToolTip({{0x0101000C, QStringLiteral("Назад")}, {Qt::Key_Return, QStringLiteral("Выбрать")}}, false);
        OrvZuToolTip *band = shell.band.toolTip();
        QTRY_VERIFY(band->isVisible());
        rig.window->setState(state);
        QCOMPARE(rig.window->state(), state);
        if (hintsStay)
            QVERIFY(band->isVisible());
        else
            QTRY_VERIFY(!band->isVisible());
    }

    // A list of rows, or a grid of tiles, of one height shows only whole
    // rows, at any screen height, when its rows arrive after the layout and
    // when scrolled.
    void listShowsOnlyWholeRows_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("grid");
        for (bool grid : {false, true}) {
            const char *kind = grid ? "grid" : "list";
            QTest::addRow("%s, 1280x720", kind) << QSize(1280, 720) << grid;
            QTest::addRow("%s, 720x576", kind) << QSize(720, 576) << grid;
            QTest::addRow("%s, odd height", kind) << QSize(1000, 611) << grid;
        }
    }
    void listShowsOnlyWholeRows()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, grid);
        Rig rig;
        if (grid)
            rig.frames[0]->setViewMode(OrvListView::IconMode);
        rig.top.resize(screen);
        rig.window->resize(screen);
        QVERIFY(rig.show());
        rig.window->setState(1);
        OrvListView *list = rig.frames[0]->listView();
        const QRect full = rig.frames[0]->geometry();
        const auto rowsCut = [&] {
            QStringList cut;
            for (int row = 0; row < rig.films->rowCount(); ++row) {
                const QRect r = list->visualRect(rig.films->index(row, 0));
                if (r.intersects(list->rect()) && !list->rect().contains(r))
                    cut << QStringLiteral("row %1 at %2..%3 of %4").arg(row).arg(r.top()).arg(r.bottom()).arg(list->height());
            }
            return cut.join(QStringLiteral("; "));
        };
        // Five rows fit: the frame keeps its room.
        QCOMPARE(rowsCut(), QString());
        for (int i = 0; i < 40; ++i)
            rig.films->appendRow(new QStandardItem(QStringLiteral("Ещё фильм %1").arg(i)));
        QTRY_COMPARE(rowsCut(), QString());
        QVERIFY(rig.frames[0]->geometry().height() > full.height() - 50);
        QCOMPARE(rig.frames[0]->geometry().top(), full.top());
        // Scrolled to the middle and to the end, no row is cut either.
        for (int row : {20, 44}) {
            rig.window->setCurrentContentIndex(rig.films->index(row, 0));
            QVERIFY(list->rect().contains(list->visualRect(rig.films->index(row, 0))));
            QCOMPARE(rowsCut(), QString());
        }
    }

    // A frame with its own information panel, narrower or wider than half
    // the content, puts the panel away while the detail is shown: the detail
    // takes the room beside the list, which gets the panel's room back when
    // the detail goes.
    void detailTakesTheInformationPanelsPlace_data()
    {
        QTest::addColumn<int>("panelWidth");
        QTest::newRow("narrow panel") << 300;
        QTest::newRow("panel wider than half") << 600;
    }
    void detailTakesTheInformationPanelsPlace()
    {
        QFETCH(int, panelWidth);
        Rig rig;
        rig.series->appendRow(new QStandardItem(QStringLiteral("Сезон 1")));
        auto *frame = new OrvZuContentInfoFrame;
        frame->listView()->setItemRender(new CategorizedRowRender(&rig.top));
        frame->setInfoWidget(new QLabel(QStringLiteral("Сведения")));
        frame->setInfoWidgetWidth(panelWidth);
        rig.window->setView(1, frame);
        rig.window->setDetailWidget(rig.detail);
        rig.window->setContentModel(1, rig.series);
        // A detail needing more than half lies over more of the list too.
        rig.detail->leastWidth = 560;
        QVERIFY(rig.show());
        rig.window->setActiveViewIndex(1);
        rig.window->setState(1);
        const QRect full = frame->geometry();
        const QRect list = frame->listView()->geometry();
        rig.window->setCurrentContentIndex(rig.series->index(0, 0));
        rig.window->setState(2);
        QVERIFY(rig.detail->isVisible());
        QVERIFY(!frame->infoWidget()->isVisible());
        QVERIFY(!rig.detail->geometry().intersects(frame->geometry()));
        QCOMPARE(frame->listView()->geometry().size(), frame->contentsRect().size());
        QCOMPARE(rig.detail->geometry().right(), full.right());
        rig.window->setState(1);
        QCOMPARE(frame->geometry(), full);
        QCOMPARE(frame->listView()->geometry(), list);
        QVERIFY(frame->infoWidget()->isVisible());
    }

    // The detail takes the right half, or the width it needs up to two
    // thirds; the list keeps the rest beside it. A detail needing more than
    // two thirds of the room beside the category column gets the column's
    // room too while it is shown.
    void detailTakesTheWidthItNeeds_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("least");
        // The least width as the style sets it (a text's readable measure)
        // rather than as the detail reports it.
        QTest::addColumn<bool>("styled");
        const QSize hd(1280, 720);
        const QSize sd(720, 576);
        QTest::newRow("narrow detail: half") << hd << 100 << false;
        QTest::newRow("wider detail") << hd << 560 << false;
        QTest::newRow("wider than two thirds") << hd << 580 << false;
        QTest::newRow("wider than the content") << hd << 2000 << false;
        QTest::newRow("SD, within two thirds") << sd << 300 << false;
        QTest::newRow("SD, wider than two thirds") << sd << 340 << false;
        QTest::newRow("SD, styled wider than two thirds") << sd << 340 << true;
        QTest::newRow("HD, styled narrow") << hd << 100 << true;
    }
    void detailTakesTheWidthItNeeds()
    {
        QFETCH(QSize, screen);
        QFETCH(int, least);
        QFETCH(bool, styled);
        Rig rig;
        rig.top.resize(screen);
        rig.window->resize(screen);
        rig.series->appendRow(new QStandardItem(QStringLiteral("Сезон 1")));
        if (styled)
            rig.detail->setMinimumWidth(least);
        else
            rig.detail->leastWidth = least;
        QVERIFY(rig.show());
        rig.window->setActiveViewIndex(1);
        rig.window->setState(1);
        const QRect beside = rig.frames[1]->geometry();
        const QRect column = rig.window->categoryPanel()->geometry();
        rig.window->setCurrentContentIndex(rig.series->index(0, 0));
        rig.window->setState(2);
        QVERIFY(rig.detail->isVisible());
        const bool columnGivesWay = least > beside.width() * 2 / 3;
        const QRect content = columnGivesWay ? QRect(QPoint(column.left(), beside.top()), beside.bottomRight()) : beside;
        const int half = content.right() - content.center().x() + 1;
        // The list keeps at least a third beside the detail.
        QCOMPARE(rig.detail->geometry().width(), qBound(half, least, content.width() * 2 / 3));
        QCOMPARE(rig.detail->geometry().right(), content.right());
        QCOMPARE(rig.frames[1]->geometry().left(), content.left());
        QCOMPARE(rig.frames[1]->geometry().right() + 1, rig.detail->geometry().left());
        QCOMPARE(rig.window->categoryPanel()->width(), columnGivesWay ? 0 : column.width());
        // Back in the list, the column and the list have their places again.
        rig.window->setState(1);
        QCOMPARE(rig.window->categoryPanel()->geometry(), column);
        QCOMPARE(rig.frames[1]->geometry(), beside);
    }

    // The category column is as wide as its names and counters ask, at least
    // a quarter of the safe area and at most the style's share, at both
    // screen sizes; a name arriving later widens it.
    void categoryColumnFitsItsNames_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QString>("expect");
        QTest::newRow("HD, short names: a quarter") << QSize(1280, 720) << "Кино" << 33 << "quarter";
        QTest::newRow("SD, short names: a quarter") << QSize(720, 576) << "Кино" << 40 << "quarter";
        QTest::newRow("SD, a long name fits") << QSize(720, 576) << "Документальные" << 40 << "fits";
        QTest::newRow("HD, a long name fits") << QSize(1280, 720) << "Избранные каналы и радио" << 33 << "fits";
        QTest::newRow("SD, too long: the style's share")
            << QSize(720, 576) << "Documentaries with a rather long category name, and more" << 40 << "capped";
        QTest::newRow("HD, too long: the style's share")
            << QSize(1280, 720) << "Documentaries with a rather long category name, and a good deal more" << 33 << "capped";
    }
    void categoryColumnFitsItsNames()
    {
        QFETCH(QSize, screen);
        QFETCH(QString, name);
        QFETCH(int, maximum);
        QFETCH(QString, expect);
        Rig rig;
        auto *model = new QStandardItemModel(&rig.top);
        for (const QString &text : {QStringLiteral("Все"), QStringLiteral("Кино")}) {
            auto *item = new QStandardItem(text);
            item->setData(999, 33);
            model->appendRow(item);
        }
        // Type of the size the styles give.
        QFont font = rig.window->categoryPanel()->listView()->font();
        font.setPixelSize(20);
        rig.window->categoryPanel()->listView()->setFont(font);
        rig.window->setCategoryModel(model);
        rig.window->setCategoryColumnMaximum(maximum);
        rig.top.resize(screen);
        rig.window->resize(screen);
        QVERIFY(rig.show());
        OrvZuCategoryPanel *panel = rig.window->categoryPanel();
        const QRect area = safeContentsRect(rig.window);
        const int quarter = area.width() / 4;
        QCOMPARE(panel->width(), quarter);

        // The longer name arrives with the data: the column follows.
        model->item(1)->setText(name);
        const OrvListView *list = panel->listView();
        const QFontMetrics metrics(list->font());
        // The name and its counter's badge beside it, as the row draws them.
        const int needed = metrics.horizontalAdvance(name) + metrics.horizontalAdvance(QStringLiteral("999")) + metrics.height();
        if (expect == QLatin1String("quarter")) {
            QCOMPARE(panel->width(), quarter);
        } else if (expect == QLatin1String("fits")) {
            QVERIFY2(panel->width() > quarter, qPrintable(QString::number(panel->width())));
            QVERIFY2(list->width() >= needed, qPrintable(QStringLiteral("%1 < %2").arg(list->width()).arg(needed)));
            QVERIFY(panel->width() < area.width() * maximum / 100);
        } else {
            QCOMPARE(panel->width(), area.width() * maximum / 100);
        }
        // The content starts where the column ends, inside the safe area.
        QCOMPARE(panel->geometry().left(), area.left());
        QCOMPARE(rig.frames[0]->geometry().left(), panel->geometry().right() + 1);
        QCOMPARE(rig.frames[0]->geometry().right(), area.right());

        // Back to short names, back to a quarter.
        model->item(1)->setText(QStringLiteral("Кино"));
        QCOMPARE(panel->width(), quarter);
    }

    void actionPanelReportsTheStandardId()
    {
        Rig rig;
        QVERIFY(rig.show());
        rig.window->setState(3);
        QTRY_VERIFY(rig.window->actionPanel()->hasFocus());
        QSignalSpy clicked(rig.window, &OrvZuCategorizedContentWindow::buttonClicked);
        WindowKeys::press(rig.window, Qt::Key_Right);
        WindowKeys::press(rig.window, Qt::Key_Return);
        QTRY_COMPARE(clicked.count(), 1);
        QCOMPARE(clicked.first().first().toInt(), int(OrvZuStandardButtons::LIKE));
        // The panel sits inside the content column, under the header.
        const QRect panel = rig.window->actionPanel()->geometry();
        QVERIFY(panel.left() >= rig.window->categoryPanel()->geometry().right());
        QVERIFY(rig.window->rect().contains(panel));
    }

    // The actions keep their captions whole: under the list where they fit
    // beside the column, else under the whole screen with the column ending
    // above them. Neither the column nor the list's rows run under them.
    void actionsKeepTheirCaptionsWhole_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<bool>("wide");
        QTest::newRow("1280x720") << QSize(1280, 720) << 0 << false;
        QTest::newRow("720x576, large type") << QSize(720, 576) << 16 << true;
    }
    void actionsKeepTheirCaptionsWhole()
    {
        QFETCH(QSize, screen);
        QFETCH(int, pointSize);
        QFETCH(bool, wide);
        Rig rig;
        for (int i = 0; i < 40; ++i)
            rig.films->appendRow(new QStandardItem(QStringLiteral("Ещё фильм %1").arg(i)));
        rig.window->setActionButtons({OrvZuStandardButtons::PLAY, OrvZuStandardButtons::ABOUT_PROGRAM,
                                      OrvZuStandardButtons::RECORD_PROGRAM});
        OrvButtonBox *actions = rig.window->actionPanel();
        if (pointSize)
            actions->setFont(QFont(QStringLiteral("DejaVu Sans"), pointSize));
        rig.top.resize(screen);
        rig.window->resize(screen);
        QVERIFY(rig.show());
        rig.window->setState(1);
        const QRect listAlone = rig.frames[0]->geometry();
        rig.window->setState(3);
        QTRY_VERIFY(actions->hasFocus());
        const QRect safe = safeContentsRect(rig.window);
        const QRect row = actions->geometry();
        QVERIFY(safe.contains(row));
        QVERIFY2(actions->sizeHint().width() <= row.width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(actions->sizeHint().width()).arg(row.width())));
        QCOMPARE(row.left() == safe.left(), wide);
        QCOMPARE(row.bottom(), safe.bottom());
        const QRect column = rig.window->categoryPanel()->geometry();
        QVERIFY(!column.intersects(row));
        QCOMPARE(column.bottom() == safe.bottom(), !wide);
        QVERIFY(rig.frames[0]->geometry().bottom() < row.top());
        // Back in the list, the list has its whole height again.
        rig.window->setState(1);
        QCOMPARE(rig.frames[0]->geometry(), listAlone);
    }

    void styledActionsKeepTheirCaptionsWhole_data() { addScreenSizes(); }
    // A programme's three actions with the program's styles: all three
    // captions drawn whole in the row the screen gives them.
    void styledActionsKeepTheirCaptionsWhole()
    {
        QFETCH(bool, highDefinition);
        QFETCH(QSize, size);
        // The captions in the program's Russian, as the viewer reads them.
        QTranslator russian;
        QVERIFY(russian.load(QStringLiteral(":/core/ZuUI_lang_ru.qm")));
        QCoreApplication::installTranslator(&russian);
        const auto uninstall = qScopeGuard([&russian] { QCoreApplication::removeTranslator(&russian); });
        StyledScreen styled(highDefinition, size, QString());
        QVERIFY(styled.registered);
        OrvZuCategorizedContentWindow *categorized = styled.window;
        categorized->resize(size);
        categorized->setActionButtons({OrvZuStandardButtons::PLAY, OrvZuStandardButtons::ABOUT_PROGRAM,
                                       OrvZuStandardButtons::RECORD_PROGRAM});
        auto *sections = sectionRows(&styled.screen, {QStringLiteral("Все каналы"), QStringLiteral("Избранные")});
        QVERIFY(showStyledSections(&styled.screen, categorized, new OrvZuContentFrame, sections, highDefinition));
        categorized->setState(3);
        QCoreApplication::sendPostedEvents();
        OrvButtonBox *actions = categorized->actionPanel();
        QVERIFY(safeContentsRect(categorized).contains(actions->geometry()));
        const QStringList captions = actions->buttonCaptions();
        QCOMPARE(captions.size(), 3);
        QStringList drawn = drawnTexts(actions);
        drawn.removeAll(QString());
        QCOMPARE(drawn, captions);
    }

    void followsTheActiveModel()
    {
        Rig rig;
        QSignalSpy reset(rig.window, &OrvZuCategorizedContentWindow::activeModelReset);
        QSignalSpy layout(rig.window, &OrvZuCategorizedContentWindow::activeModelLayoutChanged);
        QCOMPARE(rig.window->activeViewIndex(), 0);
        QVERIFY(rig.frames[0]->isVisibleTo(&rig.top));
        QVERIFY(!rig.frames[1]->isVisibleTo(&rig.top));
        rig.series->clear();
        QCOMPARE(reset.count(), 0);
        rig.films->sort(0, Qt::DescendingOrder);
        QCOMPARE(layout.count(), 1);

        rig.window->setActiveView(rig.frames[1]);
        QCOMPARE(rig.window->activeViewIndex(), 1);
        QVERIFY(!rig.frames[0]->isVisibleTo(&rig.top));
        QVERIFY(rig.frames[1]->isVisibleTo(&rig.top));
        QCOMPARE(rig.window->modelOfActiveView(), rig.series);
        rig.films->clear();
        QCOMPARE(reset.count(), 0);
        rig.series->clear();
        QCOMPARE(reset.count(), 1);
        // A new model for the active view is followed, the old one dropped.
        auto *other = contentRows(&rig.top, 2);
        rig.window->setContentModel(1, other);
        rig.series->clear();
        QCOMPARE(reset.count(), 1);
        other->clear();
        QCOMPARE(reset.count(), 2);
        rig.window->setActiveViewIndex(9);
        QCOMPARE(rig.window->activeViewIndex(), 1);
    }

    // A screen that puts its own frame in the place of the active one (as
    // the roulette does over the movie screen) shows only the new frame.
    void replacedActiveFrameLeavesTheScreen()
    {
        Rig rig;
        QVERIFY(rig.frames[0]->isVisibleTo(&rig.top));
        auto *replacement = new OrvZuContentFrame;
        rig.window->setView(0, replacement);
        QCOMPARE(rig.window->view(0), replacement);
        QVERIFY(!rig.frames[0]->isVisibleTo(&rig.top));
        QVERIFY(replacement->isVisibleTo(&rig.top));
        // Registered again under its own number, a frame stays.
        rig.window->setView(0, replacement);
        QVERIFY(replacement->isVisibleTo(&rig.top));
    }

    void activeViewEmpty_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("withModel");
        QTest::addColumn<bool>("withActive");
        QTest::addColumn<bool>("empty");
        QTest::newRow("no active view") << 3 << true << false << true;
        QTest::newRow("no model") << 3 << false << true << true;
        QTest::newRow("no rows") << 0 << true << true << true;
        QTest::newRow("rows") << 1 << true << true << false;
    }
    void activeViewEmpty()
    {
        QFETCH(int, rows);
        QFETCH(bool, withModel);
        QFETCH(bool, withActive);
        QFETCH(bool, empty);
        OrvZuCategorizedContentWindow window;
        window.setView(4, new OrvZuContentFrame);
        QStandardItemModel *model = contentRows(&window, rows);
        if (withModel)
            window.setContentModel(4, model);
        if (withActive)
            window.setActiveViewIndex(4);
        QCOMPARE(window.isActiveViewEmpty(), empty);
        QCOMPARE(window.currentContentIndex().isValid(), !empty);
    }

    void hiddenWindowKeepsQuietWhenAsked()
    {
        Rig rig;
        QSignalSpy selected(rig.window, &OrvZuCategorizedContentWindow::categorySelected);
        rig.window->selectCurrentCategory();
        QCOMPARE(selected.count(), 1);
        rig.window->setDontEmitCategorySelectedWhenInvisible(true);
        rig.window->selectCurrentCategory();
        rig.window->setCurrentCategoryIndex(rig.categories->index(2, 0));
        QCOMPARE(selected.count(), 1);
        QCOMPARE(rig.window->currentCategoryName(), QStringLiteral("Боевики"));
        QCOMPARE(rig.window->currentCategoryId().toInt(), 2);
        QVERIFY(rig.show());
        rig.window->selectCurrentCategory();
        QCOMPARE(selected.count(), 2);
        QCOMPARE(selected.last().first().toModelIndex(), rig.categories->index(2, 0));
    }

    void separatorsAreSkipped()
    {
        Rig rig;
        rig.window->setSkipCategorySeparators(true);
        QVERIFY(rig.show());
        rig.window->setState(0);
        QTRY_VERIFY(rig.window->categoryPanel()->listView()->hasFocus());
        const QList<int> down = {2, 3, 5, 5};
        for (int row : down) {
            WindowKeys::press(rig.window, Qt::Key_Down);
            QCOMPARE(rig.window->currentCategoryIndex().row(), row);
        }
        WindowKeys::press(rig.window, Qt::Key_Up);
        QCOMPARE(rig.window->currentCategoryIndex().row(), 3);
    }

    // A sub-category sits indented under its category whichever row the
    // list laid out first; otherwise two sub-categories of one name read
    // as the same category listed twice.
    void subcategoriesAreIndentedRowByRow_data()
    {
        QTest::addColumn<bool>("lastIsSubcategory");
        QTest::newRow("category, then its sub-category") << true;
        QTest::newRow("sub-category, then a category") << false;
    }
    void subcategoriesAreIndentedRowByRow()
    {
        QFETCH(bool, lastIsSubcategory);
        Rig rig;
        auto *model = new QStandardItemModel(&rig.top);
        for (bool sub : {!lastIsSubcategory, lastIsSubcategory}) {
            auto *item = new QStandardItem(QStringLiteral("Базовые пакеты"));
            item->setData(sub, 36);
            item->setData(model->rowCount() + 1, OrvZuCategoryPanel::CategoryIdRole);
            model->appendRow(item);
        }
        rig.window->setCategoryModel(model);
        auto *render = rig.window->categoryPanel()->findChild<OrvItemRender *>(QStringLiteral("CategoryRender"));
        QVERIFY(render);
        render->setProperty("subcategoryOffset", 24);
        QVERIFY(rig.show());
        // The rows are painted in order: the name is left as the last row
        // laid it out.
        rig.window->categoryPanel()->listView()->grab();
        const OrvRenderItem *name = render->item(QStringLiteral("name"));
        QVERIFY(name);
        QCOMPARE(name->rect().left(), lastIsSubcategory ? 24 : 0);
    }

    // A column narrower than its sub-header: the account number goes on to
    // another line above the list instead of being cut mid-digit.
    void categorySubHeaderWrapsAboveTheList()
    {
        Rig rig;
        // The column widens for its header only up to its share of the width.
        rig.top.resize(400, 720);
        rig.window->resize(400, 720);
        QVERIFY(rig.show());
        const QString text = QStringLiteral("Лицевой счёт: 7701-0042");
        rig.window->setCategoryHeader(QStringLiteral("Счета"), text);
        OrvZuCategoryPanel *panel = rig.window->categoryPanel();
        auto *label = panel->findChild<QLabel *>(QStringLiteral("OrvZuHeaderWidget_SubHeader"));
        QVERIFY(label);
        const QFontMetrics metrics(label->font());
        QVERIFY2(metrics.horizontalAdvance(text) > label->width(), "the column is wide enough: no wrap to see");
        const QRect wrapped = metrics.boundingRect(QRect(0, 0, label->width(), 10000), Qt::TextWordWrap, text);
        QTRY_VERIFY(label->height() >= wrapped.height());
        QVERIFY(metrics.horizontalAdvance(QStringLiteral("7701-0042")) <= label->width());
        const QRect sub(label->mapTo(panel, QPoint(0, 0)), label->size());
        QVERIFY(sub.bottom() < panel->listView()->geometry().top());
    }

    void alphabetBelongsToItsCategory()
    {
        Rig rig;
        QVERIFY(rig.show());
        rig.window->enableAlphabeticSelector();
        rig.window->stickAlphabeticSelectorToCategory(7);
        OrvZuCategoryPanel *panel = rig.window->categoryPanel();
        panel->setCurrentIndex(rig.categories->index(5, 0));
        QVERIFY(!panel->isAlphabeticSelectorShown());
        rig.window->setAlphabeticSelectorVisible(true);
        QVERIFY(panel->isAlphabeticSelectorShown());
        QVERIFY(!panel->alphabeticSelector()->geometry().intersects(panel->listView()->geometry()));
        QVERIFY(panel->rect().contains(panel->alphabeticSelector()->geometry()));
        panel->setCurrentIndex(rig.categories->index(2, 0));
        QVERIFY(!panel->isAlphabeticSelectorShown());
        panel->setCurrentIndex(rig.categories->index(5, 0));
        QVERIFY(panel->isAlphabeticSelectorShown());
        QSignalSpy letter(rig.window, &OrvZuCategorizedContentWindow::alphabeticCategorySelected);
        Q_EMIT panel->alphabeticSelector()->activated(panel->alphabeticSelector()->model()->index(0, 0));
        QCOMPARE(letter.count(), 1);
    }

    void arrowHints_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("leftAvailable");
        QTest::addColumn<bool>("rightAvailable");
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("right");
        QTest::newRow("off") << false << 1 << true << true << false << false;
        QTest::newRow("panel: right always") << true << 0 << true << false << false << true;
        QTest::newRow("content, both") << true << 1 << true << true << true << true;
        QTest::newRow("content, no right") << true << 1 << true << false << true << false;
        QTest::newRow("content, no left") << true << 1 << false << true << false << true;
    }
    void arrowHints()
    {
        QFETCH(bool, enabled);
        QFETCH(int, state);
        QFETCH(bool, leftAvailable);
        QFETCH(bool, rightAvailable);
        QFETCH(bool, left);
        QFETCH(bool, right);
        Rig rig;
        rig.window->setLeftKeyAvailable(leftAvailable);
        rig.window->setRightKeyAvailable(rightAvailable);
        if (enabled)
            rig.window->enableArrowHints();
        rig.window->setState(state);
        QCOMPARE(rig.window->leftArrowHint()->isHintEnabled(), left);
        QCOMPARE(rig.window->rightArrowHint()->isHintEnabled(), right);
        rig.window->disableArrowHints();
        QVERIFY(!rig.window->leftArrowHint()->isHintEnabled());
        QVERIFY(!rig.window->rightArrowHint()->isHintEnabled());
    }

    void headerFollowsCategoryAndContent()
    {
        Rig rig;
        rig.window->setShowCategoryInHeader(true);
        rig.window->setShowCounterInSubHeader(true);
        rig.window->setCurrentCategoryIndex(rig.categories->index(3, 0));
        QCOMPARE(rig.window->headerWidget()->headerText(), QStringLiteral("Documentaries with a rather long category name"));
        // The category renamed in place (another language): the header follows.
        rig.categories->setData(rig.categories->index(3, 0), QStringLiteral("Документальные"), Qt::DisplayRole);
        QCOMPARE(rig.window->headerWidget()->headerText(), QStringLiteral("Документальные"));
        {
            const QSignalBlocker quiet(rig.categories);
            rig.categories->setData(rig.categories->index(3, 0), QStringLiteral("Documentaries"), Qt::DisplayRole);
        }
        Q_EMIT rig.categories->layoutChanged(); // as a model that rebuilds its rows says it
        QCOMPARE(rig.window->headerWidget()->headerText(), QStringLiteral("Documentaries"));
        rig.window->setCurrentContentIndex(rig.films->index(3, 0));
        QCOMPARE(rig.window->headerWidget()->subHeaderText(), QStringLiteral("4 of 5"));
        rig.window->setCategoryHeader(QStringLiteral("Фильмы"), QStringLiteral("Категории"));
        QCOMPARE(rig.window->categoryPanel()->headerWidget()->subHeaderText(), QStringLiteral("Категории"));
        rig.window->setInfoText(QStringLiteral("<b>Нет фильмов</b>"));
        rig.window->setInfoTextVisible(true);
        QVERIFY(rig.window->isInfoTextVisible());
        QVERIFY(rig.show());
        QTRY_VERIFY(rig.frames[0]->geometry().intersects(rig.window->visualRect(rig.films->index(3, 0))));
    }

    void headersFollowTheStyledType()
    {
        Rig rig;
        rig.window->setCategoryHeader(QStringLiteral("ТЕЛЕКАНАЛЫ"), QStringLiteral("Категории"));
        rig.window->setContentHeader(QStringLiteral("Кино и сериалы"));
        QVERIFY(rig.show());
        // The styles come after the window was laid out: larger type must
        // push the lists down instead of covering their first rows.
        QFont large = rig.window->font();
        large.setPixelSize(40);
        rig.window->setFont(large);
        OrvZuHeaderWidget *header = rig.window->headerWidget();
        OrvZuHeaderWidget *panelHeader = rig.window->categoryPanel()->headerWidget();
        QTRY_COMPARE(header->height(), header->sizeHint().height());
        QTRY_COMPARE(panelHeader->height(), panelHeader->sizeHint().height());
        QVERIFY(header->sizeHint().height() >= 40);
        QCOMPARE(rig.frames[0]->geometry().top(), header->geometry().bottom() + 1);
        QVERIFY(rig.window->categoryPanel()->listView()->geometry().top() > panelHeader->geometry().bottom());
        // Both lists mark their current row.
        QVERIFY(rig.window->categoryPanel()->listView()->selectionFrame());
        QVERIFY(rig.frames[0]->listView()->selectionFrame());
    }

    void selectionFrameWidthIsTheActiveFrames()
    {
        OrvRectDecorator outlined;
        outlined.setOutlineWidth(3);
        OrvZuCategorizedContentWindow window;
        QCOMPARE(window.selectionFrameWidth(), 0);
        auto *plain = new OrvZuContentFrame;
        auto *framed = new OrvZuContentFrame;
        framed->setSelectionFrame(&outlined);
        window.setView(0, plain);
        window.setView(1, framed);
        window.setActiveViewIndex(0);
        QCOMPARE(window.selectionFrameWidth(), 0);
        window.setActiveViewIndex(1);
        QCOMPARE(window.selectionFrameWidth(), 3);
    }

    // Opaque items hide a frame drawn under them: the content frames get an
    // outline of their own, the category rows keep their plain highlight.
    void contentSelectionFrameIsOutlined()
    {
        OrvZuCategorizedContentWindow window;
        auto *frame = new OrvZuContentFrame;
        window.setView(0, frame);
        window.setActiveViewIndex(0);
        QVERIFY(window.setProperty("contentSelectionFrameWidth", 3));
        QCOMPARE(window.contentSelectionFrameWidth(), 3);
        QCOMPARE(window.selectionFrameWidth(), 3);
        QVERIFY(frame->listView()->selectionFrame() != window.categoryPanel()->listView()->selectionFrame());
        const auto *panelFrame = dynamic_cast<const OrvRectDecorator *>(window.categoryPanel()->listView()->selectionFrame());
        QVERIFY(panelFrame);
        QCOMPARE(panelFrame->outlineWidth(), 0);
    }
};

QTEST_MAIN(tst_OrvZuCategorizedContentWindow)
#include "tst_orvzucategorizedcontentwindow.moc"
