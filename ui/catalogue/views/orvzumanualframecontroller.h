#ifndef ORVZUMANUALFRAMECONTROLLER_H
#define ORVZUMANUALFRAMECONTROLLER_H

#include <QtCore/QModelIndex>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <memory>

class QWidget;
class OrvZuManualFrame;
class OrvZuManualFrameControllerPrivate;

// The help manual of the account: loads the list of sections into the
// manual frame, the parts of the section the user selects into its page,
// and plays the section's video on the frame's video button. Requests go
// through the platform client (OrvSDP::instance()); the video through the
// application controller. A section chosen while another one's parts
// load is loaded when that load ends. GUI thread only.
class OrvZuManualFrameController : public QObject
{
    Q_OBJECT
public:
    // The frame's video button.
    static const int PlayVideoButton = 95;

    explicit OrvZuManualFrameController(QObject *parent = nullptr);
    ~OrvZuManualFrameController() override;

    // Makes the frame on the widget; once.
    void initView(QWidget *parent);
    // Null before initView().
    OrvZuManualFrame *view() const;
    // Loads the sections when the account has a manual and none are there.
    void update();
    bool manualIsEmpty() const;
    QString currentSectionName() const;

Q_SIGNALS:
    // The list of sections was loaded anew.
    void manualChanged();
    void currentSectionChanged(const QString &name);
    // For the screen to connect; the manual sends no actions itself.
    void requestAction(const QString &action);

private Q_SLOTS:
    void onContentLoaded();
    void onButtonPressed(int id);
    void onCurrentSectionChanged(const QModelIndex &index);

private:
    std::unique_ptr<OrvZuManualFrameControllerPrivate> d;
};

#endif // ORVZUMANUALFRAMECONTROLLER_H
