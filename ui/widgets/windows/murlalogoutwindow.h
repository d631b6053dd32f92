#ifndef ZU_MURLALOGOUTWINDOW_H
#define ZU_MURLALOGOUTWINDOW_H

#include <QtCore/QModelIndex>
#include <QtWidgets/QWidget>

#include <memory>

class OrvListView;
class OrvRectDecorator;
class QAbstractItemModel;
class QIdentityProxyModel;
class QLabel;

namespace Zu {

// The menu of an account bound to the older video service: a header and a
// list of entries drawn by "SettingsTreePageRender". The entries' texts are
// translation ids and are shown translated. The list is the focus proxy;
// OK is left to whoever filters the window's keys (the list passes it up).
class MurlaLogoutWindow : public QWidget
{
    Q_OBJECT
public:
    explicit MurlaLogoutWindow(QWidget *parent = nullptr);
    ~MurlaLogoutWindow() override;

    // Not owned. The first row becomes current.
    void setModel(QAbstractItemModel *model);
    // The current row of the model given to setModel.
    QModelIndex currentIndex() const;
    QString headerText() const;
    OrvListView *listView() const;

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QLabel *m_header;
    std::unique_ptr<OrvRectDecorator> m_selectionFrame;
    OrvListView *m_list;
    QIdentityProxyModel *m_texts;
};

} // namespace Zu

#endif // ZU_MURLALOGOUTWINDOW_H
