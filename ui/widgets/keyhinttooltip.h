#ifndef KEYHINTTOOLTIP_H
#define KEYHINTTOOLTIP_H

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>

class OrvConfig;
class OrvZuToolTip;
class QWidget;

namespace Zu {

// The key hints of the main window: one tool tip at the bottom of the
// window naming the remote-control keys that act on the current screen,
// each with the picture of its key. While the focused element (a focused
// list's current item) lies under the band there, the band goes to the
// window's top instead, for as long as that hides less of it. The tool tip
// is a child of the window and goes with it.
class KeyHintToolTip
{
public:
    // The row delay comes from "UI"/"toolTipHideDelay" of the configuration
    // (null: the tool tip's own).
    KeyHintToolTip(QWidget *window, OrvConfig *config);

    // Hides what is shown, then shows the (key code, text) pairs, hiding by
    // itself when autoHide is set. An empty list leaves it hidden.
    void show(const QList<QPair<int, QString>> &hints, bool autoHide);
    void hide();
    OrvZuToolTip *toolTip() const;

    // The picture of a key; empty for a key without one.
    static QString keyImage(int key);

private:
    class FocusWatch;
    OrvZuToolTip *m_toolTip;
    // Places the band again when the focus moves; a child of the tool tip.
    FocusWatch *m_focusWatch;
};

} // namespace Zu

#endif // KEYHINTTOOLTIP_H
