#include "core/orvvideooutput.h"

#include <QtCore/QStringList>

namespace {

struct OutputName
{
    int bit;
    const char *keyName;
    const char *displayName;
};

// Order of the connectors in every text form. The RF key name is "ft":
// stored registry keys of the device back-end contain it.
const OutputName s_outputNames[] = {
    {OrvVideoOutput::CVBS, "cvbs", "CVBS"},
    {OrvVideoOutput::YPbPr, "ypbpr", "YPbPr"},
    {OrvVideoOutput::YPbPrHD, "ypbprHD", "YPbPr(HD)"},
    {OrvVideoOutput::RGB, "rgb", "RGB"},
    {OrvVideoOutput::Scart, "scart", "SCART"},
    {OrvVideoOutput::SVideo, "svideo", "S-Video"},
    {OrvVideoOutput::HDMI, "hdmi", "HDMI"},
    {OrvVideoOutput::VGA, "vga", "VGA"},
    {OrvVideoOutput::DVI, "dvi", "DVI"},
    {OrvVideoOutput::DisplayPort, "displayport", "Display-Port"},
    {OrvVideoOutput::RF, "ft", "RF"},
    {OrvVideoOutput::Monitor, "monitor", "Monitor"},
};

} // namespace

OrvVideoOutput::OrvVideoOutput() : m_type(0)
{ }

OrvVideoOutput::OrvVideoOutput(int type, int, Flags) : m_type(type)
{ }

QString OrvVideoOutput::outputId() const
{
    return QString::number(m_type);
}

OrvVideoOutput OrvVideoOutput::fromOutputId(const QString &id)
{
    bool ok = false;
    const int type = id.toInt(&ok, 10);
    return ok ? OrvVideoOutput(type) : OrvVideoOutput();
}

QString OrvVideoOutput::toKeyName() const
{
    QStringList parts;
    for (const OutputName &n : s_outputNames) {
        if (m_type & n.bit)
            parts << QLatin1String(n.keyName);
    }
    return parts.join(QLatin1Char('_'));
}

OrvVideoOutput OrvVideoOutput::fromKeyName(const QString &name)
{
    const QStringList parts = name.split(QLatin1Char('_'), Qt::SkipEmptyParts);
    int type = 0;
    for (const OutputName &n : s_outputNames) {
        if (parts.contains(QLatin1String(n.keyName), Qt::CaseSensitive))
            type |= n.bit;
    }
    return OrvVideoOutput(type);
}

QString OrvVideoOutput::displayName() const
{
    QStringList parts;
    for (const OutputName &n : s_outputNames) {
        if (m_type & n.bit)
            parts << QLatin1String(n.displayName);
    }
    return parts.join(QStringLiteral(" + "));
}
