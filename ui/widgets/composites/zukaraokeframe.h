#ifndef ZUKARAOKEFRAME_H
#define ZUKARAOKEFRAME_H

#include "widgets/orvzucontentframe.h"
#include "widgets/orvzustandardbuttons.h"

#include <memory>

class ZuListEditor;
class ZuListEditorController;

namespace Orv {
class KaraokePlaylistModel;
}

// A song list with the row editor over its current row: while the list
// has the focus the editor's buttons sit at the row's right end; Right
// opens the editor (a copy of the row over its buttons), MOVE puts it into
// moving, where Up and Down swap the song with its neighbour in the
// editable playlist, Return goes back to the buttons and Left gives the
// list its focus again. Presses of the editor's buttons come out as
// buttonPressed with the standard button id.
class ZuKaraokeFrame : public OrvZuContentFrame
{
    Q_OBJECT
public:
    explicit ZuKaraokeFrame(QWidget *parent = nullptr);
    ~ZuKaraokeFrame() override;

    // The render of the editor's copy of the row; not owned.
    void setEditorItemRender(OrvItemRender *render);
    // The playlist whose rows a move swaps; not owned, null for none.
    void setEditableModel(Orv::KaraokePlaylistModel *model);
    void setButtons(const QList<OrvZuStandardButtons::StandardButton> &buttons);
    void switchEditorToMovingState();
    // Places the editor over the current row again, for instance after the
    // row was removed.
    void updateEditorGeometry();

    ZuListEditor *listEditor() const;

Q_SIGNALS:
    void buttonPressed(int id);

protected:
    // After a style pass: the rows' styled sizes.
    void customEvent(QEvent *event) override;
    void layoutContents() override;

private:
    std::unique_ptr<ZuListEditorController> m_controller;
    ZuListEditor *m_editor;
    QMetaObject::Connection m_editableLayout;
    QMetaObject::Connection m_focusChanged;
};

#endif // ZUKARAOKEFRAME_H
