<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>About</name>
    <message>
        <source>Written by Brondel Associates</source>
        <translation>Geschrieben von Brondel Associates</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>%1 logo</source>
        <translation>%1 Logo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo...</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeminformationen sind zurzeit nicht verfügbar</translation>
    </message>
    <message>
        <source>(C) Brondel Associates. All rights reserved.</source>
        <translation>(C) Brondel Associates. Alle Rechte vorbehalten.</translation>
    </message>
</context>
<context>
    <name>Agreement</name>
    <message>
        <source>License</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>Software License Agreement</source>
        <translation>Software-Lizenzvertrag</translation>
    </message>
    <message>
        <source>You must read the License Agreement in order to continue.</source>
        <translation>Sie müssen den Lizenzvertrag lesen, um fortfahren zu können.</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Lizenzvertrag</translation>
    </message>
    <message>
        <source>I accept terms of the  License.</source>
        <translation>Ich stimme der Lizenz zu.</translation>
    </message>
    <message>
        <source>I do not accept terms of the  License.</source>
        <translation>Ich stimme der Lizenz nicht zu.</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Weiter &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>Hilfe 1 -- Allgemeine Informationen</translation>
    </message>
    <message>
        <source>2. Other software is available at:  </source>
        <translation>2. Weitere Software unter:  </translation>
    </message>
    <message>
        <source>3. This program was designed by Brondel Associates</source>
        <translation>3. Dieses Programm wurde von Brondel Associates entworfen</translation>
    </message>
    <message>
        <source>4. Direct all questions to:</source>
        <translation>4. Alle Fragen richten Sie an:</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Introduction</name>
    <message>
        <source>The purpose of Tessavue Projections is to introduce the novice to the method used by draftsmen, scientists, and engineers to put their creations in pictorial view so that other may completely understand how their creations are viewed in the real world.</source>
        <translation>Tessavue Projections führt Einsteiger in die Methode ein, mit der Technische Zeichner, Wissenschaftler und Ingenieure ihre Entwürfe bildlich darstellen, damit andere genau verstehen, wie diese in Wirklichkeit aussehen.</translation>
    </message>
    <message>
        <source>Usually Tessavue Projections are dimensioned so that others may duplicate the models which are represented. We have eliminated the dimensions to simply the procedure.</source>
        <translation>Üblicherweise werden solche Projektionen bemaßt, damit andere die dargestellten Modelle nachbauen können. Um das Verfahren zu vereinfachen, haben wir die Maße weggelassen.</translation>
    </message>
    <message>
        <source>As an introduction to the exercises contained in this program we strong suggest that you review the principles of tessavue projection by clicking on Engineering Essential by Velmorand   Source A below.</source>
        <translation>Als Einführung in die Übungen dieses Programms empfehlen wir dringend, die Grundlagen der Projektion nachzulesen: Klicken Sie unten auf Engineering Essential von Velmorand   Quelle A.</translation>
    </message>
    <message>
        <source>Source A:</source>
        <translation>Quelle A:</translation>
    </message>
    <message>
        <source>After solving the problems in this program we suggest you click on Google Examples Source B below for many more problems.</source>
        <translation>Wenn Sie die Aufgaben dieses Programms gelöst haben, finden Sie unter Google-Beispiele, Quelle B, viele weitere Aufgaben.</translation>
    </message>
    <message>
        <source>Source B.</source>
        <translation>Quelle B.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Einführung</translation>
    </message>
    <message>
        <source>Problem 1</source>
        <translation>Aufgabe 1</translation>
    </message>
    <message>
        <source>Problem 2</source>
        <translation>Aufgabe 2</translation>
    </message>
    <message>
        <source>Problem 3</source>
        <translation>Aufgabe 3</translation>
    </message>
    <message>
        <source>Problem 4</source>
        <translation>Aufgabe 4</translation>
    </message>
    <message>
        <source>Problem 5</source>
        <translation>Aufgabe 5</translation>
    </message>
    <message>
        <source>Problem 6</source>
        <translation>Aufgabe 6</translation>
    </message>
    <message>
        <source>12  Problems</source>
        <translation>12  Aufgaben</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Read the Introduction before starting</source>
        <translation>Lesen Sie zuerst die Einführung</translation>
    </message>
    <message>
        <source>Click on VIEW OBJECT.</source>
        <translation>Klicken Sie auf Objekt zeigen.</translation>
    </message>
    <message>
        <source>Draw the FONT VIEW, TOP VIEW, AND SIDE VIEW</source>
        <translation>Zeichnen Sie Vorderansicht, Draufsicht und Seitenansicht</translation>
    </message>
    <message>
        <source>Click on each view to check your work.</source>
        <translation>Klicken Sie auf jede Ansicht, um Ihre Arbeit zu prüfen.</translation>
    </message>
    <message>
        <source>Procedure 1</source>
        <translation>Verfahren 1</translation>
    </message>
    <message>
        <source>Click on VIEW OBJECT . Draw the FRONT VIEW, the TOP VIEW, and the SIDE VIEW before you actually click on each view.</source>
        <translation>Klicken Sie auf Objekt zeigen. Zeichnen Sie Vorderansicht, Draufsicht und Seitenansicht, bevor Sie auf die jeweilige Ansicht klicken.</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>ODER</translation>
    </message>
    <message>
        <source>Procedure 2</source>
        <translation>Verfahren 2</translation>
    </message>
    <message>
        <source>Click on FRONT, TOP and SIDE VIEWS.Draw the object in 3 dimensions before clicking of VIEW OBJECT.</source>
        <translation>Klicken Sie auf Vorder-, Drauf- und Seitenansicht. Zeichnen Sie das Objekt räumlich, bevor Sie auf Objekt zeigen klicken.</translation>
    </message>
    <message>
        <source>VIEW OBJECT</source>
        <translation>Objekt zeigen</translation>
    </message>
    <message>
        <source>FRONT VIEW</source>
        <translation>Vorderansicht</translation>
    </message>
    <message>
        <source>TOP VIEW</source>
        <translation>Draufsicht</translation>
    </message>
    <message>
        <source>SIDE VIEW</source>
        <translation>Seitenansicht</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Tessavue Projections logo</source>
        <translation>Tessavue Projections Logo</translation>
    </message>
    <message>
        <source>Three views, one line at a time</source>
        <translation>Drei Ansichten, Strich für Strich</translation>
    </message>
</context>
<context>
    <name>tessavue::Booklet</name>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Arbeitsblatt</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>worksheet</source>
        <translation>Arbeitsblatt</translation>
    </message>
    <message>
        <source>worksheets</source>
        <translation>Arbeitsblätter</translation>
    </message>
    <message>
        <source>answer key</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>answer keys</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>worksheet and answer key</source>
        <translation>Arbeitsblatt und Lösung</translation>
    </message>
    <message>
        <source>worksheets and answer keys</source>
        <translation>Arbeitsblätter und Lösungen</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the folder %2 does not exist.</source>
        <translation>%1 kann nicht geschrieben werden: Den Ordner %2 gibt es nicht.</translation>
    </message>
    <message>
        <source>Cannot write %1: the pages could not be drawn.</source>
        <translation>%1 kann nicht geschrieben werden: Die Seiten konnten nicht gezeichnet werden.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>tessavue::CommandLine</name>
    <message>
        <source>--sheets has an empty name in &quot;%1&quot;</source>
        <translation>--sheets enthält einen leeren Namen in „%1“</translation>
    </message>
    <message>
        <source>unknown sheet &quot;%1&quot; (the sheets are Form1 to Form18)</source>
        <translation>unbekanntes Blatt „%1“ (die Blätter heißen Form1 bis Form18)</translation>
    </message>
    <message>
        <source>Tessavue Projections: drill in multiview (three-view) technical drawing.
Started without options it opens its window. With --export-pdf it writes worksheets and answer keys as a PDF file instead, without opening a window or needing a display.

Exit status: 0 done; 1 bad input or the file could not be written (nothing is half-written: an existing file is replaced only by a complete new one); 2 the licence has not been accepted yet (start the program once and accept it).</source>
        <translation>Tessavue Projections: Übungen zum technischen Zeichnen in drei Ansichten.
Ohne Optionen gestartet öffnet es sein Fenster. Mit --export-pdf schreibt es stattdessen Arbeitsblätter und Lösungen als PDF-Datei, ohne ein Fenster zu öffnen oder eine Anzeige zu brauchen.

Rückgabewert: 0 erledigt; 1 ungültige Eingabe oder die Datei konnte nicht geschrieben werden (nichts wird halb geschrieben: eine vorhandene Datei wird nur durch eine vollständige neue ersetzt); 2 die Lizenz wurde noch nicht angenommen (das Programm einmal starten und sie annehmen).</translation>
    </message>
    <message>
        <source>Write worksheets and answer keys to &lt;file&gt; as a PDF booklet: per sheet, a worksheet page with a sketching grid, then its answer key.</source>
        <translation>Arbeitsblätter und Lösungen als PDF-Heft in &lt;datei&gt; schreiben: je Blatt eine Arbeitsblattseite mit Skizzierraster, dann die Lösung.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>datei</translation>
    </message>
    <message>
        <source>The sheets to include, in this order, separated by commas (Form1 to Form6 are Problems 1 to 6, Form7 to Form18 the twelve exercises). Default: all eighteen, Form1 to Form18.</source>
        <translation>Die aufzunehmenden Blätter in dieser Reihenfolge, durch Kommas getrennt (Form1 bis Form6 sind die Aufgaben 1 bis 6, Form7 bis Form18 die zwölf Übungen). Vorgabe: alle achtzehn, Form1 bis Form18.</translation>
    </message>
    <message>
        <source>names</source>
        <translation>namen</translation>
    </message>
    <message>
        <source>What goes on paper for each sheet: worksheet, answers or both (worksheet first). Default: both.</source>
        <translation>Was je Blatt aufs Papier kommt: worksheet (Arbeitsblatt), answers (Lösung) oder both (beides, Arbeitsblatt zuerst). Vorgabe: both.</translation>
    </message>
    <message>
        <source>what</source>
        <translation>was</translation>
    </message>
    <message>
        <source>A4 or Letter, printed landscape. Default: the paper size of your locale.</source>
        <translation>A4 oder Letter, im Querformat. Vorgabe: das Papierformat Ihres Gebietsschemas.</translation>
    </message>
    <message>
        <source>size</source>
        <translation>format</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>--sheets, --content and --page-size go with --export-pdf &lt;file&gt;</source>
        <translation>--sheets, --content und --page-size gehören zu --export-pdf &lt;datei&gt;</translation>
    </message>
    <message>
        <source>unknown content &quot;%1&quot; (use worksheet, answers or both)</source>
        <translation>unbekannter Inhalt „%1“ (worksheet, answers oder both angeben)</translation>
    </message>
    <message>
        <source>unknown page size &quot;%1&quot; (use A4 or Letter)</source>
        <translation>unbekanntes Papierformat „%1“ (A4 oder Letter angeben)</translation>
    </message>
    <message>
        <source>--export-pdf needs a file name</source>
        <translation>--export-pdf braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>the licence has not been accepted; start the program once and accept it, then export again</source>
        <translation>die Lizenz wurde nicht angenommen; das Programm einmal starten, sie annehmen und dann erneut exportieren</translation>
    </message>
</context>
<context>
    <name>tessavue::SheetPage</name>
    <message>
        <source>Exercise %1</source>
        <translation>Übung %1</translation>
    </message>
    <message>
        <source>Problem %1</source>
        <translation>Aufgabe %1</translation>
    </message>
</context>
<context>
    <name>tessavue::SheetPrintCommands</name>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>&amp;Worksheet: instructions, pictorial and a sketching grid</source>
        <translation>&amp;Arbeitsblatt: Anleitung, Schaubild und Skizzierraster</translation>
    </message>
    <message>
        <source>&amp;Answer key: everything revealed</source>
        <translation>&amp;Lösung: alles aufgedeckt</translation>
    </message>
    <message>
        <source>&amp;Both, worksheet first</source>
        <translation>&amp;Beides, Arbeitsblatt zuerst</translation>
    </message>
    <message>
        <source>What goes on paper?</source>
        <translation>Was soll aufs Papier?</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>&amp;Export as PDF…</source>
        <translation>Als PDF &amp;exportieren…</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>Export &amp;all sheets as PDF…</source>
        <translation>&amp;Alle Blätter als PDF exportieren…</translation>
    </message>
    <message>
        <source>Export all sheets as PDF</source>
        <translation>Alle Blätter als PDF exportieren</translation>
    </message>
</context>
<context>
    <name>tessavue::SheetSketch</name>
    <message>
        <source>FRONT VIEW</source>
        <translation>Vorderansicht</translation>
    </message>
    <message>
        <source>TOP VIEW</source>
        <translation>Draufsicht</translation>
    </message>
    <message>
        <source>SIDE VIEW</source>
        <translation>Seitenansicht</translation>
    </message>
    <message>
        <source>%1: nothing sketched in this view yet</source>
        <translation>%1: in dieser Ansicht ist noch nichts skizziert</translation>
    </message>
    <message>
        <source>%1: %2 of %3 lines right, %4 missing, %5 extra, %6 in the wrong style</source>
        <translation>%1: %2 von %3 Linien richtig, %4 fehlen, %5 zu viel, %6 in falscher Linienart</translation>
    </message>
    <message>
        <source>%1: %2 of %3 lines right, %4 missing, %5 extra</source>
        <translation>%1: %2 von %3 Linien richtig, %4 fehlen, %5 zu viel</translation>
    </message>
    <message>
        <source>Sketch</source>
        <translation>Skizze</translation>
    </message>
    <message>
        <source>Check Sketch</source>
        <translation>Skizze prüfen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Delete Line</source>
        <translation>Linie löschen</translation>
    </message>
    <message>
        <source>Hidden Line (Dashed)</source>
        <translation>Verdeckte Kante (gestrichelt)</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Clear Sketch</source>
        <translation>Skizze leeren</translation>
    </message>
    <message>
        <source>Sketch with the Keyboard</source>
        <translation>Mit der Tastatur skizzieren</translation>
    </message>
    <message>
        <source>You can sketch the views here: drag to draw a line, hold Shift for a hidden line, Ctrl for a circle or ellipse. Right-click for more.</source>
        <translation>Hier können Sie die Ansichten skizzieren: Ziehen zeichnet eine Linie, mit Umschalt eine verdeckte Kante, mit Strg einen Kreis oder eine Ellipse. Rechtsklick für mehr.</translation>
    </message>
    <message>
        <source>✔ All three views right!</source>
        <translation>✔ Alle drei Ansichten richtig!</translation>
    </message>
    <message>
        <source>Nothing sketched yet: draw the views right of the divider.</source>
        <translation>Noch nichts skizziert: Zeichnen Sie die Ansichten rechts der Trennlinie.</translation>
    </message>
    <message>
        <source>%1 of 3 views right. Green: right; red with ×: extra; red with ○: wrong style; orange dots: missing.</source>
        <translation>%1 von 3 Ansichten richtig. Grün: richtig; rot mit ×: zu viel; rot mit ○: falsche Linienart; orange Punkte: fehlt.</translation>
    </message>
    <message>
        <source>Ctrl+Enter: check · Ctrl+Z: undo · Shift: hidden line · Ctrl: ellipse · right-click: more</source>
        <translation>Strg+Eingabe: prüfen · Strg+Z: rückgängig · Umschalt: verdeckte Kante · Strg: Ellipse · Rechtsklick: mehr</translation>
    </message>
</context>
<context>
    <name>tessavue::SketchModel</name>
    <message>
        <source>Draw Ellipse</source>
        <translation>Ellipse zeichnen</translation>
    </message>
    <message>
        <source>Draw Line</source>
        <translation>Linie zeichnen</translation>
    </message>
    <message>
        <source>Delete Line</source>
        <translation>Linie löschen</translation>
    </message>
    <message>
        <source>Change Line Style</source>
        <translation>Linienart ändern</translation>
    </message>
    <message>
        <source>Clear Sketch</source>
        <translation>Skizze leeren</translation>
    </message>
</context>
</TS>
