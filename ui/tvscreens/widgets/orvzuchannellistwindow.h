#ifndef ORVZUCHANNELLISTWINDOW_H
#define ORVZUCHANNELLISTWINDOW_H

#include <QtCore/QModelIndex>
#include <QtWidgets/QWidget>

#include <memory>

class OrvListView;
class QLabel;
class OrvZuBaseChannelModel;
class OrvZuChannelListPrivate;
class OrvZuPipRenderWidget;
class ZuListEditor;

// The live-TV window's channel list: the channel tree as one list, a row
// editor beside the current row (add to or remove from the favourites, move
// a favourite) and, once the cursor has rested, a picture-in-picture preview
// of the current channel left of the list. Keys reach it only when the list
// or the editor leaves them; keys it does not use are ignored, so they go on
// to the parent. Until the first open() it handles no input at all.
//
// States of its controller: 0 closed, 1 browsing, 2 editing, 3 moving.
// Leaving the moving state stores the favourites' order (the model's
// submit()). The preview plays only a channel the profile may watch
// (role 10008) and that is subscribed (role 10009); other channels show the
// preview's layout without video. GUI thread only.
class OrvZuChannelListWindow : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int previewScreenMargin READ previewScreenMargin WRITE setPreviewScreenMargin)
    Q_PROPERTY(int previewSpacing READ previewSpacing WRITE setPreviewSpacing)
    Q_PROPERTY(int selectionFrameRadius READ selectionFrameRadius WRITE setSelectionFrameRadius)
    Q_PROPERTY(int selectionFrameWidth READ selectionFrameWidth WRITE setSelectionFrameWidth)
public:
    enum State {
        ClosedState = 0,
        BrowsingState = 1,
        EditingState = 2,
        MovingState = 3
    };
    // The controller's inputs besides key codes.
    enum Input {
        ValidIndexInput = 0,
        InvalidIndexInput = 1,
        MoveButtonInput = 2,
        PreviewDelayInput = 3,
        CursorMovedInput = 4
    };

    explicit OrvZuChannelListWindow(QWidget *parent = nullptr);
    ~OrvZuChannelListWindow() override;

    // Not owned.
    void setModel(OrvZuBaseChannelModel *model);
    OrvZuBaseChannelModel *model() const;

    void open();
    QModelIndex currentIndex() const;
    // Does nothing for the current channel, even as a row of the other branch.
    void setCurrentIndex(const QModelIndex &index);
    void updatePreviewPosition();

    int previewScreenMargin() const;
    void setPreviewScreenMargin(int margin);
    int previewSpacing() const;
    void setPreviewSpacing(int spacing);
    int selectionFrameRadius() const;
    void setSelectionFrameRadius(int radius);
    int selectionFrameWidth() const;
    void setSelectionFrameWidth(int width);

    // -1 before the first open().
    int state() const;
    OrvListView *listView() const;
    ZuListEditor *editor() const;
    // Says so in the list's place while the model has no channels.
    QLabel *emptyLabel() const;
    OrvZuPipRenderWidget *preview() const;
    // How long the cursor rests before the preview shows (600 ms).
    void setPreviewDelay(int milliseconds);
    int previewDelay() const;

public Q_SLOTS:
    void processState(int state);
    void onControllerStateExited(int state);
    void processControllerOutput(int output);
    void onCurrentChannelChanged(const QModelIndex &index);
    void processEditorButtonPress(int id);
    void onPreviewDelayExpired();

protected:
    void customEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<OrvZuChannelListPrivate> d;
};

#endif // ORVZUCHANNELLISTWINDOW_H
