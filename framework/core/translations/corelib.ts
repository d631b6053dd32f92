<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>OrvHttp</name>
    <message>
        <source>Request aborted</source>
        <translation>Запрос прерван</translation>
    </message>
</context>
<context>
    <name>OrvMediaDbBase</name>
    <message>
        <source>Other</source>
        <translation>Другое</translation>
    </message>
</context>
<context>
    <name>OrvPlayer</name>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>4:3 Fullscreen</source>
        <translation>4:3 Полный экран</translation>
    </message>
    <message>
        <source>4:3 Letterbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4:3 Pan and Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16:9 Pillar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letterbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16:9 Stretch</source>
        <translation>16:9 Растянуть</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Полный экран</translation>
    </message>
    <message>
        <source>16:9 Zoom</source>
        <translation>16:9 Увеличить</translation>
    </message>
    <message>
        <source>Pan and scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Комбинированный</translation>
    </message>
    <message>
        <source>Nonlinear Fullscreen</source>
        <translation>Нелинейный полный экран</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
</context>
<context>
    <name>OrvStb</name>
    <message>
        <source>NULL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SECAM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTSC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>640x480i @60Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>720x576i @50Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>640x480p @59.94Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>640x480p @60Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>720x576p @50Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1280x720p @50Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1280x720p @59.94Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1280x720p @60Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1920x1080i @48Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1920x1080i @50Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1920x1080i @59.94Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1920x1080i @60Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1920x1080p @24Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1920x1080p @25Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1920x1080p @30Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1920x1080p @50Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1920x1080p @59.94Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1920x1080p @60Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3840x2160p @24Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3840x2160p @25Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3840x2160p @30Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4096x2160p @24Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD576</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD480</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HD720</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HD1080</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>4:3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16:9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4:3 Safe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AAC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dolby Digital</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dolby Digital Plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side By Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Packing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side By Side Full</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
