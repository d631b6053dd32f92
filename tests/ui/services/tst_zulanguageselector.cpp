// The language choice over an application window offscreen, with keys
// through the window system: one window for every showing, the buttons in
// order, the window hidden before the choice is reported, and English for
// an unknown button.

#include "services/zulanguageselector.h"

#include "servicesrig.h"
#include "windowkeys.h"

#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "orvlogcapture.h"
#include "toolkit/orvbuttonbox.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/windows/orvtextbrowserwindow.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

namespace {

// The shell whose view is the application window.
class WindowController : public Zu::ApplicationControllerInterface
{
public:
    QWidget *window = nullptr;
    QWidget *view() const override { return window; }
    Zu::DataModules *dataModules() override { return nullptr; }
    bool activateModuleForResult(const QString &, const OrvCallback &, const QString &) override { return false; }
};

} // namespace

class tst_ZuLanguageSelector : public QObject
{
    Q_OBJECT

    ServicesHost host;
    WindowController controller;
    std::unique_ptr<Zu::ApplicationContext> context;

private Q_SLOTS:
    void initTestCase()
    {
        controller.window = &host;
        context = std::make_unique<Zu::ApplicationContext>();
        context->setAppController(&controller);
        setGlobalApplicationContext(context.get());
        host.show();
        QApplication::setActiveWindow(&host);
        QVERIFY(QTest::qWaitForWindowActive(&host));
    }
    void cleanupTestCase()
    {
        setGlobalApplicationContext(nullptr);
        context.reset();
    }

    // The key path picks the language; the window is hidden by the time
    // the choice arrives, and the next showing uses the same window.
    void choice_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QLocale::Language>("language");
        QTest::newRow("RUSSIAN") << QList<int>{Qt::Key_Return} << QLocale::Russian;
        QTest::newRow("ENGLISH") << QList<int>{Qt::Key_Down, Qt::Key_Return} << QLocale::English;
    }
    void choice()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QLocale::Language, language);
        Zu::ZuLanguageSelector selector(nullptr);
        QVERIFY(!selector.window());
        QList<QLocale> chosen;
        QList<bool> visibleAtChoice;
        connect(&selector, &Zu::ZuLanguageSelector::languageSelected, this, [&](const QLocale &locale) {
            chosen << locale;
            visibleAtChoice << selector.window()->isVisible();
        });
        selector.showAvailableLanguages();
        OrvTextBrowserWindow *window = selector.window();
        QVERIFY(window);
        QCOMPARE(window->parentWidget(), static_cast<QWidget *>(&host));
        QVERIFY(window->isVisible());
        OrvButtonBox *box = window->buttonBox(0);
        QCOMPARE(box->buttonCount(), 2);
        QCOMPARE(box->indexOfButton(OrvZuStandardButtons::RUSSIAN), 0);
        QCOMPARE(box->indexOfButton(OrvZuStandardButtons::ENGLISH), 1);
        QCOMPARE(window->text(), QStringLiteral("SELECT_LANGUAGE"));
        for (int key : keys)
            WindowKeys::press(host.focusOrHost(), key);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first().language(), language);
        QCOMPARE(visibleAtChoice, QList<bool>{false});
        QVERIFY(!window->isVisible());

        selector.showAvailableLanguages();
        QCOMPARE(selector.window(), window);
        QCOMPARE(host.findChildren<OrvTextBrowserWindow *>().size(), 1);
        QVERIFY(window->isVisible());
        QCOMPARE(window->buttonBox(0)->buttonCount(), 2);
        delete window;
    }

    // The languages stand in a column in the middle of the window, under
    // its centred text.
    void buttonsStandInTheMiddle()
    {
        Zu::ZuLanguageSelector selector(nullptr);
        selector.showAvailableLanguages();
        OrvTextBrowserWindow *window = selector.window();
        QVERIFY(window);
        OrvButtonBox *box = window->buttonBox(0);
        QCOMPARE(box->buttonCount(), 2);
        const QRect area = window->contentsRect();
        for (int i = 0; i < box->buttonCount(); ++i) {
            const QRect button = box->buttonRect(i).translated(box->mapTo(window, QPoint(0, 0)));
            QVERIFY2(qAbs((button.left() - area.left()) - (area.right() - button.right())) <= 1,
                     qPrintable(QStringLiteral("button %1 at %2..%3 in %4..%5")
                                    .arg(i)
                                    .arg(button.left())
                                    .arg(button.right())
                                    .arg(area.left())
                                    .arg(area.right())));
        }
        QCOMPARE(box->buttonRect(0).left(), box->buttonRect(1).left());
        delete window;
    }

    void unknownButtonGivesEnglish()
    {
        Zu::ZuLanguageSelector selector(nullptr);
        QSignalSpy chosen(&selector, &Zu::ZuLanguageSelector::languageSelected);
        OrvLogCapture log(OrvLog::Error);
        selector.processButton(7);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first().first().value<QLocale>().language(), QLocale::English);
        QVERIFY(log.contains(QStringLiteral("invalid button id")));
    }
};

QTEST_MAIN(tst_ZuLanguageSelector)

#include "tst_zulanguageselector.moc"
