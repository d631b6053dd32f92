#include "models/orvquestionarylistmodel.h"

#include "platform/typed/orvquestioningengine.h"

namespace {

// The engine lists the options of its open form whatever form id it is
// asked with, as long as the id is not 0.
const OrvId OpenFormOptions(qint64(1));

} // namespace

const char OrvQuestionaryListModel::CheckBoxOnPicture[] = ":/style/pix/standardbuttons/checkBox/Checkbox_on.png";
const char OrvQuestionaryListModel::CheckBoxOffPicture[] = ":/style/pix/standardbuttons/checkBox/Checkbox_off.png";
const char OrvQuestionaryListModel::RadioButtonOnPicture[] = ":/style/pix/standardbuttons/radioButtons/Radiobutton_on.png";
const char OrvQuestionaryListModel::RadioButtonOffPicture[] =
    ":/style/pix/standardbuttons/radioButtons/Radiobutton_off.png";

OrvQuestionaryListModel::OrvQuestionaryListModel(QObject *parent)
    : OrvQuestionaryListModel(OrvQuestioningEngine::instance(), parent)
{ }

OrvQuestionaryListModel::OrvQuestionaryListModel(OrvQuestioningEngine *engine, QObject *parent)
    : OrvDataItemListModel(parent)
    , m_engine(engine)
{
    setConnectedToDataSource(engine != nullptr);
}

OrvQuestionaryListModel::~OrvQuestionaryListModel() = default;

void OrvQuestionaryListModel::setMode(QuestionaryMode mode)
{
    if (mode == m_mode)
        return;
    const bool connected = isConnectedToDataSource();
    setConnectedToDataSource(false);
    m_mode = mode;
    setConnectedToDataSource(connected);
    updateData(true);
}

OrvQuestionaryListModel::QuestionaryMode OrvQuestionaryListModel::mode() const
{
    return m_mode;
}

void OrvQuestionaryListModel::updateData(bool reset)
{
    if (reset) {
        requeryItemsAndReset();
        return;
    }
    if (m_mode == QuestionMode)
        setItemsAndCorrectPersistentIndexes(requeryItems(), 36, QByteArrayLiteral("option-id"));
    else
        setItemsAndCorrectPersistentIndexes(requeryItems(), 32, QByteArrayLiteral("id"));
    emitAllDataChanged();
}

QVariant OrvQuestionaryListModel::data(const QModelIndex &index, int role) const
{
    if (m_mode != QuestionMode || !index.isValid() || index.row() >= rowCount())
        return OrvDataItemListModel::data(index, role);
    const bool active = itemFromIndex(index).valueAsBool("option-isActive");
    switch (role) {
    case 39: return active;
    case 40: return QString::fromLatin1(active ? CheckBoxOnPicture : CheckBoxOffPicture);
    case 41: return QString::fromLatin1(active ? RadioButtonOnPicture : RadioButtonOffPicture);
    default: return OrvDataItemListModel::data(index, role);
    }
}

bool OrvQuestionaryListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    OrvQuestioningEngine *questions = engine();
    if (m_mode != QuestionMode || role != 39 || !questions || !index.isValid() || index.model() != this
        || index.row() >= rowCount() || value.typeId() != QMetaType::Bool)
        return false;
    const int optionId = itemFromIndex(index).valueAsInt("option-id");
    const bool active = value.toBool();
    questions->setActiveOptionForm(optionId, active);
    // The form may refuse (no open form, an option it does not have).
    bool accepted = false;
    for (const OrvDataStorageItem &option : questions->options(OpenFormOptions)) {
        if (option.valueAsInt("option-id") == optionId)
            accepted = option.valueAsBool("option-isActive") == active;
    }
    if (!accepted)
        return false;
    updateData(false);
    return true;
}

QByteArray OrvQuestionaryListModel::fieldName(int role) const
{
    if (m_mode == QuestionMode) {
        switch (role) {
        case 32: return QByteArrayLiteral("id");
        case 36: return QByteArrayLiteral("option-id");
        case 37: return QByteArrayLiteral("option-text");
        default: return QByteArray();
        }
    }
    switch (role) {
    case 0: return QByteArrayLiteral("name");
    case 32: return QByteArrayLiteral("id");
    default: return QByteArray();
    }
}

void OrvQuestionaryListModel::connectToDataSource()
{
    // The options are reloaded by their owner as the form moves on.
    if (m_engine && m_mode == FormMode)
        connect(m_engine.data(), &OrvQuestioningEngine::dataUpdated, this, &OrvDataItemListModel::invalidate,
                Qt::UniqueConnection);
}

void OrvQuestionaryListModel::disconnectFromDataSource()
{
    if (m_engine)
        disconnect(m_engine.data(), &OrvQuestioningEngine::dataUpdated, this, &OrvDataItemListModel::invalidate);
}

QList<OrvDataStorageItem> OrvQuestionaryListModel::requeryItems()
{
    OrvQuestioningEngine *questions = engine();
    if (!questions)
        return {};
    return m_mode == QuestionMode ? questions->options(OpenFormOptions) : questions->formsData();
}

OrvQuestioningEngine *OrvQuestionaryListModel::engine() const
{
    return m_engine.data();
}

#include "moc_orvquestionarylistmodel.cpp"
