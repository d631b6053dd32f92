// Fuzz target for the branding file reader of the SDK device and the readers
// of the values it holds.
#include "sdk/orvdralosdkstb_p.h"

#include <QtCore/QByteArray>
#include <QtCore/QRegularExpression>

#include <cstddef>
#include <cstdint>

namespace {

void quiet(QtMsgType, const QMessageLogContext &, const QString &)
{ }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool installed = (qInstallMessageHandler(quiet), true);
    Q_UNUSED(installed);
    const QByteArray content(reinterpret_cast<const char *>(data), qsizetype(size));

    static const QRegularExpression keyPattern(QStringLiteral("^[\\w\\d_]+$"), QRegularExpression::UseUnicodePropertiesOption);
    const QMap<QString, QVariant> branding = OrvDraloSdkStbPrivate::parseBranding(content);
    for (auto it = branding.constBegin(); it != branding.constEnd(); ++it) {
        const QString value = it.value().toString();
        if (!keyPattern.match(it.key()).hasMatch() || value.isEmpty() || value.at(0).isSpace())
            __builtin_trap(); // a key is a word, a value starts with a non-blank
    }

    const QString text = QString::fromUtf8(content);
    const QVector<QString> keys = OrvDraloSdkStbPrivate::splitResetKeys(text);
    for (const QString &key : keys) {
        if (key.contains(QLatin1Char(',')) || key.contains(QLatin1Char(';')) || key.contains(QLatin1Char(' ')))
            __builtin_trap();
    }

    QString host;
    quint16 port = 0;
    if (OrvDraloSdkStbPrivate::parseForcedSpyServer(text, &host, &port) && (host.isEmpty() || port == 0))
        __builtin_trap(); // forced means a host and a port

    const QList<OrvStb::OutputMode> modes = OrvDraloSdkStbPrivate::fromStringListVideoModes(text.split(QLatin1Char(',')));
    if (modes.contains(OrvStb::OutputModeNull))
        __builtin_trap();
    return 0;
}
