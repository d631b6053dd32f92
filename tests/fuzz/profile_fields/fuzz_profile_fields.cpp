// Fuzz target for the profile fields the platform sends: the bytes as
// "specialData", as each container text, as a remind list, and as the
// answer of a profile list read into a profile by the engine.
#include "account/orvuserprofile.h"
#include "account/orvuserprofileengine.h"
#include "account/orvxmlserializer.h"
#include "platform/client/orvremindlistreader.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QTextStream>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_profile_fields";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    Q_UNUSED(app);

    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = QString::fromUtf8(input);

    OrvUserProfile profile;
    profile.deserializeCustomData(input);
    (void)profile.serializedCustomData();

    const OrvXmlSerializer *serializer = OrvXmlSerializer::instance();
    {
        QString copy = text;
        QTextStream stream(&copy, QIODevice::ReadOnly);
        QHash<QString, QString> properties;
        serializer->deserializeContainer(properties, stream);
        profile.setCustomProperties(properties);
        (void)profile.isFeatureTimeInterval(OrvUserProfile::Playback);
        (void)profile.featureStartTime(OrvUserProfile::Playback);
        (void)profile.customSet(OrvUserProfile::ProtectedChannels);
        profile.migrateSubscribePin();
    }
    {
        QHash<OrvId, int> pids;
        serializer->deserialize(pids, text);
        QString copy = text;
        QTextStream stream(&copy, QIODevice::ReadOnly);
        QList<OrvId> list;
        serializer->deserializeSingleContainer(list, stream);
    }
    {
        QByteArray bytes = input;
        QBuffer buffer(&bytes);
        QHash<OrvId, ReminedItem> reminders;
        OrvRemindListReader().read(&buffer, reminders);
        profile.setReminders(reminders);
    }
    return 0;
}
