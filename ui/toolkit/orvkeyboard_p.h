#ifndef ORVKEYBOARD_P_H
#define ORVKEYBOARD_P_H

#include "toolkit/orvkeyboard.h"

#include <QtCore/QMultiHash>
#include <QtCore/QPair>
#include <QtCore/QPoint>
#include <QtGui/QFont>

class OrvRectDecorator;
class OrvRenderOption;
class QPainter;

class OrvKeyboardPrivate
{
public:
    OrvKeyboardPrivate();
    virtual ~OrvKeyboardPrivate();

    virtual void drawButton(QPainter *painter, const ButtonItem &item, bool selected);
    virtual void drawButtonBackground(QPainter *painter, const ButtonItem &item);
    virtual void drawFrame(QPainter *painter, const ButtonItem &item);

    void addItem(const OrvKeyboardButton &button, int fixedWidth, int columnSpan, int rowSpan);
    bool isEnabled(int index) const;
    int buttonWidth(const ButtonItem &item) const;
    void relayout();
    void placeKeys(int keyHeight);
    void fitKeyFont();
    void layoutIfNeeded();
    OrvRenderOption buttonOption(const ButtonItem &item) const;
    QRect visualRect(int index) const;
    bool setSelectedIndex(int index);
    bool moveSelection(int direction);
    bool tryMoveSelection(int direction);
    int findEnabledButton(const QList<int> &candidates, int direction) const;
    void recordMove(int from, int to, int direction);
    void removeTrack(int from, int direction);
    QSize textIconSize(const QSize &text, const QSize &icon) const;

    static int opposite(int direction);

    OrvKeyboard *q_ptr = nullptr;
    int currentIndex = -1;
    int previousIndex = -1;
    // The key asked for (column, row) until the keys are first shown.
    QPoint pendingCurrent{-1, -1};
    QMultiHash<int, QPair<int, int>> moveTrack; // index -> (direction, target)
    int buttonHeight = 0;
    int maxColumnCount = 0;
    int buttonRadius = 0;
    int buttonSpacing = 3;
    int buttonTextSpacing = 2;
    Orv::Anchor textAnchor = Orv::AnchorBottom;
    QList<ButtonItem> buttons;
    QList<int> rowBreaks;
    OrvKeyboardButton::ButtonGroups enabledGroups = OrvKeyboardButton::ButtonGroups(~0);
    OrvDecorator *selectedFrame = nullptr;
    // The keyboard's own frame, rounded as its keys; null once replaced.
    OrvRectDecorator *ownFrame = nullptr;
    bool needsLayout = false;
    // The widget's font, smaller where a letter is wider than its key.
    QFont keyFont;
    bool widened = false;
    qint64 moveTime = -1; // uptime of the last handled arrow key
    OrvKeyboard::ButtonSearchFlags searchFlags;

    Q_DECLARE_PUBLIC(OrvKeyboard)
};

#endif // ORVKEYBOARD_P_H
