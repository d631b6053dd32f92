#include "playback/orvplayargs.h"

namespace Orv {

PlayArgs::PlayArgs(const QString &url, int mediaType, const OrvDataStorageItem &item) : mediaType(mediaType), url(url), item(item)
{ }

PlayArgs::PlayArgs(const QString &url, int mediaType, const OrvDataStorageItem &item, float offset)
    : hasOffset(true)
    , mediaType(mediaType)
    , offset(offset)
    , url(url)
    , item(item)
{ }

void PlayArgs::setOffset(float value)
{
    offset = value;
    hasOffset = true;
}

InternalPlayArgs::InternalPlayArgs()
{
    init();
}

InternalPlayArgs::InternalPlayArgs(const QString &url, const OrvDataStorageItem &item, int mediaType)
    : url(url)
    , item(item)
    , mediaType(mediaType)
{
    init();
}

InternalPlayArgs::InternalPlayArgs(const PlayArgs &args)
    : url(args.url)
    , item(args.item)
    , mediaType(args.mediaType)
    , premium(args.premium)
    , offset(args.offset)
    , hasOffset(args.hasOffset)
{
    init();
}

void InternalPlayArgs::init()
{
    freezeVideo = false;
    pauseAfterStart = false;
    forceNewStream = false;
    localPauseLive = false;
    restartAllowed = false;
    storeTvPosition = true;
}

void InternalPlayArgs::setOffset(float value)
{
    offset = value;
    hasOffset = true;
}

const PlayResult PlayResult::PlayRejected;

int contentTypeForMediaType(int mediaType)
{
    // Index: media type 0..14.
    static const int playArgsContentTypes[] = {0, 2, 4, 9, 10, 7, 0, 1, 1, 12, 0, 13, 0, 0, 0};
    if (mediaType < 0 || mediaType >= int(sizeof(playArgsContentTypes) / sizeof(playArgsContentTypes[0])))
        return 0;
    return playArgsContentTypes[mediaType];
}

} // namespace Orv
