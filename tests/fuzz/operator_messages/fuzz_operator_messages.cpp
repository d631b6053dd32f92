// Fuzz target for what the operator sends the notices: any bytes as the
// answers of "Message/control_list_by_mac" ("controlMessages"), of the
// account's text events ("textEvent") and of an event's text ("eventText");
// every control message's parameter text is read as a command, every text
// event's kind is derived, and every text gets its placeholder filled. The
// raw bytes are also read as one parameter text (zero bytes included).
#include "operations/controlcommand.h"

#include "infrastructure/loaders/vesksdpxmlreader.h"
#include "infrastructure/loaders/veskxmlmappingfactory.h"
#include "platform/typed/sdpcontrolmessage.h"
#include "platform/typed/sdpmappedvalue.h"
#include "platform/typed/sdptextevent.h"
#include "platform/typed/sdpxmlmappings.h"
#include "platform/typed/veskobjlistadapter.h"
#include "platform/typed/veskpodsbyvalueadapter.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QVector>

#include <cstdint>

namespace {

template<typename Adapter> void readOperatorAnswer(QByteArray &input, const char *mapping, Adapter *adapter)
{
    QBuffer buffer(&input);
    buffer.open(QIODevice::ReadOnly);
    vesk::SdpXmlReader reader(g_xmlMappings.mapping(QString::fromLatin1(mapping)));
    reader.setItemCreator(adapter);
    reader.read(&buffer);
}

void checkCommand(const QString &param)
{
    const Zu::ControlCommand command = Zu::ControlCommand::parse(param);
    if (command.kind == Zu::ControlCommand::None && (!command.movieIds.isEmpty() || !command.seasonIds.isEmpty()))
        __builtin_trap();
    if (command.contentType != Sdp::ContentMovie && command.contentType != Sdp::ContentSeason)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_operator_messages";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    Q_UNUSED(app);
    static bool registered = (Orv::registerSdpXmlMappings(), true);
    Q_UNUSED(registered);

    QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));

    QVector<Sdp::Messages::ControlMessage> messages;
    readOperatorAnswer(input, "controlMessages", new vesk::PodsByValueAdapter<QVector<Sdp::Messages::ControlMessage>>(&messages));
    for (const Sdp::Messages::ControlMessage &message : std::as_const(messages))
        checkCommand(message.param_string);

    QVector<Sdp::TextEvent *> events;
    readOperatorAnswer(input, "textEvent", new vesk::ObjListAdapter<QVector<Sdp::TextEvent *>, Sdp::TextEvent>(&events));
    for (const Sdp::TextEvent *event : std::as_const(events)) {
        const int kind = event->objectType();
        if (kind < 0 || kind > 3)
            __builtin_trap();
        (void)event->type();
    }
    qDeleteAll(events);

    QVector<Sdp::MappedText> texts;
    readOperatorAnswer(input, "eventText", new vesk::PodsByValueAdapter<QVector<Sdp::MappedText>>(&texts));
    for (const Sdp::MappedText &text : std::as_const(texts))
        (void)QString(text.text).replace(QLatin1String(":CONTENT_NAME:"), QStringLiteral("Name"));

    checkCommand(QString::fromUtf8(input));
    return 0;
}
