#ifndef ORVZUDETAILSWINDOW_P_H
#define ORVZUDETAILSWINDOW_P_H

#include "toolkit/orvmargins.h"
#include "widgets/orvzudetailswindow.h"

#include <QtCore/QModelIndex>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtGui/QImage>

class OrvButton;

// The parts of a details window; a window of a kind of content derives
// from it and lays its own parts out in relayout().
class OrvZuDetailsWindowPrivate
{
    Q_DECLARE_PUBLIC(OrvZuDetailsWindow)
public:
    OrvZuDetailsWindowPrivate();
    virtual ~OrvZuDetailsWindowPrivate();

    // Places the name, the poster, the three button rows and the scroll area.
    virtual void relayout();
    // Where a button row of the given room stands: its buttons, not its
    // margins, in that room.
    QRect buttonRowRect(const OrvButtonBox *box, int left, int top, int width, int height) const;
    // Button rows too wide beside the poster take the whole width; the
    // poster moves down beside the information.
    void widenButtonRows();
    // The main row in a column of equal widths, or side by side again.
    void stackMainButtons(bool column);
    // Scrolls the information by one step (up when negative).
    virtual void scrollPositions(int steps);
    // Scrolls to the next stop down (or up when negative), or to the end.
    void scrollToStop(const QList<int> &stops, int steps);

    void init();
    // Whether a picture comes through the image storage (an address)
    // rather than from the resources or a plain file.
    static bool isRemoteImage(const QString &url);
    // The picture when it is at hand, null while it loads.
    QImage image(const QString &url) const;
    OrvRenderLabel *createNameLabel();
    void onButtonPressed(int id, const QVariant &userData);

    OrvZuDetailsWindow *q_ptr = nullptr;
    OrvRenderLabel *nameLabel = nullptr;
    OrvButtonBox *mainButtonBox = nullptr;
    OrvButtonBox *detailButtonBox = nullptr;
    OrvButtonBox *scrollButtonBox = nullptr;
    OrvGui::OrvSimpleScrollArea *scrollArea = nullptr;
    int contentsSpacing = 16;
    int buttonRowSpacing = 8;
    QRect posterRect;
    // A window of a kind of content may shrink it for a small screen.
    QSize posterSize = QSize(240, 340);
    // Whether a window too narrow for the poster beside its buttons leaves
    // the poster out (a card placed beside a list).
    bool posterGivesWay = false;
    // Whether the main row stands in a column where its captions cannot all
    // stand whole side by side: the window's least width counts the column.
    bool mainButtonsStack = false;
    // The main row's least button width as the style set it, while the
    // buttons stand in a column of equal widths.
    int styledButtonMinimumWidth = 0;
    // The rows' least width the window that places this one last heard of.
    int announcedRowsWidth = -1;
    QString accessLevelText;
    bool locked = false;
    QString posterUrl;
    // Whether the last paint drew the poster picture, and where: in its
    // own proportions, at the top of the poster's place.
    bool posterDrawn = false;
    QRect posterShownRect;
    QString lockUrl;
    QString backgroundUrl;
    OrvZuDetailsWindow::Mode mode = OrvZuDetailsWindow::ButtonsMode;
    int scrollModeButton = -1;
    // Persistent: a row that leaves its model leaves the card without a row.
    QPersistentModelIndex contentIndex;
};

#endif // ORVZUDETAILSWINDOW_P_H
