#ifndef ZULISTEDITORCONTROLLER_H
#define ZULISTEDITORCONTROLLER_H

#include <QtCore/QObject>
#include <QtCore/QPointer>

class OrvListView;
class ZuListEditor;

namespace Orv {
class KaraokePlaylistModel;
}

// The keys of reordering a list with the row editor: Right on the list
// opens the editor; on the editor Up, Down and the channel keys move the
// list's cursor, or, while moving (state 2), swap the current row with its
// neighbour in the playlist; Return ends the move and Left gives the list
// back its focus. Keys it does not use pass on. Nothing is owned.
class ZuListEditorController : public QObject
{
    Q_OBJECT
public:
    // Remote-control key codes of the channel keys.
    static constexpr int ChannelUpKey = 0x01010006;
    static constexpr int ChannelDownKey = 0x01010007;

    // Watches the keys of both.
    ZuListEditorController(OrvListView *listView, ZuListEditor *editor);

    // Null until set: a move then swaps nothing.
    void setEditableModel(Orv::KaraokePlaylistModel *model);

    // The editor over the current row, without the focus.
    void openEditor();
    // Only the editor's buttons remain; the list draws its current row.
    void minimizeEditor();

    bool eventFilter(QObject *watched, QEvent *event) override;

    // The list's cursor move for a key (OrvListView::CursorAction); 0 for none.
    static int keyToAction(int key);

private:
    bool editorKey(int key);

    QPointer<OrvListView> m_listView;
    QPointer<ZuListEditor> m_editor;
    QPointer<Orv::KaraokePlaylistModel> m_model;
};

#endif // ZULISTEDITORCONTROLLER_H
