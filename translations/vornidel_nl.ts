<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AppInfo</name>
    <message>
        <source>%1 for Win 32 version %2. © 2026 the Vornidel developers.</source>
        <extracomment>The about box&apos;s one line: %1 is the title, Vornidel, and %2 the version&apos;s number, 1.0.1; both stay as they are. Order and punctuate the sentence as the language does.</extracomment>
        <translation>%1 voor Win 32, versie %2. © 2026 de ontwikkelaars van Vornidel.</translation>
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
        <translation>H a l l o !</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Klaar.</translation>
    </message>
    <message>
        <source>Started.</source>
        <translation>Gestart.</translation>
    </message>
    <message>
        <source>Score : %1</source>
        <extracomment>The score during a run; %1 is the number of hits.</extracomment>
        <translation>Score: %1</translation>
    </message>
    <message>
        <source>Gameover.    Score : %1    High : %2</source>
        <extracomment>The end of a run; %1 is its score, %2 the best score. Keep it short: it has one line of the playfield&apos;s width, three-digit numbers included.</extracomment>
        <translation>Spel voorbij.   Score: %1   Record: %2</translation>
    </message>
</context>
<context>
    <name>TAboutDialog</name>
    <message>
        <source>About</source>
        <translation>Over</translation>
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
        <translation>Opties</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>&amp;Speed : </source>
        <translation>&amp;Snelheid:</translation>
    </message>
    <message>
        <source>(ms.)</source>
        <translation>(ms)</translation>
    </message>
    <message>
        <source>&amp;Play sound.</source>
        <translation>&amp;Geluid afspelen.</translation>
    </message>
    <message>
        <source>&amp;Draw characters.</source>
        <translation>&amp;Plaatjes tekenen.</translation>
    </message>
    <message>
        <source>&amp;Reserve high-score.</source>
        <translation>&amp;Record bewaren.</translation>
    </message>
    <message>
        <source>Reserve &amp;window position.</source>
        <translation>&amp;Vensterpositie bewaren.</translation>
    </message>
</context>
<context>
    <name>TSys</name>
    <message>
        <source>Opening HTML help file.</source>
        <translation>Het HTML-helpbestand wordt geopend.</translation>
    </message>
    <message>
        <source>Sure?</source>
        <translation>Doorgaan?</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Failed to open file.</source>
        <translation>Het bestand kan niet worden geopend.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>&amp;Option</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>Playfield</source>
        <translation>Speelveld</translation>
    </message>
</context>
<context>
    <name>WebWindow</name>
    <message>
        <source>This browser keeps nothing for the game: it plays with the defaults and saves no settings.</source>
        <extracomment>Shown once beside the game in a browser that refuses it storage (a private window, a full disk).</extracomment>
        <translation>Deze browser bewaart niets voor het spel: er wordt gespeeld met de standaardinstellingen en er worden geen instellingen opgeslagen.</translation>
    </message>
</context>
</TS>
