#include "extras/orvplayertest.h"

#include "player/orvplayer.h"

#include <QtCore/QLocale>

using PlayerP = OrvPlayerTest::Processor;

const QString PlayerP::par_aspect = QStringLiteral("aspect");
const QString PlayerP::par_factor = QStringLiteral("factor");

OrvPlayerTest::OrvPlayerTest(HttpEventConnector *connector) : HttpCommandHandler(connector)
{
    add<PlayerP>("aspectRatioToString", &PlayerP::aspectRatioToString, nullptr);
    add<PlayerP>("aspectRatio", &PlayerP::aspectRatio, nullptr);
    add<PlayerP>("supportedAspectRatios", &PlayerP::supportedAspectRatios, nullptr);
    add<PlayerP>("setAspectRatio", &PlayerP::setAspectRatio, nullptr);
    add<PlayerP>("setCombinedAspectFactor", &PlayerP::setCombinedAspectFactor, nullptr);
    add<PlayerP>("combinedAspectFactor", &PlayerP::combinedAspectFactor, nullptr);
    add<PlayerP>("play", &PlayerP::play, nullptr);
    add<PlayerP>("stop", &PlayerP::stop, nullptr);
    add<PlayerP>("pause", &PlayerP::pause, nullptr);
    add<PlayerP>("resume", &PlayerP::resume, nullptr);
    add<PlayerP>("position", &PlayerP::position, nullptr);
    add<PlayerP>("speed", &PlayerP::speed, nullptr);
}

bool OrvPlayerTest::process(Context &context)
{
    return processWith<Processor>(*this, context);
}

QString OrvPlayerTest::command(const HttpUtil::Request &request) const
{
    return commandParameter(request);
}

PlayerP::Processor(OrvPlayerTest &handler, Context &context)
    : HttpCommandHandler::Processor(handler, context)
    , m_player(OrvPlayer::player())
{ }

void PlayerP::aspectRatioToString()
{
    int aspect = 0;
    if (extract(par_aspect, aspect))
        return;
    param(par_aspect) = OrvPlayer::aspectRatioToString(OrvPlayer::AspectRatio(aspect));
}

void PlayerP::aspectRatio()
{
    if (m_player)
        param(par_aspect) = QString::number(int(m_player->aspectRatio()));
}

void PlayerP::supportedAspectRatios()
{
    if (!m_player)
        return;
    QStringList values;
    for (OrvPlayer::AspectRatio ratio : m_player->supportedAspectRatios())
        values << QString::number(int(ratio));
    if (!values.isEmpty())
        param(par_aspect) = values.join(QLatin1Char(','));
}

void PlayerP::setAspectRatio()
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

void PlayerP::setCombinedAspectFactor()
{
    float factor = 0;
    if (extract(par_factor, factor))
        return;
    if (m_player)
        m_player->setCombinedAspectFactor(factor);
}

void PlayerP::combinedAspectFactor()
{
    // Shortest text that reads back as the same float.
    if (m_player)
        param(par_factor) = QString::number(m_player->combinedAspectFactor(), 'g', QLocale::FloatingPointShortest);
}

void PlayerP::play()
{
    const auto it = context.request.params.constFind(QStringLiteral("url"));
    if (it == context.request.params.cend()) {
        error(ERR_PARAM_NOT_SPECIFIED, QStringLiteral("url"));
        return;
    }
    handler.doPlayStream(it.value(), {{QStringLiteral("new_hls"), true}});
}

void PlayerP::stop()
{
    if (m_player)
        m_player->stop();
}

void PlayerP::pause()
{
    if (m_player)
        m_player->pause();
}

void PlayerP::resume()
{
    if (m_player)
        m_player->resume();
}

void PlayerP::position()
{
    int offset = 0;
    if (extract(QStringLiteral("offset"), offset))
        return;
    if (m_player)
        m_player->setPosition(float(offset));
}

void PlayerP::speed()
{
    int val = 0;
    if (extract(QStringLiteral("val"), val))
        return;
    if (m_player)
        m_player->setSpeed(val);
}

#include "moc_orvplayertest.cpp"
