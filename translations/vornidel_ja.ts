<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AppInfo</name>
    <message>
        <source>%1 for Win 32 version %2. © 2026 the Vornidel developers.</source>
        <extracomment>The about box&apos;s one line: %1 is the title, Vornidel, and %2 the version&apos;s number, 1.0.1; both stay as they are. Order and punctuate the sentence as the language does.</extracomment>
        <translation>%1 Win 32 版 バージョン %2。© 2026 Vornidel 開発者一同</translation>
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
        <translation>こ ん に ち は ！</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Started.</source>
        <translation>スタート！</translation>
    </message>
    <message>
        <source>Score : %1</source>
        <extracomment>The score during a run; %1 is the number of hits.</extracomment>
        <translation>得点：%1</translation>
    </message>
    <message>
        <source>Gameover.    Score : %1    High : %2</source>
        <extracomment>The end of a run; %1 is its score, %2 the best score. Keep it short: it has one line of the playfield&apos;s width, three-digit numbers included.</extracomment>
        <translation>ゲーム終了  得点：%1  ハイスコア：%2</translation>
    </message>
</context>
<context>
    <name>TAboutDialog</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TOptionDialog</name>
    <message>
        <source>Option</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定値</translation>
    </message>
    <message>
        <source>&amp;Speed : </source>
        <translation>速度(&amp;S)：</translation>
    </message>
    <message>
        <source>(ms.)</source>
        <translation>（ms）</translation>
    </message>
    <message>
        <source>&amp;Play sound.</source>
        <translation>効果音を鳴らす(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Draw characters.</source>
        <translation>絵で描く(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Reserve high-score.</source>
        <translation>ハイスコアを保存(&amp;R)</translation>
    </message>
    <message>
        <source>Reserve &amp;window position.</source>
        <translation>ウィンドウ位置を保存(&amp;W)</translation>
    </message>
</context>
<context>
    <name>TSys</name>
    <message>
        <source>Opening HTML help file.</source>
        <translation>HTML ヘルプを開きます。</translation>
    </message>
    <message>
        <source>Sure?</source>
        <translation>よろしいですか？</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Failed to open file.</source>
        <translation>ファイルを開けませんでした。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>ゲーム(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>開始(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>Playfield</source>
        <translation>ゲーム画面</translation>
    </message>
</context>
<context>
    <name>WebWindow</name>
    <message>
        <source>This browser keeps nothing for the game: it plays with the defaults and saves no settings.</source>
        <extracomment>Shown once beside the game in a browser that refuses it storage (a private window, a full disk).</extracomment>
        <translation>このブラウザーはゲームのデータを保存できません。既定の設定で遊べますが、設定は保存されません。</translation>
    </message>
</context>
</TS>
