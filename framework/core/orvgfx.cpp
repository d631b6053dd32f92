#include "core/orvgfx.h"

#include <QtCore/QDebug>
#include <QtCore/QRect>
#include <QtGui/QColor>
#include <QtGui/QImage>

OrvGfx *OrvGfx::s_instance = nullptr;

OrvGfx::OrvGfx() : QObject(nullptr)
{
    s_instance = this;
}

OrvGfx::~OrvGfx()
{
    s_instance = nullptr;
}

OrvGfx *OrvGfx::instance()
{
    return s_instance;
}

int OrvGfx::supportedFeatures() const
{
    return 0;
}

void OrvGfx::begin()
{ }

void OrvGfx::end()
{ }

void OrvGfx::drawImage(const QRect &, const QImage &, const QRect &)
{
    qWarning() << "virtual void OrvGfx::drawImage(const QRect&, const QImage&, const QRect&)"
               << "unsupported by current platform";
}

void OrvGfx::fillRect(const QRect &, const QColor &)
{
    qWarning() << "virtual void OrvGfx::fillRect(const QRect&, const QColor&)"
               << "usupported by current platform";
}

void OrvGfx::drawImage(const QRect &target, const QImage &image)
{
    drawImage(target, image, image.rect());
}

#include "moc_orvgfx.cpp"
