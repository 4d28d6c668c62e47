<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Vertical scroll bar</source>
        <translation>Vertikale Bildlaufleiste</translation>
    </message>
    <message>
        <source>Horizontal scroll bar</source>
        <translation>Horizontale Bildlaufleiste</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>reversi: unknown option &apos;%1&apos;</source>
        <translation>reversi: unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>Usage: reversi [--ini FILE] [--load FILE]
Velmo Reversi, a game of logic: play Reversi against the computer.

  --ini FILE   keep the settings in FILE instead of reversi.ini
  --load FILE  open the game saved in FILE and play on
  --version    print the program&apos;s version and exit
  --help       print this text and exit
</source>
        <translation>Aufruf: reversi [--ini DATEI] [--load DATEI]
Velmo Reversi, ein Denkspiel: Reversi gegen den Computer spielen.

  --ini DATEI   die Einstellungen in DATEI statt in reversi.ini speichern
  --load DATEI  die in DATEI gespeicherte Partie öffnen und weiterspielen
  --version     die Version des Programms ausgeben und beenden
  --help        diesen Text ausgeben und beenden
</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Draw result (%1:%2)</source>
        <translation>Unentschieden (%1:%2)</translation>
    </message>
    <message>
        <source>Computer won (%1:%2)</source>
        <translation>Computer hat gewonnen (%1:%2)</translation>
    </message>
    <message>
        <source>Human won (%1:%2)</source>
        <translation>Mensch hat gewonnen (%1:%2)</translation>
    </message>
    <message>
        <source>This game ended in a draw.</source>
        <translation>Diese Partie endet unentschieden.</translation>
    </message>
    <message>
        <source>You have lost this game.</source>
        <translation>Sie haben diese Partie verloren.</translation>
    </message>
    <message>
        <source>Sorry, you have lost this game.</source>
        <translation>Schade, Sie haben diese Partie verloren.</translation>
    </message>
    <message>
        <source>You have lost this game. Try once more.</source>
        <translation>Sie haben diese Partie verloren. Versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>Unfortunately, you have lost this time.</source>
        <translation>Leider haben Sie diesmal verloren.</translation>
    </message>
    <message>
        <source>Sorry, you have lost this time. Try once more.</source>
        <translation>Schade, diesmal haben Sie verloren. Versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>Compliments! You have won.</source>
        <translation>Kompliment! Sie haben gewonnen.</translation>
    </message>
    <message>
        <source>Compliments! You have won this game.</source>
        <translation>Kompliment! Sie haben diese Partie gewonnen.</translation>
    </message>
    <message>
        <source>Congratulations! You have won.</source>
        <translation>Glückwunsch! Sie haben gewonnen.</translation>
    </message>
    <message>
        <source>Well done! You have won. You are a good hand at the game!</source>
        <translation>Gut gemacht! Sie haben gewonnen. Sie verstehen etwas von diesem Spiel!</translation>
    </message>
    <message>
        <source>Congratulations! You have won. Well done!</source>
        <translation>Glückwunsch! Sie haben gewonnen. Gut gemacht!</translation>
    </message>
    <message>
        <source>Well done! You have won.</source>
        <translation>Gut gemacht! Sie haben gewonnen.</translation>
    </message>
    <message>
        <source>You have won. You are a good player!</source>
        <translation>Sie haben gewonnen. Sie sind ein guter Spieler!</translation>
    </message>
    <message>
        <source>Game is over. </source>
        <translation>Die Partie ist zu Ende. </translation>
    </message>
    <message>
        <source>%1 - Illegal move...</source>
        <translation>%1 - Ungültiger Zug...</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Tipp: %1</translation>
    </message>
    <message>
        <source>Delay: %1</source>
        <translation>Wartezeit: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Stufe: %1</translation>
    </message>
    <message>
        <source>To resize the game field it&apos;s necessary to start a new game.</source>
        <translation>Um die Größe des Spielfelds zu ändern, muss eine neue Partie beginnen.</translation>
    </message>
    <message>
        <source>Break this game?</source>
        <translation>Diese Partie abbrechen?</translation>
    </message>
    <message>
        <source>Welcome to Velmo Reversi</source>
        <translation>Willkommen bei Velmo Reversi</translation>
    </message>
    <message>
        <source>Your move.</source>
        <translation>Sie sind am Zug.</translation>
    </message>
    <message>
        <source>Computer is thinking...</source>
        <translation>Der Computer denkt nach...</translation>
    </message>
    <message>
        <source>Looking for a good move...</source>
        <translation>Suche einen guten Zug...</translation>
    </message>
    <message>
        <source>No move to show.</source>
        <translation>Kein Zug zu zeigen.</translation>
    </message>
    <message>
        <source>Game is not over yet. In this situation you have to pass your move. To do so use Game menu, toolbar button, or F6 key. Continue the game?</source>
        <translation>Die Partie ist noch nicht zu Ende. In dieser Stellung müssen Sie passen. Dazu dienen das Menü „Spiel“, der Knopf in der Werkzeugleiste oder die Taste F6. Die Partie fortsetzen?</translation>
    </message>
    <message>
        <source>Game is not over yet. Break this game?</source>
        <translation>Die Partie ist noch nicht zu Ende. Diese Partie abbrechen?</translation>
    </message>
    <message>
        <source>This game is already over. Start a new game?</source>
        <translation>Diese Partie ist bereits zu Ende. Eine neue Partie beginnen?</translation>
    </message>
    <message>
        <source>Computer is still thinking. Press OK and wait please.</source>
        <translation>Der Computer denkt noch nach. Bitte drücken Sie OK und warten Sie.</translation>
    </message>
    <message>
        <source>In this situation you have no possible move so you have to pass your move. To do so use Game menu, toolbar button, or F6 key.</source>
        <translation>In dieser Stellung haben Sie keinen möglichen Zug, also müssen Sie passen. Dazu dienen das Menü „Spiel“, der Knopf in der Werkzeugleiste oder die Taste F6.</translation>
    </message>
    <message>
        <source>I have to pass.</source>
        <translation>Ich muss passen.</translation>
    </message>
    <message>
        <source>Game field: %1</source>
        <translation>Spielfeld: %1</translation>
    </message>
    <message>
        <source>Computer moves first</source>
        <translation>Computer beginnt</translation>
    </message>
    <message>
        <source>Human moves first</source>
        <translation>Mensch beginnt</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>passt</translation>
    </message>
    <message>
        <source>Velmo Reversi. New game.</source>
        <translation>Velmo Reversi. Neue Partie.</translation>
    </message>
    <message>
        <source>%1 is the maximal game field size. It cannot be increased any more.</source>
        <translation>%1 ist die größte Spielfeldgröße. Das Spielfeld lässt sich nicht weiter vergrößern.</translation>
    </message>
    <message>
        <source>%1 is the minimal game field size. It cannot be decreased any more.</source>
        <translation>%1 ist die kleinste Spielfeldgröße. Das Spielfeld lässt sich nicht weiter verkleinern.</translation>
    </message>
    <message>
        <source>Computer: %1</source>
        <translation>Computer: %1</translation>
    </message>
    <message>
        <source>You: %1</source>
        <translation>Sie: %1</translation>
    </message>
    <message>
        <source>%1, empty, a legal move</source>
        <translation>%1, leer, ein möglicher Zug</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, leer</translation>
    </message>
    <message>
        <source>%1, the computer&apos;s piece</source>
        <translation>%1, Stein des Computers</translation>
    </message>
    <message>
        <source>%1, your piece</source>
        <translation>%1, Ihr Stein</translation>
    </message>
    <message>
        <source>Computer: pass</source>
        <translation>Computer: passt</translation>
    </message>
    <message>
        <source>You: pass</source>
        <translation>Sie: passen</translation>
    </message>
    <message>
        <source>Game over. %1, %2.</source>
        <translation>Partie zu Ende. %1, %2.</translation>
    </message>
    <message>
        <source>Move taken back.</source>
        <translation>Zug zurückgenommen.</translation>
    </message>
    <message>
        <source>Analysing... %1%</source>
        <translation>Analyse... %1%</translation>
    </message>
    <message>
        <source>Continue the last game?</source>
        <translation>Die letzte Partie fortsetzen?</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>The file is not a Velmo Reversi game.</source>
        <translation>Die Datei ist keine Velmo-Reversi-Partie.</translation>
    </message>
    <message>
        <source>The file is too large to be a game.</source>
        <translation>Die Datei ist zu groß für eine Partie.</translation>
    </message>
    <message>
        <source>Line %1 of the file is not a key=value line.</source>
        <translation>Zeile %1 der Datei ist keine Zeile der Form Schlüssel=Wert.</translation>
    </message>
    <message>
        <source>The board size &quot;%1&quot; is not one of %2 to %3.</source>
        <translation>Die Brettgröße „%1“ liegt nicht zwischen %2 und %3.</translation>
    </message>
    <message>
        <source>The initial position &quot;%1&quot; is not 0 or 1.</source>
        <translation>Die Anfangsstellung „%1“ ist weder 0 noch 1.</translation>
    </message>
    <message>
        <source>FirstMove is &quot;%1&quot;, not &quot;user&quot; or &quot;computer&quot;.</source>
        <translation>FirstMove ist „%1“, nicht „user“ oder „computer“.</translation>
    </message>
    <message>
        <source>The level &quot;%1&quot; is not one of %2 to %3.</source>
        <translation>Die Stufe „%1“ liegt nicht zwischen %2 und %3.</translation>
    </message>
    <message>
        <source>The file does not say the board size and who moved first.</source>
        <translation>Die Datei nennt weder die Brettgröße noch, wer begonnen hat.</translation>
    </message>
    <message>
        <source>Move %1, &quot;%2&quot;, comes after the end of the game.</source>
        <translation>Zug %1, „%2“, kommt nach dem Ende der Partie.</translation>
    </message>
    <message>
        <source>Move %1, &quot;%2&quot;, is not a legal move there.</source>
        <translation>Zug %1, „%2“, ist dort kein erlaubter Zug.</translation>
    </message>
    <message>
        <source>Move %1, &quot;%2&quot;, cannot be read as a move.</source>
        <translation>Zug %1, „%2“, ist als Zug nicht lesbar.</translation>
    </message>
    <message>
        <source>Move %1, &quot;%2&quot;, is not a cell of the %3 board.</source>
        <translation>Zug %1, „%2“, ist kein Feld des Bretts %3.</translation>
    </message>
    <message>
        <source>There are no moves in the list.</source>
        <translation>Die Liste enthält keine Züge.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>No sound file is given.</source>
        <translation>Es ist keine Tondatei angegeben.</translation>
    </message>
    <message>
        <source>The sound file %1 does not exist.</source>
        <translation>Die Tondatei %1 existiert nicht.</translation>
    </message>
    <message>
        <source>The sound file %1 is empty.</source>
        <translation>Die Tondatei %1 ist leer.</translation>
    </message>
    <message>
        <source>The sound file %1 is not a valid MIDI file.</source>
        <translation>Die Tondatei %1 ist keine gültige MIDI-Datei.</translation>
    </message>
    <message>
        <source>The sound file %1 cannot be played: %2</source>
        <translation>Die Tondatei %1 kann nicht abgespielt werden: %2</translation>
    </message>
    <message>
        <source>No sound file is open.</source>
        <translation>Es ist keine Tondatei geöffnet.</translation>
    </message>
    <message>
        <source>%1 (losing)</source>
        <translation>%1 (verliert)</translation>
    </message>
    <message>
        <source>%1 (not thinking)</source>
        <translation>%1 (ohne Nachdenken)</translation>
    </message>
    <message>
        <source>Sound is on</source>
        <translation>Ton ist an</translation>
    </message>
    <message>
        <source>Sound is off</source>
        <translation>Ton ist aus</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Schreiben nach %1 nicht möglich</translation>
    </message>
    <message>
        <source>Unable to start audio: %1</source>
        <translation>Ton kann nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>Computer piece</source>
        <translation>Stein des Computers</translation>
    </message>
    <message>
        <source>Human piece</source>
        <translation>Stein des Menschen</translation>
    </message>
    <message>
        <source>Piece border</source>
        <translation>Steinrand</translation>
    </message>
    <message>
        <source>Game field cell 1</source>
        <translation>Spielfeld, Feld 1</translation>
    </message>
    <message>
        <source>Game field cell 2</source>
        <translation>Spielfeld, Feld 2</translation>
    </message>
    <message>
        <source>Game field grid</source>
        <translation>Gitter des Spielfelds</translation>
    </message>
    <message>
        <source>Game field frame</source>
        <translation>Rahmen des Spielfelds</translation>
    </message>
    <message>
        <source>Computer move</source>
        <translation>Zug des Computers</translation>
    </message>
    <message>
        <source>Human move</source>
        <translation>Zug des Menschen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Winning</source>
        <translation>Sieg</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Niederlage</translation>
    </message>
    <message>
        <source>Draw game</source>
        <translation>Unentschieden</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neue Partie</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Velmo Reversi Help</source>
        <translation>Velmo Reversi – Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>The help is written in English.</source>
        <translation>Die Hilfe ist nur auf Englisch verfügbar.</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>Hilfe nicht verfügbar</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be opened: %2.</source>
        <translation>Die Hilfedatei „%1“ konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>Topic not found</source>
        <translation>Thema nicht gefunden</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; has no topic %2.</source>
        <translation>Die Hilfedatei „%1“ hat kein Thema %2.</translation>
    </message>
</context>
<context>
    <name>TSaveDialog</name>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>Über Velmo Reversi</translation>
    </message>
    <message>
        <source>Logical game</source>
        <translation>Denkspiel</translation>
    </message>
    <message>
        <source>Velmo Reversi</source>
        <translation>Velmo Reversi</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Thank you for using the Velmo Reversi</source>
        <translation>Danke, dass Sie Velmo Reversi spielen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Programmsymbol</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Cannot save the history to &quot;%1&quot;: %2</source>
        <translation>Der Spielverlauf kann nicht in „%1“ gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Do you really want to exit the Velmo Reversi?</source>
        <translation>Möchten Sie Velmo Reversi wirklich beenden?</translation>
    </message>
    <message>
        <source>Dear User!</source>
        <translation>Liebe Spielerin, lieber Spieler!</translation>
    </message>
    <message>
        <source>Merry Christmas!</source>
        <translation>Frohe Weihnachten!</translation>
    </message>
    <message>
        <source>Thank you for using the Velmo Reversi.</source>
        <translation>Danke, dass Sie Velmo Reversi spielen.</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Werkzeugleiste</translation>
    </message>
    <message>
        <source>St&amp;atus Bar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <source>S&amp;core Panel</source>
        <translation>&amp;Punktetafel</translation>
    </message>
    <message>
        <source>&amp;History Panel</source>
        <translation>Zugl&amp;iste</translation>
    </message>
    <message>
        <source>C&amp;ell Marks</source>
        <translation>Feld&amp;markierungen</translation>
    </message>
    <message>
        <source>Mark the Computer&apos;s &amp;Last Move</source>
        <translation>&amp;Letzten Zug des Computers markieren</translation>
    </message>
    <message>
        <source>Animate &amp;Flipping Pieces</source>
        <translation>&amp;Umdrehen der Steine animieren</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Help contents</source>
        <translation>Inhalt der Hilfe</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Regeln</translation>
    </message>
    <message>
        <source>&amp;Advice</source>
        <translation>&amp;Spieltipps</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>Ü&amp;ber Velmo Reversi</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Velmo Reversi</translation>
    </message>
    <message>
        <source>Score Panel</source>
        <translation>Punktetafel</translation>
    </message>
    <message>
        <source>History Panel</source>
        <translation>Zugliste</translation>
    </message>
    <message>
        <source>&amp;Score Panel</source>
        <translation>P&amp;unktetafel</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Game Field Si&amp;ze</source>
        <translation>Spielfeld&amp;größe</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>History panel</source>
        <translation>Zugliste</translation>
    </message>
    <message>
        <source>Game move history</source>
        <translation>Spielverlauf</translation>
    </message>
    <message>
        <source>&amp;Start a New Game</source>
        <translation>&amp;Neue Partie beginnen</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Neue Partie beginnen</translation>
    </message>
    <message>
        <source>&amp;Let the Computer Move First</source>
        <translation>&amp;Computer beginnen lassen</translation>
    </message>
    <message>
        <source>Let the computer move first</source>
        <translation>Computer beginnen lassen</translation>
    </message>
    <message>
        <source>&amp;Pass on the Move</source>
        <translation>&amp;Passen</translation>
    </message>
    <message>
        <source>Pass on the move</source>
        <translation>Passen</translation>
    </message>
    <message>
        <source>&amp;Pass On the Move	F6</source>
        <translation>&amp;Passen	F6</translation>
    </message>
    <message>
        <source>&amp;Undo Move</source>
        <translation>Zug &amp;zurücknehmen</translation>
    </message>
    <message>
        <source>Take back your last move</source>
        <translation>Ihren letzten Zug zurücknehmen</translation>
    </message>
    <message>
        <source>&amp;Redo Move</source>
        <translation>Zug &amp;wiederholen</translation>
    </message>
    <message>
        <source>Play the taken-back move again</source>
        <translation>Den zurückgenommenen Zug erneut spielen</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>Show a good move</source>
        <translation>Einen guten Zug zeigen</translation>
    </message>
    <message>
        <source>&amp;Increase Complexity Level</source>
        <translation>Spielstärke e&amp;rhöhen</translation>
    </message>
    <message>
        <source>Increase complexity level</source>
        <translation>Spielstärke erhöhen</translation>
    </message>
    <message>
        <source>&amp;Decrease Complexity Level</source>
        <translation>Spielstärke &amp;verringern</translation>
    </message>
    <message>
        <source>Decrease complexity level</source>
        <translation>Spielstärke verringern</translation>
    </message>
    <message>
        <source>Set &amp;Classical Game Field Size (8x8)</source>
        <translation>&amp;Klassische Spielfeldgröße (8x8)</translation>
    </message>
    <message>
        <source>&amp;Increase Game Field Size</source>
        <translation>Spielfeld &amp;vergrößern</translation>
    </message>
    <message>
        <source>&amp;Decrease Game Field Size</source>
        <translation>Spielfeld v&amp;erkleinern</translation>
    </message>
    <message>
        <source>Show Possible &amp;Moves</source>
        <translation>Mögliche Züge &amp;anzeigen</translation>
    </message>
    <message>
        <source>Show possible moves</source>
        <translation>Mögliche Züge anzeigen</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>Copy History to Clipboard</source>
        <translation>Spielverlauf in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Save History to File</source>
        <translation>Spielverlauf in Datei speichern</translation>
    </message>
    <message>
        <source>Status bar: Comment; Game field size; Score; Level</source>
        <translation>Statusleiste: Hinweis; Spielfeldgröße; Punktestand; Stufe</translation>
    </message>
    <message>
        <source>Score panel</source>
        <translation>Punktetafel</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Sie</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neue Partie</translation>
    </message>
    <message>
        <source>Press this button to start a new game</source>
        <translation>Mit diesem Knopf beginnt eine neue Partie</translation>
    </message>
    <message>
        <source>Smile with me</source>
        <translation>Lächle mit mir</translation>
    </message>
    <message>
        <source>Game field</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Score chart</source>
        <translation>Punkteanzeige</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Gesicht</translation>
    </message>
    <message>
        <source>Show Move &amp;Values</source>
        <translation>Zug&amp;bewertungen anzeigen</translation>
    </message>
    <message>
        <source>The moves on the clipboard are not a game: %1</source>
        <translation>Die Züge in der Zwischenablage sind keine Partie: %1</translation>
    </message>
    <message>
        <source>Cannot save the game to &quot;%1&quot;: %2</source>
        <translation>Die Partie kann nicht in „%1“ gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Cannot open the game &quot;%1&quot;: %2</source>
        <translation>Die Partie „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot keep the game for the next start in &quot;%1&quot;: %2</source>
        <translation>Die Partie kann nicht für den nächsten Start in „%1“ aufbewahrt werden: %2</translation>
    </message>
    <message>
        <source>Copy &amp;Moves</source>
        <translation>&amp;Züge kopieren</translation>
    </message>
    <message>
        <source>Copy the moves of this game</source>
        <translation>Die Züge dieser Partie kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste Moves</source>
        <translation>Züge &amp;einfügen</translation>
    </message>
    <message>
        <source>Play the moves on the clipboard</source>
        <translation>Die Züge aus der Zwischenablage spielen</translation>
    </message>
    <message>
        <source>Save &amp;Game...</source>
        <translation>Partie &amp;speichern...</translation>
    </message>
    <message>
        <source>Save this game to a file</source>
        <translation>Diese Partie in einer Datei speichern</translation>
    </message>
    <message>
        <source>&amp;Open Game...</source>
        <translation>Partie ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open a saved game</source>
        <translation>Eine gespeicherte Partie öffnen</translation>
    </message>
    <message>
        <source>Velmo Reversi games (*.rev)</source>
        <translation>Velmo-Reversi-Partien (*.rev)</translation>
    </message>
</context>
<context>
    <name>TfrmOptions</name>
    <message>
        <source>Lighting effects work well only with 16-bit (or more) color mode. Now you have %1-bit mode. To see true effects set a larger color mode (if your system supports it) and restart the program.</source>
        <translation>Lichteffekte wirken nur bei 16 Bit Farbtiefe (oder mehr) gut. Zurzeit sind es %1 Bit. Um die Effekte richtig zu sehen, stellen Sie eine höhere Farbtiefe ein (falls Ihr System sie unterstützt) und starten Sie das Programm neu.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1“ ist keine gültige Zahl</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Sound files (*.wav and *.mid)|*.wav;*.mid|Wave files (*.wav)|*.wav|MIDI files (*.mid)|*.mid|All files|*.*</source>
        <translation>Tondateien (*.wav und *.mid)|*.wav;*.mid|Wave-Dateien (*.wav)|*.wav|MIDI-Dateien (*.mid)|*.mid|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>Game field size: %1 (classic)</source>
        <translation>Spielfeldgröße: %1 (klassisch)</translation>
    </message>
    <message>
        <source>Game field size: %1</source>
        <translation>Spielfeldgröße: %1</translation>
    </message>
    <message>
        <source>Complexity level: %1</source>
        <translation>Spielstärke: %1</translation>
    </message>
    <message>
        <source>Logic</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Game field</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>Zu&amp;rücksetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Field size</source>
        <translation>Spiel&amp;feldgröße</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Kleiner</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Größer</translation>
    </message>
    <message>
        <source>&amp;Initial position</source>
        <translation>&amp;Anfangsstellung</translation>
    </message>
    <message>
        <source>First initial position</source>
        <translation>Erste Anfangsstellung</translation>
    </message>
    <message>
        <source>Second initial position</source>
        <translation>Zweite Anfangsstellung</translation>
    </message>
    <message>
        <source>&amp;Complexity level</source>
        <translation>&amp;Spielstärke</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>&amp;Minimal thinking time for computer (seconds):</source>
        <translation>&amp;Mindestbedenkzeit des Computers (Sekunden):</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>To select an item click it</source>
        <translation>Klicken wählt ein Element</translation>
    </message>
    <message>
        <source>To change item color double click it</source>
        <translation>Doppelklicken ändert seine Farbe</translation>
    </message>
    <message>
        <source>&amp;Item:</source>
        <translation>&amp;Element:</translation>
    </message>
    <message>
        <source>&amp;Change item color</source>
        <translation>&amp;Farbe ändern</translation>
    </message>
    <message>
        <source>&amp;Swap pieces colors</source>
        <translation>Steinfarben &amp;tauschen</translation>
    </message>
    <message>
        <source>Cell &amp;marks</source>
        <translation>Feld&amp;markierungen</translation>
    </message>
    <message>
        <source>&amp;Lighting effects</source>
        <translation>&amp;Lichteffekte</translation>
    </message>
    <message>
        <source>Game field &amp;grid</source>
        <translation>&amp;Gitternetz</translation>
    </message>
    <message>
        <source>Always &amp;quadrate the game field</source>
        <translation>Spielfeld immer &amp;quadratisch</translation>
    </message>
    <message>
        <source>Default &amp;8-bit color scheme</source>
        <translation>Standardfarben für &amp;8 Bit</translation>
    </message>
    <message>
        <source>Default 1&amp;6-bit color scheme</source>
        <translation>Standardfarben für 1&amp;6 Bit</translation>
    </message>
    <message>
        <source>&amp;Toolbar (recommended)</source>
        <translation>&amp;Werkzeugleiste (empfohlen)</translation>
    </message>
    <message>
        <source>Pop-up h&amp;ints (recommended)</source>
        <translation>&amp;Tooltips (empfohlen)</translation>
    </message>
    <message>
        <source>Pop-up &amp;borders on tool bar buttons</source>
        <translation>Rahmen der Werkzeugknöpfe erst beim &amp;Darüberfahren</translation>
    </message>
    <message>
        <source>&amp;Status bar (recommended)</source>
        <translation>&amp;Statusleiste (empfohlen)</translation>
    </message>
    <message>
        <source>S&amp;core panel</source>
        <translation>&amp;Punktetafel</translation>
    </message>
    <message>
        <source>Hist&amp;ory panel</source>
        <translation>&amp;Zugliste</translation>
    </message>
    <message>
        <source>&amp;New game button on Score panel</source>
        <translation>Knopf „&amp;Neue Partie“ auf der Punktetafel</translation>
    </message>
    <message>
        <source>Show possible &amp;moves (recommended for beginners)</source>
        <translation>&amp;Mögliche Züge zeigen (für Anfänger empfohlen)</translation>
    </message>
    <message>
        <source>Mark the computer&apos;s &amp;last move</source>
        <translation>&amp;Letzten Zug des Computers markieren</translation>
    </message>
    <message>
        <source>Animate &amp;flipping pieces</source>
        <translation>Umdrehen der Steine &amp;animieren</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>&amp;Play sounds</source>
        <translation>Töne ab&amp;spielen</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>&amp;Durchsuchen</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Testen</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Anhalten</translation>
    </message>
    <message>
        <source>Select an event in the Event column first</source>
        <translation>Wählen Sie zuerst ein Ereignis in der Spalte „Ereignis“</translation>
    </message>
    <message>
        <source>Opening sound file for %1 event</source>
        <translation>Tondatei für das Ereignis „%1“ öffnen</translation>
    </message>
    <message>
        <source>Longer thinking time</source>
        <translation>Längere Bedenkzeit</translation>
    </message>
    <message>
        <source>Shorter thinking time</source>
        <translation>Kürzere Bedenkzeit</translation>
    </message>
</context>
</TS>
