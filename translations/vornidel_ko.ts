<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AppInfo</name>
    <message>
        <source>%1 for Win 32 version %2. © 2026 the Vornidel developers.</source>
        <extracomment>The about box&apos;s one line: %1 is the title, Vornidel, and %2 the version&apos;s number, 1.0.1; both stay as they are. Order and punctuate the sentence as the language does.</extracomment>
        <translation>Win 32용 %1 버전 %2. © 2026 Vornidel 개발자.</translation>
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
        <translation>안 녕 하 세 요 !</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>준비 완료.</translation>
    </message>
    <message>
        <source>Started.</source>
        <translation>판 시작.</translation>
    </message>
    <message>
        <source>Score : %1</source>
        <extracomment>The score during a run; %1 is the number of hits.</extracomment>
        <translation>점수: %1</translation>
    </message>
    <message>
        <source>Gameover.    Score : %1    High : %2</source>
        <extracomment>The end of a run; %1 is its score, %2 the best score. Keep it short: it has one line of the playfield&apos;s width, three-digit numbers included.</extracomment>
        <translation>게임 오버.   점수: %1   최고 점수: %2</translation>
    </message>
</context>
<context>
    <name>TAboutDialog</name>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>TOptionDialog</name>
    <message>
        <source>Option</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>&amp;Speed : </source>
        <translation>속도(&amp;S):</translation>
    </message>
    <message>
        <source>(ms.)</source>
        <translation>(ms)</translation>
    </message>
    <message>
        <source>&amp;Play sound.</source>
        <translation>효과음 재생(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Draw characters.</source>
        <translation>그림으로 그리기(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Reserve high-score.</source>
        <translation>최고 점수 저장(&amp;R)</translation>
    </message>
    <message>
        <source>Reserve &amp;window position.</source>
        <translation>창 위치 저장(&amp;W)</translation>
    </message>
</context>
<context>
    <name>TSys</name>
    <message>
        <source>Opening HTML help file.</source>
        <translation>HTML 도움말 파일을 엽니다.</translation>
    </message>
    <message>
        <source>Sure?</source>
        <translation>계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Failed to open file.</source>
        <translation>파일을 열지 못했습니다.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>게임(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>시작(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>옵션(&amp;O)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>정보(&amp;A)</translation>
    </message>
    <message>
        <source>Playfield</source>
        <translation>게임 영역</translation>
    </message>
</context>
<context>
    <name>WebWindow</name>
    <message>
        <source>This browser keeps nothing for the game: it plays with the defaults and saves no settings.</source>
        <extracomment>Shown once beside the game in a browser that refuses it storage (a private window, a full disk).</extracomment>
        <translation>이 브라우저는 게임의 데이터를 보관하지 않습니다. 기본값으로 플레이하며 설정을 저장하지 않습니다.</translation>
    </message>
</context>
</TS>
