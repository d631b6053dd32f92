#include "widgets/orvzucaptchadialog.h"

#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvimagestorage.h"
#include "toolkit/orvlineedit.h"
#include "widgets/orvzurejectkeys.h"
#include "widgets/orvzustandardbuttons.h"

#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

OrvZuCaptchaDialog::OrvZuCaptchaDialog(QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint),
      m_header(new QLabel(this)),
      m_picture(new QLabel(this)),
      m_edit(new OrvLineEdit(this)),
      m_buttons(new OrvButtonBox(this))
{
    setObjectName(QStringLiteral("OrvZuCaptchaDialog"));
    m_header->setObjectName(QStringLiteral("OrvZuCaptchaDialog_HeaderLabel"));
    m_header->setTextFormat(Qt::PlainText);
    m_header->setWordWrap(true);
    m_header->setAlignment(Qt::AlignCenter);
    m_picture->setObjectName(QStringLiteral("OrvZuCaptchaDialog_PictureLabel"));
    m_picture->setAlignment(Qt::AlignCenter);
    m_edit->setFocusPolicy(Qt::StrongFocus);
    m_edit->setObjectName(QStringLiteral("OrvZuCaptchaDialog_LineEdit"));
    m_edit->setMaxLength(MaxTextLength);
    m_buttons->setObjectName(QStringLiteral("OrvZuCaptchaDialog_ButtonBox"));
    setStandardButtons(m_buttons, {OrvZuStandardButtons::ACCEPT, OrvZuStandardButtons::CANCEL});
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_header);
    layout->addWidget(m_picture);
    layout->addWidget(m_edit);
    layout->addWidget(m_buttons, 0, Qt::AlignHCenter);
    setTabOrder(m_edit, m_buttons);
    connect(m_edit, &OrvLineEdit::returnPressed, this, &QDialog::accept);
    connect(m_buttons, qOverload<int>(&OrvButtonBox::buttonPressed), this,
            [this](int id) { id == OrvZuStandardButtons::ACCEPT ? accept() : reject(); });
    if (OrvImageStorage *storage = OrvImageStorage::instance()) {
        connect(storage, qOverload<const QString &>(&OrvImageStorage::downloaded), this, [this](const QString &url) {
            if (!m_url.isEmpty() && url == m_url)
                showPicture();
        });
    }
}

OrvZuCaptchaDialog::~OrvZuCaptchaDialog()
{
    m_buttons->clearButtons();
}

void OrvZuCaptchaDialog::setHeaderText(const QString &text)
{
    m_header->setText(text);
}

QString OrvZuCaptchaDialog::headerText() const
{
    return m_header->text();
}

void OrvZuCaptchaDialog::setCaptchaUrl(const QString &url)
{
    m_url = url;
    m_picture->clear();
    showPicture();
}

QString OrvZuCaptchaDialog::captchaUrl() const
{
    return m_url;
}

bool OrvZuCaptchaDialog::hasPicture() const
{
    return !m_picture->pixmap().isNull();
}

QString OrvZuCaptchaDialog::captchaText() const
{
    return m_edit->text();
}

OrvLineEdit *OrvZuCaptchaDialog::lineEdit() const
{
    return m_edit;
}

void OrvZuCaptchaDialog::reset()
{
    m_url.clear();
    m_picture->clear();
    m_edit->clear();
    m_edit->setFocus();
}

void OrvZuCaptchaDialog::keyPressEvent(QKeyEvent *event)
{
    if (orvZuIsRejectKey(event->key())) {
        reject();
        return;
    }
    if (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up) {
        focusNextPrevChild(event->key() == Qt::Key_Down);
        return;
    }
    QDialog::keyPressEvent(event);
}

void OrvZuCaptchaDialog::showPicture()
{
    OrvImageStorage *storage = OrvImageStorage::instance();
    const QImage *image = storage && !m_url.isEmpty() ? storage->getImage(m_url) : nullptr;
    if (image && !image->isNull())
        m_picture->setPixmap(QPixmap::fromImage(*image));
}

#include "moc_orvzucaptchadialog.cpp"
