<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="ru">
<context>
    <name>About</name>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Квадрилон</source>
        <translation>Kvadrilon</translation>
    </message>
    <message>
        <source>Версия %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Головоломка для одного игрока: разложите 64 фишки на доске 8 на 8 так, чтобы соседние были схожи.</source>
        <translation>A single-player puzzle: lay 64 chips on an 8 by 8 board, each next to its kin.</translation>
    </message>
    <message>
        <source>© 2026 Разработчики Квадрилона</source>
        <translation>© 2026 The Kvadrilon developers</translation>
    </message>
    <message>
        <source>Лицензия: GNU GPL версии 3 или любой более поздней.</source>
        <translation>Licence: GNU GPL version 3 or any later version.</translation>
    </message>
    <message>
        <source>Работает на Qt %1.</source>
        <translation>Running on Qt %1.</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>не указана команда</source>
        <translation>no command given</translation>
    </message>
    <message>
        <source>неизвестная команда «%1»</source>
        <translation>unknown command “%1”</translation>
    </message>
    <message>
        <source>картинка записалась бы на место файла позиции %1</source>
        <translation>the image would overwrite the position file %1</translation>
    </message>
    <message>
        <source>доска и запас не могут быть записаны в один файл %1</source>
        <translation>the board and the stock cannot be written to the same file %1</translation>
    </message>
    <message>
        <source>не удалось построить картинку PNG</source>
        <translation>could not make the PNG image</translation>
    </message>
    <message>
        <source>не удалось записать %1: %2</source>
        <translation>could not write %1: %2</translation>
    </message>
    <message>
        <source>kvadrilon-cli solve FILE.pos [--neighbourhood 4|6|8] [--time-limit SECONDS] [--json]

Ищет, как заполнить все пустые клетки позиции из FILE.pos свободными фишками так, чтобы все соседи
подходили друг к другу, или доказывает, что это уже невозможно. Найденное решение печатается доской
8 на 8 и ходами в порядке, в котором их можно сделать.
  --neighbourhood 4|6|8  тип соседства (4)
  --time-limit SECONDS   предел времени поиска в секундах (без предела)
  --json                 одна строка JSON: status, board, moves, solve_ns
  --help, --version      справка, версия
</source>
        <translation>kvadrilon-cli solve FILE.pos [--neighbourhood 4|6|8] [--time-limit SECONDS] [--json]

Looks for a way to fill every empty cell of the position in FILE.pos with free chips so that all
neighbours fit each other, or proves that this can no longer be done. A solution is printed as an
8 by 8 board and as moves in an order in which they can be played.
  --neighbourhood 4|6|8  the neighbourhood type (4)
  --time-limit SECONDS   the search&apos;s time limit in seconds (none)
  --json                 one line of JSON: status, board, moves, solve_ns
  --help, --version      help, version
</translation>
    </message>
    <message>
        <source>Ходы:</source>
        <translation>Moves:</translation>
    </message>
    <message>
        <source>Позиция нарушает правила: %1</source>
        <translation>The position breaks the rules: %1</translation>
    </message>
    <message>
        <source>Неизвестно: время вышло или поиск остановлен</source>
        <translation>Unknown: the time ran out or the search was stopped</translation>
    </message>
    <message>
        <source>Время: %1 с</source>
        <translation>Time: %1 s</translation>
    </message>
    <message>
        <source>kvadrilon-cli evaluate FILE.pos --cell C:R [--depth N] [--neighbourhood 4|6|8]
                     [--confirm continue|cancel] [--threads N] [--repeat K] [--json] [--progress]

Оценивает ход в клетку C:R позиции из FILE.pos, как щелчок в режиме оценки: оценки фишек,
число вариантов, предложенная клетка и цепочка, текстом или одной строкой JSON.
  --cell C:R                   клетка: столбец и строка, от 1 до 8
  --depth N                    длина цепочки (05)
  --neighbourhood 4|6|8        тип соседства (4)
  --confirm continue|cancel    ответ на вопрос, продолжать ли долгий счёт (continue)
  --threads N                  сколько потоков считает (все ядра машины)
  --repeat K                   повторить счёт K раз и показать среднее время
  --json                       ответ одной строкой JSON
  --progress                   полоса хода счёта и в режиме --json
  --help, --version            справка, версия
Долгий счёт на терминале показывает полосу хода на stderr; Ctrl+C прерывает его, как
«Прервать оценку» в окне: выводятся результаты, посчитанные до остановки, код выхода 130.
</source>
        <translation>kvadrilon-cli evaluate FILE.pos --cell C:R [--depth N] [--neighbourhood 4|6|8]
                     [--confirm continue|cancel] [--threads N] [--repeat K] [--json] [--progress]

Evaluates a move to cell C:R of the position in FILE.pos, as a click in evaluation mode does: the
chips&apos; grades, the number of variants, the proposed cell and chain, as text or one line of JSON.
  --cell C:R                   the cell: column and row, 1 to 8
  --depth N                    the length of the chains (05)
  --neighbourhood 4|6|8        the neighbourhood type (4)
  --confirm continue|cancel    the answer to whether a long search goes on (continue)
  --threads N                  how many threads search (every core of the machine)
  --repeat K                   run the search K times and show the mean time
  --json                       the answer as one line of JSON
  --progress                   the progress bar in --json mode too
  --help, --version            help, version
A long search on a terminal shows a progress bar on stderr; Ctrl+C stops it as &quot;Stop
evaluation&quot; does in the window: the results found so far are printed, exit status 130.
</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1»</source>
        <translation>unknown option “%1”</translation>
    </message>
    <message>
        <source>неизвестные параметры: %1</source>
        <translation>unknown options: %1</translation>
    </message>
    <message>
        <source>после «%1» не указано значение</source>
        <translation>no value after “%1”</translation>
    </message>
    <message>
        <source>параметр «%1» не принимает значения</source>
        <translation>“%1” takes no value</translation>
    </message>
    <message>
        <source>не удалось загрузить %1: %2</source>
        <translation>could not load %1: %2</translation>
    </message>
    <message>
        <source>нужен один файл позиции</source>
        <translation>one position file is needed</translation>
    </message>
    <message>
        <source>клетка — столбец:строка, каждое от 1 до 8, а не «%1»</source>
        <translation>the cell is column:row, each 1 to 8, not “%1”</translation>
    </message>
    <message>
        <source>глубина — целое число, а не «%1»</source>
        <translation>the depth is a whole number, not “%1”</translation>
    </message>
    <message>
        <source>тип соседства — 4, 6 или 8, а не «%1»</source>
        <translation>the neighbourhood type is 4, 6 or 8, not “%1”</translation>
    </message>
    <message>
        <source>ответ — continue или cancel, а не «%1»</source>
        <translation>the answer is continue or cancel, not “%1”</translation>
    </message>
    <message>
        <source>число повторов — от 1 до 1000000, а не «%1»</source>
        <translation>the repeat count is 1 to 1000000, not “%1”</translation>
    </message>
    <message>
        <source>число потоков — от 1 до 1024, а не «%1»</source>
        <translation>the thread count is 1 to 1024, not “%1”</translation>
    </message>
    <message>
        <source>--lang CODE: язык текстов, ru или en (по умолчанию — язык системы)
</source>
        <translation>--lang CODE: the language of the texts, ru or en (the system&apos;s by default)
</translation>
    </message>
    <message>
        <source>--lang: нет языка «%2»; есть %1</source>
        <translation>--lang: there is no language “%2”; there are %1</translation>
    </message>
    <message>
        <source>нужны оба параметра, --board и --stock</source>
        <translation>both --board and --stock are needed</translation>
    </message>
    <message>
        <source>имя файла для картинки пусто</source>
        <translation>an output file name is empty</translation>
    </message>
    <message>
        <source>предел времени — число секунд от 0 до %1, а не «%2»</source>
        <translation>the time limit is a number of seconds from 0 to %1, not “%2”</translation>
    </message>
    <message>
        <source>средняя</source>
        <translation>medium</translation>
    </message>
    <message>
        <source>трудная</source>
        <translation>hard</translation>
    </message>
    <message>
        <source>лёгкая</source>
        <translation>easy</translation>
    </message>
    <message>
        <source>Задача %1 · %2 · №%3</source>
        <translation>Puzzle %1 · %2 · No. %3</translation>
    </message>
    <message>
        <source>Выложено заранее: %1, клеток 777: %2, пустых клеток: %3</source>
        <translation>Given chips: %1, 777 cells: %2, open cells: %3</translation>
    </message>
    <message>
        <source>лишний аргумент «%1»</source>
        <translation>unexpected argument “%1”</translation>
    </message>
    <message>
        <source>нужен параметр --%1</source>
        <translation>--%1 is needed</translation>
    </message>
    <message>
        <source>номер задачи — от 1 до 999999, а не «%1»</source>
        <translation>the puzzle number is 1 to 999999, not “%1”</translation>
    </message>
    <message>
        <source>kvadrilon-cli render FILE.pos [--neighbourhood 4|6|8] [--legible] --board OUT.png --stock OUT.png

Рисует доску и запас позиции из FILE.pos так, как их показывает окно, в два файла PNG 240 на 240.
Каждый файл записывается целиком или остаётся прежним.
  --neighbourhood 4|6|8  тип соседства (4)
  --legible              чёткие цифры: чёрные или белые, толщиной в два пикселя
  --board OUT.png        файл для доски
  --stock OUT.png        файл для запаса
  --help, --version      справка, версия
</source>
        <translation>kvadrilon-cli render FILE.pos [--neighbourhood 4|6|8] [--legible] --board OUT.png --stock OUT.png

Draws the board and the stock of the position in FILE.pos as the window shows them, into two
240 by 240 PNG files. Each file is written whole or left as it was.
  --neighbourhood 4|6|8  the neighbourhood type (4)
  --legible              legible digits: black or white, two pixels wide
  --board OUT.png        the file for the board
  --stock OUT.png        the file for the stock
  --help, --version      help, version
</translation>
    </message>
    <message>
        <source>параметр %1 указан больше одного раза</source>
        <translation>option %1 is given more than once</translation>
    </message>
    <message>
        <source>kvadrilon-cli analyse FILE.pos --neighbourhood 4|6|8 [--cap N] [--json]

Разбирает позицию из FILE.pos рассуждением, как игрок: сколько у неё решений (считая до предела),
решает ли её рассуждение до конца и какой самый трудный приём для этого нужен, а если нет — сколько
фишек оно выкладывает и почему останавливается; затем все шаги: приём, клетка, фишка и причина.
  --neighbourhood 4|6|8  тип соседства
  --cap N                считать решения до N, от 1 до 100000 (100)
  --json                 одна строка JSON: type, completions, outcome, grade, open_cells, chips_laid,
                         steps, analyse_ns
  --help, --version      справка, версия
</source>
        <translation>kvadrilon-cli analyse FILE.pos --neighbourhood 4|6|8 [--cap N] [--json]

Reasons on the position of FILE.pos as a player would: how many completions it has (counted up to
a cap), whether reasoning fills it and which hardest technique that needs, or else how many chips
it lays and why it stops; then every step: technique, cell, chip and reason.
  --neighbourhood 4|6|8  neighbourhood type
  --cap N                count completions up to N, 1 to 100000 (100)
  --json                 one line of JSON: type, completions, outcome, grade, open_cells, chips_laid,
                         steps, analyse_ns
  --help, --version      help, version
</translation>
    </message>
    <message>
        <source>предел решений — от 1 до 100000, а не «%1»</source>
        <translation>the completions cap is 1 to 100000, not “%1”</translation>
    </message>
    <message>
        <source>Решений: %1</source>
        <translation>Completions: %1</translation>
    </message>
    <message>
        <source>Решений: не меньше %1</source>
        <translation>Completions: at least %1</translation>
    </message>
    <message>
        <source>Решается рассуждением; самый трудный нужный приём: %1</source>
        <translation>Solved by reasoning; hardest technique needed: %1</translation>
    </message>
    <message>
        <source>Рассуждением не решается: выложено фишек — %1 из %2</source>
        <translation>Not solved by reasoning: %1 of %2 chips laid</translation>
    </message>
    <message>
        <source>kvadrilon-cli generate --neighbourhood 4|6|8 --difficulty easy|medium|hard|expert --number N
                       [--output FILE.pos] [--json]

Составляет задачу с номером N: начальную позицию с заранее выложенными фишками и, может быть,
одной-двумя клетками 777, у которой ровно одно решение и которую рассуждение решает до конца.
Уровень задачи — самый трудный приём, без которого её не решить. Одни и те же тип, уровень и номер
всегда дают одну и ту же задачу. Печатает доску 8 на 8 (0 — пустая клетка) и нужный приём.
  --neighbourhood 4|6|8            тип соседства
  --difficulty easy|medium|hard|expert
                                   уровень: лёгкая (единственная фишка клетки или клетка фишки),
                                   средняя (пара соседа), трудная (группы), мастер (ход вперёд);
                                   у типа 8 уровня «мастер» нет: его задачи всегда решаются без
                                   хода вперёд
  --number N                       номер задачи, от 1 до 999999
  --output FILE.pos                записать начальную позицию в файл позиции
  --json                           одна строка JSON: type, difficulty, number, givens, neutral_cells,
                                   figures, grade, completions, generate_ns
  --help, --version                справка, версия
</source>
        <translation>kvadrilon-cli generate --neighbourhood 4|6|8 --difficulty easy|medium|hard|expert --number N
                       [--output FILE.pos] [--json]

Makes puzzle number N: a start position with some chips laid in advance and perhaps one or two
777 cells, which has exactly one completion and which reasoning fills to the end. The level of
a puzzle is the hardest technique it cannot be solved without. The same type, level and number
always give the same puzzle. Prints the 8 by 8 board (0 for an open cell) and the technique needed.
  --neighbourhood 4|6|8            neighbourhood type
  --difficulty easy|medium|hard|expert
                                   level: easy (the only chip of a cell or cell of a chip),
                                   medium (a partner for the neighbour), hard (subsets), expert
                                   (one move ahead); type 8 has no expert level: its puzzles
                                   are always solved without looking a move ahead
  --number N                       puzzle number, 1 to 999999
  --output FILE.pos                write the start position to a position file
  --json                           one line of JSON: type, difficulty, number, givens, neutral_cells,
                                   figures, grade, completions, generate_ns
  --help, --version                help, version
</translation>
    </message>
    <message>
        <source>мастер</source>
        <translation>expert</translation>
    </message>
    <message>
        <source>Самый трудный нужный приём: %1</source>
        <translation>Hardest technique needed: %1</translation>
    </message>
    <message>
        <source>уровень — easy, medium, hard или expert, а не «%1»</source>
        <translation>the level is easy, medium, hard or expert, not “%1”</translation>
    </message>
    <message>
        <source>у типа 8 нет уровня expert («мастер»): его задачи всегда решаются без хода вперёд</source>
        <translation>type 8 has no expert level: its puzzles are always solved without looking a move ahead</translation>
    </message>
    <message>
        <source>единственная фишка клетки</source>
        <translation>the only chip of a cell</translation>
    </message>
    <message>
        <source>единственная клетка фишки</source>
        <translation>the only cell of a chip</translation>
    </message>
    <message>
        <source>пара соседа</source>
        <translation>a partner for the neighbour</translation>
    </message>
    <message>
        <source>группы</source>
        <translation>subsets</translation>
    </message>
    <message>
        <source>ход вперёд</source>
        <translation>one move ahead</translation>
    </message>
    <message>
        <source>стандартный вывод не записан: %1</source>
        <translation>the standard output could not be written: %1</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>&quot;Квадрилон&quot;v1.0</source>
        <translation>&quot;Kvadrilon&quot; v1.0</translation>
    </message>
    <message>
        <source>Указаная позиция</source>
        <translation>Selected position</translation>
    </message>
    <message>
        <source>Номер взятой фишки</source>
        <translation>Taken chip</translation>
    </message>
    <message>
        <source>Глубина просчета</source>
        <translation>Search depth</translation>
    </message>
    <message>
        <source>Оценка хода</source>
        <translation>Move evaluation</translation>
    </message>
    <message>
        <source>Режим хода</source>
        <translation>Move mode</translation>
    </message>
    <message>
        <source>Режим  хода</source>
        <translation>Move mode</translation>
    </message>
    <message>
        <source>Режим удаления</source>
        <translation>Delete mode</translation>
    </message>
    <message>
        <source>Режим подсказки</source>
        <translation>Hint mode</translation>
    </message>
    <message>
        <source>Режим оценки</source>
        <translation>Evaluation mode</translation>
    </message>
    <message>
        <source>Режим счёта</source>
        <translation>Calculating</translation>
    </message>
    <message>
        <source>Окно подсказки</source>
        <translation>Hint window</translation>
    </message>
    <message>
        <source>Количество вариантов:</source>
        <translation>Number of variants:</translation>
    </message>
    <message>
        <source>Прогресс оценки</source>
        <translation>Evaluation progress</translation>
    </message>
    <message>
        <source>Ход</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Удаление</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Подсказка</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Оценка</source>
        <translation>Evaluate</translation>
    </message>
    <message>
        <source>Сделать оценёный ход</source>
        <translation>Play evaluated move</translation>
    </message>
    <message>
        <source>Прервать оценку</source>
        <translation>Stop evaluation</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Загрузка</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Запись</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Заново</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Правка</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Опции</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Тип соседства</source>
        <translation>Neighbourhood</translation>
    </message>
    <message>
        <source>Анализ</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Найти решение</source>
        <translation>Find a solution</translation>
    </message>
    <message>
        <source>Проверять решаемость</source>
        <translation>Check solvability</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Вызов инструкции к программе</source>
        <translation>Program instructions</translation>
    </message>
    <message>
        <source>Здесь показывается режим в котором в данный момент находится программа</source>
        <translation>The mode the program is in right now</translation>
    </message>
    <message>
        <source>Здесь выводится результат от действия оценки</source>
        <translation>The result of the evaluation appears here</translation>
    </message>
    <message>
        <source>Здесь показывается сколько в последней оценке было цепочек данной длинны</source>
        <translation>How many chains of the chosen length the last evaluation found</translation>
    </message>
    <message>
        <source>Здесь можно изменить длинну цепочки при просчете оценки</source>
        <translation>The length of the chains the evaluation searches</translation>
    </message>
    <message>
        <source>Производит просчет на несколько ходов</source>
        <translation>Searches several moves ahead</translation>
    </message>
    <message>
        <source>При нажатии на пустое поле показывает какие фишки можно поставить на выбранную клетку</source>
        <translation>Click an empty cell to see which chips can go there</translation>
    </message>
    <message>
        <source>Переводит в режим удаления и при нажатии на клетку удаляят фишку</source>
        <translation>Switches to delete mode: a click on a cell takes its chip off</translation>
    </message>
    <message>
        <source>Переводит в режим хода</source>
        <translation>Switches to move mode</translation>
    </message>
    <message>
        <source>Производит ход в соответствии с цепочкой просчитанной оценкой</source>
        <translation>Plays the next move of the chain the evaluation found</translation>
    </message>
    <message>
        <source>Неправильный ход</source>
        <translation>Illegal move</translation>
    </message>
    <message>
        <source>Сделайте первый ход сначала!</source>
        <translation>Make the first move first!</translation>
    </message>
    <message>
        <source>Оценка завершена</source>
        <translation>Evaluation finished</translation>
    </message>
    <message>
        <source>Отменено: новая игра</source>
        <translation>Undone: new game</translation>
    </message>
    <message>
        <source>Повторено: новая игра</source>
        <translation>Redone: new game</translation>
    </message>
    <message>
        <source>Отменено: загрузка позиции</source>
        <translation>Undone: position loaded</translation>
    </message>
    <message>
        <source>Повторено: загрузка позиции</source>
        <translation>Redone: position loaded</translation>
    </message>
    <message>
        <source>Позиция изменена и не записана. Записать её перед выходом?</source>
        <translation>The position has changed and is not saved. Save it before you quit?</translation>
    </message>
    <message>
        <source>Позиционные файлы *.Pos</source>
        <translation>Position files *.Pos</translation>
    </message>
    <message>
        <source>Поиск решения...</source>
        <translation>Looking for a solution...</translation>
    </message>
    <message>
        <source>Позиция уже завершена</source>
        <translation>The position is already complete</translation>
    </message>
    <message>
        <source>Позицию можно завершить</source>
        <translation>Still solvable</translation>
    </message>
    <message>
        <source>Позицию уже не завершить</source>
        <translation>No longer solvable</translation>
    </message>
    <message>
        <source>Поиск решения прерван</source>
        <translation>The search for a solution was stopped</translation>
    </message>
    <message>
        <source>Решение не найдено за отведённое время</source>
        <translation>No solution found in the time allowed</translation>
    </message>
    <message>
        <source>На диске не осталось места: файл не записан.</source>
        <translation>The disk is full: the file was not written.</translation>
    </message>
    <message>
        <source>Дисковая квота исчерпана: файл не записан.</source>
        <translation>The disk quota is used up: the file was not written.</translation>
    </message>
    <message>
        <source>Файл не содержит правильной позиции: рамка доски не пуста.</source>
        <translation>The file holds no valid position: the board&apos;s border is not empty.</translation>
    </message>
    <message>
        <source>Отменено: %1 на %2</source>
        <translation>Undone: %1 on %2</translation>
    </message>
    <message>
        <source>Повторено: %1 на %2</source>
        <translation>Redone: %1 on %2</translation>
    </message>
    <message>
        <source>Отменено: снятие %1 с %2</source>
        <translation>Undone: %1 taken off %2</translation>
    </message>
    <message>
        <source>Повторено: снятие %1 с %2</source>
        <translation>Redone: %1 taken off %2</translation>
    </message>
    <message>
        <source>Ход цепочки невозможен: клетка %1 занята</source>
        <translation>Chain move impossible: cell %1 is taken</translation>
    </message>
    <message>
        <source>Ход цепочки невозможен: фишка %1 уже на доске</source>
        <translation>Chain move impossible: chip %1 is already on the board</translation>
    </message>
    <message>
        <source>Ход цепочки невозможен: %1 не подходит к %2</source>
        <translation>Chain move impossible: %1 does not fit %2</translation>
    </message>
    <message>
        <source>Ход решения невозможен: клетка %1 занята</source>
        <translation>Solution move impossible: cell %1 is taken</translation>
    </message>
    <message>
        <source>Ход решения невозможен: фишка %1 уже на доске</source>
        <translation>Solution move impossible: chip %1 is already on the board</translation>
    </message>
    <message>
        <source>Ход решения невозможен: %1 не подходит к %2</source>
        <translation>Solution move impossible: %1 does not fit %2</translation>
    </message>
    <message numerus="yes">
        <source>Решение найдено: %n ходов</source>
        <translation>
            <numerusform>Solution found: %n move</numerusform>
            <numerusform>Solution found: %n moves</numerusform>
        </translation>
    </message>
    <message>
        <source>Программа нашла цепочку ходов на данную глубину и дальше ей необходимо просчитать приблизительно %1 варианта. Хотите продолжать?</source>
        <translation>The program has found a chain of moves of this depth; to go on it must
search about %1 variants.

Do you want to continue?</translation>
    </message>
    <message>
        <source>Программе необходимо просчитать более %1 вариантов. Хотите продолжать?</source>
        <translation>The program must search more than %1 variants.

Do you want to continue?</translation>
    </message>
    <message>
        <source>Число %1 в файле (%2) выходит за пределы 32-битного целого.</source>
        <translation>Number %1 in the file (%2) lies outside the 32-bit integer range.</translation>
    </message>
    <message numerus="yes">
        <source>В файле %n чисел вместо 128: позиция записана не полностью.</source>
        <translation>
            <numerusform>The file holds %n number instead of 128: the position was not written in full.</numerusform>
            <numerusform>The file holds %n numbers instead of 128: the position was not written in full.</numerusform>
        </translation>
    </message>
    <message>
        <source>Файл слишком велик для файла позиции: его размер в байтах — %1, а загружаются файлы не больше 1 МБ.</source>
        <translation>The file is too large for a position file: it has %1 bytes, and files of at most 1 MB are loaded.</translation>
    </message>
    <message>
        <source>Файл не содержит правильной позиции: на клетке %1 записано %2 — это не код фишки, не 0 и не 777.</source>
        <translation>The file holds no valid position: cell %1 holds %2, which is no chip code, not 0 and not 777.</translation>
    </message>
    <message>
        <source>Файл не содержит правильной позиции: в запасе для фишки %1 записано %2 (должно быть %3 или 1).</source>
        <translation>The file holds no valid position: the stock entry of chip %1 holds %2 (it must be %3 or 1).</translation>
    </message>
    <message>
        <source>Файл не содержит правильной позиции: фишка %1 лежит на двух клетках, %2 и %3.</source>
        <translation>The file holds no valid position: chip %1 lies on two cells, %2 and %3.</translation>
    </message>
    <message>
        <source>Файл не содержит правильной позиции: фишка %1 лежит на клетке %2, но в запасе отмечена свободной.</source>
        <translation>The file holds no valid position: chip %1 lies on cell %2 but is marked free in the stock.</translation>
    </message>
    <message>
        <source>Файл не содержит правильной позиции: фишка %1 отмечена в запасе как выставленная, но не лежит ни на одной клетке.</source>
        <translation>The file holds no valid position: chip %1 is marked laid in the stock but lies on no cell.</translation>
    </message>
    <message>
        <source>Фишка не взята</source>
        <translation>No chip taken</translation>
    </message>
    <message>
        <source>Прервать поиск</source>
        <translation>Stop the search</translation>
    </message>
    <message>
        <source>Вернуться к решаемой позиции</source>
        <translation>Back to a solvable position</translation>
    </message>
    <message>
        <source>Проверка…</source>
        <translation>Checking…</translation>
    </message>
    <message>
        <source>Позиция завершена</source>
        <translation>Position finished</translation>
    </message>
    <message>
        <source>Решаемость не установлена</source>
        <translation>Solvability not established</translation>
    </message>
    <message>
        <source>Доска заполнена!</source>
        <translation>The board is full!</translation>
    </message>
    <message numerus="yes">
        <source>Возврат к решаемой позиции: отменено шагов — %n</source>
        <translation>
            <numerusform>Back to a solvable position: %n step undone</numerusform>
            <numerusform>Back to a solvable position: %n steps undone</numerusform>
        </translation>
    </message>
    <message>
        <source>Поздравляем! Доска заполнена.

Время: %1
Ходов: %2
Отмен: %3
Подсказок: %4
Оценок: %5</source>
        <translation>Congratulations! The board is full.

Time: %1
Moves: %2
Undos: %3
Hints: %4
Evaluations: %5</translation>
    </message>
    <message>
        <source>Спрашивать перед долгой оценкой</source>
        <translation>Ask before a long evaluation</translation>
    </message>
    <message>
        <source>Сообщать о завершении оценки</source>
        <translation>Report the end of an evaluation</translation>
    </message>
    <message>
        <source>Клетка %1 задана задачей и не меняется</source>
        <translation>Cell %1 is set by the puzzle and stays as it is</translation>
    </message>
    <message>
        <source>Выложено: %1 из %2</source>
        <translation>Laid: %1 of %2</translation>
    </message>
    <message>
        <source>Задача %1 · лёгкая · №%2 — выложено %3 из %4</source>
        <translation>Puzzle %1 · easy · #%2 —
%3 of %4 laid</translation>
    </message>
    <message>
        <source>Задача %1 · средняя · №%2 — выложено %3 из %4</source>
        <translation>Puzzle %1 · medium · #%2 —
%3 of %4 laid</translation>
    </message>
    <message>
        <source>Задача %1 · трудная · №%2 — выложено %3 из %4</source>
        <translation>Puzzle %1 · hard · #%2 —
%3 of %4 laid</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Позиция изменена и не записана. Записать её перед новой задачей?</source>
        <translation>The position has changed and is not saved. Save it before you start a new puzzle?</translation>
    </message>
    <message>
        <source>Новая задача…</source>
        <translation>New puzzle…</translation>
    </message>
    <message>
        <source>Игра продолжена с прошлого раза</source>
        <translation>Game resumed from last time</translation>
    </message>
    <message>
        <source>Ход %1 на %2 сделал позицию незавершимой</source>
        <translation>Move %1 on %2 made the position unsolvable</translation>
    </message>
    <message numerus="yes">
        <source>Назад до хода %1 на %2: отменено шагов — %n</source>
        <translation>
            <numerusform>Back before %1 on %2: %n step undone</numerusform>
            <numerusform>Back before %1 on %2: %n steps undone</numerusform>
        </translation>
    </message>
    <message>
        <source>Чёткие цифры</source>
        <translation>Legible digits</translation>
    </message>
    <message>
        <source>Задача %1 · мастер · №%2 — выложено %3 из %4</source>
        <translation>Puzzle %1 · expert · #%2 —
%3 of %4 laid</translation>
    </message>
    <message>
        <source>На %1 подходит только %2</source>
        <translation>Only %2 fits on %1</translation>
    </message>
    <message>
        <source>%1 подходит только на %2</source>
        <translation>%1 fits only on %2</translation>
    </message>
    <message>
        <source>%1 не может лежать на %2: соседу %3 не останется пары</source>
        <translation>%1 cannot lie on %2: the neighbour %3 would have no partner left</translation>
    </message>
    <message>
        <source>Клетки %1 и %2 делят %3 и %4</source>
        <translation>Cells %1 and %2 share %3 and %4</translation>
    </message>
    <message>
        <source>Клетки %1, %2 и %3 делят %4, %5 и %6</source>
        <translation>Cells %1, %2 and %3 share %4, %5 and %6</translation>
    </message>
    <message>
        <source>%1 не может лежать на %2: соседям %3 не хватит разных пар</source>
        <translation>%1 cannot lie on %2: the neighbours %3 would not all get different partners</translation>
    </message>
    <message>
        <source>Если положить %1 на %2, позицию не завершить</source>
        <translation>If %1 is laid on %2, the position cannot be completed</translation>
    </message>
    <message>
        <source>Смотрю на ход вперёд…</source>
        <translation>Looking one move ahead…</translation>
    </message>
    <message>
        <source>Рассуждением дальше не продвинуться: здесь нужен выбор</source>
        <translation>Reasoning gets no further: a choice is needed here</translation>
    </message>
    <message>
        <source>Позицию уже не завершить: на %1 не подходит ни одна фишка</source>
        <translation>The position can no longer be completed: no chip fits on %1</translation>
    </message>
    <message>
        <source>Позицию уже не завершить: фишкам %1 нет места</source>
        <translation>The position can no longer be completed: chips %1 have no place</translation>
    </message>
    <message>
        <source>Задача дня</source>
        <translation>Puzzle of the day</translation>
    </message>
    <message>
        <source>Следующий шаг</source>
        <translation>Next step</translation>
    </message>
    <message>
        <source>Проверка… %1 с</source>
        <translation>Checking… %1 s</translation>
    </message>
    <message>
        <source>Отменено: пометка %1 на %2</source>
        <translation>Undone: mark of %1 on %2</translation>
    </message>
    <message>
        <source>Повторено: пометка %1 на %2</source>
        <translation>Redone: mark of %1 on %2</translation>
    </message>
    <message>
        <source>Позиция изменена и не записана. Записать её, прежде чем начать задачу заново?</source>
        <translation>The position has been changed and not saved. Save it before starting the puzzle again?</translation>
    </message>
    <message>
        <source>Поздравляем! Доска заполнена без подсказок.

Время: %1
Ходов: %2
Отмен: %3</source>
        <translation>Congratulations! The board is full, with no aid.

Time: %1
Moves: %2
Undos: %3</translation>
    </message>
    <message>
        <source>Начать задачу заново</source>
        <translation>Restart the puzzle</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Поиск решения прерван: не хватило ресурсов компьютера</source>
        <translation>The search for a solution broke off: the computer ran short of resources</translation>
    </message>
    <message>
        <source>Оценка прервана: не хватило ресурсов компьютера</source>
        <translation>The evaluation broke off: the computer ran short of resources</translation>
    </message>
    <message>
        <source>Игру прошлого раза не прочесть: файл отложен как %1</source>
        <translation>The game of the last run could not be read: its file was set aside as %1</translation>
    </message>
    <message>
        <source>Игра уже идёт в другом окне: эта не запоминается</source>
        <translation>A game is already going on in another window: this one is not kept</translation>
    </message>
    <message numerus="yes">
        <source>Задач дня решено: %1, подряд: %n дней</source>
        <translation>
            <numerusform>Daily puzzles solved: %1, current run: %n day</numerusform>
            <numerusform>Daily puzzles solved: %1, current run: %n days</numerusform>
        </translation>
    </message>
    <message>
        <source>Пометка неверна: %1 может лежать на %2</source>
        <translation>Wrong mark: %1 can lie on %2</translation>
    </message>
    <message>
        <source>Проверяю пометки…</source>
        <translation>Checking the marks…</translation>
    </message>
</context>
<context>
    <name>GameCommandLine</name>
    <message>
        <source>Показать эту справку.</source>
        <translation>Show this help.</translation>
    </message>
    <message>
        <source>Показать версию.</source>
        <translation>Show the version.</translation>
    </message>
    <message>
        <source>Язык интерфейса на этот запуск: %1.</source>
        <translation>The interface&apos;s language for this run: %1.</translation>
    </message>
    <message>
        <source>Вывести путь к файлу инструкции, который покажет окно помощи.</source>
        <translation>Print the path of the instructions file that the help window shows.</translation>
    </message>
    <message>
        <source>Квадрилон: разложите 64 фишки на доске 8 на 8 так, чтобы соседние были схожи.</source>
        <translation>Kvadrilon: lay 64 chips on an 8 by 8 board, each next to its kin.</translation>
    </message>
    <message>
        <source>файл.pos</source>
        <translation>file.pos</translation>
    </message>
    <message>
        <source>Позиционный файл, открываемый при запуске.</source>
        <translation>A position file to open at start.</translation>
    </message>
    <message>
        <source>[файл.pos]</source>
        <translation>[file.pos]</translation>
    </message>
    <message>
        <source>Справка: kvadrilon --help</source>
        <translation>Help: kvadrilon --help</translation>
    </message>
    <message>
        <source>файл %1 не найден</source>
        <translation>no %1 found</translation>
    </message>
    <message>
        <source>--lang: язык %1, а не «%2»</source>
        <translation>--lang: %1, not “%2”</translation>
    </message>
    <message>
        <source>открыть можно только один файл, а не %1</source>
        <translation>only one file can be opened, not %1</translation>
    </message>
</context>
<context>
    <name>NewPuzzle</name>
    <message>
        <source>Новая задача</source>
        <translation>New puzzle</translation>
    </message>
    <message>
        <source>Лёгкая</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>Средняя</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Трудная</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>Другой номер</source>
        <translation>Another number</translation>
    </message>
    <message>
        <source>Тип соседства:</source>
        <translation>Neighbourhood type:</translation>
    </message>
    <message>
        <source>Сложность:</source>
        <translation>Difficulty:</translation>
    </message>
    <message>
        <source>Номер задачи:</source>
        <translation>Puzzle number:</translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Мастер</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>У типа 8 нет уровня «Мастер»: его задачи решаются без хода вперёд.</source>
        <translation>Type 8 has no “Expert” level: its puzzles are solved without looking a move ahead.</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Тип</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>Начато</source>
        <translation>Started</translation>
    </message>
    <message>
        <source>Завершено</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>Лучшее время</source>
        <translation>Best time</translation>
    </message>
    <message>
        <source>Меньше подсказок</source>
        <translation>Fewest hints</translation>
    </message>
    <message>
        <source>Меньше отмен</source>
        <translation>Fewest undos</translation>
    </message>
    <message>
        <source>Свободная игра</source>
        <translation>Free game</translation>
    </message>
    <message>
        <source>Лёгкая</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>Средняя</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Трудная</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Сбросить</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Сбросить всю статистику?</source>
        <translation>Reset all the statistics?</translation>
    </message>
    <message>
        <source>Мастер</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Без подсказок</source>
        <translation>Clean</translation>
    </message>
    <message>
        <source>Лучшее без подсказок</source>
        <translation>Best clean time</translation>
    </message>
    <message>
        <source>Уровень</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Номер</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Подсказок</source>
        <translation>Hints</translation>
    </message>
    <message>
        <source>Открыть задачу</source>
        <translation>Open the puzzle</translation>
    </message>
    <message>
        <source>Решённых задач пока нет</source>
        <translation>No puzzle solved yet</translation>
    </message>
    <message>
        <source>Решённые задачи, последняя первой:</source>
        <translation>Puzzles solved, the latest first:</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Файл %1 не существует.
Создать его?</source>
        <translation>The file %1 does not exist.
Create it?</translation>
    </message>
    <message>
        <source>Неизвестная ошибка</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Квадрилон</source>
        <translation>Kvadrilon</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Позиция из файла «%1» не загружена: %2</source>
        <translation>The position in “%1” was not loaded: %2</translation>
    </message>
    <message>
        <source>Игра из файла «%1» не продолжена: %2</source>
        <translation>The game in “%1” was not resumed: %2</translation>
    </message>
    <message>
        <source>Игра не запомнена в файле «%1»: %2</source>
        <translation>The game could not be kept in “%1”: %2</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Время игры остановлено, доски скрыты.</source>
        <translation>The game&apos;s clock is stopped and the boards are hidden.</translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation>Go on</translation>
    </message>
    <message>
        <source>Игра уже идёт в другом окне, она запоминается там; в этом окне игра не запоминается</source>
        <translation>A game is already going on in another window and is kept there; the game of this window is not kept</translation>
    </message>
    <message>
        <source>; файл не отложен, и игра этого окна не запоминается</source>
        <translation>; the file could not be set aside, and the game of this window is not kept</translation>
    </message>
    <message>
        <source>; файл отложен как «%1»</source>
        <translation>; the file was set aside as “%1”</translation>
    </message>
    <message>
        <source>Файл «%1» отложен как «%2»: игра в нём не прочитана</source>
        <translation>The file “%1” was set aside as “%2”: the game in it was not read</translation>
    </message>
    <message>
        <source>Система разрешает не больше %1 процессов и потоков, а игре их нужно не меньше %2: игра не запущена</source>
        <translation>The system allows at most %1 processes and threads, and the game needs at least %2: the game was not started</translation>
    </message>
    <message>
        <source>Не хватило памяти компьютера</source>
        <translation>The computer ran out of memory</translation>
    </message>
</context>
</TS>
