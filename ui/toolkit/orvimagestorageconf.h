#ifndef ORVIMAGESTORAGECONF_H
#define ORVIMAGESTORAGECONF_H

// Budgets and limits of the image storage, all in bytes but the two counts.
class OrvImageStorageConf
{
public:
    static constexpr int DefaultMaxDecodeSize = 10485760;

    OrvImageStorageConf() = default;
    OrvImageStorageConf(int loadedSize, int renderedSize, int resourceSize, int maxImageSize, int maxParallelRequests,
                        int maxQueueLength, int maxDecodeSize = DefaultMaxDecodeSize)
        : loadedSize(loadedSize)
        , renderedSize(renderedSize)
        , resourceSize(resourceSize)
        , maxImageSize(maxImageSize)
        , maxParallelRequests(maxParallelRequests)
        , maxQueueLength(maxQueueLength)
        , maxDecodeSize(maxDecodeSize)
    { }

    int loadedSize = 0;
    int renderedSize = 0;
    int resourceSize = 0;
    // The most one decoded image may take; larger ones are decoded smaller.
    int maxImageSize = 0;
    int maxParallelRequests = 0;
    int maxQueueLength = 0;
    // Full-size limit of an image the reader cannot decode at a reduced size.
    int maxDecodeSize = DefaultMaxDecodeSize;
};

#endif // ORVIMAGESTORAGECONF_H
