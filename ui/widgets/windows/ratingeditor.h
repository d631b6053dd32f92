#ifndef RATINGEDITOR_H
#define RATINGEDITOR_H

#include "widgets/orvzustandardbuttons.h"

#include <QtCore/QList>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

#include <memory>

class OrvButtonBox;
class OrvRatingViewer;
class QLabel;

namespace Zu {

// The editor of the user's rating: a header, the rating as a row of items
// between a left and a right arrow, and a row of standard buttons. With
// the editor focused Left and Right step the rating by one point within
// the range and Down goes to the buttons; Up goes back. A pressed button
// emits buttonPressed() with its id. Return on the rating row is left to
// the owner (its event filter accepts the rating).
class RatingEditor : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int spacing READ spacing WRITE setSpacing)
public:
    explicit RatingEditor(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~RatingEditor() override;

    // Inactive and highlighted items; without pictures the items are drawn
    // as circles.
    void setItemIcons(const QPixmap &inactive, const QPixmap &highlighted);
    // The left arrow plain and while the rating row has the focus; the right
    // arrow is the same turned by 180 degrees.
    void setArrowIcons(const QPixmap &left, const QPixmap &leftSelected);
    int minRating() const;
    void setMinRating(int rating);
    int maxRating() const;
    void setMaxRating(int rating);
    float rating() const;
    // Bounded to the range.
    void setRating(float rating);
    void setHeaderText(const QString &text);
    QString headerText() const;
    void setButtons(const QList<OrvZuStandardButtons::StandardButton> &buttons);
    OrvButtonBox *buttonBox() const;
    int spacing() const;
    void setSpacing(int spacing);
    // The item of the current rating while the rating row has the focus:
    // framed in the focus colour. Empty otherwise.
    QRect focusFrameRect() const;

    QSize sizeHint() const override;

Q_SIGNALS:
    void buttonPressed(int id);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QSize arrowSize() const;
    QSize rowSize() const;
    void layoutContents();

    QLabel *m_header;
    OrvButtonBox *m_buttons;
    std::unique_ptr<OrvRatingViewer> m_viewer;
    QPixmap m_leftArrow;
    QPixmap m_leftArrowSelected;
    QPixmap m_rightArrow;
    QPixmap m_rightArrowSelected;
    QRect m_leftArrowRect;
    QRect m_rightArrowRect;
    int m_minRating = 0;
    int m_spacing = 16;
};

} // namespace Zu

#endif // RATINGEDITOR_H
