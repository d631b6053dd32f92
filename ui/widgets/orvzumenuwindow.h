#ifndef ORVZUMENUWINDOW_H
#define ORVZUMENUWINDOW_H

#include <QtCore/QMargins>
#include <QtCore/QModelIndex>
#include <QtWidgets/QWidget>

class QAbstractItemModel;
class QLabel;
class QListView;
class OrvRender;

// A window with a header and one menu list. The arrow keys move the
// selection in the list; the keys that open or leave belong to the module
// that shows the window.
class OrvZuMenuWindow : public QWidget
{
    Q_OBJECT
public:
    explicit OrvZuMenuWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~OrvZuMenuWindow() override;

    void setModel(QAbstractItemModel *model);
    QAbstractItemModel *model() const;
    void setHeaderText(const QString &text);
    QString headerText() const;
    // Invalid when the list has no current entry.
    QModelIndex currentIndex() const;
    void setCurrentIndex(const QModelIndex &index);
    QListView *listView() const;
    // The entries as tiles side by side, wrapping into rows: each shows
    // whole, with only its tile marked. As many tiles share a row as its
    // width holds; left and right step through them in order, across rows.
    void setEntriesAsTiles();
    // The render that draws and sizes the entries; null draws them plainly.
    // Not owned.
    void setItemRender(OrvRender *render);
    OrvRender *itemRender() const;
    // The width the entries are laid out in at the window's present size,
    // known before the list itself is resized.
    int entriesWidth() const;

Q_SIGNALS:
    // OK on an entry.
    void activated(const QModelIndex &index);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QMargins entryMargins() const;

    QLabel *m_header;
    QListView *m_list;
    QMargins m_layoutMargins;
};

#endif // ORVZUMENUWINDOW_H
