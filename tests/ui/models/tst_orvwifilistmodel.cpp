#include "models/orvwifilistmodel.h"

#include "infrastructure/storage/orvdatastorageitem.h"
#include "infrastructure/storage/orvmutabledataschema.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QTranslator>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

// A network record as the network controller builds it, each on a schema
// of its own.
OrvDataStorageItem network(const QString &ssid, bool active = false, int signal = 50, bool hidden = false)
{
    OrvDataStorageItem item(new OrvMutableDataSchema);
    item.insert("ssid", ssid);
    item.insert("bssid", QStringLiteral("00:11:22:33:44:55"));
    item.insert("identifier", ssid.size());
    item.insert("isActive", active);
    item.insert("isLocked", true);
    item.insert("isConfigured", false);
    item.insert("isHidden", hidden);
    item.insert("signalLevel", signal);
    item.insert("authType", 2);
    item.insert("password", QString());
    return item;
}

QList<OrvDataStorageItem> networks(const QStringList &ssids)
{
    QList<OrvDataStorageItem> out;
    for (const QString &ssid : ssids)
        out.append(network(ssid));
    return out;
}

QStringList ssids(const OrvWifiListModel &model)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        out.append(model.itemFromIndex(model.index(row, 0)).valueAsString("ssid"));
    return out;
}

class HiddenTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QByteArray(context) == "OrvWifiListModel" && QByteArray(source) == "HIDDEN")
            return QStringLiteral("Other network...");
        return QString();
    }
};

} // namespace

class tst_OrvWifiListModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void duplicateSsidShowsOnce();
    void oneRowToManyResets();
    void rescanKeepsCurrentSsid();
    void signalImage_data();
    void signalImage();
    void hiddenRow();
    void setActive_data();
    void setActive();
    void editsChangeSharedRecord();
    void refreshEventOnEmptyListSendsNothing();
};

void tst_OrvWifiListModel::duplicateSsidShowsOnce()
{
    OrvWifiListModel model;
    QAbstractItemModelTester tester(&model);
    QList<OrvDataStorageItem> scan = networks({"home", "cafe"});
    scan.insert(1, network("home", false, 90));
    model.setItems(scan);
    QCOMPARE(ssids(model), (QStringList{"home", "cafe"}));
    QCOMPARE(model.index(0, 0).data(41).toInt(), 50);
}

void tst_OrvWifiListModel::oneRowToManyResets()
{
    OrvWifiListModel model;
    model.setItems(networks({"HIDDEN"}));
    QAbstractItemModelTester tester(&model);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
    model.setItems(networks({"a", "b", "HIDDEN"}));
    QCOMPARE(reset.count(), 1);
    QCOMPARE(layout.count(), 0);
}

void tst_OrvWifiListModel::rescanKeepsCurrentSsid()
{
    OrvWifiListModel model;
    model.setItems(networks({"a", "b", "HIDDEN"}));
    QAbstractItemModelTester tester(&model);
    QPersistentModelIndex current(model.index(1, 0));
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    model.setItems(networks({"c", "d", "a", "b", "HIDDEN"}));
    QCOMPARE(reset.count(), 0);
    QCOMPARE(current.row(), 3);
    QCOMPARE(current.data().toString(), QStringLiteral("b"));
}

void tst_OrvWifiListModel::signalImage_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("image");
    QTest::newRow("0") << 0 << "wifi_0.png";
    QTest::newRow("1") << 1 << "wifi_1.png";
    QTest::newRow("25") << 25 << "wifi_1.png";
    QTest::newRow("26") << 26 << "wifi_2.png";
    QTest::newRow("75") << 75 << "wifi_3.png";
    QTest::newRow("100") << 100 << "wifi_4.png";
}

void tst_OrvWifiListModel::signalImage()
{
    QFETCH(int, level);
    QFETCH(QString, image);
    OrvWifiListModel model;
    model.setSignalImagePath(QStringLiteral("wifi_%1.png"));
    model.setItems({network("a", false, level), network("HIDDEN", false, 0, true)});
    QCOMPARE(model.index(0, 0).data(Qt::DecorationRole).toString(), image);
}

void tst_OrvWifiListModel::hiddenRow()
{
    HiddenTranslator translator;
    QCoreApplication::installTranslator(&translator);
    OrvWifiListModel model;
    model.setSignalImagePath(QStringLiteral("wifi_%1.png"));
    model.setItems({network("HIDDEN"), network("HIDDEN ", false, 0, true)});
    QAbstractItemModelTester tester(&model);
    // Only the last row's name is a translation id.
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("HIDDEN"));
    model.setItems({network("x"), network("HIDDEN", false, 0, true)});
    QCOMPARE(model.index(1, 0).data().toString(), QStringLiteral("Other network..."));
    QVERIFY(!model.index(1, 0).data(Qt::DecorationRole).isValid());
    QCOMPARE(model.index(1, 0).data(39).toBool(), true);
    QCoreApplication::removeTranslator(&translator);
}

void tst_OrvWifiListModel::setActive_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("value");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("active");

    QTest::newRow("true on active row") << 0 << true << false << 0;
    QTest::newRow("false on inactive row") << 1 << false << false << 0;
    QTest::newRow("true on inactive row") << 1 << true << true << 1;
    QTest::newRow("false on active row") << 0 << false << true << 0;
}

void tst_OrvWifiListModel::setActive()
{
    QFETCH(int, row);
    QFETCH(bool, value);
    QFETCH(bool, result);
    QFETCH(int, active);

    OrvWifiListModel model;
    model.setIconPath(QStringLiteral("radio_%1.png"));
    model.setItems({network("a", true), network("b"), network("HIDDEN", false, 0, true)});
    QAbstractItemModelTester tester(&model);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    QCOMPARE(model.setData(model.index(row, 0), value, Qt::CheckStateRole), result);
    QCOMPARE(changed.count(), result ? 1 : 0);
    QCOMPARE(model.checkedIndex().row(), active);
    QCOMPARE(model.index(active, 0).data(36).toString(), QStringLiteral("radio_on.png"));
    QCOMPARE(model.index(2, 0).data(37).toString(), QStringLiteral("radio_empty_off.png"));
}

void tst_OrvWifiListModel::editsChangeSharedRecord()
{
    OrvWifiListModel model;
    const QList<OrvDataStorageItem> scan = networks({"a", "HIDDEN"});
    model.setItems(scan);
    QAbstractItemModelTester tester(&model);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    QVERIFY(!model.setData(model.index(0, 0), QString(), 38));
    QCOMPARE(changed.count(), 0);
    QVERIFY(model.setData(model.index(0, 0), QStringLiteral("s3cret"), 38));
    QVERIFY(model.setData(model.index(0, 0), 5, 34));
    QVERIFY(model.setData(model.index(0, 0), true, 40));
    QVERIFY(!model.setData(model.index(0, 0), 1, 41));
    QVERIFY(!model.setData(model.index(5, 0), QStringLiteral("x"), 38));
    QCOMPARE(changed.count(), 3);
    QCOMPARE(scan.at(0).valueAsString("password"), QStringLiteral("s3cret"));
    QCOMPARE(scan.at(0).valueAsInt("authType"), 5);
    QVERIFY(scan.at(0).valueAsBool("isConfigured"));
}

void tst_OrvWifiListModel::refreshEventOnEmptyListSendsNothing()
{
    OrvWifiListModel model;
    QAbstractItemModelTester tester(&model);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QEvent early(QEvent::User);
    QCoreApplication::sendEvent(&model, &early);
    QCOMPARE(changed.count(), 0);
    model.setItems(networks({"a", "b"}));
    QEvent refresh(QEvent::User);
    QCoreApplication::sendEvent(&model, &refresh);
    QCOMPARE(changed.count(), 1);
    QVERIFY(!model.insertRows(0, {}));
    QVERIFY(model.insertRows(1, networks({"c"})));
    QCOMPARE(ssids(model), (QStringList{"a", "c", "b"}));
}

QTEST_GUILESS_MAIN(tst_OrvWifiListModel)
#include "tst_orvwifilistmodel.moc"
