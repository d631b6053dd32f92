#ifndef HTTPCOMMONHANDLER_H
#define HTTPCOMMONHANDLER_H

#include "extras/httpcommandhandler.h"

// The group under "/" that also takes every unregistered path: its commands
// are paths ("/get_mac", "/play", ...) for everyday device and player
// operations. A command that writes nothing answers "OK".
class ORVFRAMEWORK_EXPORT HttpCommonHandler : public HttpCommandHandler
{
    Q_OBJECT
public:
    class ORVFRAMEWORK_EXPORT Processor : public HttpCommandHandler::Processor
    {
    public:
        Processor(HttpCommonHandler &handler, Context &context);

        void sendIndexReply();
        void sendHelpReply();
        void exit();
        void reset();
        void reboot();
        void getBoardName();
        void getMacAddress();
        void getSerial();
        void getFirmwareVersion();
        void showSyslog();
        void showDmesg();
        void setOutputMode();
        void setAspect();
        void enableUI();
        void disableUI();
        void mediaPlay();
        void mediaStop();
        void stats();
        void captureFrame();
        void muteAudio();
        void unmuteAudio();
        void setAudioVolume();
        void getAudioVolume();
        void setDownmix();

    private:
        void setBody(const QString &text);
    };

    explicit HttpCommonHandler(HttpEventConnector *connector);

    using HttpCommandHandler::process;
    bool process(Context &context) override;
    virtual bool process(HttpCommonHandler::Processor &processor);
};

#endif // HTTPCOMMONHANDLER_H
