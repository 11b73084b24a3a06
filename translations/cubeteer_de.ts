<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Cubeteer</source>
        <translation>Über Cubeteer</translation>
    </message>
</context>
<context>
    <name>AlarmDialog</name>
    <message>
        <source>Alarm Set</source>
        <translation>Wecker stellen</translation>
    </message>
    <message>
        <source>Please choose the hour and the minute from their lists.</source>
        <translation>Bitte wählen Sie Stunde und Minute aus ihren Listen.</translation>
    </message>
    <message>
        <source>What message would you like to appear for the alarm?</source>
        <translation>Welche Nachricht soll der Wecker zeigen?</translation>
    </message>
    <message>
        <source>Time Up!</source>
        <translation>Zeit ist um!</translation>
    </message>
    <message>
        <source>No alarm message.  Alarm canceled.</source>
        <translation>Keine Wecknachricht.  Wecker abgebrochen.</translation>
    </message>
    <message>
        <source>Alarm Canceled</source>
        <translation>Wecker abgebrochen</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Cubeteer Help</source>
        <translation>Cubeteer-Hilfe</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Cubeteer v. 3.2 (beta)</source>
        <translation>Cubeteer v. 3.2 (beta)</translation>
    </message>
    <message>
        <source>&amp;Action</source>
        <translation>&amp;Aktion</translation>
    </message>
    <message>
        <source>&amp;Roll</source>
        <translation>&amp;Würfeln</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>&amp;Zurück-setzen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>One  Dice Side per Roll</source>
        <translation>Eine Würfelart pro Wurf</translation>
    </message>
    <message>
        <source>Multiple Dice Sides per Roll</source>
        <translation>Mehrere Würfelarten pro Wurf</translation>
    </message>
    <message>
        <source>Snap external forms to Main Form</source>
        <translation>Äußere Fenster am Hauptfenster ausrichten</translation>
    </message>
    <message>
        <source>&amp;Display Clock</source>
        <translation>&amp;Uhr anzeigen</translation>
    </message>
    <message>
        <source>A&amp;larm</source>
        <translation>Wecke&amp;r</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Cubeteer Help...</source>
        <translation>Cubeteer-Hilfe...</translation>
    </message>
    <message>
        <source>About Cubeteer...</source>
        <translation>Über Cubeteer...</translation>
    </message>
    <message>
        <source>Are you sure you wish to quit?</source>
        <translation>Wollen Sie Cubeteer wirklich beenden?</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>MultiRoller</name>
    <message>
        <source>Multiple Dice Sides per Roll</source>
        <translation>Mehrere Würfelarten pro Wurf</translation>
    </message>
    <message>
        <source>You must roll at least one die.</source>
        <translation>Sie müssen mindestens einen Würfel werfen.</translation>
    </message>
    <message>
        <source>This value must be a number greater than 1.</source>
        <translation>Dieser Wert muss eine Zahl größer als 1 sein.</translation>
    </message>
    <message>
        <source>You must select dice to roll.</source>
        <translation>Sie müssen Würfel zum Werfen auswählen.</translation>
    </message>
    <message>
        <source>** %1 d%2 **</source>
        <translation>** %1 W%2 **</translation>
    </message>
    <message>
        <source>Total - %1</source>
        <translation>Summe - %1</translation>
    </message>
</context>
<context>
    <name>RollerWindow</name>
    <message>
        <source>Please enter a number from 1 to 32767.</source>
        <translation>Bitte geben Sie eine Zahl von 1 bis 32767 ein.</translation>
    </message>
    <message>
        <source>Please enter a number from 2 to 32767.</source>
        <translation>Bitte geben Sie eine Zahl von 2 bis 32767 ein.</translation>
    </message>
    <message>
        <source>This value must be a number.</source>
        <translation>Dieser Wert muss eine Zahl sein.</translation>
    </message>
    <message>
        <source>A die must have at least 2 sides.</source>
        <translation>Ein Würfel muss mindestens 2 Seiten haben.</translation>
    </message>
    <message>
        <source>Your bonus must be numeric</source>
        <translation>Ihr Modifikator muss eine Zahl sein</translation>
    </message>
    <message>
        <source>Please enter a number from -32768 to 32767.</source>
        <translation>Bitte geben Sie eine Zahl von -32768 bis 32767 ein.</translation>
    </message>
    <message>
        <source>Target numbers must be 2 or greater.</source>
        <translation>Zielwerte müssen 2 oder größer sein.</translation>
    </message>
    <message>
        <source>Are you sure you wish to quit?</source>
        <translation>Wollen Sie Cubeteer wirklich beenden?</translation>
    </message>
    <message>
        <source>This roll would pass the most lines a list can hold, so no dice were rolled.
Clear Results empties the lists; then roll again.</source>
        <translation>Dieser Wurf ergäbe mehr Zeilen, als eine Liste fassen kann; es wurde nicht gewürfelt.
„Ergebnisse löschen“ leert die Listen; würfeln Sie dann erneut.</translation>
    </message>
</context>
<context>
    <name>SingleRoller</name>
    <message>
        <source>One Dice Side per Roll</source>
        <translation>Eine Würfelart pro Wurf</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>Bitte geben Sie eine Zahl ein.</translation>
    </message>
    <message>
        <source>Please choose a number of dice to roll.</source>
        <translation>Bitte wählen Sie, wie viele Würfel geworfen werden.</translation>
    </message>
    <message>
        <source>You must roll at least one die.</source>
        <translation>Sie müssen mindestens einen Würfel werfen.</translation>
    </message>
    <message>
        <source>Please select or enter the number of sides on the dice to be rolled.</source>
        <translation>Bitte wählen Sie die Seitenzahl der Würfel oder geben Sie sie ein.</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>SuccessWindow</name>
    <message>
        <source>Success Test</source>
        <translation>Erfolgsprobe</translation>
    </message>
    <message>
        <source>Please enter a number from 2 to 32767.</source>
        <translation>Bitte geben Sie eine Zahl von 2 bis 32767 ein.</translation>
    </message>
    <message>
        <source>This value must be a number.</source>
        <translation>Dieser Wert muss eine Zahl sein.</translation>
    </message>
    <message>
        <source>Target numbers must be 2 or greater.</source>
        <translation>Zielwerte müssen 2 oder größer sein.</translation>
    </message>
    <message>
        <source>You can&apos;t possibly succede.<byte value="xd"/>You only have %1 sides on a die.</source>
        <translation>Ein Erfolg ist unmöglich.<byte value="xd"/>Ihr Würfel hat nur %1 Seiten.</translation>
    </message>
    <message>
        <source>You will fail</source>
        <translation>Sie werden scheitern</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Which are probably of no interest to you (the user).</source>
        <translation>Die Sie (den Benutzer) vermutlich nicht interessieren.</translation>
    </message>
    <message>
        <source>Cubeteer began as a small text-mode program, written one evening because typing a few lines seemed easier than buying a bag of dice for the next game.</source>
        <translation>Cubeteer begann als kleines Textprogramm, an einem Abend geschrieben, weil ein paar Zeilen Code einfacher schienen, als für die nächste Spielrunde einen Beutel Würfel zu kaufen.</translation>
    </message>
    <message>
        <source>Rewritten with windows, it kept growing: dice of every size, re-rolled sixes, a running total, success tests, even a clock with an alarm. At our gaming table it became a running joke, consulted more often than the rule books and blamed for every failed roll.</source>
        <translation>Mit Fenstern neu geschrieben, wuchs es weiter: Würfel jeder Größe, neu gewürfelte Sechsen, eine laufende Summe, Erfolgsproben, sogar eine Uhr mit Wecker. An unserem Spieltisch wurde es zum Running Gag, öfter befragt als die Regelbücher und schuld an jedem misslungenen Wurf.</translation>
    </message>
    <message>
        <source>Now it is yours. If you have suggestions, comments or errors to report, please write to the address below; every letter is read.</source>
        <translation>Jetzt gehört es Ihnen. Haben Sie Vorschläge, Anmerkungen oder Fehler zu melden, schreiben Sie bitte an die Adresse unten; jeder Brief wird gelesen.</translation>
    </message>
    <message>
        <source>Contact address</source>
        <translation>Kontaktadresse</translation>
    </message>
    <message>
        <source>&amp;Back to the  Cubeteer</source>
        <translation>&amp;Zurück zum  Cubeteer</translation>
    </message>
    <message>
        <source>I need  HELP!</source>
        <translation>Ich brauche  HILFE!</translation>
    </message>
</context>
<context>
    <name>frmAlarm</name>
    <message>
        <source>&amp;Hour:</source>
        <translation>&amp;Stunde:</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>&amp;Minute:</source>
        <translation>&amp;Minute:</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>&amp;AM</source>
        <translation>&amp;AM</translation>
    </message>
    <message>
        <source>&amp;PM</source>
        <translation>&amp;PM</translation>
    </message>
    <message>
        <source>Alarm time</source>
        <translation>Weckzeit</translation>
    </message>
    <message>
        <source>M&amp;essage:</source>
        <translation>&amp;Nachricht:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;bbrechen</translation>
    </message>
</context>
<context>
    <name>frmCubeteer</name>
    <message>
        <source>Sides on the Die</source>
        <translation>Seiten des Würfels</translation>
    </message>
    <message>
        <source>&amp;Other</source>
        <translation>An&amp;dere</translation>
    </message>
    <message>
        <source>Click this option to select a specific sized die</source>
        <translation>Klicken Sie hier, um einen Würfel mit eigener Seitenzahl zu wählen</translation>
    </message>
    <message>
        <source>Enter a specific number of dice sides</source>
        <translation>Geben Sie eine eigene Seitenzahl ein</translation>
    </message>
    <message>
        <source>Other sides</source>
        <translation>Andere Seitenzahl</translation>
    </message>
    <message>
        <source>&amp;Number of dice to roll:</source>
        <translation>A&amp;nzahl der Würfel:</translation>
    </message>
    <message>
        <source>Enter the number of dice you wish to roll</source>
        <translation>Geben Sie ein, wie viele Würfel Sie werfen wollen</translation>
    </message>
    <message>
        <source>&amp;Modifiers:</source>
        <translation>&amp;Modifikator:</translation>
    </message>
    <message>
        <source>Enter any bonuses or modifiers here</source>
        <translation>Geben Sie hier Boni oder Modifikatoren ein</translation>
    </message>
    <message>
        <source>Reroll &amp;sixes?</source>
        <translation>&amp;Sechsen neu würfeln?</translation>
    </message>
    <message>
        <source>If you wish to re-roll sixes, click here</source>
        <translation>Klicken Sie hier, um Sechsen neu zu würfeln</translation>
    </message>
    <message>
        <source>Total of rolls:</source>
        <translation>Summe der Würfe:</translation>
    </message>
    <message>
        <source>&amp;Perform success test?</source>
        <translation>&amp;Erfolgsprobe durchführen?</translation>
    </message>
    <message>
        <source>If you wish to perform a success test, click here</source>
        <translation>Klicken Sie hier, um eine Erfolgsprobe durchzuführen</translation>
    </message>
    <message>
        <source>Total of rolls</source>
        <translation>Summe der Würfe</translation>
    </message>
    <message>
        <source>Results:</source>
        <translation>Ergebnisse:</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>&amp;Roll Dice</source>
        <translation>&amp;Würfeln</translation>
    </message>
    <message>
        <source>&amp;Clear Results</source>
        <translation>Ergebnisse lös&amp;chen</translation>
    </message>
    <message>
        <source>R&amp;eset Form</source>
        <translation>&amp;Zurück-setzen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Here is where I (the designer) try to help you (the user) as best  I can, with as little actual effort on my part as possible.</source>
        <translation>Hier versuche ich (der Entwickler), Ihnen (dem Benutzer) so gut  ich kann zu helfen, mit so wenig eigener Mühe wie möglich.</translation>
    </message>
    <message>
        <source>Click here for a view of the Main Form (one size die per roll).</source>
        <translation>Hier klicken für eine Ansicht des Hauptfensters (eine Würfelart pro Wurf).</translation>
    </message>
    <message>
        <source>Click here for a view of the Main Form (multiple sized dice per roll).</source>
        <translation>Hier klicken für eine Ansicht des Hauptfensters (mehrere Würfelarten).</translation>
    </message>
    <message>
        <source>Click here for a view of the Success Test Form.</source>
        <translation>Hier klicken für eine Ansicht des Fensters Erfolgsprobe.</translation>
    </message>
    <message>
        <source>Click here for a view of the Action Menu items.</source>
        <translation>Hier klicken für eine Ansicht des Menüs Aktion.</translation>
    </message>
    <message>
        <source>Click here for a view of the Options Menu items.</source>
        <translation>Hier klicken für eine Ansicht des Menüs Optionen.</translation>
    </message>
    <message>
        <source>Click here for an explanation of the Clock and its functions.</source>
        <translation>Hier klicken für eine Erklärung der Uhr und ihrer Funktionen.</translation>
    </message>
    <message>
        <source>Click here to return to the Cubeteer.</source>
        <translation>Hier klicken, um zum Cubeteer zurückzukehren.</translation>
    </message>
    <message>
        <source>If you need more help than I&apos;ve provided here, or to send a bug report, or just to tell me how you really feel about the Cubeteer, please feel free to drop me a line at:</source>
        <translation>Brauchen Sie mehr Hilfe, als ich hier biete, wollen Sie einen Fehler melden oder mir einfach sagen, was Sie wirklich vom Cubeteer halten, schreiben Sie mir gern an:</translation>
    </message>
    <message>
        <source>Contact address</source>
        <translation>Kontaktadresse</translation>
    </message>
</context>
<context>
    <name>frmMultCubeteer</name>
    <message>
        <source>Sides on the Die</source>
        <translation>Seiten des Würfels</translation>
    </message>
    <message>
        <source>Count of 4-sided dice</source>
        <translation>Anzahl der W4</translation>
    </message>
    <message>
        <source>Count of 6-sided dice</source>
        <translation>Anzahl der W6</translation>
    </message>
    <message>
        <source>Count of 8-sided dice</source>
        <translation>Anzahl der W8</translation>
    </message>
    <message>
        <source>Count of 10-sided dice</source>
        <translation>Anzahl der W10</translation>
    </message>
    <message>
        <source>Count of 20-sided dice</source>
        <translation>Anzahl der W20</translation>
    </message>
    <message>
        <source>Count of 100-sided dice</source>
        <translation>Anzahl der W100</translation>
    </message>
    <message>
        <source>&amp;Other</source>
        <translation>An&amp;dere</translation>
    </message>
    <message>
        <source>Other sides</source>
        <translation>Andere Seitenzahl</translation>
    </message>
    <message>
        <source>Count of Other dice</source>
        <translation>Anzahl der anderen Würfel</translation>
    </message>
    <message>
        <source>Reroll &amp;sixes?</source>
        <translation>&amp;Sechsen neu würfeln?</translation>
    </message>
    <message>
        <source>If you wish to re-roll sixes, click here</source>
        <translation>Klicken Sie hier, um Sechsen neu zu würfeln</translation>
    </message>
    <message>
        <source>&amp;Perform success test?</source>
        <translation>&amp;Erfolgsprobe durchführen?</translation>
    </message>
    <message>
        <source>If you wish to perform a success test, click here</source>
        <translation>Klicken Sie hier, um eine Erfolgsprobe durchzuführen</translation>
    </message>
    <message>
        <source>&amp;Modifiers:</source>
        <translation>&amp;Modifikator:</translation>
    </message>
    <message>
        <source>Enter any bonuses or modifiers here</source>
        <translation>Geben Sie hier Boni oder Modifikatoren ein</translation>
    </message>
    <message>
        <source>Total of rolls:</source>
        <translation>Summe:</translation>
    </message>
    <message>
        <source>Total of rolls</source>
        <translation>Summe der Würfe</translation>
    </message>
    <message>
        <source>Results:</source>
        <translation>Ergebnisse:</translation>
    </message>
    <message>
        <source>** 32767 d32767 **|Total - 1073676289</source>
        <translation>** 32767 W32767 **|Summe - 1073676289</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>&amp;Roll Dice</source>
        <translation>&amp;Würfeln</translation>
    </message>
    <message>
        <source>&amp;Clear Results</source>
        <translation>Ergebnisse lös&amp;chen</translation>
    </message>
    <message>
        <source>R&amp;eset Form</source>
        <translation>&amp;Zurück-setzen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>for Windows 95</source>
        <translation>für Windows 95</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Created by:  The Cubeteer Team</source>
        <translation>Erstellt von:  Das Cubeteer-Team</translation>
    </message>
</context>
<context>
    <name>frmSuccessTest</name>
    <message>
        <source>Success Test</source>
        <translation>Erfolgsprobe</translation>
    </message>
    <message>
        <source>&amp;Target Number:</source>
        <translation>&amp;Zielwert:</translation>
    </message>
    <message>
        <source>Enter a target number of 2 or greater here</source>
        <translation>Geben Sie hier einen Zielwert von 2 oder mehr ein</translation>
    </message>
    <message>
        <source>&amp;Greater than target</source>
        <translation>&amp;Größer als Zielwert</translation>
    </message>
    <message>
        <source>If you wish to test numbers greater than your target number, click here</source>
        <translation>Klicken Sie hier, um auf Werte größer als Ihr Zielwert zu prüfen</translation>
    </message>
    <message>
        <source>&amp;Less than target</source>
        <translation>&amp;Kleiner als Zielwert</translation>
    </message>
    <message>
        <source>If you wish to test numbers less than your target number, click here</source>
        <translation>Klicken Sie hier, um auf Werte kleiner als Ihr Zielwert zu prüfen</translation>
    </message>
    <message>
        <source>Successes:</source>
        <translation>Erfolge:</translation>
    </message>
    <message>
        <source>Failures:</source>
        <translation>Fehlschläge:</translation>
    </message>
    <message>
        <source>Successes</source>
        <translation>Erfolge</translation>
    </message>
    <message>
        <source>Failures</source>
        <translation>Fehlschläge</translation>
    </message>
    <message>
        <source>Success summary</source>
        <translation>Erfolgsübersicht</translation>
    </message>
    <message>
        <source>Success ratio</source>
        <translation>Erfolgsquote</translation>
    </message>
</context>
<context>
    <name>frmTime</name>
    <message>
        <source>Current Time</source>
        <translation>Aktuelle Uhrzeit</translation>
    </message>
    <message>
        <source>Saturday  23:33:33</source>
        <translation>Samstag  23:33:33</translation>
    </message>
    <message>
        <source>Current time</source>
        <translation>Aktuelle Uhrzeit</translation>
    </message>
</context>
<context>
    <name>frmTimeUp</name>
    <message>
        <source>Time up!</source>
        <translation>Zeit ist um!</translation>
    </message>
    <message>
        <source>Alarm message</source>
        <translation>Wecknachricht</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>The Main Form: one size of die per roll</source>
        <translation>Das Hauptfenster: eine Würfelart pro Wurf</translation>
    </message>
    <message>
        <source>The menu bar: Action rolls, clears and resets; Options chooses the roller and shows the clock; Help brings you here.</source>
        <translation>Die Menüleiste: Aktion würfelt, leert und setzt zurück; Optionen wählt den Würfler und zeigt die Uhr; Hilfe bringt Sie hierher.</translation>
    </message>
    <message>
        <source>The size of the dice: 4, 6, 8, 10, 20 or 100 sides.</source>
        <translation>Die Würfelart: W4, W6, W8, W10, W20 oder W100.</translation>
    </message>
    <message>
        <source>Other: type any number of sides, 2 or more, in the box beside it.</source>
        <translation>Andere: eine beliebige Seitenzahl ab 2 in das Feld daneben tippen.</translation>
    </message>
    <message>
        <source>How many dice to roll: one or more.</source>
        <translation>Wie viele Würfel geworfen werden: einer oder mehr.</translation>
    </message>
    <message>
        <source>Reroll sixes: every 6 is rolled again and added to its die. Only with six-sided dice.</source>
        <translation>Sechsen neu würfeln: jede 6 wird erneut gewürfelt und zu ihrem Würfel gezählt. Nur mit W6.</translation>
    </message>
    <message>
        <source>Perform success test: opens the Success Test window, which counts the dice that reach your target.</source>
        <translation>Erfolgsprobe durchführen: öffnet das Fenster Erfolgsprobe, das die Würfel zählt, die Ihren Zielwert erreichen.</translation>
    </message>
    <message>
        <source>Roll Dice rolls them; Enter and F2 do the same.</source>
        <translation>Würfeln wirft sie; Eingabe und F2 tun dasselbe.</translation>
    </message>
    <message>
        <source>Clear Results empties the list and starts a new total.</source>
        <translation>Ergebnisse löschen leert die Liste und beginnt eine neue Summe.</translation>
    </message>
    <message>
        <source>The results: every die rolled, one a line.</source>
        <translation>Die Ergebnisse: jeder geworfene Würfel, einer pro Zeile.</translation>
    </message>
    <message>
        <source>The modifier, such as +2 or -1: it counts once in the total, typed before or after rolling.</source>
        <translation>Der Modifikator, etwa +2 oder -1: er zählt einmal in der Summe, vor oder nach dem Würfeln eingetippt.</translation>
    </message>
    <message>
        <source>The total of every die since the last clear, with the modifier.</source>
        <translation>Die Summe aller Würfel seit dem letzten Löschen, mit dem Modifikator.</translation>
    </message>
    <message>
        <source>Reset Form puts the window back as it was at the start.</source>
        <translation>Zurücksetzen stellt das Fenster wieder her wie beim Start.</translation>
    </message>
    <message>
        <source>Exit asks, then quits the program.</source>
        <translation>Beenden fragt nach und beendet dann das Programm.</translation>
    </message>
    <message>
        <source>The Main Form: several sizes of dice per roll</source>
        <translation>Das Hauptfenster: mehrere Würfelarten pro Wurf</translation>
    </message>
    <message>
        <source>Tick each size of die you want and type how many of it in the box beside it.</source>
        <translation>Kreuzen Sie jede gewünschte Würfelart an und tippen Sie ihre Anzahl in das Feld daneben.</translation>
    </message>
    <message>
        <source>Other: type its number of sides in the box beside it, then how many dice in the last box.</source>
        <translation>Andere: ihre Seitenzahl in das Feld daneben tippen, dann die Anzahl der Würfel in das letzte Feld.</translation>
    </message>
    <message>
        <source>Reroll sixes: open while six-sided dice are chosen; it re-rolls the sixes of the six-sided dice only.</source>
        <translation>Sechsen neu würfeln: offen, solange W6 gewählt sind; es würfelt nur die Sechsen der W6 neu.</translation>
    </message>
    <message>
        <source>The modifier: counted once in the total.</source>
        <translation>Der Modifikator: zählt einmal in der Summe.</translation>
    </message>
    <message>
        <source>Roll Dice rolls every size ticked; Enter and F2 do the same.</source>
        <translation>Würfeln wirft jede angekreuzte Würfelart; Eingabe und F2 tun dasselbe.</translation>
    </message>
    <message>
        <source>The results, one group per size: its heading, its dice and its total.</source>
        <translation>Die Ergebnisse, eine Gruppe pro Würfelart: ihre Überschrift, ihre Würfel und ihre Summe.</translation>
    </message>
    <message>
        <source>Reset Form unticks every size and empties the window.</source>
        <translation>Zurücksetzen entfernt jedes Kreuz und leert das Fenster.</translation>
    </message>
    <message>
        <source>The Success Test Form</source>
        <translation>Das Fenster Erfolgsprobe</translation>
    </message>
    <message>
        <source>The target number: what a die must reach to succeed, 2 or more.</source>
        <translation>Der Zielwert: was ein Würfel für einen Erfolg erreichen muss, 2 oder mehr.</translation>
    </message>
    <message>
        <source>Greater than target: a die of the target or more succeeds. Less than target: a die of the target or less.</source>
        <translation>Größer als Zielwert: ein Würfel mit dem Zielwert oder mehr ist ein Erfolg. Kleiner als Zielwert: einer mit dem Zielwert oder weniger.</translation>
    </message>
    <message>
        <source>The successes: every die that reached the target.</source>
        <translation>Die Erfolge: jeder Würfel, der den Zielwert erreicht hat.</translation>
    </message>
    <message>
        <source>The failures: every other die.</source>
        <translation>Die Fehlschläge: jeder andere Würfel.</translation>
    </message>
    <message>
        <source>The summary: successes out of the dice rolled since the last clear, and the success ratio.</source>
        <translation>Die Übersicht: Erfolge unter den Würfeln seit dem letzten Löschen und die Erfolgsquote.</translation>
    </message>
    <message>
        <source>The Action Menu</source>
        <translation>Das Menü Aktion</translation>
    </message>
    <message>
        <source>Roll (F2): the same as the Roll Dice button.</source>
        <translation>Würfeln (F2): wie der Knopf Würfeln.</translation>
    </message>
    <message>
        <source>Clear (F3): the same as the Clear Results button.</source>
        <translation>Leeren (F3): wie der Knopf Ergebnisse löschen.</translation>
    </message>
    <message>
        <source>Reset (F4): the same as the Reset Form button.</source>
        <translation>Zurücksetzen (F4): wie der Knopf Zurücksetzen.</translation>
    </message>
    <message>
        <source>Exit: the same as the Exit button; it asks first.</source>
        <translation>Beenden: wie der Knopf Beenden; es fragt vorher nach.</translation>
    </message>
    <message>
        <source>The Options Menu</source>
        <translation>Das Menü Optionen</translation>
    </message>
    <message>
        <source>One Dice Side per Roll (F5): the roller of one size of die per roll.</source>
        <translation>Eine Würfelart pro Wurf (F5): der Würfler für eine Würfelart pro Wurf.</translation>
    </message>
    <message>
        <source>Multiple Dice Sides per Roll (F6): the roller of several sizes per roll.</source>
        <translation>Mehrere Würfelarten pro Wurf (F6): der Würfler für mehrere Würfelarten pro Wurf.</translation>
    </message>
    <message>
        <source>Snap external forms to Main Form: puts the Success Test window back beside the roller and the clock under it.</source>
        <translation>Äußere Fenster am Hauptfenster ausrichten: stellt das Fenster Erfolgsprobe wieder neben den Würfler und die Uhr darunter.</translation>
    </message>
    <message>
        <source>Display Clock (F7): shows the clock, and the Alarm menu with it, or hides them.</source>
        <translation>Uhr anzeigen (F7): zeigt die Uhr und mit ihr das Menü Wecker, oder blendet beide aus.</translation>
    </message>
    <message>
        <source>Snapped: the Success Test window stands beside the roller and the clock under it.</source>
        <translation>Ausgerichtet: das Fenster Erfolgsprobe steht neben dem Würfler und die Uhr darunter.</translation>
    </message>
    <message>
        <source>The Clock and the Alarm</source>
        <translation>Die Uhr und der Wecker</translation>
    </message>
    <message>
        <source>Alarm: in the menu bar while the clock is displayed; it opens Alarm Set.</source>
        <translation>Wecker: in der Menüleiste, solange die Uhr angezeigt wird; öffnet Wecker stellen.</translation>
    </message>
    <message>
        <source>Choose the hour and the minute from their lists, then AM or PM.</source>
        <translation>Stunde und Minute aus ihren Listen wählen, dann AM oder PM.</translation>
    </message>
    <message>
        <source>The time the alarm will ring.</source>
        <translation>Die Zeit, zu der der Wecker klingelt.</translation>
    </message>
    <message>
        <source>The message the alarm shows. A message is needed to set the alarm.</source>
        <translation>Die Nachricht, die der Wecker zeigt. Ohne Nachricht wird der Wecker nicht gestellt.</translation>
    </message>
    <message>
        <source>Ok accepts and sets the alarm.</source>
        <translation>OK übernimmt und stellt den Wecker.</translation>
    </message>
    <message>
        <source>Cancel leaves without setting it.</source>
        <translation>Abbrechen schließt, ohne ihn zu stellen.</translation>
    </message>
    <message>
        <source>The clock: the day and the time, under the roller.</source>
        <translation>Die Uhr: Wochentag und Uhrzeit, unter dem Würfler.</translation>
    </message>
    <message>
        <source>Click anywhere on the picture to return to the help menu.</source>
        <translation>Klicken Sie irgendwo auf das Bild, um zur Hilfe zurückzukehren.</translation>
    </message>
    <message>
        <source>Click anywhere on the picture to return to the help menu</source>
        <translation>Klicken Sie irgendwo auf das Bild, um zur Hilfe zurückzukehren</translation>
    </message>
    <message>
        <source>en</source>
        <comment>the language of the help pictures: de for German</comment>
        <translation>de</translation>
    </message>
</context>
<context>
    <name>helppictures</name>
    <message>
        <source>Dinner is ready</source>
        <extracomment>A sample alarm message, shown typed into Alarm Set in the clock&apos;s help picture: it must fit the box.</extracomment>
        <translation>Essen ist fertig</translation>
    </message>
</context>
<context>
    <name>summary</name>
    <message>
        <source>You had %1 success out of %2 roll.</source>
        <translation>Sie hatten %1 Erfolg bei %2 Wurf.</translation>
    </message>
    <message>
        <source>You had %1 success out of %2 rolls.</source>
        <translation>Sie hatten %1 Erfolg bei %2 Würfen.</translation>
    </message>
    <message>
        <source>You had %1 successes out of %2 rolls.</source>
        <translation>Sie hatten %1 Erfolge bei %2 Würfen.</translation>
    </message>
    <message>
        <source>You had no successes this time.</source>
        <translation>Diesmal hatten Sie keine Erfolge.</translation>
    </message>
    <message>
        <source>Your 2nd roll was also a failure.</source>
        <translation>Auch Ihr 2. Wurf war ein Fehlschlag.</translation>
    </message>
    <message>
        <source>Your 3rd roll was also a failure.</source>
        <translation>Auch Ihr 3. Wurf war ein Fehlschlag.</translation>
    </message>
    <message>
        <source>Your %1th roll was also a failure.</source>
        <translation>Auch Ihr %1. Wurf war ein Fehlschlag.</translation>
    </message>
    <message>
        <source>(I hope you&apos;re not getting discourged)</source>
        <translation>(Ich hoffe, Sie verlieren nicht den Mut)</translation>
    </message>
    <message>
        <source>Your success ratio is %1</source>
        <translation>Ihre Erfolgsquote ist %1</translation>
    </message>
</context>
</TS>
