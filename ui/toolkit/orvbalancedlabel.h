#ifndef ORVBALANCEDLABEL_H
#define ORVBALANCEDLABEL_H

#include <QtWidgets/QLabel>

class QFontMetrics;

// A word-wrapped label whose lines come out of even length: the text takes
// the narrowest width that keeps it on as many lines as the label's width
// does, placed by the label's horizontal alignment, so no last line holds
// a single short word. A quoted name («…») that fits on a line is not
// split, unless keeping it whole takes a line more.
class OrvBalancedLabel : public QLabel
{
public:
    using QLabel::QLabel;

    // The narrowest width, up to width, that wraps text on no more than
    // height pixels of lines.
    static int balancedWidth(const QFontMetrics &metrics, const QString &text, int width, int height);
    // The text with the spaces inside each quoted name that fits in width
    // made unbreakable.
    static QString namesKeptWhole(const QFontMetrics &metrics, const QString &text, int width);

protected:
    void paintEvent(QPaintEvent *event) override;
};

#endif // ORVBALANCEDLABEL_H
