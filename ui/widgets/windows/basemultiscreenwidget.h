#ifndef ZU_BASEMULTISCREENWIDGET_H
#define ZU_BASEMULTISCREENWIDGET_H

#include <QtWidgets/QWidget>

class QLabel;
class QVBoxLayout;

namespace Zu {

// A page of the device group view: a description text on top and the
// page's own contents below it. Descriptions carry device names from the
// platform and are shown as plain text.
class BaseMultiScreenWidget : public QWidget
{
    Q_OBJECT
public:
    explicit BaseMultiScreenWidget(QWidget *parent = nullptr);
    ~BaseMultiScreenWidget() override;

    void setDescription(const QString &text);
    QString description() const;

protected:
    // Where a page puts its contents, under the description.
    QVBoxLayout *contentLayout() const;

private:
    QLabel *m_description;
    QVBoxLayout *m_content;
};

} // namespace Zu

#endif // ZU_BASEMULTISCREENWIDGET_H
