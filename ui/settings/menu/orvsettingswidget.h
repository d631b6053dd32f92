#ifndef ORVSETTINGSWIDGET_H
#define ORVSETTINGSWIDGET_H

#include <QtCore/QModelIndex>
#include <QtWidgets/QWidget>

class QDateTime;
class QTime;
class OrvSettingsModel;
class OrvSettingsTreePage;
class OrvSettingsWidgetPrivate;
class OrvZuDateTimeDialog;
class OrvZuMenuWindow;

// The settings screen: a start page listing the tree's top-level entries
// with their icons, and the tree page that walks the chosen entry. It shows
// one page at a time and reports every choice, edit and exit as a signal
// with the item's index; the settings module decides what they do. Also
// owns the screen's clock and the time and date dialog of the settings
// actions. GUI thread only.
class OrvSettingsWidget : public QWidget
{
    Q_OBJECT
public:
    explicit OrvSettingsWidget(QWidget *parent = nullptr);
    ~OrvSettingsWidget() override;

    void setSettingsModel(OrvSettingsModel *model);

    // Modal. True when accepted; the dialog's value is written back either way.
    bool execTimeDialog(QTime *time, const QString &header);
    bool execDateTimeDialog(QDateTime *dateTime, const QString &header);

    OrvZuMenuWindow *startPage() const;
    OrvSettingsTreePage *treePage() const;
    OrvZuDateTimeDialog *dateTimeDialog() const;

Q_SIGNALS:
    void itemActivated(const QModelIndex &index);
    void itemDeactivated(const QModelIndex &index);
    void itemEdited(const QModelIndex &index);
    void startPageActivated(const QModelIndex &index);

public Q_SLOTS:
    void resetToInitialState();

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void customEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void onStartPageActivated(const QModelIndex &index);
    void onTreeWidgetRootActivated();

private:
    friend class OrvSettingsWidgetPrivate;
    OrvSettingsWidgetPrivate *d;
};

#endif // ORVSETTINGSWIDGET_H
