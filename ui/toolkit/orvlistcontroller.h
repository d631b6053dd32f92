#ifndef ORVLISTCONTROLLER_H
#define ORVLISTCONTROLLER_H

#include <QtCore/QModelIndex>
#include <QtCore/QObject>

#include <memory>

class OrvAbstractItemView;
class OrvListControllerPrivate;
class QKeyEvent;

// The key handler of an item view: it filters the view's events, toggles
// the check state of a checkable current item on Return, and chooses the
// view's default current index. Screens may derive their own.
class OrvListController : public QObject
{
    Q_OBJECT
public:
    explicit OrvListController(QObject *parent = nullptr);
    ~OrvListController() override;

    OrvAbstractItemView *view() const;
    // Installs the controller as the view's event filter.
    void setView(OrvAbstractItemView *view);
    // True when the key was used.
    bool keyPressEvent(QKeyEvent *event);

    bool eventFilter(QObject *watched, QEvent *event) override;
    virtual void resetCurrentIndex();
    // The first enabled row under the view's root, column 0.
    virtual QModelIndex defaultCurrentIndex() const;

protected:
    OrvListController(OrvListControllerPrivate &dd, QObject *parent);
    std::unique_ptr<OrvListControllerPrivate> d_ptr;

private:
    Q_DECLARE_PRIVATE(OrvListController)
};

#endif // ORVLISTCONTROLLER_H
