<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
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
</context>
<context>
    <name>Paper</name>
    <message>
        <source>Не удаётся записать «%1»: %2.</source>
        <translation>Cannot write “%1”: %2.</translation>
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
        <translation>Check: %1 of %2 right (%3 %)</translation>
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
        <translation> — finding the key, %1 %</translation>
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
</context>
<context>
    <name>StepPictures</name>
    <message>
        <source>В папке «%1» уже есть картинки шагов: выберите другую папку или удалите их.</source>
        <translation>The folder “%1” already holds pictures of steps: choose another folder or remove them.</translation>
    </message>
    <message>
        <source>папку не создать</source>
        <translation>the folder cannot be made</translation>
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
        <source>%1 таблицы должна быть целым числом от 1 до %2, а не «%3».</source>
        <translation>%1 must be a whole number from 1 to %2, not “%3”.</translation>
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
        <source>Число страниц должно быть целым числом не меньше 1, а не «%1».</source>
        <translation>The number of pages must be a whole number of at least 1, not “%1”.</translation>
    </message>
    <message>
        <source>Ширина</source>
        <translation>The table&apos;s width</translation>
    </message>
    <message>
        <source>Высота</source>
        <translation>The table&apos;s height</translation>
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
        <source>Зерно должно быть целым числом от 0 до 4294967295, а не «%1».</source>
        <translation>The seed must be a whole number from 0 to 4294967295, not “%1”.</translation>
    </message>
    <message>
        <source>Язык текста задаётся как ru или en, а не «%1».</source>
        <translation>The text&apos;s language is ru or en, not “%1”.</translation>
    </message>
    <message>
        <source>Длина ключа должна быть целым числом от 1 до %1, а не «%2».</source>
        <translation>The key&apos;s length must be a whole number from 1 to %1, not “%2”.</translation>
    </message>
    <message>
        <source>Число кандидатов должно быть целым числом от 1 до %1, а не «%2».</source>
        <translation>The number of candidates must be a whole number from 1 to %1, not “%2”.</translation>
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
        <source>Зерно букв-заполнителей шифрования: одно зерно даёт одни и те же буквы. Без него зерно берётся от часов.</source>
        <translation>The seed of encryption&apos;s padding letters: one seed gives the same letters. Without it the seed comes from the clock.</translation>
    </message>
    <message>
        <source>Перед результатом описать каждый шаг, по строке на шаг.</source>
        <translation>Before the result, tell every step, a line per step.</translation>
    </message>
    <message>
        <source>Записать раздаточный материал в PDF-файл: заголовок, каждый блок в четырёх таблицах (заполнена, после каждого прохода, прочитана; без ключа — в двух) и результат.</source>
        <translation>Write a handout to a PDF file: a heading, each block in four tables (filled, after each pass, read out; two without a key) and the result.</translation>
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
        <source>Не удаётся прочитать файл «%1»: такого файла нет.</source>
        <translation>Cannot read the file “%1”: there is no such file.</translation>
    </message>
    <message>
        <source>Не удаётся прочитать файл «%1»: это папка.</source>
        <translation>Cannot read the file “%1”: it is a folder.</translation>
    </message>
    <message>
        <source>Не удаётся прочитать файл «%1»: нет доступа.</source>
        <translation>Cannot read the file “%1”: access denied.</translation>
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
        <source>канал закрыт с читающей стороны</source>
        <translation>the pipe is closed at its reading end</translation>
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
        <source>он закрыт</source>
        <translation>it is closed</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>системная ошибка %1</source>
        <translation>system error %1</translation>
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
</context>
</TS>
