#ifndef ORVVIDEOTEST_H
#define ORVVIDEOTEST_H

#include "core/orvstb.h"
#include "core/orvvideooutput.h"
#include "extras/httpcommandhandler.h"
#include "extras/typestring.h"

// "/settopbox": video outputs, their modes, HDMI status and the output
// aspect ratio.
class ORVFRAMEWORK_EXPORT OrvVideoTest : public HttpCommandHandler
{
    Q_OBJECT
public:
    class ORVFRAMEWORK_EXPORT Processor : public HttpCommandHandler::Processor
    {
    public:
        Processor(OrvVideoTest &handler, Context &context);

        void availableOutputInterfacesWithAdjustableModes();
        void supportedOutputModes();
        void currentOutputMode();
        void setOutputMode();
        void hdmiStatus();
        void supportedOutputAspectRatios();
        void setOutputAspectRatio();
        void outputAspectRatio();
        void outputAspectRatioToString();

        static const TypeString<OrvStb::OutputMode> orv_output_mode_string;
        static const TypeStringEx<OrvVideoOutput::Type> orv_video_type_string;

        static const QString par_ratio;
        static const QString par_source;
        static const QString par_power;
        static const QString par_device;
        static const QString par_status;
        static const QString par_mode;
        static const QString par_type;

    private:
        OrvStb *m_stb;
    };

    explicit OrvVideoTest(HttpEventConnector *connector);

    using HttpCommandHandler::process;
    bool process(Context &context) override;
    QString command(const HttpUtil::Request &request) const override;
};

#endif // ORVVIDEOTEST_H
