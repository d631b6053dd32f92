#ifndef ZUMULTILANGUGETEXTBROWSERWINDOW_H
#define ZUMULTILANGUGETEXTBROWSERWINDOW_H

#include "widgets/orvzustandardbuttons.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <memory>

class OrvButtonBox;
class OrvTextBrowser;

namespace Zu {

class ZuMultilangugeTextBrowserWindowPrivate;

// One text in two languages: two scrolling panes side by side over a row
// of standard buttons. When both texts are set the shorter one is padded
// to the height of the longer, so Up, Down, Page Up and Page Down scroll
// both panes in step and the translations stay side by side. The focus is
// on the button row; a pressed button is reported as buttonClicked(id).
// The panes show whole lines only. The frame is drawn in the palette's Mid
// colour inside the edge, the background in its Window colour.
class ZuMultilangugeTextBrowserWindow : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int frameWidth READ frameWidth WRITE setFrameWidth)
    Q_PROPERTY(int paneSpacing READ paneSpacing WRITE setPaneSpacing)

public:
    explicit ZuMultilangugeTextBrowserWindow(QWidget *parent = nullptr);
    ~ZuMultilangugeTextBrowserWindow() override;

    // An empty second text leaves only the first pane.
    void setText(const QString &first, const QString &second);
    // The texts as given, without the padding.
    QString firstText() const;
    QString secondText() const;
    void setStandardButtons(const QList<OrvZuStandardButtons::StandardButton> &buttons);
    int frameWidth() const;
    void setFrameWidth(int width);
    // The gap between the panes, so the first pane's scroll bar keeps clear
    // of the second text.
    int paneSpacing() const;
    void setPaneSpacing(int spacing);

    OrvTextBrowser *firstBrowser() const;
    OrvTextBrowser *secondBrowser() const;
    OrvButtonBox *buttonBox() const;

Q_SIGNALS:
    void buttonClicked(int id);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void evenHeights();
    void trimPanes();

    std::unique_ptr<ZuMultilangugeTextBrowserWindowPrivate> d;
};

} // namespace Zu

#endif // ZUMULTILANGUGETEXTBROWSERWINDOW_H
