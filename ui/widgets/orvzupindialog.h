#ifndef ORVZUPINDIALOG_H
#define ORVZUPINDIALOG_H

#include "account/orvpinprompt.h"

#include <QtWidgets/QDialog>

class QLabel;
class OrvLineEdit;

// The shared PIN dialog: a header (the prompt's first line; the lines after
// it are a hint under it), a masked entry field and a line that says the
// last entry was wrong. The field takes the remote's digit keys
// (no on-screen keyboard); Return accepts the typed text, Home and Back
// reject. It stands in the middle of its parent's window. It is the program's PIN prompt: it hands the typed text to
// the PIN check and never holds the right PIN; the field is emptied as
// soon as an answer leaves.
class OrvZuPinDialog : public QDialog, public OrvPinPrompt
{
    Q_OBJECT
public:
    explicit OrvZuPinDialog(QWidget *parent = nullptr);
    ~OrvZuPinDialog() override;

    std::optional<QString> askPin(const QString &header, bool retry) override;
    // Sets the header and hint and the wrong-entry line and empties the field.
    // headerText() gives the whole prompt back.
    void preparePrompt(const QString &header, bool retry);

    QString headerText() const;
    bool isWrongEntryShown() const;
    OrvLineEdit *lineEdit() const;
    void retranslate();

    static constexpr int MaxPinLength = 8;
    // The dialog's width in sixteenths of its parent window's width.
    static constexpr int WidthSixteenths = 7;
    // Lines of prompt (header and hint) the dialog widens to keep to.
    static constexpr int MostHeaderLines = 3;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void placeOverParent();

    QString m_prompt;
    QLabel *m_header;
    QLabel *m_hint;
    OrvLineEdit *m_edit;
    QLabel *m_wrongEntry;
};

#endif // ORVZUPINDIALOG_H
