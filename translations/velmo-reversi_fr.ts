<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Vertical scroll bar</source>
        <translation>Barre de défilement verticale</translation>
    </message>
    <message>
        <source>Horizontal scroll bar</source>
        <translation>Barre de défilement horizontale</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>reversi: unknown option &apos;%1&apos;</source>
        <translation>reversi&#xa0;: option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Usage: reversi [--ini FILE] [--load FILE]
Velmo Reversi, a game of logic: play Reversi against the computer.

  --ini FILE   keep the settings in FILE instead of reversi.ini
  --load FILE  open the game saved in FILE and play on
  --version    print the program&apos;s version and exit
  --help       print this text and exit
</source>
        <translation>Utilisation&#xa0;: reversi [--ini FICHIER] [--load FICHIER]
Velmo Reversi, un jeu de réflexion&#xa0;: jouez à Reversi contre l&apos;ordinateur.

  --ini FICHIER   enregistrer les réglages dans FICHIER au lieu de reversi.ini
  --load FICHIER  ouvrir la partie enregistrée dans FICHIER et la poursuivre
  --version       afficher la version du programme et quitter
  --help          afficher ce texte et quitter
</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Draw result (%1:%2)</source>
        <translation>Match nul (%1:%2)</translation>
    </message>
    <message>
        <source>Computer won (%1:%2)</source>
        <translation>L&apos;ordinateur a gagné (%1:%2)</translation>
    </message>
    <message>
        <source>Human won (%1:%2)</source>
        <translation>L&apos;humain a gagné (%1:%2)</translation>
    </message>
    <message>
        <source>This game ended in a draw.</source>
        <translation>Cette partie se termine par un match nul.</translation>
    </message>
    <message>
        <source>You have lost this game.</source>
        <translation>Vous avez perdu cette partie.</translation>
    </message>
    <message>
        <source>Sorry, you have lost this game.</source>
        <translation>Désolé, vous avez perdu cette partie.</translation>
    </message>
    <message>
        <source>You have lost this game. Try once more.</source>
        <translation>Vous avez perdu cette partie. Essayez encore une fois.</translation>
    </message>
    <message>
        <source>Unfortunately, you have lost this time.</source>
        <translation>Malheureusement, vous avez perdu cette fois-ci.</translation>
    </message>
    <message>
        <source>Sorry, you have lost this time. Try once more.</source>
        <translation>Désolé, vous avez perdu cette fois-ci. Essayez encore une fois.</translation>
    </message>
    <message>
        <source>Compliments! You have won.</source>
        <translation>Compliments&#xa0;! Vous avez gagné.</translation>
    </message>
    <message>
        <source>Compliments! You have won this game.</source>
        <translation>Compliments&#xa0;! Vous avez gagné cette partie.</translation>
    </message>
    <message>
        <source>Congratulations! You have won.</source>
        <translation>Félicitations&#xa0;! Vous avez gagné.</translation>
    </message>
    <message>
        <source>Well done! You have won. You are a good hand at the game!</source>
        <translation>Bien joué&#xa0;! Vous avez gagné. Vous connaissez bien ce jeu&#xa0;!</translation>
    </message>
    <message>
        <source>Congratulations! You have won. Well done!</source>
        <translation>Félicitations&#xa0;! Vous avez gagné. Bien joué&#xa0;!</translation>
    </message>
    <message>
        <source>Well done! You have won.</source>
        <translation>Bien joué&#xa0;! Vous avez gagné.</translation>
    </message>
    <message>
        <source>You have won. You are a good player!</source>
        <translation>Vous avez gagné. Vous êtes un bon joueur&#xa0;!</translation>
    </message>
    <message>
        <source>Game is over. </source>
        <translation>La partie est terminée. </translation>
    </message>
    <message>
        <source>%1 - Illegal move...</source>
        <translation>%1 - Coup illégal...</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Suggestion&#xa0;: %1</translation>
    </message>
    <message>
        <source>Delay: %1</source>
        <translation>Attente&#xa0;: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Niveau&#xa0;: %1</translation>
    </message>
    <message>
        <source>To resize the game field it&apos;s necessary to start a new game.</source>
        <translation>Pour changer la taille du plateau, il faut commencer une nouvelle partie.</translation>
    </message>
    <message>
        <source>Break this game?</source>
        <translation>Abandonner cette partie&#xa0;?</translation>
    </message>
    <message>
        <source>Welcome to Velmo Reversi</source>
        <translation>Bienvenue dans Velmo Reversi</translation>
    </message>
    <message>
        <source>Your move.</source>
        <translation>À vous de jouer.</translation>
    </message>
    <message>
        <source>Computer is thinking...</source>
        <translation>L&apos;ordinateur réfléchit...</translation>
    </message>
    <message>
        <source>Looking for a good move...</source>
        <translation>Recherche d&apos;un bon coup...</translation>
    </message>
    <message>
        <source>No move to show.</source>
        <translation>Aucun coup à montrer.</translation>
    </message>
    <message>
        <source>Game is not over yet. In this situation you have to pass your move. To do so use Game menu, toolbar button, or F6 key. Continue the game?</source>
        <translation>La partie n&apos;est pas encore terminée. Dans cette position, vous devez passer votre tour. Pour cela, utilisez le menu Partie, le bouton de la barre d&apos;outils ou la touche F6. Continuer la partie&#xa0;?</translation>
    </message>
    <message>
        <source>Game is not over yet. Break this game?</source>
        <translation>La partie n&apos;est pas encore terminée. Abandonner cette partie&#xa0;?</translation>
    </message>
    <message>
        <source>This game is already over. Start a new game?</source>
        <translation>Cette partie est déjà terminée. Commencer une nouvelle partie&#xa0;?</translation>
    </message>
    <message>
        <source>Computer is still thinking. Press OK and wait please.</source>
        <translation>L&apos;ordinateur réfléchit encore. Appuyez sur OK et patientez, s&apos;il vous plaît.</translation>
    </message>
    <message>
        <source>In this situation you have no possible move so you have to pass your move. To do so use Game menu, toolbar button, or F6 key.</source>
        <translation>Dans cette position, vous n&apos;avez aucun coup possible&#xa0;: vous devez donc passer votre tour. Pour cela, utilisez le menu Partie, le bouton de la barre d&apos;outils ou la touche F6.</translation>
    </message>
    <message>
        <source>I have to pass.</source>
        <translation>Je dois passer.</translation>
    </message>
    <message>
        <source>Game field: %1</source>
        <translation>Plateau&#xa0;: %1</translation>
    </message>
    <message>
        <source>Computer moves first</source>
        <translation>L&apos;ordinateur commence</translation>
    </message>
    <message>
        <source>Human moves first</source>
        <translation>L&apos;humain commence</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Passe</translation>
    </message>
    <message>
        <source>Velmo Reversi. New game.</source>
        <translation>Velmo Reversi. Nouvelle partie.</translation>
    </message>
    <message>
        <source>%1 is the maximal game field size. It cannot be increased any more.</source>
        <translation>%1 est la plus grande taille de plateau. Il ne peut plus être agrandi.</translation>
    </message>
    <message>
        <source>%1 is the minimal game field size. It cannot be decreased any more.</source>
        <translation>%1 est la plus petite taille de plateau. Il ne peut plus être réduit.</translation>
    </message>
    <message>
        <source>Computer: %1</source>
        <translation>Ordinateur&#xa0;: %1</translation>
    </message>
    <message>
        <source>You: %1</source>
        <translation>Vous&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1, empty, a legal move</source>
        <translation>%1, vide, coup possible</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, vide</translation>
    </message>
    <message>
        <source>%1, the computer&apos;s piece</source>
        <translation>%1, pion de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>%1, your piece</source>
        <translation>%1, votre pion</translation>
    </message>
    <message>
        <source>Computer: pass</source>
        <translation>Ordinateur&#xa0;: passe</translation>
    </message>
    <message>
        <source>You: pass</source>
        <translation>Vous&#xa0;: passez</translation>
    </message>
    <message>
        <source>Game over. %1, %2.</source>
        <translation>Partie terminée. %1, %2.</translation>
    </message>
    <message>
        <source>Move taken back.</source>
        <translation>Coup annulé.</translation>
    </message>
    <message>
        <source>Analysing... %1%</source>
        <translation>Analyse... %1%</translation>
    </message>
    <message>
        <source>Continue the last game?</source>
        <translation>Reprendre la dernière partie&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>The file is not a Velmo Reversi game.</source>
        <translation>Le fichier n&apos;est pas une partie de Velmo Reversi.</translation>
    </message>
    <message>
        <source>The file is too large to be a game.</source>
        <translation>Le fichier est trop grand pour être une partie.</translation>
    </message>
    <message>
        <source>Line %1 of the file is not a key=value line.</source>
        <translation>La ligne %1 du fichier n&apos;est pas de la forme clé=valeur.</translation>
    </message>
    <message>
        <source>The board size &quot;%1&quot; is not one of %2 to %3.</source>
        <translation>La taille de plateau «&#xa0;%1&#xa0;» n&apos;est pas comprise entre %2 et %3.</translation>
    </message>
    <message>
        <source>The initial position &quot;%1&quot; is not 0 or 1.</source>
        <translation>La position initiale «&#xa0;%1&#xa0;» n&apos;est ni 0 ni 1.</translation>
    </message>
    <message>
        <source>FirstMove is &quot;%1&quot;, not &quot;user&quot; or &quot;computer&quot;.</source>
        <translation>FirstMove vaut «&#xa0;%1&#xa0;», ni «&#xa0;user&#xa0;» ni «&#xa0;computer&#xa0;».</translation>
    </message>
    <message>
        <source>The level &quot;%1&quot; is not one of %2 to %3.</source>
        <translation>Le niveau «&#xa0;%1&#xa0;» n&apos;est pas compris entre %2 et %3.</translation>
    </message>
    <message>
        <source>The file does not say the board size and who moved first.</source>
        <translation>Le fichier n&apos;indique pas la taille du plateau et qui a commencé.</translation>
    </message>
    <message>
        <source>Move %1, &quot;%2&quot;, comes after the end of the game.</source>
        <translation>Le coup %1, «&#xa0;%2&#xa0;», vient après la fin de la partie.</translation>
    </message>
    <message>
        <source>Move %1, &quot;%2&quot;, is not a legal move there.</source>
        <translation>Le coup %1, «&#xa0;%2&#xa0;», n&apos;est pas un coup permis à cet endroit.</translation>
    </message>
    <message>
        <source>Move %1, &quot;%2&quot;, cannot be read as a move.</source>
        <translation>Le coup %1, «&#xa0;%2&#xa0;», ne se lit pas comme un coup.</translation>
    </message>
    <message>
        <source>Move %1, &quot;%2&quot;, is not a cell of the %3 board.</source>
        <translation>Le coup %1, «&#xa0;%2&#xa0;», n&apos;est pas une case du plateau %3.</translation>
    </message>
    <message>
        <source>There are no moves in the list.</source>
        <translation>La liste ne contient aucun coup.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>No sound file is given.</source>
        <translation>Aucun fichier son n&apos;est indiqué.</translation>
    </message>
    <message>
        <source>The sound file %1 does not exist.</source>
        <translation>Le fichier son %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The sound file %1 is empty.</source>
        <translation>Le fichier son %1 est vide.</translation>
    </message>
    <message>
        <source>The sound file %1 is not a valid MIDI file.</source>
        <translation>Le fichier son %1 n&apos;est pas un fichier MIDI valide.</translation>
    </message>
    <message>
        <source>The sound file %1 cannot be played: %2</source>
        <translation>Le fichier son %1 ne peut pas être joué&#xa0;: %2</translation>
    </message>
    <message>
        <source>No sound file is open.</source>
        <translation>Aucun fichier son n&apos;est ouvert.</translation>
    </message>
    <message>
        <source>%1 (losing)</source>
        <translation>%1 (perdant)</translation>
    </message>
    <message>
        <source>%1 (not thinking)</source>
        <translation>%1 (sans réflexion)</translation>
    </message>
    <message>
        <source>Sound is on</source>
        <translation>Son activé</translation>
    </message>
    <message>
        <source>Sound is off</source>
        <translation>Son désactivé</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
    <message>
        <source>Unable to start audio: %1</source>
        <translation>Impossible de démarrer le son&#xa0;: %1</translation>
    </message>
    <message>
        <source>Computer piece</source>
        <translation>Pion de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Human piece</source>
        <translation>Pion de l&apos;humain</translation>
    </message>
    <message>
        <source>Piece border</source>
        <translation>Bord des pions</translation>
    </message>
    <message>
        <source>Game field cell 1</source>
        <translation>Case du plateau 1</translation>
    </message>
    <message>
        <source>Game field cell 2</source>
        <translation>Case du plateau 2</translation>
    </message>
    <message>
        <source>Game field grid</source>
        <translation>Grille du plateau</translation>
    </message>
    <message>
        <source>Game field frame</source>
        <translation>Cadre du plateau</translation>
    </message>
    <message>
        <source>Computer move</source>
        <translation>Coup de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Human move</source>
        <translation>Coup de l&apos;humain</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Winning</source>
        <translation>Victoire</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Défaite</translation>
    </message>
    <message>
        <source>Draw game</source>
        <translation>Match nul</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Velmo Reversi Help</source>
        <translation>Aide de Velmo Reversi</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>Sui&amp;vant</translation>
    </message>
    <message>
        <source>The help is written in English.</source>
        <translation>L&apos;aide n&apos;existe qu&apos;en anglais.</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>L&apos;aide n&apos;est pas disponible</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be opened: %2.</source>
        <translation>Le fichier d&apos;aide «&#xa0;%1&#xa0;» n&apos;a pas pu être ouvert&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Topic not found</source>
        <translation>Rubrique introuvable</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; has no topic %2.</source>
        <translation>Le fichier d&apos;aide «&#xa0;%1&#xa0;» n&apos;a pas de rubrique %2.</translation>
    </message>
</context>
<context>
    <name>TSaveDialog</name>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Logical game</source>
        <translation>Jeu de réflexion</translation>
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
        <translation>Merci d&apos;utiliser Velmo Reversi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icône du programme</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Cannot save the history to &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;enregistrer l&apos;historique dans «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Do you really want to exit the Velmo Reversi?</source>
        <translation>Voulez-vous vraiment quitter Velmo Reversi&#xa0;?</translation>
    </message>
    <message>
        <source>Dear User!</source>
        <translation>Cher utilisateur,</translation>
    </message>
    <message>
        <source>Merry Christmas!</source>
        <translation>Joyeux Noël&#xa0;!</translation>
    </message>
    <message>
        <source>Thank you for using the Velmo Reversi.</source>
        <translation>Merci d&apos;utiliser Velmo Reversi.</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barre d&apos;outils</translation>
    </message>
    <message>
        <source>St&amp;atus Bar</source>
        <translation>Barre d&apos;é&amp;tat</translation>
    </message>
    <message>
        <source>S&amp;core Panel</source>
        <translation>Panneau des &amp;scores</translation>
    </message>
    <message>
        <source>&amp;History Panel</source>
        <translation>Panneau d&apos;&amp;historique</translation>
    </message>
    <message>
        <source>C&amp;ell Marks</source>
        <translation>&amp;Marques des cases</translation>
    </message>
    <message>
        <source>Mark the Computer&apos;s &amp;Last Move</source>
        <translation>Marquer le dernier coup de l&apos;ordi&amp;nateur</translation>
    </message>
    <message>
        <source>Animate &amp;Flipping Pieces</source>
        <translation>Animer le &amp;retournement des pions</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>Pré&amp;férences</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>Help contents</source>
        <translation>Sommaire de l&apos;aide</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Règles</translation>
    </message>
    <message>
        <source>&amp;Advice</source>
        <translation>&amp;Conseils</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Score Panel</source>
        <translation>Panneau des scores</translation>
    </message>
    <message>
        <source>History Panel</source>
        <translation>Panneau d&apos;historique</translation>
    </message>
    <message>
        <source>&amp;Score Panel</source>
        <translation>Panneau des sc&amp;ores</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Game Field Si&amp;ze</source>
        <translation>Ta&amp;ille du plateau</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>History panel</source>
        <translation>Panneau d&apos;historique</translation>
    </message>
    <message>
        <source>Game move history</source>
        <translation>Historique des coups</translation>
    </message>
    <message>
        <source>&amp;Start a New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Commencer une nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Let the Computer Move First</source>
        <translation>Laisser l&apos;&amp;ordinateur commencer</translation>
    </message>
    <message>
        <source>Let the computer move first</source>
        <translation>Laisser l&apos;ordinateur commencer</translation>
    </message>
    <message>
        <source>&amp;Pass on the Move</source>
        <translation>&amp;Passer</translation>
    </message>
    <message>
        <source>Pass on the move</source>
        <translation>Passer son tour</translation>
    </message>
    <message>
        <source>&amp;Pass On the Move	F6</source>
        <translation>&amp;Passer	F6</translation>
    </message>
    <message>
        <source>&amp;Undo Move</source>
        <translation>Annuler le &amp;coup</translation>
    </message>
    <message>
        <source>Take back your last move</source>
        <translation>Annuler votre dernier coup</translation>
    </message>
    <message>
        <source>&amp;Redo Move</source>
        <translation>&amp;Rejouer le coup</translation>
    </message>
    <message>
        <source>Play the taken-back move again</source>
        <translation>Rejouer le coup annulé</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Suggestion</translation>
    </message>
    <message>
        <source>Show a good move</source>
        <translation>Montrer un bon coup</translation>
    </message>
    <message>
        <source>&amp;Increase Complexity Level</source>
        <translation>&amp;Augmenter le niveau</translation>
    </message>
    <message>
        <source>Increase complexity level</source>
        <translation>Augmenter le niveau de difficulté</translation>
    </message>
    <message>
        <source>&amp;Decrease Complexity Level</source>
        <translation>&amp;Diminuer le niveau</translation>
    </message>
    <message>
        <source>Decrease complexity level</source>
        <translation>Diminuer le niveau de difficulté</translation>
    </message>
    <message>
        <source>Set &amp;Classical Game Field Size (8x8)</source>
        <translation>Taille &amp;classique du plateau (8x8)</translation>
    </message>
    <message>
        <source>&amp;Increase Game Field Size</source>
        <translation>&amp;Agrandir le plateau</translation>
    </message>
    <message>
        <source>&amp;Decrease Game Field Size</source>
        <translation>&amp;Réduire le plateau</translation>
    </message>
    <message>
        <source>Show Possible &amp;Moves</source>
        <translation>Afficher les coups &amp;possibles</translation>
    </message>
    <message>
        <source>Show possible moves</source>
        <translation>Afficher les coups possibles</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>S&amp;on</translation>
    </message>
    <message>
        <source>Copy History to Clipboard</source>
        <translation>Copier l&apos;historique dans le presse-papiers</translation>
    </message>
    <message>
        <source>Save History to File</source>
        <translation>Enregistrer l&apos;historique dans un fichier</translation>
    </message>
    <message>
        <source>Status bar: Comment; Game field size; Score; Level</source>
        <translation>Barre d&apos;état&#xa0;: commentaire&#xa0;; taille du plateau&#xa0;; score&#xa0;; niveau</translation>
    </message>
    <message>
        <source>Score panel</source>
        <translation>Panneau des scores</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Vous</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Press this button to start a new game</source>
        <translation>Cliquez sur ce bouton pour commencer une nouvelle partie</translation>
    </message>
    <message>
        <source>Smile with me</source>
        <translation>Souris avec moi</translation>
    </message>
    <message>
        <source>Game field</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Score chart</source>
        <translation>Graphique du score</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Visage</translation>
    </message>
    <message>
        <source>Show Move &amp;Values</source>
        <translation>Afficher la &amp;valeur des coups</translation>
    </message>
    <message>
        <source>The moves on the clipboard are not a game: %1</source>
        <translation>Les coups du presse-papiers ne forment pas une partie&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot save the game to &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;enregistrer la partie dans «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot open the game &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;ouvrir la partie «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot keep the game for the next start in &quot;%1&quot;: %2</source>
        <translation>Impossible de garder la partie pour le prochain démarrage dans «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Copy &amp;Moves</source>
        <translation>Copier les &amp;coups</translation>
    </message>
    <message>
        <source>Copy the moves of this game</source>
        <translation>Copier les coups de cette partie</translation>
    </message>
    <message>
        <source>&amp;Paste Moves</source>
        <translation>Co&amp;ller les coups</translation>
    </message>
    <message>
        <source>Play the moves on the clipboard</source>
        <translation>Jouer les coups du presse-papiers</translation>
    </message>
    <message>
        <source>Save &amp;Game...</source>
        <translation>&amp;Enregistrer la partie...</translation>
    </message>
    <message>
        <source>Save this game to a file</source>
        <translation>Enregistrer cette partie dans un fichier</translation>
    </message>
    <message>
        <source>&amp;Open Game...</source>
        <translation>Ou&amp;vrir une partie...</translation>
    </message>
    <message>
        <source>Open a saved game</source>
        <translation>Ouvrir une partie enregistrée</translation>
    </message>
    <message>
        <source>Velmo Reversi games (*.rev)</source>
        <translation>Parties de Velmo Reversi (*.rev)</translation>
    </message>
</context>
<context>
    <name>TfrmOptions</name>
    <message>
        <source>Lighting effects work well only with 16-bit (or more) color mode. Now you have %1-bit mode. To see true effects set a larger color mode (if your system supports it) and restart the program.</source>
        <translation>Les effets de lumière ne rendent bien qu&apos;avec 16 bits de couleurs (ou plus). Vous êtes actuellement en %1 bits. Pour voir les vrais effets, choisissez davantage de couleurs (si votre système le permet) et redémarrez le programme.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre décimal valide</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Sound files (*.wav and *.mid)|*.wav;*.mid|Wave files (*.wav)|*.wav|MIDI files (*.mid)|*.mid|All files|*.*</source>
        <translation>Fichiers son (*.wav et *.mid)|*.wav;*.mid|Fichiers Wave (*.wav)|*.wav|Fichiers MIDI (*.mid)|*.mid|Tous les fichiers|*.*</translation>
    </message>
    <message>
        <source>Game field size: %1 (classic)</source>
        <translation>Taille du plateau&#xa0;: %1 (classique)</translation>
    </message>
    <message>
        <source>Game field size: %1</source>
        <translation>Taille du plateau&#xa0;: %1</translation>
    </message>
    <message>
        <source>Complexity level: %1</source>
        <translation>Niveau de difficulté&#xa0;: %1</translation>
    </message>
    <message>
        <source>Logic</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Game field</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>A&amp;ppliquer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Field size</source>
        <translation>&amp;Taille du plateau</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Plus petit</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Plus grand</translation>
    </message>
    <message>
        <source>&amp;Initial position</source>
        <translation>Position &amp;initiale</translation>
    </message>
    <message>
        <source>First initial position</source>
        <translation>Première position initiale</translation>
    </message>
    <message>
        <source>Second initial position</source>
        <translation>Seconde position initiale</translation>
    </message>
    <message>
        <source>&amp;Complexity level</source>
        <translation>&amp;Niveau de difficulté</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>&amp;Minimal thinking time for computer (seconds):</source>
        <translation>Temps de réflexion &amp;minimal de l&apos;ordinateur (secondes)&#xa0;:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>To select an item click it</source>
        <translation>Cliquez sur un élément pour le choisir</translation>
    </message>
    <message>
        <source>To change item color double click it</source>
        <translation>Double-cliquez pour changer sa couleur</translation>
    </message>
    <message>
        <source>&amp;Item:</source>
        <translation>&amp;Élément&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Change item color</source>
        <translation>&amp;Changer la couleur</translation>
    </message>
    <message>
        <source>&amp;Swap pieces colors</source>
        <translation>&amp;Inverser les couleurs des pions</translation>
    </message>
    <message>
        <source>Cell &amp;marks</source>
        <translation>&amp;Marques des cases</translation>
    </message>
    <message>
        <source>&amp;Lighting effects</source>
        <translation>Effets de &amp;lumière</translation>
    </message>
    <message>
        <source>Game field &amp;grid</source>
        <translation>&amp;Grille du plateau</translation>
    </message>
    <message>
        <source>Always &amp;quadrate the game field</source>
        <translation>T&amp;oujours un plateau carré</translation>
    </message>
    <message>
        <source>Default &amp;8-bit color scheme</source>
        <translation>Couleurs par défaut &amp;8 bits</translation>
    </message>
    <message>
        <source>Default 1&amp;6-bit color scheme</source>
        <translation>Couleurs par défaut 1&amp;6 bits</translation>
    </message>
    <message>
        <source>&amp;Toolbar (recommended)</source>
        <translation>&amp;Barre d&apos;outils (recommandé)</translation>
    </message>
    <message>
        <source>Pop-up h&amp;ints (recommended)</source>
        <translation>&amp;Info-bulles (recommandé)</translation>
    </message>
    <message>
        <source>Pop-up &amp;borders on tool bar buttons</source>
        <translation>Bordures des boutons d&apos;outils au &amp;survol</translation>
    </message>
    <message>
        <source>&amp;Status bar (recommended)</source>
        <translation>Barre d&apos;é&amp;tat (recommandé)</translation>
    </message>
    <message>
        <source>S&amp;core panel</source>
        <translation>Panneau des s&amp;cores</translation>
    </message>
    <message>
        <source>Hist&amp;ory panel</source>
        <translation>Panneau d&apos;&amp;historique</translation>
    </message>
    <message>
        <source>&amp;New game button on Score panel</source>
        <translation>Bouton «&#xa0;&amp;Nouvelle partie&#xa0;» sur le panneau des scores</translation>
    </message>
    <message>
        <source>Show possible &amp;moves (recommended for beginners)</source>
        <translation>&amp;Montrer les coups possibles (conseillé aux débutants)</translation>
    </message>
    <message>
        <source>Mark the computer&apos;s &amp;last move</source>
        <translation>Marquer le &amp;dernier coup de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Animate &amp;flipping pieces</source>
        <translation>Animer le retourn&amp;ement des pions</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>&amp;Play sounds</source>
        <translation>&amp;Jouer les sons</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>Par&amp;courir</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Essayer</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>Arrê&amp;ter</translation>
    </message>
    <message>
        <source>Select an event in the Event column first</source>
        <translation>Choisissez d&apos;abord un événement dans la colonne Événement</translation>
    </message>
    <message>
        <source>Opening sound file for %1 event</source>
        <translation>Ouverture du fichier son pour l&apos;événement «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Longer thinking time</source>
        <translation>Temps de réflexion plus long</translation>
    </message>
    <message>
        <source>Shorter thinking time</source>
        <translation>Temps de réflexion plus court</translation>
    </message>
</context>
</TS>
