<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>QObject</name>
    <message>
        <source>SEARCH</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>NOW_PLAYING</source>
        <translation>Now playing</translation>
    </message>
    <message>
        <source>CURRENT</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>VIEW</source>
        <translation>View</translation>
    </message>
    <message>
        <source>FROM</source>
        <translation>from</translation>
    </message>
    <message>
        <source>d MMMM &apos;at&apos; hh:mm</source>
        <translation>d MMMM &apos;at&apos; hh:mm</translation>
    </message>
    <message>
        <source>OFFER_TEXT_LOADING</source>
        <translation>Loading the offer text...</translation>
    </message>
    <message>
        <source>OFFER_LOADING_ERROR_%1</source>
        <translation>The offer text could not be loaded: %1</translation>
    </message>
    <message>
        <source>LOG_OUT</source>
        <translation>Log out</translation>
    </message>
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
    <message>
        <source>ERROR_CODE</source>
        <translation>Your request can not be processed now. Please, try again later. Error code</translation>
    </message>
    <message>
        <source>ERROR_PURCHASE_HEADER</source>
        <translation>Purchase Error</translation>
    </message>
    <message>
        <source>ERROR_PURCHASE_LIMITED_BALANCE=%1.</source>
        <translation>Consumption is restricted. Your balance (%1 rubles) is insufficient for buying.</translation>
    </message>
    <message>
        <source>ERROR_PURCHASE_TEXT</source>
        <translation>Dear subscriber, content purchase is temporarily unavailable. Sorry for possible inconvenience.</translation>
    </message>
    <message>
        <source>PROFILE_DELETE_ERROR</source>
        <translation>Error delete profile</translation>
    </message>
    <message>
        <source>PROFILE_CHANGE_ERROR</source>
        <translation>Could not switch the profile</translation>
    </message>
    <message>
        <source>RECORD_ERROR_HEADER</source>
        <translation>Record Error</translation>
    </message>
    <message>
        <source>RECORD_CREATION_QUOTA_ERROR_MESSAGE</source>
        <translation>Quota limit reached. Remove old records or subscribe for additional quota.</translation>
    </message>
    <message>
        <source>SUBSCRIPTION_ERROR_HEADER</source>
        <translation>Subscription error</translation>
    </message>
    <message>
        <source>SUBSCRIPTION_REQUEST_RECEIVED_TEXT%1</source>
        <translation>Request for subscription has been accepted. %1</translation>
    </message>
    <message>
        <source>UNSUBSCRIPTION_REQUEST_RECEIVED_TEXT</source>
        <translation>Request for unsubscription has been accepted.</translation>
    </message>
    <message>
        <source>SUBSCRIPTION_ERROR_TEXT</source>
        <translation>An error has occured during subscription. Please contact the support service.</translation>
    </message>
    <message>
        <source>NO_MOVIE_IN_FRIEND_REGION_HEADER</source>
        <translation>Failed to present the movie.</translation>
    </message>
    <message>
        <source>NO_MOVIE_IN_FRIEND_REGION_TEXT</source>
        <translation>The movie is not available in your friend's region.</translation>
    </message>
    <message>
        <source>FRIEND_HAS_NO_SUCH_MOVIE_PACKAGE_HEADER</source>
        <translation>Failed to present the movie.</translation>
    </message>
    <message>
        <source>FRIEND_HAS_NO_SUCH_MOVIE_PACKAGE_TEXT</source>
        <translation>You cannot gift the movie to your friend due to special settings of his/her service plan.</translation>
    </message>
    <message>
        <source>MOVIE_ALREADY_PURCHASED_HEADER</source>
        <translation>Failed to present the movie.</translation>
    </message>
    <message>
        <source>MOVIE_ALREADY_PURCHASED_TEXT</source>
        <translation>Unable to present. This movie has already been purchased for your friend.</translation>
    </message>
    <message>
        <source>WILL_BE_PROCESSED%1</source>
        <translation>It will be processed %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>INFORMATION</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>ATTENTION</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>GOTO</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>DONT_SHOW_AGAIN</source>
        <translation>Dont show again</translation>
    </message>
    <message>
        <source>ONCE_IN</source>
        <translation> - once in </translation>
    </message>
    <message>
        <source>VERIFY_LOCATION_%1</source>
        <translation>Is %1 your current location?</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>ATTEMPTS_LIMIT_EXCEEDED</source>
        <translation>Your location changes limit is exceeded. Please contact support for more information.</translation>
    </message>
    <message>
        <source>LOCATION_CHANGE_ERROR_%1_%2</source>
        <translation>An error occured: %1, %2.</translation>
    </message>
    <message>
        <source>LOCATION_CHANGED_AND_STB_REBOOT</source>
        <translation>Location changed successfully. Rebooting device...</translation>
    </message>
    <message>
        <source>SKIP</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>WELCOME</source>
        <translation>Speed test</translation>
    </message>
    <message>
        <source>SPEED_TEST_TEXT_%1</source>
        <translation>Dear subscriber
for the comfort use of the service, the speed of Internet connection should be not less than %1 Mbit/s. We recommend to perform a speed test before proceeding. Press the button &quot;Test&quot; to start it.</translation>
    </message>
    <message>
        <source>CONFIRM_SPEED_TEST_TEXT_%1%2</source>
        <translation>Stable operation requires that the speed of your Internet connection does not fall below %1 Mbit/s. To check the speed of your Internet connection, click on &quot;Test&quot;. It will take %2 sec.</translation>
    </message>
    <message>
        <source>SPEED_TEST_ERROR</source>
        <translation>Currently not available test.</translation>
    </message>
    <message>
        <source>SUFFICIENT_CONNECTION_SPEED_%1</source>
        <translation>The speed of your Internet connection is sufficient to use the service, but in order to get the maximum quality recommend that you contact your Internet service provider to increase the speed of the Internet. Your current connection speed is %1 Mbit/s.</translation>
    </message>
    <message>
        <source>HIGH_CONNECTION_SPEED_%1</source>
        <translation>The test is successful. Your current connection speed is %1 Mbit/s.</translation>
    </message>
    <message>
        <source>LOW_CONNECTION_SPEED_%1</source>
        <translation>The speed of your Internet connection does not allow to use the service with proper quality, it is recommended to reduce the load on the Internet connection and repeat the test or contact your Internet Service Provider to increase internet speed. Your current connection speed is %1 Mbit/s.</translation>
    </message>
    <message>
        <source>REPEAT</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>MOVE_PURCHASES</source>
        <translation>Move purchases</translation>
    </message>
    <message>
        <source>DEACTIVATE_WITHOUT_PURCHASES</source>
        <translation>The TV box will be deactivated.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>STB_DEACTIVATED</source>
        <translation>Deactivation was successful. Now you can turn off the power top box.</translation>
    </message>
    <message>
        <source>DEACTIVATE_WITH_PURCHASES</source>
        <translation>The TV box will be deactivated. Purchases made on it will be lost unless you log on with the account of the operator's web portal and move them. Such an account can be created on the portal from a computer.</translation>
    </message>
    <message>
        <source>DEACTIVATE_FROM_MURLA_%1</source>
        <translation>The TV box will be deactivated. It is bound to the Murla account %1: the purchases made on it stay with that account.</translation>
    </message>
    <message>
        <source>Press UP key to show message dialog.</source>
        <translation>Press Up to view the message.</translation>
    </message>
    <message>
        <source>AGREE</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>DISAGREE</source>
        <translation>Decline</translation>
    </message>
    <message>
        <source>CONTINUE?</source>
        <translation>Continue?</translation>
    </message>
    <message>
        <source>ACCEPT</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>CONFIRM</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>SDP_ERROR</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>%1_ON_%2</source>
        <translation>%1 on %2</translation>
    </message>
    <message>
        <source>SUBSCRIBE</source>
        <translation>Subscribe</translation>
    </message>
    <message>
        <source>CARD_PURCHASE_NOT_REGISTERED_ORDER_%1</source>
        <translation>The payment went through, but the purchase could not be registered. Please contact support and give the order number %1.</translation>
    </message>
    <message>
        <source>VOD_PURCHASE_CAPTION</source>
        <translation>Purchase Error</translation>
    </message>
    <message>
        <source>RENT</source>
        <translation>Rent</translation>
    </message>
    <message>
        <source>BUY</source>
        <translation>Buy</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation>%1h %2m</translation>
    </message>
    <message>
        <source>SOCIAL_NETWORK_INVALID_AUTH</source>
        <translation>You are not logged in to this network. Log in under Settings, Social networks</translation>
    </message>
    <message>
        <source>TOOLTIP_CATEGORIES</source>
        <translation>Categories</translation>
    </message>
    <message>
        <source>TOOLTIP_CONTEXT_MENU</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>NOT_FOUND</source>
        <translation>Nothing found.

Nothing found by the specified key words.</translation>
    </message>
    <message>
        <source>TOOLTIP_BACK</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>TOOLTIP_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>MULTISCREEN</source>
        <translation>Multiscreen</translation>
    </message>
    <message>
        <source>CATEGORIES</source>
        <translation>Categories</translation>
    </message>
    <message>
        <source>REBOOT</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>DEAR_CLIENT_HEADER</source>
        <translation>Dear customer</translation>
    </message>
    <message>
        <source>MESSAGE_SUBTITLES_AND_AUDIOPIDS_AVAILABLE</source>
        <translation>This movie has subtitles and other audio tracks. Choose them in the player settings</translation>
    </message>
    <message>
        <source>MESSAGE__AUDIOPIDS_AVAILABLE</source>
        <translation>This movie has other audio tracks. Choose them in the player settings</translation>
    </message>
    <message>
        <source>MESSAGE_SUBTITLES_AVAILABLE</source>
        <translation>This movie has subtitles. Turn them on in the player settings</translation>
    </message>
    <message>
        <source>SELECT_LANGUAGE</source>
        <translation>Пожалуйста, выберите язык
Please select your language</translation>
    </message>
    <message>
        <source>DO_NOT_WANT</source>
        <translation>Don't want</translation>
    </message>
    <message>
        <source>PRODUCT_OFFER_CHANGED_MESSAGE</source>
        <translation>The terms of the service have changed.</translation>
    </message>
    <message>
        <source>ACCOUNT_STATE_CHANGED_TO: %1</source>
        <translation>Account status: %1</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>No</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>DEACTIVATE_SOCIAL_NETWORK_HEADER</source>
        <translation>Disconnecting a social network</translation>
    </message>
    <message>
        <source>DEACTIVATE_SOCIAL_NETWORK_TEXT</source>
        <translation>Disconnect the social network account from the set-top box?</translation>
    </message>
    <message>
        <source>RCU_ENABLE_ALL</source>
        <translation>All remotes</translation>
    </message>
    <message>
        <source>SYSTEM_MENU_WARNING</source>
        <translation>Changing the system settings may disturb the set-top box. Change them only if you are sure.</translation>
    </message>
    <message>
        <source>%1.%2_RUB.</source>
        <translation>%1.%2 rub.</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>PAYMENT_ERROR_TEXT</source>
        <translation>The payment failed. Please try again later.</translation>
    </message>
    <message>
        <source>PAYMENT_ERROR_TEXT_CODE_%1</source>
        <translation>The payment failed. Error code: %1.</translation>
    </message>
    <message>
        <source>PAYMENT_ERROR_TEXT_%1</source>
        <translation>The payment failed: %1</translation>
    </message>
    <message>
        <source>PAYMENT_ERROR_TEXT_CODE_%1_%2</source>
        <translation>The payment failed. Code %1: %2</translation>
    </message>
</context>
<context>
    <name>OrvZuFavouriteModule</name>
    <message>
        <source>SEPARATOR_RECORDED_PROGRAMS</source>
        <translation>Recorded programmes</translation>
    </message>
    <message>
        <source>SEPARATOR_PLANNED_PROGRAMS</source>
        <translation>Planned recordings</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>My TV</translation>
    </message>
    <message>
        <source>CATEGORIES</source>
        <translation>Sections</translation>
    </message>
    <message>
        <source>INFOTEXT_NO_FAVOURITE_CHANNELS</source>
        <translation>Add channels to your favourites to see them here</translation>
    </message>
    <message>
        <source>INFOTEXT_NO_FAVOURITE_PROGRAMS</source>
        <translation>No favourite programmes yet</translation>
    </message>
    <message>
        <source>INFOTEXT_NO_PROGRAM_REMINDERS</source>
        <translation>No reminders</translation>
    </message>
    <message>
        <source>INFOTEXT_NO_RECORDING_PROGRAMS</source>
        <translation>No recordings</translation>
    </message>
    <message>
        <source>INFOTEXT_NO_NOTIFICATIONS</source>
        <translation>No notifications</translation>
    </message>
    <message>
        <source>INFOTEXT_NO_MESSAGES</source>
        <translation>No messages</translation>
    </message>
    <message>
        <source>INFOTEXT_NO_QUESTIONARIES</source>
        <translation>No questionnaires</translation>
    </message>
    <message>
        <source>INFOTEXT_NO_UGC_MOVIES</source>
        <translation>No uploaded videos</translation>
    </message>
    <message>
        <source>INFOTEXT_NO_MANUAL</source>
        <translation>The manual is not available</translation>
    </message>
    <message>
        <source>INFOTEXT_BILLS</source>
        <translation>Press OK to open your bills</translation>
    </message>
    <message>
        <source>ERROR_OF_OPENING_QUESTION_FORM</source>
        <translation>The questionnaire could not be opened</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>QUOTA_ERROR_CAPTION</source>
        <translation>Not enough space</translation>
    </message>
    <message>
        <source>HAVE_NOT_ENOUGH_QUOTA</source>
        <translation>There is not enough storage space to view this file</translation>
    </message>
    <message>
        <source>UGC_REMOVE_CAPTION</source>
        <translation>Delete video</translation>
    </message>
    <message>
        <source>ARE_YOU_REALY_WANT_TO_REMOVE?</source>
        <translation>Do you really want to delete this video?</translation>
    </message>
    <message>
        <source>Ugc Delete Error</source>
        <translation>The video could not be deleted</translation>
    </message>
    <message>
        <source>GOTO</source>
        <translation>Go to</translation>
    </message>
    <message>
        <source>DISMISS</source>
        <translation>Dismiss</translation>
    </message>
    <message>
        <source>UNREAD_MESSAGE_HEADER</source>
        <translation>Unread messages</translation>
    </message>
    <message>
        <source>UNREAD_MESSAGES</source>
        <translation>You have unread messages</translation>
    </message>
    <message>
        <source>YOU_HAVE_EXPIRED_IN_WATCHLIST?</source>
        <translation>Some movies on your watch list will soon be unavailable</translation>
    </message>
    <message>
        <source>PURCHASED_EST_MOVIES_FOR_DELETION_%1_%2</source>
        <translation>The movies %1 will be removed from your purchases on %2</translation>
    </message>
    <message>
        <source>REMIND_LATER</source>
        <translation>Remind me later</translation>
    </message>
    <message>
        <source>NOT_SHOW_AGAIN</source>
        <translation>Do not show again</translation>
    </message>
</context>
<context>
    <name>ServerAndHddQuotaRender</name>
    <message>
        <source>USED_QUOTA

SERVER_QUOTA:
%1 OF %2</source>
        <translation>Recording space

Network recordings:
%1 of %2</translation>
    </message>
</context>
<context>
    <name>RecommendedProgramInfo</name>
    <message>
        <source>SIMILAR PROGRAMS</source>
        <translation>Similar programmes</translation>
    </message>
</context>
<context>
    <name>OlympicResultsRender</name>
    <message>
        <source>TOTAL:</source>
        <translation>Total:</translation>
    </message>
</context>
<context>
    <name>AlphabeticSelector</name>
    <message>
        <source>ALPHABET_STRING</source>
        <translation>A B C D E F G H I J K L M N O P Q R S T U V W X Y Z 0-9</translation>
    </message>
</context>
<context>
    <name>BarkerPanelController</name>
    <message>
        <source>WATCH</source>
        <translation>Watch</translation>
    </message>
    <message>
        <source>SIMILAR_MOVIES</source>
        <translation>Similar movies</translation>
    </message>
    <message>
        <source>SIMILAR_SERIALS</source>
        <translation>Similar series</translation>
    </message>
    <message>
        <source>SWITCH_TO_CHANNEL</source>
        <translation>Switch to the channel</translation>
    </message>
</context>
<context>
    <name>OrvQuestioningEngine</name>
    <message>
        <location filename="../../platform/typed/orvquestioningengine.cpp" line="188"/>
        <source>NOTIFICATION_HEADER</source>
        <translation>Notification</translation>
    </message>
</context>
<context>
    <name>PurchasedRender</name>
    <message>
        <source>GIFT_FROM:</source>
        <translation>Gift from:</translation>
    </message>
</context>
<context>
    <name>FileQuotaInfo</name>
    <message>
        <source>QUOTA_STATE</source>
        <translation>Storage state</translation>
    </message>
</context>
<context>
    <name>EpisodeInfo</name>
    <message>
        <source>EPISODE_WITHOUT_DESCRIPTION</source>
        <translation>This episode has no description yet.</translation>
    </message>
</context>
<context>
    <name>EpisodePopup</name>
    <message>
        <source>NEXT: %1</source>
        <translation>Next: %1</translation>
    </message>
</context>
<context>
    <name>RecommendedContentInfo</name>
    <message>
        <source>SIMILAR CONTENT</source>
        <translation>Similar content</translation>
    </message>
</context>
<context>
    <name>UGC</name>
    <message>
        <source>FILE_SIZE:</source>
        <translation>File size:</translation>
    </message>
</context>
<context>
    <name>OrvZuLoginDialog</name>
    <message>
        <source>AUTHORIZATION_DIALOG_HEADER</source>
        <translation>Sign in to your account</translation>
    </message>
    <message>
        <source>LOGIN</source>
        <translation>Login (account number)</translation>
    </message>
    <message>
        <source>PASSWORD</source>
        <translation>Password</translation>
    </message>
</context>
<context>
    <name>OrvZuAuthorizationController</name>
    <message>
        <source>MURLA_OFFER_UNBIND_%1</source>
        <translation>This box is bound to the video service account %1. Log out of it?</translation>
    </message>
    <message>
        <source>MURLA_CONFIRM_UNBIND_%1</source>
        <translation>Logging out of %1 unbinds this box from that account. Continue?</translation>
    </message>
</context>
<context>
    <name>OrvZuStandardButtons</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ACTIVATE</source>
        <translation>Activate</translation>
    </message>
    <message>
        <source>DETAILS</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>VIEW_NOW</source>
        <translation>Watch now</translation>
    </message>
    <message>
        <source>ACCEPT</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>PERFORM_PAYMENT</source>
        <translation>Pay</translation>
    </message>
    <message>
        <source>CONNECT</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>REMOVE</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>TO_FAVOURITES</source>
        <translation>To favourites</translation>
    </message>
    <message>
        <source>MOVE</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>ADD_TO_PLAYLIST</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>REMOVE_FROM_PLAYLIST</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>REMOVE_ALL_FROM_PLAYLIST</source>
        <translation>Remove all</translation>
    </message>
    <message>
        <source>ABOUT_PROGRAM</source>
        <translation>About the programme</translation>
    </message>
    <message>
        <source>NO_REMIND_ABOUT_PROGRAM</source>
        <translation>Cancel the reminder</translation>
    </message>
    <message>
        <source>REMIND_ABOUT_PROGRAM</source>
        <translation>Remind me</translation>
    </message>
    <message>
        <source>SUBSCRIBE_OFFER</source>
        <translation>Subscribe</translation>
    </message>
    <message>
        <source>SWITCH_ON_CHANNEL</source>
        <translation>Switch to the channel</translation>
    </message>
    <message>
        <source>TV_PROGRAM</source>
        <translation>TV guide</translation>
    </message>
    <message>
        <source>VIEW_PROGRAM_FROM_START</source>
        <translation>Watch from the start</translation>
    </message>
    <message>
        <source>UGC_ERASE</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>UGC_REUPLOAD</source>
        <translation>Upload again</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>MESSAGE_DETAILS</source>
        <translation>More</translation>
    </message>
    <message>
        <source>UPDATE_NOW</source>
        <translation>Update now</translation>
    </message>
    <message>
        <source>REMIND_LATER</source>
        <translation>Remind me later</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>QUESTIONARY_HELP</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>QUESTIONARY_POSTPONE</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>QUESTIONARY_CLOSE</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>QUESTIONARY_OK</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>QUESTIONARY_NEXT</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>QUESTIONARY_PREVIOUS</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>QUESTIONARY_RETURN</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>QUESTIONARY_BEGIN</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>QUESTIONARY_FINISH</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>VIEW</source>
        <translation>Watch</translation>
    </message>
    <message>
        <source>VIEW_TRAILER</source>
        <translation>Trailer</translation>
    </message>
    <message>
        <source>ABOUT_MOVIE</source>
        <translation>About</translation>
    </message>
    <message>
        <source>WANT_TO_WATCH</source>
        <translation>Watch later</translation>
    </message>
    <message>
        <source>WILL_NOT_WATCH</source>
        <translation>Remove from later</translation>
    </message>
    <message>
        <source>ALREADY_WATCH</source>
        <translation>Watched</translation>
    </message>
    <message>
        <source>RATE_QUALITY</source>
        <translation>Rate quality</translation>
    </message>
    <message>
        <source>PREORDER</source>
        <translation>Preorder</translation>
    </message>
    <message>
        <source>CANCEL_PREORDER</source>
        <translation>Cancel preorder</translation>
    </message>
    <message>
        <source>SELECT_PURCHASE_METHOD</source>
        <translation>Ways to buy</translation>
    </message>
    <message>
        <source>PURCHASE_OPTIONS_CODE</source>
        <translation>Purchase code</translation>
    </message>
    <message>
        <source>ASSET_TYPE_3D</source>
        <translation>Watch in 3D</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>NEXT_MEDIA</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>PREVIOUS_MEDIA</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>FORWARD_REWIND</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>BACKWARD_REWIND</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>LIKE</source>
        <translation>Like</translation>
    </message>
    <message>
        <source>DISLIKE</source>
        <translation>Dislike</translation>
    </message>
    <message>
        <source>UNMARKLIKE</source>
        <translation>Remove rating</translation>
    </message>
    <message>
        <source>ABOUT_BONUS_PROGRAM</source>
        <translation>About the bonus programme</translation>
    </message>
    <message>
        <source>RECORD_PROGRAM</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>RECORD_LOCAL_PROGRAM</source>
        <translation>Record to disk</translation>
    </message>
    <message>
        <source>ERISE_RECORDED_PROGRAM</source>
        <translation>Delete recording</translation>
    </message>
    <message>
        <source>ERISE_RECORDED_LOCAL_PROGRAM</source>
        <translation>Delete recording from disk</translation>
    </message>
    <message>
        <source>RECORD_PROGRAM_BUNDLE</source>
        <translation>Record the series</translation>
    </message>
    <message>
        <source>CANCEL_RECORDED_BUNDLE</source>
        <translation>Cancel the series recording</translation>
    </message>
    <message>
        <source>ADD_PROGRAM_TO_ARCHIVE</source>
        <translation>Add to archive</translation>
    </message>
    <message>
        <source>REMOVE_PROGRAM_FROM_ARCHIVE</source>
        <translation>Remove from archive</translation>
    </message>
    <message>
        <source>VIEW_PROGRAM</source>
        <translation>Watch</translation>
    </message>
    <message>
        <source>VIEW_PROGRAM_OFFSET</source>
        <translation>Continue watching</translation>
    </message>
    <message>
        <source>SUBSCRIBE</source>
        <translation>Subscribe</translation>
    </message>
    <message>
        <source>UNSUBSCRIBE</source>
        <translation>Unsubscribe</translation>
    </message>
    <message>
        <source>I_LIKE_MESSAGE</source>
        <translation>I like it</translation>
    </message>
    <message>
        <source>UNMARK_LIKE_MESSAGE</source>
        <translation>Unlike</translation>
    </message>
    <message>
        <source>COMMENT_MESSAGE</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>CREATE_NEW_MESSAGE</source>
        <translation>New post</translation>
    </message>
    <message>
        <source>AUTHOR_WALL</source>
        <translation>Author&apos;s wall</translation>
    </message>
    <message>
        <source>AUTHOR_TWITS</source>
        <translation>Author&apos;s tweets</translation>
    </message>
    <message>
        <source>ANSWER</source>
        <translation>Reply</translation>
    </message>
    <message>
        <source>RETWIT</source>
        <translation>Retweet</translation>
    </message>
    <message>
        <source>OFFER_FRIENDSHIP</source>
        <translation>Add friend</translation>
    </message>
    <message>
        <source>REMOVE_FRIENDSHIP</source>
        <translation>Remove friend</translation>
    </message>
    <message>
        <source>APPROVE_FRIENDSHIP</source>
        <translation>Accept request</translation>
    </message>
    <message>
        <source>DECLINE_FRIENDSHIP</source>
        <translation>Decline request</translation>
    </message>
    <message>
        <source>SEARCH</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>GO_TO_WALL</source>
        <translation>Go to wall</translation>
    </message>
    <message>
        <source>MESSAGE_LINK_TO_CONTENT</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>GOTO</source>
        <translation>Go to</translation>
    </message>
    <message>
        <source>MANUAL_VIDEO_PLAY</source>
        <translation>Play video</translation>
    </message>
    <message>
        <source>TEST_CHANNEL_QUALITY</source>
        <translation>Test quality</translation>
    </message>
    <message>
        <source>CONNECT_NETWORK</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>FORGET_NETWORK</source>
        <translation>Forget network</translation>
    </message>
    <message>
        <source>NOT_SHOW_AGAIN</source>
        <translation>Don&apos;t show again</translation>
    </message>
    <message>
        <source>CHANNEL_LIST</source>
        <translation>Channel list</translation>
    </message>
    <message>
        <source>ENABLE_AUTO_PAYMENT</source>
        <translation>Turn on auto-payment</translation>
    </message>
    <message>
        <source>ASSET_TYPE_SD</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>ASSET_TYPE_HD</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>RUSSIAN</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>ENGLISH</source>
        <translation>English</translation>
    </message>
    <message>
        <source>LOGIN_IN_FACEBOOK</source>
        <translation>Log in with Facebook</translation>
    </message>
</context>
<context>
    <name>OrvChannelModel</name>
    <message>
        <source>FAVOURITE_CHANNELS</source>
        <translation>Favourite channels</translation>
    </message>
    <message>
        <source>OTHER_CHANNELS</source>
        <translation>All channels</translation>
    </message>
</context>
<context>
    <name>Zu::BaseReplenishAccountModule</name>
    <message>
        <source>AMOUNT_INPUT_HEADER</source>
        <translation>Top up the account</translation>
    </message>
</context>
<context>
    <name>Zu::PromoCodeModule</name>
    <message>
        <source>PROMO_CODE_ACTIVATION</source>
        <translation>Promo code activation</translation>
    </message>
    <message>
        <source>PROMO_CODE_ENTER</source>
        <translation>Enter the 10-character promo code</translation>
    </message>
    <message>
        <source>PROMO_CODE_INFO_%1_%2_%3</source>
        <translation>The promo code opens the %1 &quot;%2&quot; for %3. Activate it for this profile?</translation>
    </message>
    <message>
        <source>ACTIVATED_%1_%2_%3</source>
        <translation>Promo code activated: the %1 &quot;%2&quot; is available for %3.</translation>
    </message>
    <message>
        <source>ACTIVATION_ERROR</source>
        <translation>Activation error</translation>
    </message>
    <message>
        <source>ACTIVATION_ERROR_%1_%2</source>
        <translation>The promo code was not accepted (code %1): %2</translation>
    </message>
    <message>
        <source>MOVIE</source>
        <translation>movie</translation>
    </message>
    <message>
        <source>SEASON</source>
        <translation>season</translation>
    </message>
    <message>
        <source>SERVICE</source>
        <translation>service</translation>
    </message>
</context>
<context>
    <name>Zu::PromoCodes::Presentation::PromoCodeService</name>
    <message>
        <source>SERVICE_NOT_AVAILABLE_BY_PROMOCODE_%1</source>
        <translation>The service &quot;%1&quot; given by a promo code is no longer available.</translation>
    </message>
    <message>
        <source>CONTENT_NOT_AVAILABLE_BY_PROMOCODE_%1</source>
        <translation>&quot;%1&quot; given by a promo code is no longer available.</translation>
    </message>
</context>
<context>
    <name>Zu::ApplicationController</name>
    <message>
        <source>AUTHORIZATION_DIALOG_INCORRECT_DATA</source>
        <translation>Incorrect sign-in data.</translation>
    </message>
    <message>
        <source>TOOLTIP_BACK</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>TOOLTIP_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CABLE_NOT_PLUGGED_CAPTION</source>
        <translation>Network cable not connected</translation>
    </message>
    <message>
        <source>CABLE_NOT_PLUGGED_TEXT</source>
        <translation>Connect the network cable to the set-top box or set up a wireless network.</translation>
    </message>
    <message>
        <source>IP_ERROR_CAPTION</source>
        <translation>No network address</translation>
    </message>
    <message>
        <source>IP_ERROR_TEXT_%1</source>
        <translation>The set-top box has not received a network address. Check the connection or set up the network.
MAC address: %1</translation>
    </message>
    <message>
        <source>SDP_NOT_FOUND_CAPTION</source>
        <translation>Service not available</translation>
    </message>
    <message>
        <source>SDP_NOT_FOUND_TEXT_%1_%2_%3</source>
        <translation>The service cannot be reached.
IP address: %1
MAC address: %2
Server: %3</translation>
    </message>
    <message>
        <source>SDP_NOT_FOUND_TEXT_%1_%2_%3_%4_%5</source>
        <translation>The service cannot be reached.
IP address: %1
MAC address: %2
Server: %3 (%4)
DNS servers: %5</translation>
    </message>
    <message>
        <source>SERVER_ADDRESS_IS_MISSED_%1_%2</source>
        <translation>The service address is not set.
IP address: %1
MAC address: %2</translation>
    </message>
    <message>
        <source>SERVER_COULDNOT_BE_RESOLVED_%1_%2_%3_%4_%5</source>
        <translation>The service address cannot be resolved.
IP address: %1
MAC address: %2
Server: %3
Resolver: %4
DNS servers: %5</translation>
    </message>
    <message>
        <source>DEACTIVATION</source>
        <translation>Deactivation</translation>
    </message>
    <message>
        <source>REMOTE_DEACTIVATION_NEEDS_REBOOT</source>
        <translation>The set-top box has been unlinked from the account. It needs to restart to go on.</translation>
    </message>
    <message>
        <source>AUTHORIZATION_DIALOG_EMPTY_DATA</source>
        <translation>Enter the login and the password</translation>
    </message>
    <message>
        <source>AUTHORIZATION_DIALOG_WAIT</source>
        <translation>Logging in…</translation>
    </message>
    <message>
        <source>LOADING_ERROR</source>
        <translation>Loading error</translation>
    </message>
    <message>
        <source>ACCOUNT_CLOSED_HEADER</source>
        <translation>Account closed</translation>
    </message>
    <message>
        <source>ACCOUNT_CLOSED_MESSAGE</source>
        <translation>Your account is closed. Please contact customer support.</translation>
    </message>
    <message>
        <source>REBOOT</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>ADD_TO_FRIENDS_NOTIFICATION_HEADER</source>
        <translation>Friend request</translation>
    </message>
    <message>
        <source>ADD_TO_FRIENDS_NOTIFICATION_TEXT</source>
        <translation>Someone wants to add you as a friend. You can answer in My &gt; Friends.</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>NO_QUOTA_FOR_RECORD_SERIAL_%1</source>
        <translation>There is not enough room to record the series &quot;%1&quot;. Delete old recordings or subscribe to a larger quota.</translation>
    </message>
    <message>
        <source>RECOMMEND_SERVICE_%1</source>
        <translation>We recommend the service &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>GOTO</source>
        <translation>Go to</translation>
    </message>
    <message>
        <source>DISMISS</source>
        <translation>Dismiss</translation>
    </message>
    <message>
        <source>NEW_DISCONUTS_HEADER</source>
        <translation>New discounts</translation>
    </message>
    <message>
        <source>NEW_DISCONUTS_TEXT</source>
        <translation>New discounts on films and services are waiting for you.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>NEW_MESSAGE_HEADER</source>
        <translation>New message</translation>
    </message>
    <message>
        <source>NEW_MESSAGE_MESSAGE</source>
        <translation>You can read your messages in My &gt; Messages. Read them now?</translation>
    </message>
    <message>
        <source>PROMO_END_HEADER</source>
        <translation>The promotion is ending</translation>
    </message>
    <message>
        <source>BUY_ABONEMENT_HEADER</source>
        <translation>Karaoke service</translation>
    </message>
    <message>
        <source>BUY_ABONEMENT_TEXT_%1_%2_%3</source>
        <translation>To sing &quot;%1&quot;, subscribe to the song catalogue for %2 for %3. Subscribe?</translation>
    </message>
    <message>
        <source>CONTENT_NOT_FOUND</source>
        <translation>The requested programme or film was not found.</translation>
    </message>
    <message>
        <source>No video stream</source>
        <translation>No video signal</translation>
    </message>
    <message>
        <source>CHANNEL_%1_NOT_AVAILABLE_IN_PROFILE_%2</source>
        <translation>Channel &quot;%1&quot; is not available in the profile &quot;%2&quot;. Choose another channel or switch the profile.</translation>
    </message>
    <message>
        <source>SUBSCRIPTION_IS_PROCESSING</source>
        <translation>Your subscription is being processed. The service will be available within a few minutes.</translation>
    </message>
    <message>
        <source>TWITTER_FEEDBACK_SUFFIX</source>
        <translation> #tv</translation>
    </message>
    <message>
        <source>VK_FB_FEEDBACK_SUFFIX</source>
        <translation> — rated on my set-top box</translation>
    </message>
    <message>
        <source>MOVIE_PUTTED_ON_HOLD_MESSAGE</source>
        <translation>The film has been put on hold.</translation>
    </message>
    <message>
        <source>MOVIE_REMOVED_FROM_HOLD_MESSAGE</source>
        <translation>The film is available again.</translation>
    </message>
    <message>
        <source>EST_PURCHASE_SUCCESS</source>
        <translation>The film is yours to keep. Find it in My &gt; Purchases.</translation>
    </message>
    <message>
        <source>MOVIE_PURCHASSED_MESSAGE</source>
        <translation>The film has been paid for. Enjoy watching!</translation>
    </message>
    <message>
        <source>SEASON_PURCHASSED_MESSAGE</source>
        <translation>The season has been paid for. Enjoy watching!</translation>
    </message>
    <message>
        <source>EXPECTED_MOVIE_RELEASED_HEADER_%1</source>
        <translation>&quot;%1&quot; is out</translation>
    </message>
    <message>
        <source>EXPECTED_MOVIE_RELEASED_TEXT_%1</source>
        <translation>&quot;%1&quot;, the film you were waiting for, is now available. Watch it?</translation>
    </message>
    <message>
        <source>LATER</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>PREORDER_CANCELED</source>
        <translation>The pre-order has been cancelled.</translation>
    </message>
    <message>
        <source>ARCHIVE_PROGRAM_ERROR</source>
        <translation>The programme archive could not be changed.</translation>
    </message>
    <message>
        <source>ADD_PROGRAM_TO_ARCHIVE</source>
        <translation>The programme has been added to the archive.</translation>
    </message>
    <message>
        <source>REMOVE_PROGRAM_FROM_ARCHIVE</source>
        <translation>The programme has been removed from the archive.</translation>
    </message>
    <message>
        <source>SERVICE_SUBSCRIPTION_REQUEST_ACCEPTED</source>
        <translation>Your request for the service has been accepted.</translation>
    </message>
    <message>
        <source>SERVICE_SUBSCRIPTION_SUCCESS</source>
        <translation>The service has been activated.</translation>
    </message>
    <message>
        <source>SERVICE_UNSUBSCRIPTION_SUCCESS</source>
        <translation>The service has been deactivated.</translation>
    </message>
    <message>
        <source>NEW_QUESTIONARY_HEADER</source>
        <translation>New survey</translation>
    </message>
    <message>
        <source>NEW_QUESTIONARY_MESSAGE</source>
        <translation>Please take part in our survey: your opinion matters to us.</translation>
    </message>
    <message>
        <source>GOTO_QUESTIONARY</source>
        <translation>Take the survey</translation>
    </message>
    <message>
        <source>SELF_BLOCKED_HEADER</source>
        <translation>Voluntary suspension</translation>
    </message>
    <message>
        <source>SELFBLOCK_ACTIVATED_TEXT</source>
        <translation>Your account has been suspended at your request. Viewing is unavailable until the suspension is lifted.</translation>
    </message>
    <message>
        <source>SELFBLOCK_DEACTIVATED_TEXT</source>
        <translation>The voluntary suspension has been lifted. Enjoy watching!</translation>
    </message>
    <message>
        <source>FEEDBACK_ACCEPTED</source>
        <translation>Thank you! Your feedback has been received.</translation>
    </message>
    <message>
        <source>RECORD REMOVING ERROR</source>
        <translation>Recording removal error</translation>
    </message>
    <message>
        <source>LPVR RECORD SUCCES</source>
        <translation>The recording has been saved.</translation>
    </message>
    <message>
        <source>NOTIFICATION_UGC_ERROR</source>
        <translation>Video upload error</translation>
    </message>
    <message>
        <source>SCREENSAVER_EXIT_TEXT</source>
        <translation>Leave the screen saver</translation>
    </message>
    <message>
        <source>SCREENSAVER_5MIN_WARNING</source>
        <translation>The set-top box will go to standby in 5 minutes. Press any button on the remote to keep watching.</translation>
    </message>
    <message>
        <source>CAPTCHA_DIALOG_HEADER</source>
        <translation>Enter the characters from the picture</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_AUTHORIZATION_ERROR</source>
        <translation>Could not log in. Please try again.</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_CAPTCHA_IS_NOT_ENTERED</source>
        <translation>Enter the characters from the picture.</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_INCORRECT_DATA</source>
        <translation>Wrong login or password.</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_HEADER</source>
        <translation>Social network login</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_AUTHORIZATION_WAIT</source>
        <translation>Logging in…</translation>
    </message>
    <message>
        <source>FRIENDSHIP_REQUEST_SENDED</source>
        <translation>The friend request has been sent.</translation>
    </message>
    <message>
        <source>PIN_DIALOG_SAVE_PROFILE_HEADER</source>
        <translation>Enter the main profile&apos;s PIN to save the changes</translation>
    </message>
    <message>
        <source>INFORMATION</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>OrvSDP</name>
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
    <name>Zu::VodModel</name>
    <message>
        <location filename="../../models/vodmodel.cpp"/>
        <source>Actors:</source>
        <translation>Actors:</translation>
    </message>
    <message>
        <location filename="../../models/vodmodel.cpp"/>
        <source>Director:</source>
        <translation>Director:</translation>
    </message>
    <message>
        <location filename="../../models/vodmodel.cpp"/>
        <source>MY_COLLECTION</source>
        <translation>My collection</translation>
    </message>
    <message>
        <location filename="../../models/vodmodel.cpp"/>
        <source>Rent expiration:</source>
        <translation>Rent expiration:</translation>
    </message>
    <message>
        <location filename="../../models/vodmodel.cpp"/>
        <source>d MMMM &apos;at&apos; hh:mm</source>
        <translation>d MMMM &apos;at&apos; hh:mm</translation>
    </message>
    <message>
        <location filename="../../models/vodmodel.cpp"/>
        <source>Start from </source>
        <translation>Start from </translation>
    </message>
    <message>
        <location filename="../../models/vodmodel.cpp"/>
        <source>%1 of %2</source>
        <translation>%1 of %2</translation>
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
<context>
    <name>Zu::NotificationsCollection</name>
    <message>
        <source>NOTIFICATION_ALLOW_PLAY_VIDEO_HEADER</source>
        <translation>Current profile does not allow playing video.</translation>
    </message>
    <message>
        <source>NOTIFICATION_ALLOW_PLAY_VIDEO_TEXT</source>
        <translation>Current profile settings do not allow playing video.</translation>
    </message>
    <message>
        <source>NOTIFICATION_ALLOW_PLAY_VIDEO_EXPIRED_HEADER</source>
        <translation>Viideo viewing time elapsed</translation>
    </message>
    <message>
        <source>NOTIFICATION_ALLOW_PLAY_VIDEO_EXPIRED_TEXT</source>
        <translation>Video viewing time allowed for the current profile has elapsed.</translation>
    </message>
    <message>
        <source>ERROR_SAVING_PROFILE_MESSAGE_%1</source>
        <translation>An error occurred at the profile saving. Settings will be returned to the saved values.
Server response: %1</translation>
    </message>
    <message>
        <source>QUOTA_ERROR_CAPTION</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <source>HAVE_NOT_ENOUGH_QUOTA</source>
        <translation>Not enough quota.</translation>
    </message>
    <message>
        <source>NO MOVIE AVAILABLE. TRY AGAIN LATER</source>
        <translation>No file for playing, please contact the support service.</translation>
    </message>
    <message>
        <source>NOT_AVAILABLE_SUBSCRIPTION_TEXT</source>
        <translation>Subscription is not available</translation>
    </message>
    <message>
        <source>HDMI_REQUIRED_FOR_WATCHING</source>
        <translation>Dear subscriber!
Probably, your STB is connected to TV via an analog input.
Please, connect the STB to TV with an HDMI cable.</translation>
    </message>
    <message>
        <source>SUBSCRIPTION_FORBIDDEN</source>
        <translation>Subscribe forbidden of profile settings. You can allow it in the Settings - Profile Management menu.</translation>
    </message>
    <message>
        <source>SELF_BLOCKED_HEADER</source>
        <translation>Optional block</translation>
    </message>
    <message>
        <source>ACCOUNT_SELFBLOCKED_TEXT</source>
        <translation>Optional block is active.
All paid services is blocked.
To cancel optional block send order in Services/Other/Optional Blocking.</translation>
    </message>
    <message>
        <source>PAYMENT_FAILED_HEADER</source>
        <translation>Payment failed</translation>
    </message>
    <message>
        <source>PAYMENT_FAILED_STATUS_%1_REQ_STATUS_%2_REQ_NOTE_%3</source>
        <translation>The payment has failed. The payment status: %1, the request status: %2, the error message: %3.</translation>
    </message>
    <message>
        <source>PREORDER_SUCCEEDED_%1</source>
        <translation>Preorder has been succeeded. Purchasing video and writing off of amounts will happens automatically at %1. You can cancel preorder before this date.</translation>
    </message>
    <message>
        <source>ACCOUNT_BLOCKED_TEXT</source>
        <translation>Dear subscriber, the service is blocked. Contact the support service.</translation>
    </message>
    <message>
        <source> BLOCK_REASON: %1.</source>
        <translation> The reason of the blocking: %1.</translation>
    </message>
    <message>
        <source>ACCOUNT_BLOCKED_HEADER</source>
        <translation>Blocked Service</translation>
    </message>
    <message>
        <source>PREORDER_FAILED_%1_%2</source>
        <translation>Sorry, preorder not available. Error code: %1, the message from the server %2.</translation>
    </message>
    <message>
        <source>CONFIGURE</source>
        <translation>Configure network</translation>
    </message>
    <message>
        <source>GROUP_DELETED_HEADER</source>
        <translation>Delete from group</translation>
    </message>
    <message>
        <source>STB_DELETED_FROM_GROUP</source>
        <translation>Your device was deleted form group. Please wait while your device will be reboot.</translation>
    </message>
    <message>
        <source>CONNECT_DEVICE_HEADER</source>
        <translation>Connecting device</translation>
    </message>
    <message>
        <source>GROUP_SUCCESFULLY_CHANGED_%1</source>
        <translation>Device %1 succesfully connected to group. To finish process need to apply changes.</translation>
    </message>
    <message>
        <source>CONFIRMATION_3D</source>
        <translation>3D Confirmation</translation>
    </message>
    <message>
        <source>TURN_ON_3D_NOTICE</source>
        <translation>The content is available in 3D mode only. A 3D TV set is required for watching. Switch your TV to 3D mode to continue</translation>
    </message>
    <message>
        <source>TURN_OFF_3D_NOTICE</source>
        <translation>The 3D content transmitting is over. Switch your TV set to standard mode</translation>
    </message>
    <message>
        <source>NEW_MESSAGE_HEADER</source>
        <translation>New Message</translation>
    </message>
    <message>
        <source>NEW_MESSAGE_MESSAGE</source>
        <translation>You can read your messages in My-&gt;Messages. Read messages now?</translation>
    </message>
    <message>
        <source>DISMISS</source>
        <translation>Dismiss</translation>
    </message>
    <message>
        <source>NEW_MESSAGE_MESSAGE_ACCESS_LEVEL=%1.</source>
        <translation>The message is viewable with the %1 maximum access level, or higher.</translation>
    </message>
    <message>
        <source>PREORDERED_CONTENT_PURCHASE_ERROR_ACCOUNT_BLOCKED_%1</source>
        <translation>Video %1 can not be purchased on the preorder for the reason that the account is in the blocked state. To watch the video, you can apply to unlock and purchase it in the video section.</translation>
    </message>
    <message>
        <source>PREORDERED_CONTENT_PURCHASE_ERROR_INSUFFICIENT_FUNDS_%1</source>
        <translation>Video %1 can not be purchased on the preorder due to insufficient funds on account. To watch the video replenish balance and get him in the video section.</translation>
    </message>
    <message>
        <source>PREORDERED_CONTENT_PURCHASE_ERROR_OTHER_%1</source>
        <translation>Video %1 can not be purchased by preorder. We apologize for any inconvenience caused.</translation>
    </message>
    <message>
        <source>SEASON_PURCHASED_%1</source>
        <translation>%1 season is available for view</translation>
    </message>
    <message>
        <source>MOVIE_PURCHASED_%1</source>
        <translation>%1 movie is available for view</translation>
    </message>
    <message>
        <source>_TO_%1</source>
        <translation> to %1</translation>
    </message>
    <message>
        <source>GOTO_SEASON</source>
        <translation>Go to season</translation>
    </message>
    <message>
        <source>GOTO_MOVIE</source>
        <translation>Go to movie</translation>
    </message>
    <message>
        <source>CONTENTS_PURCHASED_%1</source>
        <translation>%1 available for view.</translation>
    </message>
    <message>
        <source>NEW_EPISODES_%1: %2</source>
        <translation>Dear abonent! There are new episodes %1 %2, which you can see right now!</translation>
    </message>
    <message>
        <source>IN_SERIAL</source>
        <translation>in the serial</translation>
    </message>
    <message>
        <source>IN_SERIALS</source>
        <translation>in the serials:</translation>
    </message>
    <message>
        <source>NEW_EPISODES_HEADER</source>
        <translation>New episodes</translation>
    </message>
    <message>
        <source>GOTO_MESSAGES</source>
        <translation>Go to messages</translation>
    </message>
    <message>
        <source>PREORDER</source>
        <translation>Pre-order</translation>
    </message>
</context>
<context>
    <name>OrvZuMainWindowModule</name>
    <message>
        <source>TOOLTIP_OK</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>TOOLTIP_PROFILE</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>TOOLTIP_RECOMENDATION</source>
        <translation>Recommendations</translation>
    </message>
    <message>
        <source>TOOLTIP_BACK</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>OrvZuUIMainMenuModel</name>
    <message>
        <source>MAIN_MENU_TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>MAIN_MENU_EPG</source>
        <translation>TV guide</translation>
    </message>
    <message>
        <source>MAIN_MENU_VIDEO</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>MAIN_MENU_SERVICES</source>
        <translation>Services and account</translation>
    </message>
    <message>
        <source>MAIN_MENU_INTERNET</source>
        <translation>Internet services</translation>
    </message>
    <message>
        <source>MAIN_MENU_MEDIA</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>MAIN_MENU_MULTISCREEN</source>
        <translation>My devices</translation>
    </message>
    <message>
        <source>MAIN_MENU_RADIO</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>MAIN_MENU_SEARCH</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>MAIN_MENU_FAVOURITES</source>
        <translation>Favourites</translation>
    </message>
    <message>
        <source>MAIN_MENU_KARAOKE</source>
        <translation>Karaoke</translation>
    </message>
    <message>
        <source>MAIN_MENU_SETTINGS</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>Zu::ProgramHomeShelves</name>
    <message>
        <source>HOME_SHELF_RECOMMENDED</source>
        <translation>Recommended for you</translation>
    </message>
    <message>
        <source>HOME_SHELF_TOP_RATED</source>
        <translation>Top rated films</translation>
    </message>
</context>
<context>
    <name>Zu::ServiceSubscriptionBase</name>
    <message>
        <source>SUBSCRIPTION</source>
        <translation>Package Subscription</translation>
    </message>
    <message>
        <source>SUBSCRIPTION_REQUEST_MASTER_PROFILE</source>
        <translation>Service management is available to the MASTER profile only.</translation>
    </message>
    <message>
        <source>SUBSCRIPTION_REQUEST_ALREADY_ACCEPTED</source>
        <translation>The subscription request has been accepted.</translation>
    </message>
    <message>
        <source>RECOMMENDED_SUBSCRIPTION_TEXT</source>
        <translation>We recommend that you subscribe the following packages instead chosen you:</translation>
    </message>
    <message>
        <source>SUBSCRIBE_REQUIRED_BODY_%1_%2</source>
        <translation>Dear user, if you want to subscribe %1, you need to subscribe %2 before.</translation>
    </message>
    <message>
        <source> OR </source>
        <translation> or </translation>
    </message>
    <message>
        <source>SUBSCRIPTION_REQUEST_CANT_BE_COMPLETED</source>
        <translation>Subscription action not avaliable for this service</translation>
    </message>
    <message>
        <source>YOU_HAVE_INCOMPATIBLE_SERVICES</source>
        <translation>The package is incompatible with currently subscribed services.</translation>
    </message>
    <message>
        <source>INCOMPATIBLE_SERVICES_%1</source>
        <translation>This service is not compatible with the already subscribed services. Her subscription is unsubscription %1.</translation>
    </message>
    <message>
        <source>INCOMPATIBLE_SERVICES_WITH_ENABLED_AUTO_PAYMENT_%1_%2</source>
        <translation>This service is not compatible with already subscribed services. The subscription cause to unsubscribe %1. Recalculation and returning funds for remaining time is not available. Rules automatic payment for services %2 will be deleted.
Continue?</translation>
    </message>
    <message>
        <source> (PAID_TO_%1)</source>
        <translation> (paid to %1)</translation>
    </message>
</context>
<context>
    <name>Zu::ServiceSubscription</name>
    <message>
        <source>SUBSRCIBE_ON_INFO</source>
        <translation>Add the package?</translation>
    </message>
    <message>
        <source>PAYMENT_HEADER</source>
        <translation>Payment</translation>
    </message>
    <message>
        <source>NOT_AVAILABLE_SUBSCRIPTION_TEXT</source>
        <translation>Subscription is not available</translation>
    </message>
    <message>
        <source>OFFER_SUBSCRIBE_BY_CARD_%1_%2_%3</source>
        <translation>"%1" requires periodic payments, subsequent cancellation of the registered card in the amount of %2 will be made automatically once in %3. Disable auto payment you can see "Service management - Connected/Subscription".</translation>
    </message>
</context>
<context>
    <name>Zu::ServiceSubscriptionFromMessage</name>
    <message>
        <source>DEFAULT_CONFIRMATION_TEXT</source>
        <translation>Content will be purchased.
Continue?</translation>
    </message>
    <message>
        <source>OFFER_WARNING_TEXT</source>
        <translation>Please consider that if you press confirm button you accept the terms of the offer</translation>
    </message>
    <message>
        <source>READ_OFFER</source>
        <translation>Read offer</translation>
    </message>
</context>
<context>
    <name>Zu::BonusServiceSubscription</name>
    <message>
        <source>BONUS_SUBSCRIPTION. INFO_LOADING...</source>
        <translation>The service, which is subscribed for bonuses, will be prolongated at the end of the accounting period. But you could unsubscribe it before. Full description is loading...</translation>
    </message>
</context>
<context>
    <name>Zu::ServiceUnsubscription</name>
    <message>
        <source>SUBSCRIPTION</source>
        <translation>Package Subscription</translation>
    </message>
    <message>
        <source>REQUEST_CANT_BE_COMPLETED</source>
        <translation>Unsubscription action not avaliable for this service.</translation>
    </message>
    <message>
        <source>BONUS_SUBSRCIBE_OFF_INFO_%1_%2</source>
        <translation>
The service pack %1 will be disabled on %2. Bonuses will not be recalculated if you request to unsubscribe earlier.

Do you want to unsubscribe?</translation>
    </message>
    <message>
        <source>SUBSRCIBE_OFF_WITH_AUTOPAYMENT_%1_%2</source>
        <translation>The service "%1" is paid to %2. Recalculation and returning funds for remaining time is not available. Unsubscribe service?</translation>
    </message>
    <message>
        <source>SUBSRCIBE_OFF_INFO</source>
        <translation>Remove the package subscription?</translation>
    </message>
    <message>
        <source>RECOMMENDED_UNSUBSCRIPTION_TEXT</source>
        <translation>We recommend you subscribe the following packages:</translation>
    </message>
    <message>
        <source>UNSUBSCRIBE_REQUIRED_BODY_%1</source>
        <translation>Dear user, for unsubscribe current service you need to unsubscribe: %1</translation>
    </message>
    <message>
        <source>UNSUBSCRIBE_PARENT_%1</source>
        <translation>This service can not be disabled separately because it is dependent on the service "%1". You can turn off the main service. Skip to main service?</translation>
    </message>
    <message>
        <source>CAN'T_UNSUBSCRIBE_DEPENDANT</source>
        <translation>This service can not be disabled separately because it is dependent.</translation>
    </message>
</context>
<context>
    <name>Zu::ChannelSubscribeAndPlayOperation</name>
    <message>
        <source>SUBSCRIPTION_PROCESSED_PLAY_CHANNEL_%1</source>
        <translation>Dear customer! Your request has been processed. Channel "%1" is now available.</translation>
    </message>
    <message>
        <source>GO_TO_CHANNEL</source>
        <translation>Go to channel</translation>
    </message>
</context>
<context>
    <name>Zu::MurlaAuthorization</name>
    <message>
        <source>DELETE_CARD</source>
        <translation>After authorization registered bank card will be deleted, the payment services will be carried out using a personal account.</translation>
    </message>
    <message>
        <source>DISABLE_AUTO_PAYMENTS_%1</source>
        <translation>Automatic payment is switched on for the services:%1
After authorization these automatic payments will be switched off, and services on a device authorized with the web portal account will be paid from the account balance.</translation>
    </message>
    <message>
        <source>AUTHORIZE</source>
        <translation>Log on</translation>
    </message>
    <message>
        <source>HEADER</source>
        <translation>Log on with your web portal account</translation>
    </message>
    <message>
        <source>INVALID_EMAIL</source>
        <translation>You have entered an invalid e-mail address</translation>
    </message>
    <message>
        <source>LOGIN_EMAIL</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>OTHER_ERROR</source>
        <translation>Authorization error</translation>
    </message>
    <message>
        <source>OTHER_ERROR_TEXT_%1_%2_%3</source>
        <translation>Unfortunately, it is currently not possible authorize under the account %1. An error has occurred: %2, %3. Please try again later.</translation>
    </message>
    <message>
        <source>CONGRATULATE</source>
        <translation>Congratulate</translation>
    </message>
    <message>
        <source>MURLA_BIND_SUCCESS_%1</source>
        <translation>The box is now bound to the account %1 and will restart.</translation>
    </message>
</context>
<context>
    <name>Zu::MurlaOffer</name>
    <message>
        <source>PAYMENT_OPTIONS</source>
        <translation>Payment options</translation>
    </message>
    <message>
        <source>PAYMENT_OPTIONS_TEXT_%1</source>
        <translation>Purchase "%1", using:</translation>
    </message>
    <message>
        <source>BANK_CARD</source>
        <translation>Bank card</translation>
    </message>
    <message>
        <source>PERSONAL_ACCOUNT</source>
        <translation>Personal account</translation>
    </message>
    <message>
        <source>OFFER_AUTHORIZE</source>
        <translation>To pay from the account balance, log on with the account of the web portal. Such an account can be created on the portal from a computer.</translation>
    </message>
    <message>
        <source>LOGIN</source>
        <translation>Log on</translation>
    </message>
</context>
<context>
    <name>Zu::CardPayments::CardRegistration</name>
    <message>
        <source>CARD_REGISTRATION</source>
        <translation>Bank card registration</translation>
    </message>
    <message>
        <source>OFFER_REGISTRATION</source>
        <translation>To make purchases, you need to register a bank card. This allows you to configure automatic periodic payment services, such as packages of TV channels, as well as buying movies you do not need to enter each time the card data.</translation>
    </message>
    <message>
        <source>START_REGISTRATION</source>
        <translation>Start registration</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>CARD_ENTERED_PER_PAYMENT</source>
        <translation>Bank card details are not kept on this set-top box: you enter them with each payment, when you buy a movie or subscribe to a service.</translation>
    </message>
</context>
<context>
    <name>Zu::CardPayments::CardDeletion</name>
    <message>
        <source>CARD_DELETION</source>
        <translation>Bank card deletion</translation>
    </message>
    <message>
        <source>OFFER_DELETION</source>
        <translation>This card is used to pay for services to unbind the card, click "Delete".</translation>
    </message>
    <message>
        <source>CONFIRM_DELETION</source>
        <translation>Are you sure you want to delete the card data? All existing rules of automatic payment will be deleted.</translation>
    </message>
</context>
<context>
    <name>Zu::CardPayments::AutoPaymentActivation</name>
    <message>
        <source>AUTO_PAYMENT_TEXT_%1_%2_%3_%4</source>
        <translation>Will be configured automatic payment rule for the service "%1", with the following parameters: Date of debiting %2, the amount of %3, debiting card %4.</translation>
    </message>
    <message>
        <source>AUTO_PAYMENT_HEADER</source>
        <translation>Auto payments</translation>
    </message>
    <message>
        <source>ENABLE_AUTO_PAYMENT</source>
        <translation>Enable rule</translation>
    </message>
</context>
<context>
    <name>Zu::CardPayments::AutoPaymentsOffer</name>
    <message>
        <source>ALSO</source>
        <translation> also</translation>
    </message>
    <message>
        <source>AUTO_PAYMENTS_TEXT_%1_%2</source>
        <translation>Currently you are%1 subscribed packages and services presupposes the monthly debiting: %2
In order to enable to the auto payment for services, click "Enable auto payment".</translation>
    </message>
    <message>
        <source>AUTO_PAYMENTS_HEADER</source>
        <translation>Auto payments</translation>
    </message>
    <message>
        <source>ENABLE_AUTO_PAYMENT</source>
        <translation>Enable rule</translation>
    </message>
</context>
<context>
    <name>Zu::CardPayments::ExpiredServicesResubscription</name>
    <message>
        <source>OFFER_RESUBSCRIBE_SERVICES_%1</source>
        <translation>You have subscribed the following services: %1, but since it was not possible to establish a connection to your TV set-top boxes on the day of the next payment, the subscription was not renewed. Renew a subscription to %1 as of today?</translation>
    </message>
</context>
<context>
    <name>Zu::CardPayments::ServiceWithChangedPriceResubscription</name>
    <message>
        <source>SERVICE_RESUBSCRIPTION_%1_%2</source>
        <translation>Dear subscriber, we inform you that the subscription fee for the "%1" it is %2 By clicking "Accept", you agree to the new terms of tariffing. To opt out of the new pricing conditions and disable auto payment, click "Refuse".</translation>
    </message>
    <message>
        <source>ACCEPT</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>REFUSE</source>
        <translation>Refuse</translation>
    </message>
</context>
<context>
    <name>Zu::VodPurchaseBase</name>
    <message>
        <source>PURCHASE_IS_BEING_CHECKED</source>
        <translation>The purchase is being checked. Please try again in a minute.</translation>
    </message>
</context>
<context>
    <name>Zu::VodPurchaseByCard</name>
    <message>
        <source>CARD_PAYMENT</source>
        <translation>Bank card payment</translation>
    </message>
    <message>
        <source>PURCHASE_VOD_%1_%2_%3</source>
        <translation>Charge off %1 with card %2 for payment of "%3"?</translation>
    </message>
    <message>
        <source>OPERATION_SUCCEFULL</source>
        <translation>Operation successful</translation>
    </message>
    <message>
        <source>PAYMENT_AMOUNT_%1_ACCEPTED. %2_AVAIL_FOR_VIEW</source>
        <translation>The payment for %1 has been accepted. "%2" is available for watching.</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>Play</translation>
    </message>
</context>
<context>
    <name>Zu::DelayedVodPurchaseByCard</name>
    <message>
        <source>MOVIE_SUCCESSFULLY_PURCHASED</source>
        <translation>Movie successfully purchased</translation>
    </message>
</context>
<context>
    <name>OrvZuProgramActionController</name>
    <message>
        <source>NEW_REMINDER</source>
        <translation>Reminder</translation>
    </message>
    <message>
        <source>NEW_REMINDER_TEXT</source>
        <translation>You will be reminded when the programme starts.</translation>
    </message>
    <message>
        <source>RECORD_BUNDLE_HEADER</source>
        <translation>Series recording</translation>
    </message>
    <message>
        <source>RECORD_BUNDLE_MESSAGE</source>
        <translation>This episode has ended: the next episodes will be recorded.</translation>
    </message>
    <message>
        <source>RECORD_DESTINATION_HEADER</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>RECORD_DESTINATION_TEXT</source>
        <translation>Where should the programme be recorded?</translation>
    </message>
    <message>
        <source>RECORD_LPVR</source>
        <translation>Hard disk</translation>
    </message>
    <message>
        <source>RECORD_NPVR</source>
        <translation>Network recorder</translation>
    </message>
    <message>
        <source>REC_PROGRAM_ERASE_HEADER</source>
        <translation>Erasing a recording</translation>
    </message>
    <message>
        <source>REC_PROGRAM_NOT_ERASE</source>
        <translation>A recording cannot be erased while it plays.</translation>
    </message>
</context>
<context>
    <name>OrvZuServiceCardController</name>
    <message>
        <source>CHANNEL_SELECTOR_HEADER</source>
        <translation>Choose a channel to test</translation>
    </message>
    <message>
        <source>SUBSCRIPTION</source>
        <translation>Subscription</translation>
    </message>
    <message>
        <source>NOT_ENOUGH_BONUSES_TO_SUBSCRIBE_%1</source>
        <translation>You do not have enough bonus points to subscribe to %1. Subscribe for money?</translation>
    </message>
    <message>
        <source>SUBSCRIBE_FOR_MONEY</source>
        <translation>Subscribe for money</translation>
    </message>
    <message>
        <source>TRY_LATER</source>
        <translation>Try later</translation>
    </message>
</context>
<context>
    <name>OrvSerialFrameController</name>
    <message>
        <source>SERIALS</source>
        <translation>TV series</translation>
    </message>
    <message>
        <source>SEASONS</source>
        <translation>Seasons</translation>
    </message>
    <message>
        <source>EPISODES</source>
        <translation>Episodes</translation>
    </message>
</context>
<context>
    <name>OrvPlayerSettingsModel</name>
    <message>
        <source>SOUNDTRACKS</source>
        <translation>Sound tracks</translation>
    </message>
    <message>
        <source>SUBTITLES</source>
        <translation>Subtitles</translation>
    </message>
    <message>
        <source>CHANNEL_QUALITY</source>
        <translation>Channel quality</translation>
    </message>
    <message>
        <source>STEREO_MODES</source>
        <translation>3D Mode</translation>
    </message>
    <message>
        <source>NOSUBTITLES</source>
        <translation>No subtitles</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>LANG_QAA</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>TITLES%1</source>
        <translation>Subtitles%1</translation>
    </message>
    <message>
        <source>TRACK%1</source>
        <translation>Track%1</translation>
    </message>
    <message>
        <source>TURN_OFF</source>
        <translation>Turn off</translation>
    </message>
    <message>
        <source>SIDE_BY_SIDE</source>
        <translation>Horizontal stereo pair</translation>
    </message>
    <message>
        <source>TOP_BOTTOM</source>
        <translation>Vertical stereo pair</translation>
    </message>
    <message>
        <source>LOW_QUALITY</source>
        <translation>Good quality</translation>
    </message>
    <message>
        <source>HIGH_QUALITY</source>
        <translation>Excellent quality</translation>
    </message>
</context>
<context>
    <name>Zu::BasePlaybackModule</name>
    <message>
        <source>INSUFFICIENT_NETWORK_SPEED_HEADER</source>
        <translation>Playing impossible</translation>
    </message>
    <message>
        <source>INSUFFICIENT_NETWORK_SPEED_TEXT</source>
        <translation>The bandwidth of your network connection does not allow you to view this content.</translation>
    </message>
    <message>
        <source>STREAM_BANDWIDTH_REDUCED_HEADER</source>
        <translation>Stream quality has been reduced</translation>
    </message>
    <message>
        <source>STREAM_BANDWIDTH_REDUCED_TEXT</source>
        <translation>Stream quality has been reduced beacause of not enough bandwidth of your internet connection</translation>
    </message>
    <message>
        <source>STREAM_BANDWIDTH_INCREASED_HEADER</source>
        <translation>Stream quality has been increased</translation>
    </message>
    <message>
        <source>STREAM_BANDWIDTH_INCREASED_TEXT</source>
        <translation>Stream quality has been increased because of enough bandwidth of your internet connection</translation>
    </message>
</context>
<context>
    <name>OrvZuUIDialogs</name>
    <message>
        <source>NO_PAUSELIVE_AVALIABLE</source>
        <translation>Live TV pause</translation>
    </message>
    <message>
        <source>PAUSELIVE_REQUIRED_UPGRADE</source>
        <translation>You can watch past programs if the service &quot;Playback Management&quot; will be improved. Would you like to switch to &quot;Playback Management&quot; now?</translation>
    </message>
    <message>
        <source>NO_PAUSELIVE_AVALIABLE_BUT_POSSIBLE_MESSAGE</source>
        <translation>You can watch past programs if the service &quot;Playback Management&quot; is enabled. Would you like to switch to &quot;Playback Management&quot; now?</translation>
    </message>
    <message>
        <source>PIN_DIALOG_HEADER</source>
        <translation>Enter the PIN</translation>
    </message>
    <message>
        <source>RCU_COUNTDOWN_HEADER</source>
        <translation>Remote connected</translation>
    </message>
    <message>
        <source>RCU_COUNTDOWN_TEXT</source>
        <translation>Press OK on the new remote to keep it. Otherwise the setting will be undone.</translation>
    </message>
    <message>
        <source>LOGIN</source>
        <translation>Login (account number)</translation>
    </message>
    <message>
        <source>PASSWORD</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>NOT_ENOUGH_BALANCE_FOR_PURCHASE</source>
        <translation>There is not enough money in your account for this purchase. Please top up your account.</translation>
    </message>
    <message>
        <source>PURCHASE_PRICE_%1_ABOVE_BALANCE_%2</source>
        <translation>The purchase costs %1 and your balance is %2: top up your account to buy.</translation>
    </message>
    <message>
        <source>TOP_UP_ACCOUNT</source>
        <translation>Top up</translation>
    </message>
    <message>
        <source>NOT_ENOUGH_BONUSES_FOR_PURCHASE</source>
        <translation>You do not have enough bonuses for this purchase.</translation>
    </message>
    <message>
        <source>OFFER_BONUS_PROGRAM</source>
        <translation>Join the bonus programme and pay for purchases with bonuses.</translation>
    </message>
    <message>
        <source>BONUS_BALANCE_%1_IS_NOT_ENOUGH_TO_PURCHASE_%2</source>
        <translation>Your bonus balance of %1 is not enough to buy &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>DEFAULT_PIN</source>
        <translation>If you have not changed the PIN, use the one from your contract.</translation>
    </message>
    <message>
        <source>BONUS_PROGRAM_NAME</source>
        <translation>Bonus programme</translation>
    </message>
    <message>
        <source>MORE</source>
        <translation>More</translation>
    </message>
</context>
<context>
    <name>ZuTvQualityController</name>
    <message>
        <source>START_TEST_HEADER_%1_SEC</source>
        <translation>Test quality (%1 sec.)</translation>
    </message>
    <message>
        <source>START_TEST_TEXT</source>
        <translation>At end you will be given a test result. You can interrupt the test by pressing &quot;Back&quot; button.</translation>
    </message>
    <message>
        <source>RESULT_TEST_HEADER</source>
        <translation>Test result</translation>
    </message>
    <message>
        <source>RESULT_TEST_BAD</source>
        <translation>The quality of your communication line is not sufficient to view channels.</translation>
    </message>
    <message>
        <source>RESULT_TEST_GOOD</source>
        <translation>Do you have the technical capability to view channels.</translation>
    </message>
    <message>
        <source>TEST_ERROR</source>
        <translation>Test error</translation>
    </message>
    <message>
        <source>NO_MULTICAST_STREAM</source>
        <translation>Testing is impossible because of the lack stream channel.</translation>
    </message>
    <message>
        <source>BAD_QUALITY_HEADER</source>
        <translation>TV quality is insufficient</translation>
    </message>
    <message>
        <source>BAD_QUALITY_DIALOG_TEXT</source>
        <translation>The channel quality is not so good right now.
We recommend to try again later.
You can disable this message in menu Settings - My Settings - Quality monitoring.</translation>
    </message>
    <message>
        <source>BAD_QUALITY_TOOLTIP_TEXT</source>
        <translation>Some problems occurred in broadcasting. Try again later.
You can disable this message in menu Settings - My Settings - Quality monitoring.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Zu::MoviePurchase</name>
    <message>
        <source>PURCHASE_UNAVAILIBLE_NO_USAGE_RULES</source>
        <translation>This movie has no valid usage rule. Please contact support for more information.</translation>
    </message>
    <message>
        <source>MOVIE_PURCHASE_HEADER</source>
        <translation>Movie rent</translation>
    </message>
    <message>
        <source>MOVIE_PURCHASE_MESSAGE_TEXT_MOVIENAME%1DURATION%2PRICE%3</source>
        <translation>You are about to rent the movie %1. Movie will be available for %2. Your account will be charged %3.</translation>
    </message>
    <message>
        <source>MOVIE_EST_PURCHASE_HEADER</source>
        <translation>Movie purchase</translation>
    </message>
    <message>
        <source>MOVIE_EST_PURCHASE_TEXT_MOVIE_%1_PRICE_%2</source>
        <translation>You are about to purchase the movie %1 for Your Collection. If the license is expired, we'll inform you. Your account will be charged %2.</translation>
    </message>
</context>
<context>
    <name>Zu::SeasonPurchase</name>
    <message>
        <source>SEASON_PURCHASE_HEADER</source>
        <translation>Season rent</translation>
    </message>
    <message>
        <source>SEASON_PURCHASE_MESSAGE_TEXT_SEASONNAME%1DURATION%2PRICE%3</source>
        <translation>You are about to rent the entire season %1. Season will be available for %2. Your account will be charged %3.</translation>
    </message>
    <message>
        <source>RENT</source>
        <translation>Rent</translation>
    </message>
    <message>
        <source>SEASON_EST_PURCHASE_HEADER</source>
        <translation>Season purchase</translation>
    </message>
    <message>
        <source>SEASON_EST_PURCHASE_TEXT_SEASON_%1_PRICE_%2</source>
        <translation>You are about to purchase the entire season %1 for Your Collection. If the license is expired, we'll inform you. Your account will be charged %2.</translation>
    </message>
    <message>
        <source>PURCHASE</source>
        <translation>Purchase</translation>
    </message>
</context>
<context>
    <name>Zu::FranchisePurchase</name>
    <message>
        <source>RENT_HEADER</source>
        <translation>Video package rent</translation>
    </message>
    <message>
        <source>PURCHASE_HEADER</source>
        <translation>Video package purchase</translation>
    </message>
    <message>
        <source>RENT</source>
        <translation>Rent</translation>
    </message>
    <message>
        <source>PURCHASE</source>
        <translation>Purchase</translation>
    </message>
    <message>
        <source>FRANCHISE_RENTED</source>
        <translation>Video package rented</translation>
    </message>
    <message>
        <source>FRANCHISE_PURCHASED</source>
        <translation>Video package purchased</translation>
    </message>
</context>
<context>
    <name>Zu::MultiScreenView</name>
    <message>
        <source>DEVICE_SETTINGS_LOGIN_HEADER</source>
        <translation>Activation number</translation>
    </message>
    <message>
        <source>DEVICE_SETTINGS_PASSWORD_HEADER</source>
        <translation>Activation code</translation>
    </message>
</context>
<context>
    <name>Zu::MultiScreenListWidget</name>
    <message>
        <source>MY_DEVICES</source>
        <translation>Devices of your account</translation>
    </message>
</context>
<context>
    <name>Zu::MurlaLogoutWindow</name>
    <message>
        <source>MURLA_ACCOUNT</source>
        <translation>Murla account</translation>
    </message>
    <message>
        <source>VIEW_DEVICES</source>
        <translation>My devices</translation>
    </message>
    <message>
        <source>VIEW_PURCHASES</source>
        <translation>My purchases</translation>
    </message>
    <message>
        <source>MURLA_LOGOUT</source>
        <translation>Log out of Murla</translation>
    </message>
</context>
<context>
    <name>Zu::MurlaWindow</name>
    <message>
        <source>MURLA_ACCOUNT</source>
        <translation>Murla account</translation>
    </message>
    <message>
        <source>MURLA_DESCRIPTION</source>
        <translation>Bind your Murla account to this TV box to watch your purchases on it and on your other devices.</translation>
    </message>
    <message>
        <source>MURLA_AUTHORIZATION</source>
        <translation>Log in</translation>
    </message>
</context>
<context>
    <name>Zu::TownSelectModule</name>
    <message>
        <source>CITY_SELECTOR_HEADER</source>
        <translation>CHOOSE YOUR TOWN</translation>
    </message>
    <message>
        <source>NO_TOWNS</source>
        <translation>The town list is empty for now. Try again later.</translation>
    </message>
</context>
<context>
    <name>Zu::ChannelPackagesModule</name>
    <message>
        <source>HEADER_TEXT</source>
        <translation>Packages with this channel</translation>
    </message>
    <message>
        <source>INFO_TEXT_%1</source>
        <translation>The channel “%1” is in these packages. Choose one to subscribe to.</translation>
    </message>
</context>
<context>
    <name>Zu::RecommendedServicesModule</name>
    <message>
        <source>HEADER_TEXT</source>
        <translation>Recommended for you</translation>
    </message>
</context>
<context>
    <name>Zu::RecommendedServicesModel</name>
    <message>
        <source>CONTINUE_SUBSCRIPTION_%1</source>
        <translation>Continue subscribing to “%1”</translation>
    </message>
</context>
<context>
    <name>Zu::LocationModule</name>
    <message>
        <source>MRF_SELECTION</source>
        <translation>CHOOSE A BRANCH</translation>
    </message>
    <message>
        <source>LOCATION_SELECTION</source>
        <translation>CHOOSE A LOCATION</translation>
    </message>
    <message>
        <source>MRF_INFO_TEXT_%1</source>
        <translation>The branch now is “%1”. Choose a branch, then a location.</translation>
    </message>
    <message>
        <source>LOCATION_INFO_TEXT_%1</source>
        <translation>Branch “%1”. Choose your location; Left goes to the branches.</translation>
    </message>
    <message>
        <source>CONFIRM_CHANGE_LOCATION</source>
        <translation>Change the location of this box? It restarts after the change.</translation>
    </message>
</context>
<context>
    <name>ArbitraryCardPaymentModule</name>
    <message>
        <source>VALIDATION_FAILED_HEADER</source>
        <translation>Check the card data</translation>
    </message>
    <message>
        <source>WRONG_CARD_NUMBER</source>
        <translation>The card number has 16 digits.</translation>
    </message>
    <message>
        <source>WRONG_MONTH</source>
        <translation>The expiry month is a number from 01 to 12.</translation>
    </message>
    <message>
        <source>WRONG_YEAR</source>
        <translation>The expiry year is the last two digits of the year, such as 29.</translation>
    </message>
    <message>
        <source>WRONG_CVV</source>
        <translation>The CVC is the three digits on the back of the card.</translation>
    </message>
</context>
<context>
    <name>Zu::ArbitraryCardPaymentModule</name>
    <message>
        <source>CARD_INFO_TIMEOUT</source>
        <translation>The card was not entered within 15 minutes. The payment is cancelled.</translation>
    </message>
    <message>
        <source>PAYMENT_SERVICE_UNAVAILABLE</source>
        <translation>Payment by card is not available now. Please try later.</translation>
    </message>
</context>
<context>
    <name>Zu::ArbitraryCardPaymentWindow</name>
    <message>
        <source>HEADER_LABEL</source>
        <translation>Payment by bank card</translation>
    </message>
    <message>
        <source>FRONT_HEADER_LABEL</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>BACK_HEADER_LABEL</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>CARD_NUMBER_LABEL</source>
        <translation>Card number</translation>
    </message>
    <message>
        <source>EXPIRATION_DATE_LABEL</source>
        <translation>Valid thru</translation>
    </message>
    <message>
        <source>CVC_LABEL</source>
        <translation>CVC2/CVV2</translation>
    </message>
    <message>
        <source>CVC_DESCRIPTION</source>
        <translation>The last three digits on the signature strip</translation>
    </message>
</context>
<context>
    <name>Zu::CardPaymentModule</name>
    <message>
        <source>AMOUNT_INPUT_INFO_%1</source>
        <translation>Enter the amount to put on account %1in roubles, from 5 to 10,000.</translation>
    </message>
    <message>
        <source>SMS_CONFIRMATION_HEADER</source>
        <translation>Confirm the payment</translation>
    </message>
    <message>
        <source>SMS_CONFIRMATION_INFO_%1</source>
        <translation>Enter the code from the SMS to confirm the payment of %1.</translation>
    </message>
    <message>
        <source>SMS_CONFIRMATION_INFO</source>
        <translation>Enter the code from the SMS to confirm the payment.</translation>
    </message>
</context>
<context>
    <name>CardPaymentModule</name>
    <message>
        <source>PAYMENT_ACCEPTED_HEADER</source>
        <translation>Payment accepted</translation>
    </message>
    <message>
        <source>PAYMENT_%1_ACCEPTED_TEXT</source>
        <translation>%1 has been put on your account.</translation>
    </message>
    <message>
        <source>PAYMENT_ABANDONED_HEADER</source>
        <translation>Payment cancelled</translation>
    </message>
    <message>
        <source>PAYMENT_ABANDONED_TEXT</source>
        <translation>The payment was not completed. No money was taken.</translation>
    </message>
    <message>
        <source>PAYMENT_DENIED_HEADER</source>
        <translation>Payment declined</translation>
    </message>
    <message>
        <source>PAYMENT_DENIED_TEXT</source>
        <translation>The payment system declined the payment. Check the data and try again.</translation>
    </message>
    <message>
        <source>PAYMENT_HANGED_HEADER</source>
        <translation>Payment in progress</translation>
    </message>
    <message>
        <source>PAYMENT_HANGED_TEXT_LAST_STATUS_%1</source>
        <translation>The payment is not complete yet (status %1). The money arrives once the payment system completes it.</translation>
    </message>
    <message>
        <source>PAYMENT_ERROR_HEADER</source>
        <translation>Payment error</translation>
    </message>
    <message>
        <source>PAYMENT_ERROR_TEXT. CODE %1 DESCR %2</source>
        <translation>The payment failed. Code %1: %2</translation>
    </message>
</context>
<context>
    <name>Zu::ReplenishAccountByArbCardModule</name>
    <message>
        <source>AMOUNT_INPUT_INFO_%1</source>
        <translation>Enter the amount to put on account %1in roubles, from 5 to 10,000. Any bank card is accepted.</translation>
    </message>
    <message>
        <source>PAYMENT_ERROR_HEADER</source>
        <translation>Payment error</translation>
    </message>
    <message>
        <source>PAYMENT_ERROR_TEXT. CODE %1 DESCR %2</source>
        <translation>The payment could not be created. Code %1: %2</translation>
    </message>
    <message>
        <source>PAYMENT_ACCEPTED_HEADER</source>
        <translation>Payment accepted</translation>
    </message>
    <message>
        <source>PAYMENT_%1_ACCEPTED_TEXT</source>
        <translation>%1 has been put on your account.</translation>
    </message>
    <message>
        <source>PAYMENT_FAILED_STATUS_%1_REQ_STATUS_%2_REQ_NOTE_%3</source>
        <translation>The bank did not complete the payment (status %1, code %2). %3</translation>
    </message>
</context>
<context>
    <name>OrvZuVideoPlaybackInfoWidget</name>
    <message>
        <source>Movie rent expired in about %1 h - %2</source>
        <translation>Movie rent period ends in %1 h – %2</translation>
    </message>
</context>
<context>
    <name>OrvZuPlayerWidget</name>
    <message>
        <source>Record: (- %1)</source>
        <translation>Record: (- %1)</translation>
    </message>
    <message>
        <source>×%1</source>
        <translation>×%1</translation>
    </message>
</context>
<context>
    <name>OrvPlayerSettingsWidget</name>
    <message>
        <source>VIDEO_SETTINGS</source>
        <translation>Settings</translation>
    </message>
</context>
<!-- The shelf of recommended movies over the picture. -->
<context>
    <name>RecommendedMoviesWidget</name>
    <message>
        <source>RECOMMENDS</source>
        <translation>Recommended</translation>
    </message>
    <message>
        <source>PRESS ON CHANNELS BUTTONS</source>
        <translation>Press the channel buttons</translation>
    </message>
    <message>
        <source>FOR MOVE TO LIST AND SELECT A MOVIE</source>
        <translation>to go to the list and choose a movie</translation>
    </message>
    <message>
        <source>PRESS ON</source>
        <translation>Press</translation>
    </message>
    <message>
        <source>FOR MOVE TO LIST</source>
        <translation>to go to the list</translation>
    </message>
    <message>
        <source>TO THE LIST</source>
        <translation>to the list</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>or</translation>
    </message>
    <message>
        <source>NO_RECOMMENDATIONS</source>
        <translation>Nothing to recommend yet</translation>
    </message>
</context>
<!-- The home screen's profile choice. -->
<context>
    <name>OrvZuUserProfileWindow</name>
    <message>
        <source>PROFILE_HEADER</source>
        <translation>Choose a profile</translation>
    </message>
</context>
<context>
    <name>OrvZuFileBrowserModule</name>
    <message>
        <source>MODULE_HEADER</source>
        <translation>USB-devices</translation>
    </message>
    <message>
        <source>INFOTEXT_NO_USB_DEVICES</source>
        <translation>No USB device connected.

This section is automatically updated, when you connect a USB device. </translation>
    </message>
    <message>
        <source>UNSUPPORTED_FILE_CAPTION</source>
        <translation>Local files</translation>
    </message>
    <message>
        <source>UNSUPPORTED_FILE_TEXT</source>
        <translation>The format of the media file is not supported.</translation>
    </message>
    <message>
        <source>UGC_UPLOAD_FILE_CAPTION</source>
        <translation>File from flash сard</translation>
    </message>
    <message>
        <source>FILE %1 HAS_NOT_BEEN_UPLOADED. RESUME?</source>
        <translation>%1 file upload is not finished. Try again?</translation>
    </message>
    <message>
        <source>RENEW</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>FILE %1 UPLOADED_NOW</source>
        <translation>File %1 is being uploaded.</translation>
    </message>
    <message>
        <source>UGC_ACTION_CAPTION</source>
        <translation>File from flash сard</translation>
    </message>
    <message>
        <source>SELECT_ACTION_FOR_UGC %1</source>
        <translation>To play the file %1 choose 'Play' To copy the file to disk choose 'To disk'</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>COPY_TO_HDD</source>
        <translation>To HDD</translation>
    </message>
    <message>
        <source>UGC_UPLOAD_FILE_SUCCESS_CAPTION</source>
        <translation>File successfully added</translation>
    </message>
    <message>
        <source>UGC_UPLOAD_FILE_SUCCESS_TEXT</source>
        <translation>You can find your video in &quot;My&quot; menu.</translation>
    </message>
    <message>
        <source>UGC_UPLOAD_FILE_ERROR_CAPTION</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>UGC_IMPORT_FILE_SUCCESS_CAPTION</source>
        <translation>File successfully added</translation>
    </message>
    <message>
        <source>UGC_IMPORT_FILE_SUCCESS_TEXT</source>
        <translation>You can find your video with its processing status in &quot;My&quot; menu.</translation>
    </message>
    <message>
        <source>UGC_IMPORT_FILE_ERROR_CAPTION</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>LOCAL_UGC_IMPORT_ERROR</source>
        <translation>Cannot import file</translation>
    </message>
</context>
<context>
    <name>OrvZuFileInfoWidget</name>
    <message>
        <source>FILE_SIZE</source>
        <translation>file size:</translation>
    </message>
    <message>
        <source>IMAGE_SIZE</source>
        <translation>image size:</translation>
    </message>
    <message>
        <source>FILE_CREATIONDATE</source>
        <translation>creation date:</translation>
    </message>
</context>
<context>
    <name>OrvZuUGCInfoWidget</name>
    <message>
        <source>TOTAL_QUOTA:</source>
        <translation>Total space:</translation>
    </message>
    <message>
        <source>USED_QUOTA:</source>
        <translation>Used:</translation>
    </message>
    <message>
        <source>DESCRIPTION:</source>
        <translation>Description:</translation>
    </message>
</context>
<context>
    <name>Zu::DlnaBrowserModule</name>
    <message>
        <source>MODULE_HEADER</source>
        <translation>DLNA</translation>
    </message>
    <message>
        <source>INFOTEXT_NO_DLNA_DEVICES</source>
        <translation>No media server was found.

This section is automatically updated, when some medias servers be found.</translation>
    </message>
</context>
<context>
    <name>DlnaBrowserModule</name>
    <message>
        <source>UNSUPPORTED_FILE_CAPTION</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>UNSUPPORTED_FILE_TEXT</source>
        <translation>The format of the media file is not supported.</translation>
    </message>
    <message>
        <source>FOLDER_UNREADABLE_TEXT</source>
        <translation>This folder could not be read from the media server.</translation>
    </message>
</context>
<context>
    <name>DlnaModel</name>
    <message>
        <source>Loading</source>
        <translation>Loading</translation>
    </message>
</context>
<context>
    <name>OrvZuMediaBrowserModule</name>
    <message>
        <source>TOOLTIP_ENLARGE_REDUCE</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>TOOLTIP_IMAGE_BAR</source>
        <translation>Image Scroll</translation>
    </message>
</context>
<context>
    <name>OrvSettingsWidget</name>
    <message>
        <source>MODULE_HEADER</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>OrvSettingsModel</name>
    <message>
        <source>MY_SETTINGS</source>
        <translation>My settings</translation>
    </message>
    <message>
        <source>SYSTEM_SETTINGS</source>
        <translation>System settings</translation>
    </message>
    <message>
        <source>USERS_MANAGMENT</source>
        <translation>Profiles</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>About</translation>
    </message>
    <message>
        <source>VIDEO_OUTPUT</source>
        <translation>Video output</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>RESOLUTION</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>ASPECT_RATIO</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>OUTPUT_ASPECT_RATIO</source>
        <translation>Screen format</translation>
    </message>
    <message>
        <source>SCREEN_MARGINS</source>
        <translation>Screen margins</translation>
    </message>
    <message>
        <source>GRAPHIC_RESOLUTION</source>
        <translation>Interface resolution</translation>
    </message>
    <message>
        <source>FIRMWARE_SETTINGS</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>NOTIFY_NEW_FIRMWARE</source>
        <translation>Notify of new firmware</translation>
    </message>
    <message>
        <source>UPDATE_FIRMWARE</source>
        <translation>Check for update</translation>
    </message>
    <message>
        <source>FACTORY_SETTINGS</source>
        <translation>Factory settings</translation>
    </message>
    <message>
        <source>CHANGE</source>
        <translation>Change profile</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>Edit profile</translation>
    </message>
    <message>
        <source>CREATE</source>
        <translation>Create profile</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>Delete profile</translation>
    </message>
    <message>
        <source>CURRENT</source>
        <translation>✓</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>No</translation>
    </message>
    <message>
        <source>ENABLE</source>
        <translation>On</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>RECEIVE</source>
        <translation>Receive</translation>
    </message>
    <message>
        <source>NOT_RECEIVE</source>
        <translation>Do not receive</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>PIN_ENTER</source>
        <translation>Ask for PIN</translation>
    </message>
    <message>
        <source>PIN_CODE</source>
        <translation>PIN code</translation>
    </message>
    <message>
        <source>VOD_PURCHASE</source>
        <translation>Movie purchases</translation>
    </message>
    <message>
        <source>PARENTAL_CONTROL</source>
        <translation>Parental control</translation>
    </message>
    <message>
        <source>MAX_ACCESS_LEVEL</source>
        <translation>Highest access level</translation>
    </message>
    <message>
        <source>ACCESS_LEVEL_NOT_SET</source>
        <translation>Not set</translation>
    </message>
    <message>
        <source>ACCESS_LEVEL</source>
        <translation>Access level</translation>
    </message>
    <message>
        <source>ADULT_COUNTER</source>
        <translation>Adult time, min</translation>
    </message>
    <message>
        <source>CHANNEL_ACCESS</source>
        <translation>Channel access</translation>
    </message>
    <message>
        <source>RANGE_WATCH</source>
        <translation>Watching hours</translation>
    </message>
    <message>
        <source>TIME_COUNTER</source>
        <translation>Time per day, min</translation>
    </message>
    <message>
        <source>PURCHASE_LIMIT</source>
        <translation>Purchase limit</translation>
    </message>
    <message>
        <source>ALLOWED</source>
        <translation>Allowed</translation>
    </message>
    <message>
        <source>WITH_CONFIRMATION</source>
        <translation>With PIN confirmation</translation>
    </message>
    <message>
        <source>NOT_ALLOWED</source>
        <translation>Not allowed</translation>
    </message>
    <message>
        <source>SHOW_EROTIC</source>
        <translation>Show adult movies</translation>
    </message>
    <message>
        <source>IS_LIMIT</source>
        <translation>Limit on</translation>
    </message>
    <message>
        <source>PERIOD</source>
        <translation>Period, days</translation>
    </message>
    <message>
        <source>QUOTA</source>
        <translation>Amount, roubles</translation>
    </message>
    <message>
        <source>CHANGE_DATE</source>
        <translation>Changed on</translation>
    </message>
    <message>
        <source>BALANCE</source>
        <translation>Balance, roubles</translation>
    </message>
    <message>
        <source>SUBSCRIBE_PERMISSION</source>
        <translation>Subscriptions</translation>
    </message>
    <message>
        <source>SAVE_PAUSE_LIVE_POSITION</source>
        <translation>Keep live pause position</translation>
    </message>
    <message>
        <source>TV_QUALITY_MONITORING</source>
        <translation>TV quality monitoring</translation>
    </message>
    <message>
        <source>CHANNEL_PREVIEW_ENABLED</source>
        <translation>Channel preview</translation>
    </message>
    <message>
        <source>RATE_MOVIE</source>
        <translation>Movie rating</translation>
    </message>
    <message>
        <source>SOCIAL_NETWORK</source>
        <translation>Social networks</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>TIMEZONE_CITIES</source>
        <translation>Time zone</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>NO_ACTIVE_NETWORKS</source>
        <translation>None connected</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>NOT_ACTIVE</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>TWITTER</source>
        <translation>Twitter</translation>
    </message>
    <message>
        <source>FACEBOOK</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>VKONTAKTE</source>
        <translation>VKontakte</translation>
    </message>
    <message>
        <source>MAILRU</source>
        <translation>Mail.Ru</translation>
    </message>
    <message>
        <source>MESSAGES_BAN</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>RECEIPT_OPTION</source>
        <translation>Receipts</translation>
    </message>
    <message>
        <source>SEND_TO_EMAIL</source>
        <translation>To e-mail</translation>
    </message>
    <message>
        <source>SEND_TO_PHONE_NUMBER</source>
        <translation>To phone</translation>
    </message>
    <message>
        <source>AUDIO_OUTPUT</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>HDD_STATUS</source>
        <translation>Disk status</translation>
    </message>
    <message>
        <source>FORMAT_HDD</source>
        <translation>Format disk</translation>
    </message>
    <message>
        <source>INTERNAL_HARDDRIVE</source>
        <translation>Hard disk</translation>
    </message>
    <message>
        <source>RCU_FILTER</source>
        <translation>Remotes</translation>
    </message>
    <message>
        <source>RCU_CODE_SET</source>
        <translation>Remote, code</translation>
    </message>
    <message>
        <source>NETWORK_SETTINGS</source>
        <translation>Network settings</translation>
    </message>
    <message>
        <source>INFARED_PORT</source>
        <translation>Infra-red port</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS server</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>MASK_LABEL</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <source>GATEWAY_LABEL</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC address</translation>
    </message>
    <message>
        <source>VERSION</source>
        <translation>Software version</translation>
    </message>
    <message>
        <source>ACTIVATION_NUMBER_LABEL</source>
        <translation>Activation number</translation>
    </message>
    <message>
        <source>UPTIME</source>
        <translation>Uptime</translation>
    </message>
    <message>
        <source>VIDEO_OUTPUT_POWER_CONTROL</source>
        <translation>TV power control</translation>
    </message>
    <message>
        <source>VIDEO_OUTPUT_POWER_CONTROL_ENABLE</source>
        <translation>On</translation>
    </message>
    <message>
        <source>VIDEO_OUTPUT_POWER_CONTROL_DISABLE</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>NETWORK_SPEED_TEST</source>
        <translation>Speed test</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>Diagnostics</translation>
    </message>
    <message>
        <source>LOCATION</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>CONTENT_SORT</source>
        <translation>Channel order</translation>
    </message>
    <message>
        <source>GETSHOPTV_IN_PLAYER</source>
        <translation>Shop offers in the player</translation>
    </message>
    <message>
        <source>WAITMODE_PARAM</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>WEATHER_CITIES</source>
        <translation>Weather city</translation>
    </message>
    <message>
        <source>MURLA_ACCOUNT</source>
        <translation>Murla account</translation>
    </message>
    <message>
        <source>HDD_CAPACITY</source>
        <translation>Disk capacity</translation>
    </message>
    <message>
        <source>HDD_USED_CAPACITY</source>
        <translation>Disk space used</translation>
    </message>
    <message>
        <source>ACCOUNT</source>
        <translation>Accounts</translation>
    </message>
    <message>
        <source>TELVORA</source>
        <translation>Telvora</translation>
    </message>
    <message>
        <source>SOCIAL_NETWORK_USER_NICKNAME</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>POSSIBILITY_EVALUATE</source>
        <translation>Sharing ratings</translation>
    </message>
    <message>
        <source>AUDIO_DOWNMIX_ENABLE</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>AUDIO_DOWNMIX_DISABLE</source>
        <translation>Multichannel</translation>
    </message>
    <message>
        <source>PROFILE_EDIT_ERROR_CAPTION</source>
        <translation>Editing a profile</translation>
    </message>
    <message>
        <source>ONLY_MASTER_HAVE_TO_EDIT_PROFILE</source>
        <translation>Only the main profile can edit profiles.</translation>
    </message>
    <message>
        <source>DELETING_PROFILE</source>
        <translation>Deleting a profile</translation>
    </message>
    <message>
        <source>YOU_CANNOT_DELETE_CURRENT_PROFILE</source>
        <translation>You cannot delete the profile you are using.</translation>
    </message>
    <message>
        <source>YOU_CANNOT_DELETE_MASTER_PROFILE</source>
        <translation>The main profile cannot be deleted.</translation>
    </message>
    <message>
        <source>ONLY_MASTER_HAVE_TO_DELETE_PROFILE</source>
        <translation>Only the main profile can delete profiles.</translation>
    </message>
    <message>
        <source>DELETE_PROFILE?</source>
        <translation>Delete the profile?</translation>
    </message>
    <message>
        <source>VIDEO_COUNTER_NOT_SET</source>
        <translation>No limit</translation>
    </message>
</context>
<context>
    <name>OrvSettingsModule</name>
    <message>
        <source>RESOLUTION_CONFIRM_HEADER</source>
        <translation>New resolution</translation>
    </message>
    <message>
        <source>RESOLUTION_CONFIRM_TEXT</source>
        <translation>Keep this resolution? The former one comes back in %1 s.</translation>
    </message>
    <message>
        <source>RESOLUTION_REBOOT_HEADER</source>
        <translation>Resolution change</translation>
    </message>
    <message>
        <source>RESOLUTION_REBOOT_TEXT</source>
        <translation>The box restarts to change the resolution. Go on?</translation>
    </message>
    <message>
        <source>FORMAT_HDD_HEADER</source>
        <translation>Formatting the disk</translation>
    </message>
    <message>
        <source>FORMAT_HDD?</source>
        <translation>Every recording on the disk is erased. Format?</translation>
    </message>
    <message>
        <source>SETUP_FACTORY_SETTINGS_HEADER</source>
        <translation>Factory settings</translation>
    </message>
    <message>
        <source>SETUP_FACTORY_SETTINGS_TEXT</source>
        <translation>Every setting is reset and the box restarts. Go on?</translation>
    </message>
    <message>
        <source>MASTER_PIN_DIALOG_HEADER</source>
        <translation>PIN of the main profile</translation>
    </message>
    <message>
        <source>ACCOUNT_PIN_DIALOG_HEADER</source>
        <translation>Account PIN</translation>
    </message>
    <message>
        <source>NEW_PROFILE_PIN_MISSING_ERROR_TEXT</source>
        <translation>Set a PIN or switch its request off</translation>
    </message>
    <message>
        <source>EMPTY_NAME_ERROR_TEXT</source>
        <translation>The profile name cannot be empty</translation>
    </message>
    <message>
        <source>PIXELS</source>
        <translation>px</translation>
    </message>
    <message>
        <source>NOT_SET</source>
        <translation>not set</translation>
    </message>
    <message>
        <source>NO_NEW_FIRMWARE_HEADER</source>
        <translation>Software update</translation>
    </message>
    <message>
        <source>NO_NEW_FIRMWARE_TEXT</source>
        <translation>You have the latest software.</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>Standard (SD)</translation>
    </message>
    <message>
        <source>HD</source>
        <translation>High (HD)</translation>
    </message>
    <message>
        <source>Internal IRDA</source>
        <translation>Built-in IR receiver</translation>
    </message>
    <message>
        <source>External IRDA</source>
        <translation>External IR receiver</translation>
    </message>
    <message>
        <source>EXTERNAL_IRDA_HEADER</source>
        <translation>External IR receiver</translation>
    </message>
    <message>
        <source>EXTERNAL_IRDA_TEXT</source>
        <translation>Connect the external IR receiver to the set-top box so that the remote works through it.</translation>
    </message>
    <message>
        <source>FORMATING...</source>
        <translation>Formatting…</translation>
    </message>
    <message>
        <source>FORMAT_HDD_ERROR %1</source>
        <translation>The disk could not be formatted: %1</translation>
    </message>
    <message>
        <source>FORMAT_HDD_SUCCESS</source>
        <translation>The disk has been formatted.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>START_WATCH</source>
        <translation>Viewing starts</translation>
    </message>
    <message>
        <source>END_WATCH</source>
        <translation>Viewing ends</translation>
    </message>
    <message>
        <source>RESET_RANGE_WATCH_VIDEO</source>
        <translation>Reset the viewing hours</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>CREATING_PROFILE</source>
        <translation>Creating a profile</translation>
    </message>
    <message>
        <source>ONLY_MASTER_PROFILE_HAVE_TO_DO_IT</source>
        <translation>Only the main profile can create profiles.</translation>
    </message>
    <message>
        <source>PROFILE_CREATION_FORBIDDEN</source>
        <translation>New profiles cannot be created.</translation>
    </message>
    <message>
        <source>PROFILENAME_%1_EXISTS_ERROR_TEXT</source>
        <translation>A profile named &quot;%1&quot; already exists. Please choose another name.</translation>
    </message>
    <message>
        <source>VIDEOOUT_REBOOT_HEADER</source>
        <translation>Video output change</translation>
    </message>
    <message>
        <source>VIDEOOUT_REBOOT_TEXT</source>
        <translation>The box restarts to change the video output. Go on?</translation>
    </message>
    <message>
        <source>ASPECTRATIO_REBOOT_HEADER</source>
        <translation>Picture format change</translation>
    </message>
    <message>
        <source>ASPECTRATIO_REBOOT_TEXT</source>
        <translation>The box restarts to change the picture format. Go on?</translation>
    </message>
    <message>
        <source>SET_GRAPHIC_RESOLUTION_HEADER</source>
        <translation>Interface resolution</translation>
    </message>
    <message>
        <source>SET_GRAPHIC_RESOLUTION_TEXT</source>
        <translation>The box restarts to change the interface resolution. Go on?</translation>
    </message>
</context>
<context>
    <name>OrvSettingsTreePage</name>
    <message>
        <source>INPUT_ERROR</source>
        <translation>Input error</translation>
    </message>
</context>
<context>
    <name>ZuEpgScrollableWidget</name>
    <message>
        <source>START</source>
        <translation>Starts</translation>
    </message>
    <message>
        <source> OVER %1</source>
        <translation> in %1</translation>
    </message>
    <message>
        <source>NO_DESCRIPTION</source>
        <translation>No description</translation>
    </message>
</context>
<context>
    <name>OrvZuUGCDetailswindow</name>
    <message>
        <source>FILE_SIZE:</source>
        <translation>File size:</translation>
    </message>
</context>
<context>
    <name>OrvMessageWidgetController</name>
    <message>
        <source>CONFIRM_TEXT_ABOUT_QUIT</source>
        <translation>The service this message offers is not connected yet. Close the message?</translation>
    </message>
</context>
<context>
    <name>OrvQuestionaryWidgetController</name>
    <message>
        <source>QUESTIONARY_INFO</source>
        <translation>Answer the questions one by one.
OK on an answer marks it; Next takes you to the following question.
Close keeps your answers: you can come back to the form later.
Finish sends the form.</translation>
    </message>
    <message>
        <source>QUESTIONARY_THANKS</source>
        <translation>Thank you for your answers!</translation>
    </message>
    <message>
        <source>QUESTIONARY_WIN_ANSWERS_%1_%2</source>
        <translation>Right answers: %1. %2</translation>
    </message>
    <message>
        <source>QUESTIONARY_LOSE_ANSWERS_%1_NEED_%2</source>
        <translation>Right answers: %1; the prize needs %2. Thank you for taking part!</translation>
    </message>
    <message>
        <source>NOTIFICATION_HEADER</source>
        <translation>Notification</translation>
    </message>
    <message>
        <source>MOVE_TO_NEXT_QUESTION_LOCKED</source>
        <translation>Choose an answer to go on to the next question</translation>
    </message>
    <message>
        <source>ANSWER_ACCEPTED_THANKS</source>
        <translation>Your answers were accepted. Thank you!</translation>
    </message>
    <message>
        <source>REQUEST_FOR_REGISTRATION_QUESTIONARY</source>
        <translation>The answers could not be sent. Please try again later</translation>
    </message>
</context>
<context>
    <name>OrvZuMovieActionController</name>
    <message>
        <source>PURCHASE_OPTIONS_NOT_FOUND_%1</source>
        <translation>No purchase options found for the code %1</translation>
    </message>
</context>
<!-- The social networks screen. -->
<context>
    <name>OrvZuSocialModule</name>
    <message>
        <source>MESSAGES</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>NOT_NEWS</source>
        <translation>No news yet</translation>
    </message>
    <message>
        <source>COMMENTS</source>
        <translation>Comments</translation>
    </message>
    <message>
        <source>AUTHOR_WALL</source>
        <translation>Author's wall</translation>
    </message>
    <message>
        <source>TOOLTIP_NEWS</source>
        <translation>News</translation>
    </message>
    <message>
        <source>TOOLTIP_COMMENTS</source>
        <translation>Comments</translation>
    </message>
</context>
<context>
    <name>OrvStandardItemModel</name>
    <message>
        <source>CONTACTS...</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>ALL_MESSAGES</source>
        <translation>All posts</translation>
    </message>
    <message>
        <source>TELVORA</source>
        <translation>Telvora</translation>
    </message>
    <message>
        <source>MAILRU</source>
        <translation>Mail.Ru</translation>
    </message>
    <message>
        <source>Vkontakte</source>
        <translation>VKontakte</translation>
    </message>
    <message>
        <source>MESSAGES...</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>SEARCH</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>ALL_CONTACTS</source>
        <translation>All Contacts</translation>
    </message>
    <message>
        <source>Twitter</source>
        <translation>Twitter</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>FRIENDSHIP_REQUESTS</source>
        <translation>Friendship Requests</translation>
    </message>
    <message>
        <source>SUGGESTED_FRIENDS</source>
        <translation>Possible Friends</translation>
    </message>
    <message>
        <source>INTERNAL_USERS</source>
        <translation>Find Friend</translation>
    </message>
    <message>
        <source>CATEGORY_ALL</source>
        <translation>All</translation>
    </message>
    <message>
        <source>CATEGORY_PROGRAMS</source>
        <translation>Programs</translation>
    </message>
    <message>
        <source>CATEGORY_MOVIES</source>
        <translation>Movies</translation>
    </message>
    <message>
        <source>WEATHER</source>
        <translation>Weather Forecast</translation>
    </message>
    <message>
        <source>RATE_OF_EXCHANGE</source>
        <translation>Exchange Rates</translation>
    </message>
    <message>
        <source>SOCIAL_NETWORKS</source>
        <translation>Social Networks</translation>
    </message>
    <message>
        <source>KARAOKE</source>
        <translation>Karaoke</translation>
    </message>
    <message>
        <source>RADIOPOINTS</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>FILES</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>DLNA</source>
        <translation>Home network</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>Movies</translation>
    </message>
    <message>
        <source>KIDSCLUB</source>
        <translation>Kids club</translation>
    </message>
    <message>
        <source>SUBSCRIBE</source>
        <translation>Subscriptions</translation>
    </message>
    <message>
        <source>ADULT</source>
        <translation>Adult</translation>
    </message>
    <message>
        <source>ROULETTE</source>
        <translation>Movie roulette</translation>
    </message>
    <message>
        <source>PURCHASE</source>
        <translation>Purchased</translation>
    </message>
    <message>
        <source>QUOTA_SERVICES</source>
        <translation>Storage</translation>
    </message>
    <message>
        <source>ADDITIONAL_SERVICES</source>
        <translation>Additional services</translation>
    </message>
    <message>
        <source>BONUS_PROGRAM_NAME</source>
        <translation>Bonus programme</translation>
    </message>
    <message>
        <source>SPECIAL_OFFERS</source>
        <translation>Special offers</translation>
    </message>
    <message>
        <source>ACTIVE_PACKAGES</source>
        <translation>My packages</translation>
    </message>
    <message>
        <source>BASIC_TV_PACKAGES</source>
        <translation>Basic packages</translation>
    </message>
    <message>
        <source>SECONDARY_TV_PACKAGES</source>
        <translation>Extra packages</translation>
    </message>
    <message>
        <source>ACTIVE_ADDITIONAL_PACKAGES</source>
        <translation>My services</translation>
    </message>
    <message>
        <source>TV_PACKAGES</source>
        <translation>Channel packages</translation>
    </message>
    <message>
        <source>SUBSCRIPTION_SERVICES</source>
        <translation>Subscriptions</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>BALANCE_INFO</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>PURCHASE_HISTORY</source>
        <translation>Purchase history</translation>
    </message>
    <message>
        <source>ACCOUNT_REPLENISHMENT</source>
        <translation>Top up</translation>
    </message>
    <message>
        <source>BANK_CARDS</source>
        <translation>Bank cards</translation>
    </message>
    <message>
        <source>REGISTERED_BANK_CARD</source>
        <translation>Bank card</translation>
    </message>
    <message>
        <source>BANK_CARD_REGISTRATION_TEXT</source>
        <translation>Paying by bank card</translation>
    </message>
    <message>
        <source>ELK_PAYMENT_CARD</source>
        <translation>Through the payment system</translation>
    </message>
    <message>
        <source>ARBITRARY_PAYMENT_CARD</source>
        <translation>By any bank card</translation>
    </message>
    <message>
        <source>RANDOM_MOVIE</source>
        <translation>Random movie</translation>
    </message>
    <message>
        <source>MOOD_MOVIE</source>
        <translation>Movie by mood</translation>
    </message>
    <message>
        <source>ALL_EPG</source>
        <translation>Programs</translation>
    </message>
    <message>
        <source>PASSED_EPG</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>NEWS</source>
        <translation>News</translation>
    </message>
    <message>
        <source>PROGRAMS</source>
        <translation>Programs</translation>
    </message>
    <message>
        <source>RESULTS</source>
        <translation>Medal standings</translation>
    </message>
    <message>
        <source>DIARY</source>
        <translation>Olympic diary</translation>
    </message>
    <message>
        <source>VIEW_DEVICES</source>
        <translation>My devices</translation>
    </message>
    <message>
        <source>VIEW_PURCHASES</source>
        <translation>My purchases</translation>
    </message>
    <message>
        <source>MURLA_LOGOUT</source>
        <translation>Log out of Murla</translation>
    </message>
</context>
<context>
    <name>Zu::TvCommerceScheduler</name>
    <message>
        <source>NOTIFICATION_HEADER</source>
        <translation>Notification</translation>
    </message>
    <message>
        <source>GETSHOPTV_UNAVAILABLE</source>
        <translation>The shopping service is unavailable right now. Please try again later</translation>
    </message>
</context>
<context>
    <name>Zu::FavouriteCategoryModel</name>
    <message>
        <source>FAVOURITE_CHANNELS</source>
        <translation>Favourite channels</translation>
    </message>
    <message>
        <source>FAVOURITE_PROGRAMS</source>
        <translation>Favourite programmes</translation>
    </message>
    <message>
        <source>PROGRAM_REMINDERS</source>
        <translation>Reminders</translation>
    </message>
    <message>
        <source>RECORDS</source>
        <translation>Recordings</translation>
    </message>
    <message>
        <source>NOTIFICATIONS</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>MESSAGES</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>QUESTIONARY</source>
        <translation>Questionnaires</translation>
    </message>
    <message>
        <source>BILLS</source>
        <translation>Bills</translation>
    </message>
    <message>
        <source>UGC</source>
        <translation>My videos</translation>
    </message>
    <message>
        <source>MANUAL</source>
        <translation>Manual</translation>
    </message>
</context>
<context>
    <name>OrvZuFileQuotaModel</name>
    <message>
        <source>
HDD_QUOTA:
%1 OF %2</source>
        <translation>
Disk:
%1 of %2</translation>
    </message>
</context>
<context>
    <name>OrvZuContactModule</name>
    <message>
        <source>CONTACTS</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>HOW_TO_USE_A_SEARCH</source>
        <translation>How to use search?

This function simplifies working with social networks and searching for a contact.
Start typing the contact name using the onscreen keyboard or numeric keys on the remote control.

Search results will appear immediately.</translation>
    </message>
    <message>
        <source>NOT_CONTACTS</source>
        <translation>No contacts.</translation>
    </message>
    <message>
        <source>NOT_REQUESTS</source>
        <translation>No requests.</translation>
    </message>
    <message>
        <source>WALL</source>
        <translation>Wall</translation>
    </message>
    <message>
        <source>TOOLTIP_CONTACTS</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>TOOLTIP_WALL</source>
        <translation>Wall</translation>
    </message>
    <message>
        <source>TOOLTIP_OFFER_FRIENDSHIP</source>
        <translation>Offer friendship</translation>
    </message>
</context>
<context>
    <name>OrvZuSearchModule</name>
    <message>
        <source>SEARCH</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categories</translation>
    </message>
    <message>
        <source>HOW_TO_USE_A_SEARCH</source>
        <translation>How to Use Search?

Start typing the movie, TV program, actor or director name using the onscreen keyboard or numeric keys on the remote control.

Search results will appear immediately as you type.</translation>
    </message>
    <message>
        <source>TOOLTIP_GO_TO_CATEGORY</source>
        <translation>Categories</translation>
    </message>
    <message>
        <source>TOOLTIP_BACK_TO_SEARCH_LIST</source>
        <translation>Back to Search Results</translation>
    </message>
</context>
<context>
    <name>OrvZuWeatherModule</name>
    <message>
        <source>WEATHER</source>
        <translation>Weather</translation>
    </message>
    <message>
        <source>CITIES</source>
        <translation>Cities</translation>
    </message>
</context>
<context>
    <name>OrvZuCurrencyModule</name>
    <message>
        <source>Currency</source>
        <translation>Exchange Rates</translation>
    </message>
    <message>
        <source>CURRENCIES</source>
        <translation>Currencies</translation>
    </message>
</context>
<context>
    <name>OrvZuInternetMenuModule</name>
    <message>
        <source>INTERNET_MODULE_HEADER</source>
        <translation>Services</translation>
    </message>
</context>
<context>
    <name>Zu::EpgModule</name>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Categories_HD</source>
        <translation>Categories</translation>
    </message>
    <message>
        <source>Categories_SD</source>
        <translation>Categories</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>All channels</translation>
    </message>
    <message>
        <source>FAVOURITE_CHANNELS</source>
        <translation>Favourite channels</translation>
    </message>
    <message>
        <source>TOOLTIP_GO_TO_CATEGORY</source>
        <translation>Categories</translation>
    </message>
    <message>
        <source>TOOLTIP_GO_TO_EPG</source>
        <translation>TV guide</translation>
    </message>
    <message>
        <source>TOOLTIP_BACK_TO_PROGRAM_LIST</source>
        <translation>Back to the programmes</translation>
    </message>
</context>
<context>
    <name>OrvZuTvWindowModule</name>
    <message>
        <source>START_PL_HEADER</source>
        <translation>Paused broadcast</translation>
    </message>
    <message>
        <source>START_PL_ON_PLAY</source>
        <translation>The channel is paused. Continue watching or return to the live broadcast?</translation>
    </message>
    <message>
        <source>START_PL_ON_PAUSE_%1</source>
        <translation>The channel was paused %1. Continue from there or return to the live broadcast?</translation>
    </message>
    <message>
        <source>_ON_%1</source>
        <translation> on “%1”</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>NO_PAUSELIVE_AVALIABLE_CAPTION</source>
        <translation>Pause unavailable</translation>
    </message>
    <message>
        <source>NO_PAUSELIVE_AVALIABLE_MESSAGE</source>
        <translation>This channel cannot be paused or rewound.</translation>
    </message>
    <message>
        <source>TOOLTIP_CHANNEL_LIST</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>TOOLTIP_INFO</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>TOOLTIP_CONTENT_RECOMMENDATION</source>
        <translation>Movies</translation>
    </message>
    <message>
        <source>TOOLTIP_CHANNEL_RECOMMENDATION</source>
        <translation>On air now</translation>
    </message>
    <message>
        <source>TOOLTIP_PLAYER</source>
        <translation>Player</translation>
    </message>
</context>
<context>
    <name>Zu::Vod::Presentation::ContentAccessDeniedNotifier</name>
    <message>
        <source>PURCHASE_IS_DENIDED</source>
        <translation>You cannot purchase the content under the current profile. Change your settings in the Settings - Profile Management menu.</translation>
    </message>
</context>
<context>
    <name>Zu::Vod::Presentation::PurchaseService</name>
    <message>
        <source>NO_ABONEMENT_MESSAGE</source>
        <translation>Subscription error</translation>
    </message>
</context>
<context>
    <name>Zu::Vod::Presentation::PreorderCancelation</name>
    <message>
        <source>CANCEL_PREORDER_TEXT</source>
        <translation>Preorder you will receive message when movie appears in our service.
Purchasing video and writing off of amounts will happens automatically.
Are you sure you want to cancel Preorder?</translation>
    </message>
</context>
<context>
    <name>Zu::Vod::Presentation::PurchaseOptionPresentation</name>
    <message>
        <source>WATCH_ABONEMENT</source>
        <translation>Watch</translation>
    </message>
    <message>
        <source>RENT_ABONEMENT</source>
        <translation>Subscription</translation>
    </message>
    <message>
        <source>RENT</source>
        <translation>Buy</translation>
    </message>
    <message>
        <source>RENT_SEASON</source>
        <translation>Buy season</translation>
    </message>
    <message>
        <source>RENT_FRANCHISE</source>
        <translation>Buy video package</translation>
    </message>
    <message>
        <source>EST_PURCHASE_BY_FRANCHISE</source>
        <translation>View</translation>
    </message>
    <message>
        <source>EST_PURCHASE</source>
        <translation>Buy to collection</translation>
    </message>
    <message>
        <source>EST_PURCHASE_SEASON</source>
        <translation>Buy season to collection</translation>
    </message>
    <message>
        <source>EST_PURCHASE_FRANCHISE</source>
        <translation>Buy video package to collection</translation>
    </message>
    <message>
        <source>FOR</source>
        <translation>for</translation>
    </message>
</context>
<context>
    <name>Zu::Vod::Presentation::PreorderOptionPresentation</name>
    <message>
        <source>EST_PURCHASE</source>
        <translation>Buy to collection</translation>
    </message>
    <message>
        <source>EST_PURCHASE_SEASON</source>
        <translation>Buy season to collection</translation>
    </message>
    <message>
        <source>RENT</source>
        <translation>Buy</translation>
    </message>
    <message>
        <source>RENT_SEASON</source>
        <translation>Buy season</translation>
    </message>
    <message>
        <source>_FROM_</source>
        <translation> from </translation>
    </message>
    <message>
        <source>_TO_</source>
        <translation> to </translation>
    </message>
    <message>
        <source>EST_PURCHASE_DESC</source>
        <translation>Buy movie without limitation viewing period</translation>
    </message>
    <message>
        <source>EST_PURCHASE_SEASON_DESC</source>
        <translation>Buy season of serial without limitation viewing period</translation>
    </message>
    <message>
        <source>RENT_DESC</source>
        <translation>Buy video</translation>
    </message>
    <message>
        <source>RENT_SEASON_DESC</source>
        <translation>Buy season of serial</translation>
    </message>
</context>
<context>
    <name>Zu::Vod::Presentation::PurchaseOptionsWindow</name>
    <message>
        <source>CLOSE</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Zu::Vod::Presentation::PurchaseOptionsWindowModel</name>
    <message>
        <source>NO_PURCHASE_OPTIONS</source>
        <translation>This title cannot be bought or rented right now</translation>
    </message>
    <message>
        <source>CHOOSE_OPTION</source>
        <translation>To select the option,
        use up and down buttons.
        Then press OK button on the remote control</translation>
    </message>
    <message>
        <source>BONUS_ASSET_TYPES_%1</source>
        <translation>All formats are available
if purchased by bonuses: %1</translation>
    </message>
</context>
<context>
    <name>Zu::Vod::Presentation::PreorderOptionsModule</name>
    <message>
        <source>PREORDER_OPTIONS</source>
        <translation>Preorder options</translation>
    </message>
    <message>
        <source>PREORDER_OPTIONS_SUBHEADER</source>
        <translation>Cancel a preorder you can before that date in the section
"My purchases / Pre-order"</translation>
    </message>
</context>
<context>
    <name>Zu::Vod::Presentation::SavedPositionForPlaybackOffering</name>
    <message>
        <source>VOD_PLAYTYPE_HEADER</source>
        <translation>Continue playing</translation>
    </message>
    <message>
        <source>VOD_PLAYTYPE_TEXT_%1</source>
        <translation>Have you watched this film %1. Continue browsing to the saved position or start from the beginning?</translation>
    </message>
    <message>
        <source>VOD_FROM_START_ACTION</source>
        <translation>From start</translation>
    </message>
    <message>
        <source>VOD_FROM_OFFSET_ACTION</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>EARLIER</source>
        <translation>earlier</translation>
    </message>
    <message>
        <source>_ON_%1</source>
        <translation> on %1</translation>
    </message>
</context>
<context>
    <name>MultiScreenModule</name>
    <message>
        <source>MULTISCREEN_TABLET</source>
        <translation>Tablet</translation>
    </message>
    <message>
        <source>MULTISCREEN_STB</source>
        <translation>Set-top box</translation>
    </message>
    <message>
        <source>MULTISCREEN_SMARTTV</source>
        <translation>Smart TV</translation>
    </message>
    <message>
        <source>MULTISCREEN_QUIT_FROM_GROUP</source>
        <translation>Leave the group</translation>
    </message>
    <message>
        <source>MULTISCREEN_REMOVE_DEVICE</source>
        <translation>Remove from the group</translation>
    </message>
    <message>
        <source>MULTISCREEN_BACK</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>LIST_GROUP_HEADER</source>
        <translation>My devices</translation>
    </message>
    <message>
        <source>LIST_GROUP_DESCRIPTION</source>
        <translation>The devices that watch TV on your account.</translation>
    </message>
    <message>
        <source>LIST_GROUP_IPTV_DESCRIPTION_%1_%2</source>
        <translation>The devices that watch TV on your account. To connect another one, enter the activation number %1 and the code %2 on it.</translation>
    </message>
    <message>
        <source>MYSTB_DESCRIPTION_%1_%2</source>
        <translation>“%1” is this box (%2). It leads the group.</translation>
    </message>
    <message>
        <source>DEVICES_DESCRIPTION_%1_%2</source>
        <translation>Device “%1”, identifier %2.</translation>
    </message>
    <message>
        <source>MOVE_DEVICE_HEADER</source>
        <translation>Move to another group</translation>
    </message>
    <message>
        <source>MOVE_DEVICE_DESCRIPTION</source>
        <translation>Choose the device that shows the activation number and code of the other account.</translation>
    </message>
    <message>
        <source>INPUT_ACTIVATION_DESCRIPTION_FOR_TABLET_%1</source>
        <translation>Open “My devices” on the %1 and enter the activation number and code it shows.</translation>
    </message>
    <message>
        <source>INPUT_ACTIVATION_DESCRIPTION_FOR_STB_%1</source>
        <translation>Open “My devices” on the %1 and enter the activation number and code it shows.</translation>
    </message>
    <message>
        <source>INPUT_ACTIVATION_DESCRIPTION_FOR_SMARTTV_%1</source>
        <translation>Open “My devices” on the %1 and enter the activation number and code it shows.</translation>
    </message>
    <message>
        <source>INFORMATION_ACTIVATION_TEXT</source>
        <translation>Once connected, this box shows the channels of the other account.</translation>
    </message>
    <message>
        <source>ACTIVATION_LOGIN_TEXT</source>
        <translation>Activation number</translation>
    </message>
    <message>
        <source>ACTIVATION_PASSWORD_TEXT</source>
        <translation>Activation code</translation>
    </message>
    <message>
        <source>REMOVE_DEVICE_CAPTION</source>
        <translation>Removing a device</translation>
    </message>
    <message>
        <source>REMOVE_DEVICE_TEXT</source>
        <translation>The device will stop showing TV on your account.</translation>
    </message>
    <message>
        <source>REMOVE_DEVICE_AGREE</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>QUIT_FROM_GROUP</source>
        <translation>This box will leave the group and stop showing TV on this account.</translation>
    </message>
    <message>
        <source>QUIT_FROM_GROUP_AGREE</source>
        <translation>Leave</translation>
    </message>
</context>
<context>
    <name>Zu::MultiScreenModule</name>
    <message>
        <source>CONNECT_DEVICE_HEADER</source>
        <translation>Connecting a device</translation>
    </message>
    <message>
        <source>WRONG_PASSWORD</source>
        <translation>Wrong activation number or code.</translation>
    </message>
    <message>
        <source>TOO_MANY_DEVICE</source>
        <translation>The group already has as many devices as it can.</translation>
    </message>
    <message>
        <source>UNKNOWN_ERROR_%1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>NO_AVAILABLE_ACTIONS</source>
        <translation>There is nothing to do with this device.</translation>
    </message>
</context>
<context>
    <name>Zu::MyDevicesModel</name>
    <message>
        <source>PROMO_PLIM</source>
        <translation>Online cinema</translation>
    </message>
</context>
<context>
    <name>Zu::DiagnosticsModule</name>
    <message>
        <source>TIME_%1_MAC_%2_SAN_%3_STB_NAME_%4_APP_VERSION_%5_LOCATION_%6</source>
        <translation>Time: %1
MAC address: %2
Account: %3
Model: %4
Software version: %5
Location: %6</translation>
    </message>
    <message>
        <source>%1_KBIT/S</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>PL_%1_%2_CHILD_PL_%3_%4_CHUNK_%5_%6_%7</source>
        <translation>Playlist: %2 (%1)
Child playlist: %4 (%3)
Chunk: %6 (%5)
Chunk download speed: %7</translation>
    </message>
    <message>
        <source>TIME_%1_URL_%2_DESCRIPTION_%3</source>
        <translation>Last request error: %1
Address: %2
Description: %3</translation>
    </message>
</context>
<context>
    <name>Zu::DiagnosticsWidnow</name>
    <message>
        <source>SYSTEM_SETTINGS</source>
        <translation>System settings</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>Diagnostics</translation>
    </message>
</context>
<context>
    <name>Zu::DevicesMenuModule</name>
    <message>
        <source>DEVICES_MODULE_HEADER</source>
        <translation>Devices</translation>
    </message>
</context>
<context>
    <name>Zu::MovieModule</name>
    <message>
        <source>NO_MOVIES_IN_CATEGORY</source>
        <translation>No movies in this category yet</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>All movies</translation>
    </message>
    <message>
        <source>NEWS_OF_WEEK</source>
        <translation>New this week</translation>
    </message>
    <message>
        <source>HOLD_MOVIES</source>
        <translation>Bookmarks</translation>
    </message>
    <message>
        <source>TOP_10</source>
        <translation>Top 10</translation>
    </message>
    <message>
        <source>EXPECTED_MOVIES</source>
        <translation>Coming soon</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>Movies</translation>
    </message>
    <message>
        <source>ADULT_FILMS</source>
        <translation>Adult films</translation>
    </message>
    <message>
        <source>TOOLTIP_GO_TO_CATEGORY</source>
        <translation>Categories</translation>
    </message>
    <message>
        <source>TOOLTIP_BACK_TO_MOVIE_LIST</source>
        <translation>Back to the movies</translation>
    </message>
</context>
<context>
    <name>OrvZuMovieMenuModule</name>
    <message>
        <source>MOVIE_MODULE_HEADER</source>
        <translation>Video on demand</translation>
    </message>
</context>
<context>
    <name>OrvZuNetworkSettingsModule</name>
    <message>
        <source>NETWORK_STATUS</source>
        <translation>Network status</translation>
    </message>
    <message>
        <source>NETWORK_TYPE</source>
        <translation>Network type</translation>
    </message>
    <message>
        <source>WIRED_INTERFACE</source>
        <translation>Wired (LAN)</translation>
    </message>
    <message>
        <source>WIRELESS_INTERFACE</source>
        <translation>Wireless (Wi-Fi)</translation>
    </message>
    <message>
        <source>IP_SOURCE</source>
        <translation>IP settings</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>MASK</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <source>GATEWAY</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>DNS1</source>
        <translation>DNS server 1</translation>
    </message>
    <message>
        <source>DNS2</source>
        <translation>DNS server 2</translation>
    </message>
    <message>
        <source>INTERNET_ONLINE</source>
        <translation>Connected to the Internet</translation>
    </message>
    <message>
        <source>INTERNET_OFFLINE</source>
        <translation>No Internet connection</translation>
    </message>
    <message>
        <source>WIRED_OFF</source>
        <translation>Cable not connected</translation>
    </message>
    <message>
        <source>WIRED_ON</source>
        <translation>Cable connected</translation>
    </message>
    <message>
        <source>WIRED_CONNECTED</source>
        <translation>Wired network connected</translation>
    </message>
    <message>
        <source>WIRELESS_OFF</source>
        <translation>Wi-Fi off</translation>
    </message>
    <message>
        <source>WIRELESS_ON</source>
        <translation>Wi-Fi on</translation>
    </message>
    <message>
        <source>WIRELESS_CONNECTED</source>
        <translation>Wi-Fi connected</translation>
    </message>
    <message>
        <source>WIRED_NO_CABLE</source>
        <translation>Cable not connected</translation>
    </message>
    <message>
        <source>WIRELESS_NO_ADAPTER</source>
        <translation>No Wi-Fi adapter</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>Automatic (DHCP)</translation>
    </message>
    <message>
        <source>MANUAL</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>AUTO_%1_WITH_PARAMS</source>
        <translation>Automatic (%1)</translation>
    </message>
    <message>
        <source>LAN</source>
        <translation>LAN</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Mode: </source>
        <translation>Mode: </translation>
    </message>
    <message>
        <source>IP: </source>
        <translation>IP: </translation>
    </message>
    <message>
        <source>DNS / Gateway: </source>
        <translation>DNS / Gateway: </translation>
    </message>
    <message>
        <source>INTERFACE_CHANGED</source>
        <translation>The network interface has changed. The set-top box will restart.</translation>
    </message>
    <message>
        <source>CONNECT_NETWORK_HEADER</source>
        <translation>Network connection</translation>
    </message>
    <message>
        <source>CONNECT_WIRED_NETWORK_TEXT</source>
        <translation>Connect to the wired network with these settings?</translation>
    </message>
    <message>
        <source>CONNECT_WIRELESS_NETWORK_TEXT</source>
        <translation>Connect to the wireless network with these settings?</translation>
    </message>
    <message>
        <source>NETWORK_IP_SETTINGS</source>
        <translation>IP settings</translation>
    </message>
    <message>
        <source>OFFER_WIRED_NETWORK_HEADER</source>
        <translation>Wired network</translation>
    </message>
    <message>
        <source>OFFER_WIRED_NETWORK_TEXT</source>
        <translation>A network cable is connected. Switch to the wired network?</translation>
    </message>
    <message>
        <source>CONNECT</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>WIRELESS_EJECTED_HEADER</source>
        <translation>Wi-Fi adapter removed</translation>
    </message>
    <message>
        <source>WIRELESS_EJECTED_UP_WIRED_TEXT</source>
        <translation>The Wi-Fi adapter was removed. Switch to the wired network?</translation>
    </message>
    <message>
        <source>NETWORK_CONFIGURING_FAILED</source>
        <translation>The network could not be configured. Check the settings and try again.</translation>
    </message>
    <message>
        <source>WRONG_SETTINGS_%1</source>
        <translation>Wrong value: %1</translation>
    </message>
    <message>
        <source>WRONG_IP_SETTINSGS</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>WRONG_MASK_SETTINSGS</source>
        <translation>subnet mask</translation>
    </message>
    <message>
        <source>WRONG_GATEWAY_SETTINSGS</source>
        <translation>gateway</translation>
    </message>
    <message>
        <source>WRONG_DNS_SETTINSGS</source>
        <translation>DNS server</translation>
    </message>
    <message>
        <source>WIFI_CONNECTED_SUCCESS %1</source>
        <translation>Connected to the network "%1"</translation>
    </message>
    <message>
        <source>WIFI_CONNECTED_TIMEOUT %1</source>
        <translation>The network "%1" did not answer in time</translation>
    </message>
    <message>
        <source>WIFI_NOT_CONNECTED %1</source>
        <translation>Could not connect to the network "%1"</translation>
    </message>
    <message>
        <source>ConnectStatus_WepKeyIsEmpty</source>
        <translation>The network key is empty</translation>
    </message>
    <message>
        <source>ConnectStatus_WpaHandShakeFailed</source>
        <translation>Wrong password</translation>
    </message>
    <message>
        <source>ConnectStatus_NotConnected</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>ConnectStatus_ErrUnknown</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>AUTHORIZATION_WIFI_DIALOG_WAIT</source>
        <translation>Connecting, please wait…</translation>
    </message>
    <message>
        <source>WIRELESS_INSERTED_DIALOG_TEXT</source>
        <translation>A Wi-Fi adapter is connected. Open the network settings?</translation>
    </message>
    <message>
        <source>Interface %1 %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>AVAILABLE</source>
        <translation>available</translation>
    </message>
    <message>
        <source>CONNECTED</source>
        <translation>connected</translation>
    </message>
    <message>
        <source>NOT_AVAILABLE</source>
        <translation>not available</translation>
    </message>
    <message>
        <source>SAVE_DIALOG_HEADER</source>
        <translation>Save the network settings?</translation>
    </message>
    <message>
        <source>FORGET_CURRENT_NETWORK_TEXT</source>
        <translation>Forget the network you are connected to?</translation>
    </message>
    <message numerus="yes">
        <source>%n AVAILABLE_WIFI_POINT(S)</source>
        <translation>
            <numerusform>%n network available</numerusform>
            <numerusform>%n networks available</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OrvZuNetworkSettingsWidget</name>
    <message>
        <source>SYSTEM_SETTINGS</source>
        <translation>System settings</translation>
    </message>
    <message>
        <source>NETWORK_SETTINGS</source>
        <translation>Network settings</translation>
    </message>
</context>
<context>
    <name>OrvWiFiLoginDialog</name>
    <message>
        <source>WIFI_INPUT_HEADER</source>
        <translation>Wi-Fi network</translation>
    </message>
    <message>
        <source>WIFI_LOGIN_LABEL_TEXT</source>
        <translation>Network name</translation>
    </message>
    <message>
        <source>WIFI_PASSWORD_LABEL_TEXT</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>WIFI_CRYPTO__LABEL_TEXT</source>
        <translation>Security</translation>
    </message>
    <message>
        <source>WIFI_NETWORK_HAS_PASSWORD</source>
        <translation>This network is protected by a password</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>None (open)</translation>
    </message>
</context>
<context>
    <name>Zu::ZigbeePairingModule</name>
    <message>
        <source>REMOTE_KEYS_HEADER_MSG</source>
        <translation>Pairing a remote control</translation>
    </message>
    <message>
        <source>REMOTE_KEYS_INPUT_MSG</source>
        <translation>Press these keys on the new remote control, one after another</translation>
    </message>
    <message>
        <source>REMOTE_PAIRING_OK_MSG</source>
        <translation>The remote control is paired</translation>
    </message>
    <message>
        <source>REMOTE_PAIRING_FAIL_MSG</source>
        <translation>The remote control could not be paired. Try again</translation>
    </message>
</context>
<context>
    <name>OrvSerialCategoryModel</name>
    <message>
        <source>NO_SERIALS_IN_CATEGORY</source>
        <translation>No series in this category yet</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>All series</translation>
    </message>
    <message>
        <source>NEWS_OF_WEEK</source>
        <translation>New seasons this week</translation>
    </message>
    <message>
        <source>NEW_EPISODES</source>
        <translation>New episodes</translation>
    </message>
    <message>
        <source>EXPECTED_SEASONS</source>
        <translation>Coming soon</translation>
    </message>
</context>
<context>
    <name>MovieSearchModule</name>
    <message>
        <source>HOW_TO_USE_A_SEARCH</source>
        <translation>How to use search?

Start typing the name of a movie or series, an actor or a director using the onscreen keyboard or the numeric keys on the remote control.

Results appear as you type.</translation>
    </message>
</context>
<context>
    <name>Zu::MovieSearchModule</name>
    <message>
        <source>ACTOR</source>
        <translation>Actors</translation>
    </message>
    <message>
        <source>DIRECTOR</source>
        <translation>Director</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>Title</translation>
    </message>
</context>
<context>
    <name>Zu::MovieSubscriptionModule</name>
    <message>
        <source>MOVIE_SUBSCRIPTION</source>
        <translation>Subscriptions</translation>
    </message>
</context>
<context>
    <name>Zu::MovieSubscriptionModel</name>
    <message>
        <source>NEW_MOVIES</source>
        <translation>New</translation>
    </message>
    <message>
        <source>SERIALS</source>
        <translation>TV series</translation>
    </message>
</context>
<context>
    <name>Zu::PurchasedMoviesModule</name>
    <message>
        <source>PurchasedMovies</source>
        <translation>My movies</translation>
    </message>
</context>
<context>
    <name>Zu::Vod::Presentation::PurchasedCategorizedMoviesModel</name>
    <message>
        <source>EST_PURCHASED_MOVIES</source>
        <translation>Purchased</translation>
    </message>
    <message>
        <source>NO_EST_PURCHASED_MOVIES_TEXT</source>
        <translation>No purchased movies.

To buy a movie, press &quot;View&quot; in its window.</translation>
    </message>
    <message>
        <source>RENTED_MOVIES</source>
        <translation>Rented</translation>
    </message>
    <message>
        <source>NO_RENTED_MOVIES_TEXT</source>
        <translation>No rented movies.

To rent a movie, press &quot;Rent&quot; in its window.</translation>
    </message>
    <message>
        <source>WATCH_QUEUE_MOVIES</source>
        <translation>Want to watch</translation>
    </message>
    <message>
        <source>NO_WATCH_QUEUE_MOVIES_TEXT</source>
        <translation>Watchlist is empty.

To add a movie to this list, press &quot;Want to watch&quot; in its window.</translation>
    </message>
    <message>
        <source>SERIALS</source>
        <translation>TV series</translation>
    </message>
    <message>
        <source>NO_SERIALS_TEXT</source>
        <translation>No purchased TV series.

To buy a series, press &quot;Buy&quot; in its window.</translation>
    </message>
    <message>
        <source>SUBSCRIPTIONS</source>
        <translation>Subscriptions</translation>
    </message>
    <message>
        <source>NO_SUBSCRIPTIONS_TEXT</source>
        <translation>Your account is not subscribed on movies.

You can subscribe on movies in the &quot;Service Management - Subscription&quot; menu.</translation>
    </message>
    <message>
        <source>EROTIC</source>
        <translation>Adult</translation>
    </message>
    <message>
        <source>NO_EROTIC_TEXT</source>
        <translation>No erotic movies</translation>
    </message>
    <message>
        <source>PREORDERED_MOVIES</source>
        <translation>Preorder - Movies</translation>
    </message>
    <message>
        <source>PREORDERED_SEASONS</source>
        <translation>Preorder - Serials</translation>
    </message>
</context>
<context>
    <name>OrvZuServiceModule</name>
    <message>
        <source>NO_PURCHASES</source>
        <translation>No purchases yet</translation>
    </message>
    <message>
        <source>SERVICES</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>YOUR_BALANCE: </source>
        <translation>Your balance: </translation>
    </message>
    <message>
        <source>YOUR_BONUSES: %1</source>
        <translation>Your bonuses: %1</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>none</translation>
    </message>
    <message>
        <source>BONUSES</source>
        <translation> bonuses</translation>
    </message>
    <message>
        <source>OSS_ACCOUNT_NUMBER_TEXT_%1</source>
        <translation>Account number: %1</translation>
    </message>
    <message>
        <source>ACCOUNT_STATE_TEXT_%1</source>
        <translation>Account state: %1</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>active</translation>
    </message>
    <message>
        <source>BLOCKED</source>
        <translation>blocked</translation>
    </message>
    <message>
        <source>PASSWORD_RECOVERY</source>
        <translation>Password recovery</translation>
    </message>
    <message>
        <source>DEACTIVATE_STB</source>
        <translation>Deactivate this box</translation>
    </message>
    <message>
        <source>PROMO_CODES</source>
        <translation>Promo codes</translation>
    </message>
    <message>
        <source>BLOCKING_UNAVAILABLE</source>
        <translation>unavailable</translation>
    </message>
    <message>
        <source>BLOCKING_ACTIVE</source>
        <translation>on</translation>
    </message>
    <message>
        <source>BLOCKING_INACTIVE</source>
        <translation>off</translation>
    </message>
    <message>
        <source>ACCOUNT_BLOCKING (%1)</source>
        <translation>Voluntary blocking (%1)</translation>
    </message>
    <message>
        <source>ACTION_IS_NOT_AVAILABLE</source>
        <translation>Action not available</translation>
    </message>
    <message>
        <source>ACTION_CAN_BE_ONLY_PROCCESSED_BY_MASTER_PROFILE</source>
        <translation>Only the main profile can do this</translation>
    </message>
    <message>
        <source>NEW_LOGIN %1 NEW_PASSWORD %2</source>
        <translation>Login: %1
New password: %2</translation>
    </message>
    <message>
        <source>SELF_BLOCKED_HEADER</source>
        <translation>Voluntary blocking</translation>
    </message>
    <message>
        <source>SELF_BLOCKED_ACTIVATE_TEXT</source>
        <translation>Block the account? Services stay unavailable until you unblock it.</translation>
    </message>
    <message>
        <source>SELF_BLOCKED_DEACTIVATE_TEXT</source>
        <translation>The account is blocked at your request. Unblock it?</translation>
    </message>
    <message>
        <source>UNLOCK</source>
        <translation>Unblock</translation>
    </message>
    <message>
        <source>ACCOUNT_BLOCK_HEADER</source>
        <translation>Account blocking</translation>
    </message>
    <message>
        <source>ACCOUNT_STATE_SELFBLOCKED</source>
        <translation>The account is blocked</translation>
    </message>
    <message>
        <source>ACCOUNT_STATE_ACTIVATED</source>
        <translation>The account is unblocked</translation>
    </message>
    <message>
        <source>BANK_CARD_REGISTRATION_DESCRIPTION</source>
        <translation>Card details are entered for each payment and never kept on the box</translation>
    </message>
    <message>
        <source>BANK_CARDS_HEADER</source>
        <translation>Bank cards</translation>
    </message>
    <message>
        <source>BANK_CARD_ENTERED_FOR_EACH_PAYMENT</source>
        <translation>The box keeps no cards: card details are entered for each payment.</translation>
    </message>
</context>
<context>
    <name>OrvPurchaseHistoryModel</name>
    <message>
        <source>GIFT TO USER </source>
        <translation>Gift to </translation>
    </message>
</context>
<context>
    <name>OrvZuServiceListModel</name>
    <message>
        <source>BONUS_PROGRAM_NAME</source>
        <translation>Bonus programme</translation>
    </message>
    <message>
        <source>BONUS_PROGRAM_DESCRIPTION</source>
        <translation>Collect bonuses and pay for services with them</translation>
    </message>
    <message>
        <source>ACCOUNT_NUMBER: %1</source>
        <translation>Account: %1</translation>
    </message>
</context>
<context>
    <name>Zu::ServiceSubscriptionOptionsModule</name>
    <message>
        <source>SUBSCRIPTION_PURCHASE</source>
        <translation>How to pay</translation>
    </message>
</context>
<context>
    <name>Zu::ServiceSubscriptionOptionsModel</name>
    <message>
        <source>SUBSCRIBE_FOR_BONUSES</source>
        <translation>Subscribe for bonuses</translation>
    </message>
</context>
<context>
    <name>Zu::BillsModule</name>
    <message>
        <source>NO_BILLS</source>
        <translation>No bills yet</translation>
    </message>
    <message>
        <source>BILL_%1_from_%2</source>
        <translation>Bill No. %1 dated %2</translation>
    </message>
    <message>
        <source>YOUR_BALANCE: </source>
        <translation>Your balance: </translation>
    </message>
    <message>
        <source>BILLS</source>
        <translation>Bills</translation>
    </message>
    <message>
        <source>SAN: %1</source>
        <translation>Account: %1</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>A bill is issued every month. Pay it by bank card with "Top up".</translation>
    </message>
    <message>
        <source>FAQ_BUTTON</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>BILL_%1</source>
        <translation>Bill No. %1</translation>
    </message>
</context>
<context>
    <name>BillDetailsWindow</name>
    <message>
        <source>INFORMATION_FROM_%1</source>
        <translation>Information as of %1</translation>
    </message>
    <message>
        <source>PAY_TO_%1</source>
        <translation>Pay by %1</translation>
    </message>
    <message>
        <source>TO_PAY:</source>
        <translation>To pay:</translation>
    </message>
    <message>
        <source>REFILL_ACCOUNT</source>
        <translation>Top up</translation>
    </message>
    <message>
        <source>MORE:</source>
        <translation>More:</translation>
    </message>
    <message>
        <source>BALANCE(DEBIT+/CREDIT-)_%1</source>
        <translation>Balance (debit +/credit −) as of %1</translation>
    </message>
    <message>
        <source>PAY_WITH_RECALC</source>
        <translation>To pay with recalculation</translation>
    </message>
    <message>
        <source>PREPAID_FROM_%1</source>
        <translation>Prepaid from %1</translation>
    </message>
    <message>
        <source>EL_COM_ITOG</source>
        <translation>Communication services, total</translation>
    </message>
    <message>
        <source>SERVICE_NAME</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>COUNT</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>Zu::VideoPlaybackModule</name>
    <message>
        <source>TOOLTIP_PLAY_PAUSE</source>
        <translation>Play / pause</translation>
    </message>
    <message>
        <source>TOOLTIP_INFO</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>TOOLTIP_PLAYER</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>TOOLTIP_HOLD_REWIND</source>
        <translation>Hold to rewind faster</translation>
    </message>
</context>
<context>
    <name>Zu::AssetQualityModule</name>
    <message>
        <source>INFO_TEXT</source>
        <translation>How good was the picture?</translation>
    </message>
    <message>
        <source>RATING_ACCEPTED</source>
        <translation>Thank you!</translation>
    </message>
    <message>
        <source>SUCCESS_INFO_TEXT</source>
        <translation>Your grade of the picture was received</translation>
    </message>
    <message>
        <source>RATING_NOT_SENT</source>
        <translation>Grade not sent</translation>
    </message>
    <message>
        <source>RATING_NOT_SENT_TEXT</source>
        <translation>Your grade of the picture could not be sent. Try again later</translation>
    </message>
</context>
<context>
    <name>Zu::MovieRatingEditModule</name>
    <message>
        <source>WANT_TO_RATE_MOVIE</source>
        <translation>Rate the movie</translation>
    </message>
</context>
<context>
    <name>MovieRatingEditModule</name>
    <message>
        <source>PUT_%1_MOVIE_%2</source>
        <translation>Rated the movie “%1”: %2</translation>
    </message>
    <message>
        <source>PUT_%1_SEASON_%2</source>
        <translation>Rated the season “%1”: %2</translation>
    </message>
    <message>
        <source>MOVIE_RATING_ACCEPTED</source>
        <translation>Your rating was saved</translation>
    </message>
    <message numerus="yes">
        <source>%n_STAR(S)</source>
        <translation>
            <numerusform>%n star</numerusform>
            <numerusform>%n stars</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Zu::MoodListModule</name>
    <message>
        <source>I_WANT</source>
        <translation>I want</translation>
    </message>
</context>
<context>
    <name>Zu::MoodListModel</name>
    <message>
        <source>SERIALS</source>
        <translation>Serial episodes</translation>
    </message>
</context>
<context>
    <name>Zu::MovieRouletteMenuModule</name>
    <message>
        <source>MOVIE_ROULETTE</source>
        <translation>Movie roulette</translation>
    </message>
</context>
<context>
    <name>Zu::MovieRouletteModule</name>
    <message>
        <source>RANDOM_MOVIE</source>
        <translation>Random movie</translation>
    </message>
    <message>
        <source>MOOD_MOVIE</source>
        <translation>Movie by mood</translation>
    </message>
</context>
<context>
    <name>RadioModule</name>
    <message>
        <source>RADIO_MODULE</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>RADIO_GENRES</source>
        <translation>Genres</translation>
    </message>
</context>
<context>
    <name>PlimModule</name>
    <message>
        <source>TRY_PLIM</source>
        <translation>Try Plim</translation>
    </message>
    <message>
        <source>CONFIRM_PLIM_UPDATE</source>
        <translation>We will now restart your set-top box and install Plim on it. Plim is installed on every additional set-top box automatically after it restarts. All purchases and active services stay available after the update. Shall we go on?</translation>
    </message>
    <message>
        <source>PLIM_MODULE_ERROR</source>
        <translation>Something went wrong</translation>
    </message>
    <message>
        <source>PLIM_PROMOCODE_ACTIVATED</source>
        <translation>Promocode is activated successfully</translation>
    </message>
</context>
<context>
    <name>PlimWindow</name>
    <message>
        <source>MIGRATION_HEADER</source>
        <translation>Try Plim</translation>
    </message>
    <message>
        <source>MIGRATION_PROMPT</source>
        <translation>Press OK to move to Plim. The set-top box restarts; your purchases and services stay with you.</translation>
    </message>
    <message>
        <source>PRMOCODE_HEADER</source>
        <translation>Your promocode for Plim</translation>
    </message>
    <message>
        <source>REMIND_TEXT_SHORT</source>
        <translation>Do not forget to write down your number and activation code.
You may need them to authorize the set-top box again.</translation>
    </message>
    <message>
        <source>REMIND_TEXT_FULL</source>
        <translation>Do not forget to write down your number and activation code. You may need them to authorize the set-top box again.
If you have several set-top boxes at home, write down their numbers and codes too (the MAC address is printed on the box):</translation>
    </message>
    <message>
        <source>PIN_CODE_ONE_STB_%1_%2</source>
        <translation>Activation number: %1. Activation code: %2.</translation>
    </message>
    <message>
        <source>PIN_CODE_THIS_STB_%1_%2_%3</source>
        <translation>This set-top box: %1. Activation number and code: %2, %3.</translation>
    </message>
    <message>
        <source>PIN_CODE_OTHER_STB_%1_%2_%3</source>
        <translation>MAC address: %1. Activation number and code: %2, %3.</translation>
    </message>
    <message>
        <source>PROMOCODE_FOOTER</source>
        <translation>* The full terms of the offer are in the user agreement at plim.example</translation>
    </message>
    <message>
        <source>STATUS_FOOTER</source>
        <translation>Plim works on other devices too.
Smart TV, iOS and Android, media players, Android TV — plim.example</translation>
    </message>
</context>
<context>
    <name>Zu::FootballCupModule</name>
    <message>
        <source>FOOTBALL_CUP</source>
        <translation>UEFA EC</translation>
    </message>
</context>
<context>
    <name>OrvZuOlympicsModule</name>
    <message>
        <source>OLYMPICS</source>
        <translation>RIO 2016</translation>
    </message>
    <message>
        <source>PROGRAMS</source>
        <translation>Programs</translation>
    </message>
    <message>
        <source>NEWS</source>
        <translation>News</translation>
    </message>
    <message>
        <source>RESULTS</source>
        <translation>Medal standings</translation>
    </message>
    <message>
        <source>DIARY</source>
        <translation>Olympic diary</translation>
    </message>
</context>
<context>
    <name>ZuKaraokeModule</name>
    <message>
        <source>ALL_SORTED_BY_PERFORMER</source>
        <translation>All (by performer)</translation>
    </message>
    <message>
        <source>ALL_SORTED_BY_NAME</source>
        <translation>All (by name)</translation>
    </message>
    <message>
        <source>PLAYLIST</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>SEARCH</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>KARAOKE</source>
        <translation>Karaoke</translation>
    </message>
    <message>
        <source>CATEGORIES</source>
        <translation>Genres</translation>
    </message>
    <message>
        <source>HOW_TO_USE_A_SEARCH</source>
        <translation>How to use search?

Start typing the song name using the onscreen keyboard or numeric keys on the remote control.

Search results will appear immediately.</translation>
    </message>
    <message>
        <source>NO_FOUND</source>
        <translation>Nothing found.</translation>
    </message>
    <message>
        <source>BUY_ABONEMENT_HEADER</source>
        <translation>Buying songs</translation>
    </message>
    <message>
        <source>BUY_ABONEMENT_TEXT_%1</source>
        <translation>To play the song, buy access to the whole song catalogue for %1 a month. Subscribe to the karaoke service?</translation>
    </message>
</context>
<context>
    <name>Zu::ServicePaymentByCard</name>
    <message>
        <source>NO_BANK_CARD_FOR_PAYMENT</source>
        <translation>No bank card is registered. Register a card under Bank cards in the settings and pay again.</translation>
    </message>
</context>
<context>
    <name>EmailValidator</name>
    <message>
        <source>EMAIL_IS_INCORRECT</source>
        <translation>The e-mail address is not valid</translation>
    </message>
</context>
<context>
    <name>FacebookDialog</name>
    <message>
        <source>OPEN_FACEBOOK_FOR_DEVICE</source>
        <translation>On a computer or phone, open the Facebook device login page and enter the code:</translation>
    </message>
    <message>
        <source>LOGINNED</source>
        <translation>you are logged in to Facebook.</translation>
    </message>
    <message>
        <source>CODE_EXPIRED</source>
        <translation>The code has expired. Please request a new one.</translation>
    </message>
    <message>
        <source>AUTH_EXCEPTION</source>
        <translation>Could not log in to Facebook. Please try again later.</translation>
    </message>
</context>
<context>
    <name>HddStatusMenuItem</name>
    <message>
        <source>INVALID</source>
        <translation>Not found</translation>
    </message>
</context>
<context>
    <name>OrvFirmwareMessageController</name>
    <message>
        <source>NEW_MESSAGE_HEADER</source>
        <translation>New message</translation>
    </message>
    <message>
        <source>UPGRADE_FIRMWARE_REBOOT_HEADER</source>
        <translation>Software update</translation>
    </message>
    <message>
        <source>UPGRADE_FIRMWARE_REBOOT_TEXT</source>
        <translation>The set-top box will restart to install the new software. Restart now?</translation>
    </message>
</context>
<context>
    <name>OrvFtp</name>
    <message>
        <source>Ftp invalid remote file name</source>
        <translation>Invalid file name on the FTP server</translation>
    </message>
    <message>
        <source>Ftp data socket error. Can&apos;t write data.</source>
        <translation>FTP data transfer error: the data could not be written.</translation>
    </message>
    <message>
        <source>Ftp data socket error. Possible ftp server firewall restriction.</source>
        <translation>FTP data transfer error. The server&apos;s firewall may be blocking the connection.</translation>
    </message>
    <message>
        <source>Ftp connection timeout</source>
        <translation>The FTP server did not answer in time</translation>
    </message>
</context>
<context>
    <name>OrvFtpControlConnection</name>
    <message>
        <source>Not connected</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>Connection closed by the server</source>
        <translation>The server closed the connection</translation>
    </message>
    <message>
        <source>Invalid user name or password</source>
        <translation>Invalid user name or password</translation>
    </message>
    <message>
        <source>Invalid command</source>
        <translation>Invalid command</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Aborted</translation>
    </message>
</context>
<context>
    <name>OrvIntValidator</name>
    <message>
        <source>VALUE_MUST_BE_IN_RANGE %1 %2</source>
        <translation>The value must be between %1 and %2</translation>
    </message>
</context>
<context>
    <name>OrvLocalPVRController</name>
    <message>
        <source>RECORDING_ERROR_SORRY_MESSAGE</source>
        <translation>The recording failed. We apologise.</translation>
    </message>
</context>
<context>
    <name>OrvPinCheck</name>
    <message>
        <source>PIN_DIALOG_HEADER</source>
        <translation>Enter the PIN</translation>
    </message>
    <message>
        <source>PIN_ENTRY_LOCKED_FOR_%1_SECONDS</source>
        <translation>The PIN was entered wrongly several times. Try again in %1 s.</translation>
    </message>
</context>
<context>
    <name>OrvSDPBTVModule</name>
    <message>
        <source>LOCALPVR_OVERLAP_ERROR_MESSAGE_PROGRAMS%1</source>
        <translation>The recording overlaps with ones already scheduled: %1</translation>
    </message>
    <message>
        <source>LOCALPVR_NOSPACE_ERROR_MESSAGE</source>
        <translation>There is not enough disk space for the recording.</translation>
    </message>
    <message>
        <source>NOTIFICATION_HEADER</source>
        <translation>Reminder</translation>
    </message>
    <message>
        <source>NOTIFICATION_TEXT_CHANNEL=%1PROGRAM=%2</source>
        <translation>&quot;%2&quot; is starting on %1.</translation>
    </message>
    <message>
        <source>NOTIFICATION_BUTTON_TEXT</source>
        <translation>Watch</translation>
    </message>
    <message>
        <source>SKIP</source>
        <translation>Skip</translation>
    </message>
</context>
<context>
    <name>OrvSDPUgcModule</name>
    <message>
        <source>UGC_CANT_FIND_FILE_ON_USB</source>
        <translation>The file was not found on the USB drive.</translation>
    </message>
    <message>
        <source>UGC_QUOTA_LIMIT</source>
        <translation>There is no room left for your videos. Please delete files you no longer need.</translation>
    </message>
    <message>
        <source>UGC_CANT_OPEN_FILE</source>
        <translation>The file could not be opened.</translation>
    </message>
    <message>
        <source>UGC_CANT_UPLOAD_FILE</source>
        <translation>The file could not be uploaded.</translation>
    </message>
    <message>
        <source>UGC_VERY_LARGE_FILE</source>
        <translation>The file is too large to upload.</translation>
    </message>
    <message>
        <source>UGC_UNKNOWN_ERROR</source>
        <translation>The operation failed. Please try again later.</translation>
    </message>
    <message>
        <source>Can&apos;t delete. Wrong file Id.</source>
        <translation>Could not delete: the file was not found.</translation>
    </message>
    <message>
        <source>Can&apos;t delete. Server command timeout.</source>
        <translation>Could not delete: the server did not answer in time.</translation>
    </message>
</context>
<context>
    <name>OrvStorageController</name>
    <message>
        <source>Unsupported file system</source>
        <translation>The file system is not supported</translation>
    </message>
    <message>
        <source>FORMAT_HDD_ERROR. NO FREE SPACE</source>
        <translation>Formatting error: there is no free space on the disk.</translation>
    </message>
    <message>
        <source>FORMAT_HDD_ERROR. CAN&apos;T_CREATE_DISK_PARTITION</source>
        <translation>Formatting error: the partition could not be created.</translation>
    </message>
    <message>
        <source>FORMAT_HDD_ERROR. NO PARTITION FOUND</source>
        <translation>Formatting error: no partition was found.</translation>
    </message>
    <message>
        <source>FORMAT_HDD_ERROR. CAN&apos;T_FORMAT_DISK_PARTITION</source>
        <translation>Formatting error: the partition could not be formatted.</translation>
    </message>
    <message>
        <source>Hard disk</source>
        <translation>Hard disk</translation>
    </message>
    <message>
        <source>USB device %1</source>
        <translation>USB drive %1</translation>
    </message>
    <message>
        <source>Unknown device</source>
        <translation>Unknown device</translation>
    </message>
    <message>
        <source>%1 Partition %2</source>
        <translation>%1, partition %2</translation>
    </message>
    <message>
        <source>FORMAT_HDD_ERROR. CAN&apos;T_CREATE_DISK_LABEL</source>
        <translation>Formatting error: the partition table could not be created.</translation>
    </message>
    <message>
        <source>CHECK_HDD_ERROR. CAN&apos;T_CHECK_DISK_PARTITION</source>
        <translation>Disk check error: the partition could not be checked.</translation>
    </message>
</context>
<context>
    <name>OrvStringValidator</name>
    <message>
        <source>STRING_LENGTH_MUST_BE_IN_RANGE %1 %2</source>
        <translation>The length must be between %1 and %2 characters</translation>
    </message>
</context>
<context>
    <name>OrvZuCountdownDialog</name>
    <message>
        <source>COUNTDOWN_%1_SECONDS</source>
        <translation>%1 s left</translation>
    </message>
</context>
<context>
    <name>OrvZuHeaderWidget</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 of %2</translation>
    </message>
</context>
<context>
    <name>OrvZuPinDialog</name>
    <message>
        <source>WRONG_PIN</source>
        <translation>Wrong PIN</translation>
    </message>
</context>
<context>
    <name>OrvZuPlayerFacade</name>
    <message>
        <source>PIN_TO_CONTINUE_VIEWING</source>
        <translation>Enter the PIN to continue watching</translation>
    </message>
    <message>
        <source>CODEC_NOT_SUPPORTED</source>
        <translation>The set-top box does not support this video format.</translation>
    </message>
</context>
<context>
    <name>PhoneValidator</name>
    <message>
        <source>PHONE_NUMBER_FORMAT</source>
        <translation>Enter the number as +7XXXXXXXXXX</translation>
    </message>
</context>
<context>
    <name>SplashModule</name>
    <message>
        <source>CLOSE</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Zu::ChannelPreviewController</name>
    <message>
        <source>FINISH_TEXT_%1</source>
        <translation>The free preview of %1 has ended. Subscribe to a package to keep watching.</translation>
    </message>
    <message>
        <source>STOP_HEADER</source>
        <translation>Free preview</translation>
    </message>
    <message>
        <source>STOP_TEXT</source>
        <translation>The channel&apos;s free preview has ended.</translation>
    </message>
    <message>
        <source>SELECT_PACKAGE</source>
        <translation>Choose a package</translation>
    </message>
</context>
<context>
    <name>Zu::VodPreviewController</name>
    <message>
        <source>BUY_NOW</source>
        <translation>Buy now</translation>
    </message>
    <message>
        <source>Disagree</source>
        <translation>No, thanks</translation>
    </message>
    <message>
        <source>SHOW_VOD_PURCHASE_HEADER</source>
        <translation>Enjoying the film?</translation>
    </message>
    <message>
        <source>SHOW_VOD_PURCHASE_TEXT%1</source>
        <translation>The free part lasts %1 min. Buy the film to watch it to the end.</translation>
    </message>
</context>
<context>
    <name>ProgramInfoPanelRender</name>
    <message>
        <source>BROADCAST_ARCHIVE</source>
        <translation>Broadcast archive</translation>
    </message>
</context>
<context>
    <name>OrvSettingsModel</name>
    <message>
        <source>SORT_BY_NAME</source>
        <translation>By name</translation>
    </message>
    <message>
        <source>SORT_BY_RATING</source>
        <translation>By rating</translation>
    </message>
    <message>
        <source>SORT_BY_START_DATE</source>
        <translation>By release date</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>PIN_DIALOG_SYSTEM_SETTINGS_TEXT</source>
        <translation>Enter the administrator PIN to open the system settings</translation>
    </message>
    <message>
        <source>PIN_DIALOG_USERS_MANAGMENT_TEXT</source>
        <translation>Enter the administrator PIN to manage the users</translation>
    </message>
</context>
<context>
    <name>OrvZuCountdownDialog</name>
    <message>
        <source>REBOOT</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OrvWeatherModel</name>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>NE</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>SE</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>SW</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>NW</source>
        <translation>NW</translation>
    </message>
    <message>
        <source>calm</source>
        <translation>calm</translation>
    </message>
</context>
<context>
    <name>OrvZuMovieInfoWidget</name>
    <message>
        <source>NO_MOVIE_DETAILS</source>
        <translation>No details about this movie</translation>
    </message>
</context>
<context>
    <name>TvViewFactory</name>
    <message>
        <source>NO_CHANNELS</source>
        <translation>No channels</translation>
    </message>
</context>
<context>
    <name>OrvZuChannelListWindow</name>
    <message>
        <source>NO_CHANNELS</source>
        <translation>No channels</translation>
    </message>
</context>
<context>
    <name>OrvContactModel</name>
    <message>
        <source>NO_NAME</source>
        <translation>No name</translation>
    </message>
</context>
</TS>
