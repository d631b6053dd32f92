#ifndef ZU_MULTISCREENVIEW_H
#define ZU_MULTISCREENVIEW_H

#include <QtCore/QModelIndex>
#include <QtWidgets/QWidget>

class OrvZuHeaderWidget;
class QStackedLayout;

namespace Zu {

class MultiScreenDeviceSettingsWidget;
class MultiScreenInputActivationWidget;
class MultiScreenListWidget;

// The device group view: a header and a sub-header over one page at a
// time: the device list, a device's settings or the activation entry. The
// screen hides the current page, makes another current and shows it; the
// view relays what is chosen on its pages. Sized to its contents, it
// places itself by its "custom_alignment" inside its parent.
class MultiScreenView : public QWidget
{
    Q_OBJECT
public:
    explicit MultiScreenView(QWidget *parent = nullptr);
    ~MultiScreenView() override;

    MultiScreenListWidget *listDeviceWidget() const;
    MultiScreenDeviceSettingsWidget *deviceSettingsWidget() const;
    MultiScreenInputActivationWidget *activationWidget() const;

    void setHeaderText(const QString &text);
    QString headerText() const;
    void setSubHeaderText(const QString &text);
    QString subHeaderText() const;
    OrvZuHeaderWidget *headerWidget() const;

    void hideCurrentWidget();
    // Null, or a widget that is none of the pages, is ignored.
    void setCurrentWidget(QWidget *page);
    QWidget *currentWidget() const;
    // Gives the current page the focus, lays the view out and shows it.
    void showCurrentWidget();

Q_SIGNALS:
    void deviceItemActivated(const QModelIndex &index);
    void actionItemActivated(const QModelIndex &index);
    void activationButtonPressed(int id);

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    OrvZuHeaderWidget *m_header;
    MultiScreenListWidget *m_list;
    MultiScreenDeviceSettingsWidget *m_settings;
    MultiScreenInputActivationWidget *m_activation;
    QStackedLayout *m_pages;
    QWidget *m_current = nullptr;
};

} // namespace Zu

#endif // ZU_MULTISCREENVIEW_H
