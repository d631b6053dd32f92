#include "extras/orvplayertest.h"

#include "player/orvplayer.h"

#include <QtCore/QLocale>

using P = OrvPlayerTest::Processor;

const QString P::par_aspect = QStringLiteral("aspect");
const QString P::par_factor = QStringLiteral("factor");

OrvPlayerTest::OrvPlayerTest(HttpEventConnector *connector) : HttpCommandHandler(connector)
{
    add<P>("aspectRatioToString", &P::aspectRatioToString, nullptr);
    add<P>("aspectRatio", &P::aspectRatio, nullptr);
    add<P>("supportedAspectRatios", &P::supportedAspectRatios, nullptr);
    add<P>("setAspectRatio", &P::setAspectRatio, nullptr);
    add<P>("setCombinedAspectFactor", &P::setCombinedAspectFactor, nullptr);
    add<P>("combinedAspectFactor", &P::combinedAspectFactor, nullptr);
    add<P>("play", &P::play, nullptr);
    add<P>("stop", &P::stop, nullptr);
    add<P>("pause", &P::pause, nullptr);
    add<P>("resume", &P::resume, nullptr);
    add<P>("position", &P::position, nullptr);
    add<P>("speed", &P::speed, nullptr);
}

bool OrvPlayerTest::process(Context &context)
{
    return processWith<Processor>(*this, context);
}

QString OrvPlayerTest::command(const HttpUtil::Request &request) const
{
    return commandParameter(request);
}

P::Processor(OrvPlayerTest &handler, Context &context)
    : HttpCommandHandler::Processor(handler, context)
    , m_player(OrvPlayer::player())
{ }

void P::aspectRatioToString()
{
    int aspect = 0;
    if (extract(par_aspect, aspect))
        return;
    param(par_aspect) = OrvPlayer::aspectRatioToString(OrvPlayer::AspectRatio(aspect));
}

void P::aspectRatio()
{
    if (m_player)
        param(par_aspect) = QString::number(int(m_player->aspectRatio()));
}

void P::supportedAspectRatios()
{
    if (!m_player)
        return;
    QStringList values;
    for (OrvPlayer::AspectRatio ratio : m_player->supportedAspectRatios())
        values << QString::number(int(ratio));
    if (!values.isEmpty())
        param(par_aspect) = values.join(QLatin1Char(','));
}

void P::setAspectRatio()
{
    QString text;
    if (extract(par_aspect, text))
        return;
    bool isNumber = false;
    int aspect = text.toInt(&isNumber, 10);
    if (!isNumber) {
        static const struct
        {
            const char *name;
            int value;
        } names[] = {{"combined", OrvPlayer::AspectRatio_Combined},
                     {"letterbox", OrvPlayer::AspectRatio_Letterbox},
                     {"panscan", OrvPlayer::AspectRatio_PanAndScan},
                     {"fullscreen", OrvPlayer::AspectRatio_Fullscreen}};
        aspect = 0;
        for (const auto &entry : names) {
            if (text.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0)
                aspect = entry.value;
        }
        if (aspect == 0) {
            error(ERR_PARAM_INCORRECT, par_aspect);
            return;
        }
    }
    if (!m_player)
        return;
    m_player->setAspectRatio(OrvPlayer::AspectRatio(aspect));
    error(int(m_player->aspectRatio()) == aspect ? 0 : -1, QString());
}

void P::setCombinedAspectFactor()
{
    float factor = 0;
    if (extract(par_factor, factor))
        return;
    if (m_player)
        m_player->setCombinedAspectFactor(factor);
}

void P::combinedAspectFactor()
{
    // Shortest text that reads back as the same float.
    if (m_player)
        param(par_factor) = QString::number(m_player->combinedAspectFactor(), 'g', QLocale::FloatingPointShortest);
}

void P::play()
{
    const auto it = context.request.params.constFind(QStringLiteral("url"));
    if (it == context.request.params.cend()) {
        error(ERR_PARAM_NOT_SPECIFIED, QStringLiteral("url"));
        return;
    }
    handler.doPlayStream(it.value(), {{QStringLiteral("new_hls"), true}});
}

void P::stop()
{
    if (m_player)
        m_player->stop();
}

void P::pause()
{
    if (m_player)
        m_player->pause();
}

void P::resume()
{
    if (m_player)
        m_player->resume();
}

void P::position()
{
    int offset = 0;
    if (extract(QStringLiteral("offset"), offset))
        return;
    if (m_player)
        m_player->setPosition(float(offset));
}

void P::speed()
{
    int val = 0;
    if (extract(QStringLiteral("val"), val))
        return;
    if (m_player)
        m_player->setSpeed(val);
}
