#ifndef ZU_DIAGNOSTICSWIDNOW_H
#define ZU_DIAGNOSTICSWIDNOW_H

#include <QtWidgets/QWidget>

class OrvTextBrowser;
class OrvZuHeaderWidget;

namespace Zu {

// The diagnostics page: the settings header over one scrolling plain text.
// The header takes its preferred height at the top; the text fills the rest,
// contentsSpacing (from the style) plus one pixel below it. The text
// browser is the focus proxy.
class DiagnosticsWidnow : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int contentsSpacing READ contentsSpacing WRITE setContentsSpacing)
public:
    explicit DiagnosticsWidnow(QWidget *parent = nullptr);
    ~DiagnosticsWidnow() override;

    void setText(const QString &text);
    QString text() const;
    int contentsSpacing() const;
    void setContentsSpacing(int spacing);

    OrvZuHeaderWidget *headerWidget() const;
    OrvTextBrowser *textBrowser() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void layoutContents();

    OrvTextBrowser *m_text;
    OrvZuHeaderWidget *m_header;
    int m_spacing = 0;
};

} // namespace Zu

#endif // ZU_DIAGNOSTICSWIDNOW_H
