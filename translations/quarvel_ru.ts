<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CGlobalEditDlg</name>
    <message>
        <source>Global Area Editor</source>
        <translation>Глобальный редактор областей</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Расположение файлов:</translation>
    </message>
    <message>
        <source>&amp;Replace:</source>
        <translation>&amp;Заменить:</translation>
    </message>
    <message>
        <source>&amp;With:</source>
        <translation>&amp;На:</translation>
    </message>
    <message>
        <source>&amp;Enable text substitution in file path</source>
        <translation>&amp;Включить замену текста в пути к файлам</translation>
    </message>
    <message>
        <source>File Listing:</source>
        <translation>Список файлов:</translation>
    </message>
    <message>
        <source>Re&amp;place:</source>
        <translation>За&amp;менить:</translation>
    </message>
    <message>
        <source>W&amp;ith:</source>
        <translation>Н&amp;а:</translation>
    </message>
    <message>
        <source>E&amp;nable text substitution in list path</source>
        <translation>Вкл&amp;ючить замену текста в пути к списку</translation>
    </message>
    <message>
        <source>Area Flags:</source>
        <translation>Флаги области:</translation>
    </message>
    <message>
        <source>&amp;CD-ROM (or network) file area</source>
        <translation>Файловая область на &amp;CD-ROM (или в сети)</translation>
    </message>
    <message>
        <source>&amp;Free downloads from these areas</source>
        <translation>&amp;Бесплатное скачивание из этих областей</translation>
    </message>
    <message>
        <source>Include files from area in &amp;top listings</source>
        <translation>Включать файлы области в &amp;топ-списки</translation>
    </message>
    <message>
        <source>Area belongs to all &amp;groups (global)</source>
        <translation>Область входит во все &amp;группы (глобальная)</translation>
    </message>
    <message>
        <source>Access Control:</source>
        <translation>Контроль доступа:</translation>
    </message>
    <message>
        <source>Access &amp;level:</source>
        <translation>&amp;Уровень доступа:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Minimum &amp;age:</source>
        <translation>Минимальный в&amp;озраст:</translation>
    </message>
    <message>
        <source>&amp;Maximum files/day:</source>
        <translation>Макс. &amp;файлов в день:</translation>
    </message>
    <message>
        <source>Maximum &amp;KBytes:</source>
        <translation>Макс. &amp;Кбайт:</translation>
    </message>
    <message>
        <source>Groups:</source>
        <translation>Группы:</translation>
    </message>
    <message>
        <source>Group &amp;1:</source>
        <translation>Группа &amp;1:</translation>
    </message>
    <message>
        <source>Group &amp;2:</source>
        <translation>Группа &amp;2:</translation>
    </message>
    <message>
        <source>Group &amp;3:</source>
        <translation>Группа &amp;3:</translation>
    </message>
    <message>
        <source>Group &amp;4:</source>
        <translation>Группа &amp;4:</translation>
    </message>
</context>
<context>
    <name>CPropFileFlag</name>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>&amp;CD-ROM or network area: copy files to local drive</source>
        <translation>Область на &amp;CD-ROM или в сети: копировать файлы на локальный диск</translation>
    </message>
    <message>
        <source>Include downloads in the &amp;TOPFILES listings</source>
        <translation>Учитывать скачивания в списках &amp;TOPFILES</translation>
    </message>
    <message>
        <source>Files are free for &amp;download from this area</source>
        <translation>Файлы из этой области скачиваются &amp;бесплатно</translation>
    </message>
    <message>
        <source>Limits:</source>
        <translation>Ограничения:</translation>
    </message>
    <message>
        <source>Maximum &amp;files (user/day):</source>
        <translation>Максимум &amp;файлов (пользователь/день):</translation>
    </message>
    <message>
        <source>Maximum &amp;Kilobytes (user/day):</source>
        <translation>Максимум &amp;килобайт (пользователь/день):</translation>
    </message>
</context>
<context>
    <name>CPropFileGroup</name>
    <message>
        <source>Groups</source>
        <translation>Группы</translation>
    </message>
    <message>
        <source>Group &amp;1:</source>
        <translation>Группа &amp;1:</translation>
    </message>
    <message>
        <source>Group &amp;2:</source>
        <translation>Группа &amp;2:</translation>
    </message>
    <message>
        <source>Group &amp;3:</source>
        <translation>Группа &amp;3:</translation>
    </message>
    <message>
        <source>Group &amp;4:</source>
        <translation>Группа &amp;4:</translation>
    </message>
    <message>
        <source>&amp;Area belongs to all groups</source>
        <translation>Область входит во &amp;все группы</translation>
    </message>
</context>
<context>
    <name>CPropFileLoc</name>
    <message>
        <source>Location</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Имя:</translation>
    </message>
    <message>
        <source>&amp;Listing file path (for FILES.BBS):</source>
        <translation>Путь к &amp;списку файлов (для FILES.BBS):</translation>
    </message>
    <message>
        <source>&amp;Select file...</source>
        <translation>&amp;Выбрать файл...</translation>
    </message>
    <message>
        <source>&amp;Directory for files (or FA_nn.CTL ):</source>
        <translation>&amp;Каталог файлов (или FA_nn.CTL):</translation>
    </message>
    <message>
        <source>Date &amp;format:</source>
        <translation>&amp;Формат даты:</translation>
    </message>
    <message>
        <source>MM/DD/YY</source>
        <translation>ММ/ДД/ГГ</translation>
    </message>
    <message>
        <source>DD/MM/YY</source>
        <translation>ДД/ММ/ГГ</translation>
    </message>
    <message>
        <source>YY/MM/DD</source>
        <translation>ГГ/ММ/ДД</translation>
    </message>
</context>
<context>
    <name>CPropSecurity</name>
    <message>
        <source>Security</source>
        <translation>Безопасность</translation>
    </message>
    <message>
        <source>Access Control System:</source>
        <translation>Система контроля доступа:</translation>
    </message>
    <message>
        <source>Access &amp;level:</source>
        <translation>&amp;Уровень доступа:</translation>
    </message>
    <message>
        <source>Access &amp;flags:</source>
        <translation>&amp;Флаги доступа:</translation>
    </message>
    <message>
        <source>Age Restrictions:</source>
        <translation>Возрастные ограничения:</translation>
    </message>
    <message>
        <source>Minimum access &amp;age:</source>
        <translation>Минимальный &amp;возраст доступа:</translation>
    </message>
</context>
<context>
    <name>CSelectGroupDlg</name>
    <message>
        <source>Select By Group</source>
        <translation>Выделение по группе</translation>
    </message>
    <message>
        <source>&amp;Groups:</source>
        <translation>&amp;Группы:</translation>
    </message>
    <message>
        <source>&amp;Include areas that have the All Groups flag set</source>
        <translation>&amp;Включить области с флагом «Все группы»</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>Вы&amp;делить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CSelectLevelDlg</name>
    <message>
        <source>Select By Access Level</source>
        <translation>Выделение по уровню доступа</translation>
    </message>
    <message>
        <source>&amp;Access Level:</source>
        <translation>&amp;Уровень доступа:</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Сравнение</translation>
    </message>
    <message>
        <source>E&amp;xact level match</source>
        <translation>&amp;Точно этот уровень</translation>
    </message>
    <message>
        <source>&amp;Less than or equal</source>
        <translation>&amp;Меньше или равен</translation>
    </message>
    <message>
        <source>&amp;Greater than or equal</source>
        <translation>&amp;Больше или равен</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>Вы&amp;делить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CSelectTypeDlg</name>
    <message>
        <source>Select by Type</source>
        <translation>Выделение по типу</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Расположение файлов:</translation>
    </message>
    <message>
        <source>&amp;CD-ROM only</source>
        <translation>Только &amp;CD-ROM</translation>
    </message>
    <message>
        <source>&amp;Local only</source>
        <translation>Только л&amp;окальные</translation>
    </message>
    <message>
        <source>I&amp;gnore</source>
        <translation>&amp;Не учитывать</translation>
    </message>
    <message>
        <source>Area Type:</source>
        <translation>Тип области:</translation>
    </message>
    <message>
        <source>Fr&amp;ee areas</source>
        <translation>&amp;Бесплатные области</translation>
    </message>
    <message>
        <source>&amp;Restricted</source>
        <translation>О&amp;граниченные</translation>
    </message>
    <message>
        <source>Ig&amp;nore</source>
        <translation>Н&amp;е учитывать</translation>
    </message>
    <message>
        <source>Listing Status:</source>
        <translation>Статус в списках:</translation>
    </message>
    <message>
        <source>In &amp;TOPFILES</source>
        <translation>В &amp;TOPFILES</translation>
    </message>
    <message>
        <source>E&amp;xcluded</source>
        <translation>Искл&amp;ючённые</translation>
    </message>
    <message>
        <source>Ignor&amp;e</source>
        <translation>Не у&amp;читывать</translation>
    </message>
    <message>
        <source>&amp;Boolean</source>
        <translation>&amp;Условие</translation>
    </message>
    <message>
        <source>&amp;Or</source>
        <translation>И&amp;ЛИ</translation>
    </message>
    <message>
        <source>&amp;And</source>
        <translation>&amp;И</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>Вы&amp;делить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Re&amp;load</source>
        <translation>&amp;Перезагрузить</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Экспорт...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Импорт...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Find Text...</source>
        <translation>&amp;Найти текст...</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить все</translation>
    </message>
    <message>
        <source>&amp;Unselect All</source>
        <translation>&amp;Снять выделение</translation>
    </message>
    <message>
        <source>&amp;Group...</source>
        <translation>По &amp;группе...</translation>
    </message>
    <message>
        <source>Access &amp;Level...</source>
        <translation>По &amp;уровню доступа...</translation>
    </message>
    <message>
        <source>Area &amp;Settings...</source>
        <translation>По &amp;настройкам области...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Найти &amp;далее</translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <translation>Найти п&amp;редыдущее</translation>
    </message>
    <message>
        <source>&amp;Insert Empty	Ins</source>
        <translation>&amp;Вставить пустую	Ins</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>&amp;Delete Areas	Del</source>
        <translation>&amp;Удалить области	Del</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>&amp;Clear Areas	Backspace</source>
        <translation>О&amp;чистить области	Backspace</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>&amp;Edit Current...</source>
        <translation>&amp;Изменить текущую...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>C&amp;lone Current</source>
        <translation>&amp;Клонировать текущую</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Клонировать</translation>
    </message>
    <message>
        <source>&amp;Pack All</source>
        <translation>Уп&amp;лотнить все</translation>
    </message>
    <message>
        <source>&amp;Global...</source>
        <translation>&amp;Глобально...</translation>
    </message>
    <message>
        <source>Move Area &amp;Down</source>
        <translation>Переместить в&amp;низ</translation>
    </message>
    <message>
        <source>Move Area &amp;Up</source>
        <translation>Переместить вв&amp;ерх</translation>
    </message>
    <message>
        <source>S&amp;wap Two Areas</source>
        <translation>&amp;Поменять местами две области</translation>
    </message>
    <message>
        <source>&amp;Move Selected</source>
        <translation>Переместить в&amp;ыделенные</translation>
    </message>
    <message>
        <source>&amp;Ascending</source>
        <translation>По &amp;возрастанию</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>По &amp;убыванию</translation>
    </message>
    <message>
        <source>T&amp;ip of the Day...</source>
        <translation>&amp;Совет дня...</translation>
    </message>
    <message>
        <source>Today&apos;s Star&amp;date...</source>
        <translation>Сегодняшняя &amp;звёздная дата...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>Add Areas from &amp;Folders...</source>
        <translation>&amp;Добавить области из папок...</translation>
    </message>
    <message>
        <source>&amp;Restore Previous Version...</source>
        <translation>&amp;Восстановить предыдущую версию...</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Выделение</translation>
    </message>
    <message>
        <source>&amp;Select by</source>
        <translation>Выделить &amp;по</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Arrange</source>
        <translation>&amp;Упорядочить</translation>
    </message>
    <message>
        <source>&amp;Sort on Move</source>
        <translation>&amp;Сортировка при перемещении</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>,</source>
        <extracomment>The separator between each three digits of a number.</extracomment>
        <translation>&#xa0;</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>%1 area</source>
        <translation>%1 область</translation>
    </message>
    <message numerus="yes">
        <source>%1 areas</source>
        <translation>
            <numerusform>%1 область</numerusform>
            <numerusform>%1 области</numerusform>
            <numerusform>%1 областей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 selected</source>
        <translation>
            <numerusform>Выделено: %1</numerusform>
            <numerusform>Выделено: %1</numerusform>
            <numerusform>Выделено: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Изменено</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>&amp;About Quarvel...</source>
        <translation>&amp;О программе Quarvel...</translation>
    </message>
    <message>
        <source>%1 is working...</source>
        <translation>%1 работает...</translation>
    </message>
    <message>
        <source>%lu KB</source>
        <translation>%lu КБ</translation>
    </message>
    <message>
        <source>%lu KB Free on %c:</source>
        <translation>%lu КБ свободно на %c:</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>Did you know...</source>
        <translation>А вы знали...</translation>
    </message>
    <message>
        <source>Tips file does not exist in the prescribed directory</source>
        <translation>Файла советов нет в предписанном каталоге</translation>
    </message>
    <message>
        <source>Trouble reading the tips file</source>
        <translation>Не удаётся прочитать файл советов</translation>
    </message>
    <message>
        <source>You have not selected the anchor position.  To do this, hold the control key and click on the position. The selected items will bo moved there.
	</source>
        <translation>Вы не выбрали целевую позицию. Для этого удерживайте клавишу Ctrl и щёлкните по позиции. Выделенные элементы будут перемещены туда.
	</translation>
    </message>
    <message>
        <source>You have not saved your changes.
Would you like to update the file now?</source>
        <translation>Ваши изменения не сохранены.
Обновить файл сейчас?</translation>
    </message>
    <message>
        <source>You have made some changes to the area configuration. Would you like to save your changes first?</source>
        <translation>Вы изменили конфигурацию областей. Сначала сохранить изменения?</translation>
    </message>
    <message>
        <source>Unable to load data. Check your file for access permissions. You cannot use Quarvel while a user is online.</source>
        <translation>Не удаётся загрузить данные. Проверьте права доступа к файлу. Пока пользователь в сети, работать с Quarvel нельзя.</translation>
    </message>
    <message>
        <source>You must select two areas in the list for the SWAP feature to work.</source>
        <translation>Чтобы поменять области местами, выделите в списке две области.</translation>
    </message>
    <message>
        <source>Unable to open the original file. Check file permissions and make sure there is no user currently online.</source>
        <translation>Не удаётся открыть исходный файл. Проверьте права доступа и убедитесь, что сейчас в сети нет ни одного пользователя.</translation>
    </message>
    <message>
        <source>Cannot create the new file. Make sure the disk is not full or write-protected. Also, make sure you don&apos;t have QUARVEL.BIN with a read-only atttribute set.</source>
        <translation>Не удаётся создать новый файл. Убедитесь, что диск не заполнен и не защищён от записи, а у файла QUARVEL.BIN не установлен атрибут «только чтение».</translation>
    </message>
    <message>
        <source>You have more than one area selected.
Are you sure you want to delete them all?</source>
        <translation>Выделено больше одной области.
Вы действительно хотите удалить их все?</translation>
    </message>
    <message>
        <source>You have reached the limit of 10,000 areas supported by Velkaran. You will not be able to add more areas.</source>
        <translation>Достигнут предел в 10&#xa0;000 областей, поддерживаемый Velkaran. Добавить новые области не получится.</translation>
    </message>
    <message>
        <source>You must have at least one area selected for the CLONE feature to work. You cannot clone more than one area at a time.</source>
        <translation>Для клонирования нужно выделить область. Клонировать можно только одну область за раз.</translation>
    </message>
    <message>
        <source>You must select one (and no more than one) area to Edit.</source>
        <translation>Для изменения выделите ровно одну область.</translation>
    </message>
    <message>
        <source>You must save the areas to disk before you can edit newly added areas. Would you like to save the data now?</source>
        <translation>Чтобы изменять новые области, сначала сохраните области на диск. Сохранить данные сейчас?</translation>
    </message>
    <message>
        <source>Cannot update the definition record in the original file. Check for write permissions and make sure there is no user currently online.</source>
        <translation>Не удаётся обновить запись определения в исходном файле. Проверьте права на запись и убедитесь, что сейчас в сети нет ни одного пользователя.</translation>
    </message>
    <message>
        <source>No valid group selected and the global flag is not set. Will not perform any updates.</source>
        <translation>Не выбрана допустимая группа, и флаг «глобальная» не установлен. Изменения выполняться не будут.</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>%1: File Areas</source>
        <translation>%1: файловые области</translation>
    </message>
    <message>
        <source>%1 is sorting...</source>
        <translation>%1 сортирует...</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
    <message>
        <source>%1 Version %2</source>
        <translation>%1 версия %2</translation>
    </message>
    <message>
        <source>(%1 in FGROUPS.VK cannot be chosen: group numbers end at 255)</source>
        <translation>(%1 в FGROUPS.VK выбрать нельзя: номера групп заканчиваются на 255)</translation>
    </message>
    <message>
        <source>%1 more record</source>
        <translation>ещё %1 запись</translation>
    </message>
    <message numerus="yes">
        <source>%1 more records</source>
        <translation>
            <numerusform>ещё %1 запись</numerusform>
            <numerusform>ещё %1 записи</numerusform>
            <numerusform>ещё %1 записей</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not find the string &apos;%1&apos;.</source>
        <translation>Строка «%1» не найдена.</translation>
    </message>
    <message numerus="yes">
        <source>Removed %1 areas from the list.</source>
        <translation>
            <numerusform>Из списка удалена %1 область.</numerusform>
            <numerusform>Из списка удалены %1 области.</numerusform>
            <numerusform>Из списка удалено %1 областей.</numerusform>
        </translation>
    </message>
    <message>
        <source>Today&apos;s stardate is %1</source>
        <translation>Сегодняшняя звёздная дата: %1</translation>
    </message>
    <message>
        <source>Please enter a whole number from %1 to %2 in the box &quot;%3&quot;.</source>
        <translation>Введите в поле «%3» целое число от %1 до %2.</translation>
    </message>
    <message numerus="yes">
        <source>Please enter no more than %1 characters in the box &quot;%2&quot;.</source>
        <translation>
            <numerusform>Введите в поле «%2» не более %1 символа.</numerusform>
            <numerusform>Введите в поле «%2» не более %1 символов.</numerusform>
            <numerusform>Введите в поле «%2» не более %1 символов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not enough memory for %1 areas</source>
        <translation>Недостаточно памяти для областей: %1</translation>
    </message>
    <message>
        <source>Index built: %1 in %2</source>
        <translation>Индекс создан: %1 в %2</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1 файл</translation>
    </message>
    <message numerus="yes">
        <source>%1 files</source>
        <translation>
            <numerusform>%1 файл</numerusform>
            <numerusform>%1 файла</numerusform>
            <numerusform>%1 файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 area</source>
        <translation>%1 области</translation>
    </message>
    <message numerus="yes">
        <source>%1 areas</source>
        <translation>
            <numerusform>%1 области</numerusform>
            <numerusform>%1 областях</numerusform>
            <numerusform>%1 областях</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 listing not found</source>
        <translation>%1 список файлов не найден</translation>
    </message>
    <message numerus="yes">
        <source>%1 listings not found</source>
        <translation>
            <numerusform>%1 список файлов не найден</numerusform>
            <numerusform>%1 списка файлов не найдено</numerusform>
            <numerusform>%1 списков файлов не найдено</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 listing not opened</source>
        <translation>%1 список файлов не открыт</translation>
    </message>
    <message numerus="yes">
        <source>%1 listings not opened</source>
        <translation>
            <numerusform>%1 список файлов не открыт</numerusform>
            <numerusform>%1 списка файлов не открыто</numerusform>
            <numerusform>%1 списков файлов не открыто</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 not opened</source>
        <translation>, не открыто: %1</translation>
    </message>
    <message>
        <source>; %1 (quarvel-cli check lists them)</source>
        <translation>; %1 (их перечисляет quarvel-cli check)</translation>
    </message>
    <message>
        <source>; %1 area without a listing</source>
        <translation>; %1 область без списка файлов</translation>
    </message>
    <message numerus="yes">
        <source>; %1 areas without a listing</source>
        <translation>
            <numerusform>; %1 область без списка файлов</numerusform>
            <numerusform>; %1 области без списка файлов</numerusform>
            <numerusform>; %1 областей без списка файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot index %1: it holds %2 areas, more than %3 can be numbered</source>
        <translation>Не удаётся проиндексировать %1: в нём %2 областей, а пронумеровать можно не более %3</translation>
    </message>
    <message>
        <source>%1; FILESIDX.VK has not been changed</source>
        <translation>%1; FILESIDX.VK не изменён</translation>
    </message>
    <message>
        <source>%1; no FILESIDX.VK has been made</source>
        <translation>%1; FILESIDX.VK не создан</translation>
    </message>
    <message>
        <source>Cannot replace %1: the file is in use by another program (the BBS), which holds it open and does not let it be replaced. Save writes the whole file anew and can put it in place only once that program lets go of the file: close the BBS (or take its nodes down), then save again. Edit Current and the Global Area Editor write in place and work meanwhile</source>
        <translation>Не удаётся заменить %1: файл занят другой программой (BBS), которая держит его открытым и не даёт заменить. Сохранение записывает весь файл заново и может поставить его на место, только когда та программа освободит файл: закройте BBS (или остановите её узлы) и сохраните снова. «Изменить текущую» и глобальный редактор областей пишут прямо в файл и пока продолжают работать</translation>
    </message>
    <message>
        <source>%1.

No area was changed; QUARVEL.PRO has not been changed.</source>
        <translation>%1.

Ни одна область не изменена; QUARVEL.PRO не изменён.</translation>
    </message>
    <message>
        <source>%1 holds %2 areas, but row %3 is selected: another program has shortened it since it was loaded. Reload the areas and try again</source>
        <translation>В %1 областей: %2, но выделена строка %3: после загрузки другая программа укоротила файл. Перезагрузите области и повторите попытку</translation>
    </message>
    <message>
        <source>%1.

The areas were not saved; QUARVEL.PRO has not been changed.</source>
        <translation>%1.

Области не сохранены; QUARVEL.PRO не изменён.</translation>
    </message>
    <message>
        <source>QUARVEL.PRO holds %1 area now</source>
        <translation>Сейчас в QUARVEL.PRO %1 область</translation>
    </message>
    <message numerus="yes">
        <source>QUARVEL.PRO holds %1 areas now</source>
        <translation>
            <numerusform>Сейчас в QUARVEL.PRO %1 область</numerusform>
            <numerusform>Сейчас в QUARVEL.PRO %1 области</numerusform>
            <numerusform>Сейчас в QUARVEL.PRO %1 областей</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, and this row stands for area %2: another program has shortened the file since it was loaded. Nothing has been read or written.

Choose Reload to load the areas again.</source>
        <translation>%1, а эта строка соответствует области %2: после загрузки другая программа укоротила файл. Ничего не прочитано и не записано.

Выберите «Перезагрузить», чтобы загрузить области заново.</translation>
    </message>
    <message>
        <source>%1 was not imported, and nothing has been changed:
%2</source>
        <translation>%1 не импортирован, ничего не изменено:
%2</translation>
    </message>
    <message>
        <source>The areas were not imported, and QUARVEL.PRO is as it was: %1</source>
        <translation>Области не импортированы, QUARVEL.PRO остался прежним: %1</translation>
    </message>
    <message>
        <source>%1 record</source>
        <translation>%1 запись</translation>
    </message>
    <message numerus="yes">
        <source>%1 records</source>
        <translation>
            <numerusform>%1 запись</numerusform>
            <numerusform>%1 записи</numerusform>
            <numerusform>%1 записей</numerusform>
        </translation>
    </message>
    <message>
        <source>QUARVEL.PRO now holds %1 (%2 before): </source>
        <translation>Теперь в QUARVEL.PRO %1 (было %2): </translation>
    </message>
    <message>
        <source>QUARVEL.PRO would hold %1 (%2 now): </source>
        <translation>В QUARVEL.PRO будет %1 (сейчас %2): </translation>
    </message>
    <message>
        <source>none changed</source>
        <translation>изменённых нет</translation>
    </message>
    <message numerus="yes">
        <source>%1 changed (%2)</source>
        <translation>
            <numerusform>изменена %1 (%2)</numerusform>
            <numerusform>изменено %1 (%2)</numerusform>
            <numerusform>изменено %1 (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>none added</source>
        <translation>добавленных нет</translation>
    </message>
    <message numerus="yes">
        <source>%1 added (%2)</source>
        <translation>
            <numerusform>добавлена %1 (%2)</numerusform>
            <numerusform>добавлено %1 (%2)</numerusform>
            <numerusform>добавлено %1 (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>none removed</source>
        <translation>удалённых нет</translation>
    </message>
    <message numerus="yes">
        <source>%1 removed (%2)</source>
        <translation>
            <numerusform>удалена %1 (%2)</numerusform>
            <numerusform>удалено %1 (%2)</numerusform>
            <numerusform>удалено %1 (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>; the partial record at its end has changed</source>
        <translation>; неполная запись в конце файла изменилась</translation>
    </message>
    <message>
        <source>; the partial record at its end would change</source>
        <translation>; неполная запись в конце файла изменится</translation>
    </message>
    <message>
        <source>The areas were not exported: %1</source>
        <translation>Области не экспортированы: %1</translation>
    </message>
    <message>
        <source>cannot export to %1: it is the board&apos;s %2; export to a file of its own</source>
        <translation>нельзя экспортировать в %1: это %2 самой BBS; экспортируйте в отдельный файл</translation>
    </message>
    <message>
        <source>%1 exported to %2</source>
        <translation>Экспорт в %2: %1</translation>
    </message>
    <message>
        <source>%1 imported from %2</source>
        <translation>Импорт из %2: %1</translation>
    </message>
    <message>
        <source>The BBS cannot reach %1: it lies under no folder of the drive map (QUARVEL_DRIVES, or Drives in the [Paths] section of Quarvel.ini), so it has no DOS path.

The listing path is as it was.</source>
        <translation>BBS не может обратиться к %1: файл не лежит ни в одной папке карты дисков (QUARVEL_DRIVES или Drives в разделе [Paths] файла Quarvel.ini), поэтому у него нет пути DOS.

Путь к списку файлов не изменён.</translation>
    </message>
    <message>
        <source>QUARVEL.PRO does not exist in the folder &quot;%1&quot;, so the list is empty.

That folder is the BBS system directory named by VELKARAN (or the one chosen in the launcher while VELKARAN is not set): check that it is the right one.</source>
        <translation>В папке «%1» нет QUARVEL.PRO, поэтому список пуст.

Эта папка — системный каталог BBS, заданный в VELKARAN (или выбранный в окне запуска, пока VELKARAN не задана): проверьте, тот ли это каталог.</translation>
    </message>
    <message>
        <source>VELKARAN environment not set!</source>
        <translation>Переменная окружения VELKARAN не задана!</translation>
    </message>
    <message>
        <source>Choose the system directory...</source>
        <translation>Выбрать системный каталог...</translation>
    </message>
    <message>
        <source>Choose the BBS system directory (the folder of QUARVEL.PRO)</source>
        <translation>Выберите системный каталог BBS (папку с QUARVEL.PRO)</translation>
    </message>
    <message>
        <source>No areas were removed from the list.</source>
        <translation>Из списка не удалено ни одной области.</translation>
    </message>
    <message>
        <source>&lt;empty area&gt;</source>
        <translation>&lt;пустая область&gt;</translation>
    </message>
    <message>
        <source>The tips file holds no tips: each of its lines is empty, indented, or a comment (a line that begins with a semicolon).</source>
        <translation>В файле советов нет ни одного совета: каждая его строка пуста, начинается с отступа или является комментарием (строкой, начинающейся с точки с запятой).</translation>
    </message>
    <message>
        <source>The areas were not loaded from QUARVEL.PRO: it could not be read when the window opened or at the last Reload. Saving now would replace every area definition in it with this list, so nothing has been saved.

Choose Reload to load the areas first.</source>
        <translation>Области не загружены из QUARVEL.PRO: файл не удалось прочитать при открытии окна или при последней перезагрузке. Сохранение сейчас заменило бы все определения областей в нём этим списком, поэтому ничего не сохранено.

Выберите «Перезагрузить», чтобы сначала загрузить области.</translation>
    </message>
    <message>
        <source>The areas were not loaded from QUARVEL.PRO: it could not be read when the window opened or at the last Reload. The rows of the list do not stand for its records, so nothing has been changed.

Choose Reload to load the areas first.</source>
        <translation>Области не загружены из QUARVEL.PRO: файл не удалось прочитать при открытии окна или при последней перезагрузке. Строки списка не соответствуют его записям, поэтому ничего не изменено.

Выберите «Перезагрузить», чтобы сначала загрузить области.</translation>
    </message>
    <message>
        <source>QUARVEL.PRO has been changed by another program since the areas were loaded. Its records may no longer be the ones the rows stand for, so saving now could give areas the wrong definitions: nothing has been saved.

Choose Reload to load the areas as they are now.</source>
        <translation>После загрузки областей QUARVEL.PRO изменила другая программа. Его записи могут уже не соответствовать строкам, и сохранение дало бы областям неверные определения: ничего не сохранено.

Выберите «Перезагрузить», чтобы загрузить области в их нынешнем виде.</translation>
    </message>
    <message>
        <source>QUARVEL.PRO has been changed by another program since the areas were loaded. Its records may no longer be the ones the rows stand for, so nothing has been changed.

Choose Reload to load the areas as they are now.</source>
        <translation>После загрузки областей QUARVEL.PRO изменила другая программа. Его записи могут уже не соответствовать строкам, поэтому ничего не изменено.

Выберите «Перезагрузить», чтобы загрузить области в их нынешнем виде.</translation>
    </message>
    <message>
        <source>Unable to import the areas: QUARVEL.PRO could not be opened. Check the file for access permissions. You cannot import areas while a user is online. Nothing has been changed.</source>
        <translation>Не удаётся импортировать области: не удалось открыть QUARVEL.PRO. Проверьте права доступа к файлу. Пока пользователь в сети, импортировать области нельзя. Ничего не изменено.</translation>
    </message>
    <message>
        <source>Unable to import the areas: the new file could not be created. Make sure the disk is not full or write-protected. Nothing has been changed.</source>
        <translation>Не удаётся импортировать области: не удалось создать новый файл. Убедитесь, что диск не заполнен и не защищён от записи. Ничего не изменено.</translation>
    </message>
    <message>
        <source>Replace QUARVEL.PRO with these records? The list is then loaded from the new file, and Undo starts anew.</source>
        <translation>Заменить QUARVEL.PRO этими записями? Затем список загрузится из нового файла, а история отмены начнётся заново.</translation>
    </message>
    <message>
        <source>The filebase index was not built.</source>
        <translation>Индекс файловой базы не создан.</translation>
    </message>
    <message>
        <source>Cannot load group definitions.</source>
        <translation>Не удаётся загрузить определения групп.</translation>
    </message>
    <message>
        <source>Unable to load group definitions.</source>
        <translation>Невозможно загрузить определения групп.</translation>
    </message>
    <message>
        <source>Could not open the group defintion file.</source>
        <translation>Не удалось открыть файл определений групп.</translation>
    </message>
    <message>
        <source>Enter the access level as a whole number from 0 to 65535.</source>
        <translation>Введите уровень доступа целым числом от 0 до 65535.</translation>
    </message>
    <message>
        <source>The search stopped there: only the areas found before the error are selected.</source>
        <translation>Поиск на этом прервался: выделены только области, найденные до ошибки.</translation>
    </message>
    <message>
        <source>No area was added: %1 is not a folder.</source>
        <translation>Ни одна область не добавлена: %1 — не папка.</translation>
    </message>
    <message>
        <source>The BBS cannot reach %1: it lies under no folder of the drive map (QUARVEL_DRIVES, or Drives in the [Paths] section of Quarvel.ini), so it has no DOS path.

No area was added.</source>
        <translation>BBS не может обратиться к %1: папка не лежит ни в одной папке карты дисков (QUARVEL_DRIVES или Drives в разделе [Paths] файла Quarvel.ini), поэтому у неё нет пути DOS.

Ни одна область не добавлена.</translation>
    </message>
    <message>
        <source>%1 area added from %2.</source>
        <translation>Добавлена %1 область из %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 areas added from %2.</source>
        <translation>
            <numerusform>Добавлена %1 область из %2.</numerusform>
            <numerusform>Добавлены %1 области из %2.</numerusform>
            <numerusform>Добавлено %1 областей из %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 folder without %2 left out.</source>
        <translation>Пропущена %1 папка без %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 folders without %2 left out.</source>
        <translation>
            <numerusform>Пропущена %1 папка без %2.</numerusform>
            <numerusform>Пропущены %1 папки без %2.</numerusform>
            <numerusform>Пропущено %1 папок без %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 folder left out: a path longer than 79 characters, or a character the OEM code page lacks.</source>
        <translation>Пропущена %1 папка: путь длиннее 79 символов или символ, которого нет в кодовой странице OEM.</translation>
    </message>
    <message numerus="yes">
        <source>%1 folders left out: a path longer than 79 characters, or a character the OEM code page lacks.</source>
        <translation>
            <numerusform>Пропущена %1 папка: путь длиннее 79 символов или символ, которого нет в кодовой странице OEM.</numerusform>
            <numerusform>Пропущены %1 папки: путь длиннее 79 символов или символ, которого нет в кодовой странице OEM.</numerusform>
            <numerusform>Пропущено %1 папок: путь длиннее 79 символов или символ, которого нет в кодовой странице OEM.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 folder could not be read.</source>
        <translation>Не удалось прочитать %1 папку.</translation>
    </message>
    <message numerus="yes">
        <source>%1 folders could not be read.</source>
        <translation>
            <numerusform>Не удалось прочитать %1 папку.</numerusform>
            <numerusform>Не удалось прочитать %1 папки.</numerusform>
            <numerusform>Не удалось прочитать %1 папок.</numerusform>
        </translation>
    </message>
    <message>
        <source>No previous version of QUARVEL.PRO is kept in %1. Each Save, Edit Current, Global pass and Import keeps the file it replaces as QUARVEL.P01 unless the number of versions kept is 0.</source>
        <translation>В %1 не хранится ни одной предыдущей версии QUARVEL.PRO. При каждом сохранении, «Изменить текущую», проходе глобального редактора областей и импорте заменяемый файл сохраняется как QUARVEL.P01, если число хранимых версий не равно 0.</translation>
    </message>
    <message>
        <source>The version was not restored, and QUARVEL.PRO is as it was: %1</source>
        <translation>Версия не восстановлена, QUARVEL.PRO не изменён: %1</translation>
    </message>
    <message>
        <source>%1 restored: QUARVEL.PRO holds %2</source>
        <translation>%1 восстановлен: в QUARVEL.PRO теперь %2</translation>
    </message>
    <message>
        <source>The file as it was could not be kept as QUARVEL.P01 first (%1)</source>
        <translation>Не удалось сначала сохранить прежний файл как QUARVEL.P01 (%1)</translation>
    </message>
</context>
<context>
    <name>quarvel::ui::CAboutBox</name>
    <message>
        <source>File areas and the filebase index of Velkaran bulletin boards</source>
        <translation>Файловые области и индекс файловой базы BBS Velkaran</translation>
    </message>
    <message>
        <source>© The Quarvel developers · build %1 on Qt %2</source>
        <translation>© Разработчики Quarvel · сборка %1 на Qt %2</translation>
    </message>
    <message>
        <source>Available physical memory:</source>
        <translation>Доступная физическая память:</translation>
    </message>
    <message>
        <source>Free diskspace available:</source>
        <translation>Свободное место на диске:</translation>
    </message>
</context>
<context>
    <name>quarvel::ui::CAreaConfigApp</name>
    <message>
        <source>The drive map cannot be used: %1.

The paths of the areas are taken as they are stored.</source>
        <translation>Карту дисков использовать нельзя: %1.

Пути областей берутся в том виде, в каком они сохранены.</translation>
    </message>
</context>
<context>
    <name>quarvel::ui::CAreaEditorDlg</name>
    <message>
        <source>E&amp;dit...</source>
        <translation>&amp;Изменить...</translation>
    </message>
    <message>
        <source>&amp;Global...</source>
        <translation>&amp;Глобально...</translation>
    </message>
    <message>
        <source>F&amp;ind...</source>
        <translation>&amp;Найти...</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>Пе&amp;реместить</translation>
    </message>
    <message>
        <source>&amp;Sort...</source>
        <translation>Сор&amp;тировать...</translation>
    </message>
    <message>
        <source>S&amp;wap</source>
        <translation>&amp;Обменять</translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation>Со&amp;хранить</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>File Areas:</source>
        <translation>Файловые области:</translation>
    </message>
</context>
<context>
    <name>quarvel::ui::CAreaToolBar</name>
    <message>
        <source>More buttons</source>
        <translation>Другие кнопки</translation>
    </message>
</context>
<context>
    <name>quarvel::ui::CDailyTipDlg</name>
    <message>
        <source>Tip of the Day</source>
        <translation>Совет дня</translation>
    </message>
    <message>
        <source>&amp;Show Tips on StartUp</source>
        <translation>&amp;Показывать советы при запуске</translation>
    </message>
    <message>
        <source>&amp;Next Tip</source>
        <translation>&amp;Следующий совет</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>quarvel::ui::CEditCurrentSheet</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>quarvel::ui::CFindDlg</name>
    <message>
        <source>Find</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Что искать:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>С &amp;учётом регистра</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Направление</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Вверх</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Вн&amp;из</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Найти далее</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>quarvel::ui::CGlobalEditDlg</name>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>quarvel::ui::CLauncherDlg</name>
    <message>
        <source>Configure and edit the file &amp;areas...</source>
        <translation>Настроить и изменить файловые &amp;области...</translation>
    </message>
    <message>
        <source>Create the filebase &amp;index</source>
        <translation>Создать &amp;индекс файловой базы</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
</context>
<context>
    <name>quarvel::ui::CPropFileLoc</name>
    <message>
        <source>RA-compatible lists (*.bbs)</source>
        <translation>Списки, совместимые с RA (*.bbs)</translation>
    </message>
    <message>
        <source>PCBoard lists (*.dir)</source>
        <translation>Списки PCBoard (*.dir)</translation>
    </message>
    <message>
        <source>Listing files (*.lst)</source>
        <translation>Списки файлов (*.lst)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Все файлы (*.*)</translation>
    </message>
</context>
<context>
    <name>quarvel::ui::CRestoreVersionDlg</name>
    <message>
        <source>Versions kept</source>
        <translation>Сохранённые версии</translation>
    </message>
    <message>
        <source>Restore Previous Version</source>
        <translation>Восстановить предыдущую версию</translation>
    </message>
    <message>
        <source>The versions of QUARVEL.PRO kept beside it, newest first. The one restored replaces QUARVEL.PRO, which is kept as the newest version.</source>
        <translation>Версии QUARVEL.PRO, хранящиеся рядом с ним, начиная с самой новой. Восстановленная версия заменит QUARVEL.PRO, а прежний файл сохранится как самая новая версия.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Сохранена</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Записи</translation>
    </message>
    <message>
        <source>Differing</source>
        <translation>Отличаются</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>не читается</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Восстановить</translation>
    </message>
</context>
<context>
    <name>quarvel::ui::QtFileChooser</name>
    <message>
        <source>Areas, every byte, for Import (*.json)</source>
        <translation>Области, все байты, для импорта (*.json)</translation>
    </message>
    <message>
        <source>Spreadsheet table, not for Import (*.csv)</source>
        <translation>Таблица для электронных таблиц, не для импорта (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Export Areas</source>
        <translation>Экспорт областей</translation>
    </message>
    <message>
        <source>Import Areas</source>
        <translation>Импорт областей</translation>
    </message>
    <message>
        <source>Add Areas from Folders</source>
        <translation>Добавить области из папок</translation>
    </message>
    <message>
        <source>&amp;CD-ROM or network (files copied to the local disk first)</source>
        <translation>CD-ROM или се&amp;ть (файлы сначала копируются на локальный диск)</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Папка:</translation>
    </message>
    <message>
        <source>&amp;Listing file name:</source>
        <translation>Имя &amp;списка файлов:</translation>
    </message>
</context>
</TS>
