#include "services/orvpostlistcontactwall.h"

#include "services/orvsocialnetworkpostlistmodel.h"
#include "socialscreenrig.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QTest>

using PostModel = OrvSocialNetworkPostListModel;

// A contact's wall over the real social-network module: VKontakte at the
// loopback provider, the own network at the platform simulator.
class tst_OrvPostListContactWall : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void wallOfAUser_data();
    void wallOfAUser();
    void inactiveNoUserAndSwitch();

private:
    // VKontakte answers each owner's wall with one post whose text names
    // the owner.
    void serveVkontakteWalls();
    QStringList texts() const;

    std::unique_ptr<SocialScreenRig> m_rig;
    std::unique_ptr<OrvPostListContactWall> m_wall;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

void tst_OrvPostListContactWall::init()
{
    m_rig.reset(new SocialScreenRig);
    QString error;
    if (!m_rig->start(&error))
        QSKIP(qPrintable(QStringLiteral("no social networks: ") + error));
    serveVkontakteWalls();
    m_rig->sim->setAnswer(QStringLiteral("SocialNetworks/list_wall_content"),
                          SdpSimulator::okAnswer({{{"id", "311"},
                                                   {"textMessage", QString::fromUtf8("Запись на стене оператора")},
                                                   {"dateAdded", "01/02/2030 10:00:00"},
                                                   {"fromNick", QString::fromUtf8("Телвора")},
                                                   {"fromId", "1"}}}));
    m_wall.reset(new OrvPostListContactWall(m_rig->networks.get()));
    m_tester.reset(new QAbstractItemModelTester(m_wall->model(), QAbstractItemModelTester::FailureReportingMode::QtTest));
}

void tst_OrvPostListContactWall::cleanup()
{
    m_tester.reset();
    m_wall.reset();
    m_rig.reset();
}

void tst_OrvPostListContactWall::serveVkontakteWalls()
{
    m_rig->provider.setHandler(QStringLiteral("/method/wall.get"), [](const SdpSimulator::Request &request) {
        const QString owner = request.item(QStringLiteral("owner_id"));
        const QJsonObject post{{"id", 1}, {"from_id", owner.toLongLong()},
                               {"text", QString::fromUtf8("Стена ") + owner}, {"date", SocialScreenRig::Now - 60}};
        return SocialProvider::jsonResponse(
            QJsonDocument(QJsonObject{{"response", QJsonArray{1, post}}}).toJson(QJsonDocument::Compact));
    });
}

QStringList tst_OrvPostListContactWall::texts() const
{
    QStringList out;
    const QAbstractItemModel *model = m_wall->model();
    for (int row = 0; row < model->rowCount(); ++row)
        out << model->index(row, 0).data(PostModel::TextRole).toString();
    return out;
}

void tst_OrvPostListContactWall::wallOfAUser_data()
{
    QTest::addColumn<int>("network");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("VKontakte") << int(Orv::VkontakteNetwork) << "67" << QStringList{QString::fromUtf8("Стена 67")};
    QTest::newRow("own network") << int(Orv::TelvoraNetwork) << "1"
                                 << QStringList{QString::fromUtf8("Запись на стене оператора")};
}

// The posts of the contact's user on the contact's network, with the
// network on every row; the network is asked for that user.
void tst_OrvPostListContactWall::wallOfAUser()
{
    QFETCH(int, network);
    QFETCH(QString, user);
    QFETCH(QStringList, texts);
    m_wall->setActive(true);
    m_wall->showUser(user, network);
    QTRY_COMPARE_WITH_TIMEOUT(this->texts(), texts, 20000);
    const QModelIndex first = m_wall->model()->index(0, 0);
    QCOMPARE(first.data(PostModel::NetworkRole).toInt(), network);
    if (network == Orv::VkontakteNetwork) {
        const QList<SdpSimulator::Request> asked = m_rig->provider.requestsFor(QStringLiteral("/method/wall.get"));
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().item(QStringLiteral("owner_id")), user);
    } else {
        const QList<SdpSimulator::Request> asked = m_rig->sim->requestsFor(QStringLiteral("SocialNetworks/list_wall_content"));
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().item(QStringLiteral("profileId")), user);
    }
}

// While inactive the wall loads nothing; a contact without a user id empties
// it; the next contact's posts replace the previous one's.
void tst_OrvPostListContactWall::inactiveNoUserAndSwitch()
{
    m_wall->showUser(QStringLiteral("66"), Orv::VkontakteNetwork);
    QCOMPARE(m_wall->model()->rowCount(), 0);
    m_wall->setActive(true);
    m_wall->showUser(QStringLiteral("67"), Orv::VkontakteNetwork);
    QTRY_COMPARE_WITH_TIMEOUT(texts(), QStringList{QString::fromUtf8("Стена 67")}, 20000);

    m_wall->showUser(QString(), Orv::VkontakteNetwork);
    QCOMPARE(m_wall->model()->rowCount(), 0);

    m_wall->showUser(QStringLiteral("68"), Orv::VkontakteNetwork);
    QTRY_COMPARE_WITH_TIMEOUT(texts(), QStringList{QString::fromUtf8("Стена 68")}, 20000);
    QStringList owners;
    for (const SdpSimulator::Request &request : m_rig->provider.requestsFor(QStringLiteral("/method/wall.get")))
        owners << request.item(QStringLiteral("owner_id"));
    owners.sort();
    QCOMPARE(owners, (QStringList{"67", "68"}));
}

QTEST_MAIN(tst_OrvPostListContactWall)
#include "tst_orvpostlistcontactwall.moc"
