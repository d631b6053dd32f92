// Fuzz target for pushed account lines: each line of the bytes goes to the
// profile engine's notification handling, to the paired devices' remote
// action handling and, whole, to the preferences reader.
#include "account/orvsdpremotedevices.h"
#include "account/orvuserprofileengine.h"
#include "account/sdppreferences.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_account_pushlines";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    Q_UNUSED(app);

    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    OrvUserProfileEngine engine(nullptr);
    OrvSDPRemoteDevices devices(nullptr);
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        engine.onSDPNotification(line);
        devices.onRemoteAction(line);
    }
    (void)engine.mediaActions();
    // Runs a queued reload; without a client it loads nothing.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    devices.keypressFinished();

    Sdp::Preferences preferences(nullptr);
    preferences.deserializeData(text);
    (void)preferences.serializeData();
    return 0;
}
