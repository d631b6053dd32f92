#include "core/orvsubtitles.h"

OrvSubtitles::OrvSubtitles() : m_kind(None), m_text(nullptr), m_number(0)
{ }

OrvSubtitles::OrvSubtitles(QString *text, unsigned int number) : m_kind(Text), m_text(text), m_number(number)
{ }

OrvSubtitles::OrvSubtitles(const QVector<QPair<QImage, QRect>> &bitmaps, unsigned int number)
    : m_kind(Bitmaps)
    , m_text(nullptr)
    , m_bitmaps(bitmaps)
    , m_number(number)
{
    m_bitmaps.detach();
}

OrvSubtitles::OrvSubtitles(QSharedPointer<QImage> image, const QRect &rect, unsigned int number)
    : m_kind(Image)
    , m_text(nullptr)
    , m_image(image)
    , m_rect(rect)
    , m_number(number)
{ }

OrvSubtitles::OrvSubtitles(const QStringList &lines, unsigned int number)
    : m_kind(Lines)
    , m_text(nullptr)
    , m_lines(lines)
    , m_number(number)
{
    m_lines.detach();
}

OrvSubtitles::OrvSubtitles(const OrvSubtitles &other)
    : m_kind(other.m_kind)
    , m_text(other.m_text ? new QString(*other.m_text) : nullptr)
    , m_bitmaps(other.m_bitmaps)
    , m_image(other.m_image)
    , m_rect(other.m_rect)
    , m_lines(other.m_lines)
    , m_number(other.m_number)
{ }

OrvSubtitles &OrvSubtitles::operator=(const OrvSubtitles &other)
{
    if (this != &other) {
        QString *text = other.m_text ? new QString(*other.m_text) : nullptr;
        delete m_text;
        m_text = text;
        m_kind = other.m_kind;
        m_bitmaps = other.m_bitmaps;
        m_image = other.m_image;
        m_rect = other.m_rect;
        m_lines = other.m_lines;
        m_number = other.m_number;
    }
    return *this;
}

OrvSubtitles::~OrvSubtitles()
{
    delete m_text;
}

void OrvSubtitles::free()
{
    delete m_text;
    m_text = nullptr;
}
