#ifndef ZU_MULTISCREENDEVICESETTINGSWIDGET_H
#define ZU_MULTISCREENDEVICESETTINGSWIDGET_H

#include "widgets/windows/basemultiscreenwidget.h"

#include <QtCore/QModelIndex>

#include <memory>

class OrvListView;
class OrvRectDecorator;
class QAbstractItemModel;

namespace Zu {

class LoginPasswordInfoWidget;

// The settings page of one device: the list of its actions (drawn by
// "SettingsTreePageRender") and the account's activation number and code,
// each under its caption, with which another device joins the group. OK on
// an action emits activated(). The list is the focus proxy.
class MultiScreenDeviceSettingsWidget : public BaseMultiScreenWidget
{
    Q_OBJECT
public:
    explicit MultiScreenDeviceSettingsWidget(QWidget *parent = nullptr);
    ~MultiScreenDeviceSettingsWidget() override;

    // Not owned. The first row becomes current when none is.
    void setModel(QAbstractItemModel *model);
    QAbstractItemModel *model() const;
    QModelIndex currentIndex() const;
    void setActivationNumber(const QString &number);
    QString activationNumber() const;
    void setActivationCode(const QString &code);
    QString activationCode() const;
    void setActivationNumberCaption(const QString &text);
    void setActivationCodeCaption(const QString &text);
    OrvListView *listView() const;
    // The activation number and code under their captions.
    LoginPasswordInfoWidget *activationTable() const;

Q_SIGNALS:
    void activated(const QModelIndex &index);

private:
    std::unique_ptr<OrvRectDecorator> m_selectionFrame;
    OrvListView *m_list;
    LoginPasswordInfoWidget *m_activation;
};

} // namespace Zu

#endif // ZU_MULTISCREENDEVICESETTINGSWIDGET_H
