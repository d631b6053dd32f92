// Fuzz target for the readers of wpa_supplicant's replies and events. The
// first byte chooses the reader.
#include "linux/wpacommand.h"
#include "linux/wpareplyparser.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray text(reinterpret_cast<const char *>(data) + 1, int(size - 1));
    switch (data[0] % 8) {
    case 0: {
        QByteArray unknown;
        (void)WpaReplyParser::parseStatus(text, &unknown);
        break;
    }
    case 1: (void)WpaReplyParser::parseBss(text); break;
    case 2: (void)WpaReplyParser::parseNetworkList(text.left(2048)); break;
    case 3:
        (void)WpaReplyParser::parseAddNetwork(text);
        (void)WpaReplyParser::hasWsc(text);
        break;
    case 4: (void)WpaReplyParser::parseEvent(text); break;
    case 5:
        (void)wpa_parse_string(QString::fromLatin1(text));
        (void)getBssid(QString::fromLatin1(text));
        break;
    case 6: {
        WpaCommand command(QStringLiteral("SET_NETWORK"));
        command.args = text.split(' ');
        (void)command.logForm();
        WpaCommand reply(QString::fromLatin1(text));
        (void)reply.logForm();
        break;
    }
    case 7:
        (void)WpaReplyParser::requestTypeFromField(QString::fromLatin1(text));
        (void)WpaReplyParser::authTypeFromFlags(QString::fromLatin1(text));
        break;
    }
    return 0;
}
