#ifndef ZUKARAOKESEARCHFRAME_H
#define ZUKARAOKESEARCHFRAME_H

#include "widgets/composites/zukaraokeframe.h"

class QLabel;
class OrvZuKeyboardPanel;

// The karaoke frame with a keyboard panel down its left for the search
// text, which it announces after every key (textChanged). Mode 0 shows
// the found songs right of the keyboard, mode 1 the information text in
// their place. Right on the panel enters a shown list, Left on the list
// goes back to the panel.
class ZuKaraokeSearchFrame : public ZuKaraokeFrame
{
    Q_OBJECT
    // Between the keyboard panel and the results; styled.
    Q_PROPERTY(int resultsSpacing READ resultsSpacing WRITE setResultsSpacing)
public:
    enum Mode {
        ResultMode = 0,
        InfoMode = 1
    };

    explicit ZuKaraokeSearchFrame(QWidget *parent = nullptr);
    ~ZuKaraokeSearchFrame() override;

    void setInfoText(const QString &text);
    QString infoText() const;
    // ResultMode or InfoMode; other values are ignored.
    void setMode(int mode);
    int mode() const;
    // Empties the text and announces the empty text.
    void clearText();
    QString text() const;

    OrvZuKeyboardPanel *keyboardPanel() const;
    QLabel *infoLabel() const;

    int resultsSpacing() const;
    void setResultsSpacing(int spacing);
    // The keys take the frame's whole height; the results end with a whole
    // row within it.
    QRect wholeRowsGeometry(QRect rect) const override;

Q_SIGNALS:
    void textChanged(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // After a style pass: the panel's styled width.
    void customEvent(QEvent *event) override;
    void layoutContents() override;

private:
    OrvZuKeyboardPanel *m_panel = nullptr;
    QLabel *m_info = nullptr;
    Mode m_mode = InfoMode;
    int m_resultsSpacing = 0;
};

#endif // ZUKARAOKESEARCHFRAME_H
