#ifndef ORVSETTINGSTREEPAGE_H
#define ORVSETTINGSTREEPAGE_H

#include <QtCore/QModelIndex>
#include <QtWidgets/QWidget>

class OrvListView;
class OrvSettingsModel;
class OrvSettingsTreePagePrivate;
class OrvZuAlphaNumericKeyboardPanel;
class OrvZuHeaderWidget;

// Walks one start-page entry's subtree level by level: the list shows the
// children of the current level, the header names the entry and the path
// below it, and values are typed on the on-screen keyboard. The page only
// navigates and reports: every choice, edit and exit is a signal with the
// item's index. Right opens like OK; Left, Home and Back climb one level,
// and Back on the entry's own level emits rootActivated(). Keys the page
// does not use go on to the parent widgets. GUI thread only.
class OrvSettingsTreePage : public QWidget
{
    Q_OBJECT
public:
    explicit OrvSettingsTreePage(QWidget *parent = nullptr);
    ~OrvSettingsTreePage() override;

    void setSettingsModel(OrvSettingsModel *model);
    // False, and nothing changes, when the model refuses to open the entry.
    bool setRootIndex(const QModelIndex &index);

    OrvListView *listView() const;
    OrvZuHeaderWidget *headerWidget() const;
    OrvZuAlphaNumericKeyboardPanel *keyboardPanel() const;

Q_SIGNALS:
    void rootActivated();
    void itemActivated(const QModelIndex &index);
    void itemDeactivated(const QModelIndex &index);
    void itemEdited(const QModelIndex &index);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void customEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void onActivated(const QModelIndex &index);
    void onDeactivated(const QModelIndex &index);
    void onKeyboardInputFinished(const QString &text);

private:
    friend class OrvSettingsTreePagePrivate;
    OrvSettingsTreePagePrivate *d;
};

#endif // ORVSETTINGSTREEPAGE_H
