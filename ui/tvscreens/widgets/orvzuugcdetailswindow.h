#ifndef ORVZUUGCDETAILSWINDOW_H
#define ORVZUUGCDETAILSWINDOW_H

#include "widgets/orvzudetailswindow.h"

#include <QtCore/QDateTime>
#include <QtGui/QFont>

class OrvZuUGCDetailswindowPrivate;

// The details of one user upload: its name (two lines of the header font),
// file size, state, upload date or progress bar while it uploads, the
// description, and the buttons to view, erase, upload again or cancel.
// Upload roles: 0 name, 2 size text, 3 date, 4 description, 9 state changed
// (field changes only), 10 uploading, 11 progress, 12 picture, 13 viewable,
// 14 may upload again, 15 state text. Follows the field changes of the
// upload shown, through its model's dataFieldChanged(QModelIndex,int).
class OrvZuUGCDetailswindow : public OrvZuDetailsWindow
{
    Q_OBJECT
    Q_PROPERTY(QFont headerFont READ headerFont WRITE setHeaderFont)
    Q_PROPERTY(int progressBarHeight READ progressBarHeight WRITE setProgressBarHeight)
    Q_PROPERTY(int progressBarCornerRadius READ progressBarCornerRadius WRITE setProgressBarCornerRadius)
    // The key hints' band at the screen's foot, which the buttons keep clear of.
    Q_PROPERTY(int keyHintHeight READ keyHintHeight WRITE setKeyHintHeight)
public:
    explicit OrvZuUGCDetailswindow(QWidget *parent = nullptr);
    ~OrvZuUGCDetailswindow() override;

    void setMovieName(const QString &name);
    void setSize(const QString &size);
    void setMovieDescription(const QString &description);
    // Written "dd.MM.yyyy".
    void setDateTime(const QDateTime &dateTime);
    // Repaints the bar; the value is read from the model when painting.
    void setUploadProgress(int progress);
    void clear();

    QString movieName() const;
    QString sizeText() const;
    QString fileSizeCaption() const;
    QString stateText() const;
    QString dateText() const;
    QString movieDescription() const;
    QRect nameRect() const;
    QRect dateRect() const;
    QRect progressBarRect() const;
    // Where the description may draw: whole lines down to the buttons.
    QRect descriptionRect() const;
    bool isProgressBarShown() const;

    QFont headerFont() const;
    void setHeaderFont(const QFont &font);
    int progressBarHeight() const;
    void setProgressBarHeight(int height);
    int progressBarCornerRadius() const;
    void setProgressBarCornerRadius(int radius);
    int keyHintHeight() const;
    void setKeyHintHeight(int height);

public Q_SLOTS:
    // Shown with the detail row's first button current and the main row
    // focused (the detail row when the main one is empty); the mode stays.
    void open() override;
    // For the upload shown: 11 repaints the progress, 9 rebuilds the
    // buttons and the state text. Other uploads' changes are ignored.
    void setMovieFieldData(const QModelIndex &index, int role);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void onContentIndexChanged(const QModelIndex &index) override;

private:
    Q_DECLARE_PRIVATE(OrvZuUGCDetailswindow)
};

#endif // ORVZUUGCDETAILSWINDOW_H
