<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>QObject</name>
    <message>
        <source>SEARCH</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>NOW_PLAYING</source>
        <translation>Сейчас смотрите</translation>
    </message>
    <message>
        <source>CURRENT</source>
        <translation>Текущая</translation>
    </message>
    <message>
        <source>VIEW</source>
        <translation>Смотреть</translation>
    </message>
    <message>
        <source>FROM</source>
        <translation>от</translation>
    </message>
    <message>
        <source>d MMMM &apos;at&apos; hh:mm</source>
        <translation>d MMMM &apos;в&apos; hh:mm</translation>
    </message>
    <message>
        <source>OFFER_TEXT_LOADING</source>
        <translation>Загрузка текста оферты...</translation>
    </message>
    <message>
        <source>OFFER_LOADING_ERROR_%1</source>
        <translation>Не удалось загрузить текст оферты: %1</translation>
    </message>
    <message>
        <source>LOG_OUT</source>
        <translation>Выйти</translation>
    </message>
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
    <message>
        <source>ERROR_CODE</source>
        <translation>Сейчас Ваш запрос не может быть обработан. Пожалуйста, повторите попытку позже. Код ошибки:</translation>
    </message>
    <message>
        <source>ERROR_PURCHASE_HEADER</source>
        <translation>Ошибка при покупке</translation>
    </message>
    <message>
        <source>ERROR_PURCHASE_LIMITED_BALANCE=%1.</source>
        <translation>Покупка отклонена из-за достижения лимита платежей в месяц.
Чтобы изменить лимит, перейдите в раздел &quot;Настройки&quot; —&gt; &quot;Управление профилями&quot; —&gt; имя профиля —&gt; &quot;Редактировать&quot; —&gt; &quot;Родительский контроль&quot; —&gt; &quot;Ограничение потребления&quot;.</translation>
    </message>
    <message>
        <source>ERROR_PURCHASE_TEXT</source>
        <translation>Сейчас покупка контента невозможна.</translation>
    </message>
    <message>
        <source>PROFILE_DELETE_ERROR</source>
        <translation>Ошибка удаления профиля</translation>
    </message>
    <message>
        <source>PROFILE_CHANGE_ERROR</source>
        <translation>Не удалось сменить профиль</translation>
    </message>
    <message>
        <source>RECORD_ERROR_HEADER</source>
        <translation>Ошибка записи</translation>
    </message>
    <message>
        <source>RECORD_CREATION_QUOTA_ERROR_MESSAGE</source>
        <translation>Недостаточно места для хранения записи. Удалите старые записи или оформите подписку на файловую квоту большего размера.</translation>
    </message>
    <message>
        <source>SUBSCRIPTION_ERROR_HEADER</source>
        <translation>Ошибка подписки на услугу</translation>
    </message>
    <message>
        <source>SUBSCRIPTION_REQUEST_RECEIVED_TEXT%1</source>
        <translation>Заявка на подключение услуги принята. %1</translation>
    </message>
    <message>
        <source>UNSUBSCRIPTION_REQUEST_RECEIVED_TEXT</source>
        <translation>Заявка на отключение услуги принята.</translation>
    </message>
    <message>
        <source>SUBSCRIPTION_ERROR_TEXT</source>
        <translation>Пожалуйста, обратитесь в службу технической поддержки.</translation>
    </message>
    <message>
        <source>NO_MOVIE_IN_FRIEND_REGION_HEADER</source>
        <translation>Нет возможности подарить фильм</translation>
    </message>
    <message>
        <source>NO_MOVIE_IN_FRIEND_REGION_TEXT</source>
        <translation>Этот фильм недоступен для просмотра в регионе Вашего друга.</translation>
    </message>
    <message>
        <source>FRIEND_HAS_NO_SUCH_MOVIE_PACKAGE_HEADER</source>
        <translation>Нет возможности подарить фильм</translation>
    </message>
    <message>
        <source>FRIEND_HAS_NO_SUCH_MOVIE_PACKAGE_TEXT</source>
        <translation>Настройки тарифного плана Вашего друга не позволяют подарить ему этот фильм. </translation>
    </message>
    <message>
        <source>MOVIE_ALREADY_PURCHASED_HEADER</source>
        <translation>К сожалению, Вы не успели</translation>
    </message>
    <message>
        <source>MOVIE_ALREADY_PURCHASED_TEXT</source>
        <translation>Ваш друг уже купил этот фильм.</translation>
    </message>
    <message>
        <source>WILL_BE_PROCESSED%1</source>
        <translation>Будет обработана %1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>INFORMATION</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>ATTENTION</source>
        <translation>Внимание!</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>Предупреждение!</translation>
    </message>
    <message>
        <source>GOTO</source>
        <translation>Перейти</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>DONT_SHOW_AGAIN</source>
        <translation>Больше не показывать</translation>
    </message>
    <message>
        <source>ONCE_IN</source>
        <translation> - раз в </translation>
    </message>
    <message>
        <source>VERIFY_LOCATION_%1</source>
        <translation>%1 — Ваш регион?</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>ATTEMPTS_LIMIT_EXCEEDED</source>
        <translation>Вы больше не можете менять геолокацию. Пожалуйста, обратитесь в службу технической поддержки.</translation>
    </message>
    <message>
        <source>LOCATION_CHANGE_ERROR_%1_%2</source>
        <translation>Произошла ошибка: %1, %2.</translation>
    </message>
    <message>
        <source>LOCATION_CHANGED_AND_STB_REBOOT</source>
        <translation>Регион успешно изменен. Приставка перезагружается...</translation>
    </message>
    <message>
        <source>SKIP</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>WELCOME</source>
        <translation>Тестирование скорости</translation>
    </message>
    <message>
        <source>SPEED_TEST_TEXT_%1</source>
        <translation>Для стабильной работы услуги скорость интернет-соединения должна быть выше %1 Мбит/с. Нажмите кнопку &quot;Тестировать&quot;, чтобы выполнить проверку.</translation>
    </message>
    <message>
        <source>CONFIRM_SPEED_TEST_TEXT_%1%2</source>
        <translation>Для стабильной работы скорость интернет-соединения должна быть выше %1 Мбит/с. Нажмите кнопку &quot;Тестировать&quot;, чтобы начать проверку скорости, это займет %2 сек.</translation>
    </message>
    <message>
        <source>SPEED_TEST_ERROR</source>
        <translation>Сейчас тестирование недоступно.</translation>
    </message>
    <message>
        <source>SUFFICIENT_CONNECTION_SPEED_%1</source>
        <translation>Скорость интернет-соединения составляет %1 Мбит/с, что достаточно для пользования услугами. Для достижения максимального качества рекомендуем обратиться к интернет-провайдеру, чтобы увеличить пропускную способность канала.</translation>
    </message>
    <message>
        <source>HIGH_CONNECTION_SPEED_%1</source>
        <translation>Проверка успешно завершена. Скорость интернет-соединения составляет %1 Мбит/с.</translation>
    </message>
    <message>
        <source>LOW_CONNECTION_SPEED_%1</source>
        <translation>Скорость интернет-соединения ниже %1 Мбит/с, что не позволяет обеспечить надлежащее качество работы. Уменьшите нагрузку на интернет-соединение и повторите проверку или обратитесь к интернет-провайдеру для увеличения пропускной способности канала.</translation>
    </message>
    <message>
        <source>REPEAT</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>MOVE_PURCHASES</source>
        <translation>Перенести покупки</translation>
    </message>
    <message>
        <source>DEACTIVATE_WITHOUT_PURCHASES</source>
        <translation>Приставка будет деактивирована.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>STB_DEACTIVATED</source>
        <translation>Деактивация прошла успешно. Теперь питание приставки можно отключить.</translation>
    </message>
    <message>
        <source>DEACTIVATE_WITH_PURCHASES</source>
        <translation>Приставка будет деактивирована. Покупки, сделанные на ней, будут потеряны, если не войти с учётной записью веб-портала оператора и не перенести их. Такую учётную запись можно создать на портале с компьютера.</translation>
    </message>
    <message>
        <source>DEACTIVATE_FROM_MURLA_%1</source>
        <translation>Приставка будет деактивирована. Она привязана к учётной записи Murla %1: покупки, сделанные на ней, сохранятся в этой учётной записи.</translation>
    </message>
    <message>
        <source>Press UP key to show message dialog.</source>
        <translation>Чтобы прочитать сообщение, нажмите &quot;Вверх&quot;.</translation>
    </message>
    <message>
        <source>AGREE</source>
        <translation>Согласен</translation>
    </message>
    <message>
        <source>DISAGREE</source>
        <translation>Не согласен</translation>
    </message>
    <message>
        <source>CONTINUE?</source>
        <translation>Продолжить?</translation>
    </message>
    <message>
        <source>ACCEPT</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>CONFIRM</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>SDP_ERROR</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>%1_ON_%2</source>
        <translation>%1 на %2</translation>
    </message>
    <message>
        <source>SUBSCRIBE</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>CARD_PURCHASE_NOT_REGISTERED_ORDER_%1</source>
        <translation>Оплата прошла, но покупку не удалось зарегистрировать. Пожалуйста, обратитесь в службу поддержки и сообщите номер заказа %1.</translation>
    </message>
    <message>
        <source>VOD_PURCHASE_CAPTION</source>
        <translation>Ошибка при покупке</translation>
    </message>
    <message>
        <source>RENT</source>
        <translation>Арендовать</translation>
    </message>
    <message>
        <source>BUY</source>
        <translation>Купить</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation>%1 ч %2 мин</translation>
    </message>
    <message>
        <source>SOCIAL_NETWORK_INVALID_AUTH</source>
        <translation>Вы не вошли в эту сеть. Войдите в разделе «Настройки», «Социальные сети»</translation>
    </message>
    <message>
        <source>TOOLTIP_CATEGORIES</source>
        <translation>Категории</translation>
    </message>
    <message>
        <source>TOOLTIP_CONTEXT_MENU</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>NOT_FOUND</source>
        <translation>Поиск по введенным ключевым словам не дал результатов.</translation>
    </message>
    <message>
        <source>TOOLTIP_BACK</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>TOOLTIP_OK</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>MULTISCREEN</source>
        <translation>Мультискрин</translation>
    </message>
    <message>
        <source>CATEGORIES</source>
        <translation>Категории</translation>
    </message>
    <message>
        <source>REBOOT</source>
        <translation>Перезагрузить</translation>
    </message>
    <message>
        <source>DEAR_CLIENT_HEADER</source>
        <translation>Уважаемый клиент</translation>
    </message>
    <message>
        <source>MESSAGE_SUBTITLES_AND_AUDIOPIDS_AVAILABLE</source>
        <translation>У этого фильма есть субтитры и другие звуковые дорожки. Выберите их в настройках плеера</translation>
    </message>
    <message>
        <source>MESSAGE__AUDIOPIDS_AVAILABLE</source>
        <translation>У этого фильма есть другие звуковые дорожки. Выберите их в настройках плеера</translation>
    </message>
    <message>
        <source>MESSAGE_SUBTITLES_AVAILABLE</source>
        <translation>У этого фильма есть субтитры. Включите их в настройках плеера</translation>
    </message>
    <message>
        <source>SELECT_LANGUAGE</source>
        <translation>Пожалуйста, выберите язык
Please select your language</translation>
    </message>
    <message>
        <source>DO_NOT_WANT</source>
        <translation>Не хочу</translation>
    </message>
    <message>
        <source>PRODUCT_OFFER_CHANGED_MESSAGE</source>
        <translation>Условия услуги изменились.</translation>
    </message>
    <message>
        <source>ACCOUNT_STATE_CHANGED_TO: %1</source>
        <translation>Состояние лицевого счёта: %1</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>Тестировать</translation>
    </message>
    <message>
        <source>DEACTIVATE_SOCIAL_NETWORK_HEADER</source>
        <translation>Отключение социальной сети</translation>
    </message>
    <message>
        <source>DEACTIVATE_SOCIAL_NETWORK_TEXT</source>
        <translation>Отключить учётную запись социальной сети от приставки?</translation>
    </message>
    <message>
        <source>RCU_ENABLE_ALL</source>
        <translation>Все пульты</translation>
    </message>
    <message>
        <source>SYSTEM_MENU_WARNING</source>
        <translation>Изменение системных настроек может нарушить работу приставки. Меняйте их, только если уверены.</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>PAYMENT_ERROR_TEXT</source>
        <translation>Не удалось провести оплату. Попробуйте позже.</translation>
    </message>
    <message>
        <source>PAYMENT_ERROR_TEXT_CODE_%1</source>
        <translation>Не удалось провести оплату. Код ошибки: %1.</translation>
    </message>
    <message>
        <source>PAYMENT_ERROR_TEXT_%1</source>
        <translation>Не удалось провести оплату: %1</translation>
    </message>
    <message>
        <source>PAYMENT_ERROR_TEXT_CODE_%1_%2</source>
        <translation>Не удалось провести оплату. Код %1: %2</translation>
    </message>
</context>
<context>
    <name>OrvZuFavouriteModule</name>
    <message>
        <source>SEPARATOR_RECORDED_PROGRAMS</source>
        <translation>Записанные передачи</translation>
    </message>
    <message>
        <source>SEPARATOR_PLANNED_PROGRAMS</source>
        <translation>Запланированные записи</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>CATEGORIES</source>
        <translation>Разделы</translation>
    </message>
    <message>
        <source>INFOTEXT_NO_FAVOURITE_CHANNELS</source>
        <translation>Добавьте каналы в избранное, и они появятся здесь</translation>
    </message>
    <message>
        <source>INFOTEXT_NO_FAVOURITE_PROGRAMS</source>
        <translation>Избранных передач пока нет</translation>
    </message>
    <message>
        <source>INFOTEXT_NO_PROGRAM_REMINDERS</source>
        <translation>Напоминаний нет</translation>
    </message>
    <message>
        <source>INFOTEXT_NO_RECORDING_PROGRAMS</source>
        <translation>Записей нет</translation>
    </message>
    <message>
        <source>INFOTEXT_NO_NOTIFICATIONS</source>
        <translation>Уведомлений нет</translation>
    </message>
    <message>
        <source>INFOTEXT_NO_MESSAGES</source>
        <translation>Сообщений нет</translation>
    </message>
    <message>
        <source>INFOTEXT_NO_QUESTIONARIES</source>
        <translation>Анкет нет</translation>
    </message>
    <message>
        <source>INFOTEXT_NO_UGC_MOVIES</source>
        <translation>Загруженных видео нет</translation>
    </message>
    <message>
        <source>INFOTEXT_NO_MANUAL</source>
        <translation>Руководство недоступно</translation>
    </message>
    <message>
        <source>INFOTEXT_BILLS</source>
        <translation>Нажмите OK, чтобы открыть счета</translation>
    </message>
    <message>
        <source>ERROR_OF_OPENING_QUESTION_FORM</source>
        <translation>Не удалось открыть анкету</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>QUOTA_ERROR_CAPTION</source>
        <translation>Недостаточно места</translation>
    </message>
    <message>
        <source>HAVE_NOT_ENOUGH_QUOTA</source>
        <translation>Для просмотра не хватает места в хранилище</translation>
    </message>
    <message>
        <source>UGC_REMOVE_CAPTION</source>
        <translation>Удаление видео</translation>
    </message>
    <message>
        <source>ARE_YOU_REALY_WANT_TO_REMOVE?</source>
        <translation>Вы действительно хотите удалить это видео?</translation>
    </message>
    <message>
        <source>Ugc Delete Error</source>
        <translation>Ошибка удаления видео</translation>
    </message>
    <message>
        <source>GOTO</source>
        <translation>Перейти</translation>
    </message>
    <message>
        <source>DISMISS</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>UNREAD_MESSAGE_HEADER</source>
        <translation>Непрочитанные сообщения</translation>
    </message>
    <message>
        <source>UNREAD_MESSAGES</source>
        <translation>У вас есть непрочитанные сообщения</translation>
    </message>
    <message>
        <source>YOU_HAVE_EXPIRED_IN_WATCHLIST?</source>
        <translation>Срок доступа к фильмам из списка «Смотреть позже» скоро закончится</translation>
    </message>
    <message>
        <source>PURCHASED_EST_MOVIES_FOR_DELETION_%1_%2</source>
        <translation>Фильмы %1 будут удалены из ваших покупок %2</translation>
    </message>
    <message>
        <source>REMIND_LATER</source>
        <translation>Напомнить позже</translation>
    </message>
    <message>
        <source>NOT_SHOW_AGAIN</source>
        <translation>Больше не показывать</translation>
    </message>
</context>
<context>
    <name>ServerAndHddQuotaRender</name>
    <message>
        <source>USED_QUOTA

SERVER_QUOTA:
%1 OF %2</source>
        <translation>Место для записей

Сетевые записи:
%1 из %2</translation>
    </message>
</context>
<context>
    <name>RecommendedProgramInfo</name>
    <message>
        <source>SIMILAR PROGRAMS</source>
        <translation>Похожие передачи</translation>
    </message>
</context>
<context>
    <name>OlympicResultsRender</name>
    <message>
        <source>TOTAL:</source>
        <translation>Всего:</translation>
    </message>
</context>
<context>
    <name>AlphabeticSelector</name>
    <message>
        <source>ALPHABET_STRING</source>
        <translation>А Б В Г Д Е Ж З И К Л М Н О П Р С Т У Ф Х Ц Ч Ш Щ Э Ю Я A-Z 0-9</translation>
    </message>
</context>
<context>
    <name>BarkerPanelController</name>
    <message>
        <source>WATCH</source>
        <translation>Смотреть</translation>
    </message>
    <message>
        <source>SIMILAR_MOVIES</source>
        <translation>Похожие фильмы</translation>
    </message>
    <message>
        <source>SIMILAR_SERIALS</source>
        <translation>Похожие сериалы</translation>
    </message>
    <message>
        <source>SWITCH_TO_CHANNEL</source>
        <translation>Переключить на канал</translation>
    </message>
</context>
<context>
    <name>OrvQuestioningEngine</name>
    <message>
        <location filename="../../platform/typed/orvquestioningengine.cpp" line="188"/>
        <source>NOTIFICATION_HEADER</source>
        <translation>Уведомление</translation>
    </message>
</context>
<context>
    <name>PurchasedRender</name>
    <message>
        <source>GIFT_FROM:</source>
        <translation>Подарок от:</translation>
    </message>
</context>
<context>
    <name>FileQuotaInfo</name>
    <message>
        <source>QUOTA_STATE</source>
        <translation>Состояние хранилища</translation>
    </message>
</context>
<context>
    <name>EpisodeInfo</name>
    <message>
        <source>EPISODE_WITHOUT_DESCRIPTION</source>
        <translation>У этой серии пока нет описания.</translation>
    </message>
</context>
<context>
    <name>EpisodePopup</name>
    <message>
        <source>NEXT: %1</source>
        <translation>Далее: %1</translation>
    </message>
</context>
<context>
    <name>RecommendedContentInfo</name>
    <message>
        <source>SIMILAR CONTENT</source>
        <translation>Похожее</translation>
    </message>
</context>
<context>
    <name>UGC</name>
    <message>
        <source>FILE_SIZE:</source>
        <translation>Размер файла:</translation>
    </message>
</context>
<context>
    <name>OrvZuLoginDialog</name>
    <message>
        <source>AUTHORIZATION_DIALOG_HEADER</source>
        <translation>Вход в личный кабинет</translation>
    </message>
    <message>
        <source>LOGIN</source>
        <translation>Логин (номер лицевого счёта)</translation>
    </message>
    <message>
        <source>PASSWORD</source>
        <translation>Пароль</translation>
    </message>
</context>
<context>
    <name>OrvZuAuthorizationController</name>
    <message>
        <source>MURLA_OFFER_UNBIND_%1</source>
        <translation>Приставка привязана к учётной записи видеосервиса %1. Выйти из неё?</translation>
    </message>
    <message>
        <source>MURLA_CONFIRM_UNBIND_%1</source>
        <translation>После выхода из учётной записи %1 приставка будет отвязана от неё. Продолжить?</translation>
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
        <translation>Активировать</translation>
    </message>
    <message>
        <source>DETAILS</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>VIEW_NOW</source>
        <translation>Смотреть</translation>
    </message>
    <message>
        <source>ACCEPT</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>PERFORM_PAYMENT</source>
        <translation>Оплатить</translation>
    </message>
    <message>
        <source>CONNECT</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>REMOVE</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>TO_FAVOURITES</source>
        <translation>В избранное</translation>
    </message>
    <message>
        <source>MOVE</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <source>ADD_TO_PLAYLIST</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>REMOVE_FROM_PLAYLIST</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>REMOVE_ALL_FROM_PLAYLIST</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>ABOUT_PROGRAM</source>
        <translation>О передаче</translation>
    </message>
    <message>
        <source>NO_REMIND_ABOUT_PROGRAM</source>
        <translation>Не напоминать</translation>
    </message>
    <message>
        <source>REMIND_ABOUT_PROGRAM</source>
        <translation>Напомнить</translation>
    </message>
    <message>
        <source>SUBSCRIBE_OFFER</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>SWITCH_ON_CHANNEL</source>
        <translation>Переключить на канал</translation>
    </message>
    <message>
        <source>TV_PROGRAM</source>
        <translation>Телепрограмма</translation>
    </message>
    <message>
        <source>VIEW_PROGRAM_FROM_START</source>
        <translation>Смотреть с начала</translation>
    </message>
    <message>
        <source>UGC_ERASE</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>UGC_REUPLOAD</source>
        <translation>Загрузить снова</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>Следующее</translation>
    </message>
    <message>
        <source>MESSAGE_DETAILS</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>UPDATE_NOW</source>
        <translation>Обновить сейчас</translation>
    </message>
    <message>
        <source>REMIND_LATER</source>
        <translation>Напомнить позже</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>QUESTIONARY_HELP</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>QUESTIONARY_POSTPONE</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>QUESTIONARY_CLOSE</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>QUESTIONARY_OK</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>QUESTIONARY_NEXT</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>QUESTIONARY_PREVIOUS</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>QUESTIONARY_RETURN</source>
        <translation>Вернуться</translation>
    </message>
    <message>
        <source>QUESTIONARY_BEGIN</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>QUESTIONARY_FINISH</source>
        <translation>Завершить</translation>
    </message>
    <message>
        <source>VIEW</source>
        <translation>Смотреть</translation>
    </message>
    <message>
        <source>VIEW_TRAILER</source>
        <translation>Трейлер</translation>
    </message>
    <message>
        <source>ABOUT_MOVIE</source>
        <translation>О фильме</translation>
    </message>
    <message>
        <source>WANT_TO_WATCH</source>
        <translation>Буду смотреть</translation>
    </message>
    <message>
        <source>WILL_NOT_WATCH</source>
        <translation>Не буду смотреть</translation>
    </message>
    <message>
        <source>ALREADY_WATCH</source>
        <translation>Уже посмотрел</translation>
    </message>
    <message>
        <source>RATE_QUALITY</source>
        <translation>Оценить качество</translation>
    </message>
    <message>
        <source>PREORDER</source>
        <translation>Предзаказ</translation>
    </message>
    <message>
        <source>CANCEL_PREORDER</source>
        <translation>Отменить предзаказ</translation>
    </message>
    <message>
        <source>SELECT_PURCHASE_METHOD</source>
        <translation>Способы покупки</translation>
    </message>
    <message>
        <source>PURCHASE_OPTIONS_CODE</source>
        <translation>Код покупки</translation>
    </message>
    <message>
        <source>ASSET_TYPE_3D</source>
        <translation>Смотреть в 3D</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>NEXT_MEDIA</source>
        <translation>Следующий</translation>
    </message>
    <message>
        <source>PREVIOUS_MEDIA</source>
        <translation>Предыдущий</translation>
    </message>
    <message>
        <source>FORWARD_REWIND</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>BACKWARD_REWIND</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>LIKE</source>
        <translation>Нравится</translation>
    </message>
    <message>
        <source>DISLIKE</source>
        <translation>Не нравится</translation>
    </message>
    <message>
        <source>UNMARKLIKE</source>
        <translation>Отменить оценку</translation>
    </message>
    <message>
        <source>ABOUT_BONUS_PROGRAM</source>
        <translation>О бонусной программе</translation>
    </message>
    <message>
        <source>RECORD_PROGRAM</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>RECORD_LOCAL_PROGRAM</source>
        <translation>Записать на диск</translation>
    </message>
    <message>
        <source>ERISE_RECORDED_PROGRAM</source>
        <translation>Удалить запись</translation>
    </message>
    <message>
        <source>ERISE_RECORDED_LOCAL_PROGRAM</source>
        <translation>Удалить запись с диска</translation>
    </message>
    <message>
        <source>RECORD_PROGRAM_BUNDLE</source>
        <translation>Записать все серии</translation>
    </message>
    <message>
        <source>CANCEL_RECORDED_BUNDLE</source>
        <translation>Отменить запись серий</translation>
    </message>
    <message>
        <source>ADD_PROGRAM_TO_ARCHIVE</source>
        <translation>В архив</translation>
    </message>
    <message>
        <source>REMOVE_PROGRAM_FROM_ARCHIVE</source>
        <translation>Убрать из архива</translation>
    </message>
    <message>
        <source>VIEW_PROGRAM</source>
        <translation>Смотреть</translation>
    </message>
    <message>
        <source>VIEW_PROGRAM_OFFSET</source>
        <translation>Продолжить просмотр</translation>
    </message>
    <message>
        <source>SUBSCRIBE</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>UNSUBSCRIBE</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>I_LIKE_MESSAGE</source>
        <translation>Мне нравится</translation>
    </message>
    <message>
        <source>UNMARK_LIKE_MESSAGE</source>
        <translation>Больше не нравится</translation>
    </message>
    <message>
        <source>COMMENT_MESSAGE</source>
        <translation>Комментировать</translation>
    </message>
    <message>
        <source>CREATE_NEW_MESSAGE</source>
        <translation>Новая запись</translation>
    </message>
    <message>
        <source>AUTHOR_WALL</source>
        <translation>Стена автора</translation>
    </message>
    <message>
        <source>AUTHOR_TWITS</source>
        <translation>Твиты автора</translation>
    </message>
    <message>
        <source>ANSWER</source>
        <translation>Ответить</translation>
    </message>
    <message>
        <source>RETWIT</source>
        <translation>Ретвит</translation>
    </message>
    <message>
        <source>OFFER_FRIENDSHIP</source>
        <translation>Добавить в друзья</translation>
    </message>
    <message>
        <source>REMOVE_FRIENDSHIP</source>
        <translation>Удалить из друзей</translation>
    </message>
    <message>
        <source>APPROVE_FRIENDSHIP</source>
        <translation>Принять заявку</translation>
    </message>
    <message>
        <source>DECLINE_FRIENDSHIP</source>
        <translation>Отклонить заявку</translation>
    </message>
    <message>
        <source>SEARCH</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>GO_TO_WALL</source>
        <translation>На стену</translation>
    </message>
    <message>
        <source>MESSAGE_LINK_TO_CONTENT</source>
        <translation>Перейти</translation>
    </message>
    <message>
        <source>GOTO</source>
        <translation>Перейти</translation>
    </message>
    <message>
        <source>MANUAL_VIDEO_PLAY</source>
        <translation>Смотреть видео</translation>
    </message>
    <message>
        <source>TEST_CHANNEL_QUALITY</source>
        <translation>Проверить качество</translation>
    </message>
    <message>
        <source>CONNECT_NETWORK</source>
        <translation>Подключиться</translation>
    </message>
    <message>
        <source>FORGET_NETWORK</source>
        <translation>Забыть сеть</translation>
    </message>
    <message>
        <source>NOT_SHOW_AGAIN</source>
        <translation>Больше не показывать</translation>
    </message>
    <message>
        <source>CHANNEL_LIST</source>
        <translation>Список каналов</translation>
    </message>
    <message>
        <source>ENABLE_AUTO_PAYMENT</source>
        <translation>Включить автоплатёж</translation>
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
        <translation>Русский</translation>
    </message>
    <message>
        <source>ENGLISH</source>
        <translation>English</translation>
    </message>
    <message>
        <source>LOGIN_IN_FACEBOOK</source>
        <translation>Войти через Facebook</translation>
    </message>
</context>
<context>
    <name>OrvChannelModel</name>
    <message>
        <source>FAVOURITE_CHANNELS</source>
        <translation>Избранные каналы</translation>
    </message>
    <message>
        <source>OTHER_CHANNELS</source>
        <translation>Все каналы</translation>
    </message>
</context>
<context>
    <name>Zu::BaseReplenishAccountModule</name>
    <message>
        <source>AMOUNT_INPUT_HEADER</source>
        <translation>Пополнение счёта</translation>
    </message>
</context>
<context>
    <name>Zu::PromoCodeModule</name>
    <message>
        <source>PROMO_CODE_ACTIVATION</source>
        <translation>Активация промокода</translation>
    </message>
    <message>
        <source>PROMO_CODE_ENTER</source>
        <translation>Введите промокод из 10 символов</translation>
    </message>
    <message>
        <source>PROMO_CODE_INFO_%1_%2_%3</source>
        <translation>Промокод открывает доступ: %1 «%2» на %3. Активировать его для этого профиля?</translation>
    </message>
    <message>
        <source>ACTIVATED_%1_%2_%3</source>
        <translation>Промокод активирован: %1 «%2», доступ на %3.</translation>
    </message>
    <message>
        <source>ACTIVATION_ERROR</source>
        <translation>Ошибка активации</translation>
    </message>
    <message>
        <source>ACTIVATION_ERROR_%1_%2</source>
        <translation>Промокод не принят (код %1): %2</translation>
    </message>
    <message>
        <source>MOVIE</source>
        <translation>фильм</translation>
    </message>
    <message>
        <source>SEASON</source>
        <translation>сезон</translation>
    </message>
    <message>
        <source>SERVICE</source>
        <translation>услуга</translation>
    </message>
</context>
<context>
    <name>Zu::PromoCodes::Presentation::PromoCodeService</name>
    <message>
        <source>SERVICE_NOT_AVAILABLE_BY_PROMOCODE_%1</source>
        <translation>Услуга «%1», подключённая по промокоду, больше недоступна.</translation>
    </message>
    <message>
        <source>CONTENT_NOT_AVAILABLE_BY_PROMOCODE_%1</source>
        <translation>«%1», полученный по промокоду, больше недоступен.</translation>
    </message>
</context>
<context>
    <name>Zu::ApplicationController</name>
    <message>
        <source>AUTHORIZATION_DIALOG_INCORRECT_DATA</source>
        <translation>Неверные данные для входа.</translation>
    </message>
    <message>
        <source>TOOLTIP_BACK</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>TOOLTIP_OK</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>CABLE_NOT_PLUGGED_CAPTION</source>
        <translation>Сетевой кабель не подключён</translation>
    </message>
    <message>
        <source>CABLE_NOT_PLUGGED_TEXT</source>
        <translation>Подключите сетевой кабель к приставке или настройте беспроводную сеть.</translation>
    </message>
    <message>
        <source>IP_ERROR_CAPTION</source>
        <translation>Нет сетевого адреса</translation>
    </message>
    <message>
        <source>IP_ERROR_TEXT_%1</source>
        <translation>Приставка не получила сетевой адрес. Проверьте подключение или настройте сеть.
MAC-адрес: %1</translation>
    </message>
    <message>
        <source>SDP_NOT_FOUND_CAPTION</source>
        <translation>Сервис недоступен</translation>
    </message>
    <message>
        <source>SDP_NOT_FOUND_TEXT_%1_%2_%3</source>
        <translation>Нет связи с сервисом.
IP-адрес: %1
MAC-адрес: %2
Сервер: %3</translation>
    </message>
    <message>
        <source>SDP_NOT_FOUND_TEXT_%1_%2_%3_%4_%5</source>
        <translation>Нет связи с сервисом.
IP-адрес: %1
MAC-адрес: %2
Сервер: %3 (%4)
DNS-серверы: %5</translation>
    </message>
    <message>
        <source>SERVER_ADDRESS_IS_MISSED_%1_%2</source>
        <translation>Не задан адрес сервиса.
IP-адрес: %1
MAC-адрес: %2</translation>
    </message>
    <message>
        <source>SERVER_COULDNOT_BE_RESOLVED_%1_%2_%3_%4_%5</source>
        <translation>Не удаётся найти адрес сервиса.
IP-адрес: %1
MAC-адрес: %2
Сервер: %3
Ответ: %4
DNS-серверы: %5</translation>
    </message>
    <message>
        <source>DEACTIVATION</source>
        <translation>Отключение приставки</translation>
    </message>
    <message>
        <source>REMOTE_DEACTIVATION_NEEDS_REBOOT</source>
        <translation>Приставка отключена от лицевого счёта. Для продолжения работы её нужно перезагрузить.</translation>
    </message>
    <message>
        <source>AUTHORIZATION_DIALOG_EMPTY_DATA</source>
        <translation>Введите логин и пароль</translation>
    </message>
    <message>
        <source>AUTHORIZATION_DIALOG_WAIT</source>
        <translation>Выполняется вход…</translation>
    </message>
    <message>
        <source>LOADING_ERROR</source>
        <translation>Ошибка загрузки</translation>
    </message>
    <message>
        <source>ACCOUNT_CLOSED_HEADER</source>
        <translation>Лицевой счёт закрыт</translation>
    </message>
    <message>
        <source>ACCOUNT_CLOSED_MESSAGE</source>
        <translation>Ваш лицевой счёт закрыт. Обратитесь в службу поддержки.</translation>
    </message>
    <message>
        <source>REBOOT</source>
        <translation>Перезагрузить</translation>
    </message>
    <message>
        <source>ADD_TO_FRIENDS_NOTIFICATION_HEADER</source>
        <translation>Заявка в друзья</translation>
    </message>
    <message>
        <source>ADD_TO_FRIENDS_NOTIFICATION_TEXT</source>
        <translation>Вас хотят добавить в друзья. Ответить можно в разделе «Моё» — «Друзья».</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>NO_QUOTA_FOR_RECORD_SERIAL_%1</source>
        <translation>Недостаточно места для записи сериала «%1». Удалите старые записи или подключите квоту большего размера.</translation>
    </message>
    <message>
        <source>RECOMMEND_SERVICE_%1</source>
        <translation>Рекомендуем подключить услугу «%1».</translation>
    </message>
    <message>
        <source>GOTO</source>
        <translation>Перейти</translation>
    </message>
    <message>
        <source>DISMISS</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>NEW_DISCONUTS_HEADER</source>
        <translation>Новые скидки</translation>
    </message>
    <message>
        <source>NEW_DISCONUTS_TEXT</source>
        <translation>Для Вас появились новые скидки на фильмы и услуги.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>NEW_MESSAGE_HEADER</source>
        <translation>Новое сообщение</translation>
    </message>
    <message>
        <source>NEW_MESSAGE_MESSAGE</source>
        <translation>Прочитать сообщение можно в разделе «Моё» — «Сообщения». Перейти в раздел?</translation>
    </message>
    <message>
        <source>PROMO_END_HEADER</source>
        <translation>Акция завершается</translation>
    </message>
    <message>
        <source>BUY_ABONEMENT_HEADER</source>
        <translation>Услуга «Караоке»</translation>
    </message>
    <message>
        <source>BUY_ABONEMENT_TEXT_%1_%2_%3</source>
        <translation>Чтобы спеть «%1», подключите доступ к каталогу песен за %2 на %3. Подключить?</translation>
    </message>
    <message>
        <source>CONTENT_NOT_FOUND</source>
        <translation>Запрошенная передача или фильм не найдены.</translation>
    </message>
    <message>
        <source>No video stream</source>
        <translation>Нет видеосигнала</translation>
    </message>
    <message>
        <source>CHANNEL_%1_NOT_AVAILABLE_IN_PROFILE_%2</source>
        <translation>Канал «%1» недоступен в профиле «%2». Выберите другой канал или смените профиль.</translation>
    </message>
    <message>
        <source>SUBSCRIPTION_IS_PROCESSING</source>
        <translation>Заявка на подключение обрабатывается. Услуга станет доступна в течение нескольких минут.</translation>
    </message>
    <message>
        <source>TWITTER_FEEDBACK_SUFFIX</source>
        <translation> #телевидение</translation>
    </message>
    <message>
        <source>VK_FB_FEEDBACK_SUFFIX</source>
        <translation> — оценка с телеприставки</translation>
    </message>
    <message>
        <source>MOVIE_PUTTED_ON_HOLD_MESSAGE</source>
        <translation>Фильм отложен.</translation>
    </message>
    <message>
        <source>MOVIE_REMOVED_FROM_HOLD_MESSAGE</source>
        <translation>Фильм снова доступен для просмотра.</translation>
    </message>
    <message>
        <source>EST_PURCHASE_SUCCESS</source>
        <translation>Фильм куплен навсегда. Он доступен в разделе «Моё» — «Покупки».</translation>
    </message>
    <message>
        <source>MOVIE_PURCHASSED_MESSAGE</source>
        <translation>Фильм оплачен. Приятного просмотра!</translation>
    </message>
    <message>
        <source>SEASON_PURCHASSED_MESSAGE</source>
        <translation>Сезон оплачен. Приятного просмотра!</translation>
    </message>
    <message>
        <source>EXPECTED_MOVIE_RELEASED_HEADER_%1</source>
        <translation>Вышел фильм «%1»</translation>
    </message>
    <message>
        <source>EXPECTED_MOVIE_RELEASED_TEXT_%1</source>
        <translation>Фильм «%1», которого Вы ждали, уже доступен. Смотреть?</translation>
    </message>
    <message>
        <source>LATER</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>PREORDER_CANCELED</source>
        <translation>Предзаказ отменён.</translation>
    </message>
    <message>
        <source>ARCHIVE_PROGRAM_ERROR</source>
        <translation>Не удалось изменить архив передач.</translation>
    </message>
    <message>
        <source>ADD_PROGRAM_TO_ARCHIVE</source>
        <translation>Передача добавлена в архив.</translation>
    </message>
    <message>
        <source>REMOVE_PROGRAM_FROM_ARCHIVE</source>
        <translation>Передача удалена из архива.</translation>
    </message>
    <message>
        <source>SERVICE_SUBSCRIPTION_REQUEST_ACCEPTED</source>
        <translation>Заявка на подключение услуги принята.</translation>
    </message>
    <message>
        <source>SERVICE_SUBSCRIPTION_SUCCESS</source>
        <translation>Услуга подключена.</translation>
    </message>
    <message>
        <source>SERVICE_UNSUBSCRIPTION_SUCCESS</source>
        <translation>Услуга отключена.</translation>
    </message>
    <message>
        <source>NEW_QUESTIONARY_HEADER</source>
        <translation>Новый опрос</translation>
    </message>
    <message>
        <source>NEW_QUESTIONARY_MESSAGE</source>
        <translation>Примите участие в опросе — нам важно Ваше мнение.</translation>
    </message>
    <message>
        <source>GOTO_QUESTIONARY</source>
        <translation>Пройти опрос</translation>
    </message>
    <message>
        <source>SELF_BLOCKED_HEADER</source>
        <translation>Добровольная блокировка</translation>
    </message>
    <message>
        <source>SELFBLOCK_ACTIVATED_TEXT</source>
        <translation>Лицевой счёт заблокирован по Вашему заявлению. Просмотр недоступен до снятия блокировки.</translation>
    </message>
    <message>
        <source>SELFBLOCK_DEACTIVATED_TEXT</source>
        <translation>Добровольная блокировка снята. Приятного просмотра!</translation>
    </message>
    <message>
        <source>FEEDBACK_ACCEPTED</source>
        <translation>Спасибо! Ваш отзыв принят.</translation>
    </message>
    <message>
        <source>RECORD REMOVING ERROR</source>
        <translation>Ошибка удаления записи</translation>
    </message>
    <message>
        <source>LPVR RECORD SUCCES</source>
        <translation>Запись сохранена.</translation>
    </message>
    <message>
        <source>NOTIFICATION_UGC_ERROR</source>
        <translation>Ошибка загрузки видео</translation>
    </message>
    <message>
        <source>SCREENSAVER_EXIT_TEXT</source>
        <translation>Выход из заставки</translation>
    </message>
    <message>
        <source>SCREENSAVER_5MIN_WARNING</source>
        <translation>Через 5 минут приставка перейдёт в режим ожидания. Нажмите любую кнопку на пульте, чтобы продолжить просмотр.</translation>
    </message>
    <message>
        <source>CAPTCHA_DIALOG_HEADER</source>
        <translation>Введите символы с картинки</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_AUTHORIZATION_ERROR</source>
        <translation>Не удалось войти. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_CAPTCHA_IS_NOT_ENTERED</source>
        <translation>Введите символы с картинки.</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_INCORRECT_DATA</source>
        <translation>Неверный логин или пароль.</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_HEADER</source>
        <translation>Вход в социальную сеть</translation>
    </message>
    <message>
        <source>LOGIN_DIALOG_AUTHORIZATION_WAIT</source>
        <translation>Выполняется вход…</translation>
    </message>
    <message>
        <source>FRIENDSHIP_REQUEST_SENDED</source>
        <translation>Заявка в друзья отправлена.</translation>
    </message>
    <message>
        <source>PIN_DIALOG_SAVE_PROFILE_HEADER</source>
        <translation>Введите PIN-код основного профиля, чтобы сохранить изменения</translation>
    </message>
    <message>
        <source>INFORMATION</source>
        <translation>Информация</translation>
    </message>
</context>
<context>
    <name>OrvSDP</name>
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
    <name>Zu::VodModel</name>
    <message>
        <location filename="../../models/vodmodel.cpp"/>
        <source>Actors:</source>
        <translation>Актёры:</translation>
    </message>
    <message>
        <location filename="../../models/vodmodel.cpp"/>
        <source>Director:</source>
        <translation>Режиссёр:</translation>
    </message>
    <message>
        <location filename="../../models/vodmodel.cpp"/>
        <source>MY_COLLECTION</source>
        <translation>Моя коллекция</translation>
    </message>
    <message>
        <location filename="../../models/vodmodel.cpp"/>
        <source>Rent expiration:</source>
        <translation>Аренда до:</translation>
    </message>
    <message>
        <location filename="../../models/vodmodel.cpp"/>
        <source>d MMMM &apos;at&apos; hh:mm</source>
        <translation>d MMMM &apos;в&apos; hh:mm</translation>
    </message>
    <message>
        <location filename="../../models/vodmodel.cpp"/>
        <source>Start from </source>
        <translation>Начало показа </translation>
    </message>
    <message>
        <location filename="../../models/vodmodel.cpp"/>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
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
<context>
    <name>Zu::NotificationsCollection</name>
    <message>
        <source>NOTIFICATION_ALLOW_PLAY_VIDEO_HEADER</source>
        <translation>Запрещено настройками профиля</translation>
    </message>
    <message>
        <source>NOTIFICATION_ALLOW_PLAY_VIDEO_TEXT</source>
        <translation>Настройки активного профиля не позволяют воспроизводить видео.</translation>
    </message>
    <message>
        <source>NOTIFICATION_ALLOW_PLAY_VIDEO_EXPIRED_HEADER</source>
        <translation>Закончилось время просмотра видео</translation>
    </message>
    <message>
        <source>NOTIFICATION_ALLOW_PLAY_VIDEO_EXPIRED_TEXT</source>
        <translation>Закончилось время просмотра видео, заданное в активном профиле.</translation>
    </message>
    <message>
        <source>ERROR_SAVING_PROFILE_MESSAGE_%1</source>
        <translation>При сохранении профиля возникла ошибка. Будут возвращены последние настройки параметров.
Ответ сервера: %1</translation>
    </message>
    <message>
        <source>QUOTA_ERROR_CAPTION</source>
        <translation>Ограничение</translation>
    </message>
    <message>
        <source>HAVE_NOT_ENOUGH_QUOTA</source>
        <translation>Недостаточная квота.</translation>
    </message>
    <message>
        <source>NO MOVIE AVAILABLE. TRY AGAIN LATER</source>
        <translation>Нет файла для просмотра. Пожалуйста, обратитесь в службу технической поддержки.</translation>
    </message>
    <message>
        <source>NOT_AVAILABLE_SUBSCRIPTION_TEXT</source>
        <translation>Сейчас подписка недоступна.</translation>
    </message>
    <message>
        <source>HDMI_REQUIRED_FOR_WATCHING</source>
        <translation>Возможно, приставка подключена к телевизору через аналоговый вход.
Для просмотра необходимо подключить приставку HDMI-кабелем.</translation>
    </message>
    <message>
        <source>SUBSCRIPTION_FORBIDDEN</source>
        <translation>Управление услугами запрещено настройками профиля. Вы можете изменить их в разделе &quot;Настройки&quot; -&gt; &quot;Управление профилями&quot;.</translation>
    </message>
    <message>
        <source>SELF_BLOCKED_HEADER</source>
        <translation>Добровольная блокировка</translation>
    </message>
    <message>
        <source>ACCOUNT_SELFBLOCKED_TEXT</source>
        <translation>Активна добровольная блокировка, все платные услуги заблокированы.
Для отмены добровольной блокировки отправьте заявку в разделе &quot;Услуги&quot; -&gt; &quot;Прочее&quot; -&gt; &quot;Добровольная блокировка&quot;.</translation>
    </message>
    <message>
        <source>PAYMENT_FAILED_HEADER</source>
        <translation>Платеж не выполнен</translation>
    </message>
    <message>
        <source>PAYMENT_FAILED_STATUS_%1_REQ_STATUS_%2_REQ_NOTE_%3</source>
        <translation>Не удалось совершить платеж.
Статус платежа: %1
Статус запроса: %2
Сообщение об ошибке: %3</translation>
    </message>
    <message>
        <source>PREORDER_SUCCEEDED_%1</source>
        <translation>Предзаказ зарегистрирован. Покупка видео и списание средств произойдет автоматически %1. Вы можете отменить предзаказ до этой даты.</translation>
    </message>
    <message>
        <source>ACCOUNT_BLOCKED_TEXT</source>
        <translation>Сейчас услуга заблокирована.</translation>
    </message>
    <message>
        <source> BLOCK_REASON: %1.</source>
        <translation> Причина блокировки: %1.</translation>
    </message>
    <message>
        <source>ACCOUNT_BLOCKED_HEADER</source>
        <translation>Услуга заблокирована</translation>
    </message>
    <message>
        <source>PREORDER_FAILED_%1_%2</source>
        <translation>Предзаказ недоступен.
Код ошибки: %1
Сообщение от сервера: %2</translation>
    </message>
    <message>
        <source>CONFIGURE</source>
        <translation>Настроить сеть</translation>
    </message>
    <message>
        <source>GROUP_DELETED_HEADER</source>
        <translation>Удаление из группы</translation>
    </message>
    <message>
        <source>STB_DELETED_FROM_GROUP</source>
        <translation>Устройство было удалено из группы. Для завершения подключения устройство будет перезагружено.</translation>
    </message>
    <message>
        <source>CONNECT_DEVICE_HEADER</source>
        <translation>Подключение устройства</translation>
    </message>
    <message>
        <source>GROUP_SUCCESFULLY_CHANGED_%1</source>
        <translation>Устройство %1 успешно добавлено в группу. Для завершения процедуры необходимо применить изменения.</translation>
    </message>
    <message>
        <source>CONFIRMATION_3D</source>
        <translation>Просмотр в 3D</translation>
    </message>
    <message>
        <source>TURN_ON_3D_NOTICE</source>
        <translation>Этот контент доступен в 3D-формате. Для просмотра переключите телевизор в 3D-режим.</translation>
    </message>
    <message>
        <source>TURN_OFF_3D_NOTICE</source>
        <translation>Просмотр в 3D-режиме закончен. Пожалуйста, переключите телевизор в стандартный режим.</translation>
    </message>
    <message>
        <source>NEW_MESSAGE_HEADER</source>
        <translation>Новое сообщение</translation>
    </message>
    <message>
        <source>NEW_MESSAGE_MESSAGE</source>
        <translation>Прочитать сообщение можно в разделе &quot;Моё&quot; —&gt; &quot;Сообщения&quot;. Перейти в раздел?</translation>
    </message>
    <message>
        <source>DISMISS</source>
        <translation>Отложить</translation>
    </message>
    <message>
        <source>NEW_MESSAGE_MESSAGE_ACCESS_LEVEL=%1.</source>
        <translation>Для просмотра сообщения уровень доступа профиля должен быть не ниже %1.</translation>
    </message>
    <message>
        <source>PREORDERED_CONTENT_PURCHASE_ERROR_ACCOUNT_BLOCKED_%1</source>
        <translation>Предзаказ видео %1 недоступен, так как учетная запись заблокирована. Для просмотра видео снимите блокировку и приобретите его в разделе &quot;Видеопрокат&quot;.</translation>
    </message>
    <message>
        <source>PREORDERED_CONTENT_PURCHASE_ERROR_INSUFFICIENT_FUNDS_%1</source>
        <translation>Предзаказ видео %1 недоступен, так как на лицевом счете недостаточно средств. Для просмотра видео пополните баланс и приобретите его в разделе &quot;Видеопрокат&quot;.</translation>
    </message>
    <message>
        <source>PREORDERED_CONTENT_PURCHASE_ERROR_OTHER_%1</source>
        <translation>Предзаказ видео %1 недоступен.</translation>
    </message>
    <message>
        <source>SEASON_PURCHASED_%1</source>
        <translation>Сезон %1 доступен для просмотра.</translation>
    </message>
    <message>
        <source>MOVIE_PURCHASED_%1</source>
        <translation>Фильм %1 доступен для просмотра.</translation>
    </message>
    <message>
        <source>_TO_%1</source>
        <translation> до %1</translation>
    </message>
    <message>
        <source>GOTO_SEASON</source>
        <translation>Перейти к сезону</translation>
    </message>
    <message>
        <source>GOTO_MOVIE</source>
        <translation>Перейти к фильму</translation>
    </message>
    <message>
        <source>CONTENTS_PURCHASED_%1</source>
        <translation>%1 доступны для просмотра.</translation>
    </message>
    <message>
        <source>NEW_EPISODES_%1: %2</source>
        <translation>Появились новые эпизоды %1 %2, которые можно посмотреть уже сейчас!</translation>
    </message>
    <message>
        <source>IN_SERIAL</source>
        <translation>в сериале</translation>
    </message>
    <message>
        <source>IN_SERIALS</source>
        <translation>в сериалах:</translation>
    </message>
    <message>
        <source>NEW_EPISODES_HEADER</source>
        <translation>Новые эпизоды</translation>
    </message>
    <message>
        <source>GOTO_MESSAGES</source>
        <translation>К сообщениям</translation>
    </message>
    <message>
        <source>PREORDER</source>
        <translation>Предзаказ</translation>
    </message>
</context>
<context>
    <name>OrvZuMainWindowModule</name>
    <message>
        <source>TOOLTIP_OK</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>TOOLTIP_PROFILE</source>
        <translation>Профиль</translation>
    </message>
    <message>
        <source>TOOLTIP_RECOMENDATION</source>
        <translation>Рекомендации</translation>
    </message>
    <message>
        <source>TOOLTIP_BACK</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>OrvZuUIMainMenuModel</name>
    <message>
        <source>MAIN_MENU_TV</source>
        <translation>Телевидение</translation>
    </message>
    <message>
        <source>MAIN_MENU_EPG</source>
        <translation>Телегид</translation>
    </message>
    <message>
        <source>MAIN_MENU_VIDEO</source>
        <translation>Видеопрокат</translation>
    </message>
    <message>
        <source>MAIN_MENU_SERVICES</source>
        <translation>Услуги и счёт</translation>
    </message>
    <message>
        <source>MAIN_MENU_INTERNET</source>
        <translation>Интернет-сервисы</translation>
    </message>
    <message>
        <source>MAIN_MENU_MEDIA</source>
        <translation>Медиа</translation>
    </message>
    <message>
        <source>MAIN_MENU_MULTISCREEN</source>
        <translation>Мои устройства</translation>
    </message>
    <message>
        <source>MAIN_MENU_RADIO</source>
        <translation>Радио</translation>
    </message>
    <message>
        <source>MAIN_MENU_SEARCH</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>MAIN_MENU_FAVOURITES</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>MAIN_MENU_KARAOKE</source>
        <translation>Караоке</translation>
    </message>
    <message>
        <source>MAIN_MENU_SETTINGS</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>Zu::ProgramHomeShelves</name>
    <message>
        <source>HOME_SHELF_RECOMMENDED</source>
        <translation>Рекомендуем вам</translation>
    </message>
    <message>
        <source>HOME_SHELF_TOP_RATED</source>
        <translation>Лучшие фильмы</translation>
    </message>
</context>
<context>
    <name>Zu::ServiceSubscriptionBase</name>
    <message>
        <source>SUBSCRIPTION</source>
        <translation>Подписка на услугу</translation>
    </message>
    <message>
        <source>SUBSCRIPTION_REQUEST_MASTER_PROFILE</source>
        <translation>Управление услугами доступно только мастер-профилю.</translation>
    </message>
    <message>
        <source>SUBSCRIPTION_REQUEST_ALREADY_ACCEPTED</source>
        <translation>Запрос на изменение статуса услуги уже отправлен.</translation>
    </message>
    <message>
        <source>RECOMMENDED_SUBSCRIPTION_TEXT</source>
        <translation>Рекомендуем эти пакеты вместо выбранного Вами:</translation>
    </message>
    <message>
        <source>SUBSCRIBE_REQUIRED_BODY_%1_%2</source>
        <translation>Чтобы подключить услугу %1, сначала подключите %2.</translation>
    </message>
    <message>
        <source> OR </source>
        <translation> или </translation>
    </message>
    <message>
        <source>SUBSCRIPTION_REQUEST_CANT_BE_COMPLETED</source>
        <translation>Вы не можете подписаться на эту услугу.</translation>
    </message>
    <message>
        <source>YOU_HAVE_INCOMPATIBLE_SERVICES</source>
        <translation>Услуга несовместима с уже подключенными услугами.</translation>
    </message>
    <message>
        <source>INCOMPATIBLE_SERVICES_%1</source>
        <translation>Услуга несовместима с уже подключенными услугами. Ее подключение приведет к отключению %1.</translation>
    </message>
    <message>
        <source>INCOMPATIBLE_SERVICES_WITH_ENABLED_AUTO_PAYMENT_%1_%2</source>
        <translation>Услуга несовместима с уже подключенными услугами. Ее подключение приведет к отключению: %1. Возврат денежных средств за оставшиеся дни оплаченного периода не производится. Правила автоплатежей для услуг %2 будут удалены.
Продолжить?</translation>
    </message>
    <message>
        <source> (PAID_TO_%1)</source>
        <translation> (оплачена до %1)</translation>
    </message>
</context>
<context>
    <name>Zu::ServiceSubscription</name>
    <message>
        <source>SUBSRCIBE_ON_INFO</source>
        <translation>Добавить услугу?</translation>
    </message>
    <message>
        <source>PAYMENT_HEADER</source>
        <translation>Оплата</translation>
    </message>
    <message>
        <source>NOT_AVAILABLE_SUBSCRIPTION_TEXT</source>
        <translation>Сейчас подписка недоступна.</translation>
    </message>
    <message>
        <source>OFFER_SUBSCRIBE_BY_CARD_%1_%2_%3</source>
        <translation>Периодические платежи с зарегистрированной карты за "%1" в размере %2 будут автоматически производиться раз в %3. Отключить автоплатеж Вы можете в разделе "Управление услугами" -&gt; "Подключено/Подписка".</translation>
    </message>
</context>
<context>
    <name>Zu::ServiceSubscriptionFromMessage</name>
    <message>
        <source>DEFAULT_CONFIRMATION_TEXT</source>
        <translation>Контент будет приобретен.
Продолжить?</translation>
    </message>
    <message>
        <source>OFFER_WARNING_TEXT</source>
        <translation>При нажатии кнопки "Подтвердить" Вы принимаете условия договора-оферты</translation>
    </message>
    <message>
        <source>READ_OFFER</source>
        <translation>Прочитать оферту</translation>
    </message>
</context>
<context>
    <name>Zu::BonusServiceSubscription</name>
    <message>
        <source>BONUS_SUBSCRIPTION. INFO_LOADING...</source>
        <translation>Если Вы не подадите заявку на отключение, в конце расчетного периода будет продлена подписка на подключенную за бонусы услугу, при этом со счета будет списана соответствующая сумма. Подробное описание загружается...</translation>
    </message>
</context>
<context>
    <name>Zu::ServiceUnsubscription</name>
    <message>
        <source>SUBSCRIPTION</source>
        <translation>Подписка на услугу</translation>
    </message>
    <message>
        <source>REQUEST_CANT_BE_COMPLETED</source>
        <translation>Вы не можете отписаться от этой услуги.</translation>
    </message>
    <message>
        <source>BONUS_SUBSRCIBE_OFF_INFO_%1_%2</source>
        <translation>
Услуга %1 будет отключена %2. Перерасчет бонусов при досрочной подаче заявки на отключение не производится.

Отправить заявку на отключение?</translation>
    </message>
    <message>
        <source>SUBSRCIBE_OFF_WITH_AUTOPAYMENT_%1_%2</source>
        <translation>Услуга "%1" оплачена до %2. Возврат денежных средств за оставшиеся дни оплаченного периода не производится. Отключить услугу?</translation>
    </message>
    <message>
        <source>SUBSRCIBE_OFF_INFO</source>
        <translation>Отключить услугу?</translation>
    </message>
    <message>
        <source>RECOMMENDED_UNSUBSCRIPTION_TEXT</source>
        <translation>Рекомендуем подписаться на эти пакеты:</translation>
    </message>
    <message>
        <source>UNSUBSCRIBE_REQUIRED_BODY_%1</source>
        <translation>Чтобы отключить эту услугу, сначала отключите %1.</translation>
    </message>
    <message>
        <source>UNSUBSCRIBE_PARENT_%1</source>
        <translation>Услуга может быть отключена только вместе с "%1". Перейти к основной услуге, чтобы отключить ее?</translation>
    </message>
    <message>
        <source>CAN'T_UNSUBSCRIBE_DEPENDANT</source>
        <translation>Эта услуга не может быть отключена отдельно, поскольку является зависимой.</translation>
    </message>
</context>
<context>
    <name>Zu::ChannelSubscribeAndPlayOperation</name>
    <message>
        <source>SUBSCRIPTION_PROCESSED_PLAY_CHANNEL_%1</source>
        <translation>Ваша заявка обработана. Канал "%1" доступен для просмотра.</translation>
    </message>
    <message>
        <source>GO_TO_CHANNEL</source>
        <translation>Включить канал</translation>
    </message>
</context>
<context>
    <name>Zu::MurlaAuthorization</name>
    <message>
        <source>DELETE_CARD</source>
        <translation>После авторизации зарегистрированная банковская карта будет удалена, услуги будут оплачиваться с лицевого счета.</translation>
    </message>
    <message>
        <source>DISABLE_AUTO_PAYMENTS_%1</source>
        <translation>Для услуг включен автоплатеж:%1
После авторизации автоплатежи будут отключены, а услуги на устройстве, авторизованном учетной записью портала, будут оплачиваться с баланса лицевого счета.</translation>
    </message>
    <message>
        <source>AUTHORIZE</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>HEADER</source>
        <translation>Вход с учетной записью портала</translation>
    </message>
    <message>
        <source>INVALID_EMAIL</source>
        <translation>Вы ввели недопустимый адрес электронной почты.</translation>
    </message>
    <message>
        <source>LOGIN_EMAIL</source>
        <translation>Электронная почта</translation>
    </message>
    <message>
        <source>OTHER_ERROR</source>
        <translation>Ошибка авторизации</translation>
    </message>
    <message>
        <source>OTHER_ERROR_TEXT_%1_%2_%3</source>
        <translation>Сейчас невозможно авторизоваться под учетной записью %1. Произошла ошибка: %2, %3. Пожалуйста, попробуйте позднее.</translation>
    </message>
    <message>
        <source>CONGRATULATE</source>
        <translation>Поздравляем!</translation>
    </message>
    <message>
        <source>MURLA_BIND_SUCCESS_%1</source>
        <translation>Приставка привязана к учетной записи %1 и будет перезагружена.</translation>
    </message>
</context>
<context>
    <name>Zu::MurlaOffer</name>
    <message>
        <source>PAYMENT_OPTIONS</source>
        <translation>Варианты оплаты</translation>
    </message>
    <message>
        <source>PAYMENT_OPTIONS_TEXT_%1</source>
        <translation>Купить "%1", используя:</translation>
    </message>
    <message>
        <source>BANK_CARD</source>
        <translation>Банковская карта</translation>
    </message>
    <message>
        <source>PERSONAL_ACCOUNT</source>
        <translation>Лицевой счет</translation>
    </message>
    <message>
        <source>OFFER_AUTHORIZE</source>
        <translation>Чтобы оплачивать с баланса лицевого счета, войдите с учетной записью портала. Ее можно создать на портале с компьютера.</translation>
    </message>
    <message>
        <source>LOGIN</source>
        <translation>Войти</translation>
    </message>
</context>
<context>
    <name>Zu::CardPayments::CardRegistration</name>
    <message>
        <source>CARD_REGISTRATION</source>
        <translation>Регистрация банковской карты</translation>
    </message>
    <message>
        <source>OFFER_REGISTRATION</source>
        <translation>Чтобы совершать покупки, Вам необходимо зарегистрировать банковскую карту. Также это позволит настроить автоматическую оплату периодических услуг (например, пакетов телеканалов) и избавит от необходимости вводить данные каждый раз при покупке фильмов.</translation>
    </message>
    <message>
        <source>START_REGISTRATION</source>
        <translation>Начать регистрацию</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>Зарегистрировать</translation>
    </message>
    <message>
        <source>CARD_ENTERED_PER_PAYMENT</source>
        <translation>Данные банковской карты не хранятся на приставке: их нужно вводить при каждой оплате, когда Вы покупаете фильм или подключаете услугу.</translation>
    </message>
</context>
<context>
    <name>Zu::CardPayments::CardDeletion</name>
    <message>
        <source>CARD_DELETION</source>
        <translation>Удаление банковской карты</translation>
    </message>
    <message>
        <source>OFFER_DELETION</source>
        <translation>Эта карта используется для автоматической оплаты услуг. Чтобы отвязать карту, нажмите кнопку "Удалить".</translation>
    </message>
    <message>
        <source>CONFIRM_DELETION</source>
        <translation>Все связанные с картой правила автоплатежей будут удалены. Удалить карту?</translation>
    </message>
</context>
<context>
    <name>Zu::CardPayments::AutoPaymentActivation</name>
    <message>
        <source>AUTO_PAYMENT_TEXT_%1_%2_%3_%4</source>
        <translation>Будет задано правило автоматической оплаты услуги "%1" с параметрами: дата списания %2, сумма %3, карта списания %4.</translation>
    </message>
    <message>
        <source>AUTO_PAYMENT_HEADER</source>
        <translation>Подключение автоплатежа</translation>
    </message>
    <message>
        <source>ENABLE_AUTO_PAYMENT</source>
        <translation>Активировать правило</translation>
    </message>
</context>
<context>
    <name>Zu::CardPayments::AutoPaymentsOffer</name>
    <message>
        <source>ALSO</source>
        <translation> также</translation>
    </message>
    <message>
        <source>AUTO_PAYMENTS_TEXT_%1_%2</source>
        <translation>Сейчас у Вас %1 подключены следующие пакеты и услуги с ежемесячной оплатой: %2.
Чтобы автоматически оплачивать эти услуги, нажмите кнопку "Подключить автоплатеж".</translation>
    </message>
    <message>
        <source>AUTO_PAYMENTS_HEADER</source>
        <translation>Подключение автоплатежа</translation>
    </message>
    <message>
        <source>ENABLE_AUTO_PAYMENT</source>
        <translation>Активировать правило</translation>
    </message>
</context>
<context>
    <name>Zu::CardPayments::ExpiredServicesResubscription</name>
    <message>
        <source>OFFER_RESUBSCRIBE_SERVICES_%1</source>
        <translation>Подписка на услуги %1 не была продлена, так как в день очередного платежа не удалось установить связь с Вашей ТВ-приставкой. Продлить подписку на %1 с сегодняшнего дня?</translation>
    </message>
</context>
<context>
    <name>Zu::CardPayments::ServiceWithChangedPriceResubscription</name>
    <message>
        <source>SERVICE_RESUBSCRIPTION_%1_%2</source>
        <translation>Абонентская плата за "%1" составит %2. Нажимая кнопку "Принять", Вы соглашаетесь с новыми условиями тарификации. Чтобы отказаться от новых условий тарификации и отключить автоплатеж, нажмите кнопку "Отказаться".</translation>
    </message>
    <message>
        <source>ACCEPT</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>REFUSE</source>
        <translation>Отказаться</translation>
    </message>
</context>
<context>
    <name>Zu::VodPurchaseBase</name>
    <message>
        <source>PURCHASE_IS_BEING_CHECKED</source>
        <translation>Покупка проверяется. Пожалуйста, повторите через минуту.</translation>
    </message>
</context>
<context>
    <name>Zu::VodPurchaseByCard</name>
    <message>
        <source>CARD_PAYMENT</source>
        <translation>Оплата банковской картой</translation>
    </message>
    <message>
        <source>PURCHASE_VOD_%1_%2_%3</source>
        <translation>Списать %1 с карты %2 за "%3"?</translation>
    </message>
    <message>
        <source>OPERATION_SUCCEFULL</source>
        <translation>Операция завершена успешно</translation>
    </message>
    <message>
        <source>PAYMENT_AMOUNT_%1_ACCEPTED. %2_AVAIL_FOR_VIEW</source>
        <translation>Платеж на сумму %1 успешно совершен. "%2" доступен для просмотра.</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>Смотреть</translation>
    </message>
</context>
<context>
    <name>Zu::DelayedVodPurchaseByCard</name>
    <message>
        <source>MOVIE_SUCCESSFULLY_PURCHASED</source>
        <translation>Фильм успешно куплен</translation>
    </message>
</context>
<context>
    <name>OrvZuProgramActionController</name>
    <message>
        <source>NEW_REMINDER</source>
        <translation>Напоминание</translation>
    </message>
    <message>
        <source>NEW_REMINDER_TEXT</source>
        <translation>Мы напомним вам о начале передачи.</translation>
    </message>
    <message>
        <source>RECORD_BUNDLE_HEADER</source>
        <translation>Запись сериала</translation>
    </message>
    <message>
        <source>RECORD_BUNDLE_MESSAGE</source>
        <translation>Эта серия уже закончилась: будут записаны следующие серии.</translation>
    </message>
    <message>
        <source>RECORD_DESTINATION_HEADER</source>
        <translation>Запись передачи</translation>
    </message>
    <message>
        <source>RECORD_DESTINATION_TEXT</source>
        <translation>Куда записать передачу?</translation>
    </message>
    <message>
        <source>RECORD_LPVR</source>
        <translation>На жёсткий диск</translation>
    </message>
    <message>
        <source>RECORD_NPVR</source>
        <translation>В сетевой архив</translation>
    </message>
    <message>
        <source>REC_PROGRAM_ERASE_HEADER</source>
        <translation>Удаление записи</translation>
    </message>
    <message>
        <source>REC_PROGRAM_NOT_ERASE</source>
        <translation>Нельзя удалить запись, которая сейчас воспроизводится.</translation>
    </message>
</context>
<context>
    <name>OrvZuServiceCardController</name>
    <message>
        <source>CHANNEL_SELECTOR_HEADER</source>
        <translation>Выберите канал для проверки</translation>
    </message>
    <message>
        <source>SUBSCRIPTION</source>
        <translation>Подписка на услугу</translation>
    </message>
    <message>
        <source>NOT_ENOUGH_BONUSES_TO_SUBSCRIBE_%1</source>
        <translation>Бонусов недостаточно для подписки на услугу «%1». Подписаться за деньги?</translation>
    </message>
    <message>
        <source>SUBSCRIBE_FOR_MONEY</source>
        <translation>Подписаться за деньги</translation>
    </message>
    <message>
        <source>TRY_LATER</source>
        <translation>Попробовать позже</translation>
    </message>
</context>
<context>
    <name>OrvSerialFrameController</name>
    <message>
        <source>SERIALS</source>
        <translation>Сериалы</translation>
    </message>
    <message>
        <source>SEASONS</source>
        <translation>Сезоны</translation>
    </message>
    <message>
        <source>EPISODES</source>
        <translation>Эпизоды</translation>
    </message>
</context>
<context>
    <name>OrvPlayerSettingsModel</name>
    <message>
        <source>SOUNDTRACKS</source>
        <translation>Звуковые дорожки</translation>
    </message>
    <message>
        <source>SUBTITLES</source>
        <translation>Субтитры</translation>
    </message>
    <message>
        <source>CHANNEL_QUALITY</source>
        <translation>Качество канала</translation>
    </message>
    <message>
        <source>STEREO_MODES</source>
        <translation>Режим 3D</translation>
    </message>
    <message>
        <source>NOSUBTITLES</source>
        <translation>Без субтитров</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>LANG_QAA</source>
        <translation>Оригинальный</translation>
    </message>
    <message>
        <source>TITLES%1</source>
        <translation>Субтитры%1</translation>
    </message>
    <message>
        <source>TRACK%1</source>
        <translation>Дорожка%1</translation>
    </message>
    <message>
        <source>TURN_OFF</source>
        <translation>Выключить</translation>
    </message>
    <message>
        <source>SIDE_BY_SIDE</source>
        <translation>Горизонтальная стереопара</translation>
    </message>
    <message>
        <source>TOP_BOTTOM</source>
        <translation>Вертикальная стереопара</translation>
    </message>
    <message>
        <source>LOW_QUALITY</source>
        <translation>Хорошее качество</translation>
    </message>
    <message>
        <source>HIGH_QUALITY</source>
        <translation>Отличное качество</translation>
    </message>
</context>
<context>
    <name>Zu::BasePlaybackModule</name>
    <message>
        <source>INSUFFICIENT_NETWORK_SPEED_HEADER</source>
        <translation>Воспроизведение невозможно</translation>
    </message>
    <message>
        <source>INSUFFICIENT_NETWORK_SPEED_TEXT</source>
        <translation>Пропускная способность вашего сетевого подключения не позволяет смотреть этот контент.</translation>
    </message>
    <message>
        <source>STREAM_BANDWIDTH_REDUCED_HEADER</source>
        <translation>Качество потока снижено</translation>
    </message>
    <message>
        <source>STREAM_BANDWIDTH_REDUCED_TEXT</source>
        <translation>Качество потока снижено из-за недостаточной скорости вашего интернет-подключения</translation>
    </message>
    <message>
        <source>STREAM_BANDWIDTH_INCREASED_HEADER</source>
        <translation>Качество потока повышено</translation>
    </message>
    <message>
        <source>STREAM_BANDWIDTH_INCREASED_TEXT</source>
        <translation>Качество потока повышено: скорости вашего интернет-подключения достаточно</translation>
    </message>
</context>
<context>
    <name>OrvZuUIDialogs</name>
    <message>
        <source>NO_PAUSELIVE_AVALIABLE</source>
        <translation>Пауза прямого эфира</translation>
    </message>
    <message>
        <source>PAUSELIVE_REQUIRED_UPGRADE</source>
        <translation>Смотреть прошедшие передачи можно, если улучшить услугу «Управление просмотром». Перейти к услуге «Управление просмотром» сейчас?</translation>
    </message>
    <message>
        <source>NO_PAUSELIVE_AVALIABLE_BUT_POSSIBLE_MESSAGE</source>
        <translation>Смотреть прошедшие передачи можно, если подключить услугу «Управление просмотром». Перейти к услуге «Управление просмотром» сейчас?</translation>
    </message>
    <message>
        <source>PIN_DIALOG_HEADER</source>
        <translation>Введите PIN-код</translation>
    </message>
    <message>
        <source>RCU_COUNTDOWN_HEADER</source>
        <translation>Пульт подключён</translation>
    </message>
    <message>
        <source>RCU_COUNTDOWN_TEXT</source>
        <translation>Нажмите OK на новом пульте, чтобы оставить его. Иначе настройка будет отменена.</translation>
    </message>
    <message>
        <source>LOGIN</source>
        <translation>Логин (номер лицевого счёта)</translation>
    </message>
    <message>
        <source>PASSWORD</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>NOT_ENOUGH_BALANCE_FOR_PURCHASE</source>
        <translation>На Вашем счёте недостаточно средств для покупки. Пополните счёт.</translation>
    </message>
    <message>
        <source>PURCHASE_PRICE_%1_ABOVE_BALANCE_%2</source>
        <translation>Покупка стоит %1, а на Вашем счёте %2 — пополните счёт, чтобы купить.</translation>
    </message>
    <message>
        <source>TOP_UP_ACCOUNT</source>
        <translation>Пополнить счёт</translation>
    </message>
    <message>
        <source>NOT_ENOUGH_BONUSES_FOR_PURCHASE</source>
        <translation>Для покупки недостаточно бонусов.</translation>
    </message>
    <message>
        <source>OFFER_BONUS_PROGRAM</source>
        <translation>Подключитесь к бонусной программе и оплачивайте покупки бонусами.</translation>
    </message>
    <message>
        <source>BONUS_BALANCE_%1_IS_NOT_ENOUGH_TO_PURCHASE_%2</source>
        <translation>На Вашем бонусном счёте %1 бонусов — этого недостаточно для покупки «%2».</translation>
    </message>
    <message>
        <source>DEFAULT_PIN</source>
        <translation>Если PIN-код не менялся, используйте код из договора.</translation>
    </message>
    <message>
        <source>BONUS_PROGRAM_NAME</source>
        <translation>Бонусная программа</translation>
    </message>
    <message>
        <source>MORE</source>
        <translation>Подробнее</translation>
    </message>
</context>
<context>
    <name>ZuTvQualityController</name>
    <message>
        <source>START_TEST_HEADER_%1_SEC</source>
        <translation>Проверка качества (%1 сек.)</translation>
    </message>
    <message>
        <source>START_TEST_TEXT</source>
        <translation>По окончании вы получите результат проверки. Прервать проверку можно кнопкой «Назад».</translation>
    </message>
    <message>
        <source>RESULT_TEST_HEADER</source>
        <translation>Результат проверки</translation>
    </message>
    <message>
        <source>RESULT_TEST_BAD</source>
        <translation>Качества вашей линии связи недостаточно для просмотра каналов.</translation>
    </message>
    <message>
        <source>RESULT_TEST_GOOD</source>
        <translation>У вас есть техническая возможность смотреть каналы.</translation>
    </message>
    <message>
        <source>TEST_ERROR</source>
        <translation>Ошибка проверки</translation>
    </message>
    <message>
        <source>NO_MULTICAST_STREAM</source>
        <translation>Проверка невозможна: нет потока канала.</translation>
    </message>
    <message>
        <source>BAD_QUALITY_HEADER</source>
        <translation>Качество ТВ недостаточное</translation>
    </message>
    <message>
        <source>BAD_QUALITY_DIALOG_TEXT</source>
        <translation>Сейчас качество канала не очень хорошее.
Рекомендуем попробовать позже.
Отключить это сообщение можно в меню Настройки - Мои настройки - Контроль качества.</translation>
    </message>
    <message>
        <source>BAD_QUALITY_TOOLTIP_TEXT</source>
        <translation>В вещании возникли неполадки. Попробуйте позже.
Отключить это сообщение можно в меню Настройки - Мои настройки - Контроль качества.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>Zu::MoviePurchase</name>
    <message>
        <source>PURCHASE_UNAVAILIBLE_NO_USAGE_RULES</source>
        <translation>Для этого фильма не найдено правило покупки. Пожалуйста, обратитесь в службу технической поддержки.</translation>
    </message>
    <message>
        <source>MOVIE_PURCHASE_HEADER</source>
        <translation>Аренда фильма</translation>
    </message>
    <message>
        <source>MOVIE_PURCHASE_MESSAGE_TEXT_MOVIENAME%1DURATION%2PRICE%3</source>
        <translation>Вы собираетесь арендовать "%1". Фильм будет доступен для просмотра в течение %2, стоимость аренды составит %3.</translation>
    </message>
    <message>
        <source>MOVIE_EST_PURCHASE_HEADER</source>
        <translation>Покупка фильма</translation>
    </message>
    <message>
        <source>MOVIE_EST_PURCHASE_TEXT_MOVIE_%1_PRICE_%2</source>
        <translation>Вы собираетесь приобрести "%1" за %2.</translation>
    </message>
</context>
<context>
    <name>Zu::SeasonPurchase</name>
    <message>
        <source>SEASON_PURCHASE_HEADER</source>
        <translation>Аренда сезона</translation>
    </message>
    <message>
        <source>SEASON_PURCHASE_MESSAGE_TEXT_SEASONNAME%1DURATION%2PRICE%3</source>
        <translation>Вы собираетесь арендовать: "%1" за %3.
Сезон будет доступен для просмотра в течение %2.</translation>
    </message>
    <message>
        <source>RENT</source>
        <translation>Арендовать</translation>
    </message>
    <message>
        <source>SEASON_EST_PURCHASE_HEADER</source>
        <translation>Покупка сезона</translation>
    </message>
    <message>
        <source>SEASON_EST_PURCHASE_TEXT_SEASON_%1_PRICE_%2</source>
        <translation>Вы собираетесь приобрести "%1" за %2.</translation>
    </message>
    <message>
        <source>PURCHASE</source>
        <translation>Купить</translation>
    </message>
</context>
<context>
    <name>Zu::FranchisePurchase</name>
    <message>
        <source>RENT_HEADER</source>
        <translation>Аренда пакета видео</translation>
    </message>
    <message>
        <source>PURCHASE_HEADER</source>
        <translation>Покупка пакета видео</translation>
    </message>
    <message>
        <source>RENT</source>
        <translation>Арендовать</translation>
    </message>
    <message>
        <source>PURCHASE</source>
        <translation>Купить</translation>
    </message>
    <message>
        <source>FRANCHISE_RENTED</source>
        <translation>Пакет видео арендован</translation>
    </message>
    <message>
        <source>FRANCHISE_PURCHASED</source>
        <translation>Пакет видео куплен</translation>
    </message>
</context>
<context>
    <name>Zu::MultiScreenView</name>
    <message>
        <source>DEVICE_SETTINGS_LOGIN_HEADER</source>
        <translation>Номер активации</translation>
    </message>
    <message>
        <source>DEVICE_SETTINGS_PASSWORD_HEADER</source>
        <translation>Код активации</translation>
    </message>
</context>
<context>
    <name>Zu::MultiScreenListWidget</name>
    <message>
        <source>MY_DEVICES</source>
        <translation>Устройства вашего аккаунта</translation>
    </message>
</context>
<context>
    <name>Zu::MurlaLogoutWindow</name>
    <message>
        <source>MURLA_ACCOUNT</source>
        <translation>Аккаунт Murla</translation>
    </message>
    <message>
        <source>VIEW_DEVICES</source>
        <translation>Мои устройства</translation>
    </message>
    <message>
        <source>VIEW_PURCHASES</source>
        <translation>Мои покупки</translation>
    </message>
    <message>
        <source>MURLA_LOGOUT</source>
        <translation>Выйти из аккаунта Murla</translation>
    </message>
</context>
<context>
    <name>Zu::MurlaWindow</name>
    <message>
        <source>MURLA_ACCOUNT</source>
        <translation>Аккаунт Murla</translation>
    </message>
    <message>
        <source>MURLA_DESCRIPTION</source>
        <translation>Привяжите аккаунт Murla к приставке, чтобы смотреть свои покупки на ней и на других устройствах.</translation>
    </message>
    <message>
        <source>MURLA_AUTHORIZATION</source>
        <translation>Войти</translation>
    </message>
</context>
<context>
    <name>Zu::TownSelectModule</name>
    <message>
        <source>CITY_SELECTOR_HEADER</source>
        <translation>ВЫБЕРИТЕ ВАШ ГОРОД</translation>
    </message>
    <message>
        <source>NO_TOWNS</source>
        <translation>Список городов пока пуст. Попробуйте позже.</translation>
    </message>
</context>
<context>
    <name>Zu::ChannelPackagesModule</name>
    <message>
        <source>HEADER_TEXT</source>
        <translation>Пакеты с этим каналом</translation>
    </message>
    <message>
        <source>INFO_TEXT_%1</source>
        <translation>Канал «%1» входит в эти пакеты. Выберите пакет, чтобы подключить его.</translation>
    </message>
</context>
<context>
    <name>Zu::RecommendedServicesModule</name>
    <message>
        <source>HEADER_TEXT</source>
        <translation>Рекомендуем подключить</translation>
    </message>
</context>
<context>
    <name>Zu::RecommendedServicesModel</name>
    <message>
        <source>CONTINUE_SUBSCRIPTION_%1</source>
        <translation>Продолжить подключение «%1»</translation>
    </message>
</context>
<context>
    <name>Zu::LocationModule</name>
    <message>
        <source>MRF_SELECTION</source>
        <translation>ВЫБОР ФИЛИАЛА</translation>
    </message>
    <message>
        <source>LOCATION_SELECTION</source>
        <translation>ВЫБОР МЕСТОПОЛОЖЕНИЯ</translation>
    </message>
    <message>
        <source>MRF_INFO_TEXT_%1</source>
        <translation>Сейчас выбран филиал «%1». Выберите филиал, затем местоположение.</translation>
    </message>
    <message>
        <source>LOCATION_INFO_TEXT_%1</source>
        <translation>Филиал «%1». Выберите ваше местоположение; стрелка влево — к списку филиалов.</translation>
    </message>
    <message>
        <source>CONFIRM_CHANGE_LOCATION</source>
        <translation>Сменить местоположение приставки? После смены она перезагрузится.</translation>
    </message>
</context>
<context>
    <name>ArbitraryCardPaymentModule</name>
    <message>
        <source>VALIDATION_FAILED_HEADER</source>
        <translation>Проверьте данные карты</translation>
    </message>
    <message>
        <source>WRONG_CARD_NUMBER</source>
        <translation>Номер карты должен состоять из 16 цифр.</translation>
    </message>
    <message>
        <source>WRONG_MONTH</source>
        <translation>Месяц срока действия — число от 01 до 12.</translation>
    </message>
    <message>
        <source>WRONG_YEAR</source>
        <translation>Год срока действия — две последние цифры года, например 29.</translation>
    </message>
    <message>
        <source>WRONG_CVV</source>
        <translation>Код CVC — три цифры с оборота карты.</translation>
    </message>
</context>
<context>
    <name>Zu::ArbitraryCardPaymentModule</name>
    <message>
        <source>CARD_INFO_TIMEOUT</source>
        <translation>Данные карты не введены за 15 минут. Оплата отменена.</translation>
    </message>
    <message>
        <source>PAYMENT_SERVICE_UNAVAILABLE</source>
        <translation>Оплата картой сейчас недоступна. Попробуйте позже.</translation>
    </message>
</context>
<context>
    <name>Zu::ArbitraryCardPaymentWindow</name>
    <message>
        <source>HEADER_LABEL</source>
        <translation>Оплата банковской картой</translation>
    </message>
    <message>
        <source>FRONT_HEADER_LABEL</source>
        <translation>Лицевая сторона</translation>
    </message>
    <message>
        <source>BACK_HEADER_LABEL</source>
        <translation>Оборотная сторона</translation>
    </message>
    <message>
        <source>CARD_NUMBER_LABEL</source>
        <translation>Номер карты</translation>
    </message>
    <message>
        <source>EXPIRATION_DATE_LABEL</source>
        <translation>Срок действия</translation>
    </message>
    <message>
        <source>CVC_LABEL</source>
        <translation>CVC2/CVV2</translation>
    </message>
    <message>
        <source>CVC_DESCRIPTION</source>
        <translation>Три последние цифры на полосе для подписи</translation>
    </message>
</context>
<context>
    <name>Zu::CardPaymentModule</name>
    <message>
        <source>AMOUNT_INPUT_INFO_%1</source>
        <translation>Введите сумму пополнения лицевого счёта %1в рублях, от 5 до 10 000.</translation>
    </message>
    <message>
        <source>SMS_CONFIRMATION_HEADER</source>
        <translation>Подтверждение оплаты</translation>
    </message>
    <message>
        <source>SMS_CONFIRMATION_INFO_%1</source>
        <translation>Введите код из SMS, чтобы подтвердить оплату на %1.</translation>
    </message>
    <message>
        <source>SMS_CONFIRMATION_INFO</source>
        <translation>Введите код из SMS, чтобы подтвердить оплату.</translation>
    </message>
</context>
<context>
    <name>CardPaymentModule</name>
    <message>
        <source>PAYMENT_ACCEPTED_HEADER</source>
        <translation>Оплата принята</translation>
    </message>
    <message>
        <source>PAYMENT_%1_ACCEPTED_TEXT</source>
        <translation>Счёт пополнен на %1.</translation>
    </message>
    <message>
        <source>PAYMENT_ABANDONED_HEADER</source>
        <translation>Оплата отменена</translation>
    </message>
    <message>
        <source>PAYMENT_ABANDONED_TEXT</source>
        <translation>Оплата не завершена. Деньги не списаны.</translation>
    </message>
    <message>
        <source>PAYMENT_DENIED_HEADER</source>
        <translation>Оплата отклонена</translation>
    </message>
    <message>
        <source>PAYMENT_DENIED_TEXT</source>
        <translation>Платёжная система отклонила оплату. Проверьте данные и попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>PAYMENT_HANGED_HEADER</source>
        <translation>Оплата обрабатывается</translation>
    </message>
    <message>
        <source>PAYMENT_HANGED_TEXT_LAST_STATUS_%1</source>
        <translation>Оплата ещё не завершена (статус %1). Деньги поступят на счёт, как только платёжная система её проведёт.</translation>
    </message>
    <message>
        <source>PAYMENT_ERROR_HEADER</source>
        <translation>Ошибка оплаты</translation>
    </message>
    <message>
        <source>PAYMENT_ERROR_TEXT. CODE %1 DESCR %2</source>
        <translation>Не удалось провести оплату. Код %1: %2</translation>
    </message>
</context>
<context>
    <name>Zu::ReplenishAccountByArbCardModule</name>
    <message>
        <source>AMOUNT_INPUT_INFO_%1</source>
        <translation>Введите сумму пополнения лицевого счёта %1в рублях, от 5 до 10 000. Оплата любой банковской картой.</translation>
    </message>
    <message>
        <source>PAYMENT_ERROR_HEADER</source>
        <translation>Ошибка оплаты</translation>
    </message>
    <message>
        <source>PAYMENT_ERROR_TEXT. CODE %1 DESCR %2</source>
        <translation>Не удалось создать платёж. Код %1: %2</translation>
    </message>
    <message>
        <source>PAYMENT_ACCEPTED_HEADER</source>
        <translation>Оплата принята</translation>
    </message>
    <message>
        <source>PAYMENT_%1_ACCEPTED_TEXT</source>
        <translation>Счёт пополнен на %1.</translation>
    </message>
    <message>
        <source>PAYMENT_FAILED_STATUS_%1_REQ_STATUS_%2_REQ_NOTE_%3</source>
        <translation>Банк не провёл оплату (статус %1, код %2). %3</translation>
    </message>
</context>
<context>
    <name>OrvZuVideoPlaybackInfoWidget</name>
    <message>
        <source>Movie rent expired in about %1 h - %2</source>
        <translation>Аренда фильма закончится через %1 ч. – %2</translation>
    </message>
</context>
<context>
    <name>OrvZuPlayerWidget</name>
    <message>
        <source>Record: (- %1)</source>
        <translation>Запись: (- %1)</translation>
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
        <translation>Настройки</translation>
    </message>
</context>
<!-- The shelf of recommended movies over the picture. -->
<context>
    <name>RecommendedMoviesWidget</name>
    <message>
        <source>RECOMMENDS</source>
        <translation>Рекомендуем</translation>
    </message>
    <message>
        <source>PRESS ON CHANNELS BUTTONS</source>
        <translation>Нажмите кнопки каналов</translation>
    </message>
    <message>
        <source>FOR MOVE TO LIST AND SELECT A MOVIE</source>
        <translation>чтобы перейти к списку и выбрать фильм</translation>
    </message>
    <message>
        <source>PRESS ON</source>
        <translation>Нажмите</translation>
    </message>
    <message>
        <source>FOR MOVE TO LIST</source>
        <translation>чтобы перейти к списку</translation>
    </message>
    <message>
        <source>TO THE LIST</source>
        <translation>к списку</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>или</translation>
    </message>
    <message>
        <source>NO_RECOMMENDATIONS</source>
        <translation>Рекомендаций пока нет</translation>
    </message>
</context>
<!-- The home screen's profile choice. -->
<context>
    <name>OrvZuUserProfileWindow</name>
    <message>
        <source>PROFILE_HEADER</source>
        <translation>Выберите профиль</translation>
    </message>
</context>
<context>
    <name>OrvZuFileBrowserModule</name>
    <message>
        <source>MODULE_HEADER</source>
        <translation>USB-устройства</translation>
    </message>
    <message>
        <source>INFOTEXT_NO_USB_DEVICES</source>
        <translation>Ни одно USB-устройство не подключено.

В этом разделе автоматически появляются подключенные USB-устройства.</translation>
    </message>
    <message>
        <source>UNSUPPORTED_FILE_CAPTION</source>
        <translation>Работа с локальными файлами</translation>
    </message>
    <message>
        <source>UNSUPPORTED_FILE_TEXT</source>
        <translation>Этот формат медиафайла не поддерживается.</translation>
    </message>
    <message>
        <source>UGC_UPLOAD_FILE_CAPTION</source>
        <translation>Файл с flash-карты</translation>
    </message>
    <message>
        <source>FILE %1 HAS_NOT_BEEN_UPLOADED. RESUME?</source>
        <translation>Файл %1 не был загружен. Повторить попытку?</translation>
    </message>
    <message>
        <source>RENEW</source>
        <translation>Перезагрузить</translation>
    </message>
    <message>
        <source>FILE %1 UPLOADED_NOW</source>
        <translation>Файл %1 загружается...</translation>
    </message>
    <message>
        <source>UGC_ACTION_CAPTION</source>
        <translation>Файл с flash-карты</translation>
    </message>
    <message>
        <source>SELECT_ACTION_FOR_UGC %1</source>
        <translation>Для воспроизведения файла %1 нажмите кнопку &quot;Старт&quot;. Для копирования файла на диск нажмите кнопку &quot;На диск&quot;.</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>COPY_TO_HDD</source>
        <translation>На диск</translation>
    </message>
    <message>
        <source>UGC_UPLOAD_FILE_SUCCESS_CAPTION</source>
        <translation>Файл успешно добавлен</translation>
    </message>
    <message>
        <source>UGC_UPLOAD_FILE_SUCCESS_TEXT</source>
        <translation>Свое видео и статус его обработки можно найти в разделе &quot;Моё&quot;.</translation>
    </message>
    <message>
        <source>UGC_UPLOAD_FILE_ERROR_CAPTION</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>UGC_IMPORT_FILE_SUCCESS_CAPTION</source>
        <translation>Файл успешно добавлен</translation>
    </message>
    <message>
        <source>UGC_IMPORT_FILE_SUCCESS_TEXT</source>
        <translation>Свое видео и статус его обработки можно найти в разделе &quot;Моё&quot;.</translation>
    </message>
    <message>
        <source>UGC_IMPORT_FILE_ERROR_CAPTION</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>LOCAL_UGC_IMPORT_ERROR</source>
        <translation>Невозможно добавить файл.</translation>
    </message>
</context>
<context>
    <name>OrvZuFileInfoWidget</name>
    <message>
        <source>FILE_SIZE</source>
        <translation>Размер файла:</translation>
    </message>
    <message>
        <source>IMAGE_SIZE</source>
        <translation>Размер изображения:</translation>
    </message>
    <message>
        <source>FILE_CREATIONDATE</source>
        <translation>Дата создания:</translation>
    </message>
</context>
<context>
    <name>OrvZuUGCInfoWidget</name>
    <message>
        <source>TOTAL_QUOTA:</source>
        <translation>Всего места:</translation>
    </message>
    <message>
        <source>USED_QUOTA:</source>
        <translation>Занято:</translation>
    </message>
    <message>
        <source>DESCRIPTION:</source>
        <translation>Описание:</translation>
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
        <translation>Медиасерверы не найдены.

Найденные медиасерверы автоматически появятся в этом разделе.</translation>
    </message>
</context>
<context>
    <name>DlnaBrowserModule</name>
    <message>
        <source>UNSUPPORTED_FILE_CAPTION</source>
        <translation>Работа с файлами</translation>
    </message>
    <message>
        <source>UNSUPPORTED_FILE_TEXT</source>
        <translation>Этот формат медиафайла не поддерживается.</translation>
    </message>
    <message>
        <source>FOLDER_UNREADABLE_TEXT</source>
        <translation>Не удалось прочитать эту папку на медиасервере.</translation>
    </message>
</context>
<context>
    <name>DlnaModel</name>
    <message>
        <source>Loading</source>
        <translation>Загрузка...</translation>
    </message>
</context>
<context>
    <name>OrvZuMediaBrowserModule</name>
    <message>
        <source>TOOLTIP_ENLARGE_REDUCE</source>
        <translation>Увеличение и уменьшение</translation>
    </message>
    <message>
        <source>TOOLTIP_IMAGE_BAR</source>
        <translation>Лента изображений</translation>
    </message>
</context>
<context>
    <name>OrvSettingsWidget</name>
    <message>
        <source>MODULE_HEADER</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>OrvSettingsModel</name>
    <message>
        <source>MY_SETTINGS</source>
        <translation>Мои настройки</translation>
    </message>
    <message>
        <source>SYSTEM_SETTINGS</source>
        <translation>Системные настройки</translation>
    </message>
    <message>
        <source>USERS_MANAGMENT</source>
        <translation>Профили</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>О приставке</translation>
    </message>
    <message>
        <source>VIDEO_OUTPUT</source>
        <translation>Видеовыход</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>RESOLUTION</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>ASPECT_RATIO</source>
        <translation>Формат изображения</translation>
    </message>
    <message>
        <source>OUTPUT_ASPECT_RATIO</source>
        <translation>Формат экрана</translation>
    </message>
    <message>
        <source>SCREEN_MARGINS</source>
        <translation>Поля экрана</translation>
    </message>
    <message>
        <source>GRAPHIC_RESOLUTION</source>
        <translation>Разрешение интерфейса</translation>
    </message>
    <message>
        <source>FIRMWARE_SETTINGS</source>
        <translation>Обновление ПО</translation>
    </message>
    <message>
        <source>NOTIFY_NEW_FIRMWARE</source>
        <translation>Сообщать о новом ПО</translation>
    </message>
    <message>
        <source>UPDATE_FIRMWARE</source>
        <translation>Проверить обновление</translation>
    </message>
    <message>
        <source>FACTORY_SETTINGS</source>
        <translation>Заводские настройки</translation>
    </message>
    <message>
        <source>CHANGE</source>
        <translation>Сменить профиль</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>Изменить профиль</translation>
    </message>
    <message>
        <source>CREATE</source>
        <translation>Создать профиль</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>Удалить профиль</translation>
    </message>
    <message>
        <source>CURRENT</source>
        <translation>✓</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>ENABLE</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>RECEIVE</source>
        <translation>Принимать</translation>
    </message>
    <message>
        <source>NOT_RECEIVE</source>
        <translation>Не принимать</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>PIN_ENTER</source>
        <translation>Запрашивать PIN</translation>
    </message>
    <message>
        <source>PIN_CODE</source>
        <translation>PIN-код</translation>
    </message>
    <message>
        <source>VOD_PURCHASE</source>
        <translation>Покупка фильмов</translation>
    </message>
    <message>
        <source>PARENTAL_CONTROL</source>
        <translation>Родительский контроль</translation>
    </message>
    <message>
        <source>MAX_ACCESS_LEVEL</source>
        <translation>Наибольший уровень доступа</translation>
    </message>
    <message>
        <source>ACCESS_LEVEL_NOT_SET</source>
        <translation>Не задан</translation>
    </message>
    <message>
        <source>ACCESS_LEVEL</source>
        <translation>Уровень доступа</translation>
    </message>
    <message>
        <source>ADULT_COUNTER</source>
        <translation>Время для взрослых, мин</translation>
    </message>
    <message>
        <source>CHANNEL_ACCESS</source>
        <translation>Доступ к каналам</translation>
    </message>
    <message>
        <source>RANGE_WATCH</source>
        <translation>Время просмотра</translation>
    </message>
    <message>
        <source>TIME_COUNTER</source>
        <translation>Время в день, мин</translation>
    </message>
    <message>
        <source>PURCHASE_LIMIT</source>
        <translation>Лимит покупок</translation>
    </message>
    <message>
        <source>ALLOWED</source>
        <translation>Разрешена</translation>
    </message>
    <message>
        <source>WITH_CONFIRMATION</source>
        <translation>С подтверждением PIN</translation>
    </message>
    <message>
        <source>NOT_ALLOWED</source>
        <translation>Запрещена</translation>
    </message>
    <message>
        <source>SHOW_EROTIC</source>
        <translation>Показывать фильмы для взрослых</translation>
    </message>
    <message>
        <source>IS_LIMIT</source>
        <translation>Лимит включён</translation>
    </message>
    <message>
        <source>PERIOD</source>
        <translation>Период, дней</translation>
    </message>
    <message>
        <source>QUOTA</source>
        <translation>Сумма, руб.</translation>
    </message>
    <message>
        <source>CHANGE_DATE</source>
        <translation>Дата изменения</translation>
    </message>
    <message>
        <source>BALANCE</source>
        <translation>Остаток, руб.</translation>
    </message>
    <message>
        <source>SUBSCRIBE_PERMISSION</source>
        <translation>Подписки</translation>
    </message>
    <message>
        <source>SAVE_PAUSE_LIVE_POSITION</source>
        <translation>Запоминать паузу эфира</translation>
    </message>
    <message>
        <source>TV_QUALITY_MONITORING</source>
        <translation>Контроль качества ТВ</translation>
    </message>
    <message>
        <source>CHANNEL_PREVIEW_ENABLED</source>
        <translation>Предпросмотр каналов</translation>
    </message>
    <message>
        <source>RATE_MOVIE</source>
        <translation>Оценка фильмов</translation>
    </message>
    <message>
        <source>SOCIAL_NETWORK</source>
        <translation>Социальные сети</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>TIMEZONE_CITIES</source>
        <translation>Часовой пояс</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>NO_ACTIVE_NETWORKS</source>
        <translation>Не подключены</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>Подключена</translation>
    </message>
    <message>
        <source>NOT_ACTIVE</source>
        <translation>Не подключена</translation>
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
        <translation>ВКонтакте</translation>
    </message>
    <message>
        <source>MAILRU</source>
        <translation>Mail.Ru</translation>
    </message>
    <message>
        <source>MESSAGES_BAN</source>
        <translation>Сообщения</translation>
    </message>
    <message>
        <source>RECEIPT_OPTION</source>
        <translation>Чеки</translation>
    </message>
    <message>
        <source>SEND_TO_EMAIL</source>
        <translation>На e-mail</translation>
    </message>
    <message>
        <source>SEND_TO_PHONE_NUMBER</source>
        <translation>На телефон</translation>
    </message>
    <message>
        <source>AUDIO_OUTPUT</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>HDD_STATUS</source>
        <translation>Состояние диска</translation>
    </message>
    <message>
        <source>FORMAT_HDD</source>
        <translation>Форматировать диск</translation>
    </message>
    <message>
        <source>INTERNAL_HARDDRIVE</source>
        <translation>Жёсткий диск</translation>
    </message>
    <message>
        <source>RCU_FILTER</source>
        <translation>Пульты</translation>
    </message>
    <message>
        <source>RCU_CODE_SET</source>
        <translation>Пульт, код</translation>
    </message>
    <message>
        <source>NETWORK_SETTINGS</source>
        <translation>Настройки сети</translation>
    </message>
    <message>
        <source>INFARED_PORT</source>
        <translation>ИК-приёмник</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS-сервер</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>MASK_LABEL</source>
        <translation>Маска подсети</translation>
    </message>
    <message>
        <source>GATEWAY_LABEL</source>
        <translation>Шлюз</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC-адрес</translation>
    </message>
    <message>
        <source>VERSION</source>
        <translation>Версия ПО</translation>
    </message>
    <message>
        <source>ACTIVATION_NUMBER_LABEL</source>
        <translation>Номер активации</translation>
    </message>
    <message>
        <source>UPTIME</source>
        <translation>Время работы</translation>
    </message>
    <message>
        <source>VIDEO_OUTPUT_POWER_CONTROL</source>
        <translation>Управление питанием телевизора</translation>
    </message>
    <message>
        <source>VIDEO_OUTPUT_POWER_CONTROL_ENABLE</source>
        <translation>Включено</translation>
    </message>
    <message>
        <source>VIDEO_OUTPUT_POWER_CONTROL_DISABLE</source>
        <translation>Выключено</translation>
    </message>
    <message>
        <source>NETWORK_SPEED_TEST</source>
        <translation>Проверка скорости</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>LOCATION</source>
        <translation>Регион</translation>
    </message>
    <message>
        <source>CONTENT_SORT</source>
        <translation>Порядок каналов</translation>
    </message>
    <message>
        <source>GETSHOPTV_IN_PLAYER</source>
        <translation>Предложения магазина в плеере</translation>
    </message>
    <message>
        <source>WAITMODE_PARAM</source>
        <translation>Режим ожидания</translation>
    </message>
    <message>
        <source>WEATHER_CITIES</source>
        <translation>Город для прогноза погоды</translation>
    </message>
    <message>
        <source>MURLA_ACCOUNT</source>
        <translation>Аккаунт Murla</translation>
    </message>
    <message>
        <source>HDD_CAPACITY</source>
        <translation>Объём диска</translation>
    </message>
    <message>
        <source>HDD_USED_CAPACITY</source>
        <translation>Занято на диске</translation>
    </message>
    <message>
        <source>ACCOUNT</source>
        <translation>Учётные записи</translation>
    </message>
    <message>
        <source>TELVORA</source>
        <translation>Telvora</translation>
    </message>
    <message>
        <source>SOCIAL_NETWORK_USER_NICKNAME</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>POSSIBILITY_EVALUATE</source>
        <translation>Публикация оценок</translation>
    </message>
    <message>
        <source>AUDIO_DOWNMIX_ENABLE</source>
        <translation>Стерео</translation>
    </message>
    <message>
        <source>AUDIO_DOWNMIX_DISABLE</source>
        <translation>Многоканальный</translation>
    </message>
    <message>
        <source>PROFILE_EDIT_ERROR_CAPTION</source>
        <translation>Изменение профиля</translation>
    </message>
    <message>
        <source>ONLY_MASTER_HAVE_TO_EDIT_PROFILE</source>
        <translation>Изменять профили может только основной профиль.</translation>
    </message>
    <message>
        <source>DELETING_PROFILE</source>
        <translation>Удаление профиля</translation>
    </message>
    <message>
        <source>YOU_CANNOT_DELETE_CURRENT_PROFILE</source>
        <translation>Нельзя удалить профиль, в котором Вы сейчас находитесь.</translation>
    </message>
    <message>
        <source>YOU_CANNOT_DELETE_MASTER_PROFILE</source>
        <translation>Основной профиль удалить нельзя.</translation>
    </message>
    <message>
        <source>ONLY_MASTER_HAVE_TO_DELETE_PROFILE</source>
        <translation>Удалять профили может только основной профиль.</translation>
    </message>
    <message>
        <source>DELETE_PROFILE?</source>
        <translation>Удалить профиль?</translation>
    </message>
    <message>
        <source>VIDEO_COUNTER_NOT_SET</source>
        <translation>Не ограничено</translation>
    </message>
</context>
<context>
    <name>OrvSettingsModule</name>
    <message>
        <source>RESOLUTION_CONFIRM_HEADER</source>
        <translation>Новое разрешение</translation>
    </message>
    <message>
        <source>RESOLUTION_CONFIRM_TEXT</source>
        <translation>Оставить это разрешение? Через %1 с вернётся прежнее.</translation>
    </message>
    <message>
        <source>RESOLUTION_REBOOT_HEADER</source>
        <translation>Смена разрешения</translation>
    </message>
    <message>
        <source>RESOLUTION_REBOOT_TEXT</source>
        <translation>Для смены разрешения приставка перезагрузится. Продолжить?</translation>
    </message>
    <message>
        <source>FORMAT_HDD_HEADER</source>
        <translation>Форматирование диска</translation>
    </message>
    <message>
        <source>FORMAT_HDD?</source>
        <translation>Все записи на диске будут удалены. Форматировать?</translation>
    </message>
    <message>
        <source>SETUP_FACTORY_SETTINGS_HEADER</source>
        <translation>Заводские настройки</translation>
    </message>
    <message>
        <source>SETUP_FACTORY_SETTINGS_TEXT</source>
        <translation>Все настройки будут сброшены, приставка перезагрузится. Продолжить?</translation>
    </message>
    <message>
        <source>MASTER_PIN_DIALOG_HEADER</source>
        <translation>PIN главного профиля</translation>
    </message>
    <message>
        <source>ACCOUNT_PIN_DIALOG_HEADER</source>
        <translation>PIN-код учётной записи</translation>
    </message>
    <message>
        <source>NEW_PROFILE_PIN_MISSING_ERROR_TEXT</source>
        <translation>Задайте PIN-код или отключите его запрос</translation>
    </message>
    <message>
        <source>EMPTY_NAME_ERROR_TEXT</source>
        <translation>Имя профиля не может быть пустым</translation>
    </message>
    <message>
        <source>PIXELS</source>
        <translation>пикс.</translation>
    </message>
    <message>
        <source>NOT_SET</source>
        <translation>не задано</translation>
    </message>
    <message>
        <source>NO_NEW_FIRMWARE_HEADER</source>
        <translation>Обновление ПО</translation>
    </message>
    <message>
        <source>NO_NEW_FIRMWARE_TEXT</source>
        <translation>У Вас установлена последняя версия ПО.</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>Стандартное (SD)</translation>
    </message>
    <message>
        <source>HD</source>
        <translation>Высокое (HD)</translation>
    </message>
    <message>
        <source>Internal IRDA</source>
        <translation>Встроенный ИК-приёмник</translation>
    </message>
    <message>
        <source>External IRDA</source>
        <translation>Внешний ИК-приёмник</translation>
    </message>
    <message>
        <source>EXTERNAL_IRDA_HEADER</source>
        <translation>Внешний ИК-приёмник</translation>
    </message>
    <message>
        <source>EXTERNAL_IRDA_TEXT</source>
        <translation>Подключите внешний ИК-приёмник к приставке, чтобы пульт работал через него.</translation>
    </message>
    <message>
        <source>FORMATING...</source>
        <translation>Форматирование…</translation>
    </message>
    <message>
        <source>FORMAT_HDD_ERROR %1</source>
        <translation>Не удалось отформатировать диск: %1</translation>
    </message>
    <message>
        <source>FORMAT_HDD_SUCCESS</source>
        <translation>Диск отформатирован.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>START_WATCH</source>
        <translation>Начало просмотра</translation>
    </message>
    <message>
        <source>END_WATCH</source>
        <translation>Окончание просмотра</translation>
    </message>
    <message>
        <source>RESET_RANGE_WATCH_VIDEO</source>
        <translation>Сбросить время просмотра</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>CREATING_PROFILE</source>
        <translation>Создание профиля</translation>
    </message>
    <message>
        <source>ONLY_MASTER_PROFILE_HAVE_TO_DO_IT</source>
        <translation>Создавать профили может только основной профиль.</translation>
    </message>
    <message>
        <source>PROFILE_CREATION_FORBIDDEN</source>
        <translation>Создание новых профилей недоступно.</translation>
    </message>
    <message>
        <source>PROFILENAME_%1_EXISTS_ERROR_TEXT</source>
        <translation>Профиль с именем «%1» уже есть. Выберите другое имя.</translation>
    </message>
    <message>
        <source>VIDEOOUT_REBOOT_HEADER</source>
        <translation>Смена видеовыхода</translation>
    </message>
    <message>
        <source>VIDEOOUT_REBOOT_TEXT</source>
        <translation>Для смены видеовыхода приставка перезагрузится. Продолжить?</translation>
    </message>
    <message>
        <source>ASPECTRATIO_REBOOT_HEADER</source>
        <translation>Смена формата изображения</translation>
    </message>
    <message>
        <source>ASPECTRATIO_REBOOT_TEXT</source>
        <translation>Для смены формата изображения приставка перезагрузится. Продолжить?</translation>
    </message>
    <message>
        <source>SET_GRAPHIC_RESOLUTION_HEADER</source>
        <translation>Разрешение интерфейса</translation>
    </message>
    <message>
        <source>SET_GRAPHIC_RESOLUTION_TEXT</source>
        <translation>Для смены разрешения интерфейса приставка перезагрузится. Продолжить?</translation>
    </message>
</context>
<context>
    <name>OrvSettingsTreePage</name>
    <message>
        <source>INPUT_ERROR</source>
        <translation>Ошибка ввода</translation>
    </message>
</context>
<context>
    <name>ZuEpgScrollableWidget</name>
    <message>
        <source>START</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source> OVER %1</source>
        <translation> через %1</translation>
    </message>
    <message>
        <source>NO_DESCRIPTION</source>
        <translation>Описания нет</translation>
    </message>
</context>
<context>
    <name>OrvZuUGCDetailswindow</name>
    <message>
        <source>FILE_SIZE:</source>
        <translation>Размер файла:</translation>
    </message>
</context>
<context>
    <name>OrvMessageWidgetController</name>
    <message>
        <source>CONFIRM_TEXT_ABOUT_QUIT</source>
        <translation>Услуга из этого сообщения ещё не подключена. Закрыть сообщение?</translation>
    </message>
</context>
<context>
    <name>OrvQuestionaryWidgetController</name>
    <message>
        <source>QUESTIONARY_INFO</source>
        <translation>Отвечайте на вопросы по очереди.
OK на ответе отмечает его; «Далее» ведёт к следующему вопросу.
«Закрыть» сохраняет ответы: к анкете можно вернуться позже.
«Завершить» отправляет анкету.</translation>
    </message>
    <message>
        <source>QUESTIONARY_THANKS</source>
        <translation>Спасибо за ваши ответы!</translation>
    </message>
    <message>
        <source>QUESTIONARY_WIN_ANSWERS_%1_%2</source>
        <translation>Правильных ответов: %1. %2</translation>
    </message>
    <message>
        <source>QUESTIONARY_LOSE_ANSWERS_%1_NEED_%2</source>
        <translation>Правильных ответов: %1, а для приза нужно %2. Спасибо за участие!</translation>
    </message>
    <message>
        <source>NOTIFICATION_HEADER</source>
        <translation>Уведомление</translation>
    </message>
    <message>
        <source>MOVE_TO_NEXT_QUESTION_LOCKED</source>
        <translation>Чтобы перейти к следующему вопросу, выберите ответ</translation>
    </message>
    <message>
        <source>ANSWER_ACCEPTED_THANKS</source>
        <translation>Ответы приняты. Спасибо!</translation>
    </message>
    <message>
        <source>REQUEST_FOR_REGISTRATION_QUESTIONARY</source>
        <translation>Не удалось отправить ответы. Попробуйте позже</translation>
    </message>
</context>
<context>
    <name>OrvZuMovieActionController</name>
    <message>
        <source>PURCHASE_OPTIONS_NOT_FOUND_%1</source>
        <translation>Варианты покупки по коду %1 не найдены</translation>
    </message>
</context>
<!-- The social networks screen. -->
<context>
    <name>OrvZuSocialModule</name>
    <message>
        <source>MESSAGES</source>
        <translation>Сообщения</translation>
    </message>
    <message>
        <source>NOT_NEWS</source>
        <translation>Новостей пока нет</translation>
    </message>
    <message>
        <source>COMMENTS</source>
        <translation>Комментарии</translation>
    </message>
    <message>
        <source>AUTHOR_WALL</source>
        <translation>Стена автора</translation>
    </message>
    <message>
        <source>TOOLTIP_NEWS</source>
        <translation>Новости</translation>
    </message>
    <message>
        <source>TOOLTIP_COMMENTS</source>
        <translation>Комментарии</translation>
    </message>
</context>
<context>
    <name>OrvStandardItemModel</name>
    <message>
        <source>CONTACTS...</source>
        <translation>Контакты</translation>
    </message>
    <message>
        <source>ALL_MESSAGES</source>
        <translation>Вся лента</translation>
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
        <translation>ВКонтакте</translation>
    </message>
    <message>
        <source>MESSAGES...</source>
        <translation>Сообщения</translation>
    </message>
    <message>
        <source>SEARCH</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>ALL_CONTACTS</source>
        <translation>Все контакты</translation>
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
        <translation>Запросы на дружбу</translation>
    </message>
    <message>
        <source>SUGGESTED_FRIENDS</source>
        <translation>Возможные друзья</translation>
    </message>
    <message>
        <source>INTERNAL_USERS</source>
        <translation>Найти друга</translation>
    </message>
    <message>
        <source>CATEGORY_ALL</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>CATEGORY_PROGRAMS</source>
        <translation>Передачи</translation>
    </message>
    <message>
        <source>CATEGORY_MOVIES</source>
        <translation>Фильмы</translation>
    </message>
    <message>
        <source>WEATHER</source>
        <translation>Прогноз погоды</translation>
    </message>
    <message>
        <source>RATE_OF_EXCHANGE</source>
        <translation>Курсы валют</translation>
    </message>
    <message>
        <source>SOCIAL_NETWORKS</source>
        <translation>Социальные сети</translation>
    </message>
    <message>
        <source>KARAOKE</source>
        <translation>Караоке</translation>
    </message>
    <message>
        <source>RADIOPOINTS</source>
        <translation>Радио</translation>
    </message>
    <message>
        <source>FILES</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>DLNA</source>
        <translation>Домашняя сеть</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>Фильмы</translation>
    </message>
    <message>
        <source>KIDSCLUB</source>
        <translation>Детский клуб</translation>
    </message>
    <message>
        <source>SUBSCRIBE</source>
        <translation>Подписки</translation>
    </message>
    <message>
        <source>ADULT</source>
        <translation>Для взрослых</translation>
    </message>
    <message>
        <source>ROULETTE</source>
        <translation>Кинорулетка</translation>
    </message>
    <message>
        <source>PURCHASE</source>
        <translation>Мои покупки</translation>
    </message>
    <message>
        <source>QUOTA_SERVICES</source>
        <translation>Хранилище</translation>
    </message>
    <message>
        <source>ADDITIONAL_SERVICES</source>
        <translation>Дополнительные услуги</translation>
    </message>
    <message>
        <source>BONUS_PROGRAM_NAME</source>
        <translation>Бонусная программа</translation>
    </message>
    <message>
        <source>SPECIAL_OFFERS</source>
        <translation>Спецпредложения</translation>
    </message>
    <message>
        <source>ACTIVE_PACKAGES</source>
        <translation>Подключённые пакеты</translation>
    </message>
    <message>
        <source>BASIC_TV_PACKAGES</source>
        <translation>Базовые пакеты</translation>
    </message>
    <message>
        <source>SECONDARY_TV_PACKAGES</source>
        <translation>Дополнительные пакеты</translation>
    </message>
    <message>
        <source>ACTIVE_ADDITIONAL_PACKAGES</source>
        <translation>Подключённые услуги</translation>
    </message>
    <message>
        <source>TV_PACKAGES</source>
        <translation>Пакеты каналов</translation>
    </message>
    <message>
        <source>SUBSCRIPTION_SERVICES</source>
        <translation>Подписки</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>BALANCE_INFO</source>
        <translation>Баланс</translation>
    </message>
    <message>
        <source>PURCHASE_HISTORY</source>
        <translation>История покупок</translation>
    </message>
    <message>
        <source>ACCOUNT_REPLENISHMENT</source>
        <translation>Пополнение счёта</translation>
    </message>
    <message>
        <source>BANK_CARDS</source>
        <translation>Банковские карты</translation>
    </message>
    <message>
        <source>REGISTERED_BANK_CARD</source>
        <translation>Банковская карта</translation>
    </message>
    <message>
        <source>BANK_CARD_REGISTRATION_TEXT</source>
        <translation>Оплата банковской картой</translation>
    </message>
    <message>
        <source>ELK_PAYMENT_CARD</source>
        <translation>Оплата через платёжную систему</translation>
    </message>
    <message>
        <source>ARBITRARY_PAYMENT_CARD</source>
        <translation>Любой банковской картой</translation>
    </message>
    <message>
        <source>RANDOM_MOVIE</source>
        <translation>Случайный фильм</translation>
    </message>
    <message>
        <source>MOOD_MOVIE</source>
        <translation>Фильм по настроению</translation>
    </message>
    <message>
        <source>ALL_EPG</source>
        <translation>Передачи</translation>
    </message>
    <message>
        <source>PASSED_EPG</source>
        <translation>Архив</translation>
    </message>
    <message>
        <source>NEWS</source>
        <translation>Новости</translation>
    </message>
    <message>
        <source>PROGRAMS</source>
        <translation>Передачи</translation>
    </message>
    <message>
        <source>RESULTS</source>
        <translation>Медальный зачет</translation>
    </message>
    <message>
        <source>DIARY</source>
        <translation>Дневник олимпиады</translation>
    </message>
    <message>
        <source>VIEW_DEVICES</source>
        <translation>Мои устройства</translation>
    </message>
    <message>
        <source>VIEW_PURCHASES</source>
        <translation>Мои покупки</translation>
    </message>
    <message>
        <source>MURLA_LOGOUT</source>
        <translation>Выйти из аккаунта Murla</translation>
    </message>
</context>
<context>
    <name>Zu::TvCommerceScheduler</name>
    <message>
        <source>NOTIFICATION_HEADER</source>
        <translation>Уведомление</translation>
    </message>
    <message>
        <source>GETSHOPTV_UNAVAILABLE</source>
        <translation>Сервис покупок сейчас недоступен. Попробуйте позже</translation>
    </message>
</context>
<context>
    <name>Zu::FavouriteCategoryModel</name>
    <message>
        <source>FAVOURITE_CHANNELS</source>
        <translation>Избранные каналы</translation>
    </message>
    <message>
        <source>FAVOURITE_PROGRAMS</source>
        <translation>Избранные передачи</translation>
    </message>
    <message>
        <source>PROGRAM_REMINDERS</source>
        <translation>Напоминания</translation>
    </message>
    <message>
        <source>RECORDS</source>
        <translation>Записи</translation>
    </message>
    <message>
        <source>NOTIFICATIONS</source>
        <translation>Уведомления</translation>
    </message>
    <message>
        <source>MESSAGES</source>
        <translation>Сообщения</translation>
    </message>
    <message>
        <source>QUESTIONARY</source>
        <translation>Анкеты</translation>
    </message>
    <message>
        <source>BILLS</source>
        <translation>Счета</translation>
    </message>
    <message>
        <source>UGC</source>
        <translation>Мои видео</translation>
    </message>
    <message>
        <source>MANUAL</source>
        <translation>Руководство</translation>
    </message>
</context>
<context>
    <name>OrvZuFileQuotaModel</name>
    <message>
        <source>
HDD_QUOTA:
%1 OF %2</source>
        <translation>
Квота диска:
%1 из %2</translation>
    </message>
</context>
<context>
    <name>OrvZuContactModule</name>
    <message>
        <source>CONTACTS</source>
        <translation>Контакты</translation>
    </message>
    <message>
        <source>HOW_TO_USE_A_SEARCH</source>
        <translation>Начните набирать имя человека на экранной клавиатуре или пульте.

Результаты поиска будут выводиться по мере ввода.</translation>
    </message>
    <message>
        <source>NOT_CONTACTS</source>
        <translation>Нет контактов</translation>
    </message>
    <message>
        <source>NOT_REQUESTS</source>
        <translation>Нет запросов</translation>
    </message>
    <message>
        <source>WALL</source>
        <translation>Стена</translation>
    </message>
    <message>
        <source>TOOLTIP_CONTACTS</source>
        <translation>Контакты</translation>
    </message>
    <message>
        <source>TOOLTIP_WALL</source>
        <translation>Стена</translation>
    </message>
    <message>
        <source>TOOLTIP_OFFER_FRIENDSHIP</source>
        <translation>Подружиться</translation>
    </message>
</context>
<context>
    <name>OrvZuSearchModule</name>
    <message>
        <source>SEARCH</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Категории</translation>
    </message>
    <message>
        <source>HOW_TO_USE_A_SEARCH</source>
        <translation>Начните набирать поисковый запрос на экранной клавиатуре или пульте. Это может быть название фильма, передачи или альбома, имя актера, режиссера или исполнителя.

Результаты поиска будут выводиться по мере ввода.</translation>
    </message>
    <message>
        <source>TOOLTIP_GO_TO_CATEGORY</source>
        <translation>К категориям</translation>
    </message>
    <message>
        <source>TOOLTIP_BACK_TO_SEARCH_LIST</source>
        <translation>К результатам поиска</translation>
    </message>
</context>
<context>
    <name>OrvZuWeatherModule</name>
    <message>
        <source>WEATHER</source>
        <translation>Погода</translation>
    </message>
    <message>
        <source>CITIES</source>
        <translation>Города</translation>
    </message>
</context>
<context>
    <name>OrvZuCurrencyModule</name>
    <message>
        <source>Currency</source>
        <translation>Курсы валют</translation>
    </message>
    <message>
        <source>CURRENCIES</source>
        <translation>Валюты</translation>
    </message>
</context>
<context>
    <name>OrvZuInternetMenuModule</name>
    <message>
        <source>INTERNET_MODULE_HEADER</source>
        <translation>Сервисы</translation>
    </message>
</context>
<context>
    <name>Zu::EpgModule</name>
    <message>
        <source>TV</source>
        <translation>ТВ</translation>
    </message>
    <message>
        <source>Categories_HD</source>
        <translation>Категории</translation>
    </message>
    <message>
        <source>Categories_SD</source>
        <translation>Категории</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>Все каналы</translation>
    </message>
    <message>
        <source>FAVOURITE_CHANNELS</source>
        <translation>Избранные каналы</translation>
    </message>
    <message>
        <source>TOOLTIP_GO_TO_CATEGORY</source>
        <translation>К категориям</translation>
    </message>
    <message>
        <source>TOOLTIP_GO_TO_EPG</source>
        <translation>Телепрограмма</translation>
    </message>
    <message>
        <source>TOOLTIP_BACK_TO_PROGRAM_LIST</source>
        <translation>К списку передач</translation>
    </message>
</context>
<context>
    <name>OrvZuTvWindowModule</name>
    <message>
        <source>START_PL_HEADER</source>
        <translation>Пауза эфира</translation>
    </message>
    <message>
        <source>START_PL_ON_PLAY</source>
        <translation>Канал на паузе. Продолжить просмотр или вернуться в прямой эфир?</translation>
    </message>
    <message>
        <source>START_PL_ON_PAUSE_%1</source>
        <translation>Канал поставлен на паузу %1. Продолжить просмотр с этого места или вернуться в прямой эфир?</translation>
    </message>
    <message>
        <source>_ON_%1</source>
        <translation> на устройстве «%1»</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>Прямой эфир</translation>
    </message>
    <message>
        <source>NO_PAUSELIVE_AVALIABLE_CAPTION</source>
        <translation>Пауза недоступна</translation>
    </message>
    <message>
        <source>NO_PAUSELIVE_AVALIABLE_MESSAGE</source>
        <translation>На этом канале нельзя поставить эфир на паузу или перемотать.</translation>
    </message>
    <message>
        <source>TOOLTIP_CHANNEL_LIST</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>TOOLTIP_INFO</source>
        <translation>Программа</translation>
    </message>
    <message>
        <source>TOOLTIP_CONTENT_RECOMMENDATION</source>
        <translation>Фильмы</translation>
    </message>
    <message>
        <source>TOOLTIP_CHANNEL_RECOMMENDATION</source>
        <translation>Сейчас в эфире</translation>
    </message>
    <message>
        <source>TOOLTIP_PLAYER</source>
        <translation>Плеер</translation>
    </message>
</context>
<context>
    <name>Zu::Vod::Presentation::ContentAccessDeniedNotifier</name>
    <message>
        <source>PURCHASE_IS_DENIDED</source>
        <translation>Для этого профиля запрещено приобретение и предзаказ контента. Вы можете снять ограничения в разделе &quot;Настройки&quot; -&gt; &quot;Управление профилями&quot;.</translation>
    </message>
</context>
<context>
    <name>Zu::Vod::Presentation::PurchaseService</name>
    <message>
        <source>NO_ABONEMENT_MESSAGE</source>
        <translation>Ошибка подписки</translation>
    </message>
</context>
<context>
    <name>Zu::Vod::Presentation::PreorderCancelation</name>
    <message>
        <source>CANCEL_PREORDER_TEXT</source>
        <translation>Вы получите сообщение о доступности предварительно заказанного видео, как только оно появится на сервисе. Покупка видео и списание средств произойдут автоматически в этот же момент.
Вы уверены, что хотите отменить предзаказ?</translation>
    </message>
</context>
<context>
    <name>Zu::Vod::Presentation::PurchaseOptionPresentation</name>
    <message>
        <source>WATCH_ABONEMENT</source>
        <translation>Смотреть</translation>
    </message>
    <message>
        <source>RENT_ABONEMENT</source>
        <translation>Подписка</translation>
    </message>
    <message>
        <source>RENT</source>
        <translation>Арендовать на</translation>
    </message>
    <message>
        <source>RENT_SEASON</source>
        <translation>Арендовать сезон на</translation>
    </message>
    <message>
        <source>RENT_FRANCHISE</source>
        <translation>Арендовать пакет фильмов</translation>
    </message>
    <message>
        <source>EST_PURCHASE_BY_FRANCHISE</source>
        <translation>Смотреть</translation>
    </message>
    <message>
        <source>EST_PURCHASE</source>
        <translation>Купить</translation>
    </message>
    <message>
        <source>EST_PURCHASE_SEASON</source>
        <translation>Купить сезон</translation>
    </message>
    <message>
        <source>EST_PURCHASE_FRANCHISE</source>
        <translation>Купить пакет фильмов</translation>
    </message>
    <message>
        <source>FOR</source>
        <translation>за</translation>
    </message>
</context>
<context>
    <name>Zu::Vod::Presentation::PreorderOptionPresentation</name>
    <message>
        <source>EST_PURCHASE</source>
        <translation>Купить в коллекцию</translation>
    </message>
    <message>
        <source>EST_PURCHASE_SEASON</source>
        <translation>Купить сезон в коллекцию</translation>
    </message>
    <message>
        <source>RENT</source>
        <translation>Купить на</translation>
    </message>
    <message>
        <source>RENT_SEASON</source>
        <translation>Купить сезон на</translation>
    </message>
    <message>
        <source>_FROM_</source>
        <translation> с </translation>
    </message>
    <message>
        <source>_TO_</source>
        <translation> по </translation>
    </message>
    <message>
        <source>EST_PURCHASE_DESC</source>
        <translation>Приобретение видео без ограничения периода просмотра</translation>
    </message>
    <message>
        <source>EST_PURCHASE_SEASON_DESC</source>
        <translation>Приобретение сезона сериала без ограничения периода просмотра</translation>
    </message>
    <message>
        <source>RENT_DESC</source>
        <translation>Аренда видео</translation>
    </message>
    <message>
        <source>RENT_SEASON_DESC</source>
        <translation>Аренда сезона сериала</translation>
    </message>
</context>
<context>
    <name>Zu::Vod::Presentation::PurchaseOptionsWindow</name>
    <message>
        <source>CLOSE</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>Zu::Vod::Presentation::PurchaseOptionsWindowModel</name>
    <message>
        <source>NO_PURCHASE_OPTIONS</source>
        <translation>Сейчас этот фильм нельзя
купить или взять напрокат</translation>
    </message>
    <message>
        <source>CHOOSE_OPTION</source>
        <translation>Для выбора нужного варианта
перемещайтесь с помощью кнопок вверх и вниз,
а затем нажмите кнопку ОК на пульте</translation>
    </message>
    <message>
        <source>BONUS_ASSET_TYPES_%1</source>
        <translation>При оплате бонусами доступны все форматы: %1</translation>
    </message>
</context>
<context>
    <name>Zu::Vod::Presentation::PreorderOptionsModule</name>
    <message>
        <source>PREORDER_OPTIONS</source>
        <translation>Варианты предзаказа</translation>
    </message>
    <message>
        <source>PREORDER_OPTIONS_SUBHEADER</source>
        <translation>Вы можете отменить предзаказ до этой даты в разделе "Мои покупки" -&gt; "Предзаказ".</translation>
    </message>
</context>
<context>
    <name>Zu::Vod::Presentation::SavedPositionForPlaybackOffering</name>
    <message>
        <source>VOD_PLAYTYPE_HEADER</source>
        <translation>Продолжить просмотр</translation>
    </message>
    <message>
        <source>VOD_PLAYTYPE_TEXT_%1</source>
        <translation>Вы смотрели фильм %1. Продолжить просмотр с сохраненной позиции или начать с начала?</translation>
    </message>
    <message>
        <source>VOD_FROM_START_ACTION</source>
        <translation>С начала</translation>
    </message>
    <message>
        <source>VOD_FROM_OFFSET_ACTION</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>EARLIER</source>
        <translation>раньше</translation>
    </message>
    <message>
        <source>_ON_%1</source>
        <translation> на %1</translation>
    </message>
</context>
<context>
    <name>MultiScreenModule</name>
    <message>
        <source>MULTISCREEN_TABLET</source>
        <translation>Планшет</translation>
    </message>
    <message>
        <source>MULTISCREEN_STB</source>
        <translation>Приставка</translation>
    </message>
    <message>
        <source>MULTISCREEN_SMARTTV</source>
        <translation>Смарт-ТВ</translation>
    </message>
    <message>
        <source>MULTISCREEN_QUIT_FROM_GROUP</source>
        <translation>Выйти из группы</translation>
    </message>
    <message>
        <source>MULTISCREEN_REMOVE_DEVICE</source>
        <translation>Удалить из группы</translation>
    </message>
    <message>
        <source>MULTISCREEN_BACK</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>LIST_GROUP_HEADER</source>
        <translation>Мои устройства</translation>
    </message>
    <message>
        <source>LIST_GROUP_DESCRIPTION</source>
        <translation>Устройства, которые смотрят ТВ по вашему договору.</translation>
    </message>
    <message>
        <source>LIST_GROUP_IPTV_DESCRIPTION_%1_%2</source>
        <translation>Устройства, которые смотрят ТВ по вашему договору. Чтобы подключить ещё одно, введите на нём номер активации %1 и код %2.</translation>
    </message>
    <message>
        <source>MYSTB_DESCRIPTION_%1_%2</source>
        <translation>«%1» — эта приставка (%2). Она ведёт группу.</translation>
    </message>
    <message>
        <source>DEVICES_DESCRIPTION_%1_%2</source>
        <translation>Устройство «%1», идентификатор %2.</translation>
    </message>
    <message>
        <source>MOVE_DEVICE_HEADER</source>
        <translation>Перенос в другую группу</translation>
    </message>
    <message>
        <source>MOVE_DEVICE_DESCRIPTION</source>
        <translation>Выберите устройство, на котором показаны номер активации и код другого договора.</translation>
    </message>
    <message>
        <source>INPUT_ACTIVATION_DESCRIPTION_FOR_TABLET_%1</source>
        <translation>Откройте на устройстве «%1» раздел «Мои устройства» и введите показанные там номер активации и код.</translation>
    </message>
    <message>
        <source>INPUT_ACTIVATION_DESCRIPTION_FOR_STB_%1</source>
        <translation>Откройте на устройстве «%1» раздел «Мои устройства» и введите показанные там номер активации и код.</translation>
    </message>
    <message>
        <source>INPUT_ACTIVATION_DESCRIPTION_FOR_SMARTTV_%1</source>
        <translation>Откройте на устройстве «%1» раздел «Мои устройства» и введите показанные там номер активации и код.</translation>
    </message>
    <message>
        <source>INFORMATION_ACTIVATION_TEXT</source>
        <translation>После подключения приставка будет показывать каналы другого договора.</translation>
    </message>
    <message>
        <source>ACTIVATION_LOGIN_TEXT</source>
        <translation>Номер активации</translation>
    </message>
    <message>
        <source>ACTIVATION_PASSWORD_TEXT</source>
        <translation>Код активации</translation>
    </message>
    <message>
        <source>REMOVE_DEVICE_CAPTION</source>
        <translation>Удаление устройства</translation>
    </message>
    <message>
        <source>REMOVE_DEVICE_TEXT</source>
        <translation>Устройство перестанет показывать ТВ по вашему договору.</translation>
    </message>
    <message>
        <source>REMOVE_DEVICE_AGREE</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>QUIT_FROM_GROUP</source>
        <translation>Приставка выйдет из группы и перестанет показывать ТВ по этому договору.</translation>
    </message>
    <message>
        <source>QUIT_FROM_GROUP_AGREE</source>
        <translation>Выйти</translation>
    </message>
</context>
<context>
    <name>Zu::MultiScreenModule</name>
    <message>
        <source>CONNECT_DEVICE_HEADER</source>
        <translation>Подключение устройства</translation>
    </message>
    <message>
        <source>WRONG_PASSWORD</source>
        <translation>Неверный номер активации или код.</translation>
    </message>
    <message>
        <source>TOO_MANY_DEVICE</source>
        <translation>В группе уже наибольшее число устройств.</translation>
    </message>
    <message>
        <source>UNKNOWN_ERROR_%1</source>
        <translation>Ошибка: %1</translation>
    </message>
    <message>
        <source>NO_AVAILABLE_ACTIONS</source>
        <translation>Для этого устройства нет доступных действий.</translation>
    </message>
</context>
<context>
    <name>Zu::MyDevicesModel</name>
    <message>
        <source>PROMO_PLIM</source>
        <translation>Онлайн-кинотеатр</translation>
    </message>
</context>
<context>
    <name>Zu::DiagnosticsModule</name>
    <message>
        <source>TIME_%1_MAC_%2_SAN_%3_STB_NAME_%4_APP_VERSION_%5_LOCATION_%6</source>
        <translation>Время: %1
MAC-адрес: %2
Лицевой счёт: %3
Модель: %4
Версия ПО: %5
Локация: %6</translation>
    </message>
    <message>
        <source>%1_KBIT/S</source>
        <translation>%1 кбит/с</translation>
    </message>
    <message>
        <source>PL_%1_%2_CHILD_PL_%3_%4_CHUNK_%5_%6_%7</source>
        <translation>Плейлист: %2 (%1)
Дочерний плейлист: %4 (%3)
Фрагмент: %6 (%5)
Скорость загрузки фрагмента: %7</translation>
    </message>
    <message>
        <source>TIME_%1_URL_%2_DESCRIPTION_%3</source>
        <translation>Последняя ошибка запроса: %1
Адрес: %2
Описание: %3</translation>
    </message>
</context>
<context>
    <name>Zu::DiagnosticsWidnow</name>
    <message>
        <source>SYSTEM_SETTINGS</source>
        <translation>Системные настройки</translation>
    </message>
    <message>
        <source>DIAGNOSTICS</source>
        <translation>Диагностика</translation>
    </message>
</context>
<context>
    <name>Zu::DevicesMenuModule</name>
    <message>
        <source>DEVICES_MODULE_HEADER</source>
        <translation>Устройства</translation>
    </message>
</context>
<context>
    <name>Zu::MovieModule</name>
    <message>
        <source>NO_MOVIES_IN_CATEGORY</source>
        <translation>В этой категории пока нет фильмов</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>Все фильмы</translation>
    </message>
    <message>
        <source>NEWS_OF_WEEK</source>
        <translation>Новинки недели</translation>
    </message>
    <message>
        <source>HOLD_MOVIES</source>
        <translation>Отложенные</translation>
    </message>
    <message>
        <source>TOP_10</source>
        <translation>Топ-10</translation>
    </message>
    <message>
        <source>EXPECTED_MOVIES</source>
        <translation>Скоро</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>Фильмы</translation>
    </message>
    <message>
        <source>ADULT_FILMS</source>
        <translation>Фильмы для взрослых</translation>
    </message>
    <message>
        <source>TOOLTIP_GO_TO_CATEGORY</source>
        <translation>Категории</translation>
    </message>
    <message>
        <source>TOOLTIP_BACK_TO_MOVIE_LIST</source>
        <translation>К списку фильмов</translation>
    </message>
</context>
<context>
    <name>OrvZuMovieMenuModule</name>
    <message>
        <source>MOVIE_MODULE_HEADER</source>
        <translation>Видео по запросу</translation>
    </message>
</context>
<context>
    <name>OrvZuNetworkSettingsModule</name>
    <message>
        <source>NETWORK_STATUS</source>
        <translation>Состояние сети</translation>
    </message>
    <message>
        <source>NETWORK_TYPE</source>
        <translation>Тип сети</translation>
    </message>
    <message>
        <source>WIRED_INTERFACE</source>
        <translation>Проводная (LAN)</translation>
    </message>
    <message>
        <source>WIRELESS_INTERFACE</source>
        <translation>Беспроводная (Wi-Fi)</translation>
    </message>
    <message>
        <source>IP_SOURCE</source>
        <translation>Настройки IP</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>MASK</source>
        <translation>Маска подсети</translation>
    </message>
    <message>
        <source>GATEWAY</source>
        <translation>Шлюз</translation>
    </message>
    <message>
        <source>DNS1</source>
        <translation>DNS-сервер 1</translation>
    </message>
    <message>
        <source>DNS2</source>
        <translation>DNS-сервер 2</translation>
    </message>
    <message>
        <source>INTERNET_ONLINE</source>
        <translation>Подключено к Интернету</translation>
    </message>
    <message>
        <source>INTERNET_OFFLINE</source>
        <translation>Нет подключения к Интернету</translation>
    </message>
    <message>
        <source>WIRED_OFF</source>
        <translation>Кабель не подключён</translation>
    </message>
    <message>
        <source>WIRED_ON</source>
        <translation>Кабель подключён</translation>
    </message>
    <message>
        <source>WIRED_CONNECTED</source>
        <translation>Проводная сеть подключена</translation>
    </message>
    <message>
        <source>WIRELESS_OFF</source>
        <translation>Wi-Fi выключен</translation>
    </message>
    <message>
        <source>WIRELESS_ON</source>
        <translation>Wi-Fi включён</translation>
    </message>
    <message>
        <source>WIRELESS_CONNECTED</source>
        <translation>Wi-Fi подключён</translation>
    </message>
    <message>
        <source>WIRED_NO_CABLE</source>
        <translation>Кабель не подключён</translation>
    </message>
    <message>
        <source>WIRELESS_NO_ADAPTER</source>
        <translation>Нет адаптера Wi-Fi</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>Автоматически (DHCP)</translation>
    </message>
    <message>
        <source>MANUAL</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>AUTO_%1_WITH_PARAMS</source>
        <translation>Автоматически (%1)</translation>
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
        <translation>Режим: </translation>
    </message>
    <message>
        <source>IP: </source>
        <translation>IP: </translation>
    </message>
    <message>
        <source>DNS / Gateway: </source>
        <translation>DNS / шлюз: </translation>
    </message>
    <message>
        <source>INTERFACE_CHANGED</source>
        <translation>Сетевой интерфейс изменён. Приставка будет перезагружена.</translation>
    </message>
    <message>
        <source>CONNECT_NETWORK_HEADER</source>
        <translation>Подключение к сети</translation>
    </message>
    <message>
        <source>CONNECT_WIRED_NETWORK_TEXT</source>
        <translation>Подключиться к проводной сети с этими настройками?</translation>
    </message>
    <message>
        <source>CONNECT_WIRELESS_NETWORK_TEXT</source>
        <translation>Подключиться к беспроводной сети с этими настройками?</translation>
    </message>
    <message>
        <source>NETWORK_IP_SETTINGS</source>
        <translation>Настройки IP</translation>
    </message>
    <message>
        <source>OFFER_WIRED_NETWORK_HEADER</source>
        <translation>Проводная сеть</translation>
    </message>
    <message>
        <source>OFFER_WIRED_NETWORK_TEXT</source>
        <translation>Подключён сетевой кабель. Перейти на проводную сеть?</translation>
    </message>
    <message>
        <source>CONNECT</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>WIRELESS_EJECTED_HEADER</source>
        <translation>Адаптер Wi-Fi извлечён</translation>
    </message>
    <message>
        <source>WIRELESS_EJECTED_UP_WIRED_TEXT</source>
        <translation>Адаптер Wi-Fi извлечён. Перейти на проводную сеть?</translation>
    </message>
    <message>
        <source>NETWORK_CONFIGURING_FAILED</source>
        <translation>Не удалось настроить сеть. Проверьте настройки и повторите попытку.</translation>
    </message>
    <message>
        <source>WRONG_SETTINGS_%1</source>
        <translation>Неверное значение: %1</translation>
    </message>
    <message>
        <source>WRONG_IP_SETTINSGS</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>WRONG_MASK_SETTINSGS</source>
        <translation>маска подсети</translation>
    </message>
    <message>
        <source>WRONG_GATEWAY_SETTINSGS</source>
        <translation>шлюз</translation>
    </message>
    <message>
        <source>WRONG_DNS_SETTINSGS</source>
        <translation>DNS-сервер</translation>
    </message>
    <message>
        <source>WIFI_CONNECTED_SUCCESS %1</source>
        <translation>Подключено к сети «%1»</translation>
    </message>
    <message>
        <source>WIFI_CONNECTED_TIMEOUT %1</source>
        <translation>Сеть «%1» не ответила вовремя</translation>
    </message>
    <message>
        <source>WIFI_NOT_CONNECTED %1</source>
        <translation>Не удалось подключиться к сети «%1»</translation>
    </message>
    <message>
        <source>ConnectStatus_WepKeyIsEmpty</source>
        <translation>Ключ сети не указан</translation>
    </message>
    <message>
        <source>ConnectStatus_WpaHandShakeFailed</source>
        <translation>Неверный пароль</translation>
    </message>
    <message>
        <source>ConnectStatus_NotConnected</source>
        <translation>Нет подключения</translation>
    </message>
    <message>
        <source>ConnectStatus_ErrUnknown</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>AUTHORIZATION_WIFI_DIALOG_WAIT</source>
        <translation>Подключение, подождите…</translation>
    </message>
    <message>
        <source>WIRELESS_INSERTED_DIALOG_TEXT</source>
        <translation>Подключён адаптер Wi-Fi. Открыть настройки сети?</translation>
    </message>
    <message>
        <source>Interface %1 %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>AVAILABLE</source>
        <translation>доступен</translation>
    </message>
    <message>
        <source>CONNECTED</source>
        <translation>подключён</translation>
    </message>
    <message>
        <source>NOT_AVAILABLE</source>
        <translation>недоступен</translation>
    </message>
    <message>
        <source>SAVE_DIALOG_HEADER</source>
        <translation>Сохранить настройки сети?</translation>
    </message>
    <message>
        <source>FORGET_CURRENT_NETWORK_TEXT</source>
        <translation>Забыть сеть, к которой выполнено подключение?</translation>
    </message>
    <message numerus="yes">
        <source>%n AVAILABLE_WIFI_POINT(S)</source>
        <translation>
            <numerusform>%n доступная сеть</numerusform>
            <numerusform>%n доступные сети</numerusform>
            <numerusform>%n доступных сетей</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OrvZuNetworkSettingsWidget</name>
    <message>
        <source>SYSTEM_SETTINGS</source>
        <translation>Системные настройки</translation>
    </message>
    <message>
        <source>NETWORK_SETTINGS</source>
        <translation>Настройки сети</translation>
    </message>
</context>
<context>
    <name>OrvWiFiLoginDialog</name>
    <message>
        <source>WIFI_INPUT_HEADER</source>
        <translation>Сеть Wi-Fi</translation>
    </message>
    <message>
        <source>WIFI_LOGIN_LABEL_TEXT</source>
        <translation>Имя сети</translation>
    </message>
    <message>
        <source>WIFI_PASSWORD_LABEL_TEXT</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>WIFI_CRYPTO__LABEL_TEXT</source>
        <translation>Защита</translation>
    </message>
    <message>
        <source>WIFI_NETWORK_HAS_PASSWORD</source>
        <translation>Сеть защищена паролем</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>Без шифрования</translation>
    </message>
</context>
<context>
    <name>Zu::ZigbeePairingModule</name>
    <message>
        <source>REMOTE_KEYS_HEADER_MSG</source>
        <translation>Подключение пульта</translation>
    </message>
    <message>
        <source>REMOTE_KEYS_INPUT_MSG</source>
        <translation>Нажмите на новом пульте эти кнопки по очереди</translation>
    </message>
    <message>
        <source>REMOTE_PAIRING_OK_MSG</source>
        <translation>Пульт подключён</translation>
    </message>
    <message>
        <source>REMOTE_PAIRING_FAIL_MSG</source>
        <translation>Не удалось подключить пульт. Попробуйте ещё раз</translation>
    </message>
</context>
<context>
    <name>OrvSerialCategoryModel</name>
    <message>
        <source>NO_SERIALS_IN_CATEGORY</source>
        <translation>В этой категории пока нет сериалов</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>Все сериалы</translation>
    </message>
    <message>
        <source>NEWS_OF_WEEK</source>
        <translation>Новые сезоны недели</translation>
    </message>
    <message>
        <source>NEW_EPISODES</source>
        <translation>Новые серии</translation>
    </message>
    <message>
        <source>EXPECTED_SEASONS</source>
        <translation>Скоро</translation>
    </message>
</context>
<context>
    <name>MovieSearchModule</name>
    <message>
        <source>HOW_TO_USE_A_SEARCH</source>
        <translation>Как пользоваться поиском?

Начните вводить название фильма или сериала, имя актёра или режиссёра с экранной клавиатуры или цифровыми кнопками пульта.

Результаты появятся по мере ввода.</translation>
    </message>
</context>
<context>
    <name>Zu::MovieSearchModule</name>
    <message>
        <source>ACTOR</source>
        <translation>Актёры</translation>
    </message>
    <message>
        <source>DIRECTOR</source>
        <translation>Режиссёр</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>Название</translation>
    </message>
</context>
<context>
    <name>Zu::MovieSubscriptionModule</name>
    <message>
        <source>MOVIE_SUBSCRIPTION</source>
        <translation>Подписки</translation>
    </message>
</context>
<context>
    <name>Zu::MovieSubscriptionModel</name>
    <message>
        <source>NEW_MOVIES</source>
        <translation>Новинки</translation>
    </message>
    <message>
        <source>SERIALS</source>
        <translation>Сериалы</translation>
    </message>
</context>
<context>
    <name>Zu::PurchasedMoviesModule</name>
    <message>
        <source>PurchasedMovies</source>
        <translation>Мои фильмы</translation>
    </message>
</context>
<context>
    <name>Zu::Vod::Presentation::PurchasedCategorizedMoviesModel</name>
    <message>
        <source>EST_PURCHASED_MOVIES</source>
        <translation>Купленные</translation>
    </message>
    <message>
        <source>NO_EST_PURCHASED_MOVIES_TEXT</source>
        <translation>Нет купленных фильмов.

Чтобы купить фильм, нажмите кнопку &quot;Смотреть&quot; в окне с его описанием.</translation>
    </message>
    <message>
        <source>RENTED_MOVIES</source>
        <translation>Арендованные</translation>
    </message>
    <message>
        <source>NO_RENTED_MOVIES_TEXT</source>
        <translation>Нет арендованных фильмов.

Чтобы арендовать фильм, нажмите кнопку &quot;Аренда на&quot; в окне с его описанием.</translation>
    </message>
    <message>
        <source>WATCH_QUEUE_MOVIES</source>
        <translation>Хочу посмотреть</translation>
    </message>
    <message>
        <source>NO_WATCH_QUEUE_MOVIES_TEXT</source>
        <translation>Нет фильмов.

Чтобы фильм появился в этом разделе, нажмите кнопку &quot;Хочу посмотреть&quot; в окне с его описанием.</translation>
    </message>
    <message>
        <source>SERIALS</source>
        <translation>Сериалы</translation>
    </message>
    <message>
        <source>NO_SERIALS_TEXT</source>
        <translation>Нет купленных сериалов.

Чтобы купить сериал, нажмите кнопку &quot;Купить&quot; в окне с его описанием.</translation>
    </message>
    <message>
        <source>SUBSCRIPTIONS</source>
        <translation>Подписка</translation>
    </message>
    <message>
        <source>NO_SUBSCRIPTIONS_TEXT</source>
        <translation>Нет подписки на фильмы.

Вы можете подписаться на фильмы в разделе &quot;Управление услугами&quot; -&gt; &quot;Подписка&quot;.</translation>
    </message>
    <message>
        <source>EROTIC</source>
        <translation>Для взрослых</translation>
    </message>
    <message>
        <source>NO_EROTIC_TEXT</source>
        <translation>Нет фильмов для взрослых.</translation>
    </message>
    <message>
        <source>PREORDERED_MOVIES</source>
        <translation>Предзаказ — фильмы</translation>
    </message>
    <message>
        <source>PREORDERED_SEASONS</source>
        <translation>Предзаказ — сериалы</translation>
    </message>
</context>
<context>
    <name>OrvZuServiceModule</name>
    <message>
        <source>NO_PURCHASES</source>
        <translation>Покупок пока нет</translation>
    </message>
    <message>
        <source>SERVICES</source>
        <translation>Услуги</translation>
    </message>
    <message>
        <source>YOUR_BALANCE: </source>
        <translation>Ваш баланс: </translation>
    </message>
    <message>
        <source>YOUR_BONUSES: %1</source>
        <translation>Ваши бонусы: %1</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>BONUSES</source>
        <translation> бонусов</translation>
    </message>
    <message>
        <source>OSS_ACCOUNT_NUMBER_TEXT_%1</source>
        <translation>Лицевой счёт: %1</translation>
    </message>
    <message>
        <source>ACCOUNT_STATE_TEXT_%1</source>
        <translation>Состояние счёта: %1</translation>
    </message>
    <message>
        <source>ACTIVE</source>
        <translation>активен</translation>
    </message>
    <message>
        <source>BLOCKED</source>
        <translation>заблокирован</translation>
    </message>
    <message>
        <source>PASSWORD_RECOVERY</source>
        <translation>Восстановление пароля</translation>
    </message>
    <message>
        <source>DEACTIVATE_STB</source>
        <translation>Отключить приставку</translation>
    </message>
    <message>
        <source>PROMO_CODES</source>
        <translation>Промокоды</translation>
    </message>
    <message>
        <source>BLOCKING_UNAVAILABLE</source>
        <translation>недоступна</translation>
    </message>
    <message>
        <source>BLOCKING_ACTIVE</source>
        <translation>включена</translation>
    </message>
    <message>
        <source>BLOCKING_INACTIVE</source>
        <translation>выключена</translation>
    </message>
    <message>
        <source>ACCOUNT_BLOCKING (%1)</source>
        <translation>Добровольная блокировка (%1)</translation>
    </message>
    <message>
        <source>ACTION_IS_NOT_AVAILABLE</source>
        <translation>Действие недоступно</translation>
    </message>
    <message>
        <source>ACTION_CAN_BE_ONLY_PROCCESSED_BY_MASTER_PROFILE</source>
        <translation>Это действие доступно только в основном профиле</translation>
    </message>
    <message>
        <source>NEW_LOGIN %1 NEW_PASSWORD %2</source>
        <translation>Логин: %1
Новый пароль: %2</translation>
    </message>
    <message>
        <source>SELF_BLOCKED_HEADER</source>
        <translation>Добровольная блокировка</translation>
    </message>
    <message>
        <source>SELF_BLOCKED_ACTIVATE_TEXT</source>
        <translation>Заблокировать счёт? Услуги будут недоступны до разблокировки.</translation>
    </message>
    <message>
        <source>SELF_BLOCKED_DEACTIVATE_TEXT</source>
        <translation>Счёт заблокирован по вашей просьбе. Разблокировать?</translation>
    </message>
    <message>
        <source>UNLOCK</source>
        <translation>Разблокировать</translation>
    </message>
    <message>
        <source>ACCOUNT_BLOCK_HEADER</source>
        <translation>Блокировка счёта</translation>
    </message>
    <message>
        <source>ACCOUNT_STATE_SELFBLOCKED</source>
        <translation>Счёт заблокирован</translation>
    </message>
    <message>
        <source>ACCOUNT_STATE_ACTIVATED</source>
        <translation>Счёт разблокирован</translation>
    </message>
    <message>
        <source>BANK_CARD_REGISTRATION_DESCRIPTION</source>
        <translation>Данные карты вводятся при каждой оплате и не сохраняются на приставке</translation>
    </message>
    <message>
        <source>BANK_CARDS_HEADER</source>
        <translation>Банковские карты</translation>
    </message>
    <message>
        <source>BANK_CARD_ENTERED_FOR_EACH_PAYMENT</source>
        <translation>Приставка не хранит карты: данные карты вводятся при каждой оплате.</translation>
    </message>
</context>
<context>
    <name>OrvPurchaseHistoryModel</name>
    <message>
        <source>GIFT TO USER </source>
        <translation>Подарок для </translation>
    </message>
</context>
<context>
    <name>OrvZuServiceListModel</name>
    <message>
        <source>BONUS_PROGRAM_NAME</source>
        <translation>Бонусная программа</translation>
    </message>
    <message>
        <source>BONUS_PROGRAM_DESCRIPTION</source>
        <translation>Копите бонусы и оплачивайте ими услуги</translation>
    </message>
    <message>
        <source>ACCOUNT_NUMBER: %1</source>
        <translation>Лицевой счёт: %1</translation>
    </message>
</context>
<context>
    <name>Zu::ServiceSubscriptionOptionsModule</name>
    <message>
        <source>SUBSCRIPTION_PURCHASE</source>
        <translation>Способ оплаты</translation>
    </message>
</context>
<context>
    <name>Zu::ServiceSubscriptionOptionsModel</name>
    <message>
        <source>SUBSCRIBE_FOR_BONUSES</source>
        <translation>Подключить за бонусы</translation>
    </message>
</context>
<context>
    <name>Zu::BillsModule</name>
    <message>
        <source>NO_BILLS</source>
        <translation>Счетов пока нет</translation>
    </message>
    <message>
        <source>BILL_%1_from_%2</source>
        <translation>Счёт № %1 от %2</translation>
    </message>
    <message>
        <source>YOUR_BALANCE: </source>
        <translation>Ваш баланс: </translation>
    </message>
    <message>
        <source>BILLS</source>
        <translation>Счета</translation>
    </message>
    <message>
        <source>SAN: %1</source>
        <translation>Лицевой счёт: %1</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Счёт выставляется ежемесячно. Оплатить его можно банковской картой через пункт «Пополнить счёт».</translation>
    </message>
    <message>
        <source>FAQ_BUTTON</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>BILL_%1</source>
        <translation>Счёт № %1</translation>
    </message>
</context>
<context>
    <name>BillDetailsWindow</name>
    <message>
        <source>INFORMATION_FROM_%1</source>
        <translation>Информация на %1</translation>
    </message>
    <message>
        <source>PAY_TO_%1</source>
        <translation>Оплатить до %1</translation>
    </message>
    <message>
        <source>TO_PAY:</source>
        <translation>К оплате:</translation>
    </message>
    <message>
        <source>REFILL_ACCOUNT</source>
        <translation>Пополнить счёт</translation>
    </message>
    <message>
        <source>MORE:</source>
        <translation>Подробнее:</translation>
    </message>
    <message>
        <source>BALANCE(DEBIT+/CREDIT-)_%1</source>
        <translation>Баланс (долг +/аванс −) на %1</translation>
    </message>
    <message>
        <source>PAY_WITH_RECALC</source>
        <translation>К оплате с перерасчётом</translation>
    </message>
    <message>
        <source>PREPAID_FROM_%1</source>
        <translation>Аванс на %1</translation>
    </message>
    <message>
        <source>EL_COM_ITOG</source>
        <translation>Услуги связи, итого</translation>
    </message>
    <message>
        <source>SERVICE_NAME</source>
        <translation>Услуга</translation>
    </message>
    <message>
        <source>COUNT</source>
        <translation>Кол-во</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>Сумма</translation>
    </message>
</context>
<context>
    <name>Zu::VideoPlaybackModule</name>
    <message>
        <source>TOOLTIP_PLAY_PAUSE</source>
        <translation>Пуск / пауза</translation>
    </message>
    <message>
        <source>TOOLTIP_INFO</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>TOOLTIP_PLAYER</source>
        <translation>Плеер</translation>
    </message>
    <message>
        <source>TOOLTIP_HOLD_REWIND</source>
        <translation>Удерживайте для быстрой перемотки</translation>
    </message>
</context>
<context>
    <name>Zu::AssetQualityModule</name>
    <message>
        <source>INFO_TEXT</source>
        <translation>Как вам качество изображения?</translation>
    </message>
    <message>
        <source>RATING_ACCEPTED</source>
        <translation>Спасибо!</translation>
    </message>
    <message>
        <source>SUCCESS_INFO_TEXT</source>
        <translation>Ваша оценка качества изображения принята</translation>
    </message>
    <message>
        <source>RATING_NOT_SENT</source>
        <translation>Оценка не отправлена</translation>
    </message>
    <message>
        <source>RATING_NOT_SENT_TEXT</source>
        <translation>Не удалось отправить оценку качества изображения. Попробуйте позже</translation>
    </message>
</context>
<context>
    <name>Zu::MovieRatingEditModule</name>
    <message>
        <source>WANT_TO_RATE_MOVIE</source>
        <translation>Оцените фильм</translation>
    </message>
</context>
<context>
    <name>MovieRatingEditModule</name>
    <message>
        <source>PUT_%1_MOVIE_%2</source>
        <translation>Оценка фильма «%1»: %2</translation>
    </message>
    <message>
        <source>PUT_%1_SEASON_%2</source>
        <translation>Оценка сезона «%1»: %2</translation>
    </message>
    <message>
        <source>MOVIE_RATING_ACCEPTED</source>
        <translation>Ваша оценка сохранена</translation>
    </message>
    <message numerus="yes">
        <source>%n_STAR(S)</source>
        <translation>
            <numerusform>%n звезда</numerusform>
            <numerusform>%n звезды</numerusform>
            <numerusform>%n звёзд</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Zu::MoodListModule</name>
    <message>
        <source>I_WANT</source>
        <translation>Я хочу</translation>
    </message>
</context>
<context>
    <name>Zu::MoodListModel</name>
    <message>
        <source>SERIALS</source>
        <translation>Серии сериалов</translation>
    </message>
</context>
<context>
    <name>Zu::MovieRouletteMenuModule</name>
    <message>
        <source>MOVIE_ROULETTE</source>
        <translation>Кинорулетка</translation>
    </message>
</context>
<context>
    <name>Zu::MovieRouletteModule</name>
    <message>
        <source>RANDOM_MOVIE</source>
        <translation>Случайный фильм</translation>
    </message>
    <message>
        <source>MOOD_MOVIE</source>
        <translation>Фильм по настроению</translation>
    </message>
</context>
<context>
    <name>RadioModule</name>
    <message>
        <source>RADIO_MODULE</source>
        <translation>Радио</translation>
    </message>
    <message>
        <source>RADIO_GENRES</source>
        <translation>Жанры</translation>
    </message>
</context>
<context>
    <name>PlimModule</name>
    <message>
        <source>TRY_PLIM</source>
        <translation>Попробуй Plim</translation>
    </message>
    <message>
        <source>CONFIRM_PLIM_UPDATE</source>
        <translation>Сейчас мы перезагрузим Вашу приставку и установим на неё Plim. На всех дополнительных приставках Plim будет установлен автоматически после перезагрузки. Все покупки и активные услуги будут доступны после обновления. Продолжим?</translation>
    </message>
    <message>
        <source>PLIM_MODULE_ERROR</source>
        <translation>Что-то пошло не так. Попробуйте позже</translation>
    </message>
    <message>
        <source>PLIM_PROMOCODE_ACTIVATED</source>
        <translation>Вы успешно активировали промокод</translation>
    </message>
</context>
<context>
    <name>PlimWindow</name>
    <message>
        <source>MIGRATION_HEADER</source>
        <translation>Попробуй Plim</translation>
    </message>
    <message>
        <source>MIGRATION_PROMPT</source>
        <translation>Нажмите OK, чтобы перейти на Plim. Приставка перезагрузится, покупки и услуги сохранятся.</translation>
    </message>
    <message>
        <source>PRMOCODE_HEADER</source>
        <translation>Ваш промокод для Plim</translation>
    </message>
    <message>
        <source>REMIND_TEXT_SHORT</source>
        <translation>Не забудьте записать ваши номер и код активации.
Они могут понадобиться при повторной авторизации приставки.</translation>
    </message>
    <message>
        <source>REMIND_TEXT_FULL</source>
        <translation>Не забудьте записать ваши номер и код активации. Они могут понадобиться при повторной авторизации приставки.
Если у вас дома несколько приставок, запишите номера и кода от них тоже (MAC-адрес указан на приставке):</translation>
    </message>
    <message>
        <source>PIN_CODE_ONE_STB_%1_%2</source>
        <translation>Номер активации: %1. Код активации: %2.</translation>
    </message>
    <message>
        <source>PIN_CODE_THIS_STB_%1_%2_%3</source>
        <translation>Эта приставка: %1. Номер и код активации: %2, %3.</translation>
    </message>
    <message>
        <source>PIN_CODE_OTHER_STB_%1_%2_%3</source>
        <translation>MAC-адрес: %1. Номер и код активации: %2, %3.</translation>
    </message>
    <message>
        <source>PROMOCODE_FOOTER</source>
        <translation>* Полные правила акции — в пользовательском соглашении на сайте plim.example</translation>
    </message>
    <message>
        <source>STATUS_FOOTER</source>
        <translation>Plim работает и на других устройствах.
Smart TV, iOS и Android, медиаплееры, Android TV — plim.example</translation>
    </message>
</context>
<context>
    <name>Zu::FootballCupModule</name>
    <message>
        <source>FOOTBALL_CUP</source>
        <translation>Чемпионат Европы по футболу</translation>
    </message>
</context>
<context>
    <name>OrvZuOlympicsModule</name>
    <message>
        <source>OLYMPICS</source>
        <translation>Рио-2016</translation>
    </message>
    <message>
        <source>PROGRAMS</source>
        <translation>Передачи</translation>
    </message>
    <message>
        <source>NEWS</source>
        <translation>Новости</translation>
    </message>
    <message>
        <source>RESULTS</source>
        <translation>Медальный зачет</translation>
    </message>
    <message>
        <source>DIARY</source>
        <translation>Дневник олимпиады</translation>
    </message>
</context>
<context>
    <name>ZuKaraokeModule</name>
    <message>
        <source>ALL_SORTED_BY_PERFORMER</source>
        <translation>Все (по исполнителям)</translation>
    </message>
    <message>
        <source>ALL_SORTED_BY_NAME</source>
        <translation>Все (по названию)</translation>
    </message>
    <message>
        <source>PLAYLIST</source>
        <translation>Плейлист</translation>
    </message>
    <message>
        <source>SEARCH</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>KARAOKE</source>
        <translation>Караоке</translation>
    </message>
    <message>
        <source>CATEGORIES</source>
        <translation>Жанры</translation>
    </message>
    <message>
        <source>HOW_TO_USE_A_SEARCH</source>
        <translation>Начните набирать название песни на экранной клавиатуре или пульте.

Результаты поиска будут выводиться по мере ввода.</translation>
    </message>
    <message>
        <source>NO_FOUND</source>
        <translation>Поиск не дал результатов.</translation>
    </message>
    <message>
        <source>BUY_ABONEMENT_HEADER</source>
        <translation>Услуга &quot;Караоке&quot;</translation>
    </message>
    <message>
        <source>BUY_ABONEMENT_TEXT_%1</source>
        <translation>Для воспроизведения песни необходимо приобрести доступ к каталогу за %1 в месяц. Подключить услугу &quot;Караоке&quot;?</translation>
    </message>
</context>
<context>
    <name>Zu::ServicePaymentByCard</name>
    <message>
        <source>NO_BANK_CARD_FOR_PAYMENT</source>
        <translation>Банковская карта не привязана. Привяжите карту в разделе «Банковские карты» настроек и повторите оплату.</translation>
    </message>
</context>
<context>
    <name>EmailValidator</name>
    <message>
        <source>EMAIL_IS_INCORRECT</source>
        <translation>Адрес электронной почты указан неверно</translation>
    </message>
</context>
<context>
    <name>FacebookDialog</name>
    <message>
        <source>OPEN_FACEBOOK_FOR_DEVICE</source>
        <translation>Откройте на компьютере или телефоне страницу входа Facebook для устройств и введите код:</translation>
    </message>
    <message>
        <source>LOGINNED</source>
        <translation>вход в Facebook выполнен.</translation>
    </message>
    <message>
        <source>CODE_EXPIRED</source>
        <translation>Срок действия кода истёк. Запросите новый код.</translation>
    </message>
    <message>
        <source>AUTH_EXCEPTION</source>
        <translation>Не удалось войти в Facebook. Попробуйте позже.</translation>
    </message>
</context>
<context>
    <name>HddStatusMenuItem</name>
    <message>
        <source>INVALID</source>
        <translation>Не найден</translation>
    </message>
</context>
<context>
    <name>OrvFirmwareMessageController</name>
    <message>
        <source>NEW_MESSAGE_HEADER</source>
        <translation>Новое сообщение</translation>
    </message>
    <message>
        <source>UPGRADE_FIRMWARE_REBOOT_HEADER</source>
        <translation>Обновление ПО</translation>
    </message>
    <message>
        <source>UPGRADE_FIRMWARE_REBOOT_TEXT</source>
        <translation>Для установки нового ПО приставка будет перезагружена. Перезагрузить сейчас?</translation>
    </message>
</context>
<context>
    <name>OrvFtp</name>
    <message>
        <source>Ftp invalid remote file name</source>
        <translation>Неверное имя файла на FTP-сервере</translation>
    </message>
    <message>
        <source>Ftp data socket error. Can&apos;t write data.</source>
        <translation>Ошибка передачи данных FTP: не удалось записать данные.</translation>
    </message>
    <message>
        <source>Ftp data socket error. Possible ftp server firewall restriction.</source>
        <translation>Ошибка передачи данных FTP. Возможно, соединение блокирует сетевой экран сервера.</translation>
    </message>
    <message>
        <source>Ftp connection timeout</source>
        <translation>FTP-сервер не ответил вовремя</translation>
    </message>
</context>
<context>
    <name>OrvFtpControlConnection</name>
    <message>
        <source>Not connected</source>
        <translation>Нет соединения</translation>
    </message>
    <message>
        <source>Connection closed by the server</source>
        <translation>Сервер закрыл соединение</translation>
    </message>
    <message>
        <source>Invalid user name or password</source>
        <translation>Неверное имя пользователя или пароль</translation>
    </message>
    <message>
        <source>Invalid command</source>
        <translation>Недопустимая команда</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Прервано</translation>
    </message>
</context>
<context>
    <name>OrvIntValidator</name>
    <message>
        <source>VALUE_MUST_BE_IN_RANGE %1 %2</source>
        <translation>Значение должно быть от %1 до %2</translation>
    </message>
</context>
<context>
    <name>OrvLocalPVRController</name>
    <message>
        <source>RECORDING_ERROR_SORRY_MESSAGE</source>
        <translation>Запись не удалась. Приносим извинения.</translation>
    </message>
</context>
<context>
    <name>OrvPinCheck</name>
    <message>
        <source>PIN_DIALOG_HEADER</source>
        <translation>Введите PIN-код</translation>
    </message>
    <message>
        <source>PIN_ENTRY_LOCKED_FOR_%1_SECONDS</source>
        <translation>PIN-код введён неверно несколько раз. Повторите через %1 с.</translation>
    </message>
</context>
<context>
    <name>OrvSDPBTVModule</name>
    <message>
        <source>LOCALPVR_OVERLAP_ERROR_MESSAGE_PROGRAMS%1</source>
        <translation>Запись пересекается с уже запланированными: %1</translation>
    </message>
    <message>
        <source>LOCALPVR_NOSPACE_ERROR_MESSAGE</source>
        <translation>Недостаточно места на диске для записи.</translation>
    </message>
    <message>
        <source>NOTIFICATION_HEADER</source>
        <translation>Напоминание</translation>
    </message>
    <message>
        <source>NOTIFICATION_TEXT_CHANNEL=%1PROGRAM=%2</source>
        <translation>На канале «%1» начинается передача «%2».</translation>
    </message>
    <message>
        <source>NOTIFICATION_BUTTON_TEXT</source>
        <translation>Смотреть</translation>
    </message>
    <message>
        <source>SKIP</source>
        <translation>Пропустить</translation>
    </message>
</context>
<context>
    <name>OrvSDPUgcModule</name>
    <message>
        <source>UGC_CANT_FIND_FILE_ON_USB</source>
        <translation>Файл не найден на USB-носителе.</translation>
    </message>
    <message>
        <source>UGC_QUOTA_LIMIT</source>
        <translation>Место для Ваших видео закончилось. Удалите ненужные файлы.</translation>
    </message>
    <message>
        <source>UGC_CANT_OPEN_FILE</source>
        <translation>Не удалось открыть файл.</translation>
    </message>
    <message>
        <source>UGC_CANT_UPLOAD_FILE</source>
        <translation>Не удалось загрузить файл.</translation>
    </message>
    <message>
        <source>UGC_VERY_LARGE_FILE</source>
        <translation>Файл слишком большой для загрузки.</translation>
    </message>
    <message>
        <source>UGC_UNKNOWN_ERROR</source>
        <translation>Не удалось выполнить операцию. Попробуйте позже.</translation>
    </message>
    <message>
        <source>Can&apos;t delete. Wrong file Id.</source>
        <translation>Не удалось удалить: файл не найден.</translation>
    </message>
    <message>
        <source>Can&apos;t delete. Server command timeout.</source>
        <translation>Не удалось удалить: сервер не ответил вовремя.</translation>
    </message>
</context>
<context>
    <name>OrvStorageController</name>
    <message>
        <source>Unsupported file system</source>
        <translation>Файловая система не поддерживается</translation>
    </message>
    <message>
        <source>FORMAT_HDD_ERROR. NO FREE SPACE</source>
        <translation>Ошибка форматирования: на диске нет свободного места.</translation>
    </message>
    <message>
        <source>FORMAT_HDD_ERROR. CAN&apos;T_CREATE_DISK_PARTITION</source>
        <translation>Ошибка форматирования: не удалось создать раздел.</translation>
    </message>
    <message>
        <source>FORMAT_HDD_ERROR. NO PARTITION FOUND</source>
        <translation>Ошибка форматирования: раздел не найден.</translation>
    </message>
    <message>
        <source>FORMAT_HDD_ERROR. CAN&apos;T_FORMAT_DISK_PARTITION</source>
        <translation>Ошибка форматирования: не удалось отформатировать раздел.</translation>
    </message>
    <message>
        <source>Hard disk</source>
        <translation>Жёсткий диск</translation>
    </message>
    <message>
        <source>USB device %1</source>
        <translation>USB-накопитель %1</translation>
    </message>
    <message>
        <source>Unknown device</source>
        <translation>Неизвестное устройство</translation>
    </message>
    <message>
        <source>%1 Partition %2</source>
        <translation>%1, раздел %2</translation>
    </message>
    <message>
        <source>FORMAT_HDD_ERROR. CAN&apos;T_CREATE_DISK_LABEL</source>
        <translation>Ошибка форматирования: не удалось создать таблицу разделов.</translation>
    </message>
    <message>
        <source>CHECK_HDD_ERROR. CAN&apos;T_CHECK_DISK_PARTITION</source>
        <translation>Ошибка проверки диска: не удалось проверить раздел.</translation>
    </message>
</context>
<context>
    <name>OrvStringValidator</name>
    <message>
        <source>STRING_LENGTH_MUST_BE_IN_RANGE %1 %2</source>
        <translation>Длина должна быть от %1 до %2 символов</translation>
    </message>
</context>
<context>
    <name>OrvZuCountdownDialog</name>
    <message>
        <source>COUNTDOWN_%1_SECONDS</source>
        <translation>Осталось %1 с</translation>
    </message>
</context>
<context>
    <name>OrvZuHeaderWidget</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
</context>
<context>
    <name>OrvZuPinDialog</name>
    <message>
        <source>WRONG_PIN</source>
        <translation>Неверный PIN-код</translation>
    </message>
</context>
<context>
    <name>OrvZuPlayerFacade</name>
    <message>
        <source>PIN_TO_CONTINUE_VIEWING</source>
        <translation>Введите PIN-код, чтобы продолжить просмотр</translation>
    </message>
    <message>
        <source>CODEC_NOT_SUPPORTED</source>
        <translation>Формат видео не поддерживается приставкой.</translation>
    </message>
</context>
<context>
    <name>PhoneValidator</name>
    <message>
        <source>PHONE_NUMBER_FORMAT</source>
        <translation>Введите номер в формате +7XXXXXXXXXX</translation>
    </message>
</context>
<context>
    <name>SplashModule</name>
    <message>
        <source>CLOSE</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>Zu::ChannelPreviewController</name>
    <message>
        <source>FINISH_TEXT_%1</source>
        <translation>Бесплатный просмотр канала «%1» закончился. Подключите пакет, чтобы продолжить.</translation>
    </message>
    <message>
        <source>STOP_HEADER</source>
        <translation>Бесплатный просмотр</translation>
    </message>
    <message>
        <source>STOP_TEXT</source>
        <translation>Бесплатный просмотр канала закончился.</translation>
    </message>
    <message>
        <source>SELECT_PACKAGE</source>
        <translation>Выбрать пакет</translation>
    </message>
</context>
<context>
    <name>Zu::VodPreviewController</name>
    <message>
        <source>BUY_NOW</source>
        <translation>Купить сейчас</translation>
    </message>
    <message>
        <source>Disagree</source>
        <translation>Отказаться</translation>
    </message>
    <message>
        <source>SHOW_VOD_PURCHASE_HEADER</source>
        <translation>Понравился фильм?</translation>
    </message>
    <message>
        <source>SHOW_VOD_PURCHASE_TEXT%1</source>
        <translation>Бесплатный фрагмент длится %1 мин. Купите фильм, чтобы досмотреть его до конца.</translation>
    </message>
</context>
<context>
    <name>ProgramInfoPanelRender</name>
    <message>
        <source>BROADCAST_ARCHIVE</source>
        <translation>Архив эфира</translation>
    </message>
</context>
<context>
    <name>OrvSettingsModel</name>
    <message>
        <source>SORT_BY_NAME</source>
        <translation>По названию</translation>
    </message>
    <message>
        <source>SORT_BY_RATING</source>
        <translation>По рейтингу</translation>
    </message>
    <message>
        <source>SORT_BY_START_DATE</source>
        <translation>По дате выхода</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>PIN_DIALOG_SYSTEM_SETTINGS_TEXT</source>
        <translation>Введите PIN-код администратора, чтобы открыть системные настройки</translation>
    </message>
    <message>
        <source>PIN_DIALOG_USERS_MANAGMENT_TEXT</source>
        <translation>Введите PIN-код администратора, чтобы управлять пользователями</translation>
    </message>
</context>
<context>
    <name>OrvZuCountdownDialog</name>
    <message>
        <source>REBOOT</source>
        <translation>Перезагрузить</translation>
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
        <translation>С</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>СВ</translation>
    </message>
    <message>
        <source>E</source>
        <translation>В</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>ЮВ</translation>
    </message>
    <message>
        <source>S</source>
        <translation>Ю</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>ЮЗ</translation>
    </message>
    <message>
        <source>W</source>
        <translation>З</translation>
    </message>
    <message>
        <source>NW</source>
        <translation>СЗ</translation>
    </message>
    <message>
        <source>calm</source>
        <translation>штиль</translation>
    </message>
</context>
<context>
    <name>OrvZuMovieInfoWidget</name>
    <message>
        <source>NO_MOVIE_DETAILS</source>
        <translation>Подробной информации о фильме нет</translation>
    </message>
</context>
<context>
    <name>TvViewFactory</name>
    <message>
        <source>NO_CHANNELS</source>
        <translation>Каналов нет</translation>
    </message>
</context>
<context>
    <name>OrvZuChannelListWindow</name>
    <message>
        <source>NO_CHANNELS</source>
        <translation>Каналов нет</translation>
    </message>
</context>
<context>
    <name>OrvContactModel</name>
    <message>
        <source>NO_NAME</source>
        <translation>Без имени</translation>
    </message>
</context>
</TS>
