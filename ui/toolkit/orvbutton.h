#ifndef ORVBUTTON_H
#define ORVBUTTON_H

#include <QtCore/QString>

// One button of a button box: identifier, caption and three picture
// addresses. The caller keeps it; boxes hold pointers and pick up changes
// at their next layout and repaint.
class OrvButton
{
public:
    OrvButton(int id, const QString &text);

    int id() const { return m_id; }
    void setId(int id) { m_id = id; }
    QString text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }
    // Shows the caption whatever the box's mode.
    bool isAlwaysText() const { return m_alwaysText; }
    void setAlwaysText(bool always) { m_alwaysText = always; }
    QString imageUrl() const { return m_imageUrl; }
    void setImageUrl(const QString &url) { m_imageUrl = url; }
    QString selectedImageUrl() const { return m_selectedImageUrl; }
    void setSelectedImageUrl(const QString &url) { m_selectedImageUrl = url; }
    QString disabledImageUrl() const { return m_disabledImageUrl; }
    void setDisabledImageUrl(const QString &url) { m_disabledImageUrl = url; }
    void assignImagesFrom(const OrvButton *other);
    void setOneForAllImageUrls(const QString &url);

private:
    int m_id;
    QString m_text;
    bool m_alwaysText = false;
    QString m_imageUrl;
    QString m_selectedImageUrl;
    QString m_disabledImageUrl;
};

#endif // ORVBUTTON_H
