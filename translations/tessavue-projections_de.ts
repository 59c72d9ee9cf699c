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
        <source>Copyright (C) Brondel Associates. All rights reserved.</source>
        <translation>Copyright (C) Brondel Associates. Alle Rechte vorbehalten.</translation>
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
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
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
</TS>
