<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Vertical scroll bar</source>
        <translation>Вертикальная полоса прокрутки</translation>
    </message>
    <message>
        <source>Horizontal scroll bar</source>
        <translation>Горизонтальная полоса прокрутки</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>reversi: unknown option &apos;%1&apos;</source>
        <translation>reversi: неизвестный параметр «%1»</translation>
    </message>
    <message>
        <source>Usage: reversi [--ini FILE] [--load FILE]
Velmo Reversi, a game of logic: play Reversi against the computer.

  --ini FILE   keep the settings in FILE instead of reversi.ini
  --load FILE  open the game saved in FILE and play on
  --version    print the program&apos;s version and exit
  --help       print this text and exit
</source>
        <translation>Использование: reversi [--ini ФАЙЛ] [--load ФАЙЛ]
Velmo Reversi, логическая игра: играйте в реверси против компьютера.

  --ini ФАЙЛ   хранить настройки в ФАЙЛЕ вместо reversi.ini
  --load ФАЙЛ  открыть партию, сохранённую в ФАЙЛЕ, и продолжить её
  --version    показать версию программы и выйти
  --help       показать эту справку и выйти
</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Draw result (%1:%2)</source>
        <translation>Ничья (%1:%2)</translation>
    </message>
    <message>
        <source>Computer won (%1:%2)</source>
        <translation>Победил компьютер (%1:%2)</translation>
    </message>
    <message>
        <source>Human won (%1:%2)</source>
        <translation>Победил человек (%1:%2)</translation>
    </message>
    <message>
        <source>This game ended in a draw.</source>
        <translation>Эта партия закончилась вничью.</translation>
    </message>
    <message>
        <source>You have lost this game.</source>
        <translation>Вы проиграли эту партию.</translation>
    </message>
    <message>
        <source>Sorry, you have lost this game.</source>
        <translation>Увы, вы проиграли эту партию.</translation>
    </message>
    <message>
        <source>You have lost this game. Try once more.</source>
        <translation>Вы проиграли эту партию. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Unfortunately, you have lost this time.</source>
        <translation>К сожалению, на этот раз вы проиграли.</translation>
    </message>
    <message>
        <source>Sorry, you have lost this time. Try once more.</source>
        <translation>Увы, на этот раз вы проиграли. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Compliments! You have won.</source>
        <translation>Браво! Вы выиграли.</translation>
    </message>
    <message>
        <source>Compliments! You have won this game.</source>
        <translation>Браво! Вы выиграли эту партию.</translation>
    </message>
    <message>
        <source>Congratulations! You have won.</source>
        <translation>Поздравляем! Вы выиграли.</translation>
    </message>
    <message>
        <source>Well done! You have won. You are a good hand at the game!</source>
        <translation>Отлично! Вы выиграли. Вы знаете толк в этой игре!</translation>
    </message>
    <message>
        <source>Congratulations! You have won. Well done!</source>
        <translation>Поздравляем! Вы выиграли. Отлично!</translation>
    </message>
    <message>
        <source>Well done! You have won.</source>
        <translation>Отлично! Вы выиграли.</translation>
    </message>
    <message>
        <source>You have won. You are a good player!</source>
        <translation>Вы выиграли. Вы хороший игрок!</translation>
    </message>
    <message>
        <source>Game is over. </source>
        <translation>Игра окончена. </translation>
    </message>
    <message>
        <source>%1 - Illegal move...</source>
        <translation>%1 - Недопустимый ход...</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Подсказка: %1</translation>
    </message>
    <message>
        <source>Delay: %1</source>
        <translation>Пауза: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Уровень: %1</translation>
    </message>
    <message>
        <source>To resize the game field it&apos;s necessary to start a new game.</source>
        <translation>Чтобы изменить размер поля, нужно начать новую игру.</translation>
    </message>
    <message>
        <source>Break this game?</source>
        <translation>Прервать эту партию?</translation>
    </message>
    <message>
        <source>Welcome to Velmo Reversi</source>
        <translation>Добро пожаловать в Velmo Reversi</translation>
    </message>
    <message>
        <source>Your move.</source>
        <translation>Ваш ход.</translation>
    </message>
    <message>
        <source>Computer is thinking...</source>
        <translation>Компьютер думает...</translation>
    </message>
    <message>
        <source>Looking for a good move...</source>
        <translation>Поиск хорошего хода...</translation>
    </message>
    <message>
        <source>No move to show.</source>
        <translation>Нет хода для подсказки.</translation>
    </message>
    <message>
        <source>Game is not over yet. In this situation you have to pass your move. To do so use Game menu, toolbar button, or F6 key. Continue the game?</source>
        <translation>Игра ещё не окончена. В этой позиции вы должны пропустить ход. Для этого воспользуйтесь меню «Игра», кнопкой на панели инструментов или клавишей F6. Продолжить игру?</translation>
    </message>
    <message>
        <source>Game is not over yet. Break this game?</source>
        <translation>Игра ещё не окончена. Прервать эту партию?</translation>
    </message>
    <message>
        <source>This game is already over. Start a new game?</source>
        <translation>Эта партия уже окончена. Начать новую игру?</translation>
    </message>
    <message>
        <source>Computer is still thinking. Press OK and wait please.</source>
        <translation>Компьютер ещё думает. Нажмите OK и подождите, пожалуйста.</translation>
    </message>
    <message>
        <source>In this situation you have no possible move so you have to pass your move. To do so use Game menu, toolbar button, or F6 key.</source>
        <translation>В этой позиции у вас нет возможного хода, поэтому вы должны пропустить ход. Для этого воспользуйтесь меню «Игра», кнопкой на панели инструментов или клавишей F6.</translation>
    </message>
    <message>
        <source>I have to pass.</source>
        <translation>Я пропускаю ход.</translation>
    </message>
    <message>
        <source>Game field: %1</source>
        <translation>Поле: %1</translation>
    </message>
    <message>
        <source>Computer moves first</source>
        <translation>Первым ходит компьютер</translation>
    </message>
    <message>
        <source>Human moves first</source>
        <translation>Первым ходит человек</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Пас</translation>
    </message>
    <message>
        <source>Velmo Reversi. New game.</source>
        <translation>Velmo Reversi. Новая игра.</translation>
    </message>
    <message>
        <source>%1 is the maximal game field size. It cannot be increased any more.</source>
        <translation>%1 — максимальный размер поля. Больше его увеличить нельзя.</translation>
    </message>
    <message>
        <source>%1 is the minimal game field size. It cannot be decreased any more.</source>
        <translation>%1 — минимальный размер поля. Меньше его уменьшить нельзя.</translation>
    </message>
    <message>
        <source>Computer: %1</source>
        <translation>Компьютер: %1</translation>
    </message>
    <message>
        <source>You: %1</source>
        <translation>Вы: %1</translation>
    </message>
    <message>
        <source>%1, empty, a legal move</source>
        <translation>%1, пусто, возможный ход</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, пусто</translation>
    </message>
    <message>
        <source>%1, the computer&apos;s piece</source>
        <translation>%1, фишка компьютера</translation>
    </message>
    <message>
        <source>%1, your piece</source>
        <translation>%1, ваша фишка</translation>
    </message>
    <message>
        <source>Computer: pass</source>
        <translation>Компьютер: пас</translation>
    </message>
    <message>
        <source>You: pass</source>
        <translation>Вы: пас</translation>
    </message>
    <message>
        <source>Game over. %1, %2.</source>
        <translation>Игра окончена. %1, %2.</translation>
    </message>
    <message>
        <source>Move taken back.</source>
        <translation>Ход отменён.</translation>
    </message>
    <message>
        <source>Analysing... %1%</source>
        <translation>Анализ... %1%</translation>
    </message>
    <message>
        <source>Continue the last game?</source>
        <translation>Продолжить последнюю партию?</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>The file is not a Velmo Reversi game.</source>
        <translation>Файл не является партией Velmo Reversi.</translation>
    </message>
    <message>
        <source>The file is too large to be a game.</source>
        <translation>Файл слишком велик для партии.</translation>
    </message>
    <message>
        <source>Line %1 of the file is not a key=value line.</source>
        <translation>Строка %1 файла не имеет вида ключ=значение.</translation>
    </message>
    <message>
        <source>The board size &quot;%1&quot; is not one of %2 to %3.</source>
        <translation>Размер доски «%1» не входит в диапазон от %2 до %3.</translation>
    </message>
    <message>
        <source>The initial position &quot;%1&quot; is not 0 or 1.</source>
        <translation>Начальная позиция «%1» не равна 0 или 1.</translation>
    </message>
    <message>
        <source>FirstMove is &quot;%1&quot;, not &quot;user&quot; or &quot;computer&quot;.</source>
        <translation>FirstMove равно «%1», а не «user» или «computer».</translation>
    </message>
    <message>
        <source>The level &quot;%1&quot; is not one of %2 to %3.</source>
        <translation>Уровень «%1» не входит в диапазон от %2 до %3.</translation>
    </message>
    <message>
        <source>The file does not say the board size and who moved first.</source>
        <translation>В файле не указаны размер доски и кто ходил первым.</translation>
    </message>
    <message>
        <source>Move %1, &quot;%2&quot;, comes after the end of the game.</source>
        <translation>Ход %1, «%2», идёт после конца партии.</translation>
    </message>
    <message>
        <source>Move %1, &quot;%2&quot;, is not a legal move there.</source>
        <translation>Ход %1, «%2», здесь недопустим.</translation>
    </message>
    <message>
        <source>Move %1, &quot;%2&quot;, cannot be read as a move.</source>
        <translation>Ход %1, «%2», не читается как ход.</translation>
    </message>
    <message>
        <source>Move %1, &quot;%2&quot;, is not a cell of the %3 board.</source>
        <translation>Ход %1, «%2», не является клеткой доски %3.</translation>
    </message>
    <message>
        <source>There are no moves in the list.</source>
        <translation>В списке нет ходов.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>No sound file is given.</source>
        <translation>Звуковой файл не задан.</translation>
    </message>
    <message>
        <source>The sound file %1 does not exist.</source>
        <translation>Звуковой файл %1 не существует.</translation>
    </message>
    <message>
        <source>The sound file %1 is empty.</source>
        <translation>Звуковой файл %1 пуст.</translation>
    </message>
    <message>
        <source>The sound file %1 is not a valid MIDI file.</source>
        <translation>Звуковой файл %1 не является правильным файлом MIDI.</translation>
    </message>
    <message>
        <source>The sound file %1 cannot be played: %2</source>
        <translation>Звуковой файл %1 не удаётся воспроизвести: %2</translation>
    </message>
    <message>
        <source>No sound file is open.</source>
        <translation>Звуковой файл не открыт.</translation>
    </message>
    <message>
        <source>%1 (losing)</source>
        <translation>%1 (поддавки)</translation>
    </message>
    <message>
        <source>%1 (not thinking)</source>
        <translation>%1 (без раздумий)</translation>
    </message>
    <message>
        <source>Sound is on</source>
        <translation>Звук включён</translation>
    </message>
    <message>
        <source>Sound is off</source>
        <translation>Звук выключен</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не удаётся записать в %1</translation>
    </message>
    <message>
        <source>Unable to start audio: %1</source>
        <translation>Не удаётся включить звук: %1</translation>
    </message>
    <message>
        <source>Computer piece</source>
        <translation>Фишка компьютера</translation>
    </message>
    <message>
        <source>Human piece</source>
        <translation>Фишка человека</translation>
    </message>
    <message>
        <source>Piece border</source>
        <translation>Контур фишки</translation>
    </message>
    <message>
        <source>Game field cell 1</source>
        <translation>Клетка поля 1</translation>
    </message>
    <message>
        <source>Game field cell 2</source>
        <translation>Клетка поля 2</translation>
    </message>
    <message>
        <source>Game field grid</source>
        <translation>Сетка поля</translation>
    </message>
    <message>
        <source>Game field frame</source>
        <translation>Рамка поля</translation>
    </message>
    <message>
        <source>Computer move</source>
        <translation>Ход компьютера</translation>
    </message>
    <message>
        <source>Human move</source>
        <translation>Ход человека</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Winning</source>
        <translation>Победа</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Поражение</translation>
    </message>
    <message>
        <source>Draw game</source>
        <translation>Ничья</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Новая игра</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Velmo Reversi Help</source>
        <translation>Справка Velmo Reversi</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Вперёд</translation>
    </message>
    <message>
        <source>The help is written in English.</source>
        <translation>Справка доступна только на английском языке.</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>Справка недоступна</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be opened: %2.</source>
        <translation>Не удалось открыть файл справки «%1»: %2.</translation>
    </message>
    <message>
        <source>Topic not found</source>
        <translation>Раздел не найден</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; has no topic %2.</source>
        <translation>В файле справки «%1» нет раздела %2.</translation>
    </message>
</context>
<context>
    <name>TSaveDialog</name>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Logical game</source>
        <translation>Логическая игра</translation>
    </message>
    <message>
        <source>Velmo Reversi</source>
        <translation>Velmo Reversi</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Thank you for using the Velmo Reversi</source>
        <translation>Спасибо, что выбрали Velmo Reversi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Значок программы</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Cannot save the history to &quot;%1&quot;: %2</source>
        <translation>Не удаётся сохранить историю в «%1»: %2</translation>
    </message>
    <message>
        <source>Do you really want to exit the Velmo Reversi?</source>
        <translation>Вы действительно хотите выйти из Velmo Reversi?</translation>
    </message>
    <message>
        <source>Dear User!</source>
        <translation>Дорогой пользователь!</translation>
    </message>
    <message>
        <source>Merry Christmas!</source>
        <translation>С Рождеством!</translation>
    </message>
    <message>
        <source>Thank you for using the Velmo Reversi.</source>
        <translation>Спасибо, что выбрали Velmo Reversi.</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>Панель &amp;инструментов</translation>
    </message>
    <message>
        <source>St&amp;atus Bar</source>
        <translation>Строка сост&amp;ояния</translation>
    </message>
    <message>
        <source>S&amp;core Panel</source>
        <translation>Панель &amp;счёта</translation>
    </message>
    <message>
        <source>&amp;History Panel</source>
        <translation>Панель истории &amp;ходов</translation>
    </message>
    <message>
        <source>C&amp;ell Marks</source>
        <translation>&amp;Метки клеток</translation>
    </message>
    <message>
        <source>Mark the Computer&apos;s &amp;Last Move</source>
        <translation>Отм&amp;ечать последний ход компьютера</translation>
    </message>
    <message>
        <source>Animate &amp;Flipping Pieces</source>
        <translation>&amp;Анимировать переворот фишек</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>Нас&amp;тройки</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <source>Help contents</source>
        <translation>Содержание справки</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Правила</translation>
    </message>
    <message>
        <source>&amp;Advice</source>
        <translation>С&amp;оветы</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>О про&amp;грамме</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Score Panel</source>
        <translation>Панель счёта</translation>
    </message>
    <message>
        <source>History Panel</source>
        <translation>Панель истории ходов</translation>
    </message>
    <message>
        <source>&amp;Score Panel</source>
        <translation>Панель &amp;счёта</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>Game Field Si&amp;ze</source>
        <translation>&amp;Размер поля</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>History panel</source>
        <translation>Панель истории ходов</translation>
    </message>
    <message>
        <source>Game move history</source>
        <translation>История ходов</translation>
    </message>
    <message>
        <source>&amp;Start a New Game</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Начать новую игру</translation>
    </message>
    <message>
        <source>&amp;Let the Computer Move First</source>
        <translation>Первый ход — &amp;компьютеру</translation>
    </message>
    <message>
        <source>Let the computer move first</source>
        <translation>Уступить первый ход компьютеру</translation>
    </message>
    <message>
        <source>&amp;Pass on the Move</source>
        <translation>&amp;Пропустить ход</translation>
    </message>
    <message>
        <source>Pass on the move</source>
        <translation>Пропустить ход</translation>
    </message>
    <message>
        <source>&amp;Pass On the Move	F6</source>
        <translation>&amp;Пропустить ход	F6</translation>
    </message>
    <message>
        <source>&amp;Undo Move</source>
        <translation>&amp;Отменить ход</translation>
    </message>
    <message>
        <source>Take back your last move</source>
        <translation>Отменить ваш последний ход</translation>
    </message>
    <message>
        <source>&amp;Redo Move</source>
        <translation>&amp;Вернуть ход</translation>
    </message>
    <message>
        <source>Play the taken-back move again</source>
        <translation>Снова сыграть отменённый ход</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>Подска&amp;зка</translation>
    </message>
    <message>
        <source>Show a good move</source>
        <translation>Показать хороший ход</translation>
    </message>
    <message>
        <source>&amp;Increase Complexity Level</source>
        <translation>&amp;Повысить уровень сложности</translation>
    </message>
    <message>
        <source>Increase complexity level</source>
        <translation>Повысить уровень сложности</translation>
    </message>
    <message>
        <source>&amp;Decrease Complexity Level</source>
        <translation>Понизить &amp;уровень сложности</translation>
    </message>
    <message>
        <source>Decrease complexity level</source>
        <translation>Понизить уровень сложности</translation>
    </message>
    <message>
        <source>Set &amp;Classical Game Field Size (8x8)</source>
        <translation>&amp;Классический размер поля (8x8)</translation>
    </message>
    <message>
        <source>&amp;Increase Game Field Size</source>
        <translation>&amp;Увеличить поле</translation>
    </message>
    <message>
        <source>&amp;Decrease Game Field Size</source>
        <translation>У&amp;меньшить поле</translation>
    </message>
    <message>
        <source>Show Possible &amp;Moves</source>
        <translation>Показывать &amp;возможные ходы</translation>
    </message>
    <message>
        <source>Show possible moves</source>
        <translation>Показывать возможные ходы</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Звук</translation>
    </message>
    <message>
        <source>Copy History to Clipboard</source>
        <translation>Копировать историю в буфер обмена</translation>
    </message>
    <message>
        <source>Save History to File</source>
        <translation>Сохранить историю в файл</translation>
    </message>
    <message>
        <source>Status bar: Comment; Game field size; Score; Level</source>
        <translation>Строка состояния: комментарий; размер поля; счёт; уровень</translation>
    </message>
    <message>
        <source>Score panel</source>
        <translation>Панель счёта</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Счёт</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>ПК</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Вы</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Press this button to start a new game</source>
        <translation>Нажмите эту кнопку, чтобы начать новую игру</translation>
    </message>
    <message>
        <source>Smile with me</source>
        <translation>Улыбнись вместе со мной</translation>
    </message>
    <message>
        <source>Game field</source>
        <translation>Игровое поле</translation>
    </message>
    <message>
        <source>Score chart</source>
        <translation>Диаграмма счёта</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Смайлик</translation>
    </message>
    <message>
        <source>Show Move &amp;Values</source>
        <translation>Показывать о&amp;ценки ходов</translation>
    </message>
    <message>
        <source>The moves on the clipboard are not a game: %1</source>
        <translation>Ходы в буфере обмена не являются партией: %1</translation>
    </message>
    <message>
        <source>Cannot save the game to &quot;%1&quot;: %2</source>
        <translation>Не удаётся сохранить партию в «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot open the game &quot;%1&quot;: %2</source>
        <translation>Не удаётся открыть партию «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot keep the game for the next start in &quot;%1&quot;: %2</source>
        <translation>Не удаётся сохранить партию для следующего запуска в «%1»: %2</translation>
    </message>
    <message>
        <source>Copy &amp;Moves</source>
        <translation>&amp;Копировать ходы</translation>
    </message>
    <message>
        <source>Copy the moves of this game</source>
        <translation>Копировать ходы этой партии</translation>
    </message>
    <message>
        <source>&amp;Paste Moves</source>
        <translation>Вст&amp;авить ходы</translation>
    </message>
    <message>
        <source>Play the moves on the clipboard</source>
        <translation>Сыграть ходы из буфера обмена</translation>
    </message>
    <message>
        <source>Save &amp;Game...</source>
        <translation>Со&amp;хранить партию...</translation>
    </message>
    <message>
        <source>Save this game to a file</source>
        <translation>Сохранить эту партию в файл</translation>
    </message>
    <message>
        <source>&amp;Open Game...</source>
        <translation>О&amp;ткрыть партию...</translation>
    </message>
    <message>
        <source>Open a saved game</source>
        <translation>Открыть сохранённую партию</translation>
    </message>
    <message>
        <source>Velmo Reversi games (*.rev)</source>
        <translation>Партии Velmo Reversi (*.rev)</translation>
    </message>
</context>
<context>
    <name>TfrmOptions</name>
    <message>
        <source>Lighting effects work well only with 16-bit (or more) color mode. Now you have %1-bit mode. To see true effects set a larger color mode (if your system supports it) and restart the program.</source>
        <translation>Эффекты освещения хорошо выглядят только при 16-битном цвете (или выше). Сейчас установлен %1-битный цвет. Чтобы увидеть настоящие эффекты, выберите больше цветов (если система это позволяет) и перезапустите программу.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«%1» — недопустимое дробное число</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Sound files (*.wav and *.mid)|*.wav;*.mid|Wave files (*.wav)|*.wav|MIDI files (*.mid)|*.mid|All files|*.*</source>
        <translation>Звуковые файлы (*.wav и *.mid)|*.wav;*.mid|Файлы Wave (*.wav)|*.wav|Файлы MIDI (*.mid)|*.mid|Все файлы|*.*</translation>
    </message>
    <message>
        <source>Game field size: %1 (classic)</source>
        <translation>Размер поля: %1 (классический)</translation>
    </message>
    <message>
        <source>Game field size: %1</source>
        <translation>Размер поля: %1</translation>
    </message>
    <message>
        <source>Complexity level: %1</source>
        <translation>Уровень сложности: %1</translation>
    </message>
    <message>
        <source>Logic</source>
        <translation>Игра</translation>
    </message>
    <message>
        <source>Game field</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Восстановить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Пр&amp;именить</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Field size</source>
        <translation>&amp;Размер поля</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Меньше</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Больше</translation>
    </message>
    <message>
        <source>&amp;Initial position</source>
        <translation>&amp;Начальная позиция</translation>
    </message>
    <message>
        <source>First initial position</source>
        <translation>Первая начальная позиция</translation>
    </message>
    <message>
        <source>Second initial position</source>
        <translation>Вторая начальная позиция</translation>
    </message>
    <message>
        <source>&amp;Complexity level</source>
        <translation>&amp;Уровень сложности</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Легко</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Сложно</translation>
    </message>
    <message>
        <source>&amp;Minimal thinking time for computer (seconds):</source>
        <translation>&amp;Минимальное время раздумья компьютера (секунды):</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Образец</translation>
    </message>
    <message>
        <source>To select an item click it</source>
        <translation>Щелчок выбирает элемент</translation>
    </message>
    <message>
        <source>To change item color double click it</source>
        <translation>Двойной щелчок меняет его цвет</translation>
    </message>
    <message>
        <source>&amp;Item:</source>
        <translation>&amp;Элемент:</translation>
    </message>
    <message>
        <source>&amp;Change item color</source>
        <translation>Изменить &amp;цвет</translation>
    </message>
    <message>
        <source>&amp;Swap pieces colors</source>
        <translation>Поменять цвета &amp;фишек</translation>
    </message>
    <message>
        <source>Cell &amp;marks</source>
        <translation>&amp;Метки клеток</translation>
    </message>
    <message>
        <source>&amp;Lighting effects</source>
        <translation>Эффекты &amp;освещения</translation>
    </message>
    <message>
        <source>Game field &amp;grid</source>
        <translation>Се&amp;тка поля</translation>
    </message>
    <message>
        <source>Always &amp;quadrate the game field</source>
        <translation>Всегда &amp;квадратное поле</translation>
    </message>
    <message>
        <source>Default &amp;8-bit color scheme</source>
        <translation>Стандартные цвета для &amp;8 бит</translation>
    </message>
    <message>
        <source>Default 1&amp;6-bit color scheme</source>
        <translation>Стандартные цвета для 1&amp;6 бит</translation>
    </message>
    <message>
        <source>&amp;Toolbar (recommended)</source>
        <translation>&amp;Панель инструментов (рекомендуется)</translation>
    </message>
    <message>
        <source>Pop-up h&amp;ints (recommended)</source>
        <translation>Всплывающие по&amp;дсказки (рекомендуется)</translation>
    </message>
    <message>
        <source>Pop-up &amp;borders on tool bar buttons</source>
        <translation>Рамки кнопок панели при &amp;наведении</translation>
    </message>
    <message>
        <source>&amp;Status bar (recommended)</source>
        <translation>Строка с&amp;остояния (рекомендуется)</translation>
    </message>
    <message>
        <source>S&amp;core panel</source>
        <translation>Панель счёт&amp;а</translation>
    </message>
    <message>
        <source>Hist&amp;ory panel</source>
        <translation>Панель истории &amp;ходов</translation>
    </message>
    <message>
        <source>&amp;New game button on Score panel</source>
        <translation>&amp;Кнопка «Новая игра» на панели счёта</translation>
    </message>
    <message>
        <source>Show possible &amp;moves (recommended for beginners)</source>
        <translation>Показывать возможные ход&amp;ы (для новичков)</translation>
    </message>
    <message>
        <source>Mark the computer&apos;s &amp;last move</source>
        <translation>Отмечать последний ход ко&amp;мпьютера</translation>
    </message>
    <message>
        <source>Animate &amp;flipping pieces</source>
        <translation>Анимировать переворот &amp;фишек</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Событие</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>&amp;Play sounds</source>
        <translation>&amp;Проигрывать звуки</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>&amp;Обзор</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>Прослу&amp;шать</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>Ос&amp;тановить</translation>
    </message>
    <message>
        <source>Select an event in the Event column first</source>
        <translation>Сначала выберите событие в столбце «Событие»</translation>
    </message>
    <message>
        <source>Opening sound file for %1 event</source>
        <translation>Открытие звукового файла для события «%1»</translation>
    </message>
    <message>
        <source>Longer thinking time</source>
        <translation>Больше времени на раздумье</translation>
    </message>
    <message>
        <source>Shorter thinking time</source>
        <translation>Меньше времени на раздумье</translation>
    </message>
</context>
</TS>
