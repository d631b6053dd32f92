#ifndef FORMATTEDNUMBEREDIT_H
#define FORMATTEDNUMBEREDIT_H

#include <QtCore/QChar>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <QtWidgets/QWidget>

// Entry of a fixed number of decimal digits (a phone number, a code) with
// the remote control. The mask is shown with each placeholder character
// replaced, from the left, by the digits entered so far. Digits are only
// appended at the end and removed from the end; there is no cursor.
//
// Keys "0" to "9" append a digit; Delete and Left remove the last one. A
// key the entry does not use (Backspace, Left on an empty entry, a digit on
// a full one) is left unaccepted for the parent, e.g. for navigation.
class FormattedNumberEdit : public QWidget
{
    Q_OBJECT
public:
    explicit FormattedNumberEdit(QWidget *parent);
    ~FormattedNumberEdit() override;

    // Clears the digits silently; no repaint.
    void setFormat(const QString &format, const QChar &placeholder);
    QString format() const;
    QChar placeholder() const;

    QString formattedText() const;
    QString enteredText() const;
    bool hasEmptyPlaceholders() const;

    // Off: keys pass to the parent; entering digits from code still works.
    void setInputEnabled(bool enabled);
    bool isInputEnabled() const;

    void clearEnteredText();
    // All or nothing: false, and no change, when the digits do not all fit
    // or one lies outside 0 to 9.
    bool enterDigits(const QVector<int> &digits);
    bool enterDigit(int digit);
    bool removeLastEnteredDigit();

Q_SIGNALS:
    void textChanged();
    // After every digit key, while input is enabled, once the entry is full.
    void inputFinished();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QVector<int> m_digits;
    QString m_format;
    QChar m_placeholder;
    int m_placeholderCount = 0;
    bool m_inputEnabled = true;
};

#endif // FORMATTEDNUMBEREDIT_H
