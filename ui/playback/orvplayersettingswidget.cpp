#include "orvplayersettingswidget.h"

#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvfocuschain.h"
#include "toolkit/orvsubwindowmanager.h"
#include "toolkit/orvuihelpers.h"
#include "widgets/orvzustandardbuttons.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <utility>

class OrvPlayerSettingsWidgetPrivate
{
public:
    OrvButtonBox *buttonBox = nullptr;
    QLabel *header = nullptr;
    // The whole header; the label shows it elided to its width.
    QString headerText;
    OrvFocusChain focusChain;
    QList<QPointer<QWidget>> views;
    int current = -1;
};

OrvPlayerSettingsWidget::OrvPlayerSettingsWidget(QWidget *parent)
    : QWidget(parent, Qt::SubWindow)
    , d(new OrvPlayerSettingsWidgetPrivate)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Shadow);
    d->buttonBox = new OrvButtonBox(this);
    addStandardButton(d->buttonBox, OrvZuStandardButtons::CLOSE);
    connect(d->buttonBox, qOverload<int>(&OrvButtonBox::buttonPressed), this, &OrvPlayerSettingsWidget::buttonPressed);
    d->header = new QLabel(this);
    d->header->setObjectName(QStringLiteral("OrvPlayerSettingsWidget_QLabel"));
    // The lighter grey: the frame's grey is too dark to read on the black panel.
    d->header->setForegroundRole(QPalette::Midlight);
    d->focusChain.setOrientation(Qt::Vertical);
    d->focusChain.add(d->buttonBox);
    setText(QString());
    relayout();
}

OrvPlayerSettingsWidget::~OrvPlayerSettingsWidget() = default;

void OrvPlayerSettingsWidget::addView(int index, QWidget *view)
{
    if (!view)
        return;
    view->setParent(this);
    view->hide();
    d->views.insert(qBound(0, index, int(d->views.size())), view);
    relayout();
}

void OrvPlayerSettingsWidget::setCurrentViewIndex(int index)
{
    if (QWidget *old = currentView())
        d->focusChain.remove(old);
    d->current = index;
    if (QWidget *view = currentView()) {
        d->focusChain.insert(0, view);
        dizShow();
    }
}

QWidget *OrvPlayerSettingsWidget::currentView() const
{
    return d->current >= 0 && d->current < d->views.size() ? d->views.at(d->current).data() : nullptr;
}

void OrvPlayerSettingsWidget::setText(const QString &text)
{
    QString header = QCoreApplication::translate("OrvPlayerSettingsWidget", "VIDEO_SETTINGS").toUpper();
    if (!text.isEmpty())
        header += QStringLiteral(" / ") + text;
    d->headerText = header;
    relayout();
}

QString OrvPlayerSettingsWidget::headerText() const
{
    return d->headerText;
}

OrvButtonBox *OrvPlayerSettingsWidget::buttonBox() const
{
    return d->buttonBox;
}

void OrvPlayerSettingsWidget::dizShow()
{
    QWidget *view = currentView();
    if (!view)
        return;
    // Over whatever screen opened it: at its styled size, never past the
    // safe area, in the middle of it.
    if (QWidget *screen = parentWidget()) {
        const QRect room = safeContentsRect(screen);
        QRect placed(QPoint(0, 0), size().expandedTo(minimumSize()).boundedTo(room.size()));
        placed.moveCenter(room.center());
        setGeometry(placed);
    }
    raise();
    show();
    view->show();
    setFocusInSubWindow(view);
}

void OrvPlayerSettingsWidget::keyPressEvent(QKeyEvent *event)
{
    d->focusChain.processKey(event->key());
    // Nothing reaches the screen behind the panel.
    event->accept();
}

void OrvPlayerSettingsWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    drawFrame(&painter, this);
}

void OrvPlayerSettingsWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void OrvPlayerSettingsWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        Q_EMIT playerSettingsLanguageChanged();
        setText(QString());
        relayout();
    }
    QWidget::changeEvent(event);
}

void OrvPlayerSettingsWidget::relayout()
{
    const QRect contents = contentsRect();
    d->header->setText(elidedToWidth(d->header->fontMetrics(), d->headerText, Qt::ElideRight, contents.width()));
    d->header->setGeometry(contents.left(), contents.top(), contents.width(), d->header->sizeHint().height());
    resizeToSizeHint(d->buttonBox);
    alignWidget(d->buttonBox, Qt::AlignBottom | Qt::AlignHCenter);
    QRect pages = contents;
    pages.setTop(d->header->geometry().bottom() + 1);
    pages.setBottom(d->buttonBox->geometry().top() - 1);
    for (const QPointer<QWidget> &view : std::as_const(d->views)) {
        if (view)
            view->setGeometry(pages);
    }
}

#include "moc_orvplayersettingswidget.cpp"
