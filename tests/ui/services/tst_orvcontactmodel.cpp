#include "services/orvcontactmodel.h"

#include "contactrig.h"
#include "socialprovider.h"

#include <QtCore/QCollator>
#include <QtCore/QLocale>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {
const QString IconPath = QStringLiteral(":/style/pix/internet/");
}

class tst_OrvContactModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void roles_data();
    void roles();
    void filter_data();
    void filter();
    void arrivalsMergeByNetwork();
    void changedNamesRepaint();
    void inactiveLoadsNothing();
    void foundUsersOnlyWithText();
    void friendshipOperations_data();
    void friendshipOperations();
    void manyAndBadRecords();

private:
    OrvContactModel *model() const { return m_model.get(); }
    void load(OrvContactModel::ContactType type, int mask);

    SocialProvider m_provider;
    bool m_providerUp = false;
    std::unique_ptr<ContactRig> m_rig;
    std::unique_ptr<OrvContactModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

void tst_OrvContactModel::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    m_providerUp = m_provider.start();
    m_provider.setJson(QStringLiteral("/1.1/users/lookup.json"),
                       R"([{"id": 15, "name": "Tom Twitter", "profile_image_url": "https://p.invalid/t_normal_normal.png"}])");
    m_provider.setJson(QStringLiteral("/f1"),
                       R"({"id": "f1", "name": "Fiona Face", "picture": "https://p.invalid/f_normal.jpg"})");
}

void tst_OrvContactModel::init()
{
    m_rig = std::make_unique<ContactRig>();
    const QByteArray host = m_provider.authority().toUtf8();
    QVERIFY(m_rig->start("[SocialNetwork]\ntwitterApiHost = " + host + "\nfacebookApiHost = " + host + "\n"));
    m_model = std::make_unique<OrvContactModel>(m_rig->social.get(), nullptr);
    m_model->setIconPath(IconPath);
    m_tester = std::make_unique<QAbstractItemModelTester>(m_model.get(),
                                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
}

void tst_OrvContactModel::cleanup()
{
    m_tester.reset();
    m_model.reset();
    m_rig.reset();
    m_provider.clearRequests();
}

void tst_OrvContactModel::load(OrvContactModel::ContactType type, int mask)
{
    m_model->setContactType(type);
    m_model->setSocialNetwork(mask);
    m_model->setActive(true);
    m_model->applyFilter();
}

void tst_OrvContactModel::roles_data()
{
    QTest::addColumn<int>("network");
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariantMap>("record");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("avatar");
    QTest::addColumn<QString>("contactId");
    QTest::addColumn<QString>("icon");

    const QString own = QStringLiteral(":/style/pix/mainmenu/profile.png");
    QTest::newRow("own friend, nickname and address")
        << 16 << 3 << QVariantMap{{"id", "f1"}, {"profileId", "3"}, {"nickName", "Анна"}, {"name", "Anna"}, {"mac-address", "00:1A"}}
        << "Анна (00:1A)" << own << "3" << "_icon.png";
    QTest::newRow("own friend, profile name only")
        << 16 << 3 << QVariantMap{{"id", "f2"}, {"profileId", "4"}, {"name", "Борис"}} << "Борис" << own << "4" << "_icon.png";
    // A contact with no name at all says so instead of a blank row.
    QTest::newRow("own friend without a name")
        << 16 << 3 << QVariantMap{{"id", "f3"}, {"profileId", "6"}, {"nickName", " "}} << "NO_NAME" << own << "6" << "_icon.png";
    QTest::newRow("vkontakte without a name")
        << 4 << 3 << QVariantMap{{"id", "45"}, {"avatar_url", "https://p.invalid/n.jpg"}} << "NO_NAME"
        << "https://p.invalid/n.jpg" << "45" << "vkontakte_icon.png";
    QTest::newRow("found user")
        << 16 << 4 << QVariantMap{{"id", "5"}, {"nickname", "kid"}, {"nickName", "ignored"}, {"profileName", "Kid"}}
        << "kid" << own << "5" << "_icon.png";
    QTest::newRow("request")
        << 16 << 5 << QVariantMap{{"id", "r1"}, {"profileId", "9"}, {"profileName", "Зоя"}, {"mac-address", "AA"}}
        << "Зоя (AA)" << own << "9" << "_icon.png";
    QTest::newRow("suggested from VK")
        << 16 << 6
        << QVariantMap{{"id", "s1"}, {"matchedProfileId", "12"}, {"matchedProfileName", "Max"}, {"userName", "max.vk"}, {"network", "VK"}}
        << "Max (max.vk)" << own << "12" << "vkontakte_icon.png";
    QTest::newRow("suggested, user name only")
        << 16 << 6 << QVariantMap{{"id", "s2"}, {"matchedProfileId", "13"}, {"userName", "anon"}, {"network", "OK"}}
        << "anon" << own << "13" << "_icon.png";
    QTest::newRow("vkontakte")
        << 4 << 3 << QVariantMap{{"id", "44"}, {"name", "Вера"}, {"avatar_url", "https://p.invalid/v_normal.jpg"}}
        << "Вера" << "https://p.invalid/v_normal.jpg" << "44" << "vkontakte_icon.png";
    QTest::newRow("mail.ru")
        << 8 << 3 << QVariantMap{{"id", "m8"}, {"name", "Mila"}, {"avatar_url", "https://p.invalid/m.jpg"}}
        << "Mila" << "https://p.invalid/m.jpg" << "m8" << "mailru_icon.png";
    QTest::newRow("twitter, from its user record")
        << 1 << 3 << QVariantMap{{"id", "15"}, {"name", "ignored"}}
        << "Tom Twitter" << "https://p.invalid/t_bigger_bigger.png" << "15" << "twitter_icon.png";
    QTest::newRow("facebook, name of the row")
        << 2 << 3 << QVariantMap{{"id", "f1"}, {"name", "Фиона"}}
        << "Фиона" << "https://p.invalid/f_bigger.jpg" << "f1" << "facebook_icon.png";
}

void tst_OrvContactModel::roles()
{
    QFETCH(int, network);
    QFETCH(int, type);
    QFETCH(QVariantMap, record);
    QFETCH(QString, name);
    QFETCH(QString, avatar);
    QFETCH(QString, contactId);
    QFETCH(QString, icon);
    if ((network == 1 || network == 2) && !m_providerUp)
        QSKIP("no loopback provider");

    QHash<QString, QString> row;
    for (auto it = record.cbegin(); it != record.cend(); ++it)
        row.insert(it.key(), it.value().toString());
    if (type == 3 && network == 16) {
        // The own network's friends as the platform lists them.
        m_rig->serveFriends({row});
        m_rig->social->onCurrentProfileChanged();
        QTRY_VERIFY_WITH_TIMEOUT(m_rig->social->userHasFriends(16), 20000);
        load(OrvContactModel::Friends, 31);
    } else if (type == 3) {
        load(OrvContactModel::Friends, 31);
        m_rig->deliverFriends(network, {ContactRig::record(record)});
    } else {
        const char *service = type == 4   ? "SocialNetworks/search_internal_friends"
                              : type == 5 ? "SocialNetworks/list_pending_friendship_requests"
                                          : "SocialNetworks/list_external_friends";
        m_rig->sim.setAnswer(QString::fromLatin1(service), SdpSimulator::okAnswer({row}));
        m_model->setFilter(QStringLiteral("k"), Qt::MatchContains);
        load(OrvContactModel::ContactType(type), 16);
    }
    QCOMPARE(m_model->rowCount(), 1);
    const QModelIndex index = m_model->index(0);
    // Outside users come from their network later; the row repaints then.
    QTRY_COMPARE_WITH_TIMEOUT(index.data(Qt::DisplayRole).toString(), name, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(index.data(Qt::DecorationRole).toString(), avatar, 20000);
    QCOMPARE(index.data(OrvContactModel::ContactIdRole).toString(), contactId);
    QCOMPARE(index.data(OrvContactModel::NetworkRole).toInt(), network);
    QCOMPARE(index.data(OrvContactModel::NetworkIconRole).toString(), IconPath + icon);
    QCOMPARE(index.data(OrvContactModel::RecordIdRole).toString(), record.value("id").toString());
    QVERIFY(!index.data(36).isValid());
    QVERIFY(!m_model->index(1).data().isValid());
}

void tst_OrvContactModel::filter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("arrivalKept"); // a later friend "Антон"
    // The Russian order: digits, then Cyrillic, then Latin.

    // The unnamed contact is kept and says that it has no name.
    QTest::newRow("no text keeps the unnamed")
        << QString() << int(Qt::MatchStartsWith) << QStringList{"NO_NAME", "1st Friend", "анатолий", "Анна Петрова", "Boris"} << true;
    QTest::newRow("contains") << "АН" << int(Qt::MatchContains) << QStringList{"анатолий", "Анна Петрова"} << true;
    QTest::newRow("contains, case") << "Ан" << int(Qt::MatchContains | Qt::MatchCaseSensitive)
                                    << QStringList{"Анна Петрова"} << true;
    QTest::newRow("initials") << "аb" << int(Qt::MatchStartsWith) << QStringList{"анатолий", "Анна Петрова", "Boris"} << true;
    QTest::newRow("initials, case") << "Аb" << int(Qt::MatchStartsWith | Qt::MatchCaseSensitive)
                                    << QStringList{"Анна Петрова"} << true;
    QTest::newRow("digits") << "1234567890" << int(Qt::MatchStartsWith) << QStringList{"1st Friend"} << false;
    QTest::newRow("no mode") << "а" << 0 << QStringList() << false;
    QTest::newRow("pattern characters") << ".*" << int(Qt::MatchContains) << QStringList() << false;
}

void tst_OrvContactModel::filter()
{
    QFETCH(QString, text);
    QFETCH(int, flags);
    QFETCH(QStringList, names);
    QFETCH(bool, arrivalKept);
    QList<QHash<QString, QString>> friends;
    int id = 0;
    for (const char *name : {"Анна Петрова", "Boris", "", "анатолий", "1st Friend"}) {
        const QString number = QString::number(++id);
        friends.append({{"id", number}, {"profileId", number}, {"name", QString::fromUtf8(name)}});
    }
    m_rig->serveFriends(friends);
    m_rig->social->onCurrentProfileChanged();
    QTRY_VERIFY_WITH_TIMEOUT(m_rig->social->userHasFriends(16), 20000);
    m_model->setFilter(text, Qt::MatchFlags(flags));
    QSignalSpy reset(m_model.get(), &QAbstractItemModel::modelReset);
    load(OrvContactModel::Friends, 31);
    QCOMPARE(reset.size(), 1);
    QStringList shown;
    for (int row = 0; row < m_model->rowCount(); ++row)
        shown << m_model->index(row).data().toString();
    QCOMPARE(shown, names);

    // Friends arriving later pass the same filter.
    m_rig->deliverFriends(4, {ContactRig::record({{"id", "v"}, {"name", QStringLiteral("Антон")}})});
    QCOMPARE(m_model->rowCount(), int(names.size()) + (arrivalKept ? 1 : 0));
}

void tst_OrvContactModel::arrivalsMergeByNetwork()
{
    load(OrvContactModel::Friends, 4 | 8 | 16);
    QSignalSpy reset(m_model.get(), &QAbstractItemModel::modelReset);
    m_rig->deliverFriends(16, {ContactRig::record({{"id", "o1"}, {"profileId", "1"}, {"name", "Ольга"}})});
    m_rig->deliverFriends(8, {ContactRig::record({{"id", "m1"}, {"name", "Марк"}})});
    m_rig->deliverFriends(4, {ContactRig::record({{"id", "v1"}, {"name", "Влад"}}),
                              ContactRig::record({{"id", "v2"}, {"name", "Вика"}})});
    QCOMPARE(m_model->rowCount(), 4);
    // Network 4 again: its rows are replaced, the others stay.
    m_rig->deliverFriends(4, {ContactRig::record({{"id", "v3"}, {"name", "Ася"}})});
    QCOMPARE(reset.size(), 4);
    QStringList shown;
    for (int row = 0; row < m_model->rowCount(); ++row)
        shown << m_model->index(row).data(OrvContactModel::RecordIdRole).toString();
    QCOMPARE(shown, (QStringList{"v3", "m1", "o1"}));
    // Not in the mask, or not friends: nothing changes.
    m_rig->deliverFriends(2, {ContactRig::record({{"id", "f1"}, {"name", "Fay"}})});
    m_model->setContactType(OrvContactModel::FriendshipRequests);
    m_rig->deliverFriends(4, {});
    QCOMPARE(reset.size(), 4);
    QCOMPARE(m_model->rowCount(), 3);
}

void tst_OrvContactModel::changedNamesRepaint()
{
    load(OrvContactModel::Friends, 4);
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    // Nothing to repaint in an empty list.
    Q_EMIT m_rig->social->engine(4)->dataChanged(OrvSocialEngine::UserData, {});
    QCOMPARE(changed.size(), 0);
    m_rig->deliverFriends(4, {ContactRig::record({{"id", "v1"}, {"name", "Влад"}}),
                              ContactRig::record({{"id", "v2"}, {"name", "Вика"}})});
    Q_EMIT m_rig->social->engine(4)->dataChanged(OrvSocialEngine::UserData, {});
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).value<QModelIndex>().row(), 0);
    QCOMPARE(changed.at(0).at(1).value<QModelIndex>().row(), 1);
    // Another network's users do not concern this list.
    Q_EMIT m_rig->social->engine(8)->dataChanged(OrvSocialEngine::UserData, {});
    QCOMPARE(changed.size(), 1);
}

void tst_OrvContactModel::inactiveLoadsNothing()
{
    m_model->setSocialNetwork(16);
    m_model->setContactType(OrvContactModel::FriendshipRequests);
    QSignalSpy reset(m_model.get(), &QAbstractItemModel::modelReset);
    m_model->applyFilter();
    QCOMPARE(reset.size(), 0);
    QVERIFY(m_rig->sim.requestsFor(QStringLiteral("SocialNetworks/list_pending_friendship_requests")).isEmpty());
    // The filter stays null once cleared; the flags stay.
    m_model->setFilter(QStringLiteral("x"), Qt::MatchContains);
    m_model->clearFilter();
    QVERIFY(m_model->filterText().isNull());
    QCOMPARE(m_model->filterFlags(), Qt::MatchFlags(Qt::MatchContains));
}

void tst_OrvContactModel::foundUsersOnlyWithText()
{
    m_rig->sim.setAnswer(QStringLiteral("SocialNetworks/search_internal_friends"),
                         SdpSimulator::okAnswer({{{"id", "3"}, {"nickname", "ann"}}}));
    load(OrvContactModel::FoundUsers, 16);
    QCOMPARE(m_model->rowCount(), 0);
    QVERIFY(m_rig->sim.requestsFor(QStringLiteral("SocialNetworks/search_internal_friends")).isEmpty());
    m_model->setFilter(QStringLiteral("a&b=c"), Qt::MatchContains);
    m_model->applyFilter();
    QCOMPARE(m_model->rowCount(), 1);
    const auto sent = m_rig->sim.requestsFor(QStringLiteral("SocialNetworks/search_internal_friends"));
    QCOMPARE(sent.size(), 1);
    for (const char *item : {"mac", "activationNumber", "nickName"})
        QCOMPARE(sent.at(0).item(QString::fromLatin1(item)), QStringLiteral("a&b=c"));
}

void tst_OrvContactModel::friendshipOperations_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("service");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("sentItem"); // name=value
    QTest::newRow("approve") << "approve" << "SocialNetworks/set_friendship_state" << true << "id=r2";
    QTest::newRow("decline refused") << "decline" << "SocialNetworks/set_friendship_state" << false << "id=r2";
    QTest::newRow("remove") << "remove" << "SocialNetworks/remove_friendship" << true << "id=r2";
    QTest::newRow("offer") << "offer" << "SocialNetworks/request_friendship" << true << "profileIdSecond=22";
}

void tst_OrvContactModel::friendshipOperations()
{
    QFETCH(QString, operation);
    QFETCH(QString, service);
    QFETCH(bool, accepted);
    QFETCH(QString, sentItem);
    m_rig->sim.setAnswer(QStringLiteral("SocialNetworks/list_pending_friendship_requests"),
                         SdpSimulator::okAnswer({{{"id", "r1"}, {"profileId", "11"}, {"profileName", "Алла"}},
                                                 {{"id", "r2"}, {"profileId", "22"}, {"profileName", "Белла"}}}));
    m_rig->sim.setAnswer(service, accepted ? SdpSimulator::okAnswer({}) : SdpSimulator::errorAnswer(1, QStringLiteral("no")));
    load(OrvContactModel::FriendshipRequests, 16);
    QCOMPARE(m_model->rowCount(), 2);
    const QModelIndex second = m_model->index(1);
    bool done = false;
    if (operation == QLatin1String("approve"))
        done = m_model->approveFriendship(second);
    else if (operation == QLatin1String("decline"))
        done = m_model->declineFriendship(second);
    else if (operation == QLatin1String("remove"))
        done = m_model->removeFriendship(second);
    else
        done = m_model->offerFriendship(second);
    QCOMPARE(done, accepted);
    const bool removes = accepted && operation != QLatin1String("offer");
    QCOMPARE(m_model->rowCount(), removes ? 1 : 2);
    const auto sent = m_rig->sim.requestsFor(service);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.at(0).item(sentItem.section(QLatin1Char('='), 0, 0)), sentItem.section(QLatin1Char('='), 1));
    // An index of nothing sends nothing.
    QVERIFY(!m_model->approveFriendship(QModelIndex()));
    QVERIFY(!m_model->offerFriendship(m_model->index(5)));
    QCOMPARE(m_rig->sim.requestsFor(service).size(), 1);
}

void tst_OrvContactModel::manyAndBadRecords()
{
    load(OrvContactModel::Friends, 4 | 16);
    QList<OrvDataStorageItem> friends;
    const QString longName = QString(100 * 1024, QChar(0x0416));
    for (int i = 0; i < 5000; ++i) {
        // Duplicate ids, missing and mistyped fields, entities, a 100 kB name.
        QVariantMap fields{{"id", i % 250}, {"name", QStringLiteral("Друг %1 &amp; <b>").arg(4999 - i)}};
        if (i % 7 == 0)
            fields.remove("name");
        if (i % 11 == 0)
            fields.insert("avatar_url", 42);
        if (i == 1234)
            fields.insert("name", longName);
        friends << ContactRig::record(fields);
    }
    m_rig->deliverFriends(4, friends);
    m_rig->deliverFriends(16, {ContactRig::record({{"profileId", QVariantList{1, 2}}, {"nickName", QVariantMap{}}})});
    QCOMPARE(m_model->rowCount(), 5001);
    QCollator collator;
    for (int row = 1; row < m_model->rowCount(); ++row) {
        const QString before = m_model->itemFromIndex(m_model->index(row - 1)).valueAsString("name");
        const QString after = m_model->itemFromIndex(m_model->index(row)).valueAsString("name");
        QVERIFY2(collator.compare(before, after) <= 0, qPrintable(QString::number(row)));
    }
    // A filter over all of them: the long name and the unnamed rows drop out.
    m_model->setFilter(QStringLiteral("&amp;"), Qt::MatchContains);
    m_model->applyFilter();
    m_rig->deliverFriends(4, friends);
    int named = 0;
    for (int i = 0; i < 5000; ++i)
        named += (i % 7 != 0 && i != 1234) ? 1 : 0;
    QCOMPARE(m_model->rowCount(), named);
}

QTEST_MAIN(tst_OrvContactModel)
#include "tst_orvcontactmodel.moc"
