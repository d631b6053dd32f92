#include "models/messagelistmodel.h"

#include "platform/client/orvsdp.h"
#include "platform/typed/sdpmessage.h"

#include "platformdoubles.h"
#include "servicedoubles.h"
#include "vodsourcedouble.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QTest>

namespace {
Orv::SDPMessage message(const QString &logo, const QString &discriminator, int linkedId, const QString &linkName = {})
{
    OrvDataStorageItem item;
    item.insert("id", 1);
    if (!logo.isEmpty())
        item.insert("logo", logo);
    if (!discriminator.isEmpty()) {
        item.insert("linkedDescriminator", discriminator);
        item.insert("linkedId", linkedId);
    }
    if (!linkName.isEmpty())
        item.insert("linkName", linkName);
    return Orv::SDPMessage(item);
}
} // namespace

class tst_MessageListModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pictureButtonAndService()
    {
        PlatformTestStb stb;
        TestSubsystemFactory factory;
        OrvSDP client(&factory);
        factory.services->serviceTypes.insert("CHANNELPACKAGE");
        factory.services->activeIds.insert(OrvId(7));
        VodSourceDouble vod;
        OrvDataStorageItem poster = VodSourceDouble::record("film", 3);
        poster.insert("logo", "poster.jpg");
        vod.movieById.insert(3, poster);
        vod.movieById.insert(4, VodSourceDouble::record("film", 4));

        Zu::Messages::MessageListModel model;
        QAbstractItemModelTester tester(&model);
        model.setImagePrefix("http://msg/");
        model.setImageLargePrefix("http://msg-large/");

        QCOMPARE(model.previewLogoPath(message("own.png", "VideoMovie", 3)).toString(), QStringLiteral("http://msg/own.png"));
        QCOMPARE(model.largeLogoPath(message("", "VideoMovie", 3)).toString(), QStringLiteral("http://default-large/poster.jpg"));
        QCOMPARE(model.previewLogoPath(message("", "VideoMovie", 3)).toString(), QStringLiteral("http://default/poster.jpg"));
        QVERIFY(!model.previewLogoPath(message("", "VideoMovie", 4)).isValid());
        QVERIFY(!model.largeLogoPath(message("", "", -1)).isValid());

        QCOMPARE(model.linkButtonText(message("", "", -1)), QStringLiteral("MESSAGE_LINK_TO_CONTENT"));
        QCOMPARE(model.linkButtonText(message("", "", -1, "Watch")), QStringLiteral("Watch"));

        QCOMPARE(model.hasUnsubscribedLinkedService(message("", "CHANNELPACKAGE", 7)), false);
        QCOMPARE(model.hasUnsubscribedLinkedService(message("", "CHANNELPACKAGE", 8)), true);
        QCOMPARE(model.hasUnsubscribedLinkedService(message("", "VideoMovie", 8)), false);
        QVERIFY(!model.data(model.index(0, 0), 46).isValid());
    }
};

QTEST_MAIN(tst_MessageListModel)
#include "tst_messagelistmodel.moc"
