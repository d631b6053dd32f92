#ifndef GRAPHICHANDLER_H
#define GRAPHICHANDLER_H

#include "extras/httpcommandhandler.h"

#include <functional>

// "/graphic": measures the drawing speed of the window system by bouncing a
// scaled image across a full-screen window for four seconds.
class ORVFRAMEWORK_EXPORT GraphicHandler : public HttpCommandHandler
{
    Q_OBJECT
public:
    // Reads the monotonic clock in seconds; false when it cannot.
    using Clock = std::function<bool(double *seconds)>;

    class ORVFRAMEWORK_EXPORT Processor : public HttpCommandHandler::Processor
    {
    public:
        Processor(GraphicHandler &handler, Context &context);
        void speed();
    };

    explicit GraphicHandler(HttpEventConnector *connector);

    using HttpCommandHandler::process;
    bool process(Context &context) override;
    QString command(const HttpUtil::Request &request) const override;

    // The measuring clock; an empty one restores the monotonic clock.
    static void setClock(const Clock &clock);
    static Clock clock();
};

#endif // GRAPHICHANDLER_H
