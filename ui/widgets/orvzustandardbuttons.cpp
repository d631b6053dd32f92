#include "widgets/orvzustandardbuttons.h"

#include "toolkit/orvbutton.h"
#include "toolkit/orvbuttonbox.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaEnum>

namespace {

const char *const Context = "OrvZuStandardButtons";

// The player and feedback buttons, and the further buttons of a movie, a
// programme and an upload, which their cards show as pictures with the
// current button's caption, are drawn as pictures.
bool hasImages(int id)
{
    return (id >= OrvZuStandardButtons::PLAY && id <= OrvZuStandardButtons::RATE_QUALITY && id != OrvZuStandardButtons::STANDARD_BUTTON_3)
        || id == OrvZuStandardButtons::UNMARKLIKE
        || (id >= OrvZuStandardButtons::ABOUT_MOVIE && id <= OrvZuStandardButtons::ALREADY_WATCH)
        || (id >= OrvZuStandardButtons::ABOUT_PROGRAM && id <= OrvZuStandardButtons::NO_REMIND_ABOUT_PROGRAM)
        || id == OrvZuStandardButtons::UGC_ERASE || id == OrvZuStandardButtons::UGC_REUPLOAD
        || id == OrvZuStandardButtons::TV_PROGRAM;
}

bool validId(int id)
{
    return id >= 0 && id < OrvZuStandardButtons::ButtonCount;
}

QString translated(int id)
{
    return QCoreApplication::translate(Context, OrvZuStandardButtons::textId(id).toLatin1().constData());
}

} // namespace

OrvZuStandardButtons *OrvZuStandardButtons::instance()
{
    static OrvZuStandardButtons buttons;
    return &buttons;
}

OrvZuStandardButtons::OrvZuStandardButtons() = default;
OrvZuStandardButtons::~OrvZuStandardButtons() = default;

QString OrvZuStandardButtons::textId(int id)
{
    if (!validId(id))
        return QString();
    // Two ids share a caption with another id; the rest are their names.
    switch (id) {
    case SUBSCRIBE_SERVICE: return QStringLiteral("SUBSCRIBE");
    default: break;
    }
    return QString::fromLatin1(QMetaEnum::fromType<StandardButton>().valueToKey(id));
}

QString OrvZuStandardButtons::imageName(int id)
{
    return validId(id) && hasImages(id) ? textId(id).toLower() : QString();
}

OrvButton *OrvZuStandardButtons::button(int id)
{
    if (!validId(id))
        return nullptr;
    std::unique_ptr<OrvButton> &slot = m_buttons[id];
    if (!slot) {
        slot = std::make_unique<OrvButton>(id, translated(id));
        const QString image = imageName(id);
        if (!image.isEmpty()) {
            const QString base = QStringLiteral(":/style/pix/buttons/") + image;
            slot->setImageUrl(base + QStringLiteral("_off.png"));
            slot->setSelectedImageUrl(base + QStringLiteral("_on.png"));
            slot->setDisabledImageUrl(base + QStringLiteral("_locked.png"));
        }
    }
    return slot.get();
}

void OrvZuStandardButtons::reTranslate()
{
    for (int id = 0; id < ButtonCount; ++id) {
        if (m_buttons[id])
            m_buttons[id]->setText(translated(id));
    }
}

void addStandardButton(OrvButtonBox *box, OrvZuStandardButtons::StandardButton id, const QVariant &userData)
{
    OrvButton *button = OrvZuStandardButtons::instance()->button(id);
    if (box && button)
        box->addButton(button, userData);
}

void setStandardButtons(OrvButtonBox *box, const QList<OrvZuStandardButtons::StandardButton> &ids)
{
    if (!box)
        return;
    box->clearButtons();
    for (OrvZuStandardButtons::StandardButton id : ids)
        addStandardButton(box, id);
}

#include "moc_orvzustandardbuttons.cpp"
