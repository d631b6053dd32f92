<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>OrvQuestioningEngine</name>
    <message>
        <location filename="../../platform/typed/orvquestioningengine.cpp" line="188"/>
        <source>NOTIFICATION_HEADER</source>
        <translation>Уведомление</translation>
    </message>
</context>
<context>
    <name>OrvSDPPrivate</name>
    <message>
        <location filename="../../platform/client/orvsdp.cpp" line="744"/>
        <source>No connection to backend! Unable to authorize.</source>
        <translation>Нет связи с сервером. Авторизация невозможна.</translation>
    </message>
    <message>
        <location filename="../../platform/client/orvsdp.cpp" line="864"/>
        <source>BIND_SERVICE_ACCOUNT_WRONG_LOGIN</source>
        <translation>Неверный логин.</translation>
    </message>
    <message>
        <location filename="../../platform/client/orvsdp.cpp" line="865"/>
        <source>BIND_SERVICE_ACCOUNT_WRONG_PASSWORD</source>
        <translation>Неверный пароль.</translation>
    </message>
    <message>
        <location filename="../../platform/client/orvsdp.cpp" line="866"/>
        <source>BIND_SERVICE_ACCOUNT_CLOSE</source>
        <translation>Лицевой счёт закрыт.</translation>
    </message>
    <message>
        <location filename="../../platform/client/orvsdp.cpp" line="867"/>
        <source>BIND_SERVICE_ACCOUNT_BLOCKED</source>
        <translation>Лицевой счёт заблокирован.</translation>
    </message>
    <message>
        <location filename="../../platform/client/orvsdp.cpp" line="868"/>
        <source>BIND_SERVICE_ACCOUNT_CODE_USED</source>
        <translation>Этот код уже использован.</translation>
    </message>
    <message>
        <location filename="../../platform/client/orvsdp.cpp" line="869"/>
        <source>BIND_SERVICE_ACCOUNT_ALREADY_ACTIVE</source>
        <translation>Лицевой счёт уже активен.</translation>
    </message>
    <message>
        <location filename="../../platform/client/orvsdp.cpp" line="907"/>
        <source>Server error. Authorization unavailable.</source>
        <translation>Ошибка сервера. Авторизация недоступна.</translation>
    </message>
    <message>
        <location filename="../../platform/client/orvsdp.cpp" line="913"/>
        <source>Authorization ansnwer format error.</source>
        <translation>Не удалось прочитать ответ авторизации.</translation>
    </message>
    <message>
        <location filename="../../platform/client/orvsdp.cpp" line="922"/>
        <source>Authorization failed, stb not found.</source>
        <translation>Ошибка авторизации: устройство не зарегистрировано.</translation>
    </message>
</context>
<context>
    <name>OrvPlainFileSystemModel</name>
    <message>
        <location filename="../../models/orvplainfilesystemmodel.cpp" line="252"/>
        <source>LOADING...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <location filename="../../models/orvplainfilesystemmodel.cpp" line="433"/>
        <source>HARDDRIVE</source>
        <translation>Жёсткий диск</translation>
    </message>
    <message>
        <location filename="../../models/orvplainfilesystemmodel.cpp" line="435"/>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <location filename="../../models/orvplainfilesystemmodel.cpp" line="437"/>
        <source>STORAGEDEVICE</source>
        <translation>Накопитель</translation>
    </message>
    <message>
        <location filename="../../models/orvplainfilesystemmodel.cpp" line="384"/>
        <source>DEVICES</source>
        <translation>Устройства</translation>
    </message>
</context>
<context>
    <name>OrvWeatherModel</name>
    <message>
        <location filename="../../models/orvweathermodel.cpp" line="66"/>
        <source>PRESSURE_UNITS</source>
        <translation>мм рт. ст.</translation>
    </message>
    <message>
        <location filename="../../models/orvweathermodel.cpp" line="72"/>
        <source>WIND_SPEED_UNITS</source>
        <translation>м/с</translation>
    </message>
</context>
<context>
    <name>OrvWifiListModel</name>
    <message>
        <source>HIDDEN</source>
        <translation>Другая сеть...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../toolkit/orvtextrenderitem.cpp" line="122"/>
        <source>TODAY</source>
        <translation>Сегодня</translation>
    </message>
</context>
</TS>
