// Fuzz target for the trace report: the input is cut at newlines into the
// report's values (identities, addresses, URLs, texts, numbers); the
// request must hold exactly the sixteen items in order, each reading back
// as it went in, so no value can add, end or change another item.
#include "platform/client/orvsdpapi.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QList>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>

#include <cstdint>

namespace {

QString field(const QList<QByteArray> &parts, int index)
{
    return index < parts.size() ? QString::fromUtf8(parts.at(index)) : QString();
}

QString encodedUrl(const QUrl &url)
{
    return url.isEmpty() ? QString() : QString::fromUtf8(url.toEncoded());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_terminal_trace";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    Q_UNUSED(app);

    const QList<QByteArray> parts = QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)).split('\n');
    OrvSDPAPI::setMyDeviceUID(field(parts, 0));
    OrvSDPAPI::setSan(field(parts, 1));
    const uint timestamp = field(parts, 2).toUInt();
    const int chunkSpeed = field(parts, 3).toInt();
    const uint errorTimestamp = field(parts, 4).toUInt();
    const QUrl playlist(field(parts, 8)), childPlaylist(field(parts, 10)), chunk(field(parts, 12)), error(field(parts, 13));

    const QString request = OrvSDPAPI::TerminalTrace::post(
        timestamp, field(parts, 5), field(parts, 6), field(parts, 7), field(parts, 9), playlist, field(parts, 11),
        childPlaylist, field(parts, 14), chunk, chunkSpeed, errorTimestamp, error, field(parts, 15));

    const QStringList expected = {
        QString::number(timestamp), field(parts, 0),       field(parts, 1),     field(parts, 5),
        field(parts, 6),           field(parts, 7),       field(parts, 9),     encodedUrl(playlist),
        field(parts, 11),          encodedUrl(childPlaylist), field(parts, 14), encodedUrl(chunk),
        QString::number(chunkSpeed), QString::number(errorTimestamp), encodedUrl(error), field(parts, 15)};
    const char *keys[] = {"timestamp",       "uid",      "serviceAccountNumber", "stbType",    "appVersion",
                          "locationId",      "playlistIp", "playlistUrl",        "childPlaylistIp", "childPlaylistUrl",
                          "chunkIp",         "chunkUrl", "chunkSpeed",           "errorTimestamp", "errorUrl",
                          "errorDescription"};

    const QUrl url(request, QUrl::StrictMode);
    if (!url.isValid() || url.path() != QLatin1String("TerminalTrace/postData"))
        __builtin_trap();
    const QList<QPair<QString, QString>> items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    if (items.size() != expected.size())
        __builtin_trap();
    for (int i = 0; i < expected.size(); ++i) {
        if (items.at(i).first != QLatin1String(keys[i]) || items.at(i).second != expected.at(i))
            __builtin_trap();
    }
    return 0;
}
