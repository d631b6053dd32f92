#ifndef ORVZUCONTENTINFOFRAME_H
#define ORVZUCONTENTINFOFRAME_H

#include "widgets/orvzucontentframe.h"

class OrvRenderWidget;

// A content frame with an information panel on its right: the widget
// shows the details of the list's selected row. It is given the model
// (its setModel slot, when it has one) and each selected index (its
// setContentIndex slot), or each current index while the list has no
// automatic selection (a negative autoSelectionDelay); a render widget
// also gets the frame's dataFieldChanged as updateDataField.
class OrvZuContentInfoFrame : public OrvZuContentFrame
{
    Q_OBJECT
    // The information panel's width; the style gives it by screen size.
    Q_PROPERTY(int infoWidgetWidth READ infoWidgetWidth WRITE setInfoWidgetWidth)
    // The panel is put away where the list would keep less room than this
    // for its names (0: never); the style gives it for small screens.
    Q_PROPERTY(int minimumListWidth READ minimumListWidth WRITE setMinimumListWidth)
    // The gap between the list and the panel beside it; the style gives it.
    Q_PROPERTY(int infoWidgetSpacing READ infoWidgetSpacing WRITE setInfoWidgetSpacing)
public:
    explicit OrvZuContentInfoFrame(QWidget *parent = nullptr);
    ~OrvZuContentInfoFrame() override;

    // Reparented into the frame and shown.
    void setInfoWidget(QWidget *widget);
    QWidget *infoWidget() const;
    void setInfoRenderWidget(OrvRenderWidget *widget);
    OrvRenderWidget *infoRenderWidget() const;
    void setInfoWidgetWidth(int width);
    int infoWidgetWidth() const;
    void setMinimumListWidth(int width);
    int minimumListWidth() const;
    void setInfoWidgetSpacing(int spacing);
    int infoWidgetSpacing() const;
    void setDataToInfoWidget(const QModelIndex &index);
    // A panel covered by something else (a card beside the list) is put
    // away; the list takes its room meanwhile.
    void setInfoWidgetCovered(bool covered);
    // A panel with nothing to show (beside an empty list) is put away too.
    void setInfoWidgetHidden(bool hidden);
    // A new current row stops the information widget's animation.
    void enableInfoAnimation();

protected:
    void layoutContents() override;
    // The information panel has nothing to show beside an empty list.
    void emptyTextShownChanged(bool shown) override;

private:
    QPointer<QWidget> m_info;
    QPointer<OrvRenderWidget> m_renderInfo;
    int m_infoWidth = 400;
    int m_minimumListWidth = 0;
    int m_infoSpacing = 0;
    bool m_infoCovered = false;
    bool m_emptyShown = false;
    bool m_infoHidden = false;
};

#endif // ORVZUCONTENTINFOFRAME_H
