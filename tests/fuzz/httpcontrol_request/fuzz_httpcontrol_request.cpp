// Fuzz target for control interface requests: the header block as read from
// a socket or the pipe, its query, and the groups' handling of it.
#include "extras/httpcommonhandler.h"
#include "extras/httpcontrolsettings.h"
#include "extras/httputil.h"
#include "extras/mischandler.h"
#include "extras/networkhandler.h"
#include "extras/orvplayertest.h"
#include "extras/orvvideotest.h"
#include "testnetworkstb.h"
#include "testplayerbase.h"

#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>
#include <QtCore/QSet>
#include <QtCore/QString>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {
struct Rig
{
    Rig()
    {
        static int argc = 1;
        static char name[] = "fuzz_httpcontrol_request";
        static char *argv[] = {name, nullptr};
        app = std::make_unique<QCoreApplication>(argc, argv);
        HttpControlSettings::setPrintenvProgram(QStringLiteral("/nonexistent/fw_printenv"));
        stb = std::make_unique<TestNetworkStb>();
        stb->addInterface(QStringLiteral("eth0"), OrvStb::MediaWired);
        player = std::make_unique<TestPlayerBase>();
        groups.insert(QStringLiteral("/"), new HttpCommonHandler(nullptr));
        groups.insert(QStringLiteral("/settopbox"), new OrvVideoTest(nullptr));
        groups.insert(QStringLiteral("/player"), new OrvPlayerTest(nullptr));
        groups.insert(QStringLiteral("/network"), new NetworkHandler(nullptr));
        groups.insert(QStringLiteral("/misc"), new MiscHandler(nullptr));
    }
    ~Rig() { qDeleteAll(groups); }

    std::unique_ptr<QCoreApplication> app;
    std::unique_ptr<TestNetworkStb> stb;
    std::unique_ptr<TestPlayerBase> player;
    QMap<QString, HttpCommandHandler *> groups;
};

// Commands that start programs, end the loop or reboot.
bool isRouted(const HttpUtil::Request &request)
{
    static const QSet<QString> paths = {QStringLiteral("/exit"), QStringLiteral("/show_dmesg"), QStringLiteral("/show_syslog"),
                                        QStringLiteral("/reboot")};
    static const QSet<QString> misc = {QStringLiteral("setenv"), QStringLiteral("getenv"), QStringLiteral("reboot")};
    if (paths.contains(request.path()))
        return false;
    return request.path() != QLatin1String("/misc") || !misc.contains(request.params.value(QStringLiteral("command")));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Rig rig;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = QString::fromLatin1(bytes);

    HttpUtil::Request request(text);
    HttpUtil::maskSecrets(text);
    if (request.isValid() && request.contentLength() < 0)
        __builtin_trap();
    // As the pipe builds it: the bytes are one request target.
    const HttpUtil::Request piped(QStringLiteral("GET ") + text + QStringLiteral(" PIPE\r\n\r\n"));

    const HttpUtil::Request *requests[] = {&request, &piped};
    for (const HttpUtil::Request *r : requests) {
        if (!r->isValid() || !isRouted(*r))
            continue;
        HttpUtil::Reply reply;
        HttpCommandHandler::Context context(*r, reply);
        HttpCommandHandler *group = rig.groups.value(r->path(), rig.groups.value(QStringLiteral("/")));
        if (group->process(context) && reply.status == 0)
            __builtin_trap();
        reply.toString();
    }
    return 0;
}
