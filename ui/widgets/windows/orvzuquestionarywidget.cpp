#include "widgets/windows/orvzuquestionarywidget.h"

#include "catalogue/messagelayouts.h"
#include "toolkit/mainimagestore.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvimagedecorator.h"
#include "toolkit/orvimagerequest.h"
#include "toolkit/orvrenderoption.h"
#include "toolkit/orvstylemanager.h"

#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

namespace {

const QSize QuestionaryDefaultCoverSize(200, 280);

} // namespace

OrvZuQuestionaryWidget::OrvZuQuestionaryWidget(QWidget *parent)
    : QWidget(parent)
    , m_caption(new QLabel(this))
    , m_buttons(new OrvButtonBox(this))
    , m_placeholder(new OrvImageDecorator)
{
    setObjectName(QStringLiteral("OrvZuQuestionaryWidget"));
    setFocusPolicy(Qt::StrongFocus);
    m_caption->setObjectName(QStringLiteral("OrvZuQuestionaryWidget_Caption"));
    // Questions come from the operator: never markup.
    m_caption->setTextFormat(Qt::PlainText);
    m_caption->setWordWrap(true);
    m_caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_caption->setForegroundRole(QPalette::WindowText);
    m_buttons->setObjectName(QStringLiteral("OrvZuQuestionaryWidget_ButtonBox"));
    // A caption shorter than the least button width sits in its middle.
    m_buttons->setButtonAlignment(Qt::AlignCenter);
    m_placeholder->setAlignment(Qt::AlignCenter);
    connect(m_buttons, qOverload<int>(&OrvButtonBox::buttonPressed), this, &OrvZuQuestionaryWidget::buttonPressed);
    initQuestionaryCoverPlaceholder(m_placeholder.get(), this);
    setFocusProxy(m_buttons);
}

OrvZuQuestionaryWidget::~OrvZuQuestionaryWidget()
{
    // The shared standard buttons outlive the box.
    m_buttons->clearButtons();
}

void OrvZuQuestionaryWidget::setView(int number, QWidget *page)
{
    if (!page)
        return;
    if (QWidget *old = m_pages.value(number); old && old != page)
        old->hide();
    page->setParent(this);
    page->hide();
    m_pages.insert(number, page);
    // List pages tell when an answer was chosen.
    if (page->metaObject()->indexOfSignal("activated(QModelIndex)") >= 0)
        connect(page, SIGNAL(activated(QModelIndex)), this, SIGNAL(answerActivated()), Qt::UniqueConnection);
    if (number == m_current) {
        m_current = -1;
        setCurrentView(number);
    }
}

QWidget *OrvZuQuestionaryWidget::view(int number) const
{
    return m_pages.value(number).data();
}

void OrvZuQuestionaryWidget::setCurrentView(int number)
{
    QWidget *page = view(number);
    if (!page)
        return;
    const bool holdsFocus = holdsFocusNow();
    QWidget *previous = currentPage();
    m_current = number;
    relayout();
    page->show();
    moveFocus(holdsFocus);
    if (previous && previous != page)
        previous->hide();
}

int OrvZuQuestionaryWidget::currentView() const
{
    return m_current;
}

QWidget *OrvZuQuestionaryWidget::currentPage() const
{
    return view(m_current);
}

void OrvZuQuestionaryWidget::setImageUrl(const QString &url)
{
    m_imageUrl = url;
    update(m_coverRect);
}

QString OrvZuQuestionaryWidget::imageUrl() const
{
    return m_imageUrl;
}

void OrvZuQuestionaryWidget::setCaptionText(const QString &text)
{
    m_caption->setText(text);
    relayout();
}

QString OrvZuQuestionaryWidget::captionText() const
{
    return m_caption->text();
}

void OrvZuQuestionaryWidget::setActiveButtons(const QList<OrvZuStandardButtons::StandardButton> &buttons, int currentId)
{
    setStandardButtons(m_buttons, buttons);
    m_buttons->setCurrentButton(currentId);
    relayout();
}

OrvButtonBox *OrvZuQuestionaryWidget::buttonBox() const
{
    return m_buttons;
}

void OrvZuQuestionaryWidget::updateFocus(Focus focus)
{
    m_focus = focus;
    moveFocus(holdsFocusNow());
}

bool OrvZuQuestionaryWidget::holdsFocusNow() const
{
    const QWidget *focused = QApplication::focusWidget();
    return focused && (focused == this || isAncestorOf(focused));
}

void OrvZuQuestionaryWidget::moveFocus(bool take)
{
    QWidget *page = currentPage();
    QWidget *target = m_focus == PageFocus && page ? page : m_buttons;
    setFocusProxy(target);
    // Only a form that holds the focus moves it.
    if (take)
        target->setFocus();
}

OrvZuQuestionaryWidget::Focus OrvZuQuestionaryWidget::focusTarget() const
{
    return m_focus;
}

QRect OrvZuQuestionaryWidget::answerRect() const
{
    return m_answerRect;
}

QRect OrvZuQuestionaryWidget::coverRect() const
{
    return m_coverRect;
}

const OrvImageDecorator *OrvZuQuestionaryWidget::coverPlaceholder() const
{
    return m_placeholder.get();
}

void OrvZuQuestionaryWidget::updateImageRect()
{
    update(m_coverRect);
}

bool OrvZuQuestionaryWidget::event(QEvent *event)
{
    if (event->type() == QEvent::Type(OrvStyleManager::RelayoutEvent)) {
        initQuestionaryCoverPlaceholder(m_placeholder.get(), this);
        relayout();
    }
    return QWidget::event(event);
}

void OrvZuQuestionaryWidget::keyPressEvent(QKeyEvent *event)
{
    // Keys the page or the buttons leave over move between the two.
    if (event->key() == Qt::Key_Down && m_focus == PageFocus && !m_buttons->isEmpty()) {
        updateFocus(ButtonsFocus);
        return;
    }
    if (event->key() == Qt::Key_Up && m_focus == ButtonsFocus && currentPage()) {
        updateFocus(PageFocus);
        return;
    }
    QWidget::keyPressEvent(event);
}

void OrvZuQuestionaryWidget::paintEvent(QPaintEvent *)
{
    if (m_coverRect.isEmpty())
        return;
    QPainter painter(this);
    QImage *cover = nullptr;
    if (!m_imageUrl.isEmpty()) {
        cover = MainImageStore::requestImage(OrvImageRequest::Builder()
                                                 .url(m_imageUrl)
                                                 .size(m_coverRect.size())
                                                 .callback(this, "updateImageRect")
                                                 .build());
    }
    if (cover && !cover->isNull()) {
        const QSize fitted = cover->size().scaled(m_coverRect.size(), Qt::KeepAspectRatio);
        QRect target(QPoint(0, 0), fitted);
        target.moveCenter(m_coverRect.center());
        painter.fillRect(m_coverRect, m_placeholder->backgroundBrush());
        painter.drawImage(target, *cover);
        return;
    }
    // Without its picture the placeholder still shows its gradient.
    painter.fillRect(m_coverRect, m_placeholder->backgroundBrush());
    OrvRenderOption option;
    option.initFrom(this);
    option.rect = m_coverRect;
    m_placeholder->setRect(QRect(QPoint(0, 0), m_coverRect.size()));
    m_placeholder->paint(&painter, option);
}

int OrvZuQuestionaryWidget::spacing() const
{
    return m_spacing;
}

void OrvZuQuestionaryWidget::setSpacing(int spacing)
{
    if (spacing == m_spacing)
        return;
    m_spacing = spacing;
    relayout();
}

void OrvZuQuestionaryWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void OrvZuQuestionaryWidget::relayout()
{
    const QRect area = contentsRect();
    QSize coverSize = m_placeholder->size();
    if (!coverSize.isValid() || coverSize.isEmpty())
        coverSize = QuestionaryDefaultCoverSize;
    coverSize = coverSize.boundedTo(QSize(area.width() / 3, area.height()));
    m_coverRect = QRect(area.topLeft(), coverSize);
    const int left = m_coverRect.right() + 1 + m_spacing;
    const int width = qMax(0, area.right() + 1 - left);
    const int captionHeight = m_caption->text().isEmpty() ? 0 : m_caption->heightForWidth(width);
    m_caption->setGeometry(left, area.top(), width, qMax(0, captionHeight));
    const int buttonsHeight = m_buttons->isEmpty() ? 0 : m_buttons->sizeHint().height();
    const int buttonsTop = area.bottom() + 1 - buttonsHeight;
    // Buttons wider than the text column take the card's whole width below
    // the cover, rather than cutting their captions short.
    const bool wholeWidth =
        !m_buttons->isEmpty() && m_buttons->sizeHint().width() > width && m_coverRect.bottom() + m_spacing < buttonsTop;
    if (wholeWidth)
        m_buttons->setGeometry(area.left(), buttonsTop, area.width(), buttonsHeight);
    else
        m_buttons->setGeometry(left, buttonsTop, width, buttonsHeight);
    const int top = area.top() + captionHeight + (captionHeight ? m_spacing : 0);
    const int bottom = area.bottom() + 1 - buttonsHeight - (buttonsHeight ? m_spacing : 0);
    const QRect answer(left, top, width, qMax(0, bottom - top));
    if (QWidget *page = currentPage()) {
        // A page of fixed height (a one-line answer field) keeps it, in the
        // middle of the room, rather than stretching one line over it all.
        QRect room = answer;
        if (page->sizePolicy().verticalPolicy() == QSizePolicy::Fixed) {
            const int height = qMin(answer.height(), qMax(page->sizeHint().height(), page->minimumHeight()));
            room = QRect(left, top + (answer.height() - height) / 2, width, height);
        }
        page->setGeometry(room);
    }
    update();
    if (answer != m_answerRect) {
        m_answerRect = answer;
        Q_EMIT geometryUpdated(answer);
    }
}

#include "moc_orvzuquestionarywidget.cpp"
