#ifndef ORVZUEPGDETAILSWINDOW_H
#define ORVZUEPGDETAILSWINDOW_H

#include "widgets/orvzudetailswindow.h"

class OrvRenderWidget;
class OrvZuEPGDetailsWindowPrivate;
class ZuEpgScrollableWidget;

// The details of one programme of the guide: poster, name, the status line
// and description (scrolled in mode 1, reached through ABOUT_PROGRAM), the
// programme's signs under the poster, and the programme's buttons built
// from its roles (1 poster, 70 access allowed, 72 access level name, 10009
// channel subscribed, and those of the EPG button set-ups).
class OrvZuEPGDetailsWindow : public OrvZuDetailsWindow
{
    Q_OBJECT
public:
    explicit OrvZuEPGDetailsWindow(QWidget *parent = nullptr);
    ~OrvZuEPGDetailsWindow() override;

    void setProgramInProgress(bool inProgress);
    void setTimeBeforeProgram(int seconds);
    void setProgramDescription(const QString &text, const QModelIndex &index);
    // No picture, no description, not running, starting now.
    void clear();

    ZuEpgScrollableWidget *scrollWidget() const;
    OrvRenderWidget *signsWidget() const;

public Q_SLOTS:
    // A field of a programme changed: a description is offered to the
    // scroll widget; other fields of the programme shown rebuild the
    // buttons with the changed field's button current. Other programmes'
    // fields are ignored.
    void setProgramFieldData(const QModelIndex &index, int role);

protected:
    void onContentIndexChanged(const QModelIndex &index) override;

private:
    Q_DECLARE_PRIVATE(OrvZuEPGDetailsWindow)
};

#endif // ORVZUEPGDETAILSWINDOW_H
