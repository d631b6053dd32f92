#include "widgets/windows/orvzuheaderwidget.h"

#include <QtCore/QTranslator>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QLabel>
#include <QTest>

class tst_OrvZuHeaderWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void subHeaderModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("expected");
        // Rows 1 and 3 are disabled: counting skips them.
        QTest::newRow("none") << 0 << 2 << QString();
        QTest::newRow("role") << 1 << 2 << QStringLiteral("Прогноз: Карусель");
        QTest::newRow("counter first") << 2 << 0 << QStringLiteral("Прогноз: 1 of 3");
        QTest::newRow("counter after disabled") << 2 << 4 << QStringLiteral("Прогноз: 3 of 3");
        QTest::newRow("counter on disabled row") << 2 << 3 << QString();
    }
    void subHeaderModes()
    {
        QFETCH(int, mode);
        QFETCH(int, row);
        QFETCH(QString, expected);
        QStandardItemModel model;
        const char *names[] = {"Первый", "Off", "Карусель", "Off", "Discovery"};
        for (int i = 0; i < 5; ++i) {
            auto *item = new QStandardItem(QString::fromUtf8(names[i]));
            item->setData(QString::fromUtf8(names[i]), Qt::UserRole + 3);
            item->setEnabled(i != 1 && i != 3);
            model.appendRow(item);
        }
        OrvZuHeaderWidget header;
        header.setSubHeaderText(QStringLiteral("old"));
        header.setSubheaderPrefix(QStringLiteral("Прогноз: "));
        header.setSubHeaderTextRole(Qt::UserRole + 3);
        QCOMPARE(header.subHeaderTextMode(), OrvZuHeaderWidget::RoleSubHeader);
        header.setSubHeaderTextMode(OrvZuHeaderWidget::SubHeaderMode(mode));
        header.setCurrentIndex(model.index(row, 0));
        QCOMPARE(header.subHeaderText(), expected);
        QCOMPARE(header.subHeaderTextRole(), Qt::UserRole + 3);
    }

    // A new language says the counter and a role's text again; a text set
    // directly stays.
    void counterFollowsTheLanguage()
    {
        struct Russian : QTranslator
        {
            bool isEmpty() const override { return false; }
            QString translate(const char *context, const char *id, const char *, int) const override
            {
                return qstrcmp(context, "OrvZuHeaderWidget") == 0 && qstrcmp(id, "%1 of %2") == 0 ? QStringLiteral("%1 из %2")
                                                                                                  : QString();
            }
        } russian;
        // A model that says its own counter, translated as it is asked.
        struct Counting : QStandardItemModel
        {
            Counting() : QStandardItemModel(72, 1) { }
            QVariant data(const QModelIndex &index, int role) const override
            {
                if (role != Qt::UserRole)
                    return QStandardItemModel::data(index, role);
                return QCoreApplication::translate("OrvZuHeaderWidget", "%1 of %2").arg(index.row() + 1).arg(rowCount());
            }
        } model;
        OrvZuHeaderWidget counter;
        counter.setSubHeaderTextMode(OrvZuHeaderWidget::CounterSubHeader);
        counter.setCurrentIndex(model.index(0, 0));
        OrvZuHeaderWidget role;
        role.setSubHeaderTextRole(Qt::UserRole);
        role.setCurrentIndex(model.index(1, 0));
        OrvZuHeaderWidget direct;
        direct.setSubHeaderText(QStringLiteral("Account: 100200300"));
        QCOMPARE(counter.subHeaderText(), QStringLiteral("1 of 72"));
        QCOMPARE(role.subHeaderText(), QStringLiteral("2 of 72"));
        QVERIFY(QCoreApplication::installTranslator(&russian));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        const QStringList translated{counter.subHeaderText(), role.subHeaderText()};
        QCoreApplication::removeTranslator(&russian);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(translated, (QStringList{QStringLiteral("1 из 72"), QStringLiteral("2 из 72")}));
        QCOMPARE(counter.subHeaderText(), QStringLiteral("1 of 72"));
        QCOMPARE(role.subHeaderText(), QStringLiteral("2 of 72"));
        QCOMPARE(direct.subHeaderText(), QStringLiteral("Account: 100200300"));
    }

    void modeZeroClearsAndDirectTextStays()
    {
        OrvZuHeaderWidget header;
        header.setHeaderText(QStringLiteral("<b>Фильмы</b>"));
        header.setSubHeaderText(QStringLiteral("Все"));
        QCOMPARE(header.subHeaderText(), QStringLiteral("Все"));
        header.setSubHeaderTextMode(OrvZuHeaderWidget::NoSubHeader);
        QVERIFY(header.subHeaderText().isEmpty());
        QCOMPARE(header.headerText(), QStringLiteral("<b>Фильмы</b>"));
        // Both lines and the margins take part in the height the owner's layout gets.
        header.setHeaderText(QStringLiteral("Фильмы"));
        header.setSubHeaderText(QStringLiteral("Все"));
        const int twoLines = header.sizeHint().height();
        QVERIFY(twoLines > 0);
        header.setContentsMargins(0, 10, 0, 6);
        QCOMPARE(header.sizeHint().height(), twoLines + 16);
    }

    // No sub-header, no line for it: the title alone gives the height, and
    // what the owner lays out under the header starts under the title.
    void emptySubHeaderTakesNoRoom()
    {
        QStandardItemModel model;
        model.appendRow(new QStandardItem(QStringLiteral("Первый")));
        OrvZuHeaderWidget header;
        header.setHeaderText(QStringLiteral("Все каналы"));
        header.resize(400, 100);
        header.show();
        QVERIFY(QTest::qWaitForWindowExposed(&header));
        const auto *title = header.findChild<QLabel *>(QStringLiteral("OrvZuHeaderWidget_Header"));
        const auto *sub = header.findChild<QLabel *>(QStringLiteral("OrvZuHeaderWidget_SubHeader"));
        QVERIFY(title && sub);
        const int titleHeight = title->sizeHint().height();
        QCOMPARE(header.sizeHint().height(), titleHeight);
        QCOMPARE(header.heightForWidth(400), titleHeight);
        QVERIFY(!sub->isVisible());
        // A counter adds its line; a current row gone takes it away again.
        header.setSubHeaderTextMode(OrvZuHeaderWidget::CounterSubHeader);
        header.setCurrentIndex(model.index(0, 0));
        QCOMPARE(header.subHeaderText(), QStringLiteral("1 of 1"));
        QTRY_VERIFY(sub->isVisible());
        QCOMPARE(header.sizeHint().height(), titleHeight + sub->sizeHint().height());
        QCOMPARE(header.heightForWidth(400), titleHeight + sub->heightForWidth(400));
        header.setCurrentIndex(QModelIndex());
        QVERIFY(!sub->isVisible());
        QCOMPARE(header.heightForWidth(400), titleHeight);
    }

    // A title wider than the header ends in an ellipsis inside it and shows
    // whole again when the header is wide enough; the text stays whole.
    void longTitleIsElided()
    {
        const QString title = QStringLiteral("Кино без границ: большая подписка на фильмы и сериалы");
        OrvZuHeaderWidget header;
        header.setHeaderText(title);
        header.resize(200, 60);
        header.show();
        QVERIFY(QTest::qWaitForWindowExposed(&header));
        const auto *label = header.findChild<QLabel *>(QStringLiteral("OrvZuHeaderWidget_Header"));
        QVERIFY(label);
        QTRY_VERIFY(label->text().endsWith(QChar(0x2026)));
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width());
        QCOMPARE(header.headerText(), title);
        // The hint asks room for the whole title, not the elided one shown.
        QVERIFY(header.sizeHint().width() >= label->fontMetrics().horizontalAdvance(title));
        header.resize(label->fontMetrics().horizontalAdvance(title) + 40, 60);
        QTRY_COMPARE(label->text(), title);
    }

    // With room for two lines a long title breaks between words: whole
    // where two lines hold it, else its second line ends in an ellipsis;
    // every line within the header and the height a line more.
    void titleOnTwoLines_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("fits one line") << QStringLiteral("Радио") << QStringList{QStringLiteral("Радио")};
        QTest::newRow("two lines whole") << QStringLiteral("Чемпионат Европы по футболу")
                                         << QStringList{QStringLiteral("Чемпионат Европы"), QStringLiteral("по футболу")};
        // The expected last line is the rest of the title, shown up to its ellipsis.
        QTest::newRow("second line elided")
            << QStringLiteral("Чемпионат Европы по футболу среди молодёжных команд")
            << QStringList{QStringLiteral("Чемпионат Европы"), QStringLiteral("по футболу среди молодёжных команд…")};
    }
    void titleOnTwoLines()
    {
        QFETCH(QString, title);
        QFETCH(QStringList, expected);
        OrvZuHeaderWidget header;
        header.setTitleLineCount(2);
        header.setSubHeaderText(QStringLiteral("Категории"));
        header.setHeaderText(title);
        const auto *label = header.findChild<QLabel *>(QStringLiteral("OrvZuHeaderWidget_Header"));
        QVERIFY(label);
        const QFontMetrics metrics = label->fontMetrics();
        // The header as wide as the first line of the longer titles.
        const int width = metrics.horizontalAdvance(QStringLiteral("Чемпионат Европы по")) - 1;
        const int oneLine = header.heightForWidth(metrics.horizontalAdvance(title) + 10);
        header.resize(width, header.heightForWidth(width));
        header.show();
        QVERIFY(QTest::qWaitForWindowExposed(&header));
        QTRY_COMPARE(label->text().count(QLatin1Char('\n')), expected.size() - 1);
        const QStringList lines = label->text().split(QLatin1Char('\n'));
        for (int n = 0; n < lines.size(); ++n) {
            if (expected.at(n).endsWith(QChar(0x2026))) {
                QVERIFY2(lines.at(n).endsWith(QChar(0x2026)), qPrintable(lines.at(n)));
                QVERIFY2(expected.at(n).startsWith(lines.at(n).chopped(1)), qPrintable(lines.at(n)));
            } else {
                QCOMPARE(lines.at(n), expected.at(n));
            }
        }
        for (const QString &line : label->text().split(QLatin1Char('\n')))
            QVERIFY2(metrics.horizontalAdvance(line) <= label->contentsRect().width(), qPrintable(line));
        QCOMPARE(header.heightForWidth(width), oneLine + (expected.size() - 1) * metrics.lineSpacing());
        QVERIFY(label->height() >= label->sizeHint().height());
        QCOMPARE(header.headerText(), title);
        // One line allowed: the title ends in an ellipsis on it.
        header.setTitleLineCount(1);
        QTRY_VERIFY(!label->text().contains(QLatin1Char('\n')));
        QCOMPARE(header.heightForWidth(width), oneLine);
    }
};

QTEST_MAIN(tst_OrvZuHeaderWidget)
#include "tst_orvzuheaderwidget.moc"
