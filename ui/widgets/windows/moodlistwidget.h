#ifndef MOODLISTWIDGET_H
#define MOODLISTWIDGET_H

#include <QtCore/QModelIndex>
#include <QtWidgets/QWidget>

class OrvListView;
class QAbstractItemModel;
class QLabel;

namespace Zu {

// The roulette's mood list: a header over the moods, drawn with the
// "MoodListRender" render. The list is the focus proxy; OK on a mood emits
// activated().
class MoodListWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MoodListWidget(QWidget *parent = nullptr);
    ~MoodListWidget() override;

    void setModel(QAbstractItemModel *model);
    QAbstractItemModel *model() const;
    void setHeaderText(const QString &text);
    QString headerText() const;
    OrvListView *listView() const;
    QModelIndex currentIndex() const;

    // The header over every mood row, so the owner can size the widget to
    // its list and centre it.
    QSize sizeHint() const override;

Q_SIGNALS:
    void activated(const QModelIndex &index);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutContents();

    QLabel *m_header;
    OrvListView *m_list;
};

} // namespace Zu

#endif // MOODLISTWIDGET_H
