<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>OrvQuestioningEngine</name>
    <message>
        <location filename="../../platform/typed/orvquestioningengine.cpp" line="188"/>
        <source>NOTIFICATION_HEADER</source>
        <translation>Notification</translation>
    </message>
</context>
<context>
    <name>OrvSDPPrivate</name>
    <message>
        <location filename="../../platform/client/orvsdp.cpp" line="744"/>
        <source>No connection to backend! Unable to authorize.</source>
        <translation>No connection to the server. Unable to authorize.</translation>
    </message>
    <message>
        <location filename="../../platform/client/orvsdp.cpp" line="864"/>
        <source>BIND_SERVICE_ACCOUNT_WRONG_LOGIN</source>
        <translation>Wrong login.</translation>
    </message>
    <message>
        <location filename="../../platform/client/orvsdp.cpp" line="865"/>
        <source>BIND_SERVICE_ACCOUNT_WRONG_PASSWORD</source>
        <translation>Wrong password.</translation>
    </message>
    <message>
        <location filename="../../platform/client/orvsdp.cpp" line="866"/>
        <source>BIND_SERVICE_ACCOUNT_CLOSE</source>
        <translation>The account is closed.</translation>
    </message>
    <message>
        <location filename="../../platform/client/orvsdp.cpp" line="867"/>
        <source>BIND_SERVICE_ACCOUNT_BLOCKED</source>
        <translation>The account is blocked.</translation>
    </message>
    <message>
        <location filename="../../platform/client/orvsdp.cpp" line="868"/>
        <source>BIND_SERVICE_ACCOUNT_CODE_USED</source>
        <translation>This code has already been used.</translation>
    </message>
    <message>
        <location filename="../../platform/client/orvsdp.cpp" line="869"/>
        <source>BIND_SERVICE_ACCOUNT_ALREADY_ACTIVE</source>
        <translation>The account is already active.</translation>
    </message>
    <message>
        <location filename="../../platform/client/orvsdp.cpp" line="907"/>
        <source>Server error. Authorization unavailable.</source>
        <translation>Server error. Authorization is unavailable.</translation>
    </message>
    <message>
        <location filename="../../platform/client/orvsdp.cpp" line="913"/>
        <source>Authorization ansnwer format error.</source>
        <translation>The authorization answer could not be read.</translation>
    </message>
    <message>
        <location filename="../../platform/client/orvsdp.cpp" line="922"/>
        <source>Authorization failed, stb not found.</source>
        <translation>Authorization failed: the device is not registered.</translation>
    </message>
</context>
<context>
    <name>OrvPlainFileSystemModel</name>
    <message>
        <location filename="../../models/orvplainfilesystemmodel.cpp" line="252"/>
        <source>LOADING...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <location filename="../../models/orvplainfilesystemmodel.cpp" line="433"/>
        <source>HARDDRIVE</source>
        <translation>Hard drive</translation>
    </message>
    <message>
        <location filename="../../models/orvplainfilesystemmodel.cpp" line="435"/>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <location filename="../../models/orvplainfilesystemmodel.cpp" line="437"/>
        <source>STORAGEDEVICE</source>
        <translation>Storage device</translation>
    </message>
    <message>
        <location filename="../../models/orvplainfilesystemmodel.cpp" line="384"/>
        <source>DEVICES</source>
        <translation>Devices</translation>
    </message>
</context>
<context>
    <name>OrvWeatherModel</name>
    <message>
        <location filename="../../models/orvweathermodel.cpp" line="66"/>
        <source>PRESSURE_UNITS</source>
        <translation>mmHg</translation>
    </message>
    <message>
        <location filename="../../models/orvweathermodel.cpp" line="72"/>
        <source>WIND_SPEED_UNITS</source>
        <translation>m/s</translation>
    </message>
</context>
<context>
    <name>OrvWifiListModel</name>
    <message>
        <source>HIDDEN</source>
        <translation>Other network...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../toolkit/orvtextrenderitem.cpp" line="122"/>
        <source>TODAY</source>
        <translation>Today</translation>
    </message>
    <message numerus="yes">
        <source>%n_RUBLE(S)</source>
        <translation>
            <numerusform>%n ruble</numerusform>
            <numerusform>%n rubles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n_RUBLE(S)_GN</source>
        <translation>
            <numerusform>%n ruble</numerusform>
            <numerusform>%n rubles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n_HOUR(S)</source>
        <translation>
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n_HOUR(S)_GN</source>
        <translation>
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n_DAY(S)</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n_DAY(S)_GN</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n_MONTH(S)</source>
        <translation>
            <numerusform>%n month</numerusform>
            <numerusform>%n months</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n_MONTH(S)_GN</source>
        <translation>
            <numerusform>%n month</numerusform>
            <numerusform>%n months</numerusform>
        </translation>
    </message>
    <message>
        <source>%1_RUB.</source>
        <translation>%1 rub.</translation>
    </message>
    <message>
        <source>%1_BONUSES</source>
        <translation>%1 bonuses</translation>
    </message>
    <message>
        <source>%1_H.</source>
        <translation>%1 h.</translation>
    </message>
    <message>
        <source>%1_D.</source>
        <translation>%1 d.</translation>
    </message>
    <message>
        <source>%1_MON.</source>
        <translation>%1 mon.</translation>
    </message>
    <message>
        <source>FOREVER</source>
        <translation>forever</translation>
    </message>
    <message>
        <source>ON_DURATION_%1</source>
        <translation>on %1</translation>
    </message>
    <message>
        <source>PERIODICALLY_%1</source>
        <translation>every %1</translation>
    </message>
    <message>
        <source>COMMON_ERROR_CAPTION</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>GIFT_MOVIE_TO_FRIEND_HEADER</source>
        <translation>A movie has been presented to you.</translation>
    </message>
    <message>
        <source>FRIEND &quot;%1&quot; GIFT &quot;%2&quot;</source>
        <translation>Your friend &quot;%1&quot; presented the &quot;%2&quot; movie to you. You can watch it in the &quot;My&quot; -&gt; &quot;Purchased&quot; menu.</translation>
    </message>
    <message>
        <source>PRESS_OK_FOR_KEYBOARD</source>
        <translation>For entering text press &quot;OK&quot; button</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>bytes</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>%1_HOURS</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1_MINUTES</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1_SEC</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>OrvProgramListModel</name>
    <message>
        <location filename="../../models/orvprogramlistmodel.cpp" line="755"/>
        <source>CURRENT_PROGRAM</source>
        <translation>On air now</translation>
    </message>
    <message>
        <location filename="../../models/orvprogramlistmodel.cpp" line="799"/>
        <source>RECORDED_PROGRAM_ERROR</source>
        <translation>Recording failed</translation>
    </message>
    <message>
        <location filename="../../models/orvprogramlistmodel.cpp" line="800"/>
        <source>FILE_SIZE: %1</source>
        <translation>File size: %1</translation>
    </message>
    <message>
        <location filename="../../models/orvprogramlistmodel.cpp" line="868"/>
        <source>I like &quot;%1&quot; on channel &quot;%2&quot;</source>
        <translation>I like &quot;%1&quot; on channel &quot;%2&quot;</translation>
    </message>
    <message>
        <location filename="../../models/orvprogramlistmodel.cpp" line="870"/>
        <source>I do not like &quot;%1&quot; on channel &quot;%2&quot;</source>
        <translation>I do not like &quot;%1&quot; on channel &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>OrvUGCListModel</name>
    <message>
        <location filename="../../models/orvugclistmodel.cpp" line="20"/>
        <source>NOT_UPLOADED</source>
        <translation>Not uploaded</translation>
    </message>
    <message>
        <location filename="../../models/orvugclistmodel.cpp" line="21"/>
        <source>UPLOADING</source>
        <translation>Uploading</translation>
    </message>
    <message>
        <location filename="../../models/orvugclistmodel.cpp" line="22"/>
        <source>DOWNLOADED_FROM:</source>
        <translation>Downloaded from:</translation>
    </message>
    <message>
        <location filename="../../models/orvugclistmodel.cpp" line="24"/>
        <source>READY_TO_VIEW</source>
        <translation>Ready to view</translation>
    </message>
    <message>
        <location filename="../../models/orvugclistmodel.cpp" line="25"/>
        <source>DOWNLOAD_ERROR</source>
        <translation>Download error</translation>
    </message>
    <message>
        <location filename="../../models/orvugclistmodel.cpp" line="86"/>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
</context>
<context>
    <name>SdpServicePresentation</name>
    <message>
        <location filename="../../models/sdpservicepresentation.cpp" line="47"/>
        <source>%1 (DISCOUNT)</source>
        <translation>%1 (discount)</translation>
    </message>
    <message>
        <location filename="../../models/sdpservicepresentation.cpp" line="50"/>
        <source>%1 (PROMOTION)</source>
        <translation>%1 (promotion)</translation>
    </message>
</context>
<context>
    <name>Zu::Messages::MessageListModel</name>
    <message>
        <location filename="../../models/messagelistmodel.cpp" line="49"/>
        <source>MESSAGE_LINK_TO_CONTENT</source>
        <translation>Go to content</translation>
    </message>
</context>
<context>
    <name>Zu::HttpFirmwareCheck</name>
    <message>
        <source>RESTART_TO_REFRESH_DNS</source>
        <translation>The device is going to reboot to finish the configuration of the network interfaces.</translation>
    </message>
    <message>
        <source>CHECK_FOR_NEW_FIRMWARE</source>
        <translation>Checking for new firmware...</translation>
    </message>
    <message>
        <source>NO_NEW_FIRMWARE</source>
        <translation>No new firmware.</translation>
    </message>
    <message>
        <source>LOADING_NEW_FIRMWARE</source>
        <translation>Loading new firmware...</translation>
    </message>
    <message>
        <source>FIRMWARE_LOADED_SUCCESSFULLY_REBOOT</source>
        <translation>The firmware has been downloaded successfully.
The device is going to reboot to complete upgrade. </translation>
    </message>
    <message>
        <source>FIRMWARE_LOADING_ERROR</source>
        <translation>A loading error has occured. We recommend to contact the support service.</translation>
    </message>
</context>
<context>
    <name>Zu::TextEventNotificationTask</name>
    <message>
        <source>INFORMATION</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>BonusEventNotificationTask</name>
    <message>
        <source>BONUS_NOTIFICATION_AFTER_%1_%2</source>
        <translation>Dear customers, we would like to inform you that %1 days before the service %2, was been subscibed.It will be prolongated at the end of the accounting period. Go to the service?</translation>
    </message>
    <message>
        <source>BONUS_NOTIFICATION_BEFORE_%1_%2</source>
        <translation>Dear customers, we would like to inform you that in %1 days the service %2, which is subscribed for bonuses, will be prolongated.If you would like, you may unsubscibe it. Go to the service?</translation>
    </message>
    <message>
        <source>INFORMATION</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>GOTO_SERVICE</source>
        <translation>Go to service</translation>
    </message>
</context>
<context>
    <name>OrvRadioGenresModel</name>
    <message>
        <source>GENRE_ALL</source>
        <translation>All</translation>
    </message>
</context>
</TS>
