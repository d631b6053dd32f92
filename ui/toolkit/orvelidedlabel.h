#ifndef ORVELIDEDLABEL_H
#define ORVELIDEDLABEL_H

#include <QtWidgets/QLabel>

namespace Orv {

// A label that shows as much of its full text as fits its width.
class ElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget *parent = nullptr);
    ~ElidedLabel() override;

    QString fullText() const { return m_fullText; }
    void setFullText(const QString &text);
    // Applies at the next relayout; Qt::ElideNone shows the text whole.
    void setElidedMode(Qt::TextElideMode mode) { m_mode = mode; }

protected:
    void customEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void relayout();

    QString m_fullText;
    Qt::TextElideMode m_mode = Qt::ElideNone;
};

} // namespace Orv

#endif // ORVELIDEDLABEL_H
