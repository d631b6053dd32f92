<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Zu::HotelServiceSubscription</name>
    <message>
        <source>HOTEL_SUBSCRIPTION_HEADER</source>
        <translation>Room TV package</translation>
    </message>
    <message>
        <source>HOTEL_SUBSCRIPTION_TEXT_%1_%2</source>
        <translation>This channel is in the package "%1" (%2). The charge goes to your room bill. Add it?</translation>
    </message>
    <message>
        <source>HOTEL_SUBSCRIPTION_DELAYED_%1</source>
        <translation>The package "%1" is being switched on. The channel will be available in a few minutes.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>BUY</source>
        <translation>Add to room bill</translation>
    </message>
</context>
</TS>
