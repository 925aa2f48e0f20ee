<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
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
        <source>Подобран ключ %1: в нём важен лишь порядок знаков.</source>
        <translation>The key found is %1: only the order of its characters matters.</translation>
    </message>
    <message>
        <source>
Расшифровать криптограмму?</source>
        <translation>
Decrypt the cryptogram?</translation>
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
        <translation>Type a text and press «Encrypt» or «Decrypt»</translation>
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
</TS>
