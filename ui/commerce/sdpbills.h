#ifndef SDPBILLS_H
#define SDPBILLS_H

#include <QtCore/QString>
#include <QtCore/QVector>

// The account's bills as the platform's bill answers give them. Amounts are
// kopecks; texts are kept as the answer gives them.
namespace Sdp {
namespace Bills {

// One service line of a bill.
struct STypeDetails
{
    QString sname;
    QString edi;
    qint64 scnt = 0;
    qint64 ssumm = 0;
};

// One group of services of a bill.
struct Details
{
    QString stype;
    qint64 summItog = 0;
    QVector<STypeDetails> stypeDetails;
};

// One bill; the bill list fills only bill, billDate, toDate, billNum and
// toPay. bill stays -1 when the answer has no "bill".
struct BillInfo
{
    qint64 bill = -1;
    QString billDate;
    QString toDate;
    QString period;
    QString startPeriod;
    QString billNum;
    QString nextPeriod;
    qint64 toPay = 0;
    qint64 saldo = 0;
    qint64 avans = 0;
    qint64 elCommItog = 0;
    qint64 nach = 0;
    qint64 pay = 0;
    QString ptype;
    QVector<Details> details;
};

// The bills of one period.
struct Bill
{
    QString period;
    QVector<BillInfo> billInfos;
};

// The answer of the bill list.
struct InfoResponse
{
    QString message;
    QString unls;
    QVector<Bill> bills;
};

// The answer of one bill's details.
struct DetailsResponse
{
    QString message;
    QVector<BillInfo> billInfos;
};

} // namespace Bills
} // namespace Sdp

#endif // SDPBILLS_H
