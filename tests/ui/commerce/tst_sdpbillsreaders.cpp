#include "commerce/sdpbills.h"
#include "commerce/sdpbillsdetailsreader.h"
#include "commerce/sdpbillsinforeader.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QTest>

#include <limits>

namespace {

QByteArray billsFixture(const char *name)
{
    QFile file(QStringLiteral(ORV_TEST_FIXTURES "/bills/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

template<class Reader, class Response> bool readBills(const QByteArray &bytes, Response *response)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    Reader reader(response);
    return reader.read(&buffer);
}

} // namespace

class tst_SdpBillsReaders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void billListFixture()
    {
        const QByteArray bytes = billsFixture("bills_info.xml");
        QVERIFY(bytes.startsWith("\xef\xbb\xbf"));
        Sdp::Bills::InfoResponse response;
        QVERIFY(readBills<Sdp::Bills::InfoReader>(bytes, &response));
        QCOMPARE(response.message, QStringLiteral("Счета за период"));
        // A repeated "unls" leaves the last one.
        QCOMPARE(response.unls, QStringLiteral("7701-0043"));
        QCOMPARE(response.bills.size(), 2);
        const Sdp::Bills::Bill &january = response.bills.at(0);
        QCOMPARE(january.period, QStringLiteral("2026-01"));
        QCOMPARE(january.billInfos.size(), 2);
        const Sdp::Bills::BillInfo &first = january.billInfos.at(0);
        // Above 2^32: the full 64-bit number.
        QCOMPARE(first.bill, Q_INT64_C(4294967301));
        QCOMPARE(first.billDate, QStringLiteral("2026-01-31"));
        QCOMPARE(first.toDate, QStringLiteral("2026-02-20"));
        QCOMPARE(first.billNum, QStringLiteral("A-1"));
        QCOMPARE(first.toPay, Q_INT64_C(-1500));
        // Only the short fields count in the list.
        QVERIFY(first.period.isEmpty());
        QCOMPARE(first.saldo, Q_INT64_C(0));
        const Sdp::Bills::BillInfo &second = january.billInfos.at(1);
        QCOMPARE(second.bill, Q_INT64_C(-1));
        QCOMPARE(second.toPay, Q_INT64_C(16));
        const Sdp::Bills::Bill &february = response.bills.at(1);
        QCOMPARE(february.period, QStringLiteral("2026-02"));
        QCOMPARE(february.billInfos.size(), 1);
        QCOMPARE(february.billInfos.at(0).bill, Q_INT64_C(2147483648));
        QCOMPARE(february.billInfos.at(0).toPay, Q_INT64_C(45000));
    }

    void billDetailsFixture()
    {
        Sdp::Bills::DetailsResponse response;
        QVERIFY(readBills<Sdp::Bills::DetailsReader>(billsFixture("bill_details.xml"), &response));
        QCOMPARE(response.message, QStringLiteral("first message wins"));
        QCOMPARE(response.billInfos.size(), 3);
        const Sdp::Bills::BillInfo &bill = response.billInfos.at(0);
        // Beyond the signed range the number stays at its largest value.
        QCOMPARE(bill.bill, std::numeric_limits<qint64>::max());
        QCOMPARE(bill.period, QStringLiteral("январь 2026"));
        QCOMPARE(bill.startPeriod, QStringLiteral("2026-01-01"));
        QCOMPARE(bill.nextPeriod, QStringLiteral("2026-02"));
        QCOMPARE(bill.toPay, Q_INT64_C(45000));
        QCOMPARE(bill.saldo, Q_INT64_C(-2000));
        QCOMPARE(bill.avans, Q_INT64_C(100));
        QCOMPARE(bill.elCommItog, Q_INT64_C(300));
        QCOMPARE(bill.nach, Q_INT64_C(47000));
        QCOMPARE(bill.pay, Q_INT64_C(2000));
        QCOMPARE(bill.ptype, QStringLiteral("карта и наличные"));
        QCOMPARE(bill.details.size(), 2);
        QCOMPARE(bill.details.at(0).stype, QStringLiteral("Телевидение"));
        QCOMPARE(bill.details.at(0).summItog, Q_INT64_C(40000));
        QCOMPARE(bill.details.at(0).stypeDetails.size(), 2);
        QCOMPARE(bill.details.at(0).stypeDetails.at(0).sname, QStringLiteral("Базовый пакет"));
        QCOMPARE(bill.details.at(0).stypeDetails.at(0).edi, QStringLiteral("мес."));
        QCOMPARE(bill.details.at(0).stypeDetails.at(0).scnt, Q_INT64_C(1));
        QCOMPARE(bill.details.at(0).stypeDetails.at(0).ssumm, Q_INT64_C(35000));
        QCOMPARE(bill.details.at(0).stypeDetails.at(1).scnt, Q_INT64_C(0));
        QCOMPARE(bill.details.at(1).stypeDetails.size(), 0);
        // Without "bill" the number stays -1; an empty "bill" reads 0.
        QCOMPARE(response.billInfos.at(1).bill, Q_INT64_C(-1));
        QCOMPARE(response.billInfos.at(1).pay, Q_INT64_C(-5));
        QCOMPARE(response.billInfos.at(2).bill, Q_INT64_C(0));
        QCOMPARE(response.billInfos.at(2).billNum, QStringLiteral("A-3"));
    }

    void edgeAnswers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("parsed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("entries");
        QTest::addColumn<qint64>("firstBill");
        QTest::newRow("empty body") << QByteArray() << false << QString() << 0 << Q_INT64_C(-1);
        QTest::newRow("not xml") << QByteArray("bills: none") << false << QString() << 0 << Q_INT64_C(-1);
        QTest::newRow("cut off") << QByteArray("<root><message>x</mess") << false << QString() << 0 << Q_INT64_C(-1);
        QTest::newRow("no root") << QByteArray("<answer><message>x</message></answer>") << true << QString() << 0
                                 << Q_INT64_C(-1);
        QTest::newRow("message only") << QByteArray("<root><message>Нет счетов</message></root>") << true
                                      << QStringLiteral("Нет счетов") << 0 << Q_INT64_C(-1);
        QTest::newRow("negative bill") << QByteArray("<root><list_bill_info><bill>-7</bill></list_bill_info>"
                                                     "<list_bills><list_bill_info><bill>-7</bill></list_bill_info>"
                                                     "</list_bills></root>")
                                       << true << QString() << 1 << Q_INT64_C(0);
        QTest::newRow("hex bill") << QByteArray("<root><list_bill_info><bill>0x100000000</bill></list_bill_info>"
                                                "<list_bills><list_bill_info><bill>0x100000000</bill></list_bill_info>"
                                                "</list_bills></root>")
                                  << true << QString() << 1 << Q_INT64_C(4294967296);
    }

    // Both readers take the same bodies: the list reads "list_bills", the
    // details "list_bill_info" directly under "root".
    void edgeAnswers()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, parsed);
        QFETCH(QString, message);
        QFETCH(int, entries);
        QFETCH(qint64, firstBill);

        Sdp::Bills::InfoResponse info;
        info.unls = QStringLiteral("untouched");
        QCOMPARE(readBills<Sdp::Bills::InfoReader>(body, &info), parsed);
        QCOMPARE(info.message, message);
        QCOMPARE(info.bills.size(), entries);
        if (entries)
            QCOMPARE(info.bills.at(0).billInfos.at(0).bill, firstBill);
        QCOMPARE(info.unls, QStringLiteral("untouched"));

        Sdp::Bills::DetailsResponse details;
        QCOMPARE(readBills<Sdp::Bills::DetailsReader>(body, &details), parsed);
        QCOMPARE(details.message, message);
        QCOMPARE(details.billInfos.size(), entries);
        if (entries)
            QCOMPARE(details.billInfos.at(0).bill, firstBill);
    }
};

QTEST_GUILESS_MAIN(tst_SdpBillsReaders)
#include "tst_sdpbillsreaders.moc"
