#ifndef ORVZUMESSAGEDIALOG_H
#define ORVZUMESSAGEDIALOG_H

#include <QtWidgets/QDialog>

class QLabel;
class QSpacerItem;
class OrvButton;
class OrvButtonBox;

// A message with a header and a row of buttons of its own (id and text).
// A pressed button closes the dialog and emits accepted(int) with its id;
// Home and Back reject.
class OrvZuMessageDialog : public QDialog
{
    Q_OBJECT
    // The room between the message and the buttons.
    Q_PROPERTY(int buttonSpacing READ buttonSpacing WRITE setButtonSpacing)
public:
    explicit OrvZuMessageDialog(QWidget *parent = nullptr);
    ~OrvZuMessageDialog() override;

    void setHeaderText(const QString &text);
    QString headerText() const;
    void setMessageText(const QString &text);
    QString messageText() const;
    void setMessageTextAlignment(Qt::Alignment alignment);
    void clearButtons();
    void addButton(int id, const QString &text);
    void setCurrentButton(int id);
    OrvButtonBox *buttonBox() const;
    int buttonSpacing() const;
    void setButtonSpacing(int spacing);

Q_SIGNALS:
    void accepted(int buttonId);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLabel *m_header;
    QLabel *m_message;
    QString m_messageText;
    OrvButtonBox *m_buttons;
    QSpacerItem *m_buttonGap;
    QList<OrvButton *> m_ownButtons;
};

#endif // ORVZUMESSAGEDIALOG_H
