#ifndef MAINIMAGESTORE_H
#define MAINIMAGESTORE_H

class IImageProvider;
class OrvImageRequest;
class QImage;

// The one point through which renders, decorators and widgets ask for
// images; by default the image storage answers.
class MainImageStore
{
public:
    // Not owned.
    static void setImageProvider(IImageProvider *provider);
    static QImage *requestImage(const OrvImageRequest &request);

private:
    MainImageStore() = delete;
};

#endif // MAINIMAGESTORE_H
