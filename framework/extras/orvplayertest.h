#ifndef ORVPLAYERTEST_H
#define ORVPLAYERTEST_H

#include "extras/httpcommandhandler.h"

class OrvPlayer;

// "/player": aspect ratio, pause, resume, stop, position and speed of the
// main player; "play" is handed to the host through the connector.
class ORVFRAMEWORK_EXPORT OrvPlayerTest : public HttpCommandHandler
{
    Q_OBJECT
public:
    class ORVFRAMEWORK_EXPORT Processor : public HttpCommandHandler::Processor
    {
    public:
        Processor(OrvPlayerTest &handler, Context &context);

        void aspectRatioToString();
        void aspectRatio();
        void supportedAspectRatios();
        void setAspectRatio();
        void setCombinedAspectFactor();
        void combinedAspectFactor();
        void play();
        void stop();
        void pause();
        void resume();
        void position();
        void speed();

        static const QString par_aspect;
        static const QString par_factor;

    private:
        OrvPlayer *m_player;
    };

    explicit OrvPlayerTest(HttpEventConnector *connector);

    using HttpCommandHandler::process;
    bool process(Context &context) override;
    QString command(const HttpUtil::Request &request) const override;
};

#endif // ORVPLAYERTEST_H
