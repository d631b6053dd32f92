#ifndef ORVFAKESTBPRIV_H
#define ORVFAKESTBPRIV_H

#include "core/orvstb.h"
#include "core/orvvideooutput.h"

#include <QtCore/QMap>
#include <QtCore/QSet>

// In-memory device settings for running without hardware, with fixed
// lists of what the fake device supports.
class OrvFakeStbPriv
{
public:
    OrvFakeStbPriv();

    QString macAddress() const;
    QString serial() const;

    QList<OrvStb::GraphicResolution> supportedGraphicResolutions() const;
    OrvStb::GraphicResolution graphicResolution() const;
    OrvStb::Error setGraphicResolution(OrvStb::GraphicResolution resolution);

    OrvVideoOutputList availableJointOutputInterfaces() const;
    OrvVideoOutput selectedJointOutputInterface() const;
    bool needRebootToSelectJointOutputInterface(const OrvVideoOutput &output) const;
    OrvStb::Error selectJointOutputInterface(const OrvVideoOutput &output);
    OrvVideoOutputList availableOutputInterfacesWithAdjustableModes() const;
    QList<OrvStb::OutputMode> supportedOutputModes(const OrvVideoOutput &output) const;
    OrvStb::OutputMode currentOutputMode(const OrvVideoOutput &output) const;
    bool needRebootToSetOutputMode(const OrvVideoOutput &output) const;
    OrvStb::Error setOutputMode(const OrvVideoOutput &output, OrvStb::OutputMode mode, bool save);

    QList<OrvStb::OutputAspectRatio> supportedOutputAspectRatios() const;
    OrvStb::OutputAspectRatio outputAspectRatio() const;
    OrvStb::Error setOutputAspectRatio(OrvStb::OutputAspectRatio ratio);

    QSet<OrvStb::AudioCodec> audioCodecsSupportingDownmix() const;
    OrvStb::AudioDownmix isAudioCodecDownmixed(OrvStb::AudioCodec codec) const;
    OrvStb::Error setAudioCodecDownmixed(OrvStb::AudioCodec codec, OrvStb::AudioDownmix downmix);

    QList<OrvStb::TvSystem> rf_supportedTvSystems() const;
    void rf_setTvSystem(OrvStb::TvSystem system);
    QList<OrvStb::RfChannel> rf_frequencyTable() const;
    int rf_channel() const;
    void rf_setChannel(int channel);
    bool rf_isEnabled() const;
    void rf_setEnabled(bool enabled);

private:
    bool isAdjustable(const OrvVideoOutput &output) const;

    OrvVideoOutput m_selectedOutput;
    OrvStb::GraphicResolution m_graphicResolution;
    bool m_rfEnabled;
    int m_rfChannel;
    QMap<OrvVideoOutput, OrvStb::OutputMode> m_outputModes;
    QSet<OrvStb::AudioCodec> m_downmixed;
    OrvStb::OutputAspectRatio m_aspectRatio;
};

#endif // ORVFAKESTBPRIV_H
