#ifndef ORVTEXTBROWSERWINDOW_H
#define ORVTEXTBROWSERWINDOW_H

#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvrenderwidget.h"
#include "widgets/orvzustandardbuttons.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QPair>
#include <QtCore/QVariant>

class OrvTextBrowser;

// One model row drawn by the render, a text below it that Up and Down page
// through, and numbered button boxes: box N belongs to text page N and
// shows (and takes the focus) while that page is on screen. Boxes are made
// on first use. The text avoids the render items given an area.
class OrvTextBrowserWindow : public OrvRenderWidget
{
    Q_OBJECT
    Q_PROPERTY(int areaSpacing READ areaSpacing WRITE setAreaSpacing)
    Q_PROPERTY(int focusFrameWidth READ focusFrameWidth WRITE setFocusFrameWidth)
public:
    explicit OrvTextBrowserWindow(QWidget *parent = nullptr);
    ~OrvTextBrowserWindow() override;

    // An unchanged text does nothing.
    void setText(const QString &text);
    QString text() const;
    void setTextWidgetObjectName(const QString &name);
    // The role of the shown row whose text the window shows; -1 for none.
    void setTextRole(int role);
    void setTextAlignment(Qt::Alignment alignment);
    void setAreaForRenderItem(const QString &item, Qt::Alignment alignment);
    // The gap the text keeps from those items (0 by default).
    void setAreaSpacing(int spacing);
    int areaSpacing() const;
    void setFrameWidth(int width);
    // A page without buttons takes the focus itself: a frame of this width
    // in the focus colour shows it (0, the default: none).
    void setFocusFrameWidth(int width);
    int focusFrameWidth() const;
    OrvTextBrowser *textBrowser() const;
    // The page shown, from 0.
    int currentPage() const;

    OrvButtonBox *buttonBox(int page);
    // Whether the box of the page was made.
    bool hasButtonBox(int page) const;
    void updateButtonBox(int page);
    void setStandardButtons(const QList<OrvZuStandardButtons::StandardButton> &buttons, int page);
    void setButtonMode(OrvButtonBox::Mode mode);
    void setButtonAlignment(Qt::Alignment alignment);
    // Where the row of buttons stands in its box's width (OrvButtonBox::setAlignment).
    void setButtonRowAlignment(Qt::Alignment alignment);
    // A row of buttons too wide for the window is stacked, each caption whole.
    void setButtonsStackedWhenNarrow(bool stacked);
    void installEventFilterToButtons(QObject *filter);

    void setContentIndex(const QModelIndex &index) override;
    // With stacking, wide enough for the widest caption whole.
    QSize minimumSizeHint() const override;
    // A card of its own over a screen: a readable column, tall enough for a
    // header, some lines of text and the buttons, inside its parent.
    QSize sizeHint() const override;

public Q_SLOTS:
    // The render's items move (styles, language, size): the text follows
    // the areas they reserve.
    void relayout() override;

Q_SIGNALS:
    void buttonClicked(int id);
    void buttonClicked(int id, const QVariant &userData);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void layoutContents();
    void updatePage();
    // The focus goes to the page's box while it has buttons, else to the
    // window itself.
    void updateFocusProxy();

    OrvTextBrowser *m_text;
    QMap<int, OrvButtonBox *> m_boxes;
    QList<QPair<QString, Qt::Alignment>> m_areas;
    QList<QObject *> m_filters;
    QString m_lastText;
    bool m_textSet = false;
    int m_textRole = -1;
    int m_frameWidth = 0;
    int m_areaSpacing = 0;
    int m_focusFrameWidth = 0;
    int m_page = 0;
    int m_scrollValue = 0;
    bool m_modeSet = false;
    OrvButtonBox::Mode m_mode = OrvButtonBox::Mode_TextOnly;
    Qt::Alignment m_buttonAlignment = Qt::AlignCenter;
    Qt::Alignment m_buttonRowAlignment = Qt::AlignLeft | Qt::AlignTop;
    bool m_stackNarrowButtons = false;
};

// The window of an offer document: black background, a frame of 5,
// 1000 x 600 on a high-definition interface (600 x 450 otherwise), the
// offer margins, centred over its parent.
OrvTextBrowserWindow *createOfferWindow(QWidget *parent);

#endif // ORVTEXTBROWSERWINDOW_H
