#ifndef ORVZUCOUNTDOWNDIALOG_H
#define ORVZUCOUNTDOWNDIALOG_H

#include <QtWidgets/QDialog>

#include <memory>

class QLabel;
class QTimer;
class OrvButton;
class OrvButtonBox;

// A dialog that counts seconds down under its text and offers one button
// (its caption a text id translated in this class's context). At zero it emits countIsOver() and, when set to, closes
// as rejected. Home and Back reject; the button accepts and emits
// accepted(int) with its id.
class OrvZuCountdownDialog : public QDialog
{
    Q_OBJECT
public:
    OrvZuCountdownDialog(int seconds, int buttonId, const char *buttonTextId, QWidget *parent = nullptr);
    ~OrvZuCountdownDialog() override;

    void setHeaderText(const QString &text);
    QString headerText() const;
    void setText(const QString &text);
    QString text() const;
    void setRejectOnTimeout(bool reject);
    int secondsLeft() const;
    OrvButtonBox *buttonBox() const;
    void retranslate();
    // Starts the count from the full time without showing the dialog (for
    // exec()).
    void restartCount();

    // Shortens the second for tests: the dialog ticks every ms instead.
    static void setTickIntervalForTest(int ms);

public Q_SLOTS:
    // Starts the count from the full time and shows the dialog.
    void startCountdown();

Q_SIGNALS:
    void countIsOver();
    void accepted(int buttonId);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void done(int result) override;

private:
    void updateCountText();
    void tick();

    int m_seconds;
    int m_left;
    const char *m_buttonTextId;
    std::unique_ptr<OrvButton> m_button;
    bool m_rejectOnTimeout = false;
    QLabel *m_header;
    QLabel *m_text;
    QLabel *m_count;
    OrvButtonBox *m_buttons;
    QTimer *m_timer;
};

#endif // ORVZUCOUNTDOWNDIALOG_H
