#ifndef ORVRENDERBUTTONWIDGET_H
#define ORVRENDERBUTTONWIDGET_H

#include "toolkit/orvrenderwidget.h"

class OrvButton;
class OrvButtonBox;

// A render widget with a button box inside, placed by the button alignment
// within the contents; the box takes the focus for the widget.
class OrvRenderButtonWidget : public OrvRenderWidget
{
    Q_OBJECT

public:
    explicit OrvRenderButtonWidget(QWidget *parent = nullptr);
    ~OrvRenderButtonWidget() override;

    OrvButtonBox *buttonBox() const;
    void clearButtons();
    void addButton(OrvButton *button, const QVariant &userData = QVariant());
    void setButtons(const QList<OrvButton *> &buttons);
    QVariant userDataForButton(int id) const;
    Qt::Alignment buttonAlignment() const;
    void setButtonAlignment(Qt::Alignment alignment);
    void setObjectNameToButtonBox(const QString &name);

public Q_SLOTS:
    void relayout() override;

Q_SIGNALS:
    void buttonPressed(int id);

private:
    OrvButtonBox *m_buttonBox;
    Qt::Alignment m_buttonAlignment = Qt::AlignLeft | Qt::AlignBottom;
};

#endif // ORVRENDERBUTTONWIDGET_H
