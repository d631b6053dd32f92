#include "services/orvsocialnetworkpostlistmodel.h"

#include "socialscreenrig.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using PostModel = OrvSocialNetworkPostListModel;

// The post lists over the real social-network module: the own network at
// the platform simulator, the outside ones at the loopback provider.
class tst_OrvSocialNetworkPostListModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void newsNewestFirst_data();
    void newsNewestFirst();
    void arrivals();
    void likeUnlikeAndRepost_data();
    void likeUnlikeAndRepost();
    void newPostOnTop();
    void commentsAfterThePost();
    void recordsOfAnyShape();

private:
    std::unique_ptr<PostModel> newsModel(int networks);
    static QList<int> column(const QAbstractItemModel *model, int role);
    int rowOfPost(const QString &id) const;
    std::unique_ptr<SocialScreenRig> m_rig;
    std::unique_ptr<PostModel> m_model;
    std::unique_ptr<PostModel> m_news;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

void tst_OrvSocialNetworkPostListModel::init()
{
    m_rig.reset(new SocialScreenRig);
    QString error;
    if (!m_rig->start(&error))
        QSKIP(qPrintable(QStringLiteral("no social networks: ") + error));
}

void tst_OrvSocialNetworkPostListModel::cleanup()
{
    m_tester.reset();
    m_model.reset();
    m_news.reset();
    m_rig.reset();
}

std::unique_ptr<PostModel> tst_OrvSocialNetworkPostListModel::newsModel(int networks)
{
    auto model = std::make_unique<PostModel>(m_rig->networks.get());
    m_tester.reset(new QAbstractItemModelTester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest));
    model->setPostListType(PostModel::NewsFeed);
    model->setSocialNetworkType(networks);
    model->setIconPath(QStringLiteral(":/style/pix/internet/"));
    model->setActive(true);
    model->applyFilters();
    return model;
}

QList<int> tst_OrvSocialNetworkPostListModel::column(const QAbstractItemModel *model, int role)
{
    QList<int> values;
    for (int row = 0; row < model->rowCount(); ++row)
        values << model->index(row, 0).data(role).toInt();
    return values;
}

int tst_OrvSocialNetworkPostListModel::rowOfPost(const QString &id) const
{
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->index(row, 0).data(PostModel::PostIdRole).toString() == id)
            return row;
    }
    return -1;
}

void tst_OrvSocialNetworkPostListModel::newsNewestFirst_data()
{
    QTest::addColumn<int>("networks");
    QTest::addColumn<QList<int>>("order"); // networks of the rows
    QTest::newRow("all") << 31 << QList<int>{16, 4, 1, 8, 4};
    QTest::newRow("vkontakte") << 4 << QList<int>{4, 4};
    QTest::newRow("own network") << 16 << QList<int>{16};
    QTest::newRow("facebook logged out") << 2 << QList<int>{};
}

void tst_OrvSocialNetworkPostListModel::newsNewestFirst()
{
    QFETCH(int, networks);
    QFETCH(QList<int>, order);
    m_model = newsModel(networks);
    QTRY_COMPARE_WITH_TIMEOUT(m_model->rowCount(), int(order.size()), 20000);
    QCOMPARE(column(m_model.get(), PostModel::NetworkRole), order);
    QDateTime previous = SocialScreenRig::at(0);
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QDateTime date = m_model->index(row, 0).data(PostModel::DateRole).toDateTime();
        QVERIFY2(date.isValid() && date <= previous, qPrintable(QString::number(row)));
        previous = date;
    }
    if (networks & Orv::VkontakteNetwork) {
        const QModelIndex post = m_model->index(rowOfPost(QStringLiteral("501")), 0);
        QCOMPARE(post.data(PostModel::TextRole).toString(),
                 QString::fromUtf8("Смотрели вчера финал? \"Спартак\" & «Зенит» — это было невероятно!"));
        QCOMPARE(post.data(PostModel::NetworkIconRole).toString(), QStringLiteral(":/style/pix/internet/vkontakte_icon.png"));
        QCOMPARE(post.data(PostModel::AuthorIdRole).toString(), QStringLiteral("66"));
        QVERIFY(!post.data(PostModel::LikedRole).toBool());
        QVERIFY(m_model->index(rowOfPost(QStringLiteral("502")), 0).data(PostModel::LikedRole).toBool());
        // The author's name follows once the network told it.
        QTRY_COMPARE_WITH_TIMEOUT(post.data(PostModel::AuthorRole).toString(),
                                  QString::fromUtf8("Анна Петрова-Водкина"), 20000);
    }
    if (networks == Orv::FacebookNetwork)
        QVERIFY(m_rig->provider.requests().isEmpty());
}

// Each network's answer counts once per reload; other kinds, networks
// outside the mask and an inactive model change nothing.
void tst_OrvSocialNetworkPostListModel::arrivals()
{
    m_model = newsModel(Orv::VkontakteNetwork | Orv::TelvoraNetwork);
    QTRY_COMPARE_WITH_TIMEOUT(m_model->rowCount(), 3, 20000);
    // Once the authors' names are in, nothing more arrives by itself.
    QTRY_VERIFY_WITH_TIMEOUT(!m_model->index(1, 0).data(PostModel::AuthorRole).toString().isEmpty()
                                 && !m_model->index(2, 0).data(PostModel::AuthorRole).toString().isEmpty(),
                             20000);
    OrvSDPSocialNetworkModule *networks = m_rig->networks.get();
    OrvDataStorageItem post;
    post.insert("id", 900);
    post.insert("text", QStringLiteral("late"));
    post.insert("date", SocialScreenRig::Now);
    QSignalSpy reset(m_model.get(), &QAbstractItemModel::modelReset);
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);

    Q_EMIT networks->dataChanged(Orv::VkontakteNetwork, 1, {post}); // delivered already
    Q_EMIT networks->dataChanged(Orv::TwitterNetwork, 1, {post});   // not in the mask
    Q_EMIT networks->dataChanged(Orv::VkontakteNetwork, 2, {post}); // another list
    QCOMPARE(reset.size(), 0);
    Q_EMIT networks->dataChanged(Orv::TwitterNetwork, 0, {});
    QCOMPARE(changed.size(), 0);
    Q_EMIT networks->dataChanged(Orv::VkontakteNetwork, 0, {});
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().at(1).toModelIndex().row(), 2);

    // After a reload the network's next answer replaces its rows.
    m_model->applyFilters();
    Q_EMIT networks->dataChanged(Orv::VkontakteNetwork, 1, {post});
    QCOMPARE(m_model->index(0, 0).data(PostModel::PostIdRole).toString(), QStringLiteral("900"));
    QCOMPARE(column(m_model.get(), PostModel::NetworkRole).count(Orv::VkontakteNetwork), 1);

    m_model->setActive(false);
    const int rows = m_model->rowCount();
    m_model->applyFilters();
    QCOMPARE(m_model->rowCount(), rows);
}

void tst_OrvSocialNetworkPostListModel::likeUnlikeAndRepost_data()
{
    QTest::addColumn<QString>("postId");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("value");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("liked");
    QTest::newRow("like") << "501" << 35 << true << QByteArray() << "/method/likes.add" << true << true;
    QTest::newRow("unlike") << "502" << 35 << false << QByteArray() << "/method/likes.delete" << true << false;
    QTest::newRow("refused") << "501" << 35 << true << QByteArray(R"({"error": {"error_code": 15}})")
                             << "/method/likes.add" << false << false;
    QTest::newRow("repost") << "777" << 36 << true << QByteArray(R"({"id": 778, "text": "RT"})")
                            << "/1.1/statuses/retweet/777.json" << true << false;
    QTest::newRow("other role") << "501" << 0 << true << QByteArray() << QString() << false << false;
}

void tst_OrvSocialNetworkPostListModel::likeUnlikeAndRepost()
{
    QFETCH(QString, postId);
    QFETCH(int, role);
    QFETCH(bool, value);
    QFETCH(QByteArray, answer);
    QFETCH(QString, path);
    QFETCH(bool, ok);
    QFETCH(bool, liked);
    m_model = newsModel(31);
    QTRY_COMPARE_WITH_TIMEOUT(m_model->rowCount(), 5, 20000);
    if (!answer.isEmpty())
        m_rig->provider.setJson(path, answer);
    m_rig->provider.clearRequests();
    const QModelIndex post = m_model->index(rowOfPost(postId), 0);
    QSignalSpy fieldChanged(m_model.get(), &PostModel::dataFieldChanged);
    QCOMPARE(m_model->setData(post, value, role), ok);
    QCOMPARE(post.data(PostModel::LikedRole).toBool(), liked);
    QCOMPARE(fieldChanged.size(), ok && role == PostModel::LikedRole ? 1 : 0);
    if (!path.isEmpty()) {
        const QList<SdpSimulator::Request> sent = m_rig->provider.requestsFor(path);
        QCOMPARE(sent.size(), 1);
        if (role == PostModel::LikedRole) {
            QCOMPARE(sent.first().item(QStringLiteral("item_id")), postId);
            QCOMPARE(sent.first().item(QStringLiteral("owner_id")), post.data(PostModel::AuthorIdRole).toString());
        }
    }
    QVERIFY(!m_model->setData(m_model->index(m_model->rowCount(), 0), true, PostModel::LikedRole));
}

void tst_OrvSocialNetworkPostListModel::newPostOnTop()
{
    m_model = newsModel(Orv::VkontakteNetwork);
    QTRY_COMPARE_WITH_TIMEOUT(m_model->rowCount(), 2, 20000);
    m_rig->provider.setJson(QStringLiteral("/method/wall.post"), R"({"response": {"post_id": 45}})");
    m_rig->provider.setJson(QStringLiteral("/method/wall.getById"),
                            R"({"response": [{"id": 45, "from_id": 66, "text": "Всем привет", "date": 1900000000}]})");
    QVERIFY(!m_model->addPost(QString()));
    QVERIFY(m_rig->provider.requestsFor(QStringLiteral("/method/wall.post")).isEmpty());
    QVERIFY(m_model->addPost(QString::fromUtf8("Всем привет")));
    QCOMPARE(m_model->rowCount(), 3);
    QCOMPARE(m_model->index(0, 0).data(PostModel::PostIdRole).toString(), QStringLiteral("45"));
    QCOMPARE(m_model->index(0, 0).data(PostModel::NetworkRole).toInt(), int(Orv::VkontakteNetwork));
    QCOMPARE(m_rig->provider.requestsFor(QStringLiteral("/method/wall.post")).first().item(QStringLiteral("message")),
             QString::fromUtf8("Всем привет"));
    // Refused: nothing is added.
    m_rig->provider.setJson(QStringLiteral("/method/wall.post"), R"({"error": {"error_code": 214}})");
    m_rig->provider.setJson(QStringLiteral("/method/wall.getById"), R"({"response": []})");
    QVERIFY(!m_model->addPost(QStringLiteral("again")));
    QCOMPARE(m_model->rowCount(), 3);
}

void tst_OrvSocialNetworkPostListModel::commentsAfterThePost()
{
    m_news = newsModel(Orv::VkontakteNetwork);
    QTRY_COMPARE_WITH_TIMEOUT(m_news->rowCount(), 2, 20000);
    const OrvDataStorageItem post = m_news->itemFromIndex(m_news->index(0, 0));
    m_model.reset(new PostModel(m_rig->networks.get()));
    QAbstractItemModelTester tester(m_model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    m_model->setPostListType(PostModel::PostComments);
    m_model->setSocialNetworkType(Orv::VkontakteNetwork);
    m_model->setFixedItems({post});
    m_model->setActive(true);
    m_model->applyFilters();
    QCOMPARE(m_model->rowCount(), 1);
    QCOMPARE(m_model->index(0, 0).data(PostModel::PostIdRole).toString(), QStringLiteral("501"));
    // The empty comment is left out.
    QTRY_COMPARE_WITH_TIMEOUT(m_model->rowCount(), 2, 20000);
    QCOMPARE(m_model->index(1, 0).data(PostModel::TextRole).toString(), QString::fromUtf8("Согласен, матч года!"));
    QCOMPARE(m_rig->provider.requestsFor(QStringLiteral("/method/wall.getComments")).first().item(QStringLiteral("post_id")),
             QStringLiteral("501"));

    m_rig->provider.setJson(QStringLiteral("/method/wall.addComment"), R"({"response": {"cid": 93}})");
    QSignalSpy inserted(m_model.get(), &QAbstractItemModel::rowsInserted);
    QVERIFY(m_model->addComment(QString::fromUtf8("И я тоже")));
    QCOMPARE(m_model->rowCount(), 3);
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(inserted.first().at(1).toInt(), 2);
    QCOMPARE(m_model->index(2, 0).data(PostModel::PostIdRole).toString(), QStringLiteral("93"));
    m_rig->provider.setJson(QStringLiteral("/method/wall.addComment"), R"({"error": {"error_code": 213}})");
    QVERIFY(!m_model->addComment(QStringLiteral("refused")));
    QVERIFY(!m_model->addComment(QString()));
    QCOMPARE(m_model->rowCount(), 3);
}

// Records as the platform may send them: empty and entity-laden texts,
// 100 kB, no date, the same id twice.
void tst_OrvSocialNetworkPostListModel::recordsOfAnyShape()
{
    const QString big(100 * 1024, QLatin1Char('x'));
    m_rig->servePosts({{Orv::TelvoraNetwork, QStringLiteral("1"), QStringLiteral("3"), QString(), 10},
                       {Orv::TelvoraNetwork, QStringLiteral("2"), QString(), QStringLiteral("&lt;b&gt; &amp;amp;"), 20},
                       {Orv::TelvoraNetwork, QStringLiteral("3"), QStringLiteral("3"), big, 30},
                       {Orv::TelvoraNetwork, QStringLiteral("3"), QStringLiteral("3"), QStringLiteral("twice"), 40}});
    m_model = newsModel(Orv::TelvoraNetwork);
    QTRY_COMPARE_WITH_TIMEOUT(m_model->rowCount(), 3, 20000);
    QCOMPARE(m_model->index(0, 0).data(PostModel::TextRole).toString(), QStringLiteral("<b> &amp;"));
    QCOMPARE(m_model->index(1, 0).data(PostModel::TextRole).toString().size(), big.size());
    QCOMPARE(m_model->index(2, 0).data(PostModel::TextRole).toString(), QStringLiteral("twice"));
    QVERIFY(!m_model->index(0, 0).data(PostModel::NetworkIconRole).isValid());
}

QTEST_MAIN(tst_OrvSocialNetworkPostListModel)
#include "tst_orvsocialnetworkpostlistmodel.moc"
