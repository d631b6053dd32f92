#include "commerce/eventchaintrackerfsm.h"

#include "core/orvlogmessage.h"

namespace Zu {
namespace Analytics {

namespace {

const char kEventChainTrackerTag[] = "EVENT_CHAIN_TRACKER:";

OrvLogMessage eventChainLog()
{
    return OrvLogMessage(OrvLog::Info, OrvLog::Common) << kEventChainTrackerTag;
}

} // namespace

EventChainTrackerFsm::EventChainTrackerFsm(QObject *parent) : QObject(parent)
{
    initFsm();
}

EventChainTrackerFsm::~EventChainTrackerFsm() = default;

void EventChainTrackerFsm::initFsm()
{
    initTransitions();
    connect(&m_machine, &OrvMealyMachine::stateEntered, this, &EventChainTrackerFsm::onStateEntered);
    connect(&m_machine, &OrvMealyMachine::output, this, &EventChainTrackerFsm::processCommand);
    m_machine.setCurrentState(InitialState);
}

void EventChainTrackerFsm::initTransitions()
{
    m_machine.addTransition(InitialState, MovieLinkOpened, MovieOpenedFromPromotion, OrvMealyMachine::NoOutput);
    m_machine.addTransition(InitialState, ServiceLinkOpened, ServiceOpenedFromPromotion, OrvMealyMachine::NoOutput);

    m_machine.addTransition(MovieOpenedFromPromotion, LinkedMoviePurchased, InitialState, LinkedObjectPurchased);
    m_machine.addTransition(MovieOpenedFromPromotion, keys(OtherMoviePurchased, MovieCardCancelled, OtherMovieCardOpened),
                            InitialState, OrvMealyMachine::NoOutput);

    m_machine.addTransition(ServiceOpenedFromPromotion, LinkedServiceSubscribed, InitialState, LinkedObjectPurchased);
    m_machine.addTransition(ServiceOpenedFromPromotion,
                            keys(OtherServiceSubscribed, ServiceCardCancelled, OtherServiceCardOpened), InitialState,
                            OrvMealyMachine::NoOutput);
}

int EventChainTrackerFsm::currentState() const
{
    return m_machine.currentState();
}

QString EventChainTrackerFsm::stateToString(int state)
{
    switch (state) {
    case InitialState: return QStringLiteral("InitialState");
    case MovieOpenedFromPromotion: return QStringLiteral("MovieOpenedFromPromotion");
    case ServiceOpenedFromPromotion: return QStringLiteral("ServiceOpenedFromPromotion");
    default: return QString();
    }
}

void EventChainTrackerFsm::resetToInitialState()
{
    m_machine.setCurrentState(InitialState);
}

void EventChainTrackerFsm::startChainFromPromotionLink(const Sdp::Analytics::PromotionLink &link)
{
    resetToInitialState();
    m_clickedLink = link;
}

void EventChainTrackerFsm::onPromotionLinkOpened(const Sdp::Analytics::PromotionLink &link)
{
    eventChainLog() << "PromotionLinkOpened, objectId =" << link.objectId();
    startChainFromPromotionLink(link);
    switch (link.objectType()) {
    case Sdp::LinkedMovie: m_machine.enqueueKey(MovieLinkOpened); break;
    case Sdp::LinkedService: m_machine.enqueueKey(ServiceLinkOpened); break;
    default: break;
    }
}

void EventChainTrackerFsm::onMovieCardOpened(int movieId)
{
    eventChainLog() << "MovieCardOpened, movieId =" << movieId;
    if (m_clickedLink.isValid() && m_clickedLink.objectId() != movieId)
        m_machine.enqueueKey(OtherMovieCardOpened);
}

void EventChainTrackerFsm::onMovieCardCancelled()
{
    eventChainLog() << "MovieCardCancelled";
    m_machine.enqueueKey(MovieCardCancelled);
}

void EventChainTrackerFsm::onVodPurchased(int movieId)
{
    eventChainLog() << "VodPurchased, id =" << movieId;
    m_machine.enqueueKey(movieId == m_clickedLink.objectId() ? LinkedMoviePurchased : OtherMoviePurchased);
}

void EventChainTrackerFsm::onServiceCardOpened(int serviceId)
{
    eventChainLog() << "ServiceCardOpened, serviceId =" << serviceId;
    if (m_clickedLink.isValid() && m_clickedLink.objectId() != serviceId)
        m_machine.enqueueKey(OtherServiceCardOpened);
}

void EventChainTrackerFsm::onServiceCardCancelled()
{
    eventChainLog() << "ServiceCardCancelled";
    m_machine.enqueueKey(ServiceCardCancelled);
}

void EventChainTrackerFsm::onServiceSubscribed(int serviceId)
{
    eventChainLog() << "ServiceSubscribed, id =" << serviceId;
    m_machine.enqueueKey(serviceId == m_clickedLink.objectId() ? LinkedServiceSubscribed : OtherServiceSubscribed);
}

void EventChainTrackerFsm::onStateEntered(int state)
{
    eventChainLog() << "StateEntered =" << QStringLiteral("\"%1\"").arg(stateToString(state));
    if (state == InitialState)
        m_clickedLink.clear();
}

void EventChainTrackerFsm::processCommand(int command)
{
    if (command == LinkedObjectPurchased)
        Q_EMIT objectOpenedByLinkPurchased(m_clickedLink);
}

} // namespace Analytics
} // namespace Zu

#include "moc_eventchaintrackerfsm.cpp"
