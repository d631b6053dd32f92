#ifndef ORVZUMESSAGEDETAILSWINDOW_H
#define ORVZUMESSAGEDETAILSWINDOW_H

#include "widgets/orvzudetailswindow.h"
#include "widgets/orvzustandardbuttons.h"

#include <QtCore/QList>

class QLabel;
class OrvZuMessageDetailsWindowPrivate;

// The details window of an operator message: its title, picture, creation
// time and text. Mode 0 is the message page with the main and the details
// rows of buttons; MESSAGE_DETAILS switches to mode 1, where the whole text
// scrolls, and BACK returns to mode 0. Other buttons are reported.
class OrvZuMessageDetailsWindow : public OrvZuDetailsWindow
{
    Q_OBJECT
public:
    enum MessageRole {
        TitleRole = 0,
        TextRole = 33,
        ImageRole = 40,
        ImageVisibleRole = 42,
        CreationTimeRole = 43
    };

    explicit OrvZuMessageDetailsWindow(QWidget *parent = nullptr);
    ~OrvZuMessageDetailsWindow() override;

    void setMessageIndex(const QModelIndex &index);
    // The details row; its current button is the one setCurrentButton and
    // currentButton address.
    void setDetailsButtons(const QList<OrvZuStandardButtons::StandardButton> &buttons);
    // The main row, hidden while empty.
    void setMainButtons(const QList<OrvZuStandardButtons::StandardButton> &buttons);
    void setCurrentButton(int id);
    int currentButton() const;

    QString messageText() const;
    QString creationTimeText() const;
    bool isImageShown() const;
    QLabel *textLabel() const;

public Q_SLOTS:
    // Shows the role again while the window is visible.
    void setMessageFieldData(const QModelIndex &index, int role);
    // Shows the window in the mode it is in.
    void open() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Q_DECLARE_PRIVATE(OrvZuMessageDetailsWindow)
};

#endif // ORVZUMESSAGEDETAILSWINDOW_H
