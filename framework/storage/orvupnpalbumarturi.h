#ifndef ORVUPNPALBUMARTURI_H
#define ORVUPNPALBUMARTURI_H

#include <QtCore/QString>

// Album art profiles: JPEG_TN, JPEG_SM, JPEG_MED; 0 for any other.
enum OrvDlnaProfileID {
    DLNA_PROFILE_UNKNOWN = 0,
    DLNA_PROFILE_JPEG_TN = 1,
    DLNA_PROFILE_JPEG_SM = 2,
    DLNA_PROFILE_JPEG_MED = 3
};

struct OrvUpnpAlbumArtURI
{
    OrvDlnaProfileID profileId = DLNA_PROFILE_UNKNOWN;
    QString uri;
};

#endif // ORVUPNPALBUMARTURI_H
