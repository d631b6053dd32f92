#ifndef ORVZUCONTENTSEARCHFRAME_H
#define ORVZUCONTENTSEARCHFRAME_H

#include "widgets/orvzucontentframe.h"

#include <memory>

class QLabel;
class OrvButton;
class OrvZuKeyboardPanel;
class OrvZuContentSearchFramePrivate;

// A content frame for searching: the keyboard panel down the left, the
// result list on the right or, in its place, the information text. The
// panel announces the text (textChanged) once the user has paused typing
// for InputFinishDelay ms, or at once when the user leaves the keyboard
// with Left; the key then goes on to the screen. Right on the panel enters
// a shown result list and Left on the list goes back to the panel. The
// panel has the focus when the frame gets it.
class OrvZuContentSearchFrame : public OrvZuContentFrame
{
    Q_OBJECT
    // Between the keyboard panel and the results; styled.
    Q_PROPERTY(int resultsSpacing READ resultsSpacing WRITE setResultsSpacing)
public:
    static constexpr int InputFinishDelay = 1000;

    explicit OrvZuContentSearchFrame(QWidget *parent = nullptr);
    // The panel is taken into the frame; null makes the frame its own.
    OrvZuContentSearchFrame(OrvZuKeyboardPanel *panel, QWidget *parent);
    ~OrvZuContentSearchFrame() override;

    OrvZuKeyboardPanel *keyboardPanel() const;
    QLabel *infoLabel() const;

    QString text() const;
    // Announces the text at once.
    void setText(const QString &text);
    // Shown in place of the results, for instance when there are none.
    void setInfoText(const QString &text);
    QString infoText() const;
    // On: the information text in place of the result list; off: the list.
    void setInfoVisible(bool visible);
    bool isInfoVisible() const;
    // Clears the text (announcing the empty text, so the owner drops the
    // results) and the list's current row.
    void reset();
    // Not owned; shown under the keyboard.
    void addControlButton(OrvButton *button);
    void clearControlButtons();

    int resultsSpacing() const;
    void setResultsSpacing(int spacing);
    // The keys take the frame's whole height; the results end with a whole
    // row within it.
    QRect wholeRowsGeometry(QRect rect) const override;

Q_SIGNALS:
    void textChanged(const QString &text);
    void controlButtonPressed(int id);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // After a style pass: the panel's styled width.
    void customEvent(QEvent *event) override;
    void layoutContents() override;

private:
    std::unique_ptr<OrvZuContentSearchFramePrivate> d;
};

#endif // ORVZUCONTENTSEARCHFRAME_H
