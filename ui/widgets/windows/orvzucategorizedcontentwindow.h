#ifndef ORVZUCATEGORIZEDCONTENTWINDOW_H
#define ORVZUCATEGORIZEDCONTENTWINDOW_H

#include "widgets/orvzustandardbuttons.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QModelIndex>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <memory>

class OrvButtonBox;
class OrvRectDecorator;
class OrvZuCategoryPanel;
class OrvZuContentFrame;
class OrvZuHeaderWidget;
class OrvZuIconHint;
class QAbstractItemModel;
class QLabel;

// A category column on the left and, on the right under a header, one of
// several numbered content frames; each frame may have a detail widget and
// the window an action-button panel. States: 0 the category panel has the
// focus, 1 the active frame, 2 the active frame's detail widget is shown,
// focused and opened, 3 the action panel is shown and focused while the
// content keeps its row. Leaving state 0 selects the current category.
class OrvZuCategorizedContentWindow : public QWidget
{
    Q_OBJECT
    // Outline of the frame drawn around the current item of the content
    // frames: opaque items such as posters hide a frame without one.
    Q_PROPERTY(int contentSelectionFrameWidth READ contentSelectionFrameWidth WRITE setContentSelectionFrameWidth)
    // The most of the width, in per cent (25 to 55), that the category
    // column takes for its names; the content keeps the rest.
    Q_PROPERTY(int categoryColumnMaximum READ categoryColumnMaximum WRITE setCategoryColumnMaximum)
    // The least width the list keeps for its names beside a shown detail,
    // as long as the detail keeps its buttons whole; 0: a third of the room.
    Q_PROPERTY(int detailListMinimumWidth READ detailListMinimumWidth WRITE setDetailListMinimumWidth)
    // The band at the screen's foot kept clear for the key hints, which
    // show over it at each key; 0: only the safe area's margin.
    Q_PROPERTY(int keyHintHeight READ keyHintHeight WRITE setKeyHintHeight)
public:
    explicit OrvZuCategorizedContentWindow(QWidget *parent = nullptr);
    ~OrvZuCategorizedContentWindow() override;

    OrvZuCategoryPanel *categoryPanel() const;
    void setObjectNameToCategoryPanel(const QString &name);
    void setCategoryModel(QAbstractItemModel *model);
    QAbstractItemModel *categoryModel() const;
    void setSkipCategorySeparators(bool skip);

    // The window takes the frame (reparented, hidden until active).
    void setView(int number, OrvZuContentFrame *frame);
    OrvZuContentFrame *view(int number) const;
    void setContentModel(int number, QAbstractItemModel *model);
    // Hides the active frame and shows the one under the number; nothing
    // when it is already active or no frame has the number.
    void setActiveViewIndex(int number);
    // -1 without an active frame.
    int activeViewIndex() const;
    QAbstractItemModel *modelOfActiveView() const;
    // The detail widget of the active frame, or of the frame registered
    // last when none is active yet.
    void setDetailWidget(QWidget *widget);
    // The detail widget of view number; one widget may serve several views.
    void setDetailWidget(int number, QWidget *widget);
    bool detailWidgetAvailableForActiveView() const;
    QWidget *detailWidgetOfActiveView() const;

    OrvZuHeaderWidget *headerWidget() const;
    void setCategoryHeader(const QString &header, const QString &subHeader);
    void setContentHeader(const QString &text);
    void setContentSubHeader(const QString &text);
    void setShowCategoryInHeader(bool show);
    void setShowCounterInSubHeader(bool show);
    void setSubHeaderTextRole(int role);
    void setInfoText(const QString &text);
    void setInfoTextVisible(bool visible);
    bool isInfoTextVisible() const;
    void enableInfoHeader();
    void setInfoHeader(const QString &text);
    void setPixmapToInfoHeader(const QPixmap &pixmap);
    void setInfoHeaderVisible(bool visible);

    void enableAlphabeticSelector();
    void stickAlphabeticSelectorToCategory(int categoryId);
    void setAlphabeticSelectorVisible(bool visible);

    void setActionButtons(const QList<OrvZuStandardButtons::StandardButton> &buttons);
    OrvButtonBox *actionPanel() const;

    // The hints: left while the content has the focus and Left is offered;
    // right always with the category panel focused, else when offered.
    void enableArrowHints();
    void disableArrowHints();
    void setLeftKeyAvailable(bool available);
    void setRightKeyAvailable(bool available);
    OrvZuIconHint *leftArrowHint() const;
    OrvZuIconHint *rightArrowHint() const;

    void setState(int state);
    int state() const;

    QModelIndex currentCategoryIndex() const;
    QVariant currentCategoryId() const;
    QString currentCategoryName() const;
    void setCurrentCategoryIndex(const QModelIndex &index);
    void selectCurrentCategory();
    void setDontEmitCategorySelectedWhenInvisible(bool dontEmit);

    QModelIndex currentContentIndex() const;
    QModelIndex currentContentIndex(int number) const;
    void setCurrentContentIndex(const QModelIndex &index);
    void selectCurrentContentIndex();
    void scrollToCurrentContentIndex();
    // In this window's coordinates; empty without an active frame.
    QRect visualRect(const QModelIndex &index) const;
    bool isActiveViewEmpty() const;
    // The outline width of the active frame's selection frame; 0 without
    // an active frame or an outlined selection frame.
    int selectionFrameWidth() const;
    int contentSelectionFrameWidth() const;
    void setContentSelectionFrameWidth(int width);
    int categoryColumnMaximum() const;
    void setCategoryColumnMaximum(int percent);
    int detailListMinimumWidth() const;
    void setDetailListMinimumWidth(int width);
    int keyHintHeight() const;
    void setKeyHintHeight(int height);

public Q_SLOTS:
    void setActiveView(OrvZuContentFrame *frame);
    void setSubHeaderText(const QString &text);

Q_SIGNALS:
    void categorySelected(const QModelIndex &index);
    void alphabeticCategorySelected(const QModelIndex &index);
    void buttonClicked(int id);
    void activeModelReset();
    void activeModelLayoutChanged();

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutContents();
    void connectActiveModel();
    void updateArrowHints();
    void updateHeaderFromCategory();
    void onContentCurrentChanged(const QModelIndex &current);

    OrvZuCategoryPanel *m_panel;
    OrvZuHeaderWidget *m_header;
    QLabel *m_info;
    QLabel *m_infoHeader = nullptr;
    OrvButtonBox *m_actions;
    OrvZuIconHint *m_leftHint;
    OrvZuIconHint *m_rightHint;
    // Marks the current row of the category list.
    std::unique_ptr<OrvRectDecorator> m_selectionFrame;
    // Marks the current item of frames without a frame of their own.
    std::unique_ptr<OrvRectDecorator> m_contentSelectionFrame;
    QMap<int, QPointer<OrvZuContentFrame>> m_views;
    QMap<int, QPointer<QWidget>> m_details;
    QList<QMetaObject::Connection> m_modelConnections;
    QList<QMetaObject::Connection> m_categoryNames;
    int m_active = -1;
    int m_lastRegistered = -1;
    int m_state = 0;
    int m_columnMaximum = 40;
    int m_detailListMinimum = 0;
    int m_keyHintHeight = 0;
    bool m_arrowHints = false;
    bool m_leftAvailable = true;
    bool m_rightAvailable = true;
    bool m_infoVisible = false;
    bool m_showCategory = false;
    bool m_dontEmitInvisible = false;
};

#endif // ORVZUCATEGORIZEDCONTENTWINDOW_H
