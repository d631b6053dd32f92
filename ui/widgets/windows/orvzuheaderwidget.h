#ifndef ORVZUHEADERWIDGET_H
#define ORVZUHEADERWIDGET_H

#include <QtCore/QPersistentModelIndex>
#include <QtWidgets/QWidget>

class QLabel;

// A screen header: a title over a sub-header. The sub-header is either
// set directly or follows a current index: in mode 1 it shows a role of
// that index, in mode 2 "%1 of %2", the index's place among the enabled
// rows of its model; either is made again in a new language. The prefix
// goes before a sub-header made from the index.
// A title wider than the header goes on to up to titleLineCount lines,
// broken between words, the last ending in an ellipsis.
class OrvZuHeaderWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int titleLineCount READ titleLineCount WRITE setTitleLineCount)
public:
    enum SubHeaderMode { NoSubHeader = 0, RoleSubHeader = 1, CounterSubHeader = 2 };
    Q_ENUM(SubHeaderMode)

    explicit OrvZuHeaderWidget(QWidget *parent = nullptr);
    ~OrvZuHeaderWidget() override;

    void setHeaderText(const QString &text);
    QString headerText() const;
    int titleLineCount() const;
    void setTitleLineCount(int lines);
    void setSubHeaderText(const QString &text);
    QString subHeaderText() const;

    void setSubheaderPrefix(const QString &prefix);
    // Also switches to mode 1.
    void setSubHeaderTextRole(int role);
    int subHeaderTextRole() const;
    // Mode 0 clears the sub-header.
    void setSubHeaderTextMode(OrvZuHeaderWidget::SubHeaderMode mode);
    OrvZuHeaderWidget::SubHeaderMode subHeaderTextMode() const;
    void setCurrentIndex(const QModelIndex &index);

    QSize sizeHint() const override;
    // The height with the sub-header wrapped to the width.
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateSubHeader();
    void showSubHeaderText(const QString &text);
    void showHeaderText();
    QString titleForWidth(int width) const;
    int titleHeight(const QString &shown) const;

    QLabel *m_header;
    QString m_headerText;
    int m_titleLines = 1;
    QLabel *m_subHeader;
    QString m_prefix;
    QPersistentModelIndex m_current;
    int m_role = Qt::DisplayRole;
    SubHeaderMode m_mode = NoSubHeader;
};

#endif // ORVZUHEADERWIDGET_H
