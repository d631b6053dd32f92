#ifndef ORVRENDERLABEL_H
#define ORVRENDERLABEL_H

#include "toolkit/orvrenderwidget.h"

class OrvTextRenderItem;

// One text of a model row in the look of the list items; the text scrolls
// when it does not fit.
class OrvRenderLabel : public OrvRenderWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text)

public:
    explicit OrvRenderLabel(QWidget *parent = nullptr);
    ~OrvRenderLabel() override;

    int dataRole() const;
    void setDataRole(int role);
    int textFlags() const;
    void setTextFlags(int flags);
    bool isUppercase() const;
    void setUppercase(bool uppercase);
    // Lines the text may wrap over before it ends in an ellipsis; one by
    // default.
    int lineCount() const;
    void setLineCount(int lines);
    // The content index's data for the data role; empty without an index.
    QString text() const;

private:
    OrvTextRenderItem *textItem() const;
};

#endif // ORVRENDERLABEL_H
