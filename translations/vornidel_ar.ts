<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AppInfo</name>
    <message>
        <source>%1 for Win 32 version %2. © 2026 the Vornidel developers.</source>
        <extracomment>The about box&apos;s one line: %1 is the title, Vornidel, and %2 the version&apos;s number, 1.0.1; both stay as they are. Order and punctuate the sentence as the language does.</extracomment>
        <translation>%1 لنظام Win 32، الإصدار %2. © 2026 مطوّرو Vornidel.</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>0123456789</source>
        <extracomment>The ten digits, zero to nine, that the language&apos;s desktop writes numbers with, in the status line and in the options&apos; speed box alike: &quot;0123456789&quot; unless the language writes other digits.</extracomment>
        <translation>٠١٢٣٤٥٦٧٨٩</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written right to left, &quot;LTR&quot; for any other: Qt mirrors the menus and dialogs by it, and the browser&apos;s page its menu bar and dialogs.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <source>H e l l o !</source>
        <translation>مـــرحـــبـــاً !</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>جاهز.</translation>
    </message>
    <message>
        <source>Started.</source>
        <translation>بدأت الجولة.</translation>
    </message>
    <message>
        <source>Score : %1</source>
        <extracomment>The score during a run; %1 is the number of hits.</extracomment>
        <translation>النتيجة: %1</translation>
    </message>
    <message>
        <source>Gameover.    Score : %1    High : %2</source>
        <extracomment>The end of a run; %1 is its score, %2 the best score. Keep it short: it has one line of the playfield&apos;s width, three-digit numbers included.</extracomment>
        <translation>انتهت الجولة.   النتيجة: %1   أفضل نتيجة: %2</translation>
    </message>
</context>
<context>
    <name>TAboutDialog</name>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>TOptionDialog</name>
    <message>
        <source>Option</source>
        <translation>خيارات</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>الافتراضي</translation>
    </message>
    <message>
        <source>&amp;Speed : </source>
        <translation>&amp;السرعة:</translation>
    </message>
    <message>
        <source>(ms.)</source>
        <translation>(ملي ثانية)</translation>
    </message>
    <message>
        <source>&amp;Play sound.</source>
        <translation>تشغيل الأصوا&amp;ت.</translation>
    </message>
    <message>
        <source>&amp;Draw characters.</source>
        <translation>الرسم بالصو&amp;ر.</translation>
    </message>
    <message>
        <source>&amp;Reserve high-score.</source>
        <translation>حفظ &amp;أفضل نتيجة.</translation>
    </message>
    <message>
        <source>Reserve &amp;window position.</source>
        <translation>حفظ موضع النافذ&amp;ة.</translation>
    </message>
</context>
<context>
    <name>TSys</name>
    <message>
        <source>Opening HTML help file.</source>
        <translation>سيُفتح ملف المساعدة بصيغة HTML.</translation>
    </message>
    <message>
        <source>Sure?</source>
        <translation>هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Failed to open file.</source>
        <translation>تعذّر فتح الملف.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;اللعبة</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;ابدأ</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>خيا&amp;رات</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>خر&amp;وج</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>مساعد&amp;ة</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>حو&amp;ل</translation>
    </message>
    <message>
        <source>Playfield</source>
        <translation>ساحة اللعب</translation>
    </message>
</context>
<context>
    <name>WebWindow</name>
    <message>
        <source>This browser keeps nothing for the game: it plays with the defaults and saves no settings.</source>
        <extracomment>Shown once beside the game in a browser that refuses it storage (a private window, a full disk).</extracomment>
        <translation>هذا المتصفح لا يحفظ شيئًا للعبة: تُلعب بالإعدادات الافتراضية ولا تُحفظ أي إعدادات.</translation>
    </message>
</context>
</TS>
