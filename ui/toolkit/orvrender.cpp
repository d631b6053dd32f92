#include "toolkit/orvrender.h"

#include "toolkit/orvrenderoption.h"

OrvRender::OrvRender(QObject *parent) : QObject(parent)
{ }

OrvRender::~OrvRender() = default;

QImage *OrvRender::prerender(const OrvRenderOption &, const QModelIndex &) const
{
    return nullptr;
}

void OrvRender::fetchMore(const OrvRenderOption &, const QModelIndex &)
{ }

QRegion OrvRender::selectionRegion(const OrvRenderOption &) const
{
    return QRegion();
}

void OrvRender::relayout(const OrvRenderOption &)
{ }

void OrvRender::reInit()
{ }

void OrvRender::clearCache()
{ }

void OrvRender::clearCache(const QModelIndex &)
{ }

bool OrvRender::isAnimated(const OrvRenderOption &, const QModelIndex &) const
{
    return false;
}

QRect OrvRender::animatedRegion(const OrvRenderOption &, const QModelIndex &) const
{
    return QRect();
}

void OrvRender::onAnimationStop()
{ }

bool OrvRender::containsRole(int) const
{
    return false;
}

#include "moc_orvrender.cpp"
