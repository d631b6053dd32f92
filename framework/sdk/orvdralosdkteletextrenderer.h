#ifndef ORVDRALOSDKTELETEXTRENDERER_H
#define ORVDRALOSDKTELETEXTRENDERER_H

#include "orvframework_export.h"
#include "player/orvplayer.h"

#include <QtCore/QRect>
#include <QtCore/QSharedPointer>
#include <QtCore/QStringList>
#include <QtGui/QImage>

#include <memory>

class QFont;
class QPainter;
class OrvDraloSdkTeletextRendererPrivate;

namespace DraloSdk {
class TeletextPage;
}

// Draws decoded teletext pages into an image laid over the video, and reads
// their text for subtitles. A page is drawn again only when its identity or
// the render flags changed; drawPage reports the rectangle it painted so the
// caller repaints no more. Cells of one colour are painted as one run.
// GUI thread only.
class ORVFRAMEWORK_EXPORT OrvDraloSdkTeletextRenderer
{
public:
    // "teletext2" at 14 points.
    OrvDraloSdkTeletextRenderer();
    explicit OrvDraloSdkTeletextRenderer(const QFont &font);
    ~OrvDraloSdkTeletextRenderer();

    // Render flags read here: 1 no cell backgrounds, 2 reveal concealed
    // characters. rect, when given, receives the painted rectangle.
    void drawPage(const QSharedPointer<DraloSdk::TeletextPage> &page, OrvPlayer::TeletextRenderFlags flags,
                  QRect *rect = nullptr);
    // The page image, 40 by 25 cells; valid while the caller holds it.
    QSharedPointer<QImage> image() const;
    // The trimmed, non-empty rows of the page; flags are not used.
    QStringList getText(const QSharedPointer<DraloSdk::TeletextPage> &page, OrvPlayer::TeletextRenderFlags flags) const;
    // Makes the next drawPage paint again.
    void setDirty();

    int cellWidth() const;
    int cellHeight() const;

    OrvDraloSdkTeletextRenderer(const OrvDraloSdkTeletextRenderer &) = delete;
    OrvDraloSdkTeletextRenderer &operator=(const OrvDraloSdkTeletextRenderer &) = delete;

protected:
    void init();
    QSharedPointer<QImage> createImage(int width, int height);
    // Fills the run's rectangle black, less its leading and trailing spaces.
    void drawTextBackground(QPainter *painter, const QRect &rect, const QString &text);

private:
    std::unique_ptr<OrvDraloSdkTeletextRendererPrivate> d;
};

#endif // ORVDRALOSDKTELETEXTRENDERER_H
