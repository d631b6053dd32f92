#ifndef ORVTEXTRENDERITEM_H
#define ORVTEXTRENDERITEM_H

#include "toolkit/orvrenderitem.h"
#include "toolkit/orvstatictext.h"

#include <QtCore/QList>
#include <QtCore/QVariant>
#include <QtGui/QBrush>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QPalette>

class QImage;

// Draws the text of a model role (optionally joined with further roles or
// filled into a pattern) in one line with a right ellipsis, or in several
// lines elided through a static text. One item serves every row.
class OrvTextRenderItem : public OrvRenderItem
{
public:
    using ConvertFunction = QString (*)(const QVariant &);
    using EnablingPredicate = bool (*)(const OrvRenderOption &, const QModelIndex &);

    OrvTextRenderItem();
    OrvTextRenderItem(int dataRole, const QRect &rect);
    OrvTextRenderItem(int dataRole, const QRect &rect, int textFlags, QPalette::ColorRole colorRole);
    // One line of the width, reaching down to the item's bottom.
    OrvTextRenderItem(int dataRole, const QPoint &topLeft, int width, int textFlags, QPalette::ColorRole colorRole);
    OrvTextRenderItem(int dataRole, int textFlags, QPalette::ColorRole colorRole);
    ~OrvTextRenderItem() override;

    // Owned by the caller.
    static OrvTextRenderItem *createSinglelineItem(int dataRole, int textFlags, QPalette::ColorRole colorRole);

    void paint(QPainter *painter, const OrvRenderOption &option, const QModelIndex &index) const override;
    QSize sizeHint(const OrvRenderOption &option, const QModelIndex &index) const override;
    QRect boundingRect(const OrvRenderOption &option) const override;
    void relayout(const OrvRenderOption &option) override;

    virtual QColor color(const OrvRenderOption &option, const QModelIndex &index) const;
    virtual QString displayText(const QVariant &value, const OrvRenderOption &option) const;
    virtual QString itemText(const QModelIndex &index, const OrvRenderOption &option) const;
    virtual void drawElidedText(QPainter *painter, const OrvRenderOption &option, const QRect &box, const QString &text) const;

    int textFlags() const { return m_textFlags; }
    void setTextFlags(int flags) { m_textFlags = flags; }
    int lineCount() const { return m_lineCount; }
    void setLineCount(int count) { m_lineCount = count; }
    QPoint textOffset() const { return m_textOffset; }
    void setTextOffset(const QPoint &offset) { m_textOffset = offset; }
    void setTextOffset(int x, int y) { m_textOffset = QPoint(x, y); }
    QString fontFamily() const { return m_fontFamily; }
    void setFontFamily(const QString &family) { m_fontFamily = family; }
    int fontSize() const { return m_fontSize; }
    void setFontSize(int size) { m_fontSize = size; }
    // On the 0..99 scale of style files (75 is bold); 0 keeps the weight.
    int fontWeight() const { return m_fontWeight; }
    void setFontWeight(int weight) { m_fontWeight = weight; }
    QColor color() const { return m_color; }
    void setColor(const QColor &color) { m_color = color; }
    QPalette::ColorRole colorRole() const { return m_colorRole; }
    void setColorRole(QPalette::ColorRole role) { m_colorRole = role; }
    QPalette::ColorRole highlightColorRole() const { return m_highlightColorRole; }
    void setHighlightColorRole(QPalette::ColorRole role) { m_highlightColorRole = role; }
    QBrush backgroundBrush() const { return m_backgroundBrush; }
    void setBackgroundBrush(const QBrush &brush) { m_backgroundBrush = brush; }
    QString backgroundImageUrl() const { return m_backgroundImageUrl; }
    void setBackgroundImageUrl(const QString &url) { m_backgroundImageUrl = url; }
    QString dateTimeFormat() const { return m_dateTimeFormat; }
    void setDateTimeFormat(const QString &format) { m_dateTimeFormat = format; }
    void setRelativeDatesEnabled(bool enabled) { m_relativeDates = enabled; }
    void addAdditionalDataRole(int role) { m_additionalRoles.append(role); }
    bool isAdditionalDataRolesEnabled() const { return !m_additionalRoles.isEmpty(); }
    QString dataRoleSeparator() const { return m_separator; }
    void setDataRoleSeparator(const QString &separator) { m_separator = separator; }
    QString pattern() const { return m_pattern; }
    void setPattern(const QString &pattern) { m_pattern = pattern; }
    bool textElidingEnabled() const { return m_eliding; }
    // Wrapped lines of an eliding item broken as evenly as their count
    // allows (see OrvStaticText::setBalanced()).
    void setBalancedLines(bool balanced) { m_staticText.setBalanced(balanced); }
    void setTextElidingEnabled(bool enabled);
    Qt::Alignment alignmentForLongText() const { return m_longTextAlignment; }
    void setAlignmentForLongText(Qt::Alignment alignment) { m_longTextAlignment = alignment; }
    bool isUppercase() const { return m_uppercase; }
    void setUppercase(bool uppercase) { m_uppercase = uppercase; }
    void setConvertFunction(ConvertFunction function) { m_convert = function; }
    void setEnablingPredicate(EnablingPredicate predicate) { m_predicate = predicate; }
    void setEnablingRole(int role);
    void setEnablingValue(int role, const QVariant &value);

    bool isEnabledForIndex(const QModelIndex &index, const OrvRenderOption &option) const;
    // The text box: the paint rectangle, lineCount() lines high when set,
    // shrunk to the text when the bounding rectangle depends on the index.
    QRect textRect(const OrvRenderOption &option, const QFont &font) const;
    const OrvStaticText &staticText() const { return m_staticText; }

protected:
    QString standardDisplayText(const QVariant &value, const OrvRenderOption &option) const;
    QPalette::ColorRole colorRole(const OrvRenderOption &option) const;
    QFont customizedFont(const QFont &font) const;
    void customizeFont(QPainter *painter) const;
    void restoreFont(QPainter *painter) const;
    void relayoutStaticText(const OrvRenderOption &option);
    int flagsForText(QPainter *painter, const QString &text, const QRect &box) const;
    QImage *backgroundImage() const;
    void paint(QPainter *painter, const OrvRenderOption &option, const QModelIndex &index, const QString &text) const;

private:
    void init();
    bool hasFontSettings() const;

    int m_textFlags = 0;
    int m_lineCount = -1;
    QPoint m_textOffset;
    QString m_fontFamily;
    int m_fontSize = 0;
    int m_fontWeight = 0;
    mutable QFont m_savedFont;
    QColor m_color;
    QPalette::ColorRole m_colorRole = QPalette::WindowText;
    QPalette::ColorRole m_highlightColorRole = QPalette::HighlightedText;
    QBrush m_backgroundBrush;
    QString m_backgroundImageUrl;
    QString m_dateTimeFormat;
    bool m_relativeDates = false;
    QList<int> m_additionalRoles;
    QString m_separator;
    QString m_pattern;
    bool m_eliding = false;
    bool m_uppercase = false;
    Qt::Alignment m_longTextAlignment;
    int m_enablingRole = -1;
    QVariant m_enablingValue;
    ConvertFunction m_convert = nullptr;
    EnablingPredicate m_predicate = nullptr;
    mutable OrvStaticText m_staticText;
};

#endif // ORVTEXTRENDERITEM_H
