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
    <message numerus="yes">
        <source>%n_RUBLE(S)</source>
        <translation>
            <numerusform>%n рубль</numerusform>
            <numerusform>%n рубля</numerusform>
            <numerusform>%n рублей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n_RUBLE(S)_GN</source>
        <translation>
            <numerusform>%n рубля</numerusform>
            <numerusform>%n рублей</numerusform>
            <numerusform>%n рублей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n_HOUR(S)</source>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
            <numerusform>%n часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n_HOUR(S)_GN</source>
        <translation>
            <numerusform>%n часа</numerusform>
            <numerusform>%n часов</numerusform>
            <numerusform>%n часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n_DAY(S)</source>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n_DAY(S)_GN</source>
        <translation>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n_MONTH(S)</source>
        <translation>
            <numerusform>%n месяц</numerusform>
            <numerusform>%n месяца</numerusform>
            <numerusform>%n месяцев</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n_MONTH(S)_GN</source>
        <translation>
            <numerusform>%n месяца</numerusform>
            <numerusform>%n месяцев</numerusform>
            <numerusform>%n месяцев</numerusform>
        </translation>
    </message>
    <message>
        <source>%1_RUB.</source>
        <translation>%1 руб.</translation>
    </message>
    <message>
        <source>%1.%2_RUB.</source>
        <translation>%1.%2 руб.</translation>
    </message>
    <message>
        <source>%1_BONUSES</source>
        <translation>%1 бонусов</translation>
    </message>
    <message>
        <source>%1_H.</source>
        <translation>%1 ч.</translation>
    </message>
    <message>
        <source>%1_D.</source>
        <translation>%1 д.</translation>
    </message>
    <message>
        <source>%1_MON.</source>
        <translation>%1 мес.</translation>
    </message>
    <message>
        <source>FOREVER</source>
        <translation>навсегда</translation>
    </message>
    <message>
        <source>ON_DURATION_%1</source>
        <translation>на %1</translation>
    </message>
    <message>
        <source>PERIODICALLY_%1</source>
        <translation>в %1</translation>
    </message>
    <message>
        <source>COMMON_ERROR_CAPTION</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>GIFT_MOVIE_TO_FRIEND_HEADER</source>
        <translation>Вам подарили фильм!</translation>
    </message>
    <message>
        <source>FRIEND &quot;%1&quot; GIFT &quot;%2&quot;</source>
        <translation>Фильм &quot;%2&quot;, который подарил Вам друг &quot;%1&quot;, можно посмотреть в разделе &quot;Моё&quot; —&gt; &quot;Покупки&quot;.</translation>
    </message>
    <message>
        <source>PRESS_OK_FOR_KEYBOARD</source>
        <translation>Для ввода данных нажмите кнопку &quot;OK&quot; на пульте.</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>байт</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>КБ</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>ГБ</translation>
    </message>
    <message>
        <source>%1_HOURS</source>
        <translation>%1 ч</translation>
    </message>
    <message>
        <source>%1_MINUTES</source>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>%1_SEC</source>
        <translation>%1 сек</translation>
    </message>
</context>
<context>
    <name>OrvProgramListModel</name>
    <message>
        <location filename="../../models/orvprogramlistmodel.cpp" line="755"/>
        <source>CURRENT_PROGRAM</source>
        <translation>Сейчас в эфире</translation>
    </message>
    <message>
        <location filename="../../models/orvprogramlistmodel.cpp" line="799"/>
        <source>RECORDED_PROGRAM_ERROR</source>
        <translation>Ошибка записи</translation>
    </message>
    <message>
        <location filename="../../models/orvprogramlistmodel.cpp" line="800"/>
        <source>FILE_SIZE: %1</source>
        <translation>Размер файла: %1</translation>
    </message>
    <message>
        <location filename="../../models/orvprogramlistmodel.cpp" line="868"/>
        <source>I like &quot;%1&quot; on channel &quot;%2&quot;</source>
        <translation>Мне нравится «%1» на канале «%2»</translation>
    </message>
    <message>
        <location filename="../../models/orvprogramlistmodel.cpp" line="870"/>
        <source>I do not like &quot;%1&quot; on channel &quot;%2&quot;</source>
        <translation>Мне не нравится «%1» на канале «%2»</translation>
    </message>
</context>
<context>
    <name>OrvUGCListModel</name>
    <message>
        <location filename="../../models/orvugclistmodel.cpp" line="20"/>
        <source>NOT_UPLOADED</source>
        <translation>Не загружен</translation>
    </message>
    <message>
        <location filename="../../models/orvugclistmodel.cpp" line="21"/>
        <source>UPLOADING</source>
        <translation>Загружается</translation>
    </message>
    <message>
        <location filename="../../models/orvugclistmodel.cpp" line="22"/>
        <source>DOWNLOADED_FROM:</source>
        <translation>Загружен с:</translation>
    </message>
    <message>
        <location filename="../../models/orvugclistmodel.cpp" line="24"/>
        <source>READY_TO_VIEW</source>
        <translation>Готов к просмотру</translation>
    </message>
    <message>
        <location filename="../../models/orvugclistmodel.cpp" line="25"/>
        <source>DOWNLOAD_ERROR</source>
        <translation>Ошибка загрузки</translation>
    </message>
    <message>
        <location filename="../../models/orvugclistmodel.cpp" line="86"/>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
</context>
<context>
    <name>SdpServicePresentation</name>
    <message>
        <location filename="../../models/sdpservicepresentation.cpp" line="47"/>
        <source>%1 (DISCOUNT)</source>
        <translation>%1 (скидка)</translation>
    </message>
    <message>
        <location filename="../../models/sdpservicepresentation.cpp" line="50"/>
        <source>%1 (PROMOTION)</source>
        <translation>%1 (акция)</translation>
    </message>
</context>
<context>
    <name>Zu::Messages::MessageListModel</name>
    <message>
        <location filename="../../models/messagelistmodel.cpp" line="49"/>
        <source>MESSAGE_LINK_TO_CONTENT</source>
        <translation>Перейти</translation>
    </message>
</context>
<context>
    <name>Zu::HttpFirmwareCheck</name>
    <message>
        <source>RESTART_TO_REFRESH_DNS</source>
        <translation>Для завершения конфигурирования сетевых интерфейсов устройство будет перезагружено.</translation>
    </message>
    <message>
        <source>CHECK_FOR_NEW_FIRMWARE</source>
        <translation>Проверка наличия обновления ПО...</translation>
    </message>
    <message>
        <source>NO_NEW_FIRMWARE</source>
        <translation>Обновление ПО не требуется.</translation>
    </message>
    <message>
        <source>LOADING_NEW_FIRMWARE</source>
        <translation>Загрузка обновления ПО...</translation>
    </message>
    <message>
        <source>FIRMWARE_LOADED_SUCCESSFULLY_REBOOT</source>
        <translation>Обновление успешно загружено.
Для завершения процедуры устройство будет перезагружено.</translation>
    </message>
    <message>
        <source>FIRMWARE_LOADING_ERROR</source>
        <translation>При загрузке обновления произошла ошибка. Пожалуйста, обратитесь в службу технической поддержки.</translation>
    </message>
</context>
<context>
    <name>Zu::TextEventNotificationTask</name>
    <message>
        <source>INFORMATION</source>
        <translation>Информация</translation>
    </message>
</context>
<context>
    <name>BonusEventNotificationTask</name>
    <message>
        <source>BONUS_NOTIFICATION_AFTER_%1_%2</source>
        <translation>%1 дней назад Вы подключили за бонусы услугу %2. Напоминаем, что в конце расчетного периода срок действия услуги будет автоматически продлен. Перейти к услуге?</translation>
    </message>
    <message>
        <source>BONUS_NOTIFICATION_BEFORE_%1_%2</source>
        <translation>Если Вы не подадите заявку на отключение, через %1 дней будет автоматически продлен срок действия подключенной за бонусы услуги %2, при этом со счета будут списаны денежные средства. Перейти к услуге?</translation>
    </message>
    <message>
        <source>INFORMATION</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>GOTO_SERVICE</source>
        <translation>Перейти к услуге</translation>
    </message>
</context>
<context>
    <name>OrvRadioGenresModel</name>
    <message>
        <source>GENRE_ALL</source>
        <translation>Все</translation>
    </message>
</context>
</TS>
