#ifndef ORVBUTTONBOX_P_H
#define ORVBUTTONBOX_P_H

#include "toolkit/imagelistener.h"
#include "toolkit/orvbuttonbox.h"

#include <QtCore/QPointer>
#include <QtCore/QSharedPointer>
#include <QtCore/QVector>

class QImage;
class QPainter;

// Lays the box out again and repaints it when an icon it asked for arrives.
class UpdateAndRelayoutButtonBox : public ImageListener
{
public:
    explicit UpdateAndRelayoutButtonBox(OrvButtonBox *box);
    void onImageReady() override;
    QObject *target() const override;

private:
    QPointer<OrvButtonBox> m_box;
};

struct ButtonData
{
    QRect rect;
    OrvButton *button = nullptr; // not owned
    QPoint textPos;
    QPoint iconPos;
    bool enabled = true;
    QVariant userData;
    // The caption as drawn: shortened while the row is wider than the box;
    // null for the whole caption.
    QString shownText;
};

class OrvButtonBoxPrivate
{
public:
    OrvButtonBoxPrivate();
    virtual ~OrvButtonBoxPrivate();

    virtual void onClearButtons();
    virtual bool buttonHasText(int index) const;
    virtual void drawFrame(QPainter *painter, int index, bool selected);

    void initialize(OrvButtonBox *box, bool keepSizes);
    bool buttonHasIcon(int index) const;
    QImage *image(const QString &url) const;
    int innerSpacing(int index) const;
    // Of the whole caption, or of the caption as drawn when shown.
    QSize captionSize(int index, bool shown = false) const;
    QString shownText(int index) const;
    QSize iconSize(int index) const;
    int textureHeight() const;
    QSize buttonSize(int index, bool shown = false) const;
    QSize minimumSizeFor(Qt::Orientation orientation) const;
    void relayout();
    void placeButtons();
    // With includeCurrent, the current button's caption gives way too.
    bool shortenCaptions(bool includeCurrent);
    bool captionsShortened() const;
    void updateAll();
    void updateButton(int index);
    bool isSelectionShown(int index) const;
    QPalette::ColorGroup colorGroup(int index) const;
    void drawContent(QPainter *painter, int index, bool selected);
    bool moveCurrent(int step);

    static Orv::ImageAcceleration s_imageAcceleration;

    OrvButtonBox *q_ptr = nullptr;
    int currentIndex = -1;
    QVector<ButtonData> buttons;
    OrvButtonBox::Mode mode = OrvButtonBox::Mode_IconAndText;
    OrvButtonBox::SelectionShowMode selectionShowMode = OrvButtonBox::SelectionWithFocus;
    QPalette::ColorRole highlightedTextRole = QPalette::WindowText;
    QPalette::ColorRole textRole = QPalette::WindowText;
    Qt::Orientation orientation = Qt::Horizontal;
    int spacing = 0;
    int cornerRadius = 0;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    int buttonWidth = -1;
    int buttonHeight = -1;
    int buttonSpacing = 0;
    int buttonCornerRadius = 0;
    int buttonMinimumWidth = -1;
    // Set while a row too wide for the box is laid out: no least width.
    bool squeezed = false;
    OrvMargins buttonTextMargins;
    OrvMargins buttonIconMargins;
    Qt::Alignment buttonAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    QSharedPointer<ImageListener> imageListener;

    Q_DECLARE_PUBLIC(OrvButtonBox)
};

#endif // ORVBUTTONBOX_P_H
