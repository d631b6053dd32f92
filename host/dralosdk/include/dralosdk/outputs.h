#ifndef DRALOSDK_OUTPUTS_H
#define DRALOSDK_OUTPUTS_H

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QMetaType>
#include <QtCore/QObject>

namespace DraloSdk {

// Output bits.
enum VideoOutput {
    OutputCvbs = 0x1,
    OutputYpbpr = 0x2,
    OutputHdmi = 0x4,
    OutputScart = 0x10
};
Q_DECLARE_FLAGS(VideoOutputs, VideoOutput)

// The video outputs, HDMI, content protection and stereo. Signals may come
// from any thread. Safe from any thread.
class Outputs : public QObject
{
    Q_OBJECT
public:
    struct HdmiStatus
    {
        int status = 0; // 0 no answer, 1 connected, 2 not connected
        QByteArray name;
        int device = 0;
    };

    static Outputs *instance();

    // Video modes per set of output bits.
    QMap<int, QList<int>> supportedVideoModes() const;
    bool setMode(int outputs, int mode);
    int mode(int outputs) const;
    bool isRebootRequiredToSetMode() const;
    HdmiStatus hdmiStatus() const;
    QList<int> hdmiEdidVideoModes() const;
    bool setAntiFlickerMode(bool enable);
    bool setAspectRatio(int outputs, int ratio);
    int aspectRatio(int outputs) const;
    void setContentProtectionState(bool enable);
    int contentProtectionState() const;
    bool canPlaybackPremiumContent() const;
    int supportedStereoModes() const;
    void setStereoMode(int mode);
    int stereoMode() const;
    void setStereoDepth(int depth, bool save);
    int stereoDepth(bool *ok) const;

Q_SIGNALS:
    void hdmiEvent(DraloSdk::Outputs::HdmiStatus status);
    // 1 connected, 2 disconnected, 3 display modes updated.
    void hdmiEvent(int type);

private:
    Outputs();
};

} // namespace DraloSdk

Q_DECLARE_OPERATORS_FOR_FLAGS(DraloSdk::VideoOutputs)
Q_DECLARE_METATYPE(DraloSdk::Outputs::HdmiStatus)

#endif // DRALOSDK_OUTPUTS_H
