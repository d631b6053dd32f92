#include "extras/orvvideotest.h"

using VideoP = OrvVideoTest::Processor;

const TypeString<OrvStb::OutputMode> VideoP::orv_output_mode_string = {
    {OrvStb::OutputMode(1), QStringLiteral("pal")},        {OrvStb::OutputMode(3), QStringLiteral("NTSC")},
    {OrvStb::OutputMode(4), QStringLiteral("480i60")},     {OrvStb::OutputMode(5), QStringLiteral("576i50")},
    {OrvStb::OutputMode(6), QStringLiteral("480p59")},     {OrvStb::OutputMode(7), QStringLiteral("480p60")},
    {OrvStb::OutputMode(8), QStringLiteral("576p50")},     {OrvStb::OutputMode(16), QStringLiteral("720p50")},
    {OrvStb::OutputMode(17), QStringLiteral("720p5994")},  {OrvStb::OutputMode(18), QStringLiteral("720p60")},
    {OrvStb::OutputMode(20), QStringLiteral("1080i50")},   {OrvStb::OutputMode(21), QStringLiteral("1080i5994")},
    {OrvStb::OutputMode(22), QStringLiteral("1080i60")},   {OrvStb::OutputMode(23), QStringLiteral("1080p2398")},
    {OrvStb::OutputMode(24), QStringLiteral("1080p24")},   {OrvStb::OutputMode(25), QStringLiteral("1080p25")},
    {OrvStb::OutputMode(26), QStringLiteral("1080p2997")}, {OrvStb::OutputMode(27), QStringLiteral("1080p30")},
    {OrvStb::OutputMode(28), QStringLiteral("1080p50")},   {OrvStb::OutputMode(29), QStringLiteral("1080p5994")},
    {OrvStb::OutputMode(30), QStringLiteral("1080p60")},
};

const TypeStringEx<OrvVideoOutput::Type> VideoP::orv_video_type_string = {
    {OrvVideoOutput::Type(1), QStringLiteral("ComponentYPbPr")}, {OrvVideoOutput::Type(2), QStringLiteral("ComponentYPbPrHD")},
    {OrvVideoOutput::Type(4), QStringLiteral("ComponentRGB")},   {OrvVideoOutput::Type(8), QStringLiteral("SVideo")},
    {OrvVideoOutput::Type(16), QStringLiteral("SCART")},         {OrvVideoOutput::Type(32), QStringLiteral("Composite")},
    {OrvVideoOutput::Type(64), QStringLiteral("HDMI")},          {OrvVideoOutput::Type(128), QStringLiteral("VGA")},
    {OrvVideoOutput::Type(256), QStringLiteral("DVI")},          {OrvVideoOutput::Type(512), QStringLiteral("DisplayPort")},
    {OrvVideoOutput::Type(1024), QStringLiteral("RF")},          {OrvVideoOutput::Type(2048), QStringLiteral("Monitor")},
};

const QString VideoP::par_ratio = QStringLiteral("ratio");
const QString VideoP::par_source = QStringLiteral("source");
const QString VideoP::par_power = QStringLiteral("power");
const QString VideoP::par_device = QStringLiteral("device");
const QString VideoP::par_status = QStringLiteral("status");
const QString VideoP::par_mode = QStringLiteral("mode");
const QString VideoP::par_type = QStringLiteral("type");

OrvVideoTest::OrvVideoTest(HttpEventConnector *connector) : HttpCommandHandler(connector)
{
    add<VideoP>("availableOutputInterfacesWithAdjustableModes", &VideoP::availableOutputInterfacesWithAdjustableModes, nullptr);
    add<VideoP>("supportedOutputModes", &VideoP::supportedOutputModes, nullptr);
    add<VideoP>("currentOutputMode", &VideoP::currentOutputMode, nullptr);
    add<VideoP>("setOutputMode", &VideoP::setOutputMode, nullptr);
    add<VideoP>("hdmiStatus", &VideoP::hdmiStatus, nullptr);
    add<VideoP>("supportedOutputAspectRatios", &VideoP::supportedOutputAspectRatios, nullptr);
    add<VideoP>("setOutputAspectRatio", &VideoP::setOutputAspectRatio, nullptr);
    add<VideoP>("outputAspectRatio", &VideoP::outputAspectRatio, nullptr);
    add<VideoP>("outputAspectRatioToString", &VideoP::outputAspectRatioToString, nullptr);
}

bool OrvVideoTest::process(Context &context)
{
    return processWith<Processor>(*this, context);
}

QString OrvVideoTest::command(const HttpUtil::Request &request) const
{
    return commandParameter(request);
}

VideoP::Processor(OrvVideoTest &handler, Context &context) : HttpCommandHandler::Processor(handler, context), m_stb(OrvStb::instance())
{ }

namespace {
template<typename List, typename Convert> QString joinNames(const List &list, Convert convert)
{
    QStringList names;
    for (const auto &item : list) {
        const QString name = convert(item);
        if (!name.isEmpty())
            names << name;
    }
    return names.join(QLatin1Char(','));
}
} // namespace

void VideoP::availableOutputInterfacesWithAdjustableModes()
{
    if (!m_stb)
        return;
    const QString names = joinNames(m_stb->availableOutputInterfacesWithAdjustableModes(), [](const OrvVideoOutput &o) {
        return orv_video_type_string.toString(OrvVideoOutput::Type(o.type()));
    });
    if (!names.isEmpty())
        param(par_type) = names;
}

void VideoP::supportedOutputModes()
{
    int type = 0;
    if (extract(par_type, type) || !m_stb)
        return;
    const QString names = joinNames(m_stb->supportedOutputModes(OrvVideoOutput(type)),
                                    [](OrvStb::OutputMode m) { return orv_output_mode_string.toString(m); });
    if (!names.isEmpty())
        param(par_mode) = names;
}

void VideoP::currentOutputMode()
{
    int type = 0;
    if (extract(par_type, type) || !m_stb)
        return;
    param(par_mode) = orv_output_mode_string.toString(m_stb->currentOutputMode(OrvVideoOutput(type)));
}

void VideoP::setOutputMode()
{
    QString typeText;
    if (extract(par_type, typeText))
        return;
    bool isNumber = false;
    int type = typeText.toInt(&isNumber, 10);
    if (!isNumber) {
        type = 0;
        for (const QString &piece : typeText.split(QLatin1Char('|'), Qt::SkipEmptyParts))
            type |= int(orv_video_type_string.fromString(piece));
        if (type == 0) {
            error(ERR_PARAM_INCORRECT, par_type);
            return;
        }
    }
    QString modeText;
    if (extract(par_mode, modeText))
        return;
    int mode = modeText.toInt(&isNumber, 10);
    if (!isNumber) {
        mode = int(orv_output_mode_string.fromString(modeText));
        if (mode == 0) {
            error(ERR_PARAM_INCORRECT, par_mode);
            return;
        }
    }
    if (!m_stb)
        return;
    error(-int(m_stb->setOutputMode(OrvVideoOutput(type), OrvStb::OutputMode(mode), false)), QString());
}

void VideoP::hdmiStatus()
{
    if (!m_stb)
        return;
    const OrvStb::HdmiStatus status = m_stb->hdmiStatus();
    param(par_status) = QString::number(status.state);
    param(par_device) = QString::number(status.secondState);
    param(par_power) = QString::number(status.reserved1);
    param(par_source) = QString::number(status.reserved2);
}

void VideoP::supportedOutputAspectRatios()
{
    if (!m_stb)
        return;
    const QString list =
        joinNames(m_stb->supportedOutputAspectRatios(), [](OrvStb::OutputAspectRatio r) { return QString::number(r); });
    if (!list.isEmpty())
        param(par_ratio) = list;
}

void VideoP::setOutputAspectRatio()
{
    QString text;
    if (extract(par_ratio, text))
        return;
    bool isNumber = false;
    int ratio = text.toInt(&isNumber, 10);
    if (!isNumber) {
        if (text.compare(QLatin1String("auto"), Qt::CaseInsensitive) == 0)
            ratio = 1;
        else if (text.compare(QLatin1String("4x3"), Qt::CaseInsensitive) == 0)
            ratio = 2;
        else if (text.compare(QLatin1String("16x9"), Qt::CaseInsensitive) == 0)
            ratio = 3;
        else {
            error(ERR_PARAM_INCORRECT, par_ratio);
            return;
        }
    }
    if (!m_stb)
        return;
    error(int(m_stb->setOutputAspectRatio(OrvStb::OutputAspectRatio(ratio))), QString());
}

void VideoP::outputAspectRatio()
{
    if (m_stb)
        param(par_ratio) = QString::number(m_stb->outputAspectRatio());
}

void VideoP::outputAspectRatioToString()
{
    int ratio = 0;
    if (extract(par_ratio, ratio))
        return;
    param(par_ratio) = OrvStb::outputAspectRatioToString(OrvStb::OutputAspectRatio(ratio));
}

#include "moc_orvvideotest.cpp"
