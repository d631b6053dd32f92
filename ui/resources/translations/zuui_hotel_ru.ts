<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Zu::HotelServiceSubscription</name>
    <message>
        <source>HOTEL_SUBSCRIPTION_HEADER</source>
        <translation>Пакет каналов для номера</translation>
    </message>
    <message>
        <source>HOTEL_SUBSCRIPTION_TEXT_%1_%2</source>
        <translation>Канал входит в пакет «%1» (%2). Оплата будет включена в счёт за номер. Подключить?</translation>
    </message>
    <message>
        <source>HOTEL_SUBSCRIPTION_DELAYED_%1</source>
        <translation>Пакет «%1» подключается. Канал станет доступен через несколько минут.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>BUY</source>
        <translation>Оплатить со счёта номера</translation>
    </message>
</context>
</TS>
