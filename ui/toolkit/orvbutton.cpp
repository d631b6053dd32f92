#include "toolkit/orvbutton.h"

OrvButton::OrvButton(int id, const QString &text) : m_id(id), m_text(text)
{ }

void OrvButton::assignImagesFrom(const OrvButton *other)
{
    if (!other)
        return;
    m_imageUrl = other->m_imageUrl;
    m_selectedImageUrl = other->m_selectedImageUrl;
    m_disabledImageUrl = other->m_disabledImageUrl;
}

void OrvButton::setOneForAllImageUrls(const QString &url)
{
    m_imageUrl = url;
    m_selectedImageUrl = url;
    m_disabledImageUrl = url;
}
