// The icon menus as the program shows them, with its styles at both screen
// sizes: every label drawn whole inside its own tile, clear of the labels
// beside it and of its tile's edges.

#include "catalogue/menulayouts.h"
#include "programstyles.h"

#include "paintrecorder.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvlistview.h"
#include "toolkit/renders.h"
#include "widgets/orvzumenuwindow.h"
#include "widgets/windows/multiscreenlistwidget.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QStandardItemModel>
#include <QtTest/QTest>
#include <QtWidgets/QListView>

namespace {

// A label as drawn: its lines' texts and the box around them.
struct DrawnLabel
{
    QStringList lines;
    QRectF box;
};

} // namespace

class tst_MenuLayouts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void labelsStayInTheirTiles_data()
    {
        QTest::addColumn<bool>("highDefinition");
        QTest::addColumn<QString>("render");
        QTest::addColumn<QStringList>("labels");
        const QStringList video{QStringLiteral("Фильмы"),      QStringLiteral("Детский клуб"), QStringLiteral("Подписки"),
                                QStringLiteral("Для взрослых"), QStringLiteral("Кинорулетка"), QStringLiteral("Мои покупки"),
                                QStringLiteral("Поиск")};
        const QStringList services{QStringLiteral("Курсы валют"), QStringLiteral("Социальные сети"),
                                   QStringLiteral("Караоке"), QStringLiteral("Радио")};
        const QStringList devices{QStringLiteral("Файлы"), QStringLiteral("Домашняя сеть")};
        const QStringList roulette{QStringLiteral("Случайный фильм"), QStringLiteral("Фильм по настроению")};
        for (bool hd : {true, false}) {
            const char *size = hd ? "1280x720" : "720x576";
            QTest::addRow("video, %s", size) << hd << QStringLiteral("IconMenuRender") << video;
            QTest::addRow("services, %s", size) << hd << QStringLiteral("IconMenuRender") << services;
            QTest::addRow("devices, %s", size) << hd << QStringLiteral("IconMenuRender") << devices;
            QTest::addRow("roulette, %s", size) << hd << QStringLiteral("MovieRouletteMenuRender") << roulette;
        }
    }
    void labelsStayInTheirTiles()
    {
        QFETCH(bool, highDefinition);
        QFETCH(QString, render);
        QFETCH(QStringList, labels);
        ProgramLook look(QStringLiteral(ORV_UI_BUILD_DIR), highDefinition);
        QVERIFY(look.loaded);
        QStandardItemModel model;
        for (const QString &label : std::as_const(labels))
            model.appendRow(new QStandardItem(label));
        QWidget screen;
        auto *window = new OrvZuMenuWindow(&screen);
        window->setItemRender(Renders::createRender(window, initIconMenuRender, render));
        window->setEntriesAsTiles();
        window->setModel(&model);
        const QSize size = highDefinition ? QSize(1280, 720) : QSize(720, 576);
        QVERIFY(look.apply(&screen, size));
        // The shell gives a menu the whole screen.
        window->setGeometry(screen.rect());
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QListView *list = window->listView();
        list->doItemsLayout();

        // Two labels side by side stand more than two word spaces apart:
        // never read as one.
        const int leastGap = 2 * QFontMetrics(list->font()).horizontalAdvance(QLatin1Char(' '));
        PaintRecorder recorder(list->viewport()->size());
        list->viewport()->render(&recorder);
        QList<QRect> tiles;
        QList<DrawnLabel> drawn;
        for (int row = 0; row < model.rowCount(); ++row) {
            tiles << list->visualRect(model.index(row, 0));
            drawn << DrawnLabel();
        }
        // Each line belongs to the tile its start stands in.
        for (const PaintCommand &line : recorder.commands(PaintCommand::Text)) {
            const QPoint start(qRound(line.rect.left()), qRound(line.rect.top()) - 1);
            for (int row = 0; row < tiles.size(); ++row) {
                if (tiles.at(row).contains(QPoint(tiles.at(row).center().x(), start.y()))
                    && tiles.at(row).contains(QPoint(start.x(), tiles.at(row).center().y()))) {
                    drawn[row].lines << line.text;
                    drawn[row].box |= line.rect;
                    break;
                }
            }
        }
        for (int row = 0; row < tiles.size(); ++row) {
            const QString label = labels.at(row);
            const QRect tile = tiles.at(row);
            const DrawnLabel &text = drawn.at(row);
            QVERIFY2(tile.isValid(), qPrintable(label));
            // Whole, on one line or wrapped at its spaces.
            QCOMPARE(text.lines.join(QLatin1Char(' ')), label);
            QVERIFY2(text.box.left() >= tile.left() && text.box.right() <= tile.right() + 1,
                     qPrintable(QStringLiteral("%1: %2..%3 in %4..%5")
                                    .arg(label)
                                    .arg(text.box.left())
                                    .arg(text.box.right())
                                    .arg(tile.left())
                                    .arg(tile.right())));
            for (int other = 0; other < row; ++other) {
                const QRectF &before = drawn.at(other).box;
                if (tiles.at(other).top() != tile.top())
                    continue;
                const qreal gap = text.box.left() > before.left() ? text.box.left() - before.right()
                                                                  : before.left() - text.box.right();
                QVERIFY2(gap > leastGap, qPrintable(QStringLiteral("%1 and %2: %3 px apart")
                                                         .arg(labels.at(other), label)
                                                         .arg(gap)));
            }
        }
        // The tiles share the panel's width: the first row is full.
        const int perRow = highDefinition ? 5 : 4;
        if (labels.size() > perRow)
            QCOMPARE(tiles.at(perRow - 1).top(), tiles.first().top());
    }
    // The device tiles: a label, long or short, keeps clear of the edges of
    // its tile, which the focus fills.
    void deviceLabelsKeepClearOfTileEdges_data()
    {
        QTest::addColumn<bool>("highDefinition");
        QTest::newRow("1280x720") << true;
        QTest::newRow("720x576") << false;
    }
    void deviceLabelsKeepClearOfTileEdges()
    {
        QFETCH(bool, highDefinition);
        ProgramLook look(QStringLiteral(ORV_UI_BUILD_DIR), highDefinition);
        QVERIFY(look.loaded);
        const QStringList labels{QStringLiteral("Онлайн-кинотеатр"), QStringLiteral("Гостиная *"),
                                 QStringLiteral("Samsung Smart TV UE55 в спальне на втором этаже"),
                                 QStringLiteral("iPad")};
        QStandardItemModel model;
        for (const QString &label : labels)
            model.appendRow(new QStandardItem(label));
        QWidget screen;
        auto *page = new Zu::MultiScreenListWidget(&screen);
        page->setModel(&model);
        QVERIFY(look.apply(&screen, highDefinition ? QSize(1280, 720) : QSize(720, 576)));
        page->setGeometry(screen.rect());
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        OrvListView *list = page->listView();
        list->doItemsLayout();

        PaintRecorder recorder(list->size());
        list->render(&recorder);
        QList<QRectF> boxes(labels.size());
        for (const PaintCommand &line : recorder.commands(PaintCommand::Text)) {
            for (int row = 0; row < labels.size(); ++row) {
                if (list->visualRect(model.index(row, 0)).contains(line.rect.center().toPoint()))
                    boxes[row] |= line.rect;
            }
        }
        const int leastGap = 4;
        for (int row = 0; row < labels.size(); ++row) {
            const QRect tile = list->visualRect(model.index(row, 0));
            const QRectF &box = boxes.at(row);
            QVERIFY2(!box.isEmpty(), qPrintable(labels.at(row)));
            QVERIFY2(box.left() - tile.left() >= leastGap && tile.right() + 1 - box.right() >= leastGap,
                     qPrintable(QStringLiteral("%1: %2..%3 in %4..%5")
                                    .arg(labels.at(row))
                                    .arg(box.left())
                                    .arg(box.right())
                                    .arg(tile.left())
                                    .arg(tile.right())));
        }
    }
};

QTEST_MAIN(tst_MenuLayouts)
#include "tst_menulayouts.moc"
