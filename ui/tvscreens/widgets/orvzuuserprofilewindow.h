#ifndef ORVZUUSERPROFILEWINDOW_H
#define ORVZUUSERPROFILEWINDOW_H

#include <QtCore/QModelIndex>
#include <QtGui/QFont>
#include <QtWidgets/QWidget>

#include <memory>

class OrvListView;
class OrvZuUserProfileWindowPrivate;
class QAbstractItemModel;

// The profile choice of the home screen: a centred header over a row of
// the account's profiles ("UserProfileListView", the window's focus
// proxy). The list keeps the position and height the style gives it and
// takes the window's contents width. Tab and Backtab leave the window for
// its parent.
class OrvZuUserProfileWindow : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int contentsSpacing READ contentsSpacing WRITE setContentsSpacing)
    Q_PROPERTY(QFont headerFont READ headerFont WRITE setHeaderFont)
public:
    explicit OrvZuUserProfileWindow(QWidget *parent = nullptr);
    ~OrvZuUserProfileWindow() override;

    // Not owned.
    void setProfileModel(QAbstractItemModel *model);
    QModelIndex currentProfileIndex() const;
    void setCurrentProfileIndex(const QModelIndex &index);

    int contentsSpacing() const;
    void setContentsSpacing(int spacing);
    QFont headerFont() const;
    // Only stored: the next paint uses it.
    void setHeaderFont(const QFont &font);

    // Where the header text is drawn; its text.
    QRect headerRect() const;
    static QString headerText();
    OrvListView *profileList() const;

    // With a parent: the parent's full size.
    QSize sizeHint() const override;

protected:
    void customEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    std::unique_ptr<OrvZuUserProfileWindowPrivate> d_ptr;
    Q_DECLARE_PRIVATE(OrvZuUserProfileWindow)
};

#endif // ORVZUUSERPROFILEWINDOW_H
