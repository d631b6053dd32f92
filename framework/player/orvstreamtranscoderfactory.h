#ifndef ORVSTREAMTRANSCODERFACTORY_H
#define ORVSTREAMTRANSCODERFACTORY_H

#include "orvframework_export.h"

class QIODevice;
class QObject;

// Makes the audio-to-TS device the multicast streamer reads for MP3 and AAC
// sources: the framework's own transcoders unless another factory is
// installed (tests hand in prepared TS).
class ORVFRAMEWORK_EXPORT OrvStreamTranscoderFactory
{
public:
    enum Codec {
        Mp3 = 1,
        Aac = 2
    };

    virtual ~OrvStreamTranscoderFactory();

    // A read-only device giving TS over source, owned by parent; null when
    // the codec is not supported.
    virtual QIODevice *createTranscoder(Codec codec, QIODevice *source, QObject *parent) = 0;

    static OrvStreamTranscoderFactory *instance();
    // Not owned; nullptr goes back to the framework's transcoders.
    static void setInstance(OrvStreamTranscoderFactory *factory);
};

#endif // ORVSTREAMTRANSCODERFACTORY_H
