<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AppInfo</name>
    <message>
        <source>%1 for Win 32 version %2. © 2026 the Vornidel developers.</source>
        <extracomment>The about box&apos;s one line: %1 is the title, Vornidel, and %2 the version&apos;s number, 1.0.1; both stay as they are. Order and punctuate the sentence as the language does.</extracomment>
        <translation>适用于 Win 32 的 %1，版本 %2。© 2026 Vornidel 开发者。</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>0123456789</source>
        <extracomment>The ten digits, zero to nine, that the language&apos;s desktop writes numbers with, in the status line and in the options&apos; speed box alike: &quot;0123456789&quot; unless the language writes other digits.</extracomment>
        <translation>0123456789</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written right to left, &quot;LTR&quot; for any other: Qt mirrors the menus and dialogs by it, and the browser&apos;s page its menu bar and dialogs.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <source>H e l l o !</source>
        <translation>你 好 ！</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>准备就绪</translation>
    </message>
    <message>
        <source>Started.</source>
        <translation>已开始</translation>
    </message>
    <message>
        <source>Score : %1</source>
        <extracomment>The score during a run; %1 is the number of hits.</extracomment>
        <translation>得分：%1</translation>
    </message>
    <message>
        <source>Gameover.    Score : %1    High : %2</source>
        <extracomment>The end of a run; %1 is its score, %2 the best score. Keep it short: it has one line of the playfield&apos;s width, three-digit numbers included.</extracomment>
        <translation>游戏结束   得分：%1   最高分：%2</translation>
    </message>
</context>
<context>
    <name>TAboutDialog</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>TOptionDialog</name>
    <message>
        <source>Option</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>&amp;Speed : </source>
        <translation>速度(&amp;S)：</translation>
    </message>
    <message>
        <source>(ms.)</source>
        <translation>（毫秒）</translation>
    </message>
    <message>
        <source>&amp;Play sound.</source>
        <translation>播放音效(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Draw characters.</source>
        <translation>绘制图案(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Reserve high-score.</source>
        <translation>保存最高分(&amp;R)</translation>
    </message>
    <message>
        <source>Reserve &amp;window position.</source>
        <translation>保存窗口位置(&amp;W)</translation>
    </message>
</context>
<context>
    <name>TSys</name>
    <message>
        <source>Opening HTML help file.</source>
        <translation>即将打开 HTML 帮助。</translation>
    </message>
    <message>
        <source>Sure?</source>
        <translation>是否继续？</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Failed to open file.</source>
        <translation>无法打开文件。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>游戏(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>开始(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Playfield</source>
        <translation>游戏区域</translation>
    </message>
</context>
<context>
    <name>WebWindow</name>
    <message>
        <source>This browser keeps nothing for the game: it plays with the defaults and saves no settings.</source>
        <extracomment>Shown once beside the game in a browser that refuses it storage (a private window, a full disk).</extracomment>
        <translation>此浏览器不为游戏保存任何内容：游戏使用默认设置，且不会保存设置。</translation>
    </message>
</context>
</TS>
