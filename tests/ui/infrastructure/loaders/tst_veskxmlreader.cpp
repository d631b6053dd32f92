// The mapping-driven readers and the mapping factory.
#include "infrastructure/loaders/orvsdpanswer.h"
#include "infrastructure/loaders/orvxmlanswer.h"
#include "veskteststructs.h"
#include "infrastructure/loaders/veskxmlmappingfactory.h"
#include "infrastructure/loaders/veskxmlreader.h"
#include "infrastructure/loaders/vesksdpxmlreader.h"

#include <QtCore/QBuffer>
#include <QTest>

#include <memory>

namespace {

bool readWith(vesk::AbstractDataParser &reader, const QByteArray &xml)
{
    QBuffer buffer;
    buffer.setData(xml);
    buffer.open(QIODevice::ReadOnly);
    return reader.read(&buffer);
}

int g_makerCalls = 0;
vesk::XmlMapping *countingMaker()
{
    ++g_makerCalls;
    return makeTestItemMapping();
}

} // namespace

class tst_VeskXmlReader : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void everyFieldType();
    void siblingsOnly();
    void booleans_data();
    void booleans();
    void unsignedClamps_data();
    void unsignedClamps();
    void intListAppends();
    void emptyElementKeepsValue();
    void mappingWithoutItemName();
    void sdpAnswers_data();
    void sdpAnswers();
    void badInput_data();
    void badInput();
    void declarations();
    void factory();

private:
    std::unique_ptr<vesk::XmlMapping> m_mapping;
    QList<TestItem> m_items;
};

void tst_VeskXmlReader::init()
{
    m_mapping.reset(makeTestItemMapping());
    m_items.clear();
}

void tst_VeskXmlReader::cleanup()
{
    m_mapping.reset();
    Orv::setMaxAnswerSize(64 * 1024 * 1024);
}

void tst_VeskXmlReader::everyFieldType()
{
    vesk::XmlReader reader;
    reader.setXmlMapping(m_mapping.get());
    reader.setItemCreator(new TestListCreator<TestItem>(&m_items));
    QVERIFY(readWith(reader, "<list><item id=\"0x10\" kind=\"live\" other=\"x\"><id>-5</id><size>7</size>"
                             "<enabled>yes</enabled><rating>2.5</rating><code>AB\xc3\xa9</code>"
                             "<title>T\xc3\xa9</title><info><deep>inner</deep><skip>no</skip></info>"
                             "<genres><g>1</g><g>2</g><x>9</x></genres><extra><note>n</note><rank>3</rank></extra>"
                             "<tags><tag><id>1</id><name>a</name></tag><other/><tag><id>2</id></tag></tags>"
                             "</item></list>"));
    QCOMPARE(m_items.size(), 1);
    const TestItem &item = m_items.first();
    QCOMPARE(item.id, -5);
    QCOMPARE(item.size, 7u);
    QVERIFY(item.enabled);
    QCOMPARE(item.rating, 2.5f);
    QCOMPARE(item.code, QByteArray("AB\xc3\xa9"));
    QCOMPARE(item.title, QString::fromUtf8("T\xc3\xa9"));
    QCOMPARE(item.deep, QStringLiteral("inner"));
    QCOMPARE(item.genres, (QVector<int>{1, 2}));
    QCOMPARE(item.extra.note, QStringLiteral("n"));
    QCOMPARE(item.extra.rank, 3);
    QCOMPARE(item.tags.size(), 2);
    QCOMPARE(item.tags.at(0).name, QStringLiteral("a"));
    QCOMPARE(item.tags.at(1).id, 2);
    QCOMPARE(item.attrId, 16);
    QCOMPARE(item.attrKind, QStringLiteral("live"));
}

void tst_VeskXmlReader::siblingsOnly()
{
    vesk::XmlReader reader;
    reader.setXmlMapping(m_mapping.get());
    reader.setItemCreator(new TestListCreator<TestItem>(&m_items));
    QVERIFY(readWith(reader, "<a><b><item><id>1</id></item><other><id>9</id></other><item><id>2</id></item>"
                             "<item><id>3</id></item></b><c><item><id>4</id></item></c></a>"));
    QList<int> ids;
    for (const TestItem &item : m_items)
        ids << item.id;
    QCOMPARE(ids, (QList<int>{1, 2, 3}));
}

void tst_VeskXmlReader::booleans_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("expected");
    for (const char *text : {"Y", "y", "T", "t", "1", "true", "yes"})
        QTest::newRow(text) << ("<item><enabled>" + QByteArray(text) + "</enabled></item>") << true;
    for (const char *text : {"0", "n", "false", "x"})
        QTest::newRow(text) << ("<item><enabled>" + QByteArray(text) + "</enabled></item>") << false;
}

void tst_VeskXmlReader::booleans()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, expected);
    vesk::XmlReader reader;
    reader.setXmlMapping(m_mapping.get());
    reader.setItemCreator(new TestListCreator<TestItem>(&m_items));
    QVERIFY(readWith(reader, xml));
    QCOMPARE(m_items.first().enabled, expected);
}

void tst_VeskXmlReader::unsignedClamps_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<uint>("expected");
    QTest::newRow("negative") << QByteArray("-5") << 0u;
    QTest::newRow("too large") << QByteArray("99999999999") << 4294967295u;
    QTest::newRow("hex") << QByteArray("0xff") << 255u;
}

void tst_VeskXmlReader::unsignedClamps()
{
    QFETCH(QByteArray, text);
    QFETCH(uint, expected);
    vesk::XmlReader reader;
    reader.setXmlMapping(m_mapping.get());
    reader.setItemCreator(new TestListCreator<TestItem>(&m_items));
    QVERIFY(readWith(reader, "<item><size>" + text + "</size></item>"));
    QCOMPARE(m_items.first().size, expected);
}

void tst_VeskXmlReader::intListAppends()
{
    TestItem item;
    item.genres = {7};
    QList<TestItem> list{item};
    // A single-object creator: the reader fills the one structure it was given.
    class One : public vesk::AbstractCreator
    {
    public:
        explicit One(TestItem *item) : m_item(item) { }
        void *create() override { return m_item; }
        TestItem *m_item;
    };
    vesk::XmlReader reader;
    reader.setXmlMapping(m_mapping.get());
    reader.setItemCreator(new One(&list.first()));
    QVERIFY(readWith(reader, "<item><genres><g>1</g><g>a</g><g>3</g><g/></genres></item>"));
    QCOMPARE(list.first().genres, (QVector<int>{7, 1, 0, 3, 0}));
}

void tst_VeskXmlReader::emptyElementKeepsValue()
{
    TestItem preset;
    preset.title = QStringLiteral("kept");
    preset.enabled = true;
    preset.attrKind = QStringLiteral("before");
    m_items.append(preset);
    class One : public vesk::AbstractCreator
    {
    public:
        explicit One(TestItem *item) : m_item(item) { }
        void *create() override { return m_item; }
        TestItem *m_item;
    };
    vesk::XmlReader reader;
    reader.setXmlMapping(m_mapping.get());
    reader.setItemCreator(new One(&m_items.first()));
    QVERIFY(readWith(reader, "<item kind=\"\"><title/><enabled></enabled></item>"));
    QCOMPARE(m_items.first().title, QStringLiteral("kept"));
    QVERIFY(m_items.first().enabled);
    QCOMPARE(m_items.first().attrKind, QString()); // an empty attribute is a value
}

void tst_VeskXmlReader::mappingWithoutItemName()
{
    vesk::XmlMapping unnamed;
    vesk::XmlReader reader;
    reader.setXmlMapping(&unnamed);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("XML_READER:.*item element is not set"));
    QVERIFY(!readWith(reader, "<item/>"));
}

void tst_VeskXmlReader::sdpAnswers_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("message");
    QTest::newRow("success") << QByteArray("<answer code=\"0\"><item><id>1</id></item><item/></answer>") << true << 0 << 2
                             << QString();
    QTest::newRow("error") << QByteArray("<answer code=\"7\"><item/><e><message>Sorry</message></e>"
                                         "<params><a>1</a><a>2</a><b/></params></answer>")
                           << true << 7 << 0 << QStringLiteral("Sorry");
    QTest::newRow("no code") << QByteArray("<answer><item/></answer>") << false << -1 << 0 << QString();
    QTest::newRow("code -1") << QByteArray("<answer code=\"-1\"><item/></answer>") << false << -1 << 0 << QString();
    QTest::newRow("non-numeric code") << QByteArray("<answer code=\"ok\"><item/></answer>") << false << -1 << 0 << QString();
}

void tst_VeskXmlReader::sdpAnswers()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, result);
    QFETCH(int, code);
    QFETCH(int, items);
    QFETCH(QString, message);
    vesk::SdpXmlReader reader(m_mapping.get());
    reader.setItemCreator(new TestListCreator<TestItem>(&m_items));
    QCOMPARE(readWith(reader, xml), result);
    QCOMPARE(reader.sdpAnswer()->code, code);
    QCOMPARE(m_items.size(), items);
    QCOMPARE(reader.sdpAnswer()->message, message);
    if (code == 7) {
        QCOMPARE(reader.sdpAnswer()->params.value(QStringLiteral("a")).toString(), QStringLiteral("2"));
        QVERIFY(reader.sdpAnswer()->params.contains(QStringLiteral("b")));
    }
}

void tst_VeskXmlReader::badInput_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::newRow("truncated") << QByteArray("<answer code=\"0\"><item><id>1</id>");
    QTest::newRow("malformed") << QByteArray("<answer code=\"0\"><item></x></answer>");
    QTest::newRow("empty") << QByteArray();
    QByteArray deep = "<answer code=\"0\"><item>";
    for (int i = 0; i < 400; ++i)
        deep += "<info>";
    for (int i = 0; i < 400; ++i)
        deep += "</info>";
    QTest::newRow("too deep") << deep + "</item></answer>";
    QTest::newRow("huge") << "<answer code=\"0\"><item><title>" + QByteArray(9000, 'x') + "</title></item></answer>";
}

void tst_VeskXmlReader::badInput()
{
    QFETCH(QByteArray, xml);
    Orv::setMaxAnswerSize(8192);
    vesk::SdpXmlReader reader(m_mapping.get());
    reader.setItemCreator(new TestListCreator<TestItem>(&m_items));
    QVERIFY(!readWith(reader, xml));
    QCOMPARE(reader.sdpAnswer()->code, -1);
    QVERIFY(m_items.isEmpty());
    vesk::XmlReader plain;
    plain.setXmlMapping(m_mapping.get());
    plain.setItemCreator(new TestListCreator<TestItem>(&m_items));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("XML_READER:"));
    QVERIFY(!readWith(plain, xml));
    QVERIFY(m_items.isEmpty());
}

void tst_VeskXmlReader::declarations()
{
    vesk::XmlMapping mapping;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("does not fit"));
    QVERIFY(!mapping.field("id", vesk::TypeString, &TestItem::id));
    QVERIFY(mapping.field("id", vesk::TypeInt, &TestItem::id));
    QVERIFY(mapping.field("id", vesk::TypeInt, &TestItem::attrId)); // replaces
    QCOMPARE(mapping.fields().size(), 1);
    QVERIFY(mapping.removeField("id"));
    QVERIFY(!mapping.removeField("id"));
    {
        vesk::XmlMapping *child = new vesk::XmlMapping(&mapping);
        child->setParent(&mapping);
        QCOMPARE(mapping.children().size(), 1);
        delete child;
        QVERIFY(mapping.children().isEmpty());
    }
}

void tst_VeskXmlReader::factory()
{
    g_xmlMappings.registerMapping(QStringLiteral("test.items"), countingMaker);
    vesk::XmlMapping *first = g_xmlMappings.mapping(QStringLiteral("test.items"));
    QVERIFY(first);
    QCOMPARE(g_xmlMappings.mapping(QStringLiteral("test.items")), first);
    QCOMPARE(g_makerCalls, 1);
    QCOMPARE(first->parentElement(), QByteArray("item"));
}

QTEST_GUILESS_MAIN(tst_VeskXmlReader)
#include "tst_veskxmlreader.moc"
