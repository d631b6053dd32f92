#ifndef ZUEPGSCROLLABLEWIDGET_H
#define ZUEPGSCROLLABLEWIDGET_H

#include "toolkit/orvsimplescrollarea.h"

#include <QtCore/QList>
#include <QtCore/QModelIndex>
#include <QtGui/QTextLayout>
#include <QtWidgets/QWidget>

#include <memory>

// The information of the programme details window, inside its scroll area:
// a status line (the time left to the start, or a progress bar while the
// programme runs, nothing once it has ended) over the description.
// Programme roles: 36 progress, 37 description, 42 seconds to the start,
// 44 running, 46 ended.
class ZuEpgScrollableWidget : public QWidget, public OrvGui::OrvLineStops
{
    Q_OBJECT
    Q_PROPERTY(int contentsSpacing READ contentsSpacing WRITE setContentsSpacing)
    Q_PROPERTY(int progressBarHeight READ progressBarHeight WRITE setProgressBarHeight)
    Q_PROPERTY(int progressBarCornerRadius READ progressBarCornerRadius WRITE setProgressBarCornerRadius)
public:
    // What the status line shows.
    enum Status {
        NoStatus = 0,
        TimeStatus = 1,
        ProgressStatus = 2
    };

    explicit ZuEpgScrollableWidget(QWidget *parent = nullptr);
    ~ZuEpgScrollableWidget() override;

    QModelIndex contentIndex() const;
    void setContentIndex(const QModelIndex &index);
    bool isProgramInProgress() const;
    void setProgramInProgress(bool inProgress);
    void setTimeBeforeProgram(int seconds);
    // Taken when nothing is shown, when empty, or for the programme shown:
    // a late description of another programme does not replace this one.
    void setProgramDescription(const QString &text, const QModelIndex &index);
    QString programDescription() const;
    // The text drawn in the description's place: the description, or a
    // word that the programme has none.
    QString shownDescription() const;
    // Hours and minutes of the seconds; a time already past counts as 0.
    QString timeText(int seconds) const;

    QString statusText() const;
    QList<QTextLayout::FormatRange> statusFormats() const;
    Status status() const;
    QRect statusRect() const;
    QRect progressBarRect() const;
    QRect descriptionRect() const;

    int contentsSpacing() const;
    void setContentsSpacing(int spacing);
    int progressBarHeight() const;
    void setProgressBarHeight(int height);
    int progressBarCornerRadius() const;
    void setProgressBarCornerRadius(int radius);

    QSize sizeHint() const override;
    // The description's line tops (the status line is above the first).
    QList<int> lineStops() const override;

protected:
    void customEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Status and time to the start, read again from the content index.
    void followContentStatus();
    void ensureLayout() const;
    void layoutTexts();
    void relayout();

    struct Private;
    std::unique_ptr<Private> d;
};

#endif // ZUEPGSCROLLABLEWIDGET_H
