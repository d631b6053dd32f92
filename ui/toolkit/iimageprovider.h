#ifndef IIMAGEPROVIDER_H
#define IIMAGEPROVIDER_H

class OrvImageRequest;
class QImage;

// Whoever provides images. The answer is the image when it is at hand (it
// stays owned by the provider and is used at once, never kept), null while
// it loads; the request's listener is told when it arrives.
class IImageProvider
{
public:
    virtual ~IImageProvider();
    virtual QImage *requestImage(const OrvImageRequest &request) = 0;
};

#endif // IIMAGEPROVIDER_H
