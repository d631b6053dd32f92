#ifndef STARTSCREENSHOTS_H
#define STARTSCREENSHOTS_H

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>

class QWidget;

namespace Zu {

class ApplicationController;

// Pictures of the main window while the start chain runs, for people to
// look at: one PNG at each load-state change and each window or dialog
// shown (dialogs drawn over the main window where they stand), numbered in
// order in the folder. With exitWhenPaused the program quits with status 0
// once the chain waits for the user, stops or shows its first screen, after
// a last picture.
class StartScreenshots : public QObject
{
    Q_OBJECT
public:
    StartScreenshots(QWidget *window, ApplicationController *controller, const QString &folder, bool exitWhenPaused,
                     QObject *parent = nullptr);
    ~StartScreenshots() override;

    // The main window with the visible dialogs over it, saved as
    // "<nn>-<what>.png"; false when the file cannot be written.
    bool save(const QString &what);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void saveLater(const QString &what, int delayMs = 0);
    void saveLastAndExit(const QString &what);

    QPointer<QWidget> m_window;
    QString m_folder;
    bool m_exitWhenPaused;
    bool m_exiting = false;
    int m_count = 0;
};

} // namespace Zu

#endif // STARTSCREENSHOTS_H
