#include "tvscreens/widgets/zulisteditorcontroller.h"

#include "toolkit/orvlistview.h"
#include "toolkit/orvsubwindowmanager.h"
#include "vod/orvkaraokeplaylistmodel.h"
#include "widgets/zulisteditor.h"

#include <QtGui/QKeyEvent>

namespace {

// The list's own cursor move, which the view keeps to itself.
class ZuListEditorCursor : public OrvListView
{
public:
    static QModelIndex target(OrvListView *view, int action)
    {
        QModelIndex (OrvListView::*move)(CursorAction) = &ZuListEditorCursor::moveCursor;
        return (view->*move)(CursorAction(action));
    }
};

} // namespace

ZuListEditorController::ZuListEditorController(OrvListView *listView, ZuListEditor *editor)
    : m_listView(listView), m_editor(editor)
{
    if (listView)
        listView->installEventFilter(this);
    if (editor)
        editor->installEventFilter(this);
}

void ZuListEditorController::setEditableModel(Orv::KaraokePlaylistModel *model)
{
    m_model = model;
}

void ZuListEditorController::openEditor()
{
    if (!m_listView || !m_editor)
        return;
    m_listView->setCurrentItemVisible(false);
    m_editor->setStateWithoutFocus(ZuListEditor::Editing);
}

void ZuListEditorController::minimizeEditor()
{
    if (!m_listView || !m_editor)
        return;
    m_listView->setCurrentItemVisible(true);
    m_editor->setState(ZuListEditor::Compact);
}

int ZuListEditorController::keyToAction(int key)
{
    switch (key) {
    case Qt::Key_Up: return OrvListView::MoveUp;
    case Qt::Key_Down: return OrvListView::MoveDown;
    case ChannelUpKey: return OrvListView::MovePageUp;
    case ChannelDownKey: return OrvListView::MovePageDown;
    default: return OrvListView::NoMove;
    }
}

bool ZuListEditorController::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !m_listView || !m_editor)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (watched == m_listView) {
        if (key != Qt::Key_Right)
            return false;
        m_listView->setCurrentItemVisible(false);
        m_editor->setState(ZuListEditor::Editing);
        return true;
    }
    if (watched == m_editor)
        return editorKey(key);
    return false;
}

bool ZuListEditorController::editorKey(int key)
{
    const ZuListEditor::State state = m_editor->state();
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case ChannelUpKey:
    case ChannelDownKey: {
        const QModelIndex target = ZuListEditorCursor::target(m_listView, keyToAction(key));
        if (!target.isValid())
            return false;
        if (state == ZuListEditor::Moving) {
            const QModelIndex current = m_listView->currentIndex();
            if (!current.isValid())
                return false;
            if (m_model)
                m_model->swapRows(current.row(), target.row());
            return true;
        }
        m_listView->setCurrentIndex(target);
        return true;
    }
    case Qt::Key_Return:
        if (state != ZuListEditor::Moving)
            return false;
        m_editor->setState(ZuListEditor::Editing);
        return true;
    case Qt::Key_Left:
        if (state != ZuListEditor::Editing)
            return false;
        setFocusInSubWindow(m_listView);
        minimizeEditor();
        return true;
    default: return false;
    }
}

#include "moc_zulisteditorcontroller.cpp"
