// The "PreorderOptions" screen: the selector over the preorder price lists,
// chosen with the remote's keys, hands the price list to the opener after
// asking to close; an emptied list hands an empty one.

#include "app/core/orvapplicationmodule.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "infrastructure/loaders/orvcallback.h"
#include "toolkit/orvlistview.h"
#include "vodscreens/preorderoptionsmodel.h"
#include "vodscreens/preorderoptionsmodule.h"
#include "vodscreentexts.h"
#include "widgets/windows/zuselectorwidget.h"
#include "windowkeys.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>

using Zu::Vod::Presentation::PreorderOptionsModule;
using namespace VodScreenTexts;

class PreorderOpener : public QObject
{
    Q_OBJECT
public:
    QStringList journal;
    QList<Sdp::PriceList> chosen;

public Q_SLOTS:
    void onPriceList(const Sdp::PriceList &priceList)
    {
        journal << QStringLiteral("price list");
        chosen << priceList;
    }
};

class tst_PreorderOptionsModule : public QObject
{
    Q_OBJECT
    Language m_language;

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_language.use(QStringLiteral("ru"))); }

    void keysChooseAPriceList()
    {
        QWidget page;
        page.resize(1280, 720);
        PreorderOptionsModule module;
        module.initView(&page);
        ZuSelectorWidget *window = module.window();
        QVERIFY(window);
        QCOMPARE(window->objectName(), QStringLiteral("PreorderOptionsWindow"));
        QEvent retranslate{QEvent::Type(OrvApplicationModule::RetranslateEvent)};
        QCoreApplication::sendEvent(&module, &retranslate);
        module.setOptions({priceList(1, 9900, "VODPACKAGE", 172800, 86400 * 3), priceList(2, 29900, "ESTVODPACKAGE", 0, 0)});
        module.setStartTime(QDateTime(QDate(2026, 4, 30), QTime(12, 0), Qt::UTC));
        PreorderOpener opener;
        connect(&module, &OrvApplicationModule::exit, &opener, [&opener] { opener.journal << QStringLiteral("exit"); });
        module.setCallbackForResult(OrvCallback(&opener, "onPriceList"));
        module.activate();
        window->show();
        page.show();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        // Centred at activation.
        QCOMPARE(window->geometry().center(), page.rect().center());
        QStringList texts;
        for (QLabel *label : window->findChildren<QLabel *>())
            texts << label->text();
        QVERIFY(texts.contains(QStringLiteral("Варианты предзаказа")));
        auto *list = window->findChild<OrvListView *>();
        QVERIFY(list);
        QTRY_VERIFY(list->hasFocus());
        list->setCurrentIndex(module.model()->index(0));

        WindowKeys::press(&page, Qt::Key_Down);
        WindowKeys::press(&page, Qt::Key_Return);
        QCOMPARE(opener.journal, (QStringList{"exit", "price list"}));
        QCOMPARE(opener.chosen.first().id(), 2);

        // Back is the shell's: the screen itself hands nothing.
        WindowKeys::press(&page, 0x0101000C);
        QCOMPARE(opener.chosen.size(), 1);
    }

    // The window takes the size of its header, rows and note, centred in
    // the safe area and no larger than it: a long list scrolls inside.
    void windowTakesTheSizeOfItsContents_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("options");
        QTest::newRow("1280x720, two options") << QSize(1280, 720) << 2;
        QTest::newRow("720x576, two options") << QSize(720, 576) << 2;
        QTest::newRow("1280x720, a hundred options") << QSize(1280, 720) << 100;
        QTest::newRow("720x576, a hundred options") << QSize(720, 576) << 100;
    }
    void windowTakesTheSizeOfItsContents()
    {
        QFETCH(QSize, screen);
        QFETCH(int, options);
        QWidget page;
        page.resize(screen);
        PreorderOptionsModule module;
        module.initView(&page);
        QEvent retranslate{QEvent::Type(OrvApplicationModule::RetranslateEvent)};
        QCoreApplication::sendEvent(&module, &retranslate);
        QList<Sdp::PriceList> priceLists;
        for (int i = 0; i < options; ++i)
            priceLists << priceList(i + 1, 9900 + 100 * i, i % 2 ? "ESTVODPACKAGE" : "VODPACKAGE", 172800, 86400 * 3);
        module.setOptions(priceLists);
        module.setStartTime(QDateTime(QDate(2026, 4, 30), QTime(12, 0), Qt::UTC));
        module.activate();
        ZuSelectorWidget *window = module.window();
        window->show();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));

        const QRect safe = safeAreaRect(screen);
        const QRect placed = window->geometry();
        QVERIFY(safe.contains(placed));
        QVERIFY(qAbs(placed.center().x() - safe.center().x()) <= 1);
        QVERIFY(qAbs(placed.center().y() - safe.center().y()) <= 1);
        OrvListView *list = window->listView();
        auto *note = window->findChild<QLabel *>(QStringLiteral("ZuSelectorWidget_InfoText"));
        QVERIFY(note && note->isVisible());
        // The note stands whole under the rows, inside the window.
        QVERIFY(note->geometry().top() > list->geometry().bottom());
        QVERIFY(window->contentsRect().contains(note->geometry()));
        QVERIFY(note->height() >= note->heightForWidth(note->width()));
        if (options == 2) {
            // As wide as the rows need, not the whole safe area nor a fixed size.
            QVERIFY(placed.width() < safe.width());
            QVERIFY(placed.height() < safe.height());
            for (int row = 0; row < options; ++row)
                QVERIFY(list->contentsRect().contains(list->visualRect(module.model()->index(row))));
        } else {
            QCOMPARE(placed.height(), safe.height());
        }
    }

    void emptiedModelHandsAnEmptyPriceList()
    {
        QWidget page;
        PreorderOptionsModule module;
        module.initView(&page);
        module.setOptions({priceList(1, 9900, "VODPACKAGE", 172800, 86400)});
        const QModelIndex first = module.model()->index(0);
        QVERIFY(module.model()->optionForIndex(first).isValid());
        module.setOptions({});
        PreorderOpener opener;
        module.setCallbackForResult(OrvCallback(&opener, "onPriceList"));
        module.onOptionActivated(first);
        QCOMPARE(opener.chosen.size(), 1);
        QVERIFY(!opener.chosen.first().isValid());
    }
};

QTEST_MAIN(tst_PreorderOptionsModule)
#include "tst_preorderoptionsmodule.moc"
