#include "commerce/sberbankcardpersistenter.h"

#include "commerce/sberbankcardpayment.h"

namespace Sberbank {

CardPersistenter::CardPersistenter(QObject *parent) : QObject(parent)
{ }

CardPersistenter::~CardPersistenter()
{
    m_card.wipe();
}

BankCardInfo CardPersistenter::load() const
{
    return m_card;
}

void CardPersistenter::save(const BankCardInfo &card)
{
    m_card.wipe();
    m_card = card;
}

void CardPersistenter::clear()
{
    m_card.wipe();
}

bool CardPersistenter::hasCard() const
{
    return m_card.isValid();
}

void CardPersistenter::clearWhenSent(CardPayment *payment)
{
    if (!payment) {
        clear();
        return;
    }
    connect(payment, &CardPayment::cardReleased, this, &CardPersistenter::clear);
    connect(payment, &QObject::destroyed, this, &CardPersistenter::clear);
}

} // namespace Sberbank

#include "moc_sberbankcardpersistenter.cpp"
