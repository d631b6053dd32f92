#ifndef ORVSUBTITLES_H
#define ORVSUBTITLES_H

#include "orvframework_export.h"

#include <QtCore/QPair>
#include <QtCore/QRect>
#include <QtCore/QSharedPointer>
#include <QtCore/QStringList>
#include <QtCore/QVector>
#include <QtGui/QImage>

// The subtitles due for display, as the player hands them to the user
// interface: nothing, a text, bitmaps, one rendered image or text lines.
class ORVFRAMEWORK_EXPORT OrvSubtitles
{
public:
    enum Kind {
        None = 0,
        Text = 1,
        Bitmaps = 3,
        Image = 4,
        Lines = 5
    };

    OrvSubtitles();
    // Takes ownership of the text (which may be null).
    OrvSubtitles(QString *text, unsigned int number);
    OrvSubtitles(const QVector<QPair<QImage, QRect>> &bitmaps, unsigned int number);
    OrvSubtitles(QSharedPointer<QImage> image, const QRect &rect, unsigned int number);
    OrvSubtitles(const QStringList &lines, unsigned int number);
    // Copies carry their own copy of the text.
    OrvSubtitles(const OrvSubtitles &other);
    OrvSubtitles &operator=(const OrvSubtitles &other);
    ~OrvSubtitles();

    void free();

    int kind() const { return m_kind; }
    const QString *text() const { return m_text; }
    const QVector<QPair<QImage, QRect>> &bitmaps() const { return m_bitmaps; }
    QSharedPointer<QImage> image() const { return m_image; }
    QRect rect() const { return m_rect; }
    const QStringList &lines() const { return m_lines; }
    unsigned int number() const { return m_number; }

private:
    int m_kind;
    QString *m_text;
    QVector<QPair<QImage, QRect>> m_bitmaps;
    QSharedPointer<QImage> m_image;
    QRect m_rect;
    QStringList m_lines;
    unsigned int m_number;
};

#endif // ORVSUBTITLES_H
