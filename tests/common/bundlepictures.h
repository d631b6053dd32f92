#ifndef BUNDLEPICTURES_H
#define BUNDLEPICTURES_H

#include "toolkit/iimageprovider.h"
#include "toolkit/mainimagestore.h"
#include "toolkit/orvimagerequest.h"
#include "toolkit/orvimagestorage.h"

#include <QtCore/QHash>
#include <QtGui/QImage>

// The buttons' pictures read at once from the registered style bundle, as
// the program's image storage reads them, for as long as it lives.
class BundlePictures : public IImageProvider
{
public:
    BundlePictures() { MainImageStore::setImageProvider(this); }
    ~BundlePictures() override { MainImageStore::setImageProvider(OrvImageStorage::instance()); }
    BundlePictures(const BundlePictures &) = delete;
    BundlePictures &operator=(const BundlePictures &) = delete;
    QImage *requestImage(const OrvImageRequest &request) override
    {
        auto it = m_images.find(request.url());
        if (it == m_images.end()) {
            const QImage image(request.url());
            if (image.isNull())
                return nullptr;
            it = m_images.insert(request.url(), image);
        }
        return &it.value();
    }

private:
    QHash<QString, QImage> m_images;
};

#endif // BUNDLEPICTURES_H
