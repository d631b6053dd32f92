#ifndef ORVGFX_H
#define ORVGFX_H

#include "orvframework_export.h"

#include <QtCore/QObject>

class QColor;
class QImage;
class QRect;

// Base of a graphics accelerator; this base accelerates nothing. The most
// recently constructed object is the process-wide instance.
class ORVFRAMEWORK_EXPORT OrvGfx : public QObject
{
    Q_OBJECT
public:
    OrvGfx();
    ~OrvGfx() override;

    static OrvGfx *instance();

    virtual int supportedFeatures() const;
    virtual void begin();
    virtual void end();
    virtual void drawImage(const QRect &target, const QImage &image, const QRect &source);
    virtual void fillRect(const QRect &rect, const QColor &color);

    void drawImage(const QRect &target, const QImage &image);

private:
    static OrvGfx *s_instance;
};

#endif // ORVGFX_H
