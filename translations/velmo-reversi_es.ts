<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Vertical scroll bar</source>
        <translation>Barra de desplazamiento vertical</translation>
    </message>
    <message>
        <source>Horizontal scroll bar</source>
        <translation>Barra de desplazamiento horizontal</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>reversi: unknown option &apos;%1&apos;</source>
        <translation>reversi: opción desconocida «%1»</translation>
    </message>
    <message>
        <source>Usage: reversi [--ini FILE] [--load FILE]
Velmo Reversi, a game of logic: play Reversi against the computer.

  --ini FILE   keep the settings in FILE instead of reversi.ini
  --load FILE  open the game saved in FILE and play on
  --version    print the program&apos;s version and exit
  --help       print this text and exit
</source>
        <translation>Uso: reversi [--ini ARCHIVO] [--load ARCHIVO]
Velmo Reversi, un juego de lógica: juega al Reversi contra el ordenador.

  --ini ARCHIVO   guardar la configuración en ARCHIVO en lugar de reversi.ini
  --load ARCHIVO  abrir la partida guardada en ARCHIVO y seguir jugando
  --version       mostrar la versión del programa y salir
  --help          mostrar este texto y salir
</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Draw result (%1:%2)</source>
        <translation>Empate (%1:%2)</translation>
    </message>
    <message>
        <source>Computer won (%1:%2)</source>
        <translation>Ha ganado el ordenador (%1:%2)</translation>
    </message>
    <message>
        <source>Human won (%1:%2)</source>
        <translation>Ha ganado el humano (%1:%2)</translation>
    </message>
    <message>
        <source>This game ended in a draw.</source>
        <translation>Esta partida ha terminado en empate.</translation>
    </message>
    <message>
        <source>You have lost this game.</source>
        <translation>Has perdido esta partida.</translation>
    </message>
    <message>
        <source>Sorry, you have lost this game.</source>
        <translation>Lo siento, has perdido esta partida.</translation>
    </message>
    <message>
        <source>You have lost this game. Try once more.</source>
        <translation>Has perdido esta partida. Inténtalo otra vez.</translation>
    </message>
    <message>
        <source>Unfortunately, you have lost this time.</source>
        <translation>Por desgracia, esta vez has perdido.</translation>
    </message>
    <message>
        <source>Sorry, you have lost this time. Try once more.</source>
        <translation>Lo siento, esta vez has perdido. Inténtalo otra vez.</translation>
    </message>
    <message>
        <source>Compliments! You have won.</source>
        <translation>¡Enhorabuena! Has ganado.</translation>
    </message>
    <message>
        <source>Compliments! You have won this game.</source>
        <translation>¡Enhorabuena! Has ganado esta partida.</translation>
    </message>
    <message>
        <source>Congratulations! You have won.</source>
        <translation>¡Felicidades! Has ganado.</translation>
    </message>
    <message>
        <source>Well done! You have won. You are a good hand at the game!</source>
        <translation>¡Bien hecho! Has ganado. ¡Se te da muy bien este juego!</translation>
    </message>
    <message>
        <source>Congratulations! You have won. Well done!</source>
        <translation>¡Felicidades! Has ganado. ¡Bien hecho!</translation>
    </message>
    <message>
        <source>Well done! You have won.</source>
        <translation>¡Bien hecho! Has ganado.</translation>
    </message>
    <message>
        <source>You have won. You are a good player!</source>
        <translation>Has ganado. ¡Eres un buen jugador!</translation>
    </message>
    <message>
        <source>Game is over. </source>
        <translation>La partida ha terminado. </translation>
    </message>
    <message>
        <source>%1 - Illegal move...</source>
        <translation>%1 - Jugada no válida...</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Pista: %1</translation>
    </message>
    <message>
        <source>Delay: %1</source>
        <translation>Espera: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Nivel: %1</translation>
    </message>
    <message>
        <source>To resize the game field it&apos;s necessary to start a new game.</source>
        <translation>Para cambiar el tamaño del tablero hay que empezar una partida nueva.</translation>
    </message>
    <message>
        <source>Break this game?</source>
        <translation>¿Abandonar esta partida?</translation>
    </message>
    <message>
        <source>Welcome to Velmo Reversi</source>
        <translation>Bienvenido a Velmo Reversi</translation>
    </message>
    <message>
        <source>Your move.</source>
        <translation>Te toca jugar.</translation>
    </message>
    <message>
        <source>Computer is thinking...</source>
        <translation>El ordenador está pensando...</translation>
    </message>
    <message>
        <source>Looking for a good move...</source>
        <translation>Buscando una buena jugada...</translation>
    </message>
    <message>
        <source>No move to show.</source>
        <translation>No hay jugada que mostrar.</translation>
    </message>
    <message>
        <source>Game is not over yet. In this situation you have to pass your move. To do so use Game menu, toolbar button, or F6 key. Continue the game?</source>
        <translation>La partida aún no ha terminado. En esta situación tienes que pasar. Para ello usa el menú Partida, el botón de la barra de herramientas o la tecla F6. ¿Continuar la partida?</translation>
    </message>
    <message>
        <source>Game is not over yet. Break this game?</source>
        <translation>La partida aún no ha terminado. ¿Abandonar esta partida?</translation>
    </message>
    <message>
        <source>This game is already over. Start a new game?</source>
        <translation>Esta partida ya ha terminado. ¿Empezar una partida nueva?</translation>
    </message>
    <message>
        <source>Computer is still thinking. Press OK and wait please.</source>
        <translation>El ordenador todavía está pensando. Pulsa Aceptar y espera, por favor.</translation>
    </message>
    <message>
        <source>In this situation you have no possible move so you have to pass your move. To do so use Game menu, toolbar button, or F6 key.</source>
        <translation>En esta situación no tienes ninguna jugada posible, así que tienes que pasar. Para ello usa el menú Partida, el botón de la barra de herramientas o la tecla F6.</translation>
    </message>
    <message>
        <source>I have to pass.</source>
        <translation>Tengo que pasar.</translation>
    </message>
    <message>
        <source>Game field: %1</source>
        <translation>Tablero: %1</translation>
    </message>
    <message>
        <source>Computer moves first</source>
        <translation>Empieza el ordenador</translation>
    </message>
    <message>
        <source>Human moves first</source>
        <translation>Empieza el humano</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Pasa</translation>
    </message>
    <message>
        <source>Velmo Reversi. New game.</source>
        <translation>Velmo Reversi. Partida nueva.</translation>
    </message>
    <message>
        <source>%1 is the maximal game field size. It cannot be increased any more.</source>
        <translation>%1 es el tamaño máximo del tablero. No se puede agrandar más.</translation>
    </message>
    <message>
        <source>%1 is the minimal game field size. It cannot be decreased any more.</source>
        <translation>%1 es el tamaño mínimo del tablero. No se puede reducir más.</translation>
    </message>
    <message>
        <source>Computer: %1</source>
        <translation>Ordenador: %1</translation>
    </message>
    <message>
        <source>You: %1</source>
        <translation>Tú: %1</translation>
    </message>
    <message>
        <source>%1, empty, a legal move</source>
        <translation>%1, vacía, jugada posible</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, vacía</translation>
    </message>
    <message>
        <source>%1, the computer&apos;s piece</source>
        <translation>%1, ficha del ordenador</translation>
    </message>
    <message>
        <source>%1, your piece</source>
        <translation>%1, tu ficha</translation>
    </message>
    <message>
        <source>Computer: pass</source>
        <translation>Ordenador: pasa</translation>
    </message>
    <message>
        <source>You: pass</source>
        <translation>Tú: pasas</translation>
    </message>
    <message>
        <source>Game over. %1, %2.</source>
        <translation>Partida terminada. %1, %2.</translation>
    </message>
    <message>
        <source>Move taken back.</source>
        <translation>Jugada deshecha.</translation>
    </message>
    <message>
        <source>Analysing... %1%</source>
        <translation>Analizando... %1%</translation>
    </message>
    <message>
        <source>Continue the last game?</source>
        <translation>¿Continuar la última partida?</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>The file is not a Velmo Reversi game.</source>
        <translation>El archivo no es una partida de Velmo Reversi.</translation>
    </message>
    <message>
        <source>The file is too large to be a game.</source>
        <translation>El archivo es demasiado grande para ser una partida.</translation>
    </message>
    <message>
        <source>Line %1 of the file is not a key=value line.</source>
        <translation>La línea %1 del archivo no tiene la forma clave=valor.</translation>
    </message>
    <message>
        <source>The board size &quot;%1&quot; is not one of %2 to %3.</source>
        <translation>El tamaño de tablero «%1» no está entre %2 y %3.</translation>
    </message>
    <message>
        <source>The initial position &quot;%1&quot; is not 0 or 1.</source>
        <translation>La posición inicial «%1» no es 0 ni 1.</translation>
    </message>
    <message>
        <source>FirstMove is &quot;%1&quot;, not &quot;user&quot; or &quot;computer&quot;.</source>
        <translation>FirstMove es «%1», no «user» ni «computer».</translation>
    </message>
    <message>
        <source>The level &quot;%1&quot; is not one of %2 to %3.</source>
        <translation>El nivel «%1» no está entre %2 y %3.</translation>
    </message>
    <message>
        <source>The file does not say the board size and who moved first.</source>
        <translation>El archivo no indica el tamaño del tablero y quién empezó.</translation>
    </message>
    <message>
        <source>Move %1, &quot;%2&quot;, comes after the end of the game.</source>
        <translation>La jugada %1, «%2», viene después del final de la partida.</translation>
    </message>
    <message>
        <source>Move %1, &quot;%2&quot;, is not a legal move there.</source>
        <translation>La jugada %1, «%2», no es una jugada válida ahí.</translation>
    </message>
    <message>
        <source>Move %1, &quot;%2&quot;, cannot be read as a move.</source>
        <translation>La jugada %1, «%2», no se puede leer como jugada.</translation>
    </message>
    <message>
        <source>Move %1, &quot;%2&quot;, is not a cell of the %3 board.</source>
        <translation>La jugada %1, «%2», no es una casilla del tablero de %3.</translation>
    </message>
    <message>
        <source>There are no moves in the list.</source>
        <translation>La lista no contiene jugadas.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>No sound file is given.</source>
        <translation>No se ha indicado ningún archivo de sonido.</translation>
    </message>
    <message>
        <source>The sound file %1 does not exist.</source>
        <translation>El archivo de sonido %1 no existe.</translation>
    </message>
    <message>
        <source>The sound file %1 is empty.</source>
        <translation>El archivo de sonido %1 está vacío.</translation>
    </message>
    <message>
        <source>The sound file %1 is not a valid MIDI file.</source>
        <translation>El archivo de sonido %1 no es un archivo MIDI válido.</translation>
    </message>
    <message>
        <source>The sound file %1 cannot be played: %2</source>
        <translation>No se puede reproducir el archivo de sonido %1: %2</translation>
    </message>
    <message>
        <source>No sound file is open.</source>
        <translation>No hay ningún archivo de sonido abierto.</translation>
    </message>
    <message>
        <source>%1 (losing)</source>
        <translation>%1 (perdedor)</translation>
    </message>
    <message>
        <source>%1 (not thinking)</source>
        <translation>%1 (sin pensar)</translation>
    </message>
    <message>
        <source>Sound is on</source>
        <translation>Sonido activado</translation>
    </message>
    <message>
        <source>Sound is off</source>
        <translation>Sonido desactivado</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>Unable to start audio: %1</source>
        <translation>No se puede iniciar el audio: %1</translation>
    </message>
    <message>
        <source>Computer piece</source>
        <translation>Ficha del ordenador</translation>
    </message>
    <message>
        <source>Human piece</source>
        <translation>Ficha del humano</translation>
    </message>
    <message>
        <source>Piece border</source>
        <translation>Borde de las fichas</translation>
    </message>
    <message>
        <source>Game field cell 1</source>
        <translation>Casilla del tablero 1</translation>
    </message>
    <message>
        <source>Game field cell 2</source>
        <translation>Casilla del tablero 2</translation>
    </message>
    <message>
        <source>Game field grid</source>
        <translation>Rejilla del tablero</translation>
    </message>
    <message>
        <source>Game field frame</source>
        <translation>Marco del tablero</translation>
    </message>
    <message>
        <source>Computer move</source>
        <translation>Jugada del ordenador</translation>
    </message>
    <message>
        <source>Human move</source>
        <translation>Jugada del humano</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Winning</source>
        <translation>Victoria</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Derrota</translation>
    </message>
    <message>
        <source>Draw game</source>
        <translation>Empate</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Partida nueva</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Velmo Reversi Help</source>
        <translation>Ayuda de Velmo Reversi</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>The help is written in English.</source>
        <translation>La ayuda solo está disponible en inglés.</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>La ayuda no está disponible</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be opened: %2.</source>
        <translation>No se ha podido abrir el archivo de ayuda «%1»: %2.</translation>
    </message>
    <message>
        <source>Topic not found</source>
        <translation>Tema no encontrado</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; has no topic %2.</source>
        <translation>El archivo de ayuda «%1» no tiene el tema %2.</translation>
    </message>
</context>
<context>
    <name>TSaveDialog</name>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Logical game</source>
        <translation>Juego de lógica</translation>
    </message>
    <message>
        <source>Velmo Reversi</source>
        <translation>Velmo Reversi</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Thank you for using the Velmo Reversi</source>
        <translation>Gracias por usar Velmo Reversi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icono del programa</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Cannot save the history to &quot;%1&quot;: %2</source>
        <translation>No se puede guardar el historial en «%1»: %2</translation>
    </message>
    <message>
        <source>Do you really want to exit the Velmo Reversi?</source>
        <translation>¿Seguro que quieres salir de Velmo Reversi?</translation>
    </message>
    <message>
        <source>Dear User!</source>
        <translation>¡Querido usuario!</translation>
    </message>
    <message>
        <source>Merry Christmas!</source>
        <translation>¡Feliz Navidad!</translation>
    </message>
    <message>
        <source>Thank you for using the Velmo Reversi.</source>
        <translation>Gracias por usar Velmo Reversi.</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barra de herramientas</translation>
    </message>
    <message>
        <source>St&amp;atus Bar</source>
        <translation>Barra de &amp;estado</translation>
    </message>
    <message>
        <source>S&amp;core Panel</source>
        <translation>&amp;Panel de puntuación</translation>
    </message>
    <message>
        <source>&amp;History Panel</source>
        <translation>Panel de &amp;historial</translation>
    </message>
    <message>
        <source>C&amp;ell Marks</source>
        <translation>&amp;Marcas de casillas</translation>
    </message>
    <message>
        <source>Mark the Computer&apos;s &amp;Last Move</source>
        <translation>Marcar la ú&amp;ltima jugada del ordenador</translation>
    </message>
    <message>
        <source>Animate &amp;Flipping Pieces</source>
        <translation>&amp;Animar el volteo de fichas</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>P&amp;referencias</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>Help contents</source>
        <translation>Contenido de la ayuda</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Reglas</translation>
    </message>
    <message>
        <source>&amp;Advice</source>
        <translation>C&amp;onsejos</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Score Panel</source>
        <translation>Panel de puntuación</translation>
    </message>
    <message>
        <source>History Panel</source>
        <translation>Panel de historial</translation>
    </message>
    <message>
        <source>&amp;Score Panel</source>
        <translation>Panel de p&amp;untuación</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partida</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Game Field Si&amp;ze</source>
        <translation>&amp;Tamaño del tablero</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>History panel</source>
        <translation>Panel de historial</translation>
    </message>
    <message>
        <source>Game move history</source>
        <translation>Historial de jugadas</translation>
    </message>
    <message>
        <source>&amp;Start a New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Empezar una partida nueva</translation>
    </message>
    <message>
        <source>&amp;Let the Computer Move First</source>
        <translation>Dejar que el &amp;ordenador empiece</translation>
    </message>
    <message>
        <source>Let the computer move first</source>
        <translation>Dejar que el ordenador empiece</translation>
    </message>
    <message>
        <source>&amp;Pass on the Move</source>
        <translation>&amp;Pasar</translation>
    </message>
    <message>
        <source>Pass on the move</source>
        <translation>Pasar el turno</translation>
    </message>
    <message>
        <source>&amp;Pass On the Move	F6</source>
        <translation>&amp;Pasar	F6</translation>
    </message>
    <message>
        <source>&amp;Undo Move</source>
        <translation>&amp;Deshacer jugada</translation>
    </message>
    <message>
        <source>Take back your last move</source>
        <translation>Deshacer tu última jugada</translation>
    </message>
    <message>
        <source>&amp;Redo Move</source>
        <translation>&amp;Rehacer jugada</translation>
    </message>
    <message>
        <source>Play the taken-back move again</source>
        <translation>Volver a jugar la jugada deshecha</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>P&amp;ista</translation>
    </message>
    <message>
        <source>Show a good move</source>
        <translation>Mostrar una buena jugada</translation>
    </message>
    <message>
        <source>&amp;Increase Complexity Level</source>
        <translation>&amp;Subir el nivel de dificultad</translation>
    </message>
    <message>
        <source>Increase complexity level</source>
        <translation>Subir el nivel de dificultad</translation>
    </message>
    <message>
        <source>&amp;Decrease Complexity Level</source>
        <translation>Ba&amp;jar el nivel de dificultad</translation>
    </message>
    <message>
        <source>Decrease complexity level</source>
        <translation>Bajar el nivel de dificultad</translation>
    </message>
    <message>
        <source>Set &amp;Classical Game Field Size (8x8)</source>
        <translation>Tamaño &amp;clásico del tablero (8x8)</translation>
    </message>
    <message>
        <source>&amp;Increase Game Field Size</source>
        <translation>&amp;Agrandar el tablero</translation>
    </message>
    <message>
        <source>&amp;Decrease Game Field Size</source>
        <translation>&amp;Reducir el tablero</translation>
    </message>
    <message>
        <source>Show Possible &amp;Moves</source>
        <translation>Mostrar jugadas p&amp;osibles</translation>
    </message>
    <message>
        <source>Show possible moves</source>
        <translation>Mostrar jugadas posibles</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>So&amp;nido</translation>
    </message>
    <message>
        <source>Copy History to Clipboard</source>
        <translation>Copiar el historial al portapapeles</translation>
    </message>
    <message>
        <source>Save History to File</source>
        <translation>Guardar el historial en un archivo</translation>
    </message>
    <message>
        <source>Status bar: Comment; Game field size; Score; Level</source>
        <translation>Barra de estado: comentario; tamaño del tablero; puntuación; nivel</translation>
    </message>
    <message>
        <source>Score panel</source>
        <translation>Panel de puntuación</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Tú</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Press this button to start a new game</source>
        <translation>Pulsa este botón para empezar una partida nueva</translation>
    </message>
    <message>
        <source>Smile with me</source>
        <translation>Sonríe conmigo</translation>
    </message>
    <message>
        <source>Game field</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Score chart</source>
        <translation>Gráfico de puntuación</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Cara</translation>
    </message>
    <message>
        <source>Show Move &amp;Values</source>
        <translation>Mostrar el &amp;valor de las jugadas</translation>
    </message>
    <message>
        <source>The moves on the clipboard are not a game: %1</source>
        <translation>Las jugadas del portapapeles no son una partida: %1</translation>
    </message>
    <message>
        <source>Cannot save the game to &quot;%1&quot;: %2</source>
        <translation>No se puede guardar la partida en «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot open the game &quot;%1&quot;: %2</source>
        <translation>No se puede abrir la partida «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot keep the game for the next start in &quot;%1&quot;: %2</source>
        <translation>No se puede guardar la partida para el próximo inicio en «%1»: %2</translation>
    </message>
    <message>
        <source>Copy &amp;Moves</source>
        <translation>Copiar &amp;jugadas</translation>
    </message>
    <message>
        <source>Copy the moves of this game</source>
        <translation>Copiar las jugadas de esta partida</translation>
    </message>
    <message>
        <source>&amp;Paste Moves</source>
        <translation>Pegar &amp;jugadas</translation>
    </message>
    <message>
        <source>Play the moves on the clipboard</source>
        <translation>Jugar las jugadas del portapapeles</translation>
    </message>
    <message>
        <source>Save &amp;Game...</source>
        <translation>&amp;Guardar partida...</translation>
    </message>
    <message>
        <source>Save this game to a file</source>
        <translation>Guardar esta partida en un archivo</translation>
    </message>
    <message>
        <source>&amp;Open Game...</source>
        <translation>&amp;Abrir partida...</translation>
    </message>
    <message>
        <source>Open a saved game</source>
        <translation>Abrir una partida guardada</translation>
    </message>
    <message>
        <source>Velmo Reversi games (*.rev)</source>
        <translation>Partidas de Velmo Reversi (*.rev)</translation>
    </message>
</context>
<context>
    <name>TfrmOptions</name>
    <message>
        <source>Lighting effects work well only with 16-bit (or more) color mode. Now you have %1-bit mode. To see true effects set a larger color mode (if your system supports it) and restart the program.</source>
        <translation>Los efectos de luz solo se ven bien con 16 bits de color (o más). Ahora tienes %1 bits. Para ver los efectos de verdad, elige más colores (si tu sistema lo permite) y reinicia el programa.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«%1» no es un número decimal válido</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Sound files (*.wav and *.mid)|*.wav;*.mid|Wave files (*.wav)|*.wav|MIDI files (*.mid)|*.mid|All files|*.*</source>
        <translation>Archivos de sonido (*.wav y *.mid)|*.wav;*.mid|Archivos Wave (*.wav)|*.wav|Archivos MIDI (*.mid)|*.mid|Todos los archivos|*.*</translation>
    </message>
    <message>
        <source>Game field size: %1 (classic)</source>
        <translation>Tamaño del tablero: %1 (clásico)</translation>
    </message>
    <message>
        <source>Game field size: %1</source>
        <translation>Tamaño del tablero: %1</translation>
    </message>
    <message>
        <source>Complexity level: %1</source>
        <translation>Nivel de dificultad: %1</translation>
    </message>
    <message>
        <source>Logic</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>Game field</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>A&amp;plicar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Field size</source>
        <translation>&amp;Tamaño del tablero</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Mayor</translation>
    </message>
    <message>
        <source>&amp;Initial position</source>
        <translation>Posición &amp;inicial</translation>
    </message>
    <message>
        <source>First initial position</source>
        <translation>Primera posición inicial</translation>
    </message>
    <message>
        <source>Second initial position</source>
        <translation>Segunda posición inicial</translation>
    </message>
    <message>
        <source>&amp;Complexity level</source>
        <translation>&amp;Nivel de dificultad</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>&amp;Minimal thinking time for computer (seconds):</source>
        <translation>Tiempo &amp;mínimo de reflexión del ordenador (segundos):</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Muestra</translation>
    </message>
    <message>
        <source>To select an item click it</source>
        <translation>Haz clic en un elemento para elegirlo</translation>
    </message>
    <message>
        <source>To change item color double click it</source>
        <translation>Doble clic para cambiar su color</translation>
    </message>
    <message>
        <source>&amp;Item:</source>
        <translation>&amp;Elemento:</translation>
    </message>
    <message>
        <source>&amp;Change item color</source>
        <translation>&amp;Cambiar el color</translation>
    </message>
    <message>
        <source>&amp;Swap pieces colors</source>
        <translation>&amp;Intercambiar colores de fichas</translation>
    </message>
    <message>
        <source>Cell &amp;marks</source>
        <translation>&amp;Marcas de casillas</translation>
    </message>
    <message>
        <source>&amp;Lighting effects</source>
        <translation>Efectos de &amp;luz</translation>
    </message>
    <message>
        <source>Game field &amp;grid</source>
        <translation>Re&amp;jilla del tablero</translation>
    </message>
    <message>
        <source>Always &amp;quadrate the game field</source>
        <translation>Tablero siempre cua&amp;drado</translation>
    </message>
    <message>
        <source>Default &amp;8-bit color scheme</source>
        <translation>Colores predeterminados de &amp;8 bits</translation>
    </message>
    <message>
        <source>Default 1&amp;6-bit color scheme</source>
        <translation>Colores predeterminados de 1&amp;6 bits</translation>
    </message>
    <message>
        <source>&amp;Toolbar (recommended)</source>
        <translation>&amp;Barra de herramientas (recomendado)</translation>
    </message>
    <message>
        <source>Pop-up h&amp;ints (recommended)</source>
        <translation>&amp;Sugerencias emergentes (recomendado)</translation>
    </message>
    <message>
        <source>Pop-up &amp;borders on tool bar buttons</source>
        <translation>Bordes de botones al pasar el ra&amp;tón</translation>
    </message>
    <message>
        <source>&amp;Status bar (recommended)</source>
        <translation>Barra de &amp;estado (recomendado)</translation>
    </message>
    <message>
        <source>S&amp;core panel</source>
        <translation>Panel de puntua&amp;ción</translation>
    </message>
    <message>
        <source>Hist&amp;ory panel</source>
        <translation>Panel de &amp;historial</translation>
    </message>
    <message>
        <source>&amp;New game button on Score panel</source>
        <translation>Botón «&amp;Nueva partida» en el panel de puntuación</translation>
    </message>
    <message>
        <source>Show possible &amp;moves (recommended for beginners)</source>
        <translation>Mostrar jugadas p&amp;osibles (recomendado para principiantes)</translation>
    </message>
    <message>
        <source>Mark the computer&apos;s &amp;last move</source>
        <translation>Marcar la ú&amp;ltima jugada del ordenador</translation>
    </message>
    <message>
        <source>Animate &amp;flipping pieces</source>
        <translation>&amp;Animar el volteo de fichas</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>&amp;Play sounds</source>
        <translation>Reproducir &amp;sonidos</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>E&amp;xaminar</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>Pro&amp;bar</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>Select an event in the Event column first</source>
        <translation>Elige primero un evento en la columna Evento</translation>
    </message>
    <message>
        <source>Opening sound file for %1 event</source>
        <translation>Abrir el archivo de sonido para el evento «%1»</translation>
    </message>
    <message>
        <source>Longer thinking time</source>
        <translation>Más tiempo de reflexión</translation>
    </message>
    <message>
        <source>Shorter thinking time</source>
        <translation>Menos tiempo de reflexión</translation>
    </message>
</context>
</TS>
