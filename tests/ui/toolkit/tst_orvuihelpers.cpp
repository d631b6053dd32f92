#include "platformdoubles.h"
#include "recordinguishell.h"
#include "servicedoubles.h"
#include "teststbbase.h"
#include "toolkit/orvuihelpers.h"
#include "toolkit/orvuishell.h"

#include "core/orvconfig.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpsubsystemfactory.h"
#include "platform/typed/sdpservice.h"
#include "toolkit/orvlistview.h"

#include <QtCore/QBuffer>
#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>
#include <QtCore/QTranslator>
#include <QtCore/QUrl>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QTest>

namespace {

using BoardStb = TestStbBase;

QStringList s_effectCalls;
void recordEffect(QWidget *widget)
{
    s_effectCalls << widget->objectName();
}

} // namespace

class tst_OrvUiHelpers : public QObject
{
    Q_OBJECT

    QTranslator m_translator;
    TestSubsystemFactory m_factory;

    bool useLanguage(const QString &language)
    {
        QCoreApplication::removeTranslator(&m_translator);
        if (!m_translator.load(QStringLiteral(":/core/ZuUI_lang_%1.qm").arg(language)))
            return false;
        // Month names follow the language, as the program sets them together.
        QLocale::setDefault(QLocale(language));
        return QCoreApplication::installTranslator(&m_translator);
    }

private Q_SLOTS:
    void initTestCase()
    {
        OrvSdpSubsystemFactory::setInstance(&m_factory);
        QVERIFY(OrvSDP::instance());
        QVERIFY(m_factory.profiles && m_factory.services);
    }
    void init() { QVERIFY(useLanguage("ru")); }
    void cleanup() { OrvUiShell::setInstance(nullptr); }

    void russianPluralForms_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("days");
        QTest::addColumn<QString>("daysGenitive");
        QTest::newRow("1") << 1 << "1 день"
                           << "1 дня";
        QTest::newRow("2") << 2 << "2 дня"
                           << "2 дней";
        QTest::newRow("5") << 5 << "5 дней"
                           << "5 дней";
        QTest::newRow("11") << 11 << "11 дней"
                            << "11 дней";
        QTest::newRow("21") << 21 << "21 день"
                            << "21 дня";
        QTest::newRow("111") << 111 << "111 дней"
                             << "111 дней";
    }
    void russianPluralForms()
    {
        QFETCH(int, n);
        QFETCH(QString, days);
        QFETCH(QString, daysGenitive);
        QCOMPARE(longTextForDays(n, Nominative), days);
        QCOMPARE(longTextForDays(n, Genitive), daysGenitive);
        QCOMPARE(longTextForDays(n, TextCase(2)), QString());
    }

    void texts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("got");
        QTest::addColumn<QString>("expected");
        // Evaluated in the test once the language is installed.
        QTest::newRow("96 hours") << "ru"
                                  << "duration:345600:0:0"
                                  << "96 часов";
        QTest::newRow("97 hours in days") << "ru"
                                          << "duration:349200:0:0"
                                          << "4 дня";
        QTest::newRow("30 days") << "ru"
                                 << "duration:2592000:0:0"
                                 << "1 месяц";
        QTest::newRow("60 days") << "ru"
                                 << "duration:5184000:0:0"
                                 << "2 месяца";
        QTest::newRow("31 days") << "ru"
                                 << "duration:2678400:0:0"
                                 << "31 день";
        QTest::newRow("45 days") << "ru"
                                 << "duration:3888000:0:0"
                                 << "45 дней";
        QTest::newRow("30 days short") << "ru"
                                       << "duration:2592000:1:0"
                                       << "1 мес.";
        QTest::newRow("97 hours short") << "ru"
                                        << "duration:349200:1:0"
                                        << "4 д.";
        QTest::newRow("hours short") << "ru"
                                     << "duration:7200:1:0"
                                     << "2 ч.";
        QTest::newRow("hours genitive") << "ru"
                                        << "duration:7200:0:1"
                                        << "2 часов";
        QTest::newRow("negative duration") << "ru"
                                           << "duration:-1:0:0"
                                           << "";
        QTest::newRow("price long") << "ru"
                                    << "price:150:0:0"
                                    << "1 рубль";
        QTest::newRow("price short") << "ru"
                                     << "price:150:1:0"
                                     << "1 руб.";
        QTest::newRow("price missing") << "ru"
                                       << "price:-1:0:0"
                                       << "";
        QTest::newRow("price genitive") << "ru"
                                        << "price:500:0:1"
                                        << "5 рублей";
        QTest::newRow("penny") << "ru"
                               << "penny:12345"
                               << "123.45 руб.";
        QTest::newRow("penny small") << "ru"
                                     << "penny:5"
                                     << "0.05 руб.";
        QTest::newRow("penny negative") << "ru"
                                        << "penny:-50"
                                        << "-0.50 руб.";
        QTest::newRow("penny negative rubles") << "ru"
                                               << "penny:-12345"
                                               << "-123.45 руб.";
        QTest::newRow("penny beyond 32 bits") << "ru"
                                              << "penny:500000000005"
                                              << "5000000000.05 руб.";
        QTest::newRow("penny missing") << "ru"
                                       << "penny:-1"
                                       << "";
        QTest::newRow("rubles negative") << "ru"
                                         << "rubles:-21:0"
                                         << "-21 рубль";
        QTest::newRow("rubles genitive") << "ru"
                                         << "rubles:5:1"
                                         << "5 рублей";
        QTest::newRow("rubles 11") << "ru"
                                   << "rubles:11:0"
                                   << "11 рублей";
        QTest::newRow("rubles bad case") << "ru"
                                         << "rubles:-21:2"
                                         << "";
        QTest::newRow("bonus") << "ru"
                               << "bonus:30"
                               << "30 бонусов";
        QTest::newRow("bonus missing") << "ru"
                                       << "bonus:-1"
                                       << "";
        QTest::newRow("forever") << "ru"
                                 << "service:-2:0"
                                 << "навсегда";
        QTest::newRow("periodic") << "ru"
                                  << "service:5184000:0"
                                  << "в 2 месяца";
        QTest::newRow("price and period") << "ru"
                                          << "pricedur:19900:5184000:0"
                                          << "199 рублей в 2 месяца";
        QTest::newRow("price once") << "ru"
                                    << "pricedur:19900:5184000:1"
                                    << "199 рублей на 2 месяца";
        QTest::newRow("price and period missing") << "ru"
                                                  << "pricedur:-1:5184000:1"
                                                  << "";
        QTest::newRow("en hours") << "en"
                                  << "duration:345600:0:0"
                                  << "96 hours";
        QTest::newRow("en one day") << "en"
                                    << "duration:2592000:0:0"
                                    << "1 month";
        QTest::newRow("en price") << "en"
                                  << "price:150:0:0"
                                  << "1 ruble";
        QTest::newRow("en penny") << "en"
                                  << "penny:12345"
                                  << "123.45 rub.";
        // A refused payment names only the code and the description it has.
        QTest::newRow("payment error, nothing known") << "ru"
                                                      << "payerr:0:"
                                                      << "Не удалось провести оплату. Попробуйте позже.";
        QTest::newRow("payment error, code only") << "ru"
                                                  << "payerr:7:"
                                                  << "Не удалось провести оплату. Код ошибки: 7.";
        QTest::newRow("payment error, description only") << "ru"
                                                         << "payerr:0:Карта отклонена"
                                                         << "Не удалось провести оплату: Карта отклонена";
        QTest::newRow("payment error, both") << "ru"
                                             << "payerr:77:Пополнение недоступно"
                                             << "Не удалось провести оплату. Код 77: Пополнение недоступно";
        QTest::newRow("en payment error, code only") << "en"
                                                     << "payerr:7:"
                                                     << "The payment failed. Error code: 7.";
        // The platform's ISO dates in the interface language; other text as it came.
        QTest::newRow("ru platform date") << "ru"
                                          << "date:2026-01-31"
                                          << "31 января 2026";
        QTest::newRow("en platform date") << "en"
                                          << "date:2026-01-31"
                                          << "31 January 2026";
        QTest::newRow("platform period") << "ru"
                                         << "date:2026-02"
                                         << "2026-02";
        QTest::newRow("no platform date") << "ru"
                                          << "date:"
                                          << "";
        QTest::newRow("en once") << "en"
                                 << "pricedur:19900:5184000:1"
                                 << "199 rubles on 2 months";
    }
    void texts()
    {
        QFETCH(QString, language);
        QFETCH(QString, got);
        QFETCH(QString, expected);
        QVERIFY(useLanguage(language));
        const QStringList a = got.split(':');
        QString text;
        if (a[0] == "duration")
            text = durationToText(a[1].toInt(), QLocale::FormatType(a[2].toInt()), TextCase(a[3].toInt()));
        else if (a[0] == "price")
            text = priceToText(a[1].toInt(), QLocale::FormatType(a[2].toInt()), TextCase(a[3].toInt()));
        else if (a[0] == "penny")
            text = priceToTextWithPenny(a[1].toLongLong());
        else if (a[0] == "rubles")
            text = longTextForRubles(a[1].toInt(), TextCase(a[2].toInt()));
        else if (a[0] == "bonus")
            text = bonusPriceToText(a[1].toInt());
        else if (a[0] == "service")
            text = serviceDurationToText(a[1].toInt(), a[2].toInt());
        else if (a[0] == "pricedur")
            text = servicePriceDurationText(a[1].toInt(), a[2].toInt(), a[3].toInt());
        else if (a[0] == "payerr")
            text = paymentErrorText(a[1].toInt(), a[2]);
        else if (a[0] == "date")
            text = platformDateText(a[1]);
        QCOMPARE(text, expected);
    }

    // The service's own price, duration and one-time mark, as the service
    // controller and the record give them.
    void servicePriceFromTheRecord_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("priceList");
        QTest::addColumn<int>("duration");
        QTest::addColumn<bool>("oneTime");
        QTest::addColumn<int>("price");
        QTest::addColumn<QString>("expected");
        QTest::newRow("subscription of 60 days") << "VODABONEMENT"
                                                 << "subscribe" << 5184000 << false << 19900 << "199 рублей в 2 месяца";
        QTest::newRow("one-time subscription of a week") << "KARAOKEABONEMENT"
                                                         << "purchase" << 604800 << true << 5000 << "50 рублей на 7 дней";
        QTest::newRow("package for a month") << "CHANNELPACKAGE"
                                             << "" << 604800 << false << 9900 << "99 рублей в 1 месяц";
        QTest::newRow("daily package") << "CHANNELPACKAGE"
                                       << "daily" << 0 << false << 500 << "5 рублей в 24 часа";
        QTest::newRow("forever") << "VODABONEMENT"
                                 << "forever" << 604800 << true << 100000 << "1000 рублей навсегда";
        QTest::newRow("no price for the account") << "VODABONEMENT"
                                                  << "subscribe" << 604800 << false << -1 << "";
    }
    void servicePriceFromTheRecord()
    {
        QFETCH(QString, type);
        QFETCH(QString, priceList);
        QFETCH(int, duration);
        QFETCH(bool, oneTime);
        QFETCH(int, price);
        QFETCH(QString, expected);
        OrvDataStorageItem record;
        record.insert("id", 42);
        record.insert("type", type);
        if (!priceList.isEmpty())
            record.insert("plType", priceList);
        record.insert("duration", duration);
        record.insert("oneTime", oneTime);
        // The list price differs: the account's price must be the one shown.
        record.insert("price", 1);
        m_factory.services->prices.clear();
        if (price != -1)
            m_factory.services->prices.insert(OrvId(42), price);
        QCOMPARE(servicePriceDurationText(Orv::SdpService(record)), expected);
    }

    void profileHelpers()
    {
        QCOMPARE(profileEngine(), static_cast<OrvSdpProfileSource *>(m_factory.profiles));
        m_factory.profiles->profile = nullptr;
        QCOMPARE(currentProfile(), nullptr);
        QVERIFY(!isCurrentProfile(OrvId()));
        TestUserProfile profile;
        profile.profileId = OrvId(7);
        m_factory.profiles->profile = &profile;
        QCOMPARE(currentProfile(), &profile);
        QVERIFY(isCurrentProfile(OrvId(7)));
        QVERIFY(!isCurrentProfile(OrvId(8)));
        m_factory.profiles->profile = nullptr;
    }

    void searchPattern_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("longEnough");
        QTest::addColumn<QStringList>("matching");
        QTest::addColumn<QStringList>("notMatching");
        QTest::newRow("blanks then е and л")
            << "  ел" << true << QStringList{"Ёлка", "ель", "новая ёлка", "Ель"} << QStringList{"белка", "алка"};
        QTest::newRow("single е") << "е" << false << QStringList{"ёж", "Ехать"} << QStringList{"бег"};
        QTest::newRow("latin word start") << "ab" << true << QStringList{"x ab", "Abc"} << QStringList{"cab"};
        QTest::newRow("metacharacters literal") << "a.b" << true << QStringList{"a.b c"} << QStringList{"axb"};
        // \b before punctuation needs a word character in front of it.
        QTest::newRow("unbalanced bracket") << "(x" << true << QStringList{"a(x"} << QStringList{"x"};
        QTest::newRow("backslash and е") << "\\е" << true << QStringList{"a\\ё"} << QStringList{"е"};
        QTest::newRow("nested quantifiers") << "(a+)+$" << true << QStringList{"a(a+)+$"} << QStringList{QString(30, 'a') + "!"};
        QTest::newRow("long text") << QString(10000, QChar(0x0439)) << true << QStringList{QString(10000, QChar(0x0439))}
                                   << QStringList{QString(9999, QChar(0x0439))};
    }
    void searchPattern()
    {
        QFETCH(QString, typed);
        QFETCH(bool, longEnough);
        QFETCH(QStringList, matching);
        QFETCH(QStringList, notMatching);
        bool flag = !longEnough;
        const QString pattern = prepareSearchPattern(typed, &flag);
        QCOMPARE(flag, longEnough);
        QVERIFY(pattern.startsWith("\\b"));
        const QRegularExpression re(pattern,
                                    QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
        QVERIFY2(re.isValid(), qPrintable(re.errorString()));
        for (const QString &s : matching)
            QVERIFY2(re.match(s).hasMatch(), qPrintable(s));
        for (const QString &s : notMatching)
            QVERIFY2(!re.match(s).hasMatch(), qPrintable(s.left(40)));
        QCOMPARE(prepareSearchPattern("  ел"), QString("\\b[\u0435\u0451]\\\u043b"));
    }

    void smallHelpers()
    {
        QCOMPARE(filterStringFromAlphabeticSelectorText("ALL"), QString());
        QCOMPARE(filterStringFromAlphabeticSelectorText("123"), QString("1234567890"));
        QCOMPARE(filterStringFromAlphabeticSelectorText("Б"), QString("Б"));
        QCOMPARE(pathWithoutSlash(QUrl("http://h/a/b")), QString("a/b"));
        QCOMPARE(pathWithoutSlash(QUrl("a/b")), QString("a/b"));
        QCOMPARE(QString(enableDisable(true)), QString("ENABLE"));
        QCOMPARE(QString(enableDisable(false)), QString("DISABLE"));

        QStandardItemModel model;
        auto *parent = new QStandardItem("p");
        parent->setData(7, Qt::UserRole);
        auto *child = new QStandardItem("c");
        child->setData("x", Qt::UserRole);
        parent->appendRow(child);
        model.appendRow(parent);
        auto *other = new QStandardItem("o");
        other->setData("nine", Qt::UserRole);
        model.appendRow(other);
        QCOMPARE(findFirstIndex(&model, Qt::UserRole, "x"), child->index());
        QCOMPARE(findFirstIndex(&model, Qt::UserRole, "none"), QModelIndex());
        setItemTextByID(&model, "renamed", 7);
        QCOMPARE(parent->text(), QString("renamed"));
        setItemTextByID(&model, "nothing", 8);
        QCOMPARE(other->text(), QString("o"));
        QCOMPARE(categoryIntId(parent->index()), 7);
        QCOMPARE(categoryIntId(other->index()), -1);
        QCOMPARE(categoryIntId(QModelIndex()), -1);
    }

    void settingsAndPrefixes()
    {
        QByteArray text = "[Server]\nhdImagePrefixBase = http://img/hd/\nsdImagePrefixBase = http://img/sd/\n"
                          "channelsLogoPrefix = logos/\nbannerImagePrefix = http://banners/\n";
        QBuffer buffer(&text);
        OrvConfig::init(&buffer);
        BoardStb stb;
        stb.resolution = OrvStb::HD720;
        QCOMPARE(setting("channelsLogoPrefix"), QString("logos/"));
        QCOMPARE(setting("missing"), QString());
        QCOMPARE(channelLogoPrefix(), QString("http://img/hd/logos/"));
        QCOMPARE(bannerImagePrefix(), QString("http://banners/"));
        QCOMPARE(programLogoPrefix(), QString("http://img/hd/"));
        QCOMPARE(coreStylePrefix(), QString(":/corehd/"));
        stb.resolution = OrvStb::SD576;
        QCOMPARE(channelLogoPrefix(), QString("http://img/sd/logos/"));
        QCOMPARE(coreStylePrefix(), QString(":/coresd/"));

        OrvStb::resetBoardTypeCache();
        stb.board = "ext-m09";
        QCOMPARE(imageTypeName(), QString("zyxel"));
        OrvStb::resetBoardTypeCache();
        stb.board = "orv-a100";
        QCOMPARE(imageTypeName(), QString("sd"));
        stb.resolution = OrvStb::HD1080;
        QCOMPARE(imageTypeName(), QString("hd"));
        OrvStb::resetBoardTypeCache();
    }

    void notificationsGoToTheShell()
    {
        QVERIFY(!addNotification("h", "t")); // no shell: nothing queued
        RecordingUiShell shell;
        QVERIFY(addLowestNotification("low"));
        QVERIFY(addNotification("head", "text"));
        QVERIFY(addErrorNotification("broken"));
        QVERIFY(addNotification(3, "gift", "movie", 300));
        QVERIFY(addHighestNotification("high", "now"));
        const OrvUiNotification made = createHighestNotification("later", "t");
        QCOMPARE(made.priority, 4);
        QCOMPARE(shell.notifications.size(), 5);
        QCOMPARE(shell.notifications[0].priority, 0);
        QCOMPARE(shell.notifications[0].header, QString("low"));
        QCOMPARE(shell.notifications[1].priority, 4);
        QCOMPARE(shell.notifications[2].header, QString("Ошибка"));
        QCOMPARE(shell.notifications[2].text, QString("broken"));
        QCOMPARE(shell.notifications[3].priority, 3);
        QCOMPARE(shell.notifications[3].endSeconds, 300);
        QCOMPARE(shell.notifications[3].repeatPeriod, 20);
        QCOMPARE(shell.notifications[4].header, QString("high"));
        showBusyIndicator(2);
        hideBusyIndicator(2);
        QCOMPARE(shell.calls, (QStringList{"busy:2", "idle:2"}));
    }

    void dialogsRunOverTheBlackout()
    {
        RecordingUiShell shell;
        QDialog dialog;
        dialog.setObjectName("dlg");
        QMetaObject::invokeMethod(&dialog, "accept", Qt::QueuedConnection);
        QCOMPARE(execDialog(&dialog), int(QDialog::Accepted));
        QCOMPARE(shell.calls, (QStringList{"blackout:dlg", "hide:dlg"}));
        shell.calls.clear();
        QMetaObject::invokeMethod(&dialog, "reject", Qt::QueuedConnection);
        QCOMPARE(execDialogWithToolTip(&dialog), int(QDialog::Rejected));
        const QString hint = QStringLiteral("hint:%1:%2:1")
                                 .arg(int(Qt::Key_Return))
                                 .arg(QString::fromUtf8("Для ввода данных нажмите кнопку \"OK\" на пульте."));
        QCOMPARE(shell.calls, (QStringList{"blackout:dlg", hint, "hide:dlg"}));
    }

    void topmostAndChildWidgets()
    {
        QWidget window;
        auto *a = new QWidget(&window);
        auto *b = new QWidget(&window);
        auto *c = new QWidget(&window);
        new QObject(&window);
        QCOMPARE(childWidgets(&window), (QList<QWidget *>{a, b, c}));
        QCOMPARE(childWidgets(nullptr), QList<QWidget *>());
        QCOMPARE(lowestWidgetOfTopmost(&window), nullptr);
        markWidgetAsTopmost(b);
        markWidgetAsTopmost(c);
        b->hide();
        QCOMPARE(lowestWidgetOfTopmost(&window), c);
        b->show();
        QCOMPARE(lowestWidgetOfTopmost(&window), b);
        b->raise();
        QCOMPARE(lowestWidgetOfTopmost(&window), c);
    }

    void blackoutFocusAndFrame()
    {
        RecordingUiShell shell;
        QWidget window;
        window.resize(200, 100);
        auto *other = new QWidget(&window);
        auto *dialog = new QWidget(&window);
        dialog->setObjectName("d");
        dialog->hide();
        auto *field = new QWidget(dialog);
        field->setFocusPolicy(Qt::StrongFocus);
        new QWidget(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        showWidgetWithBlackout(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(childWidgets(&window).last(), dialog);
        QCOMPARE(shell.calls, QStringList{"blackout:d"});

        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        QVERIFY(hasWidgetFocus(field));
        QVERIFY(hasWidgetFocus(dialog));
        QVERIFY(hasWidgetFocus(&window));
        QVERIFY(!hasWidgetFocus(other));
        QVERIFY(!hasWidgetFocus(nullptr));

        // The frame lies inside the widget, line width from its edges.
        QImage image(window.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        drawFrame(&painter, &window, 4);
        painter.end();
        const QRgb mid = window.palette().color(QPalette::Mid).rgb();
        const QRgb white = QColor(Qt::white).rgb();
        QCOMPARE(image.pixel(0, 0), mid);
        QCOMPARE(image.pixel(3, 50), mid);
        QCOMPARE(image.pixel(199, 99), mid);
        QCOMPARE(image.pixel(4, 50), white);
        QCOMPARE(image.pixel(100, 95), white);
    }

    void viewItemsCorner()
    {
        QWidget parent;
        OrvListView view(&parent);
        view.move(30, 40);
        view.setContentsMargins(5, 7, 0, 0);
        view.setSpacing(3);
        QCOMPARE(viewItemsLeft(&view), 38);
        QCOMPARE(viewItemsTopLeft(&view), QPoint(38, 50));
    }

    void visibilityWithEffect_data()
    {
        QTest::addColumn<bool>("effects");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("opening");
        QTest::addColumn<bool>("want");
        QTest::addColumn<bool>("effectCalled");
        QTest::addColumn<bool>("visibleAfter");
        QTest::newRow("visible stays") << true << true << false << true << false << true;
        QTest::newRow("hidden shown by effect") << true << false << false << true << true << false;
        QTest::newRow("opening not again") << true << false << true << true << false << false;
        QTest::newRow("visible hidden by effect") << true << true << false << false << true << true;
        QTest::newRow("effects off show") << false << false << false << true << false << true;
        QTest::newRow("effects off hide") << false << true << false << false << false << false;
    }
    void visibilityWithEffect()
    {
        QFETCH(bool, effects);
        QFETCH(bool, shown);
        QFETCH(bool, opening);
        QFETCH(bool, want);
        QFETCH(bool, effectCalled);
        QFETCH(bool, visibleAfter);
        RecordingUiShell shell;
        shell.effects = effects;
        QWidget parent;
        QWidget *widget = new QWidget(&parent);
        widget->setObjectName("w");
        widget->setVisible(shown);
        if (opening)
            widget->setProperty("isOpening", true);
        QCOMPARE(isOpenedOrOpening(widget), shown || opening);
        s_effectCalls.clear();
        setVisibleWithAnimationEffect(widget, want, &recordEffect);
        QCOMPARE(s_effectCalls.size(), effectCalled ? 1 : 0);
        QCOMPARE(!widget->isHidden(), visibleAfter);
    }
};

QTEST_MAIN(tst_OrvUiHelpers)
#include "tst_orvuihelpers.moc"
