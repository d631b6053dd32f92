#ifndef NEWSDETAILWINDOW_H
#define NEWSDETAILWINDOW_H

#include "toolkit/orvrenderwidget.h"

class OrvTextBrowser;

namespace Zu {

// A news item: its header drawn by the render above (the title's lines and
// the time, 100 pixels while no record shows) and its text (the model's
// text role) in a scrolling browser below, which takes the window's focus.
class NewsDetailWindow : public OrvRenderWidget
{
    Q_OBJECT
public:
    explicit NewsDetailWindow(QWidget *parent = nullptr);
    ~NewsDetailWindow() override;

    int textRole() const;
    void setTextRole(int role);
    OrvTextBrowser *textBrowser() const;

public Q_SLOTS:
    void relayout() override;

protected:
    // An index without a model leaves the text as it was.
    void onContentIndexChanged(const QModelIndex &index) override;

private:
    OrvTextBrowser *m_textBrowser = nullptr;
    int m_textRole = 0;
};

} // namespace Zu

#endif // NEWSDETAILWINDOW_H
