<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>Animation</name>
    <message>
        <source>шаги %1–%2 из %3</source>
        <translation>steps %1–%2 of %3</translation>
    </message>
    <message>
        <source>шаг %1 из %2</source>
        <translation>step %1 of %2</translation>
    </message>
    <message>
        <source>%1, блок %2 из %3, %4</source>
        <translation>%1, block %2 of %3, %4</translation>
    </message>
    <message>
        <source>Текст: %1</source>
        <translation>Text: %1</translation>
    </message>
    <message>
        <source>Результат: %1</source>
        <translation>Result: %1</translation>
    </message>
    <message>
        <source>имя файла пусто</source>
        <translation>the file name is empty</translation>
    </message>
    <message>
        <source>Криптограмма: %1</source>
        <translation>Cryptogram: %1</translation>
    </message>
</context>
<context>
    <name>BreakByHand</name>
    <message>
        <source>Взломать вручную</source>
        <translation>Break by hand</translation>
    </message>
    <message>
        <source>Взломать вручную: двигать столбцы криптограммы, пока строки не прочтутся (Ctrl+B)</source>
        <translation>Break by hand: move the cryptogram&apos;s columns until the rows read (Ctrl+B)</translation>
    </message>
    <message>
        <source>Подсказка</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Выберите клетку столбца, который нужно сдвинуть</source>
        <translation>Choose a cell of the column to move</translation>
    </message>
    <message>
        <source>Ход отменён</source>
        <translation>Move undone</translation>
    </message>
    <message>
        <source>Отменять нечего</source>
        <translation>Nothing to undo</translation>
    </message>
    <message>
        <source>Ход повторён</source>
        <translation>Move redone</translation>
    </message>
    <message>
        <source>Повторять нечего</source>
        <translation>Nothing to redo</translation>
    </message>
    <message>
        <source> — взлом вручную: ходов %1, подсказок %2</source>
        <translation> — breaking by hand: moves %1, hints %2</translation>
    </message>
    <message>
        <source>Взломать вручную можно, когда работа или подбор ключа закончены</source>
        <translation>Breaking by hand waits until the run or the key&apos;s search has ended</translation>
    </message>
    <message>
        <source>Взламывать нечего: криптограмма пуста</source>
        <translation>Nothing to break: the cryptogram is empty</translation>
    </message>
    <message>
        <source>Взламывать нечего: «Ключ криптограммы» вписан — нажмите «Расшифровать»</source>
        <translation>Nothing to break: “Cryptogram&apos;s key” is filled in — press “Decrypt”</translation>
    </message>
    <message>
        <source>Взламывать нечего: криптограмма короче таблицы 2 × 2</source>
        <translation>Nothing to break: the cryptogram is shorter than a 2 × 2 table</translation>
    </message>
    <message>
        <source>Выбирается сторона таблицы…</source>
        <translation>Choosing the table&apos;s side…</translation>
    </message>
    <message>
        <source>Двигайте столбцы: Ctrl+Shift+← и → или мышью за клетку ключа. %1, чем ближе к нулю, тем лучше</source>
        <translation>Move the columns: Ctrl+Shift+← and →, or drag a key cell with the mouse. %1, the nearer to zero the better</translation>
    </message>
    <message>
        <source>Столбец «%1» — на месте %2</source>
        <translation>Column “%1” is at place %2</translation>
    </message>
    <message>
        <source>, и строка «%1» — тоже: один ключ упорядочил и столбцы, и строки</source>
        <translation>, and so is row “%1”: one key ordered both the columns and the rows</translation>
    </message>
    <message>
        <source>Сумма стыков: %1 бит</source>
        <translation>Contacts in all: %1 bits</translation>
    </message>
    <message>
        <source>Выберите клетку столбца, для которого нужна подсказка</source>
        <translation>Choose a cell of the column to give a hint for</translation>
    </message>
    <message>
        <source>Подсказка: слева от «%1» лучше всего встаёт «%2» (стык %3 бит), справа — «%4» (стык %5 бит)</source>
        <translation>Hint: “%2” fits best left of “%1” (contact %3 bits), “%4” right of it (contact %5 bits)</translation>
    </message>
    <message>
        <source>Взломано: строки читаются. Ходов: %1, подсказок: %2. Ключ %3 — в «Ключе криптограммы»; нажмите «Расшифровать»</source>
        <translation>Broken: the rows read. Moves: %1, hints: %2. The key %3 is in “Cryptogram&apos;s key”; press “Decrypt”</translation>
    </message>
    <message>
        <source>Взлом вручную оставлен: таблица и поля — как были</source>
        <translation>Breaking by hand left: the table and the fields are as they were</translation>
    </message>
    <message>
        <source>Таблица %1 × %1 больше криптограммы</source>
        <translation>A %1 × %1 table is larger than the cryptogram</translation>
    </message>
    <message>
        <source>Таблица %1 × %1. </source>
        <translation>Table %1 × %1. </translation>
    </message>
    <message>
        <source>Подождите: сторона таблицы ещё выбирается</source>
        <translation>Wait: the table&apos;s side is still being chosen</translation>
    </message>
</context>
<context>
    <name>ContactMarks</name>
    <message>
        <source>лучший сосед</source>
        <translation>best neighbour</translation>
    </message>
    <message>
        <source>слабый</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>обычный</source>
        <translation>ordinary</translation>
    </message>
    <message>
        <source>«%1» и «%2»: %3 бит, %4</source>
        <translation>“%1” and “%2”: %3 bits, %4</translation>
    </message>
    <message>
        <source>Стыки столбцов: %1; сумма %2 бит</source>
        <translation>Contacts of the columns: %1; in all %2 bits</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>такого файла нет</source>
        <translation>there is no such file</translation>
    </message>
    <message>
        <source>нет такой папки</source>
        <translation>there is no such folder</translation>
    </message>
    <message>
        <source>на его пути стоит файл, а не папка</source>
        <translation>a file stands on its path where a folder should be</translation>
    </message>
    <message>
        <source>нет доступа</source>
        <translation>access is denied</translation>
    </message>
    <message>
        <source>диск только для чтения</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>на диске нет места</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>квота диска исчерпана</source>
        <translation>the disk quota is used up</translation>
    </message>
    <message>
        <source>файл стал бы слишком большим</source>
        <translation>the file would grow too large</translation>
    </message>
    <message>
        <source>система не принимает такое имя</source>
        <translation>the system takes no such name</translation>
    </message>
    <message>
        <source>имя слишком длинное</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>это папка</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>это имя уже занято</source>
        <translation>the name is taken already</translation>
    </message>
    <message>
        <source>файл занят другой программой</source>
        <translation>another program is using the file</translation>
    </message>
    <message>
        <source>канал закрыт с читающей стороны</source>
        <translation>the pipe is closed at its reading end</translation>
    </message>
    <message>
        <source>устройства нет</source>
        <translation>there is no such device</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>файл защищён от записи</source>
        <translation>the file is write-protected</translation>
    </message>
</context>
<context>
    <name>GridModel</name>
    <message>
        <source>пусто</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>столбец ключа</source>
        <translation>key column</translation>
    </message>
    <message>
        <source>столбец %1</source>
        <translation>column %1</translation>
    </message>
    <message>
        <source>строка ключа</source>
        <translation>key row</translation>
    </message>
    <message>
        <source>строка %1</source>
        <translation>row %1</translation>
    </message>
</context>
<context>
    <name>Handout</name>
    <message>
        <source>Текст: %1</source>
        <translation>Text: %1</translation>
    </message>
    <message>
        <source>Результат:</source>
        <translation>Result:</translation>
    </message>
    <message>
        <source>Блок %1 из %2</source>
        <translation>Block %1 of %2</translation>
    </message>
    <message>
        <source>Шаги %1–%2.</source>
        <translation>Steps %1–%2.</translation>
    </message>
    <message>
        <source>Шаг %1.</source>
        <translation>Step %1.</translation>
    </message>
    <message>
        <source>имя файла пусто</source>
        <translation>the file name is empty</translation>
    </message>
    <message>
        <source>Криптограмма: %1</source>
        <translation>Cryptogram: %1</translation>
    </message>
</context>
<context>
    <name>KeySearch</name>
    <message>
        <source>Подобрать ключ…</source>
        <translation>Find the key…</translation>
    </message>
    <message>
        <source>Подбирается ключ: каждый порядок знаков ключа читается как текст</source>
        <translation>Finding the key: every order of the key&apos;s characters is read as text</translation>
    </message>
    <message>
        <source>Ключ длиной %1 из 10: проверено %2 порядков из %3</source>
        <translation>A key of length %1 of 10: %2 orders of %3 checked</translation>
    </message>
    <message>
        <source>Таблицы без ключа: проверено %1 из %2</source>
        <translation>Tables without a key: %1 of %2 checked</translation>
    </message>
    <message>
        <source>Подбор ключа остановлен</source>
        <translation>The search for the key was stopped</translation>
    </message>
    <message>
        <source>Ключ не подобрать: криптограмма пуста</source>
        <translation>No key to find: the cryptogram is empty</translation>
    </message>
    <message>
        <source> Уверенности нет: другие варианты читаются почти так же.</source>
        <translation> It is not certain: other candidates read almost as well.</translation>
    </message>
    <message>
        <source>Ключа нет: таблица %1 × %2 (ширина × высота).</source>
        <translation>No key: a table %1 × %2 (width × height).</translation>
    </message>
    <message>
        <source>
Расшифровать криптограмму?</source>
        <translation>
Decrypt the cryptogram?</translation>
    </message>
    <message>
        <source>Ключ уже подбирается</source>
        <translation>A key is being searched for already</translation>
    </message>
    <message>
        <source>Ключ не подобрать, пока идёт %1</source>
        <translation>No key to find while the %1 goes on</translation>
    </message>
    <message>
        <source>Ключ не подобрать: «Ключ криптограммы» уже вписан</source>
        <translation>No key to find: “Cryptogram&apos;s key” is filled in already</translation>
    </message>
    <message>
        <source>Криптограмма кончается переводом строки, а шифрование его не пишет.</source>
        <translation>The cryptogram ends with a line break, which an encryption never writes.</translation>
    </message>
    <message>
        <source>В криптограмме есть пробелы, а шифрование их не пишет.</source>
        <translation>The cryptogram holds spaces, which an encryption never writes.</translation>
    </message>
    <message>
        <source>
Убрать лишнее и подобрать ключ без него?</source>
        <translation>
Take them out and find the key without them?</translation>
    </message>
    <message>
        <source>Подобран ключ %1: в нём важен лишь порядок знаков. Таблица %2 × %2.</source>
        <translation>The key found is %1: only the order of its characters matters. The table is %2 × %2.</translation>
    </message>
    <message>
        <source> Её размер не задать: таблицу держит «Ключ» %1 — очистите его.</source>
        <translation> Its size cannot be set: “Key” %1 holds the table; clear it.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Масштаб %1 %</source>
        <translation>Zoom %1 %</translation>
    </message>
    <message>
        <source>© 2026 Разработчики «Тарвелина»</source>
        <translation>© 2026 The Tarvelin developers</translation>
    </message>
    <message>
        <source>Версия %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Перейти на сайт разработчика</source>
        <translation>Go to the developers&apos; site</translation>
    </message>
    <message>
        <source>Открыть описание программы</source>
        <translation>Open the program&apos;s description</translation>
    </message>
    <message>
        <source>Исходный текст</source>
        <translation>Source text</translation>
    </message>
    <message>
        <source>Ключ (?)</source>
        <translation>Key (?)</translation>
    </message>
    <message>
        <source>Шаг назад</source>
        <translation>Step back</translation>
    </message>
    <message>
        <source>Alt+←</source>
        <translation>Alt+←</translation>
    </message>
    <message>
        <source>Шаг вперёд</source>
        <translation>Step forward</translation>
    </message>
    <message>
        <source>Alt+→</source>
        <translation>Alt+→</translation>
    </message>
    <message>
        <source>Зашифрованный текст (криптограмма)</source>
        <translation>Encrypted text (cryptogram)</translation>
    </message>
    <message>
        <source>Ключ криптограммы</source>
        <translation>Cryptogram&apos;s key</translation>
    </message>
    <message>
        <source>Шифровать</source>
        <translation>Encrypt</translation>
    </message>
    <message>
        <source>Расшифровать</source>
        <translation>Decrypt</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Введите любые неповторяющиеся символы, которые упоминались в исходном тексте</source>
        <translation>Type any characters that do not repeat, ones that occur in the source text</translation>
    </message>
    <message>
        <source>Ширина матрицы</source>
        <translation>Table width</translation>
    </message>
    <message>
        <source>Высота матрицы</source>
        <translation>Table height</translation>
    </message>
    <message>
        <source>Скорость анимации</source>
        <translation>Animation speed</translation>
    </message>
    <message>
        <source>Ключ</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Матрица</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Ширина матрицы (%1)</source>
        <translation>Table width (%1)</translation>
    </message>
    <message>
        <source>Высота матрицы (%1)</source>
        <translation>Table height (%1)</translation>
    </message>
    <message>
        <source>Скорость анимации (%1)</source>
        <translation>Animation speed (%1)</translation>
    </message>
    <message>
        <source>введено %1</source>
        <translation>%1 entered</translation>
    </message>
    <message>
        <source>Ключ — не длиннее %1 знаков: вставлено %2 из %3, таблица %1 × %1</source>
        <translation>A key is at most %1 characters long: %2 of %3 pasted, the table is %1 × %1</translation>
    </message>
    <message>
        <source>Таблица %1 × %1: её сторона — длина ключа</source>
        <translation>The table is %1 × %1: its side is the key&apos;s length</translation>
    </message>
    <message>
        <source>Проверь себя</source>
        <translation>Test yourself</translation>
    </message>
    <message>
        <source>от %1 до %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>Меню таблицы — Shift+F10: раздаточный материал, подбор ключа (Ctrl+K), «Проверь себя» (Ctrl+T)</source>
        <translation>Table menu — Shift+F10: handouts, finding the key (Ctrl+K), “Test yourself” (Ctrl+T)</translation>
    </message>
</context>
<context>
    <name>Misconception</name>
    <message>
        <source>«ё» по коду стоит после «я»</source>
        <translation>“ё” comes after “я” by its code</translation>
    </message>
    <message>
        <source>«Ё» по коду стоит перед «А»</source>
        <translation>“Ё” comes before “А” by its code</translation>
    </message>
    <message>
        <source>цифры по коду идут раньше букв</source>
        <translation>digits come before letters by their codes</translation>
    </message>
    <message>
        <source>латинские буквы по коду идут раньше русских</source>
        <translation>Latin letters come before Russian ones by their codes</translation>
    </message>
    <message>
        <source>заглавные буквы по коду идут раньше строчных</source>
        <translation>capitals come before small letters by their codes</translation>
    </message>
    <message>
        <source>по кодам знаки идут не так, как в словаре</source>
        <translation>the codes order the characters unlike a dictionary</translation>
    </message>
    <message>
        <source>столбец под %1</source>
        <translation>the column under %1</translation>
    </message>
    <message>
        <source>строку с %1</source>
        <translation>the row with %1</translation>
    </message>
    <message>
        <source>строка с %1</source>
        <translation>the row with %1</translation>
    </message>
    <message>
        <source>Это ключ, а не таблица; это не ответ.</source>
        <translation>This is the key, not the table; it is no answer.</translation>
    </message>
    <message>
        <source>На месте %1 уже стоит то, что должно; это не ответ: выберите среди мест %2–%3.</source>
        <translation>Place %1 already holds its own line; it is no answer: choose among places %2–%3.</translation>
    </message>
    <message>
        <source>Вы взяли ключ в порядке записи: %1 — %2-й знак ключа, как он записан; а места даёт порядок знаков по кодам: на место %2 встаёт %3.</source>
        <translation>You took the key as it is written: %1 is key character no. %2 as written; but the places come from the characters’ order by code: to place %2 goes %3.</translation>
    </message>
    <message>
        <source>Вы взяли упорядоченный ключ: %1 — %2-й по порядку знак ключа; а место даёт ключ, как он записан: на место %2 возвращается %3.</source>
        <translation>You took the sorted key: %1 is no. %2 in the key’s order; but the place comes from the key as written: to place %2 returns %3.</translation>
    </message>
    <message>
        <source>Вы упорядочили ключ как в словаре, а знаки ключа идут по кодам: %1. На место %2 встаёт %3.</source>
        <translation>You sorted the key as a dictionary does, but the key’s characters go by their codes: %1. To place %2 goes %3.</translation>
    </message>
    <message>
        <source>Вы выбрали место, куда уйдёт %1 с места %2; а спрашивается, что придёт на место %2: %3.</source>
        <translation>You chose where %1 from place %2 will go; the question is what comes to place %2: %3.</translation>
    </message>
    <message>
        <source>Вы выбрали %1: %2 — %3-й по порядку знак ключа, а на место %4 встаёт %5, %4-й.</source>
        <translation>You chose %1: %2 is no. %3 in the key’s order, and to place %4 goes %5, no. %4.</translation>
    </message>
    <message>
        <source>Вы выбрали %1: %2 — %3-й знак ключа, а на место %4 возвращается %5, %4-й знак ключа.</source>
        <translation>You chose %1: %2 is key character no. %3, and to place %4 returns %5, key character no. %4.</translation>
    </message>
    <message>
        <source>Это клетка ключа, а не таблицы; это не ответ.</source>
        <translation>This is a cell of the key, not of the table; it is no answer.</translation>
    </message>
    <message>
        <source>Эта клетка пуста: её буква уже прочитана; это не ответ.</source>
        <translation>This cell is empty: its letter has been read; it is no answer.</translation>
    </message>
    <message>
        <source>Эта клетка пуста; это не ответ.</source>
        <translation>This cell is empty; it is no answer.</translation>
    </message>
    <message>
        <source>В этой клетке уже есть буква; это не ответ.</source>
        <translation>This cell already holds a letter; it is no answer.</translation>
    </message>
    <message>
        <source>Вы выбрали клетку справа от прочитанной, как при чтении по строкам; криптограмма читается по столбцам: сверху вниз, столбец за столбцом.</source>
        <translation>You chose the cell right of the one read, as if reading by rows; the cryptogram is read by columns: top to bottom, column after column.</translation>
    </message>
    <message>
        <source>Вы выбрали клетку справа от записанной, как при записи по строкам; криптограмма записывается по столбцам: сверху вниз, столбец за столбцом.</source>
        <translation>You chose the cell right of the one written, as if writing by rows; the cryptogram is written by columns: top to bottom, column after column.</translation>
    </message>
    <message>
        <source>Вы выбрали %1: до перестановки строк она стояла в строке %2, но строки уже переставлены, и в строке %2 теперь %3.</source>
        <translation>You chose %1: it stood in row %2 before the rows moved, but the rows have moved, and row %2 now holds %3.</translation>
    </message>
    <message>
        <source>Вы выбрали пустую клетку: строка %1, столбец %2.</source>
        <translation>You chose an empty cell: row %1, column %2.</translation>
    </message>
    <message>
        <source>Вы выбрали %1: строка %2, столбец %3.</source>
        <translation>You chose %1: row %2, column %3.</translation>
    </message>
    <message>
        <source>ключ в порядке записи вместо порядка по кодам</source>
        <translation>the key as written instead of in code order</translation>
    </message>
    <message>
        <source>ключ по алфавиту, а не по кодам знаков</source>
        <translation>the key in dictionary order, not by the characters’ codes</translation>
    </message>
    <message>
        <source>куда уйдёт линия, вместо того, что придёт на место</source>
        <translation>where a line goes, instead of what comes to the place</translation>
    </message>
    <message>
        <source>чтение по строкам вместо столбцов</source>
        <translation>reading by rows instead of columns</translation>
    </message>
    <message>
        <source>забытая перестановка строк</source>
        <translation>the rows’ move forgotten</translation>
    </message>
    <message>
        <source>запись криптограммы по строкам вместо столбцов</source>
        <translation>the cryptogram written by rows instead of columns</translation>
    </message>
</context>
<context>
    <name>Narration</name>
    <message>
        <source>первым</source>
        <translation>first</translation>
    </message>
    <message>
        <source>вторым</source>
        <translation>second</translation>
    </message>
    <message>
        <source>третьим</source>
        <translation>third</translation>
    </message>
    <message>
        <source>четвёртым</source>
        <translation>fourth</translation>
    </message>
    <message>
        <source>пятым</source>
        <translation>fifth</translation>
    </message>
    <message>
        <source>шестым</source>
        <translation>sixth</translation>
    </message>
    <message>
        <source>седьмым</source>
        <translation>seventh</translation>
    </message>
    <message>
        <source>восьмым</source>
        <translation>eighth</translation>
    </message>
    <message>
        <source>девятым</source>
        <translation>ninth</translation>
    </message>
    <message>
        <source>десятым</source>
        <translation>tenth</translation>
    </message>
    <message>
        <source>первой</source>
        <translation>first</translation>
    </message>
    <message>
        <source>второй</source>
        <translation>second</translation>
    </message>
    <message>
        <source>третьей</source>
        <translation>third</translation>
    </message>
    <message>
        <source>четвёртой</source>
        <translation>fourth</translation>
    </message>
    <message>
        <source>пятой</source>
        <translation>fifth</translation>
    </message>
    <message>
        <source>шестой</source>
        <translation>sixth</translation>
    </message>
    <message>
        <source>седьмой</source>
        <translation>seventh</translation>
    </message>
    <message>
        <source>восьмой</source>
        <translation>eighth</translation>
    </message>
    <message>
        <source>девятой</source>
        <translation>ninth</translation>
    </message>
    <message>
        <source>десятой</source>
        <translation>tenth</translation>
    </message>
    <message>
        <source>первый</source>
        <translation>first</translation>
    </message>
    <message>
        <source>третий</source>
        <translation>third</translation>
    </message>
    <message>
        <source>четвёртый</source>
        <translation>fourth</translation>
    </message>
    <message>
        <source>пятый</source>
        <translation>fifth</translation>
    </message>
    <message>
        <source>девятый</source>
        <translation>ninth</translation>
    </message>
    <message>
        <source>десятый</source>
        <translation>tenth</translation>
    </message>
    <message>
        <source>пробел</source>
        <translation>space</translation>
    </message>
    <message>
        <source>%1 — %2 по порядку знак ключа</source>
        <translation>%1, the key&apos;s %2 character in order</translation>
    </message>
    <message>
        <source>%1 — %2 знак ключа</source>
        <translation>%1, the key&apos;s %2 character</translation>
    </message>
    <message>
        <source>На место %1 вернётся строка, стоявшая %2: %3 — %4 по порядку знак ключа и %5 в ключе</source>
        <translation>The row that stood %2 will go back to place %1: %3 is the key&apos;s %4 character in order and its %5 character</translation>
    </message>
    <message>
        <source>На место %1 встанет строка, стоявшая %2: справа от неё %3</source>
        <translation>The row that stood %2 will take place %1: beside it %3</translation>
    </message>
    <message>
        <source>На место %1 вернётся строка, стоявшая %2: справа от неё %3</source>
        <translation>The row that stood %2 will go back to place %1: beside it %3</translation>
    </message>
    <message>
        <source>На место %1 встанет столбец, стоявший %2: под ним %3</source>
        <translation>The column that stood %2 will take place %1: under it %3</translation>
    </message>
    <message>
        <source>На место %1 вернётся столбец, стоявший %2: под ним %3</source>
        <translation>The column that stood %2 will go back to place %1: under it %3</translation>
    </message>
    <message>
        <source>Строка, стоявшая %1, встаёт на место %2</source>
        <translation>The row that stood %1 takes place %2</translation>
    </message>
    <message>
        <source>Строка, стоявшая %1, возвращается на место %2</source>
        <translation>The row that stood %1 goes back to place %2</translation>
    </message>
    <message>
        <source>Столбец, стоявший %1, встаёт на место %2</source>
        <translation>The column that stood %1 takes place %2</translation>
    </message>
    <message>
        <source>Столбец, стоявший %1, возвращается на место %2</source>
        <translation>The column that stood %1 goes back to place %2</translation>
    </message>
    <message>
        <source>%1 — строки 1–%2; ниже всё остаётся на месте</source>
        <translation>%1, rows 1–%2; everything below stays</translation>
    </message>
    <message>
        <source>знак %1</source>
        <translation>character %1</translation>
    </message>
    <message>
        <source>буква %1</source>
        <translation>letter %1</translation>
    </message>
    <message>
        <source>цифра %1</source>
        <translation>digit %1</translation>
    </message>
    <message>
        <source>Текст записан в таблицу по строкам</source>
        <translation>The text is written into the table row by row</translation>
    </message>
    <message>
        <source>Криптограмма записана в таблицу по столбцам</source>
        <translation>The cryptogram is written into the table column by column</translation>
    </message>
    <message>
        <source>Текст записан в таблицу по строкам, ключ — справа от строк и под столбцами</source>
        <translation>The text is written into the table row by row, the key beside the rows and under the columns</translation>
    </message>
    <message>
        <source>Криптограмма записана в таблицу по столбцам, отсортированный ключ — под столбцами и справа от строк</source>
        <translation>The cryptogram is written into the table column by column, the sorted key under the columns and beside the rows</translation>
    </message>
    <message>
        <source>Криптограмма записана в таблицу по столбцам, отсортированный ключ — под столбцами</source>
        <translation>The cryptogram is written into the table column by column, the sorted key under the columns</translation>
    </message>
    <message>
        <source>Строки вернулись на места своих знаков в ключе</source>
        <translation>The rows are back in the places of their characters in the key</translation>
    </message>
    <message>
        <source>Столбцы встали в порядке знаков ключа</source>
        <translation>The columns stand in the order of the key&apos;s characters</translation>
    </message>
    <message>
        <source>Столбцы встали в порядке знаков ключа — строки 1–%1; ниже всё осталось на месте</source>
        <translation>The columns stand in the order of the key&apos;s characters, rows 1–%1; everything below stayed</translation>
    </message>
    <message>
        <source>Строки встали в порядке знаков ключа</source>
        <translation>The rows stand in the order of the key&apos;s characters</translation>
    </message>
    <message>
        <source>Столбцы вернулись на места своих знаков в ключе</source>
        <translation>The columns are back in the places of their characters in the key</translation>
    </message>
    <message>
        <source>Столбцы вернулись на места своих знаков в ключе — строки 1–%1; ниже всё осталось на месте</source>
        <translation>The columns are back in the places of their characters in the key, rows 1–%1; everything below stayed</translation>
    </message>
    <message>
        <source>Криптограмма читается по столбцам в порядке номеров: %1</source>
        <translation>The cryptogram is read column by column in the order of the numbers: %1</translation>
    </message>
    <message>
        <source>Текст читается по строкам в порядке номеров: %1</source>
        <translation>The text is read row by row in the order of the numbers: %1</translation>
    </message>
    <message>
        <source>Введите текст и нажмите «Шифровать» или «Расшифровать»</source>
        <translation>Type a text and press “Encrypt” or “Decrypt”</translation>
    </message>
    <message>
        <source>Готово. Alt+← и Alt+→ листают шаги этой работы</source>
        <translation>Done. Alt+← and Alt+→ go through the steps of this run</translation>
    </message>
    <message>
        <source>В тексте одни пробелы: шифрование убирает их, и шифровать нечего</source>
        <translation>The text is spaces alone: encryption removes them, and nothing is left to encrypt</translation>
    </message>
    <message>
        <source>Блок %1 из %2</source>
        <translation>Block %1 of %2</translation>
    </message>
    <message>
        <source>%1: таблица очищается, текст записывается в неё по строкам</source>
        <translation>%1: the table is emptied, and the text is written into it row by row</translation>
    </message>
    <message>
        <source>%1: таблица очищается, криптограмма записывается в неё по столбцам</source>
        <translation>%1: the table is emptied, and the cryptogram is written into it column by column</translation>
    </message>
    <message>
        <source>%1: текст кончился, случайная буква %2 дополняет таблицу в строке %3, столбце %4</source>
        <translation>%1: the text has ended; the random letter %2 fills the table up in row %3, column %4</translation>
    </message>
    <message>
        <source>%1: %2 записывается в строку %3, столбец %4</source>
        <translation>%1: %2 is written into row %3, column %4</translation>
    </message>
    <message>
        <source>%1: криптограмма кончилась, клетка в столбце %2, строке %3 пуста</source>
        <translation>%1: the cryptogram has ended; the cell in column %2, row %3 is empty</translation>
    </message>
    <message>
        <source>%1: %2 криптограммы записывается в столбец %3, строку %4</source>
        <translation>%1: the cryptogram&apos;s %2 is written into column %3, row %4</translation>
    </message>
    <message>
        <source>Знак %1 ключа, %2, записывается справа от строки %1 и под столбцом %1</source>
        <translation>The key&apos;s character %1, %2, is written beside row %1 and under column %1</translation>
    </message>
    <message>
        <source>Знак %1 отсортированного ключа, %2, записывается под столбцом %1 и справа от строки %1</source>
        <translation>The sorted key&apos;s character %1, %2, is written under column %1 and beside row %1</translation>
    </message>
    <message>
        <source>Знак %1 отсортированного ключа, %2, записывается под столбцом %1 и в столбец %3, строку %1</source>
        <translation>The sorted key&apos;s character %1, %2, is written under column %1 and into column %3, row %1</translation>
    </message>
    <message>
        <source>Строка %1 читается слева направо: клетка в столбце %2 пуста</source>
        <translation>Row %1 is read from left to right: the cell in column %2 is empty</translation>
    </message>
    <message>
        <source>Столбец %1 читается сверху вниз и пустеет: %2</source>
        <translation>Column %1 is read from top to bottom and emptied: %2</translation>
    </message>
    <message>
        <source>Строка %1 читается слева направо: %2</source>
        <translation>Row %1 is read from left to right: %2</translation>
    </message>
    <message>
        <source>%1 прочитан, таблица очищается</source>
        <translation>%1 is read; the table is emptied</translation>
    </message>
    <message>
        <source>Строка, стоявшая %1, встаёт на место %2, а строка с места %2 — на её место</source>
        <translation>The row that stood %1 goes to place %2, and the row from place %2 takes its place</translation>
    </message>
    <message>
        <source>Столбец, стоявший %1, встаёт на место %2, а столбец с места %2 — на его место</source>
        <translation>The column that stood %1 goes to place %2, and the column from place %2 takes its place</translation>
    </message>
</context>
<context>
    <name>Paper</name>
    <message>
        <source>Не удаётся записать «%1»: %2.</source>
        <translation>Cannot write “%1”: %2.</translation>
    </message>
    <message>
        <source>Шифрование</source>
        <translation>Encryption</translation>
    </message>
    <message>
        <source>Расшифрование</source>
        <translation>Decryption</translation>
    </message>
    <message>
        <source>ключ %1</source>
        <translation>key %1</translation>
    </message>
    <message>
        <source>без ключа</source>
        <translation>no key</translation>
    </message>
    <message>
        <source>%1, %2, таблица %3 × %4 (ширина × высота)</source>
        <translation>%1, %2, table %3 × %4 (width × height)</translation>
    </message>
    <message>
        <source>Не удаётся записать на стандартный вывод: %1.</source>
        <translation>Cannot write to standard output: %1.</translation>
    </message>
</context>
<context>
    <name>PaperMenu</name>
    <message>
        <source>Сохранить шаги в PDF…</source>
        <translation>Save the steps as PDF…</translation>
    </message>
    <message>
        <source>Сохранить все шаги в PDF…</source>
        <translation>Save every step as PDF…</translation>
    </message>
    <message>
        <source>Сохранить картинки шагов…</source>
        <translation>Save pictures of the steps…</translation>
    </message>
    <message>
        <source>шифрование</source>
        <translation>encryption</translation>
    </message>
    <message>
        <source>расшифрование</source>
        <translation>decryption</translation>
    </message>
    <message>
        <source>Сохранить шаги в PDF</source>
        <translation>Save the steps as PDF</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Документы PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>Папка для картинок шагов</source>
        <translation>Folder for the pictures of the steps</translation>
    </message>
    <message>
        <source>Выбрать</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Раздаточный материал займёт %1 стр. — больше %2. Записать его весь?</source>
        <translation>The handout would take %1 pages, more than %2. Write it all?</translation>
    </message>
    <message>
        <source>В папке «%1» уже есть картинки шагов другой работы. Заменить их?</source>
        <translation>The folder “%1” already holds pictures of another run&apos;s steps. Replace them?</translation>
    </message>
    <message>
        <source>Сохраняется…</source>
        <translation>Saving…</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Сохранить задание…</source>
        <translation>Save as an exercise…</translation>
    </message>
    <message>
        <source>Сохранить задание</source>
        <translation>Save as an exercise</translation>
    </message>
    <message>
        <source>задание</source>
        <translation>exercise</translation>
    </message>
    <message>
        <source>Сохранить анимацию (GIF)…</source>
        <translation>Save an animation (GIF)…</translation>
    </message>
    <message>
        <source>Сохранить анимацию (GIF)</source>
        <translation>Save an animation (GIF)</translation>
    </message>
    <message>
        <source>Анимации GIF (*.gif)</source>
        <translation>GIF animations (*.gif)</translation>
    </message>
    <message>
        <source>В анимации будет кадров: %1 — больше %2. Записать её всю?</source>
        <translation>The animation would take %1 frames, more than %2. Write it all?</translation>
    </message>
    <message>
        <source>Файл ответов «%1» уже есть. Заменить его?</source>
        <translation>The answer file “%1” is already there. Replace it?</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Проверь себя</source>
        <translation>Test yourself</translation>
    </message>
    <message>
        <source>Проверь себя: отвечать на вопрос перед каждым шагом (Ctrl+T)</source>
        <translation>Test yourself: answer a question before each step (Ctrl+T)</translation>
    </message>
    <message>
        <source>, верно %1 из %2</source>
        <translation>, %1 of %2 right</translation>
    </message>
    <message>
        <source>, вопрос</source>
        <translation>, question</translation>
    </message>
    <message>
        <source>Проверка: верно %1 из %2 (%3 %)</source>
        <translation>Check: %1 of %2 right (%3%)</translation>
    </message>
    <message>
        <source>Проверка прервана: верно %1 из %2</source>
        <translation>Check stopped: %1 of %2 right</translation>
    </message>
    <message>
        <source>Проверка: в этом прогоне не о чем было спросить — каждый шаг был единственно возможным</source>
        <translation>Check: this run had nothing to ask — every step was the only one possible</translation>
    </message>
    <message>
        <source>. Чаще всего: %1</source>
        <translation>. Most often: %1</translation>
    </message>
    <message>
        <source>Выберите зелёную клетку или нажмите «Шаг вперёд».</source>
        <translation>Choose a green cell or press “Step forward”.</translation>
    </message>
</context>
<context>
    <name>Printable</name>
    <message>
        <source>«%1»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>‘%1’</translation>
    </message>
</context>
<context>
    <name>Product</name>
    <message>
        <source>Тарвелин</source>
        <translation>Tarvelin</translation>
    </message>
    <message>
        <source>Шифратор «Тарвелин»</source>
        <translation>Tarvelin Cipher</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message>
        <source>Куда будет записана первая буква блока?</source>
        <translation>Where will the block&apos;s first letter be written?</translation>
    </message>
    <message>
        <source>Куда будет записана следующая буква криптограммы?</source>
        <translation>Where will the cryptogram&apos;s next letter be written?</translation>
    </message>
    <message>
        <source>Какая буква будет прочитана следующей?</source>
        <translation>Which letter will be read next?</translation>
    </message>
    <message>
        <source>Какая буква блока будет прочитана первой?</source>
        <translation>Which letter of the block will be read first?</translation>
    </message>
    <message>
        <source>Какой столбец встанет на место %1?</source>
        <translation>Which column goes to place %1?</translation>
    </message>
    <message>
        <source>Какая строка встанет на место %1?</source>
        <translation>Which row goes to place %1?</translation>
    </message>
</context>
<context>
    <name>RunController</name>
    <message>
        <source>Работа остановлена</source>
        <translation>The run is stopped</translation>
    </message>
    <message>
        <source>Работа продолжается</source>
        <translation>The run goes on</translation>
    </message>
    <message>
        <source>Проверь себя: включено</source>
        <translation>Test yourself: on</translation>
    </message>
    <message>
        <source>Проверь себя: выключено</source>
        <translation>Test yourself: off</translation>
    </message>
    <message>
        <source>Сохранено: %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>Стоп</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>шифрование</source>
        <translation>encryption</translation>
    </message>
    <message>
        <source>Исходный текст пуст!
Введите исходный текст</source>
        <translation>The source text is empty!
Type a source text</translation>
    </message>
    <message>
        <source>расшифрование</source>
        <translation>decryption</translation>
    </message>
    <message>
        <source>Зашифрованный текст пустой!
Введите зашифрованный текст</source>
        <translation>The encrypted text is empty!
Type an encrypted text</translation>
    </message>
    <message>
        <source>Ключ длиннее стороны матрицы!
Ключ должен быть не длиннее ширины и высоты матрицы</source>
        <translation>The key is longer than a side of the table!
The key must be no longer than the table&apos;s width and height</translation>
    </message>
    <message>
        <source>Символ ключа повторяется!
Символы ключа не должны повторяться</source>
        <translation>A character of the key repeats!
The key&apos;s characters must not repeat</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source> — подбор ключа, %1 %</source>
        <translation> — finding the key, %1%</translation>
    </message>
    <message>
        <source>, блок %1 из %2</source>
        <translation>, block %1 of %2</translation>
    </message>
    <message>
        <source>, пауза</source>
        <translation>, paused</translation>
    </message>
    <message>
        <source>Сохранение отменено</source>
        <translation>Saving cancelled</translation>
    </message>
    <message>
        <source>Не сохранено: %1</source>
        <translation>Not saved: %1</translation>
    </message>
    <message>
        <source>взлом вручную</source>
        <translation>breaking by hand</translation>
    </message>
</context>
<context>
    <name>StepPictures</name>
    <message>
        <source>В папке «%1» уже есть картинки шагов: выберите другую папку или удалите их.</source>
        <translation>The folder “%1” already holds pictures of steps: choose another folder or remove them.</translation>
    </message>
    <message>
        <source>Картинки шагов не сохранены: ни одной из них в папке не осталось.</source>
        <translation>The step pictures are not saved: none of them is left in the folder.</translation>
    </message>
</context>
<context>
    <name>TextMode</name>
    <message>
        <source>Текст не в UTF-8: байт 0x%1 на смещении %2 (от нуля) не начинает правильную последовательность.</source>
        <translation>The text is not UTF-8: byte 0x%1 at offset %2 (from zero) starts no valid sequence.</translation>
    </message>
    <message>
        <source>Не удаётся прочитать стандартный ввод.</source>
        <translation>Cannot read standard input.</translation>
    </message>
    <message>
        <source>Не удаётся записать текст во временный файл «%1»: %2.</source>
        <translation>Cannot write the text to the temporary file “%1”: %2.</translation>
    </message>
    <message>
        <source>Ни один кандидат не выделяется: лучший читается плохо или другие читаются почти так же, и он может быть неверен.</source>
        <translation>No candidate stands out: the best one reads poorly or others read almost as well, and it may be wrong.</translation>
    </message>
    <message>
        <source> Криптограмма кончается переводом строки, а у вывода encrypt его нет: если он лишний, уберите его.</source>
        <translation> The cryptogram ends in a line break, which the output of encrypt does not have: if it does not belong there, remove it.</translation>
    </message>
    <message>
        <source>Криптограмма больше %1 МиБ: ключ ищется в криптограммах не длиннее.</source>
        <translation>The cryptogram is larger than %1 MiB: keys are searched for in cryptograms no longer than that.</translation>
    </message>
    <message>
        <source>Криптограмма пуста: искать ключ не в чем.</source>
        <translation>The cryptogram is empty: there is nothing to find a key in.</translation>
    </message>
    <message>
        <source>Ключ длины %1 не подходит: в криптограмме %2, а это не целое число блоков %1 × %1.</source>
        <translation>A key of length %1 does not fit: the cryptogram has %2, which is not a whole number of %1 × %1 blocks.</translation>
    </message>
    <message>
        <source>Ключа нет: таблица %1 × %2 (ширина × высота).</source>
        <translation>No key: a %1 × %2 table (width × height).</translation>
    </message>
    <message>
        <source>Ключ «%1» длиннее %2 знаков: таблица не бывает шире и выше.</source>
        <translation>The key “%1” is longer than %2 characters: no table is wider or taller.</translation>
    </message>
    <message>
        <source>Ключ нельзя прочитать: его кодовая единица %1 (от нуля) — половина суррогатной пары без второй половины.</source>
        <translation>The key cannot be read: its code unit %1 (from zero) is half of a surrogate pair without the other half.</translation>
    </message>
    <message>
        <source>Ключ не в UTF-8: байт 0x%1 на смещении %2 (от нуля) не начинает правильную последовательность.</source>
        <translation>The key is not UTF-8: byte 0x%1 at offset %2 (from zero) starts no valid sequence.</translation>
    </message>
    <message>
        <source>Имя PDF-файла пусто: после --pdf нужно имя файла.</source>
        <translation>The PDF file&apos;s name is empty: --pdf needs a file name.</translation>
    </message>
    <message>
        <source>Имя папки пусто: после --png нужна папка для картинок.</source>
        <translation>The folder&apos;s name is empty: --png needs a folder for the pictures.</translation>
    </message>
    <message>
        <source>Параметр --%1 — о PDF: он действует только вместе с --pdf.</source>
        <translation>The option --%1 is about the PDF: it works only together with --pdf.</translation>
    </message>
    <message>
        <source>Ключ «%1» длиннее стороны таблицы: в нём %2, а таблица %3 × %4.</source>
        <translation>The key “%1” is longer than a side of the table: it has %2, and the table is %3 × %4.</translation>
    </message>
    <message>
        <source>В ключе «%1» символ «%2» стоит дважды: символы ключа не повторяются.</source>
        <translation>The character “%2” appears twice in the key “%1”: a key&apos;s characters do not repeat.</translation>
    </message>
    <message>
        <source>В ключе «%1» у символов «%2» и «%3» общая половина суррогатной пары: ключ сравнивается по кодовым единицам UTF-16, и они в нём не повторяются.</source>
        <translation>In the key “%1”, the characters “%2” and “%3” share half of a surrogate pair: a key is compared by UTF-16 code units, and they do not repeat in it.</translation>
    </message>
    <message>
        <source>Язык текста задаётся как ru или en, а не «%1».</source>
        <translation>The text&apos;s language is ru or en, not “%1”.</translation>
    </message>
    <message>
        <source>Язык сообщений задаётся как ru или en, а не «%1».</source>
        <translation>The language of the messages is ru or en, not “%1”.</translation>
    </message>
    <message>
        <source> или </source>
        <translation> or </translation>
    </message>
    <message>
        <source>Шифратор «Тарвелин» в текстовом режиме: шифрует и расшифровывает перестановкой по таблице с ключом и находит ключ криптограммы без него.
Текст читается в UTF-8 из файла или со стандартного ввода, результат пишется на стандартный вывод знак в знак.
findkey пишет первой строкой найденный ключ (пустой, если это таблица без ключа), затем расшифровку. Криптограмма берётся байт в байт: у вывода encrypt нет перевода строки в конце, и лишний меняет её длину.
Коды выхода: 0 — готово, 1 — не удалось записать, 2 — неверный запрос или текст, 3 — ни один ключ findkey не выделяется (лучший всё же напечатан).
Без аргументов программа открывает окно.</source>
        <translation>Tarvelin cipher in text mode: encrypts and decrypts by transposition through a keyed table, and finds a cryptogram&apos;s key without it.
The text is read as UTF-8 from a file or standard input; the result goes to standard output character for character.
findkey writes the key it found on the first line (empty for a table without a key), then the decryption. The cryptogram is taken byte for byte: the output of encrypt has no line break at its end, and an extra one changes its length.
Exit status: 0 done, 1 could not write, 2 bad request or text, 3 no findkey key stands out (the best is printed anyway).
Without arguments the program opens its window.
The padding letters of encryption stay the Cyrillic «а»–«ш» in every language: the cipher does not change with the interface.</translation>
    </message>
    <message>
        <source> Только для %1.</source>
        <translation> For %1 only.</translation>
    </message>
    <message>
        <source>команда</source>
        <translation>command</translation>
    </message>
    <message>
        <source>файл</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Текст в UTF-8; без него или вместо «-» — стандартный ввод.</source>
        <translation>The text, in UTF-8; without it, or for “-”, standard input.</translation>
    </message>
    <message>
        <source>[файл]</source>
        <translation>[file]</translation>
    </message>
    <message>
        <source>зашифровать</source>
        <translation>encrypt</translation>
    </message>
    <message>
        <source>расшифровать</source>
        <translation>decrypt</translation>
    </message>
    <message>
        <source>найти ключ криптограммы и расшифровать её</source>
        <translation>find a cryptogram&apos;s key and decrypt it</translation>
    </message>
    <message>
        <source>ключ</source>
        <translation>key</translation>
    </message>
    <message>
        <source>Ключ: неповторяющиеся символы, не больше стороны таблицы.</source>
        <translation>The key: characters that do not repeat, no more than a side of the table.</translation>
    </message>
    <message>
        <source>Ширина таблицы, от 1 до 10: по умолчанию длина ключа, без ключа 8.</source>
        <translation>The table&apos;s width, 1 to 10: by default the key&apos;s length, 8 without a key.</translation>
    </message>
    <message>
        <source>Высота таблицы, от 1 до 10: по умолчанию длина ключа, без ключа 8.</source>
        <translation>The table&apos;s height, 1 to 10: by default the key&apos;s length, 8 without a key.</translation>
    </message>
    <message>
        <source>Перед результатом описать каждый шаг, по строке на шаг.</source>
        <translation>Before the result, tell every step, a line per step.</translation>
    </message>
    <message>
        <source>В PDF — каждый шаг с его пояснением, а не таблицы блоков.</source>
        <translation>In the PDF, every step with its sentence instead of the blocks&apos; tables.</translation>
    </message>
    <message>
        <source>Наибольшее число страниц PDF, не меньше 1; по умолчанию 50. Раздаточный материал длиннее не пишется.</source>
        <translation>The most pages of the PDF, at least 1; 50 by default. A longer handout is not written.</translation>
    </message>
    <message>
        <source>папка</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>Записать картинки шагов в папку, по файлу PNG на картинку, названному номерами её шагов (строк --steps): step-007.png, step-001-002.png. Папка, где уже есть картинки шагов, не годится.</source>
        <translation>Write the steps&apos; pictures into a folder, a PNG file per picture, named by the numbers of its steps (lines of --steps): step-007.png, step-001-002.png. A folder that already holds step pictures is refused.</translation>
    </message>
    <message>
        <source>Язык сообщений и справки, ru или en; без него — язык системы, как у окна.</source>
        <translation>The language of messages and help, ru or en; without it the system&apos;s, as in the window.</translation>
    </message>
    <message>
        <source>язык</source>
        <translation>language</translation>
    </message>
    <message>
        <source>Язык текста криптограммы, ru или en. Без него каждый кандидат читается на обоих языках.</source>
        <translation>The language of the cryptogram&apos;s text, ru or en. Without it every candidate is read in both.</translation>
    </message>
    <message>
        <source>Искать ключ только этой длины, от 1 до 10; таблицы без ключа тогда не пробуются.</source>
        <translation>Look only for a key of this length, 1 to 10; tables without a key are then not tried.</translation>
    </message>
    <message>
        <source>Вместо расшифровки перечислить K лучших кандидатов, от 1 до 100, по строке на каждого: оценка, ширина, высота, язык и ключ через табуляцию.</source>
        <translation>Instead of the decryption, list the K best candidates, 1 to 100, a line each: score, width, height, language and key, separated by tabs.</translation>
    </message>
    <message>
        <source>Не задана команда: %1.</source>
        <translation>No command given: %1.</translation>
    </message>
    <message>
        <source>Неизвестная команда «%1»: нужна %2.</source>
        <translation>Unknown command “%1”: use %2.</translation>
    </message>
    <message>
        <source>Лишний аргумент «%1»: текст берётся из одного файла.</source>
        <translation>Extra argument “%1”: the text comes from one file.</translation>
    </message>
    <message>
        <source>Параметр --%1 не годится для %2: он только для %3.</source>
        <translation>The option --%1 does not go with %2: it is for %3 only.</translation>
    </message>
    <message>
        <source>Результат нельзя записать в UTF-8: его кодовая единица %1 (от нуля) — половина суррогатной пары без второй половины. Шифр переставляет кодовые единицы UTF-16 и разделяет пары символов вне основной плоскости Юникода, например эмодзи.</source>
        <translation>The result cannot be written as UTF-8: its code unit %1 (from zero) is half of a surrogate pair without the other half. The cipher moves UTF-16 code units and splits the pairs of characters outside Unicode&apos;s basic plane, such as emoji.</translation>
    </message>
    <message>
        <source>Не удаётся прочитать стандартный ввод: он закрыт.</source>
        <translation>Cannot read standard input: it is closed.</translation>
    </message>
    <message>
        <source>Не удаётся прочитать файл «%1»: %2.</source>
        <translation>Cannot read the file “%1”: %2.</translation>
    </message>
    <message>
        <source>Не удаётся создать временный файл для текста в папке «%1»: %2.</source>
        <translation>Cannot create a temporary file for the text in the folder “%1”: %2.</translation>
    </message>
    <message>
        <source>он закрыт</source>
        <translation>it is closed</translation>
    </message>
    <message>
        <source>Не удаётся записать результат на стандартный вывод: %1.</source>
        <translation>Cannot write the result to standard output: %1.</translation>
    </message>
    <message>
        <source>Текст пуст: шифровать нечего.</source>
        <translation>The text is empty: there is nothing to encrypt.</translation>
    </message>
    <message>
        <source>Текст пуст: расшифровывать нечего.</source>
        <translation>The text is empty: there is nothing to decrypt.</translation>
    </message>
    <message>
        <source>В тексте одни пробелы: шифрование их убирает, и шифровать нечего.</source>
        <translation>The text is only spaces: encryption removes them, and there is nothing to encrypt.</translation>
    </message>
    <message>
        <source>Не удаётся прочитать текст.</source>
        <translation>Cannot read the text.</translation>
    </message>
    <message>
        <source> Вывод прерван: записанное до этого — лишь начало результата.</source>
        <translation> The output is cut short: what was written before is only the beginning of the result.</translation>
    </message>
    <message>
        <source>Раздаточный материал занял бы %1, больше предела в %2: чтобы записать его, задайте --max-pages %3.</source>
        <translation>The handout would take %1, more than the limit of %2: to write it, give --max-pages %3.</translation>
    </message>
    <message>
        <source>страницу</source>
        <translation>page</translation>
    </message>
    <message>
        <source>страницы</source>
        <translation>pages</translation>
    </message>
    <message>
        <source>страниц</source>
        <translation>pages</translation>
    </message>
    <message>
        <source>Окну нужен экран, а его нет: не заданы ни DISPLAY, ни WAYLAND_DISPLAY. Текстовому режиму экран не нужен, о нём — tarvelin --help.</source>
        <translation>The window needs a display, and there is none: neither DISPLAY nor WAYLAND_DISPLAY is set. The text mode needs no display: see tarvelin --help.</translation>
    </message>
    <message>
        <source>Текстовый режим работает в консольной программе: наберите «tarvelin» (это tarvelin.com), а не «tarvelin.exe».</source>
        <translation>The text mode works in the console program: type “tarvelin” (that is tarvelin.com), not “tarvelin.exe”.</translation>
    </message>
    <message>
        <source>знак</source>
        <translation>character</translation>
    </message>
    <message>
        <source>знака</source>
        <translation>characters</translation>
    </message>
    <message>
        <source>знаков</source>
        <translation>characters</translation>
    </message>
    <message>
        <source>Задания задаются как encrypt, decrypt или mixed, а не «%1».</source>
        <translation>The tasks are given as encrypt, decrypt or mixed, not “%1”.</translation>
    </message>
    <message>
        <source>Параметры --key и --key-length не задаются вместе: ключ либо дан всем заданиям, либо тянется для каждого.</source>
        <translation>The options --key and --key-length do not go together: either one key is given for every task, or a key is drawn for each.</translation>
    </message>
    <message>
        <source>Ключ длины %1 длиннее стороны таблицы %2 × %3.</source>
        <translation>A key of length %1 is longer than a side of the table %2 × %3.</translation>
    </message>
    <message>
        <source>Не задан лист заданий: нужен --pdf с именем файла.</source>
        <translation>No task sheet is given: --pdf with a file name is needed.</translation>
    </message>
    <message>
        <source>Имя файла ответов пусто: после --answers нужно имя файла.</source>
        <translation>The answers&apos; file name is empty: --answers needs a file name after it.</translation>
    </message>
    <message>
        <source>Задания и ответы — один файл «%1»: ответы записались бы поверх заданий.</source>
        <translation>The tasks and the answers are one file, “%1”: the answers would be written over the tasks.</translation>
    </message>
    <message>
        <source>Текст не в UTF-8: в строке %1 байт 0x%2 на смещении %3 (от нуля) не начинает правильную последовательность.</source>
        <translation>The text is not UTF-8: on line %1 the byte 0x%2 at offset %3 (from zero) starts no valid sequence.</translation>
    </message>
    <message>
        <source>Текст в строке %1 не уместится на странице задания: сократите его.</source>
        <translation>The text on line %1 would not fit on a task&apos;s page: shorten it.</translation>
    </message>
    <message>
        <source>Лист заданий занял бы %1, больше предела в %2: чтобы записать его, задайте --max-pages %3 или меньше вариантов в --variants.</source>
        <translation>The task sheets would take %1, more than the limit of %2: to write them, give --max-pages %3, or fewer variants in --variants.</translation>
    </message>
    <message>
        <source>Ответы заняли бы %1, больше предела в %2: чтобы записать их, задайте --max-pages %3 или меньше вариантов в --variants.</source>
        <translation>The answers would take %1, more than the limit of %2: to write them, give --max-pages %3, or fewer variants in --variants.</translation>
    </message>
    <message>
        <source>Текстов больше %1 МиБ: задания делаются из коротких текстов, по строке на текст.</source>
        <translation>The texts are over %1 MiB: tasks are made of short texts, a line each.</translation>
    </message>
    <message>
        <source>Текстов нет: ни одна строка не дала текста для задания.</source>
        <translation>No texts: no line gave a text for a task.</translation>
    </message>
    <message>
        <source>составить задания для класса, по тексту на строку, с ответами</source>
        <translation>make exercises for a class, a text on each line, with their answers</translation>
    </message>
    <message>
        <source>Зерно букв-заполнителей шифрования, а у exercise — и текстов, ключей и заполнителей заданий: одно зерно даёт одно и то же. Без него зерно берётся от часов.</source>
        <translation>The seed of encryption&apos;s padding letters, and for exercise of the tasks&apos; texts, keys and padding letters too: one seed gives the same. Without it the seed comes from the clock.</translation>
    </message>
    <message>
        <source>Записать раздаточный материал в PDF-файл: заголовок, каждый блок в четырёх таблицах (заполнена, после каждого прохода, прочитана; без ключа — в двух) и результат. У exercise — листы заданий, каждый вариант с новой страницы.</source>
        <translation>Write a handout to a PDF file: a heading, each block in four tables (filled, after each pass, read out; two without a key) and the result. For exercise, the task sheets, each variant on a page of its own.</translation>
    </message>
    <message>
        <source>Какие задания: encrypt — зашифровать текст, decrypt — расшифровать криптограмму, mixed — то и другое по очереди; по умолчанию encrypt.</source>
        <translation>Which tasks: encrypt, to encrypt a text; decrypt, to decrypt a cryptogram; mixed, the two in turn; encrypt by default.</translation>
    </message>
    <message>
        <source>Длина ключей, которые тянутся для заданий, от 1 до 10; без неё и без --key — от 3 до 6.</source>
        <translation>The length of the keys drawn for the tasks, 1 to 10; without it and without --key, 3 to 6.</translation>
    </message>
    <message>
        <source>Число вариантов, от 1 до 200; по умолчанию 1.</source>
        <translation>The number of variants, 1 to 200; 1 by default.</translation>
    </message>
    <message>
        <source>Число заданий в варианте, от 1 до 10; по умолчанию 2.</source>
        <translation>The number of tasks in a variant, 1 to 10; 2 by default.</translation>
    </message>
    <message>
        <source>Записать ответы в PDF-файл: по вариантам и заданиям ответ и таблицы каждого блока, как в раздаточном материале.</source>
        <translation>Write the answers to a PDF file: by variant and task, the answer and each block&apos;s tables, as in the handout.</translation>
    </message>
    <message>
        <source>В криптограмме нет букв языка, на котором читаются кандидаты, а ключ узнаётся только по ним: ни один кандидат не выделяется.</source>
        <translation>The cryptogram has no letters of the language its candidates are read in, and only they tell the key: no candidate stands out.</translation>
    </message>
    <message>
        <source>Кандидатов с разными расшифровками меньше %1 запрошенных: их %2, и перечислены все.</source>
        <translation>There are fewer candidates with distinct decryptions than the %1 asked for: there are %2, and all are listed.</translation>
    </message>
    <message>
        <source>Имя после --%1 не в UTF-8: байт 0x%2 на смещении %3 (от нуля) не начинает правильную последовательность, а PDF, картинки и анимация записываются только под именами в UTF-8.</source>
        <translation>The name after --%1 is not UTF-8: byte 0x%2 at offset %3 (from zero) starts no valid sequence, and the PDF, the pictures and the animation are written only under UTF-8 names.</translation>
    </message>
    <message>
        <source>Имя GIF-файла пусто: после --gif нужно имя файла.</source>
        <translation>The GIF file&apos;s name is empty: --gif needs a file name.</translation>
    </message>
    <message>
        <source>Параметр --%1 — об анимации: он действует только вместе с --gif.</source>
        <translation>The option --%1 is about the animation: it works only together with --gif.</translation>
    </message>
    <message>
        <source>Кадр держится целое число миллисекунд от %1 до %2, а не «%3».</source>
        <translation>A frame is held a whole number of milliseconds from %1 to %2, not “%3”.</translation>
    </message>
    <message>
        <source>Записать прогон анимацией GIF: кадр на каждую картинку шагов, под таблицей предложения шагов; первый кадр — пустая таблица с текстом и ключом, последний, 3 с, — результат.</source>
        <translation>Write the run as an animated GIF: a frame for each picture of the steps, the steps&apos; sentences under the table; the first frame is the empty table with the text and the key, the last, held 3 s, the result.</translation>
    </message>
    <message>
        <source>мс</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Сколько миллисекунд держать кадр шага, от 20 до 60000; по умолчанию — пауза шага при начальной скорости окна.</source>
        <translation>How many milliseconds a step&apos;s frame is held, 20 to 60000; by default the step&apos;s pause at the window&apos;s starting speed.</translation>
    </message>
    <message>
        <source>В GIF — без предложений шагов под таблицей.</source>
        <translation>No steps&apos; sentences under the table in the GIF.</translation>
    </message>
    <message>
        <source>Наибольшее число кадров GIF, не меньше 1; по умолчанию 2000. Анимация длиннее не пишется.</source>
        <translation>The most frames of the GIF, at least 1; 2000 by default. A longer animation is not written.</translation>
    </message>
    <message>
        <source>Анимация заняла бы %1, больше предела в %2: чтобы записать её, задайте --max-frames %3.</source>
        <translation>The animation would take %1, more than the limit of %2: to write it, give --max-frames %3.</translation>
    </message>
    <message>
        <source>кадр</source>
        <translation>frame</translation>
    </message>
    <message>
        <source>кадра</source>
        <translation>frames</translation>
    </message>
    <message>
        <source>кадров</source>
        <translation>frames</translation>
    </message>
    <message>
        <source> Остальное поэтому тоже не сохранено.</source>
        <translation> So nothing else is saved either.</translation>
    </message>
    <message>
        <source> Анимация поэтому не сохранена.</source>
        <translation> So the animation is not saved.</translation>
    </message>
    <message>
        <source> Раздаточный материал и картинки шагов поэтому не сохранены.</source>
        <translation> So neither the handout nor the step pictures are saved.</translation>
    </message>
    <message>
        <source> Раздаточный материал поэтому не сохранён.</source>
        <translation> So the handout is not saved.</translation>
    </message>
    <message>
        <source> Картинки шагов поэтому не сохранены.</source>
        <translation> So the step pictures are not saved.</translation>
    </message>
    <message>
        <source>Использование: %1</source>
        <translation>Usage: %1</translation>
    </message>
    <message>
        <source>Параметры:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>Аргументы:</source>
        <translation>Arguments:</translation>
    </message>
    <message>
        <source>[параметры]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Показать справку по параметрам.</source>
        <translation>Displays help on commandline options.</translation>
    </message>
    <message>
        <source>Показать справку вместе с параметрами Qt для окна.</source>
        <translation>Displays help including Qt&apos;s options for the window.</translation>
    </message>
    <message>
        <source>Показать версию программы.</source>
        <translation>Displays version information.</translation>
    </message>
    <message>
        <source>После «%1» нет значения.</source>
        <translation>Missing value after “%1”.</translation>
    </message>
    <message>
        <source>После «%1» не ждали значения.</source>
        <translation>Unexpected value after “%1”.</translation>
    </message>
    <message>
        <source>платформа</source>
        <translation>platform</translation>
    </message>
    <message>
        <source>Платформа Qt, на которой открывается окно: xcb, wayland, offscreen…</source>
        <translation>The Qt platform the window opens on: xcb, wayland, offscreen…</translation>
    </message>
    <message>
        <source>Папка, где Qt ищет модули платформ.</source>
        <translation>The folder where Qt looks for platform plugins.</translation>
    </message>
    <message>
        <source>тема</source>
        <translation>theme</translation>
    </message>
    <message>
        <source>Тема платформы Qt.</source>
        <translation>The Qt platform&apos;s theme.</translation>
    </message>
    <message>
        <source>модуль</source>
        <translation>plugin</translation>
    </message>
    <message>
        <source>Ещё один модуль ввода Qt.</source>
        <translation>One more Qt input plugin.</translation>
    </message>
    <message>
        <source>геометрия</source>
        <translation>geometry</translation>
    </message>
    <message>
        <source>Размер и место окна, например 900x700+0+0.</source>
        <translation>The window&apos;s size and place, such as 900x700+0+0.</translation>
    </message>
    <message>
        <source>Значок окна.</source>
        <translation>The window&apos;s icon.</translation>
    </message>
    <message>
        <source>заголовок</source>
        <translation>title</translation>
    </message>
    <message>
        <source>Заголовок окна.</source>
        <translation>The window&apos;s title.</translation>
    </message>
    <message>
        <source>сеанс</source>
        <translation>session</translation>
    </message>
    <message>
        <source>Сеанс, который восстанавливает менеджер сеансов.</source>
        <translation>The session that the session manager restores.</translation>
    </message>
    <message>
        <source>экран</source>
        <translation>display</translation>
    </message>
    <message>
        <source>Экран X11, например :0.</source>
        <translation>The X11 display, such as :0.</translation>
    </message>
    <message>
        <source>То же, что -qwindowgeometry, на X11.</source>
        <translation>The same as -qwindowgeometry, on X11.</translation>
    </message>
    <message>
        <source>стиль</source>
        <translation>style</translation>
    </message>
    <message>
        <source>Стиль виджетов Qt; окно программы всё равно рисуется в своём тёмном.</source>
        <translation>The Qt widget style; the program&apos;s window is drawn in its own dark one all the same.</translation>
    </message>
    <message>
        <source>Таблица стилей Qt для окна.</source>
        <translation>A Qt style sheet for the window.</translation>
    </message>
    <message>
        <source>порт</source>
        <translation>port</translation>
    </message>
    <message>
        <source>Отладчик QML; в окне программы QML нет.</source>
        <translation>The QML debugger; the program&apos;s window has no QML.</translation>
    </message>
    <message>
        <source>Окно в раскладке справа налево.</source>
        <translation>The window laid out right to left.</translation>
    </message>
    <message>
        <source>В конце сказать, сколько виджетов было и осталось.</source>
        <translation>At the end, tells how many widgets there were and are left.</translation>
    </message>
    <message>
        <source>Никогда не захватывать мышь и клавиатуру (X11).</source>
        <translation>Never grabs the mouse and the keyboard (X11).</translation>
    </message>
    <message>
        <source>Захватывать их и под отладчиком (X11).</source>
        <translation>Grabs them under a debugger too (X11).</translation>
    </message>
    <message>
        <source>Говорить с X11 синхронно, для отладки.</source>
        <translation>Speaks to X11 synchronously, for debugging.</translation>
    </message>
    <message>
        <source>Параметры Qt для окна, без команды:</source>
        <translation>Qt&apos;s options for the window, without a command:</translation>
    </message>
    <message>
        <source>Неизвестный параметр %1.</source>
        <translation>Unknown option %1.</translation>
    </message>
    <message>
        <source>Неизвестные параметры: %1.</source>
        <translation>Unknown options: %1.</translation>
    </message>
    <message>
        <source>Ширина таблицы должна быть целым числом от %1 до %2, а не «%3».</source>
        <translation>The table&apos;s width must be a whole number from %1 to %2, not “%3”.</translation>
    </message>
    <message>
        <source>Высота таблицы должна быть целым числом от %1 до %2, а не «%3».</source>
        <translation>The table&apos;s height must be a whole number from %1 to %2, not “%3”.</translation>
    </message>
    <message>
        <source>Зерно должно быть целым числом от %1 до %2, а не «%3».</source>
        <translation>The seed must be a whole number from %1 to %2, not “%3”.</translation>
    </message>
    <message>
        <source>Число страниц должно быть целым числом от %1 до %2, а не «%3».</source>
        <translation>The number of pages must be a whole number from %1 to %2, not “%3”.</translation>
    </message>
    <message>
        <source>Число кадров должно быть целым числом от %1 до %2, а не «%3».</source>
        <translation>The number of frames must be a whole number from %1 to %2, not “%3”.</translation>
    </message>
    <message>
        <source>Длина ключа должна быть целым числом от %1 до %2, а не «%3».</source>
        <translation>The key&apos;s length must be a whole number from %1 to %2, not “%3”.</translation>
    </message>
    <message>
        <source>Число кандидатов должно быть целым числом от %1 до %2, а не «%3».</source>
        <translation>The number of candidates must be a whole number from %1 to %2, not “%3”.</translation>
    </message>
    <message>
        <source>Вариантов (--variants) может быть от %1 до %2, а не «%3».</source>
        <translation>The variants (--variants) may be from %1 to %2, not “%3”.</translation>
    </message>
    <message>
        <source>Заданий в варианте (--tasks) может быть от %1 до %2, а не «%3».</source>
        <translation>The tasks of a variant (--tasks) may be from %1 to %2, not “%3”.</translation>
    </message>
    <message>
        <source>Параметр --%1 задан больше одного раза.</source>
        <translation>The option --%1 is given more than once.</translation>
    </message>
    <message>
        <source>Картинки шагов пишутся в папку: для --png нужно имя папки, а не «-».</source>
        <translation>The step pictures go into a folder: --png needs a folder&apos;s name, not “-”.</translation>
    </message>
    <message>
        <source>На стандартный вывод идёт результат: для %1 нужно имя файла, а не «-».</source>
        <translation>Standard output carries the result: %1 needs a file name, not “-”.</translation>
    </message>
    <message>
        <source>%1 «%2» — это файл с текстом: он был бы записан поверх.</source>
        <translation>%1 “%2” is the file with the text: it would be written over.</translation>
    </message>
    <message>
        <source>%1 и %2 называют один файл «%3»: одно записалось бы поверх другого.</source>
        <translation>%1 and %2 name one file, “%3”: one would be written over the other.</translation>
    </message>
    <message>
        <source>Буквы-заполнители: cyrillic — от «а» до «ш», latin — от «a» до «y». По умолчанию кириллица, а у exercise на английском (--lang en) — латиница.</source>
        <translation>Padding letters: cyrillic, «а» to «ш», or latin, «a» to «y». Cyrillic by default; an exercise in English (--lang en) takes Latin.</translation>
    </message>
    <message>
        <source>Заполнители задаются как cyrillic или latin, а не «%1».</source>
        <translation>The padding letters are cyrillic or latin, not “%1”.</translation>
    </message>
    <message>
        <source>Записать те же варианты файлом вопросов Moodle XML: категория по имени листа заданий, по вопросу «короткий ответ» на вариант и задание, с учётом регистра. Пишется вместе с листами: всё или ничего.</source>
        <translation>Write the same variants as a Moodle XML question file: a category named after the task sheet, a case-sensitive short-answer question for each variant and task. Written with the sheets: all or nothing.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Задания</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <source>Ответы</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>Задание %1. %2</source>
        <translation>Task %1. %2</translation>
    </message>
    <message>
        <source>Текст записан по строкам</source>
        <translation>Text written by rows</translation>
    </message>
    <message>
        <source>Криптограмма записана по столбцам</source>
        <translation>Cryptogram written by columns</translation>
    </message>
    <message>
        <source>Столбцы по ключу</source>
        <translation>Columns in key order</translation>
    </message>
    <message>
        <source>Строки на местах</source>
        <translation>Rows back in place</translation>
    </message>
    <message>
        <source>Строки по ключу</source>
        <translation>Rows in key order</translation>
    </message>
    <message>
        <source>Столбцы на местах</source>
        <translation>Columns back in place</translation>
    </message>
    <message>
        <source>Чтение по столбцам</source>
        <translation>Read by columns</translation>
    </message>
    <message>
        <source>Чтение по строкам</source>
        <translation>Read by rows</translation>
    </message>
    <message>
        <source>Фамилия и имя:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Класс:</source>
        <translation>Class:</translation>
    </message>
    <message>
        <source>Зашифруйте текст %1.</source>
        <translation>Encrypt the text %1.</translation>
    </message>
    <message>
        <source>Расшифруйте криптограмму %1.</source>
        <translation>Decrypt the cryptogram %1.</translation>
    </message>
    <message>
        <source>Последнюю таблицу допишите буквами %1.</source>
        <translation>Fill the last table up with the letters %1.</translation>
    </message>
    <message>
        <source>Криптограмма:</source>
        <translation>Cryptogram:</translation>
    </message>
    <message>
        <source>Текст:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Блок %1</source>
        <translation>Block %1</translation>
    </message>
    <message>
        <source>Текст: %1</source>
        <translation>Text: %1</translation>
    </message>
    <message>
        <source>Криптограмма: %1</source>
        <translation>Cryptogram: %1</translation>
    </message>
    <message>
        <source>Ответ: %1</source>
        <translation>Answer: %1</translation>
    </message>
    <message>
        <source>Блок %1 из %2</source>
        <translation>Block %1 of %2</translation>
    </message>
    <message>
        <source>-ответы</source>
        <translation>-answers</translation>
    </message>
    <message>
        <source>Задание не уместится на странице: его текст слишком длинный.</source>
        <translation>The task would not fit on a page: its text is too long.</translation>
    </message>
    <message>
        <source>Ответ впишите без пробелов, соблюдая строчные и прописные буквы.</source>
        <translation>Type the answer without spaces, in lower and upper case as it reads.</translation>
    </message>
    <message>
        <source>Вариант %1, задание %2</source>
        <translation>Variant %1, task %2</translation>
    </message>
    <message>
        <source>%1 балл</source>
        <translation>%1 point</translation>
    </message>
    <message>
        <source>%1 балла</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>%1 баллов</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>Задание %1. %2 — %3</source>
        <translation>Task %1. %2 — %3</translation>
    </message>
    <message>
        <source>Вариант %1 (всего %2)</source>
        <translation>Variant %1 (%2 in all)</translation>
    </message>
    <message>
        <source>Отдельно в конце — буквы-заполнители последней таблицы.</source>
        <translation>Set off at the end: the padding letters of the last table.</translation>
    </message>
    <message>
        <source>Ответы — стр. %1 из %2</source>
        <translation>Answers — page %1 of %2</translation>
    </message>
    <message>
        <source>Вариант %1 — стр. %2 из %3</source>
        <translation>Variant %1 — page %2 of %3</translation>
    </message>
</context>
<context>
    <name>Zoom</name>
    <message>
        <source>Крупнее</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Мельче</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Обычный размер</source>
        <translation>Normal size</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 — %2 %</source>
        <translation>%1 — %2%</translation>
    </message>
    <message>
        <source>Во весь экран</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Масштаб %1 % не поместится на экране: взят %2 %</source>
        <translation>A size of %1% would not fit on the screen: %2% is used</translation>
    </message>
    <message>
        <source>Крупнее не поместится на экране</source>
        <translation>A larger size would not fit on the screen</translation>
    </message>
</context>
</TS>
