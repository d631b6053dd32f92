#include "widgets/orvzubuttonsetup.h"

#include "app/core/applicationcontext.h"
#include "app/core/datamodules.h"
#include "app/core/orvzuappconfig.h"
#include "core/orvtime.h"
#include "livetv/orvsdpprogram.h"
#include "toolkit/orvbutton.h"
#include "toolkit/orvbuttonbox.h"
#include "widgets/orvzumoviecardbuttons.h"
#include "widgets/orvzustandardbuttons.h"

#include <QtCore/QDateTime>
#include <QtCore/QModelIndex>

namespace {

using SB = OrvZuStandardButtons;

// The roles of a programme row that the set-up reads.
enum ProgramRole {
    StartTimeRole = 33,
    SeriesRole = 43,
    InProgressRole = 44,
    ReminderRole = 45,
    FeedbackRole = 48,
    NpvrSupportedRole = 49,
    LpvrEnabledRole = 50,
    RecordedRole = 53,
    TstvRecordedRole = 54,
    NpvrRecordedRole = 55,
    LpvrRecordedRole = 56,
    LpvrFailedRole = 57,
    BelongsToLpvrRole = 58,
    NpvrScheduledRole = 59,
    LpvrScheduledRole = 60,
    SeriesScheduledRole = 61,
    CanRecordByNpvrRole = 65,
    CanRecordByLpvrRole = 66,
    NoRecordIdRole = 76,
    ProgramItemRole = 89,
    ChannelSubscribedRole = 10009
};

// The roles of a movie row.
enum MovieRole {
    WillWatchRole = 90,
    AlreadyWatchedRole = 79
};

bool flag(const QModelIndex &index, int role)
{
    return index.data(role).toBool();
}

void add(OrvButtonBox *box, SB::StandardButton id)
{
    addStandardButton(box, id);
}

void addWithText(OrvButtonBox *box, SB::StandardButton id, const QString &text)
{
    if (OrvButton *button = SB::instance()->button(id)) {
        button->setText(text);
        box->addButton(button);
    }
}

bool startsLater(const QModelIndex &index)
{
    const QVariant start = index.data(StartTimeRole);
    const QDateTime time = start.typeId() == QMetaType::QDateTime ? start.toDateTime()
                                                                  : QDateTime::fromSecsSinceEpoch(start.toLongLong());
    return start.isValid() && time > orv_currentDateTime();
}

bool isRecorded(const QModelIndex &index)
{
    return flag(index, NpvrRecordedRole) || flag(index, LpvrRecordedRole) || flag(index, NpvrScheduledRole)
        || flag(index, LpvrScheduledRole);
}

bool socialNetworkOff()
{
    Zu::ApplicationContext *context = appContext();
    OrvZuAppConfig *config = context ? context->config() : nullptr;
    return config && config->featureEnabled(OrvZuAppConfig::NoSocialNetwork);
}

bool hasAssetQualities()
{
    Zu::ApplicationContext *context = appContext();
    Zu::DataModules *modules = context ? context->dataModules() : nullptr;
    return modules && modules->assetQualities() && !modules->assetQualities()->isEmpty();
}

SB::StandardButton bookmarkButton(const QModelIndex &index)
{
    if (!flag(index, WillWatchRole))
        return SB::WANT_TO_WATCH;
    return flag(index, AlreadyWatchedRole) ? SB::ALREADY_WATCH : SB::WILL_NOT_WATCH;
}

} // namespace

void setupMainEPGButtons(OrvButtonBox *box, const QModelIndex &index)
{
    if (!box || !index.isValid())
        return;
    if (!flag(index, ChannelSubscribedRole)) {
        add(box, SB::SUBSCRIBE_OFFER);
        return;
    }
    if (flag(index, InProgressRole)) {
        const OrvSdpProgram program(index.data(ProgramItemRole).value<OrvDataStorageItem>());
        if (program.channelSupportsTSTV())
            add(box, SB::VIEW_PROGRAM_FROM_START);
        return;
    }
    // No model gives the offset flag, so the offset button never shows.
    if (flag(index, RecordedRole) || flag(index, TstvRecordedRole))
        add(box, SB::VIEW_PROGRAM);
}

void setupDetailEPGButtons(OrvButtonBox *box, const QModelIndex &index)
{
    if (!box || !index.isValid())
        return;
    const bool subscribed = flag(index, ChannelSubscribedRole);
    const bool recorded = isRecorded(index);
    add(box, SB::TV_PROGRAM);
    if (subscribed && startsLater(index))
        add(box, flag(index, ReminderRole) ? SB::NO_REMIND_ABOUT_PROGRAM : SB::REMIND_ABOUT_PROGRAM);
    if (subscribed && !recorded) {
        if (flag(index, CanRecordByNpvrRole))
            add(box, SB::RECORD_PROGRAM);
        else if (flag(index, CanRecordByLpvrRole))
            add(box, SB::RECORD_LOCAL_PROGRAM);
    }
    if (recorded || flag(index, LpvrFailedRole)) {
        if (flag(index, BelongsToLpvrRole))
            add(box, SB::ERISE_RECORDED_LOCAL_PROGRAM);
        else if (!flag(index, NoRecordIdRole))
            add(box, SB::ERISE_RECORDED_PROGRAM);
    }
    if (subscribed && flag(index, NpvrSupportedRole) && !index.data(SeriesRole).toString().isEmpty())
        add(box, flag(index, SeriesScheduledRole) ? SB::CANCEL_RECORDED_BUNDLE : SB::RECORD_PROGRAM_BUNDLE);
    add(box, SB::ABOUT_PROGRAM);
    if (socialNetworkOff())
        return;
    const int feedback = index.data(FeedbackRole).toInt();
    if (feedback == 1 || feedback == -1) {
        add(box, SB::UNMARKLIKE);
    } else {
        add(box, SB::LIKE);
        add(box, SB::DISLIKE);
    }
}

int currentDetailEPGButton(const QModelIndex &index, int role)
{
    switch (role) {
    case NpvrRecordedRole: return flag(index, NpvrRecordedRole) ? SB::ERISE_RECORDED_PROGRAM : SB::RECORD_PROGRAM;
    case LpvrRecordedRole:
        if (flag(index, LpvrRecordedRole))
            return SB::ERISE_RECORDED_LOCAL_PROGRAM;
        return flag(index, LpvrEnabledRole) && !flag(index, NpvrSupportedRole) ? SB::RECORD_LOCAL_PROGRAM : SB::RECORD_PROGRAM;
    case ReminderRole: return flag(index, ReminderRole) ? SB::NO_REMIND_ABOUT_PROGRAM : SB::REMIND_ABOUT_PROGRAM;
    case FeedbackRole: return index.data(FeedbackRole).toInt() != 0 ? SB::UNMARKLIKE : SB::LIKE;
    case SeriesScheduledRole: return flag(index, SeriesScheduledRole) ? SB::CANCEL_RECORDED_BUNDLE : SB::RECORD_PROGRAM_BUNDLE;
    default: return SB::NoButton;
    }
}

void setupMainVODButtons(OrvButtonBox *box, OrvZuMovieCardButtons *model)
{
    if (!box || !model)
        return;
    if (model->isButtonModeForPreorder()) {
        if (model->hasTrailerButton())
            add(box, SB::VIEW_TRAILER);
        if (model->hasPreorderButton())
            addWithText(box, SB::PREORDER, model->preorderButtonText());
        else if (model->hasPreorderCancelButton())
            add(box, SB::CANCEL_PREORDER);
        return;
    }
    if (model->hasViewButton()) {
        addWithText(box, SB::VIEW, model->viewButtonText());
        if (model->hasView3dButton())
            addWithText(box, SB::ASSET_TYPE_3D, model->view3dButtonText());
    }
    if (model->hasFirstPurchaseButton() && model->firstPurchaseButton())
        box->addButton(model->firstPurchaseButton());
    if (model->hasSecondPurchaseButton() && model->secondPurchaseButton())
        box->addButton(model->secondPurchaseButton());
    if (model->hasPurchaseOptionsButton())
        add(box, SB::SELECT_PURCHASE_METHOD);
    if (model->hasPurchaseOptionsCodeButton())
        add(box, SB::PURCHASE_OPTIONS_CODE);
}

void setupDetailVODButtons(OrvButtonBox *box, const QModelIndex &index, OrvZuMovieCardButtons *model)
{
    if (!box || !model)
        return;
    if (model->isButtonModeForPreorder()) {
        add(box, SB::ABOUT_MOVIE);
        return;
    }
    if (model->hasTrailerButton())
        add(box, SB::VIEW_TRAILER);
    add(box, SB::ABOUT_MOVIE);
    add(box, bookmarkButton(index));
    add(box, SB::LIKE);
    if (hasAssetQualities())
        add(box, SB::RATE_QUALITY);
}

int currentDetailVODButton(const QModelIndex &index, int role)
{
    return role == WillWatchRole ? int(bookmarkButton(index)) : int(SB::NoButton);
}
