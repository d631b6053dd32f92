#ifndef ORVZUSTATUSLINE_H
#define ORVZUSTATUSLINE_H

#include "widgets/statuslineview.h"

#include <QtCore/QLine>
#include <QtGui/QPalette>

#include <memory>

class OrvZuClockWidget;
class OrvZuStatusLinePrivate;
class QLabel;

// The bar across the top of the home screen: from left to right the
// operator's logo, a thin vertical line, the current user (avatar and
// name, centred or left-aligned by "userHAlignment"), the temperature and
// the date and time. The property setters only store; the next relayout
// (resize, style pass, new name) uses them.
class OrvZuStatusLine : public Zu::StatusLineView
{
    Q_OBJECT
    Q_PROPERTY(int contentsSpacing READ contentsSpacing WRITE setContentsSpacing)
    Q_PROPERTY(int lineWidth READ lineWidth WRITE setLineWidth)
    Q_PROPERTY(int lineOffset READ lineOffset WRITE setLineOffset)
    Q_PROPERTY(bool userAvatarEnabled READ userAvatarEnabled WRITE setUserAvatarEnabled)
    Q_PROPERTY(Qt::Alignment userHAlignment READ userHAlignment WRITE setUserHAlignment)
    Q_PROPERTY(QPalette::ColorRole userNameColorRole READ userNameColorRole WRITE setUserNameColorRole)
public:
    explicit OrvZuStatusLine(QWidget *parent = nullptr);
    ~OrvZuStatusLine() override;

    void setUserName(const QString &name) override;
    QString userName() const;
    // Kept as it is: no relayout, no repaint.
    void setUserAvatar(const QPixmap &avatar);
    void setUserVisible(bool visible) override;
    bool isUserVisible() const;
    void setDateTimeFormat(const QString &format);
    // A logo of another size moves the line and the user block at once.
    void setLogotype(const QPixmap &logo) override;
    // Shown as plain text.
    void setTemperature(const QString &text) override;

    int contentsSpacing() const;
    void setContentsSpacing(int spacing);
    int lineWidth() const;
    void setLineWidth(int width);
    int lineOffset() const;
    void setLineOffset(int offset);
    bool userAvatarEnabled() const;
    void setUserAvatarEnabled(bool enabled);
    Qt::Alignment userHAlignment() const;
    void setUserHAlignment(QFlags<Qt::AlignmentFlag> alignment);
    QPalette::ColorRole userNameColorRole() const;
    void setUserNameColorRole(QPalette::ColorRole role);

    // Where the last relayout put things, in the line's coordinates.
    QRect userNameRect() const;
    QRect avatarRect() const;
    QRect logoRect() const;
    QLine separatorLine() const;
    // The name as painted: elided at the right to its rectangle.
    QString displayedUserName() const;
    OrvZuClockWidget *clock() const;
    QLabel *temperatureLabel() const;

    // With a parent: the parent's contents width at the line's own height.
    QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void customEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    std::unique_ptr<OrvZuStatusLinePrivate> d_ptr;
    Q_DECLARE_PRIVATE(OrvZuStatusLine)
};

#endif // ORVZUSTATUSLINE_H
