#include "extras/httpcommonhandler.h"

#include "core/orvstb.h"
#include "core/orvvideooutput.h"
#include "extras/httpcontrolsettings.h"
#include "player/orvplayer.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtGui/QImage>

#include <memory>

HttpCommonHandler::HttpCommonHandler(HttpEventConnector *connector) : HttpCommandHandler(connector)
{
    using P = Processor;
    add<P>("/index.html", &P::sendIndexReply, "index.html");
    add<P>("/", &P::sendIndexReply, "Index");
    add<P>("/helm_handlerp", &P::sendHelpReply, "Displays HTTP API commands");
    add<P>("/exit", &P::exit, "Exit");
    add<P>("/reset", &P::reset, "Reset STB to default state");
    add<P>("/reboot", &P::reboot, "Reboot STB");
    add<P>("/get_board_name", &P::getBoardName, "Get board name (ex.: vk320, vk180 ...)");
    add<P>("/get_mac", &P::getMacAddress, "Get MAC address");
    add<P>("/get_serial", &P::getSerial, "Get serial");
    add<P>("/get_firmware_version", &P::getFirmwareVersion, "Get firmware version");
    add<P>("/show_syslog", &P::showSyslog, "Show syslog");
    add<P>("/show_dmesg", &P::showDmesg, "Show dmesg output");
    add<P>("/set_output_mode", &P::setOutputMode, "Set output mode: /set_output_mode?[sd=<pal|secam|ntsc>]&[hd=<...>]");
    add<P>("/set_aspect", &P::setAspect,
           "Set aspect: /set_aspect?output=<4x3|4x3safe|16x9>&mode=<letterbox|panscan|combined|fullscreen>&combined_"
           "ratio=<[0..1.0]>");
    add<P>("/enable_ui", &P::enableUI, "Enable UI display");
    add<P>("/disable_ui", &P::disableUI, "Disable UI display");
    add<P>("/play", &P::mediaPlay, "Start playing media: /play?url=...[&new_hls=1]");
    add<P>("/stop", &P::mediaStop, "Stop playing current media");
    add<P>("/stats", &P::stats, "Show statistics");
    add<P>("/capture_frame", &P::captureFrame, "Capture frame");
    add<P>("/mute", &P::muteAudio, "Mute audio");
    add<P>("/unmute", &P::unmuteAudio, "Unmute audio");
    add<P>("/set_volume", &P::setAudioVolume, "Set audio volume: /set_volume?value=[0..100]");
    add<P>("/get_volume", &P::getAudioVolume, "Get audio volume");
    add<P>("/set_downmix", &P::setDownmix, "Enable/Disable Downmix: /set_downmix?all=<0|1>");
}

bool HttpCommonHandler::process(Context &context)
{
    Processor processor(*this, context);
    return process(processor);
}

bool HttpCommonHandler::process(HttpCommonHandler::Processor &processor)
{
    HttpUtil::Reply &reply = processor.context.reply;
    if (!table().contains(processor.context.request.path())) {
        reply.body = QByteArrayLiteral("ERROR");
        return false;
    }
    HttpCommandHandler::process(static_cast<HttpCommandHandler::Processor &>(processor));
    if (reply.status == 0)
        reply.statusCode(HttpUtil::HTTP_STATUS_OK);
    if (reply.body.isEmpty())
        reply.body = QByteArrayLiteral("OK");
    if (!reply.headers.contains(QLatin1String(HttpUtil::ContentType)))
        reply.contentType(QLatin1String(HttpUtil::TextPlain));
    return true;
}

HttpCommonHandler::Processor::Processor(HttpCommonHandler &handler, Context &context)
    : HttpCommandHandler::Processor(handler, context)
{ }

void HttpCommonHandler::Processor::setBody(const QString &text)
{
    context.reply.body = text.toLatin1();
}

void HttpCommonHandler::Processor::sendIndexReply()
{
    QString page;
    handler.help(page);
    context.reply.statusCode(HttpUtil::HTTP_STATUS_OK);
    context.reply.contentType(QStringLiteral("text/html"));
    setBody(page);
}

void HttpCommonHandler::Processor::sendHelpReply()
{
    sendIndexReply();
}

void HttpCommonHandler::Processor::exit()
{
    QCoreApplication::exit(0);
}

void HttpCommonHandler::Processor::reset()
{
    if (OrvPlayer *player = OrvPlayer::player())
        player->stop();
    if (OrvStb *stb = OrvStb::instance())
        stb->resetSettings();
}

void HttpCommonHandler::Processor::reboot()
{
    if (OrvStb *stb = OrvStb::instance())
        stb->reboot();
}

void HttpCommonHandler::Processor::getBoardName()
{
    if (OrvStb *stb = OrvStb::instance())
        setBody(stb->boardName());
}

void HttpCommonHandler::Processor::getMacAddress()
{
    if (OrvStb *stb = OrvStb::instance())
        setBody(stb->macAddress());
}

void HttpCommonHandler::Processor::getSerial()
{
    if (OrvStb *stb = OrvStb::instance())
        setBody(stb->serial());
}

void HttpCommonHandler::Processor::getFirmwareVersion()
{
    if (OrvStb *stb = OrvStb::instance())
        setBody(stb->currentFirmwareVersion());
}

void HttpCommonHandler::Processor::showSyslog()
{
    QFile file(HttpControlSettings::syslogPath());
    if (!file.open(QIODevice::ReadOnly))
        return;
    context.reply.contentType(QLatin1String(HttpUtil::TextPlain));
    context.reply.body = file.readAll();
}

void HttpCommonHandler::Processor::showDmesg()
{
    QProcess process;
    process.start(HttpControlSettings::dmesgProgram(), QStringList());
    if (!process.waitForStarted(30000))
        return;
    process.closeWriteChannel();
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished(-1);
        return;
    }
    context.reply.body = process.readAllStandardOutput();
}

void HttpCommonHandler::Processor::setOutputMode()
{
    OrvStb *stb = OrvStb::instance();
    if (!stb)
        return;
    const QString hd = context.request.params.value(QStringLiteral("hd"));
    const QString sd = context.request.params.value(QStringLiteral("sd"));
    QString text;
    const OrvVideoOutputList outputs = stb->availableOutputInterfacesWithAdjustableModes();
    for (const OrvVideoOutput &output : outputs) {
        const QList<OrvStb::OutputMode> modes = stb->supportedOutputModes(output);
        QStringList names;
        for (OrvStb::OutputMode mode : modes)
            names << OrvStb::outputModeToString(mode);
        const QString list = names.join(QStringLiteral(", "));
        const QString requested = output.type() == OrvVideoOutput::HDMI ? hd : sd;

        text += output.displayName() + QStringLiteral(": ");
        if (requested.isEmpty() && (!hd.isEmpty() || !sd.isEmpty())) {
            text += QStringLiteral("No operation");
        } else if (hd.isEmpty() && sd.isEmpty()) {
            text += QStringLiteral("Available modes: ") + list;
        } else {
            const OrvStb::OutputMode mode = OrvStb::outputModeFromString(requested);
            if (mode == OrvStb::OutputModeNull)
                text += QStringLiteral("Invalid mode name. Available modes: ") + list;
            else if (!modes.contains(mode))
                text += QStringLiteral("Unsupported mode. Available modes: ") + list;
            else if (stb->setOutputMode(output, mode, true) != OrvStb::NoError)
                text += QStringLiteral("Failed to set mode ") + requested;
            else
                text += QStringLiteral("OK");
        }
        text += QLatin1Char('\n');
    }
    setBody(text);
}

void HttpCommonHandler::Processor::setAspect()
{
    const QMap<QString, QString> &params = context.request.params;
    const QString mode = params.value(QStringLiteral("mode"));
    const QString output = params.value(QStringLiteral("output"));
    int playerRatio = 0;
    if (mode == QLatin1String("panscan"))
        playerRatio = OrvPlayer::AspectRatio_PanAndScan;
    else if (mode == QLatin1String("letterbox"))
        playerRatio = OrvPlayer::AspectRatio_Letterbox;
    else if (mode == QLatin1String("fullscreen"))
        playerRatio = OrvPlayer::AspectRatio_Fullscreen;
    else if (mode == QLatin1String("combined"))
        playerRatio = OrvPlayer::AspectRatio_Combined;
    int outputRatio = 0;
    if (output == QLatin1String("4x3"))
        outputRatio = 2;
    else if (output == QLatin1String("4x3safe"))
        outputRatio = 4;
    else if (output == QLatin1String("16x9"))
        outputRatio = 3;
    bool factorOk = false;
    const float factor = params.value(QStringLiteral("combined_ratio")).toFloat(&factorOk);

    OrvStb *stb = OrvStb::instance();
    OrvPlayer *player = OrvPlayer::player();
    if (outputRatio && stb)
        stb->setOutputAspectRatio(OrvStb::OutputAspectRatio(outputRatio));
    if (playerRatio && player)
        player->setAspectRatio(OrvPlayer::AspectRatio(playerRatio));
    if (factorOk && player)
        player->setCombinedAspectFactor(qBound(0.0f, factor, 1.0f));
}

void HttpCommonHandler::Processor::enableUI()
{
    handler.doUiVisibilityChanged(true);
}

void HttpCommonHandler::Processor::disableUI()
{
    handler.doUiVisibilityChanged(false);
}

void HttpCommonHandler::Processor::mediaPlay()
{
    const QMap<QString, QString> &params = context.request.params;
    if (!params.contains(QStringLiteral("url")))
        return;
    QMap<QString, QVariant> options;
    if (params.contains(QStringLiteral("new_hls")))
        options.insert(QStringLiteral("new_hls"), params.value(QStringLiteral("new_hls")) == QLatin1String("1"));
    handler.doPlayStream(params.value(QStringLiteral("url")), options);
}

void HttpCommonHandler::Processor::mediaStop()
{
    if (OrvPlayer *player = OrvPlayer::player())
        player->stop();
}

void HttpCommonHandler::Processor::stats()
{
    OrvPlayer::StreamStatistics statistics;
    OrvPlayer::zeroStreamStatistics(&statistics);
    if (OrvPlayer *player = OrvPlayer::player())
        player->acquireStreamStatistics(&statistics);
    const QVariantMap map = statistics.toMap();
    const QString key = context.request.params.value(QStringLiteral("key"));
    if (key.isEmpty()) {
        QString text;
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            text += it.key() + QLatin1Char('=') + QString::number(it.value().toLongLong()) + QLatin1Char('\n');
        setBody(text);
    } else if (map.contains(key)) {
        setBody(QString::number(map.value(key).toLongLong()));
    }
}

void HttpCommonHandler::Processor::captureFrame()
{
    context.reply.contentType(QStringLiteral("image/bmp"));
    OrvPlayer *player = OrvPlayer::player();
    if (!player)
        return;
    const std::unique_ptr<QImage> image(player->captureFrame());
    if (!image)
        return;
    QBuffer buffer(&context.reply.body);
    buffer.open(QIODevice::WriteOnly);
    image->save(&buffer, "BMP");
}

void HttpCommonHandler::Processor::muteAudio()
{
    if (OrvPlayer *player = OrvPlayer::player())
        player->muteAudio();
}

void HttpCommonHandler::Processor::unmuteAudio()
{
    if (OrvPlayer *player = OrvPlayer::player())
        player->unmuteAudio();
}

void HttpCommonHandler::Processor::setAudioVolume()
{
    bool ok = false;
    const int value = context.request.params.value(QStringLiteral("value")).toInt(&ok, 10);
    if (!ok) {
        context.reply.statusCode(HttpUtil::HTTP_STATUS_BAD_REQUEST);
        setBody(QStringLiteral("INVALID"));
        return;
    }
    if (OrvPlayer *player = OrvPlayer::player())
        player->setVolumeLevel(qBound(0.0f, float(value) / 100.0f, 1.0f));
}

void HttpCommonHandler::Processor::getAudioVolume()
{
    OrvPlayer *player = OrvPlayer::player();
    const int level = player ? int(player->volumeLevel() * 100.0f) : 0;
    setBody(QString::number(qBound(0, level, 100)));
}

void HttpCommonHandler::Processor::setDownmix()
{
    bool ok = false;
    const int all = context.request.params.value(QStringLiteral("all")).toInt(&ok, 10);
    if (!ok) {
        context.reply.statusCode(HttpUtil::HTTP_STATUS_BAD_REQUEST);
        setBody(QStringLiteral("INVALID"));
        return;
    }
    if (OrvStb *stb = OrvStb::instance())
        stb->setAudioDownmix(all != 0 ? OrvStb::AudioDownmix(2) : OrvStb::AudioDownmix(1));
}

#include "moc_httpcommonhandler.cpp"
