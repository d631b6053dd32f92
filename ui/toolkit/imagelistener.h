#ifndef IMAGELISTENER_H
#define IMAGELISTENER_H

class QObject;

// Told by an image provider when the image of one request has arrived or
// has failed. Copies of a request share one listener.
class ImageListener
{
public:
    enum Type {
        MetacallbackListener = 0,
        UpdateWidgetListener = 1,
        UpdateGeometryAndWidgetListener = 2,
        CustomListener = 3
    };

    explicit ImageListener(Type type);
    virtual ~ImageListener();

    virtual void onImageReady() = 0;
    virtual void onImageError();
    // The object on whose behalf the request was made; requests are
    // cancelled by it.
    virtual QObject *target() const = 0;

    Type type() const { return m_type; }

private:
    Type m_type;
};

#endif // IMAGELISTENER_H
