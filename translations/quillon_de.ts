<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Quillon</source>
        <translation>Über Quillon</translation>
    </message>
    <message>
        <source>Quillon Version 1.0</source>
        <translation>Quillon, Version 1.0</translation>
    </message>
</context>
<context>
    <name>CAudioExporter</name>
    <message>
        <source>Exported %1</source>
        <translation>%1 exportiert</translation>
    </message>
    <message>
        <source>Exported %1 (band seed %2)</source>
        <translation>%1 exportiert (Band-Startwert %2)</translation>
    </message>
    <message>
        <source>Export of %1 failed; no file was written</source>
        <translation>Export von %1 fehlgeschlagen; es wurde keine Datei geschrieben</translation>
    </message>
    <message>
        <source>Export of %1 cancelled; no file was written</source>
        <translation>Export von %1 abgebrochen; es wurde keine Datei geschrieben</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.flac *.ogg *.mp3)</source>
        <translation>Klangdateien (*.wav *.flac *.ogg *.mp3)</translation>
    </message>
    <message>
        <source>Export Audio</source>
        <translation>Audio exportieren</translation>
    </message>
    <message>
        <source>Export Drill Audio</source>
        <translation>Drill-Audio exportieren</translation>
    </message>
    <message>
        <source>Exporting &quot;%1&quot;...</source>
        <translation>„%1“ wird exportiert...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>There is no text to export.</source>
        <translation>Es gibt keinen Text zum Exportieren.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Drillübung</translation>
    </message>
</context>
<context>
    <name>CCallSignStatsTab</name>
    <message>
        <source>The call-sign tests and the best score</source>
        <translation>Die Rufzeichentests und die beste Punktzahl</translation>
    </message>
    <message>
        <source>Your best call-sign tests</source>
        <translation>Ihre besten Rufzeichentests</translation>
    </message>
    <message>
        <source>No call-sign tests yet. Each finished Call Sign Test is kept here.</source>
        <translation>Noch keine Rufzeichentests. Jeder beendete Rufzeichentest wird hier aufbewahrt.</translation>
    </message>
    <message>
        <source>1 call-sign test</source>
        <translation>1 Rufzeichentest</translation>
    </message>
    <message>
        <source>%1 call-sign tests</source>
        <translation>%1 Rufzeichentests</translation>
    </message>
    <message>
        <source>%1. Best score %2; the fastest call copied right was at %3 wpm.</source>
        <translation>%1. Beste Punktzahl %2; das schnellste richtig mitgeschriebene Rufzeichen kam mit %3 WpM.</translation>
    </message>
</context>
<context>
    <name>CCallSignTestWindow</name>
    <message>
        <source>Call Sign Test</source>
        <translation>Rufzeichentest</translation>
    </message>
    <message>
        <source>Where the calls come from</source>
        <translation>Woher die Rufzeichen kommen</translation>
    </message>
    <message>
        <source>Call signs of the whole world</source>
        <translation>Rufzeichen aus aller Welt</translation>
    </message>
    <message>
        <source>A call list of your own</source>
        <translation>Eine eigene Rufzeichenliste</translation>
    </message>
    <message>
        <source>Call list file</source>
        <translation>Rufzeichenlisten-Datei</translation>
    </message>
    <message>
        <source>C&amp;hoose...</source>
        <translation>&amp;Wählen...</translation>
    </message>
    <message>
        <source>Choose a call list file</source>
        <translation>Eine Rufzeichenlisten-Datei wählen</translation>
    </message>
    <message>
        <source>Number of calls</source>
        <translation>Anzahl der Rufzeichen</translation>
    </message>
    <message>
        <source>Starting speed in words per minute</source>
        <translation>Anfangstempo in Wörtern pro Minute</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>Start the test</source>
        <translation>Den Test starten</translation>
    </message>
    <message>
        <source>&amp;Calls from:</source>
        <translation>Rufzeichen &amp;aus:</translation>
    </message>
    <message>
        <source>Call &amp;list:</source>
        <translation>Rufzeichen&amp;liste:</translation>
    </message>
    <message>
        <source>&amp;Number of calls:</source>
        <translation>An&amp;zahl der Rufzeichen:</translation>
    </message>
    <message>
        <source>Starting s&amp;peed (wpm):</source>
        <translation>Anfangs&amp;tempo (WpM):</translation>
    </message>
    <message>
        <source>Each call is played once: type it and press Enter. The speed goes up after each call you copy and down after each you miss. F6 plays the call again, for half its points.</source>
        <translation>Jedes Rufzeichen wird einmal gegeben: tippen Sie es und drücken Sie Enter. Das Tempo steigt nach jedem richtig mitgeschriebenen Rufzeichen und sinkt nach jedem verpassten. F6 gibt das Rufzeichen noch einmal, für die halbe Punktzahl.</translation>
    </message>
    <message>
        <source>The call you heard</source>
        <translation>Das gehörte Rufzeichen</translation>
    </message>
    <message>
        <source>&amp;Again (F6)</source>
        <translation>&amp;Nochmal (F6)</translation>
    </message>
    <message>
        <source>Play the call again, for half its points</source>
        <translation>Das Rufzeichen noch einmal geben, für die halbe Punktzahl</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Sto&amp;pp</translation>
    </message>
    <message>
        <source>Stop the test</source>
        <translation>Den Test beenden</translation>
    </message>
    <message>
        <source>&amp;Call:</source>
        <translation>&amp;Rufzeichen:</translation>
    </message>
    <message>
        <source>Your score</source>
        <translation>Ihre Punktzahl</translation>
    </message>
    <message>
        <source>The calls missed: sent, typed and the speed</source>
        <translation>Die verpassten Rufzeichen: gegeben, getippt und das Tempo</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Gegeben</translation>
    </message>
    <message>
        <source>You typed</source>
        <translation>Ihre Eingabe</translation>
    </message>
    <message>
        <source>Speed (wpm)</source>
        <translation>Tempo (WpM)</translation>
    </message>
    <message>
        <source>Your best call-sign tests</source>
        <translation>Ihre besten Rufzeichentests</translation>
    </message>
    <message>
        <source>&amp;New test</source>
        <translation>N&amp;euer Test</translation>
    </message>
    <message>
        <source>Set up a new test</source>
        <translation>Einen neuen Test einrichten</translation>
    </message>
    <message>
        <source>Calls &amp;missed:</source>
        <translation>&amp;Verpasste Rufzeichen:</translation>
    </message>
    <message>
        <source>Your &amp;best tests:</source>
        <translation>Ihre &amp;besten Tests:</translation>
    </message>
    <message>
        <source>Choose a call list file, one call a line.</source>
        <translation>Wählen Sie eine Rufzeichenlisten-Datei, ein Rufzeichen pro Zeile.</translation>
    </message>
    <message>
        <source>Choose a Call List</source>
        <translation>Rufzeichenliste wählen</translation>
    </message>
    <message>
        <source>Call lists (*.txt *.lst);;All files (*)</source>
        <translation>Rufzeichenlisten (*.txt *.lst);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The call list %1 cannot be used: %2</source>
        <translation>Die Rufzeichenliste %1 kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>it is not a file.</source>
        <translation>sie ist keine Datei.</translation>
    </message>
    <message>
        <source>it is larger than %1 MB.</source>
        <translation>sie ist größer als %1 MB.</translation>
    </message>
    <message>
        <source>Call %1 of %2 at %3 wpm. Score %4.</source>
        <translation>Rufzeichen %1 von %2 mit %3 WpM. Punktzahl %4.</translation>
    </message>
    <message>
        <source>%1 right, %2 points.</source>
        <translation>%1 richtig, %2 Punkte.</translation>
    </message>
    <message>
        <source>%1 was sent; you typed %2. %3 points.</source>
        <translation>Gegeben wurde %1; Sie tippten %2. %3 Punkte.</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>Score %1. Top speed %2 wpm. %3 of %4 calls right.</source>
        <translation>Punktzahl %1. Höchsttempo %2 WpM. %3 von %4 Rufzeichen richtig.</translation>
    </message>
    <message>
        <source>A new best: your best before was %1.</source>
        <translation>Eine neue Bestleistung: Ihre bisher beste war %1.</translation>
    </message>
    <message>
        <source>Your best is %1.</source>
        <translation>Ihre Bestleistung ist %1.</translation>
    </message>
    <message>
        <source>The test could not be kept in the practice history.</source>
        <translation>Der Test konnte nicht im Übungsverlauf gespeichert werden.</translation>
    </message>
    <message>
        <source>(nothing)</source>
        <translation>(nichts)</translation>
    </message>
</context>
<context>
    <name>CCallSignTopTen</name>
    <message>
        <source>Place</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Top speed (wpm)</source>
        <translation>Höchsttempo (WpM)</translation>
    </message>
    <message>
        <source>Calls right</source>
        <translation>Rufzeichen richtig</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>CConfusionHeatMap</name>
    <message>
        <source>Rows: the character sent. Columns: what was copied for it.</source>
        <translation>Zeilen: das gegebene Zeichen. Spalten: was dafür mitgeschrieben wurde.</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>%1 copied as %2: %3 times</source>
        <translation>%1 als %2 mitgeschrieben: %3-mal</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter an integer between %1.</source>
        <translation>Bitte eine ganze Zahl zwischen %1 eingeben.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1, or %2.</source>
        <translation>Bitte eine ganze Zahl zwischen %1 eingeben, oder %2.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 (%2).</source>
        <translation>Bitte eine ganze Zahl zwischen %1 eingeben (%2).</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Bitte eine ganze Zahl eingeben.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
</context>
<context>
    <name>CDrillAudioDlg</name>
    <message>
        <source>Koch &amp;lesson:</source>
        <translation>Koch-&amp;Lektion:</translation>
    </message>
    <message>
        <source>&amp;Items:</source>
        <translation>&amp;Einträge:</translation>
    </message>
    <message>
        <source>Export Drill Audio</source>
        <translation>Drill-Audio exportieren</translation>
    </message>
    <message>
        <source>Words, calls or characters, separated by blanks</source>
        <translation>Wörter, Rufzeichen oder Zeichen, durch Leerzeichen getrennt</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Spoken</source>
        <translation>Gesprochen</translation>
    </message>
    <message>
        <source>None (the code alone)</source>
        <translation>Keine (nur der Code)</translation>
    </message>
    <message>
        <source>Koch lesson</source>
        <translation>Koch-Lektion</translation>
    </message>
    <message>
        <source>Lesson number</source>
        <translation>Nummer der Lektion</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>Items to drill</source>
        <translation>Zu übende Einträge</translation>
    </message>
    <message>
        <source>Code again after the answer</source>
        <translation>Code noch einmal nach der Antwort</translation>
    </message>
    <message>
        <source>Pause around the answer</source>
        <translation>Pause vor und nach der Antwort</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Why the items cannot be drilled</source>
        <translation>Warum die Einträge nicht geübt werden können</translation>
    </message>
    <message>
        <source>Code &amp;again:</source>
        <translation>Code &amp;nochmal:</translation>
    </message>
    <message>
        <source>&amp;Pause:</source>
        <translation>&amp;Pause:</translation>
    </message>
    <message>
        <source>A&amp;nswer:</source>
        <translation>Ant&amp;wort:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>These cannot be drilled: %1</source>
        <translation>Diese können nicht geübt werden: %1</translation>
    </message>
</context>
<context>
    <name>CExerciseBoxes</name>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Rückgängig	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Ausschneiden	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Kopieren	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>E&amp;infügen	Ctrl+V</translation>
    </message>
    <message>
        <source>Select A&amp;ll	Ctrl+A</source>
        <translation>Alles a&amp;uswählen	Ctrl+A</translation>
    </message>
</context>
<context>
    <name>CFistHistogram</name>
    <message>
        <source>Histogram of mark and gap lengths</source>
        <translation>Histogramm der Längen von Zeichenelementen und Pausen</translation>
    </message>
    <message>
        <source>How many marks and gaps had each length, in dots: a good fist gathers them at one, three and seven dots</source>
        <translation>Wie viele Elemente und Pausen welche Länge hatten, in Punkten: eine gute Handschrift sammelt sie bei einem, drei und sieben Punkten</translation>
    </message>
    <message>
        <source>Lengths in dots</source>
        <translation>Längen in Punkten</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Elemente</translation>
    </message>
    <message>
        <source>Gaps</source>
        <translation>Pausen</translation>
    </message>
    <message>
        <source>Dots</source>
        <translation>Punkte</translation>
    </message>
</context>
<context>
    <name>CFistReportText</name>
    <message>
        <source> (spread %1)</source>
        <translation> (Streuung %1)</translation>
    </message>
    <message>
        <source>Letters run together: leave three dots between the letters of a word.</source>
        <translation>Buchstaben laufen ineinander: lassen Sie drei Punkte zwischen den Buchstaben eines Wortes.</translation>
    </message>
    <message>
        <source>Word gaps too short: leave seven dots between words.</source>
        <translation>Wortabstände zu kurz: lassen Sie sieben Punkte zwischen den Wörtern.</translation>
    </message>
    <message>
        <source>Too little was sent for a report of your fist.</source>
        <translation>Für eine Auswertung Ihrer Handschrift wurde zu wenig gegeben.</translation>
    </message>
    <message>
        <source>Speed: %1 wpm</source>
        <translation>Tempo: %1 WpM</translation>
    </message>
    <message>
        <source>Dah:dit ratio: %1 (3 is standard)</source>
        <translation>Dah:Dit-Verhältnis: %1 (3 ist die Norm)</translation>
    </message>
    <message>
        <source>Weight: %1 % (50 % is even)</source>
        <translation>Gewicht: %1 % (50 % ist ausgeglichen)</translation>
    </message>
    <message>
        <source>within letters %1</source>
        <translation>innerhalb der Buchstaben %1</translation>
    </message>
    <message>
        <source>between letters %1</source>
        <translation>zwischen Buchstaben %1</translation>
    </message>
    <message>
        <source>between words %1</source>
        <translation>zwischen Wörtern %1</translation>
    </message>
    <message>
        <source>Gaps in dots: %1; 1, 3 and 7 are standard.</source>
        <translation>Pausen in Punkten: %1; 1, 3 und 7 sind die Norm.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 (%2 dots off)</source>
        <translation>%1 (%2 Punkte daneben)</translation>
    </message>
    <message>
        <source>Sent worst: %1</source>
        <translation>Am schlechtesten gegeben: %1</translation>
    </message>
    <message>
        <source> For one: &quot;%1&quot;.</source>
        <translation> Zum Beispiel: „%1“.</translation>
    </message>
</context>
<context>
    <name>CFormControls</name>
    <message>
        <source>Quotation Mark</source>
        <translation>Anführungszeichen</translation>
    </message>
    <message>
        <source> Paragraph</source>
        <translation> Absatz</translation>
    </message>
    <message>
        <source>End of Msg or Cross</source>
        <translation>Spruchende oder Kreuz</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Warten</translation>
    </message>
    <message>
        <source>Pause or Break</source>
        <translation>Trennung oder Pause</translation>
    </message>
    <message>
        <source>Slant Bar</source>
        <translation>Bruchstrich</translation>
    </message>
    <message>
        <source>Hyphen or Dash</source>
        <translation>Bindestrich oder Gedankenstrich</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Irrung</translation>
    </message>
    <message>
        <source>Underline or Underscore</source>
        <translation>Unterstrich</translation>
    </message>
    <message>
        <source>Invitation to Transmit</source>
        <translation>Aufforderung zum Senden</translation>
    </message>
    <message>
        <source>Starting Signal</source>
        <translation>Spruchanfang</translation>
    </message>
    <message>
        <source>Open Parenthesis</source>
        <translation>Klammer auf</translation>
    </message>
    <message>
        <source>Close Parenthesis</source>
        <translation>Klammer zu</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>End of Work</source>
        <translation>Verkehrsende</translation>
    </message>
    <message>
        <source>Understood</source>
        <translation>Verstanden</translation>
    </message>
    <message>
        <source>Dollar Sign</source>
        <translation>Dollarzeichen</translation>
    </message>
    <message>
        <source>Colon</source>
        <translation>Doppelpunkt</translation>
    </message>
    <message>
        <source>Apostrophe</source>
        <translation>Apostroph</translation>
    </message>
    <message>
        <source>Question Mark</source>
        <translation>Fragezeichen</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Words Per Minute: 5</source>
        <translation>Tempo (WpM): 5</translation>
    </message>
    <message>
        <source>Farnsworth Factor:</source>
        <translation>Farnsworth-Faktor:</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Random Word Properties</source>
        <translation>Zufallswörter</translation>
    </message>
    <message>
        <source>Word Count:</source>
        <translation>Anzahl:</translation>
    </message>
    <message>
        <source>Word Size:</source>
        <translation>Länge:</translation>
    </message>
    <message>
        <source>Static Timer</source>
        <translation>Zeitanzeige</translation>
    </message>
    <message>
        <source>&amp;Listen</source>
        <translation>&amp;Wiedergabe</translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <translation>Zu&amp;fall</translation>
    </message>
    <message>
        <source>&amp;Text to Morse Code</source>
        <translation>&amp;Text zu Morsecode</translation>
    </message>
    <message>
        <source>&amp;Morse Code to Text</source>
        <translation>&amp;Morsecode zu Text</translation>
    </message>
    <message>
        <source>Farnsworth factor</source>
        <translation>Farnsworth-Faktor</translation>
    </message>
    <message>
        <source>Extra dot lengths after each character, 0 to 99</source>
        <translation>Zusätzliche Punktlängen nach jedem Zeichen, 0 bis 99</translation>
    </message>
    <message>
        <source>Word count</source>
        <translation>Anzahl der Wörter</translation>
    </message>
    <message>
        <source>How many random words Random makes</source>
        <translation>Wie viele Zufallswörter Zufall erzeugt</translation>
    </message>
    <message>
        <source>Word size</source>
        <translation>Wortlänge</translation>
    </message>
    <message>
        <source>How many characters each random word has</source>
        <translation>Wie viele Zeichen jedes Zufallswort hat</translation>
    </message>
    <message>
        <source>Words per minute</source>
        <translation>Wörter pro Minute</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Tonhöhe</translation>
    </message>
    <message>
        <source>The tone&apos;s pitch in hertz</source>
        <translation>Die Tonhöhe in Hertz</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>The volume of the default sound output</source>
        <translation>Die Lautstärke der Standard-Tonausgabe</translation>
    </message>
    <message>
        <source>Record Session</source>
        <translation>Sitzung aufnehmen</translation>
    </message>
    <message>
        <source>Records the next session; at its end a file name is asked for</source>
        <translation>Nimmt die nächste Sitzung auf; an ihrem Ende wird nach einem Dateinamen gefragt</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>The text to play as Morse code</source>
        <translation>Der Text, der als Morsecode gespielt wird</translation>
    </message>
    <message>
        <source>Morse code</source>
        <translation>Morsecode</translation>
    </message>
    <message>
        <source>The dot-dash notation of the text</source>
        <translation>Der Text in Punkten und Strichen</translation>
    </message>
    <message>
        <source>Current character</source>
        <translation>Aktuelles Zeichen</translation>
    </message>
    <message>
        <source>Next character</source>
        <translation>Nächstes Zeichen</translation>
    </message>
    <message>
        <source>Previous character</source>
        <translation>Voriges Zeichen</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>The time played, or the time the text takes</source>
        <translation>Die gespielte Zeit oder die Dauer des Textes</translation>
    </message>
    <message>
        <source>Key follows the tones</source>
        <translation>Taste folgt den Tönen</translation>
    </message>
    <message>
        <source>A click switches the moving key on or off</source>
        <translation>Ein Klick schaltet die bewegte Taste ein oder aus</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;h2&gt;Generate Random&lt;/h2&gt;&lt;/center&gt;&lt;br&gt;&lt;hr color=green&gt;&lt;br&gt;&lt;h4&gt;Generates random sequences&lt;br&gt;of characters and groups&lt;br&gt;them into words&lt;/h4&gt;</source>
        <translation>&lt;center&gt;&lt;h2&gt;Zufallstext erzeugen&lt;/h2&gt;&lt;/center&gt;&lt;br&gt;&lt;hr color=green&gt;&lt;br&gt;&lt;h4&gt;Erzeugt zufällige Folgen&lt;br&gt;von Zeichen und fasst sie&lt;br&gt;zu Wörtern zusammen&lt;/h4&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;h2&gt;Record Session&lt;/h2&gt;&lt;/center&gt;&lt;br&gt;&lt;hr color=green&gt;&lt;br&gt;&lt;h4&gt;Toggles Session Recording&lt;br&gt;Press to record next session&lt;br&gt;At the end of the session&lt;br&gt;You&apos;ll be prompted for a file name&lt;br&gt;To save the recorded session to&lt;/h4&gt;</source>
        <translation>&lt;center&gt;&lt;h2&gt;Sitzung aufnehmen&lt;/h2&gt;&lt;/center&gt;&lt;br&gt;&lt;hr color=green&gt;&lt;br&gt;&lt;h4&gt;Schaltet die Aufnahme ein oder aus&lt;br&gt;Drücken, um die nächste Sitzung aufzunehmen&lt;br&gt;Am Ende der Sitzung&lt;br&gt;werden Sie nach einem Dateinamen gefragt,&lt;br&gt;unter dem die Aufnahme gespeichert wird&lt;/h4&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;h2&gt;Pitch Control&lt;/h2&gt;&lt;/center&gt;&lt;br&gt;&lt;hr color=green&gt;&lt;br&gt;&lt;h4&gt;Scroll left to decrease and&lt;br&gt;right to increase pitch.&lt;/h4&gt;</source>
        <translation>&lt;center&gt;&lt;h2&gt;Tonhöhe&lt;/h2&gt;&lt;/center&gt;&lt;br&gt;&lt;hr color=green&gt;&lt;br&gt;&lt;h4&gt;Nach links für einen tieferen,&lt;br&gt;nach rechts für einen höheren Ton.&lt;/h4&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;h2&gt;Volume Control&lt;/h2&gt;&lt;/center&gt;&lt;br&gt;&lt;hr color=green&gt;&lt;br&gt;&lt;h4&gt;Scroll left to decrease and&lt;br&gt;right to increase volume.&lt;/h4&gt;</source>
        <translation>&lt;center&gt;&lt;h2&gt;Lautstärke&lt;/h2&gt;&lt;/center&gt;&lt;br&gt;&lt;hr color=green&gt;&lt;br&gt;&lt;h4&gt;Nach links leiser,&lt;br&gt;nach rechts lauter.&lt;/h4&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;h2&gt;The Letter %1&lt;/h2&gt;&lt;/center&gt;&lt;br&gt;&lt;hr color=green&gt;&lt;br&gt;&lt;h1&gt; %2 &lt;/h1&gt;</source>
        <translation>&lt;center&gt;&lt;h2&gt;Der Buchstabe %1&lt;/h2&gt;&lt;/center&gt;&lt;br&gt;&lt;hr color=green&gt;&lt;br&gt;&lt;h1&gt; %2 &lt;/h1&gt;</translation>
    </message>
    <message>
        <source>The letter %1: %2</source>
        <translation>Der Buchstabe %1: %2</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;h2&gt;The Pro Sign %1 (%2)&lt;/h2&gt;&lt;/center&gt;&lt;br&gt;&lt;hr color=green&gt;&lt;br&gt;&lt;h1&gt; %3 %4 &lt;/h1&gt;</source>
        <translation>&lt;center&gt;&lt;h2&gt;Das Betriebszeichen %1 (%2)&lt;/h2&gt;&lt;/center&gt;&lt;br&gt;&lt;hr color=green&gt;&lt;br&gt;&lt;h1&gt; %3 %4 &lt;/h1&gt;</translation>
    </message>
    <message>
        <source>The pro sign %1 (%2): %3 %4</source>
        <translation>Das Betriebszeichen %1 (%2): %3 %4</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;h2&gt;The Number %1&lt;/h2&gt;&lt;/center&gt;&lt;br&gt;&lt;hr color=green&gt;&lt;br&gt;&lt;h1&gt; %2 &lt;/h1&gt;</source>
        <translation>&lt;center&gt;&lt;h2&gt;Die Ziffer %1&lt;/h2&gt;&lt;/center&gt;&lt;br&gt;&lt;hr color=green&gt;&lt;br&gt;&lt;h1&gt; %2 &lt;/h1&gt;</translation>
    </message>
    <message>
        <source>The number %1: %2</source>
        <translation>Die Ziffer %1: %2</translation>
    </message>
</context>
<context>
    <name>CKeyPicturePart</name>
    <message>
        <source>Key Up</source>
        <translation>Taste oben</translation>
    </message>
    <message>
        <source>Key Down</source>
        <translation>Taste gedrückt</translation>
    </message>
    <message>
        <source>Key &amp;follows the tones</source>
        <translation>Taste &amp;folgt den Tönen</translation>
    </message>
</context>
<context>
    <name>CListening</name>
    <message>
        <source>&amp;Listen</source>
        <translation>&amp;Wiedergabe</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>Set Words/Minute: %1</source>
        <translation>Tempo (WpM): %1</translation>
    </message>
    <message>
        <source>Pitch: %1</source>
        <translation>Ton: %1</translation>
    </message>
    <message>
        <source>Volume: %1</source>
        <translation>Lautst.: %1</translation>
    </message>
    <message>
        <source>The volume control program %1 could not be started.</source>
        <translation>Das Lautstärkeprogramm %1 konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>No volume control program was found. Install one of these: %1.</source>
        <translation>Es wurde kein Lautstärkeprogramm gefunden. Installieren Sie eines davon: %1.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
</context>
<context>
    <name>CLockKeyReader</name>
    <message>
        <source>CAP</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>RF</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Nächster Bereich</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Voriger Bereich</translation>
    </message>
    <message>
        <source>More tool bar buttons</source>
        <translation>Weitere Schaltflächen der Werkzeugleiste</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Morse Code</source>
        <translation>Morsecode</translation>
    </message>
    <message>
        <source>%1 - Morse Code</source>
        <translation>%1 - Morsecode</translation>
    </message>
</context>
<context>
    <name>CMenuTable</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>R&amp;andom</source>
        <translation>&amp;Zufall</translation>
    </message>
    <message>
        <source>R&amp;echeck</source>
        <translation>&amp;Kontrolle</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Übung</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Neu	Ctrl+N</translation>
    </message>
    <message>
        <source>Create a new document</source>
        <translation>Ein neues Dokument anlegen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>Ö&amp;ffnen...	Ctrl+O</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Ein vorhandenes Dokument öffnen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Speichern	Ctrl+S</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>Das aktive Dokument speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation>Das aktive Dokument unter einem neuen Namen speichern</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>&amp;Generate File</source>
        <translation>Klangdatei &amp;erzeugen</translation>
    </message>
    <message>
        <source>Generate a sound file</source>
        <translation>Eine Klangdatei erzeugen</translation>
    </message>
    <message>
        <source>Create Sound File</source>
        <translation>Klangdatei erzeugen</translation>
    </message>
    <message>
        <source>&amp;Export Audio...</source>
        <translation>Audio e&amp;xportieren...</translation>
    </message>
    <message>
        <source>Write the code as it is heard to a WAV, FLAC, Ogg or MP3 file</source>
        <translation>Den Code so, wie er zu hören ist, in eine WAV-, FLAC-, Ogg- oder MP3-Datei schreiben</translation>
    </message>
    <message>
        <source>Export Audio</source>
        <translation>Audio exportieren</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Das Programm beenden; fragt, ob Dokumente gespeichert werden sollen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Rückgängig	Ctrl+Z</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>Den letzten Schritt rückgängig machen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Ausschneiden	Ctrl+X</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard</source>
        <translation>Die Auswahl ausschneiden und in die Zwischenablage legen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Kopieren	Ctrl+C</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard</source>
        <translation>Die Auswahl in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>E&amp;infügen	Ctrl+V</translation>
    </message>
    <message>
        <source>Insert Clipboard contents</source>
        <translation>Den Inhalt der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>C&amp;onfig</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Edit Config</source>
        <translation>Einstellungen bearbeiten</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Werkzeugleiste</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Die Werkzeugleiste zeigen oder ausblenden</translation>
    </message>
    <message>
        <source>Toggle ToolBar</source>
        <translation>Werkzeugleiste ein/aus</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Die Statusleiste zeigen oder ausblenden</translation>
    </message>
    <message>
        <source>Toggle StatusBar</source>
        <translation>Statusleiste ein/aus</translation>
    </message>
    <message>
        <source>&amp;Calculate Completion Time</source>
        <translation>Übungs&amp;dauer berechnen</translation>
    </message>
    <message>
        <source>Run the estimation tool to get exercise completion time\Calculate Time to Complete</source>
        <translation>Berechnet, wie lange die Übung dauert\Übungsdauer berechnen</translation>
    </message>
    <message>
        <source>Volume Control</source>
        <translation>Lautstärkeregelung</translation>
    </message>
    <message>
        <source>Launch the volume control utility</source>
        <translation>Die Lautstärkeregelung des Systems starten</translation>
    </message>
    <message>
        <source>Adjust Volume</source>
        <translation>Lautstärke einstellen</translation>
    </message>
    <message>
        <source>All &amp;On</source>
        <translation>Alle &amp;ein</translation>
    </message>
    <message>
        <source>Turn On all characters to be used for random text generation</source>
        <translation>Alle Zeichen für zufällige Texte einschalten</translation>
    </message>
    <message>
        <source>Random On</source>
        <translation>Zufall ein</translation>
    </message>
    <message>
        <source>All O&amp;ff</source>
        <translation>Alle a&amp;us</translation>
    </message>
    <message>
        <source>Turn Off all characters to be used for random text generation</source>
        <translation>Alle Zeichen für zufällige Texte ausschalten</translation>
    </message>
    <message>
        <source>Random Off</source>
        <translation>Zufall aus</translation>
    </message>
    <message>
        <source>D&amp;it Characters</source>
        <translation>Zeichen mit D&amp;it</translation>
    </message>
    <message>
        <source>Select all letters that start with a Dit</source>
        <translation>Alle Buchstaben wählen, die mit einem Dit beginnen</translation>
    </message>
    <message>
        <source>Starts with dit</source>
        <translation>Beginnt mit Dit</translation>
    </message>
    <message>
        <source>D&amp;ah Characters</source>
        <translation>Zeichen mit D&amp;ah</translation>
    </message>
    <message>
        <source>Select all letters that start with a Dah</source>
        <translation>Alle Buchstaben wählen, die mit einem Dah beginnen</translation>
    </message>
    <message>
        <source>Starts with dah</source>
        <translation>Beginnt mit Dah</translation>
    </message>
    <message>
        <source>&amp;Numbers Toggle</source>
        <translation>&amp;Ziffern ein/aus</translation>
    </message>
    <message>
        <source>Toggle numbers to be used for random text generation</source>
        <translation>Ziffern für zufällige Texte ein- oder ausschalten</translation>
    </message>
    <message>
        <source>Toggle Numbers</source>
        <translation>Ziffern ein/aus</translation>
    </message>
    <message>
        <source>&amp;Pro Signs Toggle</source>
        <translation>&amp;Betriebszeichen ein/aus</translation>
    </message>
    <message>
        <source>Toggle Pro Signs to be used for random text generation</source>
        <translation>Betriebszeichen für zufällige Texte ein- oder ausschalten</translation>
    </message>
    <message>
        <source>Toggle Pro Signs</source>
        <translation>Betriebszeichen ein/aus</translation>
    </message>
    <message>
        <source>&amp;1 Tone Characters</source>
        <translation>Zeichen aus &amp;1 Element</translation>
    </message>
    <message>
        <source>Select all letters that contain a single tone</source>
        <translation>Alle Buchstaben aus einem einzigen Element wählen</translation>
    </message>
    <message>
        <source>Single tone characters</source>
        <translation>Zeichen aus einem Element</translation>
    </message>
    <message>
        <source>&amp;2 Tone Characters</source>
        <translation>Zeichen aus &amp;2 Elementen</translation>
    </message>
    <message>
        <source>Select all letters that contain two tones</source>
        <translation>Alle Buchstaben aus zwei Elementen wählen</translation>
    </message>
    <message>
        <source>Double tone characters</source>
        <translation>Zeichen aus zwei Elementen</translation>
    </message>
    <message>
        <source>&amp;3 Tone Characters</source>
        <translation>Zeichen aus &amp;3 Elementen</translation>
    </message>
    <message>
        <source>Select all letters that contain three tones</source>
        <translation>Alle Buchstaben aus drei Elementen wählen</translation>
    </message>
    <message>
        <source>Triple tone characters</source>
        <translation>Zeichen aus drei Elementen</translation>
    </message>
    <message>
        <source>&amp;4 Tone Characters</source>
        <translation>Zeichen aus &amp;4 Elementen</translation>
    </message>
    <message>
        <source>Select all letters that contain four tones</source>
        <translation>Alle Buchstaben aus vier Elementen wählen</translation>
    </message>
    <message>
        <source>Quad tone characters</source>
        <translation>Zeichen aus vier Elementen</translation>
    </message>
    <message>
        <source>&amp;US Call Signs</source>
        <translation>US-&amp;Rufzeichen</translation>
    </message>
    <message>
        <source>Random US Calls Signs</source>
        <translation>Zufällige US-Rufzeichen</translation>
    </message>
    <message>
        <source>Call Signs</source>
        <translation>Rufzeichen</translation>
    </message>
    <message>
        <source>&amp;Double Space</source>
        <translation>&amp;Doppelter Abstand</translation>
    </message>
    <message>
        <source>Double Space when Generating</source>
        <translation>Beim Erzeugen doppelten Abstand setzen</translation>
    </message>
    <message>
        <source>Double Space</source>
        <translation>Doppelter Abstand</translation>
    </message>
    <message>
        <source>Read &amp;Back	Ctrl+B</source>
        <translation>&amp;Vorlesen	Ctrl+B</translation>
    </message>
    <message>
        <source>Read the Letters back to me for checking my answers</source>
        <translation>Die Buchstaben vorlesen, um die eigene Mitschrift zu prüfen</translation>
    </message>
    <message>
        <source>Read Back</source>
        <translation>Vorlesen</translation>
    </message>
    <message>
        <source>&amp;Copy Practice...</source>
        <translation>&amp;Mitschreiben üben...</translation>
    </message>
    <message>
        <source>Hear code, copy it and see your score: a text, a Koch lesson, a drill or random groups</source>
        <translation>Code hören, mitschreiben und die Bewertung sehen: ein Text, eine Koch-Lektion, eine Drillübung oder Zufallsgruppen</translation>
    </message>
    <message>
        <source>Copy Practice</source>
        <translation>Mitschreiben üben</translation>
    </message>
    <message>
        <source>&amp;Instant Recognition...</source>
        <translation>So&amp;fort erkennen...</translation>
    </message>
    <message>
        <source>Hear one character or word at a time and answer as fast as you know it</source>
        <translation>Ein Zeichen oder Wort nach dem anderen hören und so schnell antworten, wie Sie es erkennen</translation>
    </message>
    <message>
        <source>Instant Recognition</source>
        <translation>Sofort erkennen</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statistik...</translation>
    </message>
    <message>
        <source>Your progress: accuracy over time, each character, confusions and minutes practised</source>
        <translation>Ihr Fortschritt: Genauigkeit im Verlauf, jedes Zeichen, Verwechslungen und geübte Minuten</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>&amp;About Quillon...</source>
        <translation>Ü&amp;ber Quillon...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Programminformationen, Versionsnummer und Copyright anzeigen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Export &amp;Drill Audio...</source>
        <translation>&amp;Drill-Audio exportieren...</translation>
    </message>
    <message>
        <source>Write each item&apos;s code, its spoken answer and its code again to a sound file</source>
        <translation>Zu jedem Eintrag den Code, die gesprochene Antwort und den Code noch einmal in eine Klangdatei schreiben</translation>
    </message>
    <message>
        <source>Export Drill Audio</source>
        <translation>Drill-Audio exportieren</translation>
    </message>
    <message>
        <source>Se&amp;nd Practice...</source>
        <translation>&amp;Geben üben...</translation>
    </message>
    <message>
        <source>Send a text on a key or paddles, see it decoded and learn how good your fist is</source>
        <translation>Einen Text mit Taste oder Paddle geben, ihn entschlüsselt sehen und erfahren, wie gut die eigene Handschrift ist</translation>
    </message>
    <message>
        <source>Send Practice</source>
        <translation>Geben üben</translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation>Das aktive Dokument drucken</translation>
    </message>
    <message>
        <source>&amp;Receive...</source>
        <translation>&amp;Empfangen...</translation>
    </message>
    <message>
        <source>Decode Morse code from the sound input, the tutor&apos;s own output or a file</source>
        <translation>Morsezeichen vom Toneingang, von der eigenen Ausgabe des Trainers oder aus einer Datei dekodieren</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Call Sign &amp;Test...</source>
        <translation>&amp;Rufzeichentest...</translation>
    </message>
    <message>
        <source>Copy call signs one at a time at a speed that climbs with each one right</source>
        <translation>Rufzeichen einzeln mitschreiben, bei einem Tempo, das mit jedem richtigen steigt</translation>
    </message>
    <message>
        <source>Call Sign Test</source>
        <translation>Rufzeichentest</translation>
    </message>
    <message>
        <source>Pile-&amp;up...</source>
        <translation>Pile-&amp;up...</translation>
    </message>
    <message>
        <source>Work a pile-up of callers in a contest or a first contact, and see your score</source>
        <translation>Ein Pile-up von Anrufern in einem Contest oder eine erste Verbindung arbeiten und die Punktzahl sehen</translation>
    </message>
    <message>
        <source>Pile-up</source>
        <translation>Pile-up</translation>
    </message>
</context>
<context>
    <name>CPileupStatsTab</name>
    <message>
        <source>The pile-up runs and the most points</source>
        <translation>Die Pile-up-Durchgänge und die meisten Punkte</translation>
    </message>
    <message>
        <source>Your best pile-up runs</source>
        <translation>Ihre besten Pile-up-Durchgänge</translation>
    </message>
    <message>
        <source>No pile-up runs yet. Each ended Pile-up run is kept here.</source>
        <translation>Noch keine Pile-up-Durchgänge. Jeder beendete Durchgang wird hier aufbewahrt.</translation>
    </message>
    <message>
        <source>1 pile-up run</source>
        <translation>1 Pile-up-Durchgang</translation>
    </message>
    <message>
        <source>%1 pile-up runs</source>
        <translation>%1 Pile-up-Durchgänge</translation>
    </message>
    <message>
        <source>%1, %2 minutes on the air. Most points in a run: %3.</source>
        <translation>%1, %2 Minuten in der Luft. Die meisten Punkte in einem Durchgang: %3.</translation>
    </message>
</context>
<context>
    <name>CPileupTopTen</name>
    <message>
        <source>Place</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Verified of claimed</source>
        <translation>Bestätigt von gemeldet</translation>
    </message>
    <message>
        <source>Rate an hour</source>
        <translation>Rate pro Stunde</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivität</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>WPX</source>
        <translation>WPX</translation>
    </message>
    <message>
        <source>CQ WW</source>
        <translation>CQ WW</translation>
    </message>
    <message>
        <source>Sprint</source>
        <translation>Sprint</translation>
    </message>
    <message>
        <source>Single caller</source>
        <translation>Ein Anrufer</translation>
    </message>
    <message>
        <source>Plain contact</source>
        <translation>Einfache Verbindung</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>CPileupWindow</name>
    <message>
        <source>F1 CQ</source>
        <translation>F1 CQ</translation>
    </message>
    <message>
        <source>Call CQ</source>
        <translation>CQ rufen</translation>
    </message>
    <message>
        <source>F2 Exch</source>
        <translation>F2 Austausch</translation>
    </message>
    <message>
        <source>Send his call and the exchange</source>
        <translation>Sein Rufzeichen und den Austausch senden</translation>
    </message>
    <message>
        <source>F3 TU</source>
        <translation>F3 TU</translation>
    </message>
    <message>
        <source>Send TU and log the contact</source>
        <translation>TU senden und die Verbindung loggen</translation>
    </message>
    <message>
        <source>F4 My call</source>
        <translation>F4 Mein Ruf</translation>
    </message>
    <message>
        <source>Send my call</source>
        <translation>Mein Rufzeichen senden</translation>
    </message>
    <message>
        <source>F5 His call</source>
        <translation>F5 Sein Ruf</translation>
    </message>
    <message>
        <source>Send his call</source>
        <translation>Sein Rufzeichen senden</translation>
    </message>
    <message>
        <source>F8 AGN</source>
        <translation>F8 AGN</translation>
    </message>
    <message>
        <source>Ask for a repeat</source>
        <translation>Um Wiederholung bitten</translation>
    </message>
    <message>
        <source>Ins Call+Exch</source>
        <translation>Einfg Ruf+Austausch</translation>
    </message>
    <message>
        <source>+ TU and log</source>
        <translation>+ TU und loggen</translation>
    </message>
    <message>
        <source>Pile-up</source>
        <translation>Pile-up</translation>
    </message>
    <message>
        <source>%1 The keyboard still keys.</source>
        <translation>%1 Die Tastatur tastet weiterhin.</translation>
    </message>
    <message>
        <source>The sound output cannot be opened: %1</source>
        <translation>Die Tonausgabe lässt sich nicht öffnen: %1</translation>
    </message>
    <message>
        <source>Station and band</source>
        <translation>Station und Band</translation>
    </message>
    <message>
        <source>My call sign</source>
        <translation>Mein Rufzeichen</translation>
    </message>
    <message>
        <source>My &amp;call:</source>
        <translation>Mein &amp;Rufzeichen:</translation>
    </message>
    <message>
        <source> wpm</source>
        <translation> WpM</translation>
    </message>
    <message>
        <source>My speed</source>
        <translation>Mein Tempo</translation>
    </message>
    <message>
        <source>&amp;Speed:</source>
        <translation>T&amp;empo:</translation>
    </message>
    <message>
        <source>WPX (report and serial number)</source>
        <translation>WPX (Rapport und laufende Nummer)</translation>
    </message>
    <message>
        <source>CQ WW (report and zone)</source>
        <translation>CQ WW (Rapport und Zone)</translation>
    </message>
    <message>
        <source>Sprint (serial number and name)</source>
        <translation>Sprint (laufende Nummer und Name)</translation>
    </message>
    <message>
        <source>Single caller, slow</source>
        <translation>Ein Anrufer, langsam</translation>
    </message>
    <message>
        <source>Plain contact</source>
        <translation>Einfache Verbindung</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>&amp;Mode:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivität</translation>
    </message>
    <message>
        <source>&amp;Activity:</source>
        <translation>&amp;Aktivität:</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Length of the run</source>
        <translation>Dauer des Durchgangs</translation>
    </message>
    <message>
        <source>Le&amp;ngth:</source>
        <translation>&amp;Dauer:</translation>
    </message>
    <message>
        <source>As on the Band page</source>
        <translation>Wie auf der Seite Band</translation>
    </message>
    <message>
        <source>Band conditions</source>
        <translation>Bandbedingungen</translation>
    </message>
    <message>
        <source>&amp;Band:</source>
        <translation>Ba&amp;nd:</translation>
    </message>
    <message>
        <source>Keys and function keys</source>
        <translation>Tasten und Funktionstasten</translation>
    </message>
    <message>
        <source>Function keys only</source>
        <translation>Nur Funktionstasten</translation>
    </message>
    <message>
        <source>Key from</source>
        <translation>Tasten mit</translation>
    </message>
    <message>
        <source>Keys: the paddles on the Ctrl keys or [ and ], the key picture as a straight key, and the Key page&apos;s MIDI or serial input</source>
        <translation>Tasten: die Paddles auf den Strg-Tasten oder [ und ], das Tastenbild als Handtaste und der MIDI- oder serielle Eingang der Seite Taste</translation>
    </message>
    <message>
        <source>&amp;Key from:</source>
        <translation>Tasten &amp;mit:</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <translation>S&amp;tarten</translation>
    </message>
    <message>
        <source>Start the run</source>
        <translation>Den Durchgang starten</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>Sto&amp;pp</translation>
    </message>
    <message>
        <source>Stop the run</source>
        <translation>Den Durchgang beenden</translation>
    </message>
    <message>
        <source>Time of the run</source>
        <translation>Zeit des Durchgangs</translation>
    </message>
    <message>
        <source>Sound problem</source>
        <translation>Tonproblem</translation>
    </message>
    <message>
        <source>Operating</source>
        <translation>Betrieb</translation>
    </message>
    <message>
        <source>His call</source>
        <translation>Sein Rufzeichen</translation>
    </message>
    <message>
        <source>His exchange</source>
        <translation>Sein Austausch</translation>
    </message>
    <message>
        <source>Ca&amp;ll:</source>
        <translation>Rufzeic&amp;hen:</translation>
    </message>
    <message>
        <source>E&amp;xchange:</source>
        <translation>A&amp;ustausch:</translation>
    </message>
    <message>
        <source>What you keyed</source>
        <translation>Was Sie getastet haben</translation>
    </message>
    <message>
        <source>Key problem</source>
        <translation>Tastenproblem</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Press the mouse button on the key, or Space while it has the focus, to key</source>
        <translation>Drücken Sie die Maustaste auf der Taste oder die Leertaste, solange sie den Fokus hat, um zu tasten</translation>
    </message>
    <message>
        <source>Log and score</source>
        <translation>Log und Punktzahl</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Rufzeichen</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Austausch</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Log of the contacts</source>
        <translation>Log der Verbindungen</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Rate over the run</source>
        <translation>Rate über den Durchgang</translation>
    </message>
    <message>
        <source>Your best pile-up runs</source>
        <translation>Ihre besten Pile-up-Durchgänge</translation>
    </message>
    <message>
        <source>Your best r&amp;uns:</source>
        <translation>Ihre &amp;besten Durchgänge:</translation>
    </message>
    <message>
        <source>Save Scr&amp;ipt...</source>
        <translation>Skr&amp;ipt speichern...</translation>
    </message>
    <message>
        <source>Save the run as a script that plays it again</source>
        <translation>Den Durchgang als Skript speichern, das ihn wieder abspielt</translation>
    </message>
    <message>
        <source>Save the Run&apos;s Script</source>
        <translation>Das Skript des Durchgangs speichern</translation>
    </message>
    <message>
        <source>Pile-up scripts (*.txt);;All files (*)</source>
        <translation>Pile-up-Skripte (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The script %1 could not be saved: %2</source>
        <translation>Das Skript %1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>logged</source>
        <translation>geloggt</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>richtig</translation>
    </message>
    <message>
        <source>wrong call</source>
        <translation>falsches Rufzeichen</translation>
    </message>
    <message>
        <source>wrong exchange</source>
        <translation>falscher Austausch</translation>
    </message>
    <message>
        <source>not in the caller&apos;s log</source>
        <translation>nicht im Log des Anrufers</translation>
    </message>
    <message>
        <source>duplicate</source>
        <translation>doppelt</translation>
    </message>
    <message>
        <source>wrong call: %1</source>
        <translation>falsches Rufzeichen: %1</translation>
    </message>
    <message>
        <source>wrong exchange: %1</source>
        <translation>falscher Austausch: %1</translation>
    </message>
    <message>
        <source>Claimed: %1</source>
        <translation>Gemeldet: %1</translation>
    </message>
    <message>
        <source>Verified: %1</source>
        <translation>Bestätigt: %1</translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>Punkte: %1</translation>
    </message>
    <message>
        <source>Rate: %1 an hour</source>
        <translation>Rate: %1 pro Stunde</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The run could not be kept in the practice history.</source>
        <translation>Der Durchgang konnte nicht im Übungsverlauf aufbewahrt werden.</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Contacts an hour</source>
        <translation>Verbindungen pro Stunde</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Nicht gestartet</translation>
    </message>
    <message>
        <source>Ended at %1</source>
        <translation>Beendet bei %1</translation>
    </message>
    <message>
        <source>The sidetone cannot be heard (%1); keying goes on without it.</source>
        <translation>Der Mithörton ist nicht zu hören (%1); das Tasten geht ohne ihn weiter.</translation>
    </message>
    <message>
        <source>Sent: %1</source>
        <translation>Gesendet: %1</translation>
    </message>
</context>
<context>
    <name>CPracticeCommands</name>
    <message>
        <source>Please select some characters to use in the generation.</source>
        <translation>Bitte wählen Sie Zeichen für den Zufallstext aus.</translation>
    </message>
</context>
<context>
    <name>CPracticeDialog</name>
    <message>
        <source>Copy Practice</source>
        <translation>Mitschreiben üben</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>&amp;Quelle:</translation>
    </message>
    <message>
        <source>&amp;Hear the new character</source>
        <translation>Neues Zeichen &amp;hören</translation>
    </message>
    <message>
        <source>&amp;Lesson:</source>
        <translation>&amp;Lektion:</translation>
    </message>
    <message>
        <source>Characters:</source>
        <translation>Zeichen:</translation>
    </message>
    <message>
        <source>Drilled most:</source>
        <translation>Am meisten geübt:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>Le&amp;ngth:</source>
        <translation>&amp;Umfang:</translation>
    </message>
    <message>
        <source>&amp;Character speed (wpm):</source>
        <translation>&amp;Zeichentempo (WpM):</translation>
    </message>
    <message>
        <source>&amp;Effective speed (wpm):</source>
        <translation>&amp;Effektives Tempo (WpM):</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <translation>S&amp;tarten</translation>
    </message>
    <message>
        <source>Type what you hear:</source>
        <translation>Schreiben Sie mit, was Sie hören:</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Sto&amp;pp</translation>
    </message>
    <message>
        <source>&amp;Hear the run again</source>
        <translation>Den Durchgang noch einmal &amp;hören</translation>
    </message>
    <message>
        <source>Hear the run again</source>
        <translation>Den Durchgang noch einmal hören</translation>
    </message>
    <message>
        <source>Hear the &amp;missed characters</source>
        <translation>Die &amp;verpassten Zeichen hören</translation>
    </message>
    <message>
        <source>Hear the missed characters</source>
        <translation>Die verpassten Zeichen hören</translation>
    </message>
    <message>
        <source>&amp;Another run</source>
        <translation>&amp;Weiterer Durchgang</translation>
    </message>
    <message>
        <source>Select the characters to practise on the form first.</source>
        <translation>Wählen Sie zuerst im Hauptfenster die zu übenden Zeichen aus.</translation>
    </message>
    <message>
        <source>There is no text to practise.</source>
        <translation>Es gibt keinen Text zum Üben.</translation>
    </message>
    <message>
        <source>Copy as you hear. Once the code has ended, the run waits while you type.</source>
        <translation>Schreiben Sie beim Hören mit. Wenn der Code zu Ende ist, wartet der Durchgang, solange Sie tippen.</translation>
    </message>
    <message>
        <source>Scoring the copy...</source>
        <translation>Mitschrift wird bewertet...</translation>
    </message>
    <message>
        <source>Not scored: each of the text and the copy may have at most %1 characters (blanks not counted).</source>
        <translation>Nicht bewertet: Text und Mitschrift dürfen je höchstens %1 Zeichen haben (Leerzeichen nicht gezählt).</translation>
    </message>
    <message>
        <source>The run could not be kept in the practice history: %1</source>
        <translation>Der Durchgang konnte nicht im Übungsverlauf gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Accuracy: %1</source>
        <translation>Genauigkeit: %1</translation>
    </message>
    <message>
        <source>Sent %1, correct %2, substituted %3, dropped %4, inserted %5</source>
        <translation>Gegeben %1, richtig %2, vertauscht %3, ausgelassen %4, eingefügt %5</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Gegeben</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Mitgeschrieben</translation>
    </message>
    <message>
        <source>%1 copied as %2: %3</source>
        <translation>%1 als %2 mitgeschrieben: %3</translation>
    </message>
    <message>
        <source>No confusions.</source>
        <translation>Keine Verwechslungen.</translation>
    </message>
    <message>
        <source>Confusions: </source>
        <translation>Verwechslungen: </translation>
    </message>
    <message>
        <source>&amp;Next lesson (%1)</source>
        <translation>&amp;Nächste Lektion (%1)</translation>
    </message>
    <message>
        <source>T&amp;ry again</source>
        <translation>&amp;Erneut versuchen</translation>
    </message>
    <message>
        <source>Letters, in common words</source>
        <translation>Buchstaben, in häufigen Wörtern</translation>
    </message>
    <message>
        <source>The form&apos;s text box is empty: put the text to practise there.</source>
        <translation>Das Textfeld im Hauptfenster ist leer: schreiben Sie den zu übenden Text hinein.</translation>
    </message>
    <message>
        <source>No characters are selected on the form: select the ones to practise there.</source>
        <translation>Im Hauptfenster sind keine Zeichen ausgewählt: wählen Sie dort die zu übenden aus.</translation>
    </message>
    <message>
        <source>Above the character speed: the run plays at %1 wpm.</source>
        <translation>Über dem Zeichentempo: der Durchgang läuft mit %1 WpM.</translation>
    </message>
    <message>
        <source>The run waits for the end of the word. Type a blank after it, or Finish.</source>
        <translation>Der Durchgang wartet auf das Wortende. Tippen Sie danach ein Leerzeichen oder wählen Sie Fertig.</translation>
    </message>
    <message numerus="yes">
        <source>The run ends in %n s unless you type on; Finish ends it now.</source>
        <translation>
            <numerusform>Der Durchgang endet in %n s, wenn Sie nicht weitertippen; Fertig beendet ihn sofort.</numerusform>
            <numerusform>Der Durchgang endet in %n s, wenn Sie nicht weitertippen; Fertig beendet ihn sofort.</numerusform>
        </translation>
    </message>
    <message>
        <source>A run is going on. Score it as far as it went, or discard it?</source>
        <translation>Ein Durchgang läuft. Soweit bewerten, wie er gekommen ist, oder verwerfen?</translation>
    </message>
    <message>
        <source>&amp;Score the run</source>
        <translation>Durchgang &amp;bewerten</translation>
    </message>
    <message>
        <source>Score the run</source>
        <translation>Durchgang bewerten</translation>
    </message>
    <message>
        <source>&amp;Discard the run</source>
        <translation>Durchgang &amp;verwerfen</translation>
    </message>
    <message>
        <source>Discard the run</source>
        <translation>Durchgang verwerfen</translation>
    </message>
    <message>
        <source>&amp;Go on copying</source>
        <translation>&amp;Weiter mitschreiben</translation>
    </message>
    <message>
        <source>Go on copying</source>
        <translation>Weiter mitschreiben</translation>
    </message>
    <message>
        <source>A lesson is passed with %1 % or more over at least %2 characters.</source>
        <translation>Eine Lektion ist bestanden mit %1 % oder mehr über mindestens %2 Zeichen.</translation>
    </message>
    <message numerus="yes">
        <source>This run of %n characters passed.</source>
        <translation>
            <numerusform>Dieser Durchgang mit %n Zeichen ist bestanden.</numerusform>
            <numerusform>Dieser Durchgang mit %n Zeichen ist bestanden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This run of %n characters is too short to pass.</source>
        <translation>
            <numerusform>Dieser Durchgang mit %n Zeichen ist zu kurz zum Bestehen.</numerusform>
            <numerusform>Dieser Durchgang mit %n Zeichen ist zu kurz zum Bestehen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This run of %n characters is below the pass mark.</source>
        <translation>
            <numerusform>Dieser Durchgang mit %n Zeichen liegt unter der Bestehensgrenze.</numerusform>
            <numerusform>Dieser Durchgang mit %n Zeichen liegt unter der Bestehensgrenze.</numerusform>
        </translation>
    </message>
    <message>
        <source>Text box</source>
        <translation>Textfeld</translation>
    </message>
    <message>
        <source>Koch lesson</source>
        <translation>Koch-Lektion</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Drillübung</translation>
    </message>
    <message>
        <source>Random groups</source>
        <translation>Zufallsgruppen</translation>
    </message>
    <message>
        <source>Call signs</source>
        <translation>Rufzeichen</translation>
    </message>
    <message>
        <source>Common words</source>
        <translation>Häufige Wörter</translation>
    </message>
</context>
<context>
    <name>CPropPageBand</name>
    <message>
        <source>Please enter a whole number between 0 and %1 (0 for a fresh draw each time).</source>
        <translation>Bitte eine ganze Zahl zwischen 0 und %1 eingeben (0 für jedes Mal neu gewürfelt).</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Sauber</translation>
    </message>
    <message>
        <source>Quiet band</source>
        <translation>Ruhiges Band</translation>
    </message>
    <message>
        <source>Noisy band</source>
        <translation>Verrauschtes Band</translation>
    </message>
    <message>
        <source>Contest</source>
        <translation>Contest</translation>
    </message>
    <message>
        <source>Mobile with fading</source>
        <translation>Mobil mit Schwund</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>Conditions:</source>
        <translation>Bedingungen:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Signal to noise (dB):</source>
        <translation>Rauschabstand (dB):</translation>
    </message>
    <message>
        <source>-10 to 30 dB, in the bandwidth below</source>
        <translation>-10 bis 30 dB, in der Bandbreite darunter</translation>
    </message>
    <message>
        <source>In a bandwidth (Hz):</source>
        <translation>In einer Bandbreite (Hz):</translation>
    </message>
    <message>
        <source>100 to 3000 Hz</source>
        <translation>100 bis 3000 Hz</translation>
    </message>
    <message>
        <source>Receiver filter (Hz):</source>
        <translation>Empfängerfilter (Hz):</translation>
    </message>
    <message>
        <source>A filter of this width around the tone, 100 to 3000 Hz; 0 for none</source>
        <translation>Ein Filter dieser Breite um den Ton, 100 bis 3000 Hz; 0 für keinen</translation>
    </message>
    <message>
        <source>Other stations:</source>
        <translation>Andere Stationen:</translation>
    </message>
    <message>
        <source>0 to 5 stations beside the one to copy</source>
        <translation>0 bis 5 Stationen neben der mitzuschreibenden</translation>
    </message>
    <message>
        <source>Pitch drift (Hz):</source>
        <translation>Tondrift (Hz):</translation>
    </message>
    <message>
        <source>0 to 50 Hz</source>
        <translation>0 bis 50 Hz</translation>
    </message>
    <message>
        <source>Uneven sending (%):</source>
        <translation>Unruhige Hand (%):</translation>
    </message>
    <message>
        <source>0 to 40 % spread of element and gap lengths</source>
        <translation>0 bis 40 % Streuung der Element- und Pausenlängen</translation>
    </message>
    <message>
        <source>Fading:</source>
        <translation>Schwund:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>Slow and deep</source>
        <translation>Langsam und tief</translation>
    </message>
    <message>
        <source>Fast and shallow</source>
        <translation>Schnell und flach</translation>
    </message>
    <message>
        <source>Static crashes</source>
        <translation>Gewitterstörungen</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Startwert:</translation>
    </message>
    <message>
        <source>The same seed gives the same sound every time; 0 for a fresh draw each time</source>
        <translation>Derselbe Startwert ergibt jedes Mal denselben Klang; 0 für jedes Mal neu gewürfelt</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Standardwerte</translation>
    </message>
</context>
<context>
    <name>CPropPageKey</name>
    <message>
        <source>Straight key</source>
        <translation>Handtaste</translation>
    </message>
    <message>
        <source>Iambic A</source>
        <translation>Iambic A</translation>
    </message>
    <message>
        <source>Iambic B</source>
        <translation>Iambic B</translation>
    </message>
    <message>
        <source>Ultimatic</source>
        <translation>Ultimatic</translation>
    </message>
    <message>
        <source>Bug</source>
        <translation>Bug</translation>
    </message>
    <message>
        <source>The key sounds while it is down; the hand makes the timing</source>
        <translation>Die Taste tönt, solange sie gedrückt ist; die Hand bestimmt das Timing</translation>
    </message>
    <message>
        <source>Squeezing both paddles alternates dits and dahs; releasing ends the element being sent</source>
        <translation>Beide Paddles gedrückt ergibt abwechselnd Dits und Dahs; Loslassen beendet das laufende Element</translation>
    </message>
    <message>
        <source>As iambic A, and releasing a squeeze during an element adds the opposite element</source>
        <translation>Wie Iambic A; wird das Drücken während eines Elements gelöst, folgt noch das andere Element</translation>
    </message>
    <message>
        <source>While both paddles are held, the last one pressed wins</source>
        <translation>Solange beide Paddles gedrückt sind, gilt das zuletzt gedrückte</translation>
    </message>
    <message>
        <source>The dit paddle sends dits by itself; dahs are keyed by hand</source>
        <translation>Das Dit-Paddle gibt Dits von selbst; Dahs werden von Hand getastet</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Key or paddles on</source>
        <translation>Taste oder Paddles an</translation>
    </message>
    <message>
        <source>&amp;Keyboard</source>
        <translation>&amp;Tastatur</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Space or Enter as a straight key, Left and Right Ctrl or [ and ] as paddles, while Send Practice has the focus</source>
        <translation>Leertaste oder Eingabe als Handtaste, linke und rechte Strg oder [ und ] als Paddles, solange Geben üben den Fokus hat</translation>
    </message>
    <message>
        <source>MIDI &amp;adapter</source>
        <translation>MIDI-A&amp;dapter</translation>
    </message>
    <message>
        <source>MIDI adapter</source>
        <translation>MIDI-Adapter</translation>
    </message>
    <message>
        <source>A USB keyer adapter that sends MIDI notes, through the ALSA sequencer</source>
        <translation>Ein USB-Keyer-Adapter, der MIDI-Noten sendet, über den ALSA-Sequencer</translation>
    </message>
    <message>
        <source>&amp;Serial port</source>
        <translation>&amp;Serielle Schnittstelle</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Serielle Schnittstelle</translation>
    </message>
    <message>
        <source>Paddles on DSR (dit) and CTS (dah), or a straight key on DSR</source>
        <translation>Paddles an DSR (Dit) und CTS (Dah) oder eine Handtaste an DSR</translation>
    </message>
    <message>
        <source>MIDI port</source>
        <translation>MIDI-Port</translation>
    </message>
    <message>
        <source>MIDI &amp;port:</source>
        <translation>MIDI-&amp;Port:</translation>
    </message>
    <message>
        <source>Serial device</source>
        <translation>Serielles Gerät</translation>
    </message>
    <message>
        <source>Serial &amp;device:</source>
        <translation>Serielles &amp;Gerät:</translation>
    </message>
    <message>
        <source>Re&amp;fresh</source>
        <translation>A&amp;ktualisieren</translation>
    </message>
    <message>
        <source>Refresh the lists of ports</source>
        <translation>Die Listen der Ports aktualisieren</translation>
    </message>
    <message>
        <source>Lists the ports again, after an adapter was plugged in</source>
        <translation>Listet die Ports erneut auf, nachdem ein Adapter eingesteckt wurde</translation>
    </message>
    <message>
        <source>S&amp;wap the paddles (dit on the right)</source>
        <translation>Paddles &amp;vertauschen (Dit rechts)</translation>
    </message>
    <message>
        <source>Swap the paddles</source>
        <translation>Paddles vertauschen</translation>
    </message>
    <message>
        <source>Keyer mode</source>
        <translation>Keyer-Modus</translation>
    </message>
    <message>
        <source>Keyer m&amp;ode:</source>
        <translation>Keyer-&amp;Modus:</translation>
    </message>
    <message>
        <source>Weight in percent</source>
        <translation>Gewicht in Prozent</translation>
    </message>
    <message>
        <source>The share of a dit and its gap that sounds: 50 is even, more is heavier; 25 to 75</source>
        <translation>Der Anteil von Dit und Pause, der tönt: 50 ist ausgeglichen, mehr ist schwerer; 25 bis 75</translation>
    </message>
    <message>
        <source>W&amp;eight (%):</source>
        <translation>Ge&amp;wicht (%):</translation>
    </message>
    <message>
        <source>Dah to dit ratio</source>
        <translation>Verhältnis Dah zu Dit</translation>
    </message>
    <message>
        <source>How many dits long a dah is: 3.0 is standard; 2.0 to 4.5</source>
        <translation>Wie viele Dits lang ein Dah ist: 3.0 ist die Norm; 2.0 bis 4.5</translation>
    </message>
    <message>
        <source>Dah:dit &amp;ratio:</source>
        <translation>Dah:Dit-Ve&amp;rhältnis:</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>Reset the keyer to its defaults</source>
        <translation>Den Keyer auf seine Standardwerte setzen</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (nicht gefunden)</translation>
    </message>
    <message>
        <source>(none found)</source>
        <translation>(keiner gefunden)</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Bitte eine Zahl zwischen %1 und %2 eingeben.</translation>
    </message>
</context>
<context>
    <name>CPropPageSound</name>
    <message>
        <source>Sound</source>
        <translation>Klang</translation>
    </message>
    <message>
        <source>Timing:</source>
        <translation>Zeitgebung:</translation>
    </message>
    <message>
        <source>Tutor</source>
        <translation>Lernprogramm</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>The tutor&apos;s own spacing: two dots between the characters of a word, Farnsworth as extra dots</source>
        <translation>Die eigenen Abstände des Lernprogramms: zwei Punkte zwischen den Zeichen eines Wortes, Farnsworth als zusätzliche Punkte</translation>
    </message>
    <message>
        <source>International timing: PARIS of 50 units, letter gaps of 3 and word gaps of 7, Farnsworth by the ARRL formula</source>
        <translation>Internationale Zeitgebung: PARIS mit 50 Einheiten, Buchstabenabstand 3 und Wortabstand 7, Farnsworth nach der ARRL-Formel</translation>
    </message>
    <message>
        <source>Effective WPM:</source>
        <translation>Effektive WpM:</translation>
    </message>
    <message>
        <source>Standard timing: the overall speed, with the characters at the form&apos;s speed; 0 for the same speed</source>
        <translation>Standard-Zeitgebung: das Gesamttempo, die Zeichen im Tempo des Hauptfensters; 0 für dasselbe Tempo</translation>
    </message>
    <message>
        <source>Shaped keying (no clicks)</source>
        <translation>Geformte Tastung (ohne Klicks)</translation>
    </message>
    <message>
        <source>Rise and fall (ms):</source>
        <translation>Anstieg und Abfall (ms):</translation>
    </message>
    <message>
        <source>Lead-in silence (ms):</source>
        <translation>Stille vorab (ms):</translation>
    </message>
    <message>
        <source>Silence before the first element, so that a headset that wakes on sound hears the first dot</source>
        <translation>Stille vor dem ersten Element, damit ein Headset, das erst bei Ton aufwacht, den ersten Punkt hört</translation>
    </message>
    <message>
        <source>Record Session records:</source>
        <translation>Aufnahme von:</translation>
    </message>
    <message>
        <source>The default input</source>
        <translation>Den Standard-Eingang</translation>
    </message>
    <message>
        <source>The tutor&apos;s own sound</source>
        <translation>Den eigenen Klang des Lernprogramms</translation>
    </message>
    <message>
        <source>Don&apos;t ask where session recordings go</source>
        <translation>Nicht fragen, wohin Aufnahmen gespeichert werden</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Standardwerte</translation>
    </message>
</context>
<context>
    <name>CPropPageSpeech</name>
    <message>
        <source>Speech</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>All uints measured in milli seconds</source>
        <translation>Alle Werte in Millisekunden</translation>
    </message>
    <message>
        <source>Delay speach after code by :</source>
        <translation>Sprechpause nach dem Code:</translation>
    </message>
    <message>
        <source>Actors</source>
        <translation>Sprecher</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>%1 (espeak-ng %2)</source>
        <translation>%1 (espeak-ng %2)</translation>
    </message>
    <message>
        <source>US man</source>
        <translation>US-Mann</translation>
    </message>
    <message>
        <source>American man</source>
        <translation>Amerikanischer Mann</translation>
    </message>
    <message>
        <source>UK man</source>
        <translation>UK-Mann</translation>
    </message>
    <message>
        <source>British man</source>
        <translation>Britischer Mann</translation>
    </message>
    <message>
        <source>Scottish</source>
        <translation>Schottisch</translation>
    </message>
    <message>
        <source>Scottish man</source>
        <translation>Schottischer Mann</translation>
    </message>
    <message>
        <source>Caribbean</source>
        <translation>Karibisch</translation>
    </message>
    <message>
        <source>Caribbean man</source>
        <translation>Karibischer Mann</translation>
    </message>
    <message>
        <source>US woman</source>
        <translation>US-Frau</translation>
    </message>
    <message>
        <source>American woman</source>
        <translation>Amerikanische Frau</translation>
    </message>
    <message>
        <source>UK woman</source>
        <translation>UK-Frau</translation>
    </message>
    <message>
        <source>British woman</source>
        <translation>Britische Frau</translation>
    </message>
    <message>
        <source>Robot</source>
        <translation>Roboter</translation>
    </message>
    <message>
        <source>Whisper</source>
        <translation>Flüstern</translation>
    </message>
    <message>
        <source>Lancashire</source>
        <translation>Lancashire</translation>
    </message>
    <message>
        <source>Lancashire man, deep</source>
        <translation>Mann aus Lancashire, tief</translation>
    </message>
</context>
<context>
    <name>CPropPageSpeed</name>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>All uints measured in milli seconds</source>
        <translation>Alle Werte in Millisekunden</translation>
    </message>
    <message>
        <source>Dit Speed:</source>
        <translation>Dit-Länge:</translation>
    </message>
    <message>
        <source>Dah Speed:</source>
        <translation>Dah-Länge:</translation>
    </message>
    <message>
        <source>Char to Char:</source>
        <translation>Zeichenabstand:</translation>
    </message>
    <message>
        <source>Next Word:</source>
        <translation>Wortabstand:</translation>
    </message>
    <message>
        <source>Tone MHz:</source>
        <translation>Ton (Hz):</translation>
    </message>
    <message>
        <source>Words per min:</source>
        <translation>Wörter/Min.:</translation>
    </message>
    <message>
        <source>Fransworth 5 WPM</source>
        <translation>Farnsworth 5 WpM</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Standardwerte</translation>
    </message>
</context>
<context>
    <name>CPropertyPage</name>
    <message>
        <source>0 for no filter</source>
        <translation>0 für kein Filter</translation>
    </message>
    <message>
        <source>0 for none</source>
        <translation>0 für keine</translation>
    </message>
    <message>
        <source>0 for an even hand</source>
        <translation>0 für eine gleichmäßige Hand</translation>
    </message>
    <message>
        <source>0 for the character speed</source>
        <translation>0 für das Zeichentempo</translation>
    </message>
</context>
<context>
    <name>CQuillonApp</name>
    <message>
        <source>The settings file &quot;%1&quot; is not a regular file: Quillon starts with the default settings and keeps no changes this time.</source>
        <translation>Die Einstellungsdatei „%1“ ist keine gewöhnliche Datei: Quillon startet mit den Standardeinstellungen und speichert diesmal keine Änderungen.</translation>
    </message>
</context>
<context>
    <name>CQuillonDoc</name>
    <message>
        <source>Save Changes?</source>
        <translation>Änderungen speichern?</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Morse Code Configuration</source>
        <translation>Morsecode-Einstellungen</translation>
    </message>
    <message>
        <source>All code files (*.code)</source>
        <translation>Alle Code-Dateien (*.code)</translation>
    </message>
    <message>
        <source>Morse Code Files (*.code)</source>
        <translation>Morsecode-Dateien (*.code)</translation>
    </message>
</context>
<context>
    <name>CQuillonView</name>
    <message>
        <source>There are no MIDI output devices.</source>
        <translation>Es gibt keine MIDI-Ausgabegeräte.</translation>
    </message>
</context>
<context>
    <name>CReceiveWindow</name>
    <message>
        <source>Sound input</source>
        <translation>Toneingang</translation>
    </message>
    <message>
        <source>The tutor&apos;s own output</source>
        <translation>Eigene Ausgabe des Trainers</translation>
    </message>
    <message>
        <source>A sound file</source>
        <translation>Eine Audiodatei</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Text heard</source>
        <translation>Gehörter Text</translation>
    </message>
    <message>
        <source>&amp;Text heard:</source>
        <translation>&amp;Gehörter Text:</translation>
    </message>
    <message>
        <source>Notices</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Cl&amp;ear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Listen to</source>
        <translation>Hören auf</translation>
    </message>
    <message>
        <source>&amp;Listen to:</source>
        <translation>&amp;Hören auf:</translation>
    </message>
    <message>
        <source>Sound file</source>
        <translation>Audiodatei</translation>
    </message>
    <message>
        <source>C&amp;hoose file...</source>
        <translation>Datei &amp;wählen...</translation>
    </message>
    <message>
        <source>Choose a sound file</source>
        <translation>Eine Audiodatei wählen</translation>
    </message>
    <message>
        <source>Decode the whole file &amp;at once</source>
        <translation>Ganze Datei &amp;auf einmal dekodieren</translation>
    </message>
    <message>
        <source>Decode the whole file at once</source>
        <translation>Ganze Datei auf einmal dekodieren</translation>
    </message>
    <message>
        <source>Read the file twice as fast as it can be, rather than as it plays</source>
        <translation>Die Datei zweimal so schnell wie möglich lesen, statt im Abspieltempo</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Datei:</translation>
    </message>
    <message>
        <source>Pitch hint</source>
        <translation>Tonhöhe vorgeben</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>Speed hint</source>
        <translation>Tempo vorgeben</translation>
    </message>
    <message>
        <source> wpm</source>
        <translation> WpM</translation>
    </message>
    <message>
        <source>&amp;Pitch:</source>
        <translation>&amp;Tonhöhe:</translation>
    </message>
    <message>
        <source>Spee&amp;d:</source>
        <translation>Te&amp;mpo:</translation>
    </message>
    <message>
        <source>Pitch heard</source>
        <translation>Gehörte Tonhöhe</translation>
    </message>
    <message>
        <source>Speed heard</source>
        <translation>Gehörtes Tempo</translation>
    </message>
    <message>
        <source>Signal to noise ratio</source>
        <translation>Signal-Rausch-Abstand</translation>
    </message>
    <message>
        <source>Choose a Sound File</source>
        <translation>Eine Audiodatei wählen</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.flac *.ogg *.oga *.mp3);;All files (*)</source>
        <translation>Audiodateien (*.wav *.flac *.ogg *.oga *.mp3);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>There is no sound input to listen to.</source>
        <translation>Es gibt keinen Toneingang zum Abhören.</translation>
    </message>
    <message>
        <source>The sound cannot be listened to: %1</source>
        <translation>Der Ton kann nicht abgehört werden: %1</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 could not be read to its end: %2</source>
        <translation>%1 konnte nicht bis zum Ende gelesen werden: %2</translation>
    </message>
    <message>
        <source>The sound server stopped the sound input: %1</source>
        <translation>Der Soundserver hat den Toneingang beendet: %1</translation>
    </message>
    <message>
        <source>Pitch: %1 Hz</source>
        <translation>Tonhöhe: %1 Hz</translation>
    </message>
    <message>
        <source>Pitch: not heard</source>
        <translation>Tonhöhe: nicht gehört</translation>
    </message>
    <message>
        <source>Speed: %1 wpm</source>
        <translation>Tempo: %1 WpM</translation>
    </message>
    <message>
        <source>Signal to noise: %1 dB in 3 kHz</source>
        <translation>Signal-Rausch-Abstand: %1 dB in 3 kHz</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Sto&amp;pp</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
</context>
<context>
    <name>CRecognitionStatsTab</name>
    <message>
        <source>The latest recognition drill&apos;s figures</source>
        <translation>Die Werte der letzten Erkennungsübung</translation>
    </message>
    <message>
        <source>Character or word</source>
        <translation>Zeichen oder Wort</translation>
    </message>
    <message>
        <source>&amp;Character:</source>
        <translation>Zei&amp;chen:</translation>
    </message>
    <message>
        <source>Median response time of each day</source>
        <translation>Mittlere Antwortzeit jedes Tages</translation>
    </message>
    <message>
        <source>No recognition drills yet</source>
        <translation>Noch keine Erkennungsübungen</translation>
    </message>
    <message>
        <source>1 recognition drill</source>
        <translation>1 Erkennungsübung</translation>
    </message>
    <message>
        <source>%1 recognition drills</source>
        <translation>%1 Erkennungsübungen</translation>
    </message>
    <message>
        <source>no right answer</source>
        <translation>keine richtige Antwort</translation>
    </message>
    <message>
        <source>median response %1 ms</source>
        <translation>mittlere Antwortzeit %1 ms</translation>
    </message>
    <message>
        <source>%1. The latest, %2: %3 of %4 right, %5, %6 to %7 wpm.</source>
        <translation>%1. Die letzte, %2: %3 von %4 richtig, %5, %6 bis %7 WpM.</translation>
    </message>
    <message>
        <source>Every item</source>
        <translation>Alle Einträge</translation>
    </message>
    <message>
        <source>No recognition drills yet. Each finished drill of Instant Recognition is kept here.</source>
        <translation>Noch keine Erkennungsübungen. Jede beendete Übung von Sofort erkennen wird hier aufbewahrt.</translation>
    </message>
    <message>
        <source>No recognition drills in this period</source>
        <translation>Keine Erkennungsübungen in diesem Zeitraum</translation>
    </message>
    <message>
        <source>No right answers in this period</source>
        <translation>Keine richtigen Antworten in diesem Zeitraum</translation>
    </message>
    <message>
        <source>Median response time</source>
        <translation>Mittlere Antwortzeit</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Millisekunden</translation>
    </message>
    <message>
        <source>ddd MMM d yyyy</source>
        <translation>ddd, d. MMM yyyy</translation>
    </message>
</context>
<context>
    <name>CRecognitionWindow</name>
    <message>
        <source>Instant Recognition</source>
        <translation>Sofort erkennen</translation>
    </message>
    <message>
        <source>Items to drill</source>
        <translation>Zu übende Einträge</translation>
    </message>
    <message>
        <source>A Koch lesson&apos;s characters</source>
        <translation>Die Zeichen einer Koch-Lektion</translation>
    </message>
    <message>
        <source>The characters selected on the form</source>
        <translation>Die im Hauptfenster gewählten Zeichen</translation>
    </message>
    <message>
        <source>Short words</source>
        <translation>Kurze Wörter</translation>
    </message>
    <message>
        <source>Koch lesson</source>
        <translation>Koch-Lektion</translation>
    </message>
    <message>
        <source>Character speed in words per minute</source>
        <translation>Zeichentempo in Wörtern pro Minute</translation>
    </message>
    <message>
        <source>Length of the drill in minutes</source>
        <translation>Dauer der Übung in Minuten</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>Start the drill</source>
        <translation>Die Übung starten</translation>
    </message>
    <message>
        <source>&amp;Drill:</source>
        <translation>&amp;Inhalt:</translation>
    </message>
    <message>
        <source>Koch &amp;lesson:</source>
        <translation>Koch-&amp;Lektion:</translation>
    </message>
    <message>
        <source>Character &amp;speed (wpm):</source>
        <translation>&amp;Zeichentempo (WpM):</translation>
    </message>
    <message>
        <source>&amp;Minutes:</source>
        <translation>&amp;Minuten:</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Ihre Antwort</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Sto&amp;pp</translation>
    </message>
    <message>
        <source>Stop the drill</source>
        <translation>Die Übung beenden</translation>
    </message>
    <message>
        <source>&amp;Answer:</source>
        <translation>&amp;Antwort:</translation>
    </message>
    <message>
        <source>Each item&apos;s accuracy and response time</source>
        <translation>Genauigkeit und Antwortzeit jedes Eintrags</translation>
    </message>
    <message>
        <source>Median response time of each item, the slowest first</source>
        <translation>Mittlere Antwortzeit jedes Eintrags, der langsamste zuerst</translation>
    </message>
    <message>
        <source>Accuracy of each item, the slowest first</source>
        <translation>Genauigkeit jedes Eintrags, der langsamste zuerst</translation>
    </message>
    <message>
        <source>&amp;New drill</source>
        <translation>&amp;Neue Übung</translation>
    </message>
    <message>
        <source>Set up a new drill</source>
        <translation>Eine neue Übung einrichten</translation>
    </message>
    <message>
        <source>No characters are selected on the form.</source>
        <translation>Im Hauptfenster sind keine Zeichen ausgewählt.</translation>
    </message>
    <message>
        <source>First your typing speed: press the key shown, %1 of %2: %3</source>
        <translation>Zuerst Ihr Tipptempo: drücken Sie die gezeigte Taste, %1 von %2: %3</translation>
    </message>
    <message>
        <source>Type each item as soon as you know it; a word ends with Enter.</source>
        <translation>Tippen Sie jeden Eintrag, sobald Sie ihn erkennen; ein Wort endet mit der Eingabetaste.</translation>
    </message>
    <message>
        <source>%1 answered, %2 wpm</source>
        <translation>%1 beantwortet, %2 WpM</translation>
    </message>
    <message>
        <source>%1: %2 % right, never right</source>
        <translation>%1: %2 % richtig, nie richtig</translation>
    </message>
    <message>
        <source>%1: %2 % right, %3 ms</source>
        <translation>%1: %2 % richtig, %3 ms</translation>
    </message>
    <message>
        <source>%1 of %2 right, %3 to %4 wpm. The slowest first: %5.</source>
        <translation>%1 von %2 richtig, %3 bis %4 WpM. Die langsamsten zuerst: %5.</translation>
    </message>
    <message>
        <source>Median response time (ms)</source>
        <translation>Mittlere Antwortzeit (ms)</translation>
    </message>
    <message>
        <source>Accuracy (%)</source>
        <translation>Genauigkeit (%)</translation>
    </message>
</context>
<context>
    <name>CRecording</name>
    <message>
        <source>All wave files (*.wav)</source>
        <translation>Alle Wave-Dateien (*.wav)</translation>
    </message>
    <message>
        <source>Session Recording is ON</source>
        <translation>Aufnahme der Sitzung ist EIN</translation>
    </message>
    <message>
        <source>Session Recording is OFF</source>
        <translation>Aufnahme der Sitzung ist AUS</translation>
    </message>
    <message>
        <source>Format not supported</source>
        <translation>Format wird nicht unterstützt</translation>
    </message>
</context>
<context>
    <name>CSendPracticeWindow</name>
    <message>
        <source>Text box</source>
        <translation>Textfeld</translation>
    </message>
    <message>
        <source>Koch lesson</source>
        <translation>Koch-Lektion</translation>
    </message>
    <message>
        <source>Common words</source>
        <translation>Häufige Wörter</translation>
    </message>
    <message>
        <source>Call signs</source>
        <translation>Rufzeichen</translation>
    </message>
    <message>
        <source>Random groups</source>
        <translation>Zufallsgruppen</translation>
    </message>
    <message>
        <source>Send Practice</source>
        <translation>Geben üben</translation>
    </message>
    <message>
        <source>%1 The keyboard still keys.</source>
        <translation>%1 Die Tastatur tastet weiterhin.</translation>
    </message>
    <message>
        <source>Text to send from</source>
        <translation>Woher der zu gebende Text kommt</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>&amp;Quelle:</translation>
    </message>
    <message>
        <source>&amp;Lesson:</source>
        <translation>&amp;Lektion:</translation>
    </message>
    <message>
        <source>Groups to send</source>
        <translation>Zu gebende Gruppen</translation>
    </message>
    <message>
        <source>&amp;Groups:</source>
        <translation>&amp;Gruppen:</translation>
    </message>
    <message>
        <source>New &amp;text</source>
        <translation>Neuer &amp;Text</translation>
    </message>
    <message>
        <source>New text</source>
        <translation>Neuer Text</translation>
    </message>
    <message>
        <source>Draw a new text to send from the chosen source</source>
        <translation>Einen neuen Text aus der gewählten Quelle ziehen</translation>
    </message>
    <message>
        <source>Text to send</source>
        <translation>Zu gebender Text</translation>
    </message>
    <message>
        <source>Te&amp;xt to send:</source>
        <translation>Zu gebender Te&amp;xt:</translation>
    </message>
    <message>
        <source>Your sending, decoded</source>
        <translation>Ihr Gegebenes, entschlüsselt</translation>
    </message>
    <message>
        <source>Key with Space or Enter, or with the Ctrl keys or the brackets as paddles</source>
        <translation>Tasten mit Leertaste oder Eingabe, oder mit den Strg-Tasten oder den eckigen Klammern als Paddles</translation>
    </message>
    <message>
        <source>&amp;Your sending:</source>
        <translation>&amp;Ihr Gegebenes:</translation>
    </message>
    <message>
        <source>Speed sent</source>
        <translation>Gegebenes Tempo</translation>
    </message>
    <message>
        <source>Notices</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Score what you sent against the text and show your fist</source>
        <translation>Das Gegebene mit dem Text vergleichen und Ihre Handschrift zeigen</translation>
    </message>
    <message>
        <source>Save &amp;key events...</source>
        <translation>Tastenereignisse &amp;speichern...</translation>
    </message>
    <message>
        <source>Save key events</source>
        <translation>Tastenereignisse speichern</translation>
    </message>
    <message>
        <source>Write the run&apos;s key presses and releases to a file</source>
        <translation>Das Drücken und Loslassen der Taste in diesem Durchgang in eine Datei schreiben</translation>
    </message>
    <message>
        <source>&amp;Another run</source>
        <translation>&amp;Weiterer Durchgang</translation>
    </message>
    <message>
        <source>Another run</source>
        <translation>Weiterer Durchgang</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>Text and your sending, side by side</source>
        <translation>Text und Ihr Gegebenes nebeneinander</translation>
    </message>
    <message>
        <source>Your fist</source>
        <translation>Ihre Handschrift</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Press the mouse button on the key, or Space while it has the focus, to send</source>
        <translation>Zum Geben die Maustaste auf der Taste drücken oder die Leertaste, während sie den Fokus hat</translation>
    </message>
    <message>
        <source>Sending at %1 wpm</source>
        <translation>Geben mit %1 WpM</translation>
    </message>
    <message>
        <source>The form&apos;s text box is empty: put the text to send there.</source>
        <translation>Das Textfeld im Hauptfenster ist leer: schreiben Sie den zu gebenden Text hinein.</translation>
    </message>
    <message>
        <source>Scoring what you sent...</source>
        <translation>Das Gegebene wird bewertet...</translation>
    </message>
    <message>
        <source>Not scored: the text and your sending may each have at most %1 characters.</source>
        <translation>Nicht bewertet: Text und Gegebenes dürfen je höchstens %1 Zeichen haben.</translation>
    </message>
    <message>
        <source>Accuracy: %1. Sent %2, correct %3, wrong %4, left out %5, added %6.</source>
        <translation>Genauigkeit: %1. Gegeben %2, richtig %3, falsch %4, ausgelassen %5, hinzugefügt %6.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Gegeben</translation>
    </message>
    <message>
        <source>The run could not be kept in the practice history: %1</source>
        <translation>Der Durchgang konnte nicht im Übungsverlauf gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Save Key Events</source>
        <translation>Tastenereignisse speichern</translation>
    </message>
    <message>
        <source>Key event logs (*.txt)</source>
        <translation>Tastenprotokolle (*.txt)</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The sidetone cannot be heard (%1); sending goes on without it.</source>
        <translation>Der Mithörton ist nicht zu hören (%1); das Geben geht ohne ihn weiter.</translation>
    </message>
    <message>
        <source>Key from</source>
        <translation>Tastung aus</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Sound input</source>
        <translation>Toneingang</translation>
    </message>
    <message>
        <source>Sound input: key an oscillator into the microphone, and the edges of its tone are your key</source>
        <translation>Toneingang: einen Tongenerator ins Mikrofon tasten; die Flanken seines Tons sind Ihre Taste</translation>
    </message>
    <message>
        <source>&amp;Key from:</source>
        <translation>Tastung &amp;aus:</translation>
    </message>
    <message>
        <source>There is no sound input to key from; the keyboard still keys.</source>
        <translation>Es gibt keinen Toneingang zum Tasten; die Tastatur tastet weiter.</translation>
    </message>
    <message>
        <source>The sound input cannot be listened to (%1); the keyboard still keys.</source>
        <translation>Der Toneingang kann nicht abgehört werden (%1); die Tastatur tastet weiter.</translation>
    </message>
    <message>
        <source>The sound server stopped the sound input (%1); the keyboard still keys.</source>
        <translation>Der Soundserver hat den Toneingang beendet (%1); die Tastatur tastet weiter.</translation>
    </message>
</context>
<context>
    <name>CSendingKeys</name>
    <message>
        <source>there is no sound output</source>
        <translation>es gibt keine Tonausgabe</translation>
    </message>
    <message>
        <source>No MIDI port is chosen on the Key page.</source>
        <translation>Auf der Seite Taste ist kein MIDI-Port gewählt.</translation>
    </message>
    <message>
        <source>No serial port is chosen on the Key page.</source>
        <translation>Auf der Seite Taste ist keine serielle Schnittstelle gewählt.</translation>
    </message>
</context>
<context>
    <name>CSendingStatsTab</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>The latest sending run&apos;s figures</source>
        <translation>Die Werte des letzten Gebe-Durchgangs</translation>
    </message>
    <message>
        <source>Sending chart</source>
        <translation>Diagramm zum Geben</translation>
    </message>
    <message>
        <source>Accuracy and speed</source>
        <translation>Genauigkeit und Tempo</translation>
    </message>
    <message>
        <source>Dah:dit ratio and gaps</source>
        <translation>Dah:Dit-Verhältnis und Pausen</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Anzeigen:</translation>
    </message>
    <message>
        <source>Accuracy and speed of each sending run</source>
        <translation>Genauigkeit und Tempo jedes Gebe-Durchgangs</translation>
    </message>
    <message>
        <source>Dah:dit ratio and gaps of each sending run</source>
        <translation>Dah:Dit-Verhältnis und Pausen jedes Gebe-Durchgangs</translation>
    </message>
    <message>
        <source>No sending runs yet</source>
        <translation>Noch keine Gebe-Durchgänge</translation>
    </message>
    <message>
        <source>accuracy %1 %</source>
        <translation>Genauigkeit %1 %</translation>
    </message>
    <message>
        <source>%1 wpm</source>
        <translation>%1 WpM</translation>
    </message>
    <message>
        <source>dah:dit ratio %1</source>
        <translation>Dah:Dit-Verhältnis %1</translation>
    </message>
    <message>
        <source>weight %1 %</source>
        <translation>Gewicht %1 %</translation>
    </message>
    <message>
        <source>element gap</source>
        <translation>Elementabstand</translation>
    </message>
    <message>
        <source>letter gap</source>
        <translation>Buchstabenabstand</translation>
    </message>
    <message>
        <source>word gap</source>
        <translation>Wortabstand</translation>
    </message>
    <message>
        <source>%1 %2 dot units</source>
        <translation>%1 %2 Punkteinheiten</translation>
    </message>
    <message>
        <source>1 sending run</source>
        <translation>1 Gebe-Durchgang</translation>
    </message>
    <message>
        <source>%1 sending runs</source>
        <translation>%1 Gebe-Durchgänge</translation>
    </message>
    <message>
        <source>%1. The latest, %2: %3.</source>
        <translation>%1. Der letzte, %2: %3.</translation>
    </message>
    <message>
        <source>No sending runs yet. Each finished run of Send Practice is kept here.</source>
        <translation>Noch keine Gebe-Durchgänge. Jeder beendete Durchgang von Geben üben wird hier aufbewahrt.</translation>
    </message>
    <message>
        <source>No sending practice in this period</source>
        <translation>Kein Geben in diesem Zeitraum</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Words per minute</source>
        <translation>Wörter pro Minute</translation>
    </message>
    <message>
        <source>Dah:dit ratio</source>
        <translation>Dah:Dit-Verhältnis</translation>
    </message>
    <message>
        <source>Element gap</source>
        <translation>Elementabstand</translation>
    </message>
    <message>
        <source>Letter gap</source>
        <translation>Buchstabenabstand</translation>
    </message>
    <message>
        <source>Word gap</source>
        <translation>Wortabstand</translation>
    </message>
    <message>
        <source>Dot units</source>
        <translation>Punkteinheiten</translation>
    </message>
    <message>
        <source>ddd MMM d yyyy</source>
        <translation>ddd, d. MMM yyyy</translation>
    </message>
</context>
<context>
    <name>CStatisticsWindow</name>
    <message>
        <source>No practice in this period</source>
        <translation>Keine Übung in diesem Zeitraum</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 Tage</translation>
    </message>
    <message>
        <source>90 days</source>
        <translation>90 Tage</translation>
    </message>
    <message>
        <source>A year</source>
        <translation>Ein Jahr</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Zeitraum:</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>CSV exportieren...</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>Accuracy of each run</source>
        <translation>Genauigkeit jedes Durchgangs</translation>
    </message>
    <message>
        <source>Accuracy of each character</source>
        <translation>Genauigkeit jedes Zeichens</translation>
    </message>
    <message>
        <source>Confusions</source>
        <translation>Verwechslungen</translation>
    </message>
    <message>
        <source>Minutes practised per day</source>
        <translation>Geübte Minuten pro Tag</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The practice history could not be read.</source>
        <translation>Der Übungsverlauf konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>No practice yet</source>
        <translation>Noch keine Übung</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>1 run</source>
        <translation>1 Durchgang</translation>
    </message>
    <message>
        <source>%1 runs</source>
        <translation>%1 Durchgänge</translation>
    </message>
    <message>
        <source>%1, %2 minutes practised. Mean accuracy of the last %3: %4. Highest Koch lesson passed: %5.</source>
        <translation>%1, %2 Minuten geübt. Mittlere Genauigkeit der letzten %3: %4. Höchste bestandene Koch-Lektion: %5.</translation>
    </message>
    <message>
        <source>Each run</source>
        <translation>Jeder Durchgang</translation>
    </message>
    <message>
        <source>Mean of the week</source>
        <translation>Mittel der Woche</translation>
    </message>
    <message>
        <source>Mean of the day</source>
        <translation>Mittel des Tages</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Tendenz</translation>
    </message>
    <message>
        <source>Pass mark (%1)</source>
        <translation>Bestehensgrenze (%1)</translation>
    </message>
    <message>
        <source>%1: %2 of %3 sent copied right (%4)</source>
        <translation>%1: %2 von %3 gegebenen richtig mitgeschrieben (%4)</translation>
    </message>
    <message>
        <source>Each character over the last %1 runs</source>
        <translation>Jedes Zeichen über die letzten %1 Durchgänge</translation>
    </message>
    <message>
        <source>Minutes practised per week</source>
        <translation>Geübte Minuten pro Woche</translation>
    </message>
    <message>
        <source>%1 at %2: %3</source>
        <translation>%1 um %2: %3</translation>
    </message>
    <message>
        <source>Week of %1</source>
        <translation>Woche vom %1</translation>
    </message>
    <message>
        <source>%1: %2 minutes</source>
        <translation>%1: %2 Minuten</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Kommagetrennte Werte (*.csv)</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Sending runs</source>
        <translation>Gebe-Durchgänge</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Geben</translation>
    </message>
    <message>
        <source>No copy practice yet; the Sending tab shows the sending runs.</source>
        <translation>Noch kein Mitschreiben geübt; der Reiter Geben zeigt die Gebe-Durchgänge.</translation>
    </message>
    <message>
        <source>Recognition drills</source>
        <translation>Erkennungsübungen</translation>
    </message>
    <message>
        <source>Recognition</source>
        <translation>Erkennen</translation>
    </message>
    <message>
        <source>No copy practice yet; the Recognition tab shows the drills.</source>
        <translation>Noch kein Mitschreiben geübt; der Reiter Erkennen zeigt die Übungen.</translation>
    </message>
    <message>
        <source>ddd MMM d yyyy</source>
        <translation>ddd, d. MMM yyyy</translation>
    </message>
    <message>
        <source>MMM d yyyy</source>
        <translation>d. MMM yyyy</translation>
    </message>
    <message>
        <source>MMM d</source>
        <translation>d. MMM</translation>
    </message>
    <message>
        <source>MMM yyyy</source>
        <translation>MMM yyyy</translation>
    </message>
    <message>
        <source>MMM</source>
        <translation>MMM</translation>
    </message>
    <message>
        <source>Call-sign tests</source>
        <translation>Rufzeichentests</translation>
    </message>
    <message>
        <source>Call Signs</source>
        <translation>Rufzeichen</translation>
    </message>
    <message>
        <source>No copy practice yet; the Call Signs tab shows the tests.</source>
        <translation>Noch keine Mitschreibübung; der Reiter Rufzeichen zeigt die Tests.</translation>
    </message>
    <message>
        <source>Pile-up runs</source>
        <translation>Pile-up-Durchgänge</translation>
    </message>
    <message>
        <source>Pile-ups</source>
        <translation>Pile-ups</translation>
    </message>
    <message>
        <source>No copy practice yet; the Pile-ups tab shows the runs.</source>
        <translation>Noch keine Hörübung; die Registerkarte Pile-ups zeigt die Durchgänge.</translation>
    </message>
</context>
<context>
    <name>CWaterfall</name>
    <message>
        <source>Waterfall</source>
        <translation>Wasserfall</translation>
    </message>
    <message>
        <source>The sound from %1 to %2 Hz; the pitch listened to is %3 Hz</source>
        <translation>Der Ton von %1 bis %2 Hz; abgehört wird die Tonhöhe %3 Hz</translation>
    </message>
    <message>
        <source>The sound from %1 to %2 Hz; no tone is heard yet</source>
        <translation>Der Ton von %1 bis %2 Hz; noch ist kein Ton zu hören</translation>
    </message>
</context>
<context>
    <name>CWaveFileDlg</name>
    <message>
        <source>Save Wave File As:</source>
        <translation>Wave-Datei speichern unter:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Folder Name:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Browse for Folder Location</source>
        <translation>Ordner suchen</translation>
    </message>
    <message>
        <source>Output Audio Format is: PCM 44.100 kHz, 16 Bit, Mono</source>
        <translation>Ausgabeformat: PCM 44,100 kHz, 16 Bit, Mono</translation>
    </message>
    <message>
        <source>Remember these Settings and don&apos;t ask again please</source>
        <translation>Diese Einstellungen merken und nicht mehr fragen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Select a Folder...</source>
        <translation>Ordner wählen...</translation>
    </message>
</context>
</TS>
