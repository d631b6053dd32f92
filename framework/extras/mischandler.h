#ifndef MISCHANDLER_H
#define MISCHANDLER_H

#include "extras/httpcommandhandler.h"

// "/misc": the boot loader's environment, HTTP control on and off, a
// delayed reboot and the interface version.
class ORVFRAMEWORK_EXPORT MiscHandler : public HttpCommandHandler
{
    Q_OBJECT
public:
    class ORVFRAMEWORK_EXPORT Processor : public HttpCommandHandler::Processor
    {
    public:
        Processor(MiscHandler &handler, Context &context);
        void setenv();
        void getenv();
        void httpsrv();
        void reboot();
        void softVersion();
    };

    explicit MiscHandler(HttpEventConnector *connector);

    using HttpCommandHandler::process;
    bool process(Context &context) override;
    QString command(const HttpUtil::Request &request) const override;
};

#endif // MISCHANDLER_H
