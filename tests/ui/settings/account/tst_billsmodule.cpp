// The bills screen on the platform client and the simulator's bill files:
// periods and bills, a bill's details, the FAQ button and page, the refill,
// the statistics of each step and an earlier answer that comes late.

#include "settings/account/billsmodule.h"
#include "settings/account/billdetailswindow.h"

#include "app/core/orvapplicationmodulecontroller.h"
#include "commerce/sdpbills.h"
#include "core/orvkeycodes.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "statistics/orvstatisticscollector.h"
#include "statistics/orvstatisticscollectorimpl.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvscrollbar.h"
#include "toolkit/orvsimplescrollarea.h"
#include "toolkit/orvuihelpers.h"
#include "widgets/keyhinttooltip.h"
#include "widgets/orvzucontentframe.h"
#include "widgets/orvzutooltip.h"
#include "widgets/windows/orvtextbrowserwindow.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"
#include "widgets/windows/orvzucategorypanel.h"
#include "widgets/windows/orvzuheaderwidget.h"

#include "programstyles.h"
#include "subscriptionrig.h"
#include "windowkeys.h"

#include <QtCore/QDate>
#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QPointer>
#include <QtCore/QTranslator>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <memory>

namespace {

// Russian for the screen's texts that follow the language.
class BillsTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QByteArray(context) != "Zu::BillsModule")
            return QString();
        if (QByteArray(source) == "FAQ_BUTTON")
            return QStringLiteral("Вопросы и ответы");
        if (QByteArray(source) == "FAQ")
            return QStringLiteral("Счёт выставляется ежемесячно.");
        return QString();
    }
};

QByteArray billsFixture(const char *name)
{
    QFile file(QStringLiteral(ORV_TEST_FIXTURES "/bills/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A bill list of the periods, one bill each, numbered from 1.
QByteArray generatedBills(int periods, const QString &message = QString())
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><root><unls>7701-0042</unls>";
    if (!message.isEmpty())
        xml += "<message>" + message.toUtf8() + "</message>";
    for (int i = 1; i <= periods; ++i) {
        xml += "<list_bills><period>P" + QByteArray::number(i) + "</period><list_bill_info><bill>" + QByteArray::number(i)
               + "</bill><bill_num>N" + QByteArray::number(i) + "</bill_num><bill_date>2026-01-31</bill_date><to_pay>"
               + QByteArray::number(i * 100) + "</to_pay></list_bill_info></list_bills>";
    }
    return xml + "</root>";
}

struct BillEvent
{
    int type;
    QString period;
    int sum;
    bool operator==(const BillEvent &other) const { return type == other.type && period == other.period && sum == other.sum; }
};

class BillRecorder : public OrvStatisticsCollectorImpl
{
public:
    explicit BillRecorder(QList<BillEvent> *events) : m_events(events) { }
    void logBillEvent(OrvStatisticsCollector::BillEventType type, QString period, int sum, QDateTime) override
    {
        *m_events << BillEvent{int(type), period, sum};
    }

private:
    QList<BillEvent> *m_events;
};

// The shell's module activations, as "activate <name> <instructions>".
class BillsShellDouble : public OperationsControllerDouble
{
public:
    void activateModule(const QString &name, const QString &text) override
    {
        calls << QStringLiteral("activate ") + name + QLatin1Char(' ') + text;
    }
};

} // namespace

Q_DECLARE_METATYPE(BillEvent)

namespace QTest {
template<> inline char *toString(const BillEvent &event)
{
    return qstrdup(QStringLiteral("(%1, %2, %3)").arg(event.type).arg(event.period).arg(event.sum).toUtf8().constData());
}
} // namespace QTest

class tst_BillsModule : public QObject
{
    Q_OBJECT

    std::unique_ptr<SubscriptionRig> rig;
    BillsShellDouble shell;
    std::unique_ptr<OrvStatisticsCollector> statistics;
    QList<BillEvent> events;
    std::unique_ptr<QWidget> root;
    std::unique_ptr<OrvApplicationModuleController> modules;
    QPointer<Zu::BillsModule> module;
    QList<QByteArray> infoAnswers;

    OrvZuCategorizedContentWindow *window() const { return module->window(); }
    int state() const { return module->controller()->currentState(); }
    void key(int code) { WindowKeys::press(window(), code); }
    QString infoPath() const { return rig->platform.sim.address().path() + QStringLiteral("bill/bills_info"); }
    QString detailsPath() const { return rig->platform.sim.address().path() + QStringLiteral("bill/bill_details"); }
    // Requests name their path without the leading slash.
    int infoRequests() const { return int(rig->platform.sim.requestsFor(infoPath().mid(1)).size()); }
    QStringList column(const QAbstractItemModel *model, int role = 0) const
    {
        QStringList texts;
        for (int row = 0; model && row < model->rowCount(); ++row)
            texts << model->index(row, 0).data(role).toString();
        return texts;
    }
    QStringList periods() const { return column(window()->categoryModel()); }
    QString infoText() const { return window()->findChild<QLabel *>(QStringLiteral("InfoText"))->text(); }
    QAbstractItemModel *bills() const { return window()->view(0)->model(); }
    BillDetailsWindow *details() const { return window()->findChild<BillDetailsWindow *>(); }
    // The box of the details shown (a replaced one may not be gone yet).
    OrvButtonBox *refillButton() const
    {
        auto *box = details() ? qobject_cast<OrvButtonBox *>(details()->focusProxy()) : nullptr;
        return box && box->objectName() == QLatin1String("BillDetailsWindow_RefillButtonBox") ? box : nullptr;
    }
    OrvButtonBox *faqButton() const { return window()->findChild<OrvButtonBox *>(QStringLiteral("BillsFaqButtonBox")); }
    OrvTextBrowserWindow *faqPage() const
    {
        return root->findChild<OrvTextBrowserWindow *>(QStringLiteral("ServiceDetailWidget"));
    }
    // Opens the screen and waits for the bill list to be shown.
    void open(int expectedPeriods)
    {
        QVERIFY(modules->activateModule(QStringLiteral("Bills"), QString(), nullptr));
        QTRY_COMPARE(infoRequests(), 1);
        QTRY_COMPARE(int(periods().size()), expectedPeriods);
    }

private Q_SLOTS:
    void init()
    {
        rig = std::make_unique<SubscriptionRig>();
        QVERIFY(rig->start());
        rig->client()->account().isOss = true;
        rig->operations->context.setAppController(&shell);
        shell.calls.clear();
        infoAnswers.clear();
        // Each bill list request takes the next answer; the last one stays.
        rig->platform.sim.setHandler(infoPath().mid(1), [this](const SdpSimulator::Request &) {
            SdpSimulator::Response response;
            response.body = infoAnswers.size() > 1 ? infoAnswers.takeFirst() : infoAnswers.value(0);
            return response;
        });
        rig->platform.sim.setStaticFile(detailsPath(), billsFixture("bill_details.xml"));
        if (!OrvStatisticsCollector::instance())
            statistics = std::make_unique<OrvStatisticsCollector>();
        events.clear();
        OrvStatisticsCollector::instance()->addStatisticCollectorImpl(new BillRecorder(&events));
        root = std::make_unique<QWidget>();
        root->resize(1280, 720);
        modules = std::make_unique<OrvApplicationModuleController>(nullptr);
        module = new Zu::BillsModule(nullptr);
        module->initView(root.get());
        // A screen fills the main window from the start; its parts keep the safe area.
        module->view()->setGeometry(root->rect());
        modules->addModule(module, QStringLiteral("Bills"));
        root->show();
        QApplication::setActiveWindow(root.get());
        QVERIFY(QTest::qWaitForWindowActive(root.get()));
    }
    void cleanup()
    {
        modules->exitAllActive();
        modules->takeModule(QStringLiteral("Bills"));
        delete module.data();
        modules.reset();
        root.reset();
        statistics.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        rig->operations->context.setAppController(&rig->operations->controller);
        rig.reset();
    }

    // Periods and the first period's bills for bill lists of every size.
    void periodsAndBills_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QStringList>("periods");
        QTest::addColumn<QStringList>("bills");
        QTest::addColumn<QStringList>("amounts");
        QTest::addColumn<QStringList>("ids");
        // The platform's ISO date in the interface language; a bill without a date names none.
        const QString january31 = QLocale().toString(QDate(2026, 1, 31), QStringLiteral("d MMMM yyyy"));
        QTest::newRow("fixture: two periods, 64-bit ids, negative amount")
            << billsFixture("bills_info.xml") << QStringList{"2026-01", "2026-02"}
            << QStringList{"BILL_A-1_from_" + january31, "BILL_A-2"}
            << QStringList{priceToTextWithPenny(-1500), priceToTextWithPenny(16)} << QStringList{"4294967301", "-1"};
        QTest::newRow("no bills") << QByteArray("<root><unls>1</unls></root>") << QStringList{} << QStringList{} << QStringList{}
                                  << QStringList{};
        QStringList many;
        for (int i = 1; i <= 500; ++i)
            many << QStringLiteral("P%1").arg(i);
        QTest::newRow("500 periods") << generatedBills(500) << many << QStringList{"BILL_N1_from_" + january31}
                                     << QStringList{priceToTextWithPenny(100)} << QStringList{"1"};
    }
    void periodsAndBills()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, periods);
        QFETCH(QStringList, bills);
        QFETCH(QStringList, amounts);
        QFETCH(QStringList, ids);
        infoAnswers << answer;
        open(int(periods.size()));
        QCOMPARE(this->periods(), periods);
        // An empty list says so; a full one shows its rows only.
        QCOMPARE(window()->isInfoTextVisible(), bills.isEmpty());
        QCOMPARE(infoText(), bills.isEmpty() ? QStringLiteral("NO_BILLS") : QString());
        if (periods.isEmpty())
            return;
        QCOMPARE(column(this->bills()), bills);
        QCOMPARE(column(this->bills(), 532), amounts);
        QCOMPARE(column(this->bills(), 533), ids);
        QCOMPARE(window()->currentCategoryName(), periods.first());
    }

    // The whole way by keys: a period, a bill, its details from the
    // platform, the refill, each step recorded.
    void billDetailsByKeys()
    {
        infoAnswers << billsFixture("bills_info.xml");
        open(2);
        QCOMPARE(events.first(), (BillEvent{1, QString(), 0}));
        key(Qt::Key_Return);
        QCOMPARE(state(), 1);
        QCOMPARE(events.last(), (BillEvent{2, QStringLiteral("2026-01"), 0}));
        key(Qt::Key_Return);
        QCOMPARE(state(), 2);
        QTRY_COMPARE(events.last().type, 3);
        QCOMPARE(events.last(), (BillEvent{3, QStringLiteral("2026-01"), 45000}));
        const auto sent = rig->platform.sim.requestsFor(detailsPath().mid(1));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().item(QStringLiteral("bill")), QStringLiteral("4294967301"));
        QStringList texts;
        for (const QLabel *label : details()->findChildren<QLabel *>())
            texts << label->text();
        // The platform's ISO date in the interface language.
        QVERIFY(texts.contains(
            QStringLiteral("INFORMATION_FROM_%1").arg(QLocale().toString(QDate(2026, 1, 31), QStringLiteral("d MMMM yyyy")))));
        QVERIFY(texts.contains(QStringLiteral("карта и наличные")));
        QVERIFY(texts.contains(QStringLiteral("1 мес.")));
        QVERIFY(texts.contains(QStringLiteral("PREPAID_FROM_2026-02")));
        QVERIFY(texts.contains(priceToTextWithPenny(-2000)));
        // OK on the details' refill button.
        QVERIFY(refillButton() && refillButton()->hasFocus());
        key(Qt::Key_Return);
        QCOMPARE(shell.calls, QStringList{QStringLiteral("activate ReplenishAccountByArbCard ")});
        QCOMPARE(events.last(), (BillEvent{4, QStringLiteral("2026-01"), 45000}));
        key(Orv::Key_Back);
        QCOMPARE(state(), 1);
    }

    // Details rows by the bill's figures.
    void detailsRows_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        const QByteArray head = "<root><list_bill_info><bill_num>A</bill_num><start_period>S</start_period>"
                                "<next_period>NP</next_period>";
        QTest::newRow("no prepayment, no total")
            << head + "<avans>0</avans><el_comm_itog>0</el_comm_itog></list_bill_info></root>" << QStringList{"PAY_WITH_RECALC"}
            << QStringList{"PREPAID_FROM_NP", "EL_COM_ITOG"};
        QTest::newRow("negative total") << head + "<el_comm_itog>-700</el_comm_itog></list_bill_info></root>"
                                        << QStringList{"EL_COM_ITOG", priceToTextWithPenny(-700)} << QStringList{};
        QTest::newRow("counts 3 and 0")
            << head
                   + "<list_details><stype>T</stype><list_stype_details><sname>a</sname><edi>шт.</edi><scnt>3</scnt>"
                     "</list_stype_details><list_stype_details><sname>b</sname><edi>мес.</edi><scnt>0</scnt>"
                     "</list_stype_details></list_details></list_bill_info></root>"
            << QStringList{"3 шт.", "мес."} << QStringList{"0 мес."};
    }
    void detailsRows()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        infoAnswers << billsFixture("bills_info.xml");
        rig->platform.sim.setStaticFile(detailsPath(), answer);
        open(2);
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        QTRY_COMPARE(events.last().type, 3);
        QStringList texts;
        for (const QLabel *label : details()->findChildren<QLabel *>())
            texts << label->text();
        for (const QString &text : present)
            QVERIFY2(texts.contains(text), qPrintable(text));
        for (const QString &text : absent)
            QVERIFY2(!texts.contains(text), qPrintable(text));
    }

    // Details taller than their place scroll: the bar beside them shows
    // it, and no row runs under the bar.
    void longDetailsShowTheirScrollBar()
    {
        QByteArray lines;
        for (int i = 0; i < 30; ++i)
            lines += "<list_stype_details><sname>Услуга " + QByteArray::number(i)
                     + "</sname><edi>шт.</edi><scnt>1</scnt></list_stype_details>";
        infoAnswers << billsFixture("bills_info.xml");
        rig->platform.sim.setStaticFile(detailsPath(),
                                        "<root><list_bill_info><bill_num>A</bill_num><list_details><stype>T</stype>" + lines
                                            + "</list_details></list_bill_info></root>");
        open(2);
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        QTRY_COMPARE(events.last().type, 3);
        auto *area = details()->findChild<OrvGui::OrvSimpleScrollArea *>(QStringLiteral("BillDetailsWindow_ScrollArea"));
        QVERIFY(area && area->widget());
        OrvGui::OrvScrollBar *bar = area->verticalScrollBar();
        QTRY_VERIFY(bar->isVisible());
        QVERIFY(bar->maximum() > 0);
        const QRect content(area->widget()->mapTo(area, QPoint(0, 0)), area->widget()->size());
        QVERIFY2(content.right() < bar->geometry().left(),
                 qPrintable(QStringLiteral("content to %1, bar from %2").arg(content.right()).arg(bar->geometry().left())));
    }

    // Styled as the program styles the screen (here after the details are
    // shown, as a style change reaches them), a bill's details are in type
    // read from across the room, each line within the window and clear of
    // the others, each amount whole.
    void detailsTypeReadable_data()
    {
        QTest::addColumn<bool>("highDefinition");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("leastPixels");
        QTest::newRow("1280x720") << true << QSize(1280, 720) << 19;
        QTest::newRow("720x576") << false << QSize(720, 576) << 18;
    }
    void detailsTypeReadable()
    {
        QFETCH(bool, highDefinition);
        QFETCH(QSize, size);
        QFETCH(int, leastPixels);
        ProgramLook look(QStringLiteral(ORV_UI_BUILD_DIR), highDefinition);
        QVERIFY(look.loaded);
        infoAnswers << billsFixture("bills_info.xml");
        // The bill's figures, every line of them.
        rig->platform.sim.setStaticFile(
            detailsPath(), QStringLiteral("<root><list_bill_info><bill_num>A-1</bill_num><bill_date>2026-01-31</bill_date>"
                                          "<to_date>2026-02-20</to_date><start_period>2026-01-01</start_period>"
                                          "<next_period>2026-02</next_period><to_pay>45000</to_pay><saldo>-2000</saldo>"
                                          "<avans>100</avans><el_comm_itog>300</el_comm_itog><nach>47000</nach><pay>2000</pay>"
                                          "<ptype>карта и наличные</ptype></list_bill_info></root>")
                               .toUtf8());
        open(2);
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        QTRY_COMPARE(events.last().type, 3);
        QTRY_VERIFY(details() && details()->isVisible());
        QVERIFY(look.apply(root.get(), size));
        module->view()->setGeometry(root->rect());
        QCoreApplication::sendPostedEvents();
        const QRect room = details()->contentsRect();
        QList<QRect> taken;
        const QList<QLabel *> labels = details()->findChildren<QLabel *>();
        QVERIFY(labels.size() > 4);
        for (const QLabel *label : labels) {
            if (!label->isVisibleTo(details()))
                continue;
            const QString text = label->text();
            QVERIFY2(label->font().pixelSize() >= leastPixels, qPrintable(text));
            const QRect rect(label->mapTo(details(), QPoint(0, 0)), label->size());
            QVERIFY2(rect.left() >= room.left() && rect.right() <= room.right(),
                     qPrintable(QStringLiteral("%1 at %2..%3").arg(text).arg(rect.left()).arg(rect.right())));
            if (!label->wordWrap())
                QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(text),
                         qPrintable(QStringLiteral("%1: %2 < %3")
                                        .arg(text)
                                        .arg(label->width())
                                        .arg(label->fontMetrics().horizontalAdvance(text))));
            // As high as its wrapped lines.
            QVERIFY2(label->height() >= label->heightForWidth(label->width()) || !label->wordWrap(), qPrintable(text));
            for (const QRect &other : std::as_const(taken))
                QVERIFY2(!rect.intersects(other), qPrintable(text));
            taken << rect;
        }
    }

    // Styled as the program styles it, a bill's charges table fits its
    // panel at either size: names wrap, amounts stay whole, a count gives
    // way only where its column runs out of room, and the details scroll
    // by whole rows, none shown cut at either edge.
    void chargesTableFits_data()
    {
        QTest::addColumn<bool>("highDefinition");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QByteArray>("answer");
        QByteArray lines;
        for (const char *name : {"Базовый пакет «Всё включено» с архивом эфира", "Кино", "Расширенный плюс",
                                 "Дополнительная приставка в соседней комнате"})
            lines += QByteArray("<list_stype_details><sname>") + name
                     + "</sname><edi>мес.</edi><scnt>12</scnt><ssumm>1234500</ssumm></list_stype_details>";
        const QByteArray longLines =
            "<root><list_bill_info><bill_num>A-1</bill_num><bill_date>2026-01-31</bill_date>"
            "<to_date>2026-02-20</to_date><start_period>2026-01-01</start_period><to_pay>45000</to_pay>"
            "<ptype>карта и наличные</ptype><list_details><stype>Телевидение</stype><summ_itog>4938000</summ_itog>"
            + lines + "</list_details></list_bill_info></root>";
        for (const bool hd : {true, false}) {
            const QSize size = hd ? QSize(1280, 720) : QSize(720, 576);
            const QByteArray name = hd ? "1280x720" : "720x576";
            QTest::newRow(name + ": fixture") << hd << size << billsFixture("bill_details.xml");
            QTest::newRow(name + ": long names, large sums") << hd << size << longLines;
        }
    }
    void chargesTableFits()
    {
        QFETCH(bool, highDefinition);
        QFETCH(QSize, size);
        QFETCH(QByteArray, answer);
        ProgramLook look(QStringLiteral(ORV_UI_BUILD_DIR), highDefinition);
        QVERIFY(look.loaded);
        infoAnswers << billsFixture("bills_info.xml");
        rig->platform.sim.setStaticFile(detailsPath(), answer);
        open(2);
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        QTRY_COMPARE(events.last().type, 3);
        QTRY_VERIFY(details() && details()->isVisible());
        QVERIFY(look.apply(root.get(), size));
        module->view()->setGeometry(root->rect());
        QCoreApplication::sendPostedEvents();
        auto *area = details()->findChild<OrvGui::OrvSimpleScrollArea *>(QStringLiteral("BillDetailsWindow_ScrollArea"));
        QVERIFY(area && area->widget());
        QTRY_VERIFY(area->verticalScrollBar()->isVisible());
        QCoreApplication::sendPostedEvents();
        QWidget *content = area->widget();
        const QRect room = content->rect();
        QVERIFY(content->mapTo(area, room.topRight()).x() < area->verticalScrollBar()->geometry().left());
        QList<QRect> taken;
        for (const QLabel *label : content->findChildren<QLabel *>()) {
            const QString text = label->text();
            const QRect rect(label->mapTo(content, QPoint(0, 0)), label->size());
            QVERIFY2(room.contains(rect), qPrintable(QStringLiteral("%1 at %2..%3 of %4")
                                                         .arg(text)
                                                         .arg(rect.left())
                                                         .arg(rect.right())
                                                         .arg(room.width())));
            const int advance = label->fontMetrics().horizontalAdvance(text);
            if (text.endsWith(QStringLiteral("руб.")))
                QVERIFY2(label->width() >= advance,
                         qPrintable(QStringLiteral("%1: %2 < %3").arg(text).arg(label->width()).arg(advance)));
            if (label->wordWrap())
                QVERIFY2(label->height() >= label->heightForWidth(label->width()), qPrintable(text));
            // A service's name stands whole, its total under it where the
            // two do not fit side by side.
            if (label->objectName() == QLatin1String("BillDetailsWindow_ServiceType") && advance <= room.width())
                QVERIFY2(label->width() >= advance,
                         qPrintable(QStringLiteral("%1: %2 < %3").arg(text).arg(label->width()).arg(advance)));
            for (const QRect &other : std::as_const(taken))
                QVERIFY2(!rect.intersects(other), qPrintable(text));
            taken << rect;
        }
        // Every row shown is shown whole, all the way down.
        QWidget *port = area->viewport();
        for (int step = 0; step < 40; ++step) {
            const QRect shown = port->mask().isEmpty() ? port->rect() : port->mask().boundingRect();
            for (const QLabel *label : content->findChildren<QLabel *>()) {
                const QRect rect(label->mapTo(port, QPoint(0, 0)), label->size());
                // A row taller than the view shows as it is.
                if (rect.intersects(shown) && rect.height() <= port->height())
                    QVERIFY2(shown.contains(rect), qPrintable(QStringLiteral("%1 at %2..%3, view to %4")
                                                .arg(label->text())
                                                .arg(rect.top())
                                                .arg(rect.bottom())
                                                .arg(shown.bottom())));
            }
            if (area->verticalScrollBar()->value() == area->verticalScrollBar()->maximum())
                break;
            key(Qt::Key_Down);
        }
        QCOMPARE(area->verticalScrollBar()->value(), area->verticalScrollBar()->maximum());
    }

    // A refill while the details of a new request are still out (the
    // previous bill's details and button still shown) reports that no
    // bill is known yet.
    void refillWhileDetailsPending()
    {
        infoAnswers << billsFixture("bills_info.xml");
        open(2);
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        QTRY_COMPARE(events.last().type, 3);
        key(Orv::Key_Back);
        QCOMPARE(state(), 1);
        key(Qt::Key_Down);
        rig->platform.sim.setAnswerDelay(60000);
        key(Qt::Key_Return);
        QCOMPARE(state(), 2);
        QVERIFY(refillButton() && refillButton()->hasFocus());
        key(Qt::Key_Return);
        QCOMPARE(shell.calls, QStringList{QStringLiteral("activate ReplenishAccountByArbCard ")});
        QCOMPARE(events.last(), (BillEvent{4, QStringLiteral("2026-01"), 65535}));
        rig->platform.sim.setAnswerDelay(0);
    }

    // Down on the last period reaches the FAQ button, OK opens the page,
    // the page keeps every key but Up, Down and Back, and Back closes it.
    void faqByKeys()
    {
        infoAnswers << generatedBills(2);
        open(2);
        // At the foot of the period column.
        QVERIFY(faqButton()->isVisible());
        QVERIFY(window()->categoryPanel()->geometry().contains(faqButton()->geometry()));
        QCOMPARE(faqButton()->geometry().bottom(), window()->categoryPanel()->geometry().bottom());
        key(Qt::Key_Down);
        QCOMPARE(window()->currentCategoryIndex().row(), 1);
        QVERIFY(!faqButton()->hasFocus());
        key(Qt::Key_Down);
        QVERIFY(faqButton()->hasFocus());
        key(Qt::Key_Return);
        QVERIFY(faqPage()->isVisible());
        key(Qt::Key_Left);
        QVERIFY(faqPage()->isVisible());
        key(Orv::Key_Back);
        QVERIFY(!faqPage()->isVisible());
        QCOMPARE(state(), 0);
        key(Qt::Key_Up);
        QVERIFY(!faqButton()->hasFocus());
    }

    // Styled as the program styles it, the focused FAQ button at the
    // column's foot stays clear of the key hints' band: the band keeps the
    // screen's foot, off the header, and the button stays in sight.
    void faqButtonClearOfKeyHints_data()
    {
        QTest::addColumn<bool>("highDefinition");
        QTest::addColumn<QSize>("size");
        QTest::newRow("1280x720") << true << QSize(1280, 720);
        QTest::newRow("720x576") << false << QSize(720, 576);
    }
    void faqButtonClearOfKeyHints()
    {
        QFETCH(bool, highDefinition);
        QFETCH(QSize, size);
        ProgramLook look(QStringLiteral(ORV_UI_BUILD_DIR), highDefinition);
        QVERIFY(look.loaded);
        Zu::KeyHintToolTip hints(root.get(), nullptr);
        infoAnswers << generatedBills(2);
        open(2);
        QVERIFY(look.apply(root.get(), size));
        module->view()->setGeometry(root->rect());
        QCoreApplication::sendPostedEvents();
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        QVERIFY(faqButton()->hasFocus());
        hints.show({{Orv::Key_Back, QStringLiteral("Назад")}, {Qt::Key_Return, QStringLiteral("Выбрать")}}, false);
        const OrvZuToolTip *band = hints.toolTip();
        QVERIFY(band->isVisible());
        QCOMPARE(band->edge(), Qt::BottomEdge);
        QCOMPARE(band->geometry().bottom(), size.height() - 1);
        const QRect button(faqButton()->mapTo(root.get(), QPoint(0, 0)), faqButton()->size());
        QVERIFY2(!band->geometry().intersects(button),
                 qPrintable(QStringLiteral("button %1..%2, band from %3")
                                .arg(button.top())
                                .arg(button.bottom())
                                .arg(band->geometry().top())));
        QVERIFY(window()->categoryPanel()->geometry().contains(faqButton()->geometry()));
        QVERIFY(faqButton()->height() >= faqButton()->sizeHint().height());
    }

    // Without periods the empty column cannot show the focus: the FAQ
    // button holds it, Up keeps it there, and it comes back from the page.
    void noBillsFocusFaq()
    {
        infoAnswers << QByteArray("<root><unls>1</unls></root>");
        open(0);
        QTRY_VERIFY(faqButton()->hasFocus());
        QVERIFY(window()->isInfoTextVisible());
        key(Qt::Key_Up);
        QVERIFY(faqButton()->hasFocus());
        key(Qt::Key_Down);
        QVERIFY(faqButton()->hasFocus());
        key(Qt::Key_Return);
        QVERIFY(faqPage()->isVisible());
        key(Orv::Key_Back);
        QVERIFY(!faqPage()->isVisible());
        QVERIFY(faqButton()->hasFocus());
    }

    // A language chosen after the screen was built: the FAQ button and page
    // follow it.
    void faqFollowsTheLanguage()
    {
        infoAnswers << generatedBills(2);
        open(2);
        BillsTranslator russian;
        QCoreApplication::installTranslator(&russian);
        QEvent retranslate{QEvent::Type(OrvApplicationModule::RetranslateEvent)};
        QCoreApplication::sendEvent(module, &retranslate);
        QCoreApplication::removeTranslator(&russian);
        QCOMPARE(faqButton()->buttonCaptions(), QStringList{QStringLiteral("Вопросы и ответы")});
        QCOMPARE(faqPage()->text(), QStringLiteral("Счёт выставляется ежемесячно."));
        QCOMPARE(faqButton()->geometry().bottom(), window()->categoryPanel()->geometry().bottom());
    }

    // An answer to an earlier request that comes after a newer request was
    // sent is dropped: neither its periods nor its message are shown.
    void lateEarlierAnswerIgnored()
    {
        infoAnswers << generatedBills(3, QStringLiteral("old")) << generatedBills(1, QStringLiteral("new"));
        rig->platform.sim.setAnswerDelay(300);
        QVERIFY(modules->activateModule(QStringLiteral("Bills"), QString(), nullptr));
        module->deactivate();
        module->activate();
        QTRY_COMPARE(infoRequests(), 2);
        QTRY_COMPARE(periods(), QStringList{QStringLiteral("P1")});
        const QString queued = rig->queued().join(QLatin1Char('\n'));
        QVERIFY2(queued.contains(QStringLiteral("new")), qPrintable(queued));
        QVERIFY2(!queued.contains(QStringLiteral("old")), qPrintable(queued));
        rig->platform.sim.setAnswerDelay(0);
    }

    // A failed bill list empties the periods and their bills, and says so.
    void errorEmptiesPeriods()
    {
        infoAnswers << generatedBills(2) << QByteArray("not xml");
        open(2);
        module->deactivate();
        module->activate();
        QTRY_COMPARE(infoRequests(), 2);
        QTRY_COMPARE(periods(), QStringList{});
        QCOMPARE(bills()->rowCount(), 0);
        QVERIFY(window()->isInfoTextVisible());
        QCOMPARE(infoText(), QStringLiteral("NO_BILLS"));
    }

    // Without a usable answer the screen still has its title, and no
    // account number it was not told.
    void titledWithoutAnAnswer()
    {
        infoAnswers << QByteArray("not xml");
        open(0);
        QTRY_VERIFY(window()->isInfoTextVisible());
        const OrvZuHeaderWidget *header = window()->categoryPanel()->headerWidget();
        QCOMPARE(header->headerText(), QStringLiteral("BILLS"));
        QCOMPARE(header->subHeaderText(), QString());
    }
};

QTEST_MAIN(tst_BillsModule)
#include "tst_billsmodule.moc"
