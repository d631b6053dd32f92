#ifndef ORVPLAYERSETTINGSWIDGET_H
#define ORVPLAYERSETTINGSWIDGET_H

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <memory>

class OrvButtonBox;
class OrvPlayerSettingsWidgetPrivate;
class QLabel;

// The panel of the player settings: a header, one page shown at a time
// (the category list or the list of one category) and a CLOSE button
// below. Up and Down move between page and button; the panel keeps every
// key from the screen behind it.
class OrvPlayerSettingsWidget : public QWidget
{
    Q_OBJECT
public:
    explicit OrvPlayerSettingsWidget(QWidget *parent = nullptr);
    ~OrvPlayerSettingsWidget() override;

    void addView(int index, QWidget *view);
    void setCurrentViewIndex(int index);
    QWidget *currentView() const;
    // The header: the default title, then " / " and the text when it is
    // not empty.
    void setText(const QString &text);
    QString headerText() const;
    OrvButtonBox *buttonBox() const;
    // Shows the panel with its current page focused.
    void dizShow();

Q_SIGNALS:
    void buttonPressed(int id);
    void playerSettingsLanguageChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void relayout();

    std::unique_ptr<OrvPlayerSettingsWidgetPrivate> d;
};

#endif // ORVPLAYERSETTINGSWIDGET_H
