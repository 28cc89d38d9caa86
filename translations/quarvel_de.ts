<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CGlobalEditDlg</name>
    <message>
        <source>Global Area Editor</source>
        <translation>Globaler Bereichseditor</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Dateiort:</translation>
    </message>
    <message>
        <source>&amp;Replace:</source>
        <translation>&amp;Ersetzen:</translation>
    </message>
    <message>
        <source>&amp;With:</source>
        <translation>&amp;Durch:</translation>
    </message>
    <message>
        <source>&amp;Enable text substitution in file path</source>
        <translation>Te&amp;xtersetzung im Dateipfad aktivieren</translation>
    </message>
    <message>
        <source>File Listing:</source>
        <translation>Dateiliste:</translation>
    </message>
    <message>
        <source>Re&amp;place:</source>
        <translation>E&amp;rsetzen:</translation>
    </message>
    <message>
        <source>W&amp;ith:</source>
        <translation>D&amp;urch:</translation>
    </message>
    <message>
        <source>E&amp;nable text substitution in list path</source>
        <translation>Textersetzung im &amp;Listenpfad aktivieren</translation>
    </message>
    <message>
        <source>Area Flags:</source>
        <translation>Bereichsmerkmale:</translation>
    </message>
    <message>
        <source>&amp;CD-ROM (or network) file area</source>
        <translation>&amp;CD-ROM- (oder Netzwerk-)Dateibereich</translation>
    </message>
    <message>
        <source>&amp;Free downloads from these areas</source>
        <translation>&amp;Freie Downloads aus diesen Bereichen</translation>
    </message>
    <message>
        <source>Include files from area in &amp;top listings</source>
        <translation>Dateien des Bereichs in die &amp;Toplisten aufnehmen</translation>
    </message>
    <message>
        <source>Area belongs to all &amp;groups (global)</source>
        <translation>Bereich gehört zu allen &amp;Gruppen (global)</translation>
    </message>
    <message>
        <source>Access Control:</source>
        <translation>Zugriffskontrolle:</translation>
    </message>
    <message>
        <source>Access &amp;level:</source>
        <translation>Zugriffs&amp;stufe:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Minimum &amp;age:</source>
        <translation>Mindest&amp;alter:</translation>
    </message>
    <message>
        <source>&amp;Maximum files/day:</source>
        <translation>&amp;Maximale Dateien/Tag:</translation>
    </message>
    <message>
        <source>Maximum &amp;KBytes:</source>
        <translation>Maximale &amp;KByte:</translation>
    </message>
    <message>
        <source>Groups:</source>
        <translation>Gruppen:</translation>
    </message>
    <message>
        <source>Group &amp;1:</source>
        <translation>Gruppe &amp;1:</translation>
    </message>
    <message>
        <source>Group &amp;2:</source>
        <translation>Gruppe &amp;2:</translation>
    </message>
    <message>
        <source>Group &amp;3:</source>
        <translation>Gruppe &amp;3:</translation>
    </message>
    <message>
        <source>Group &amp;4:</source>
        <translation>Gruppe &amp;4:</translation>
    </message>
</context>
<context>
    <name>CPropFileFlag</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>&amp;CD-ROM or network area: copy files to local drive</source>
        <translation>&amp;CD-ROM- oder Netzwerkbereich: Dateien auf ein lokales Laufwerk kopieren</translation>
    </message>
    <message>
        <source>Include downloads in the &amp;TOPFILES listings</source>
        <translation>Downloads in die &amp;TOPFILES-Listen aufnehmen</translation>
    </message>
    <message>
        <source>Files are free for &amp;download from this area</source>
        <translation>Dateien aus diesem Bereich sind &amp;frei herunterladbar</translation>
    </message>
    <message>
        <source>Limits:</source>
        <translation>Grenzen:</translation>
    </message>
    <message>
        <source>Maximum &amp;files (user/day):</source>
        <translation>Maximale &amp;Dateien (Benutzer/Tag):</translation>
    </message>
    <message>
        <source>Maximum &amp;Kilobytes (user/day):</source>
        <translation>Maximale &amp;Kilobyte (Benutzer/Tag):</translation>
    </message>
</context>
<context>
    <name>CPropFileGroup</name>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>Group &amp;1:</source>
        <translation>Gruppe &amp;1:</translation>
    </message>
    <message>
        <source>Group &amp;2:</source>
        <translation>Gruppe &amp;2:</translation>
    </message>
    <message>
        <source>Group &amp;3:</source>
        <translation>Gruppe &amp;3:</translation>
    </message>
    <message>
        <source>Group &amp;4:</source>
        <translation>Gruppe &amp;4:</translation>
    </message>
    <message>
        <source>&amp;Area belongs to all groups</source>
        <translation>Bereich gehört zu &amp;allen Gruppen</translation>
    </message>
</context>
<context>
    <name>CPropFileLoc</name>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Listing file path (for FILES.BBS):</source>
        <translation>Pfad der &amp;Dateiliste (für FILES.BBS):</translation>
    </message>
    <message>
        <source>&amp;Select file...</source>
        <translation>Datei &amp;wählen...</translation>
    </message>
    <message>
        <source>&amp;Directory for files (or FA_nn.CTL ):</source>
        <translation>&amp;Verzeichnis der Dateien (oder FA_nn.CTL):</translation>
    </message>
    <message>
        <source>Date &amp;format:</source>
        <translation>Datums&amp;format:</translation>
    </message>
    <message>
        <source>MM/DD/YY</source>
        <translation>MM/TT/JJ</translation>
    </message>
    <message>
        <source>DD/MM/YY</source>
        <translation>TT/MM/JJ</translation>
    </message>
    <message>
        <source>YY/MM/DD</source>
        <translation>JJ/MM/TT</translation>
    </message>
</context>
<context>
    <name>CPropSecurity</name>
    <message>
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>Access Control System:</source>
        <translation>Zugriffskontrolle:</translation>
    </message>
    <message>
        <source>Access &amp;level:</source>
        <translation>Zugriffs&amp;stufe:</translation>
    </message>
    <message>
        <source>Access &amp;flags:</source>
        <translation>Zugriffs&amp;flags:</translation>
    </message>
    <message>
        <source>Age Restrictions:</source>
        <translation>Altersbeschränkung:</translation>
    </message>
    <message>
        <source>Minimum access &amp;age:</source>
        <translation>Mindest&amp;alter für den Zugriff:</translation>
    </message>
</context>
<context>
    <name>CSelectGroupDlg</name>
    <message>
        <source>Select By Group</source>
        <translation>Nach Gruppe auswählen</translation>
    </message>
    <message>
        <source>&amp;Groups:</source>
        <translation>&amp;Gruppen:</translation>
    </message>
    <message>
        <source>&amp;Include areas that have the All Groups flag set</source>
        <translation>Bereiche mit dem Merkmal „Alle Gruppen“ &amp;einschließen</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Auswählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CSelectLevelDlg</name>
    <message>
        <source>Select By Access Level</source>
        <translation>Nach Zugriffsstufe auswählen</translation>
    </message>
    <message>
        <source>&amp;Access Level:</source>
        <translation>&amp;Zugriffsstufe:</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>E&amp;xact level match</source>
        <translation>&amp;Genau diese Stufe</translation>
    </message>
    <message>
        <source>&amp;Less than or equal</source>
        <translation>&amp;Kleiner oder gleich</translation>
    </message>
    <message>
        <source>&amp;Greater than or equal</source>
        <translation>G&amp;rößer oder gleich</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Auswählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CSelectTypeDlg</name>
    <message>
        <source>Select by Type</source>
        <translation>Nach Art auswählen</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Dateiort:</translation>
    </message>
    <message>
        <source>&amp;CD-ROM only</source>
        <translation>Nur &amp;CD-ROM</translation>
    </message>
    <message>
        <source>&amp;Local only</source>
        <translation>Nur &amp;lokal</translation>
    </message>
    <message>
        <source>I&amp;gnore</source>
        <translation>&amp;Ignorieren</translation>
    </message>
    <message>
        <source>Area Type:</source>
        <translation>Bereichsart:</translation>
    </message>
    <message>
        <source>Fr&amp;ee areas</source>
        <translation>&amp;Freie Bereiche</translation>
    </message>
    <message>
        <source>&amp;Restricted</source>
        <translation>&amp;Beschränkt</translation>
    </message>
    <message>
        <source>Ig&amp;nore</source>
        <translation>Ig&amp;norieren</translation>
    </message>
    <message>
        <source>Listing Status:</source>
        <translation>Listenstatus:</translation>
    </message>
    <message>
        <source>In &amp;TOPFILES</source>
        <translation>In &amp;TOPFILES</translation>
    </message>
    <message>
        <source>E&amp;xcluded</source>
        <translation>Aus&amp;geschlossen</translation>
    </message>
    <message>
        <source>Ignor&amp;e</source>
        <translation>Ignorie&amp;ren</translation>
    </message>
    <message>
        <source>&amp;Boolean</source>
        <translation>&amp;Verknüpfung</translation>
    </message>
    <message>
        <source>&amp;Or</source>
        <translation>&amp;Oder</translation>
    </message>
    <message>
        <source>&amp;And</source>
        <translation>&amp;Und</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Auswählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Re&amp;load</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Find Text...</source>
        <translation>&amp;Text suchen...</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>&amp;Unselect All</source>
        <translation>Auswahl auf&amp;heben</translation>
    </message>
    <message>
        <source>&amp;Group...</source>
        <translation>&amp;Gruppe...</translation>
    </message>
    <message>
        <source>Access &amp;Level...</source>
        <translation>&amp;Zugriffsstufe...</translation>
    </message>
    <message>
        <source>Area &amp;Settings...</source>
        <translation>&amp;Bereichseinstellungen...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <translation>Rü&amp;ckwärts suchen</translation>
    </message>
    <message>
        <source>&amp;Insert Empty	Ins</source>
        <translation>Leeren Bereich &amp;einfügen	Ins</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete Areas	Del</source>
        <translation>Bereiche &amp;löschen	Del</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>&amp;Clear Areas	Backspace</source>
        <translation>Bereiche leere&amp;n	Backspace</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>&amp;Edit Current...</source>
        <translation>&amp;Aktuellen Bereich bearbeiten...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>C&amp;lone Current</source>
        <translation>Aktuellen Bereich &amp;duplizieren</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>&amp;Pack All</source>
        <translation>Alle &amp;verdichten</translation>
    </message>
    <message>
        <source>&amp;Global...</source>
        <translation>&amp;Global...</translation>
    </message>
    <message>
        <source>Move Area &amp;Down</source>
        <translation>Bereich nach &amp;unten</translation>
    </message>
    <message>
        <source>Move Area &amp;Up</source>
        <translation>Bereich nach &amp;oben</translation>
    </message>
    <message>
        <source>S&amp;wap Two Areas</source>
        <translation>Zwei Bereiche &amp;tauschen</translation>
    </message>
    <message>
        <source>&amp;Move Selected</source>
        <translation>Auswahl &amp;verschieben</translation>
    </message>
    <message>
        <source>&amp;Ascending</source>
        <translation>&amp;Aufsteigend</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>Ab&amp;steigend</translation>
    </message>
    <message>
        <source>T&amp;ip of the Day...</source>
        <translation>&amp;Tipp des Tages...</translation>
    </message>
    <message>
        <source>Today&apos;s Star&amp;date...</source>
        <translation>Heutige &amp;Sternzeit...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Add Areas from &amp;Folders...</source>
        <translation>Bereiche aus Ordnern &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Restore Previous Version...</source>
        <translation>Vorherige &amp;Version wiederherstellen...</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>Aus&amp;wahl</translation>
    </message>
    <message>
        <source>&amp;Select by</source>
        <translation>Auswählen &amp;nach</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Arrange</source>
        <translation>A&amp;nordnen</translation>
    </message>
    <message>
        <source>&amp;Sort on Move</source>
        <translation>&amp;Sortiert verschieben</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>,</source>
        <extracomment>The separator between each three digits of a number.</extracomment>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>%1 area</source>
        <translation>%1 Bereich</translation>
    </message>
    <message numerus="yes">
        <source>%1 areas</source>
        <translation>
            <numerusform>%1 Bereich</numerusform>
            <numerusform>%1 Bereiche</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 selected</source>
        <translation>
            <numerusform>%1 ausgewählt</numerusform>
            <numerusform>%1 ausgewählt</numerusform>
        </translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>&amp;About Quarvel...</source>
        <translation>Ü&amp;ber Quarvel...</translation>
    </message>
    <message>
        <source>%1 is working...</source>
        <translation>%1 arbeitet...</translation>
    </message>
    <message>
        <source>%lu KB</source>
        <translation>%lu KB</translation>
    </message>
    <message>
        <source>%lu KB Free on %c:</source>
        <translation>%lu KB frei auf %c:</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Did you know...</source>
        <translation>Schon gewusst?</translation>
    </message>
    <message>
        <source>Tips file does not exist in the prescribed directory</source>
        <translation>Die Tippdatei ist im vorgesehenen Verzeichnis nicht vorhanden.</translation>
    </message>
    <message>
        <source>Trouble reading the tips file</source>
        <translation>Die Tippdatei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>You have not selected the anchor position.  To do this, hold the control key and click on the position. The selected items will bo moved there.
	</source>
        <translation>Sie haben keine Zielposition gewählt. Halten Sie dazu die Strg-Taste gedrückt und klicken Sie auf die Position. Die ausgewählten Einträge werden dorthin verschoben.
	</translation>
    </message>
    <message>
        <source>You have not saved your changes.
Would you like to update the file now?</source>
        <translation>Ihre Änderungen sind nicht gespeichert.
Möchten Sie die Datei jetzt aktualisieren?</translation>
    </message>
    <message>
        <source>You have made some changes to the area configuration. Would you like to save your changes first?</source>
        <translation>Sie haben die Bereichskonfiguration geändert. Möchten Sie Ihre Änderungen zuerst speichern?</translation>
    </message>
    <message>
        <source>Unable to load data. Check your file for access permissions. You cannot use Quarvel while a user is online.</source>
        <translation>Die Daten können nicht geladen werden. Prüfen Sie die Zugriffsrechte der Datei. Solange ein Benutzer online ist, kann Quarvel nicht verwendet werden.</translation>
    </message>
    <message>
        <source>You must select two areas in the list for the SWAP feature to work.</source>
        <translation>Zum Tauschen müssen Sie zwei Bereiche in der Liste auswählen.</translation>
    </message>
    <message>
        <source>Unable to open the original file. Check file permissions and make sure there is no user currently online.</source>
        <translation>Die Originaldatei kann nicht geöffnet werden. Prüfen Sie die Zugriffsrechte und stellen Sie sicher, dass gerade kein Benutzer online ist.</translation>
    </message>
    <message>
        <source>Cannot create the new file. Make sure the disk is not full or write-protected. Also, make sure you don&apos;t have QUARVEL.BIN with a read-only atttribute set.</source>
        <translation>Die neue Datei kann nicht angelegt werden. Stellen Sie sicher, dass der Datenträger nicht voll oder schreibgeschützt ist und dass QUARVEL.BIN nicht schreibgeschützt ist.</translation>
    </message>
    <message>
        <source>You have more than one area selected.
Are you sure you want to delete them all?</source>
        <translation>Sie haben mehr als einen Bereich ausgewählt.
Möchten Sie wirklich alle löschen?</translation>
    </message>
    <message>
        <source>You have reached the limit of 10,000 areas supported by Velkaran. You will not be able to add more areas.</source>
        <translation>Sie haben die Grenze von 10.000 Bereichen erreicht, die Velkaran unterstützt. Weitere Bereiche können nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>You must have at least one area selected for the CLONE feature to work. You cannot clone more than one area at a time.</source>
        <translation>Zum Duplizieren muss ein Bereich ausgewählt sein. Es kann immer nur ein Bereich auf einmal dupliziert werden.</translation>
    </message>
    <message>
        <source>You must select one (and no more than one) area to Edit.</source>
        <translation>Wählen Sie zum Bearbeiten genau einen Bereich aus.</translation>
    </message>
    <message>
        <source>You must save the areas to disk before you can edit newly added areas. Would you like to save the data now?</source>
        <translation>Neu hinzugefügte Bereiche können erst bearbeitet werden, wenn die Bereiche gespeichert sind. Möchten Sie die Daten jetzt speichern?</translation>
    </message>
    <message>
        <source>Cannot update the definition record in the original file. Check for write permissions and make sure there is no user currently online.</source>
        <translation>Der Definitionsdatensatz in der Originaldatei kann nicht aktualisiert werden. Prüfen Sie die Schreibrechte und stellen Sie sicher, dass gerade kein Benutzer online ist.</translation>
    </message>
    <message>
        <source>No valid group selected and the global flag is not set. Will not perform any updates.</source>
        <translation>Es ist keine gültige Gruppe ausgewählt und das Merkmal „global“ ist nicht gesetzt. Es wird nichts geändert.</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>%1: File Areas</source>
        <translation>%1: Dateibereiche</translation>
    </message>
    <message>
        <source>%1 is sorting...</source>
        <translation>%1 sortiert...</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>%1 Version %2</source>
        <translation>%1 Version %2</translation>
    </message>
    <message>
        <source>(%1 in FGROUPS.VK cannot be chosen: group numbers end at 255)</source>
        <translation>(%1 in FGROUPS.VK nicht wählbar: Gruppennummern enden bei 255)</translation>
    </message>
    <message>
        <source>%1 more record</source>
        <translation>%1 weiterer Datensatz</translation>
    </message>
    <message numerus="yes">
        <source>%1 more records</source>
        <translation>
            <numerusform>%1 weiterer Datensatz</numerusform>
            <numerusform>%1 weitere Datensätze</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not find the string &apos;%1&apos;.</source>
        <translation>Die Zeichenfolge „%1“ wurde nicht gefunden.</translation>
    </message>
    <message numerus="yes">
        <source>Removed %1 areas from the list.</source>
        <translation>
            <numerusform>%1 Bereich wurde aus der Liste entfernt.</numerusform>
            <numerusform>%1 Bereiche wurden aus der Liste entfernt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Today&apos;s stardate is %1</source>
        <translation>Die heutige Sternzeit ist %1</translation>
    </message>
    <message>
        <source>Please enter a whole number from %1 to %2 in the box &quot;%3&quot;.</source>
        <translation>Bitte geben Sie im Feld „%3“ eine ganze Zahl von %1 bis %2 ein.</translation>
    </message>
    <message numerus="yes">
        <source>Please enter no more than %1 characters in the box &quot;%2&quot;.</source>
        <translation>
            <numerusform>Bitte geben Sie im Feld „%2“ höchstens %1 Zeichen ein.</numerusform>
            <numerusform>Bitte geben Sie im Feld „%2“ höchstens %1 Zeichen ein.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not enough memory for %1 areas</source>
        <translation>Nicht genug Speicher für %1 Bereiche</translation>
    </message>
    <message>
        <source>Index built: %1 in %2</source>
        <translation>Index erstellt: %1 in %2</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1 Datei</translation>
    </message>
    <message numerus="yes">
        <source>%1 files</source>
        <translation>
            <numerusform>%1 Datei</numerusform>
            <numerusform>%1 Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 area</source>
        <translation>%1 Bereich</translation>
    </message>
    <message numerus="yes">
        <source>%1 areas</source>
        <translation>
            <numerusform>%1 Bereich</numerusform>
            <numerusform>%1 Bereichen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 listing not found</source>
        <translation>%1 Dateiliste nicht gefunden</translation>
    </message>
    <message numerus="yes">
        <source>%1 listings not found</source>
        <translation>
            <numerusform>%1 Dateiliste nicht gefunden</numerusform>
            <numerusform>%1 Dateilisten nicht gefunden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 listing not opened</source>
        <translation>%1 Dateiliste nicht geöffnet</translation>
    </message>
    <message numerus="yes">
        <source>%1 listings not opened</source>
        <translation>
            <numerusform>%1 Dateiliste nicht geöffnet</numerusform>
            <numerusform>%1 Dateilisten nicht geöffnet</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 not opened</source>
        <translation>, %1 nicht geöffnet</translation>
    </message>
    <message>
        <source>; %1 (quarvel-cli check lists them)</source>
        <translation>; %1 (quarvel-cli check führt sie auf)</translation>
    </message>
    <message>
        <source>; %1 area without a listing</source>
        <translation>; %1 Bereich ohne Dateiliste</translation>
    </message>
    <message numerus="yes">
        <source>; %1 areas without a listing</source>
        <translation>
            <numerusform>; %1 Bereich ohne Dateiliste</numerusform>
            <numerusform>; %1 Bereiche ohne Dateiliste</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot index %1: it holds %2 areas, more than %3 can be numbered</source>
        <translation>%1 kann nicht indiziert werden: Die Datei enthält %2 Bereiche, mehr als %3 lassen sich nicht nummerieren</translation>
    </message>
    <message>
        <source>%1; FILESIDX.VK has not been changed</source>
        <translation>%1; FILESIDX.VK wurde nicht geändert</translation>
    </message>
    <message>
        <source>%1; no FILESIDX.VK has been made</source>
        <translation>%1; es wurde keine FILESIDX.VK angelegt</translation>
    </message>
    <message>
        <source>Cannot replace %1: the file is in use by another program (the BBS), which holds it open and does not let it be replaced. Save writes the whole file anew and can put it in place only once that program lets go of the file: close the BBS (or take its nodes down), then save again. Edit Current and the Global Area Editor write in place and work meanwhile</source>
        <translation>%1 kann nicht ersetzt werden: Die Datei wird von einem anderen Programm (der BBS) verwendet, das sie geöffnet hält und nicht ersetzen lässt. Speichern schreibt die ganze Datei neu und kann sie erst an ihre Stelle setzen, wenn jenes Programm sie freigibt: Beenden Sie die BBS (oder fahren Sie ihre Nodes herunter) und speichern Sie dann erneut. „Aktuellen Bereich bearbeiten“ und der Globale Bereichseditor schreiben direkt in die Datei und funktionieren auch jetzt</translation>
    </message>
    <message>
        <source>%1.

No area was changed; QUARVEL.PRO has not been changed.</source>
        <translation>%1.

Kein Bereich wurde geändert; QUARVEL.PRO ist unverändert.</translation>
    </message>
    <message>
        <source>%1 holds %2 areas, but row %3 is selected: another program has shortened it since it was loaded. Reload the areas and try again</source>
        <translation>%1 enthält %2 Bereiche, aber Zeile %3 ist ausgewählt: Ein anderes Programm hat die Datei seit dem Laden gekürzt. Laden Sie die Bereiche neu und versuchen Sie es noch einmal</translation>
    </message>
    <message>
        <source>%1.

The areas were not saved; QUARVEL.PRO has not been changed.</source>
        <translation>%1.

Die Bereiche wurden nicht gespeichert; QUARVEL.PRO ist unverändert.</translation>
    </message>
    <message>
        <source>QUARVEL.PRO holds %1 area now</source>
        <translation>QUARVEL.PRO enthält jetzt %1 Bereich</translation>
    </message>
    <message numerus="yes">
        <source>QUARVEL.PRO holds %1 areas now</source>
        <translation>
            <numerusform>QUARVEL.PRO enthält jetzt %1 Bereich</numerusform>
            <numerusform>QUARVEL.PRO enthält jetzt %1 Bereiche</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, and this row stands for area %2: another program has shortened the file since it was loaded. Nothing has been read or written.

Choose Reload to load the areas again.</source>
        <translation>%1, und diese Zeile steht für Bereich %2: Ein anderes Programm hat die Datei seit dem Laden gekürzt. Es wurde nichts gelesen oder geschrieben.

Wählen Sie „Neu laden“, um die Bereiche erneut zu laden.</translation>
    </message>
    <message>
        <source>%1 was not imported, and nothing has been changed:
%2</source>
        <translation>%1 wurde nicht importiert, und es wurde nichts geändert:
%2</translation>
    </message>
    <message>
        <source>The areas were not imported, and QUARVEL.PRO is as it was: %1</source>
        <translation>Die Bereiche wurden nicht importiert, QUARVEL.PRO ist unverändert: %1</translation>
    </message>
    <message>
        <source>%1 record</source>
        <translation>%1 Datensatz</translation>
    </message>
    <message numerus="yes">
        <source>%1 records</source>
        <translation>
            <numerusform>%1 Datensatz</numerusform>
            <numerusform>%1 Datensätze</numerusform>
        </translation>
    </message>
    <message>
        <source>QUARVEL.PRO now holds %1 (%2 before): </source>
        <translation>QUARVEL.PRO enthält jetzt %1 (vorher %2): </translation>
    </message>
    <message>
        <source>QUARVEL.PRO would hold %1 (%2 now): </source>
        <translation>QUARVEL.PRO würde %1 enthalten (jetzt %2): </translation>
    </message>
    <message>
        <source>none changed</source>
        <translation>keiner geändert</translation>
    </message>
    <message numerus="yes">
        <source>%1 changed (%2)</source>
        <translation>
            <numerusform>%1 geändert (%2)</numerusform>
            <numerusform>%1 geändert (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>none added</source>
        <translation>keiner hinzugefügt</translation>
    </message>
    <message numerus="yes">
        <source>%1 added (%2)</source>
        <translation>
            <numerusform>%1 hinzugefügt (%2)</numerusform>
            <numerusform>%1 hinzugefügt (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>none removed</source>
        <translation>keiner entfernt</translation>
    </message>
    <message numerus="yes">
        <source>%1 removed (%2)</source>
        <translation>
            <numerusform>%1 entfernt (%2)</numerusform>
            <numerusform>%1 entfernt (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>; the partial record at its end has changed</source>
        <translation>; der unvollständige Datensatz am Ende hat sich geändert</translation>
    </message>
    <message>
        <source>; the partial record at its end would change</source>
        <translation>; der unvollständige Datensatz am Ende würde sich ändern</translation>
    </message>
    <message>
        <source>The areas were not exported: %1</source>
        <translation>Die Bereiche wurden nicht exportiert: %1</translation>
    </message>
    <message>
        <source>cannot export to %1: it is the board&apos;s %2; export to a file of its own</source>
        <translation>Export nach %1 nicht möglich: Das ist die %2 der BBS; exportieren Sie in eine eigene Datei</translation>
    </message>
    <message>
        <source>%1 exported to %2</source>
        <translation>%1 nach %2 exportiert</translation>
    </message>
    <message>
        <source>%1 imported from %2</source>
        <translation>%1 aus %2 importiert</translation>
    </message>
    <message>
        <source>The BBS cannot reach %1: it lies under no folder of the drive map (QUARVEL_DRIVES, or Drives in the [Paths] section of Quarvel.ini), so it has no DOS path.

The listing path is as it was.</source>
        <translation>Die BBS kann %1 nicht erreichen: Die Datei liegt in keinem Ordner der Laufwerkszuordnung (QUARVEL_DRIVES oder Drives im Abschnitt [Paths] von Quarvel.ini) und hat daher keinen DOS-Pfad.

Der Pfad der Dateiliste bleibt unverändert.</translation>
    </message>
    <message>
        <source>QUARVEL.PRO does not exist in the folder &quot;%1&quot;, so the list is empty.

That folder is the BBS system directory named by VELKARAN (or the one chosen in the launcher while VELKARAN is not set): check that it is the right one.</source>
        <translation>Im Ordner „%1“ gibt es keine QUARVEL.PRO, daher ist die Liste leer.

Dieser Ordner ist das BBS-Systemverzeichnis aus VELKARAN (oder das im Startfenster gewählte, solange VELKARAN nicht gesetzt ist): Prüfen Sie, ob es das richtige ist.</translation>
    </message>
    <message>
        <source>VELKARAN environment not set!</source>
        <translation>Umgebungsvariable VELKARAN nicht gesetzt!</translation>
    </message>
    <message>
        <source>Choose the system directory...</source>
        <translation>Systemverzeichnis wählen...</translation>
    </message>
    <message>
        <source>Choose the BBS system directory (the folder of QUARVEL.PRO)</source>
        <translation>BBS-Systemverzeichnis wählen (den Ordner der QUARVEL.PRO)</translation>
    </message>
    <message>
        <source>No areas were removed from the list.</source>
        <translation>Es wurden keine Bereiche aus der Liste entfernt.</translation>
    </message>
    <message>
        <source>&lt;empty area&gt;</source>
        <translation>&lt;leerer Bereich&gt;</translation>
    </message>
    <message>
        <source>The tips file holds no tips: each of its lines is empty, indented, or a comment (a line that begins with a semicolon).</source>
        <translation>Die Tippdatei enthält keine Tipps: Jede ihrer Zeilen ist leer, eingerückt oder ein Kommentar (eine Zeile, die mit einem Semikolon beginnt).</translation>
    </message>
    <message>
        <source>The areas were not loaded from QUARVEL.PRO: it could not be read when the window opened or at the last Reload. Saving now would replace every area definition in it with this list, so nothing has been saved.

Choose Reload to load the areas first.</source>
        <translation>Die Bereiche wurden nicht aus QUARVEL.PRO geladen: Die Datei konnte beim Öffnen des Fensters oder beim letzten Neuladen nicht gelesen werden. Speichern würde jetzt jede Bereichsdefinition darin durch diese Liste ersetzen, daher wurde nichts gespeichert.

Wählen Sie „Neu laden“, um die Bereiche zuerst zu laden.</translation>
    </message>
    <message>
        <source>The areas were not loaded from QUARVEL.PRO: it could not be read when the window opened or at the last Reload. The rows of the list do not stand for its records, so nothing has been changed.

Choose Reload to load the areas first.</source>
        <translation>Die Bereiche wurden nicht aus QUARVEL.PRO geladen: Die Datei konnte beim Öffnen des Fensters oder beim letzten Neuladen nicht gelesen werden. Die Zeilen der Liste stehen nicht für ihre Datensätze, daher wurde nichts geändert.

Wählen Sie „Neu laden“, um die Bereiche zuerst zu laden.</translation>
    </message>
    <message>
        <source>QUARVEL.PRO has been changed by another program since the areas were loaded. Its records may no longer be the ones the rows stand for, so saving now could give areas the wrong definitions: nothing has been saved.

Choose Reload to load the areas as they are now.</source>
        <translation>QUARVEL.PRO wurde seit dem Laden der Bereiche von einem anderen Programm geändert. Ihre Datensätze sind womöglich nicht mehr die, für die die Zeilen stehen; Speichern könnte Bereichen daher falsche Definitionen geben: Es wurde nichts gespeichert.

Wählen Sie „Neu laden“, um die Bereiche in ihrem jetzigen Stand zu laden.</translation>
    </message>
    <message>
        <source>QUARVEL.PRO has been changed by another program since the areas were loaded. Its records may no longer be the ones the rows stand for, so nothing has been changed.

Choose Reload to load the areas as they are now.</source>
        <translation>QUARVEL.PRO wurde seit dem Laden der Bereiche von einem anderen Programm geändert. Ihre Datensätze sind womöglich nicht mehr die, für die die Zeilen stehen, daher wurde nichts geändert.

Wählen Sie „Neu laden“, um die Bereiche in ihrem jetzigen Stand zu laden.</translation>
    </message>
    <message>
        <source>Unable to import the areas: QUARVEL.PRO could not be opened. Check the file for access permissions. You cannot import areas while a user is online. Nothing has been changed.</source>
        <translation>Die Bereiche können nicht importiert werden: QUARVEL.PRO konnte nicht geöffnet werden. Prüfen Sie die Zugriffsrechte der Datei. Solange ein Benutzer online ist, können keine Bereiche importiert werden. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Unable to import the areas: the new file could not be created. Make sure the disk is not full or write-protected. Nothing has been changed.</source>
        <translation>Die Bereiche können nicht importiert werden: Die neue Datei konnte nicht angelegt werden. Stellen Sie sicher, dass der Datenträger nicht voll oder schreibgeschützt ist. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Replace QUARVEL.PRO with these records? The list is then loaded from the new file, and Undo starts anew.</source>
        <translation>QUARVEL.PRO durch diese Datensätze ersetzen? Die Liste wird dann aus der neuen Datei geladen, und „Rückgängig“ beginnt von vorn.</translation>
    </message>
    <message>
        <source>The filebase index was not built.</source>
        <translation>Der Index der Dateibasis wurde nicht erstellt.</translation>
    </message>
    <message>
        <source>Cannot load group definitions.</source>
        <translation>Die Gruppendefinitionen können nicht geladen werden.</translation>
    </message>
    <message>
        <source>Unable to load group definitions.</source>
        <translation>Die Gruppendefinitionen lassen sich nicht laden.</translation>
    </message>
    <message>
        <source>Could not open the group defintion file.</source>
        <translation>Die Datei der Gruppendefinitionen konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Enter the access level as a whole number from 0 to 65535.</source>
        <translation>Geben Sie die Zugriffsstufe als ganze Zahl von 0 bis 65535 ein.</translation>
    </message>
    <message>
        <source>The search stopped there: only the areas found before the error are selected.</source>
        <translation>Die Suche wurde dort abgebrochen: Nur die vor dem Fehler gefundenen Bereiche sind ausgewählt.</translation>
    </message>
    <message>
        <source>No area was added: %1 is not a folder.</source>
        <translation>Es wurde kein Bereich hinzugefügt: %1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>The BBS cannot reach %1: it lies under no folder of the drive map (QUARVEL_DRIVES, or Drives in the [Paths] section of Quarvel.ini), so it has no DOS path.

No area was added.</source>
        <translation>Die BBS kann %1 nicht erreichen: Der Ordner liegt unter keinem Ordner der Laufwerkszuordnung (QUARVEL_DRIVES oder Drives im Abschnitt [Paths] von Quarvel.ini) und hat daher keinen DOS-Pfad.

Es wurde kein Bereich hinzugefügt.</translation>
    </message>
    <message>
        <source>%1 area added from %2.</source>
        <translation>%1 Bereich aus %2 hinzugefügt.</translation>
    </message>
    <message numerus="yes">
        <source>%1 areas added from %2.</source>
        <translation>
            <numerusform>%1 Bereich aus %2 hinzugefügt.</numerusform>
            <numerusform>%1 Bereiche aus %2 hinzugefügt.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 folder without %2 left out.</source>
        <translation>%1 Ordner ohne %2 ausgelassen.</translation>
    </message>
    <message numerus="yes">
        <source>%1 folders without %2 left out.</source>
        <translation>
            <numerusform>%1 Ordner ohne %2 ausgelassen.</numerusform>
            <numerusform>%1 Ordner ohne %2 ausgelassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 folder left out: a path longer than 79 characters, or a character the OEM code page lacks.</source>
        <translation>%1 Ordner ausgelassen: ein Pfad länger als 79 Zeichen oder ein Zeichen, das die OEM-Codepage nicht enthält.</translation>
    </message>
    <message numerus="yes">
        <source>%1 folders left out: a path longer than 79 characters, or a character the OEM code page lacks.</source>
        <translation>
            <numerusform>%1 Ordner ausgelassen: ein Pfad länger als 79 Zeichen oder ein Zeichen, das die OEM-Codepage nicht enthält.</numerusform>
            <numerusform>%1 Ordner ausgelassen: ein Pfad länger als 79 Zeichen oder ein Zeichen, das die OEM-Codepage nicht enthält.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 folder could not be read.</source>
        <translation>%1 Ordner konnte nicht gelesen werden.</translation>
    </message>
    <message numerus="yes">
        <source>%1 folders could not be read.</source>
        <translation>
            <numerusform>%1 Ordner konnte nicht gelesen werden.</numerusform>
            <numerusform>%1 Ordner konnten nicht gelesen werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>No previous version of QUARVEL.PRO is kept in %1. Each Save, Edit Current, Global pass and Import keeps the file it replaces as QUARVEL.P01 unless the number of versions kept is 0.</source>
        <translation>In %1 wird keine vorherige Version von QUARVEL.PRO aufbewahrt. Bei jedem Speichern, „Aktuellen Bereich bearbeiten“, Durchlauf des Globalen Bereichseditors und Importieren wird die ersetzte Datei als QUARVEL.P01 aufbewahrt, sofern die Anzahl der aufzubewahrenden Versionen nicht 0 ist.</translation>
    </message>
    <message>
        <source>The version was not restored, and QUARVEL.PRO is as it was: %1</source>
        <translation>Die Version wurde nicht wiederhergestellt; QUARVEL.PRO ist unverändert: %1</translation>
    </message>
    <message>
        <source>%1 restored: QUARVEL.PRO holds %2</source>
        <translation>%1 wiederhergestellt: QUARVEL.PRO enthält %2</translation>
    </message>
    <message>
        <source>The file as it was could not be kept as QUARVEL.P01 first (%1)</source>
        <translation>Die bisherige Datei konnte nicht zuvor als QUARVEL.P01 aufbewahrt werden (%1)</translation>
    </message>
</context>
<context>
    <name>quarvel::ui::CAboutBox</name>
    <message>
        <source>File areas and the filebase index of Velkaran bulletin boards</source>
        <translation>Dateibereiche und Index der Dateibasis von Velkaran-Mailboxen</translation>
    </message>
    <message>
        <source>© The Quarvel developers · build %1 on Qt %2</source>
        <translation>© Die Quarvel-Entwickler · Build %1 mit Qt %2</translation>
    </message>
    <message>
        <source>Available physical memory:</source>
        <translation>Verfügbarer Arbeitsspeicher:</translation>
    </message>
    <message>
        <source>Free diskspace available:</source>
        <translation>Freier Speicherplatz:</translation>
    </message>
</context>
<context>
    <name>quarvel::ui::CAreaConfigApp</name>
    <message>
        <source>The drive map cannot be used: %1.

The paths of the areas are taken as they are stored.</source>
        <translation>Die Laufwerkszuordnung kann nicht verwendet werden: %1.

Die Pfade der Bereiche werden so genommen, wie sie gespeichert sind.</translation>
    </message>
</context>
<context>
    <name>quarvel::ui::CAreaEditorDlg</name>
    <message>
        <source>E&amp;dit...</source>
        <translation>Be&amp;arbeiten...</translation>
    </message>
    <message>
        <source>&amp;Global...</source>
        <translation>&amp;Global...</translation>
    </message>
    <message>
        <source>F&amp;ind...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Verschieben</translation>
    </message>
    <message>
        <source>&amp;Sort...</source>
        <translation>S&amp;ortieren...</translation>
    </message>
    <message>
        <source>S&amp;wap</source>
        <translation>&amp;Tauschen</translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation>S&amp;peichern</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>File Areas:</source>
        <translation>Dateibereiche:</translation>
    </message>
</context>
<context>
    <name>quarvel::ui::CAreaToolBar</name>
    <message>
        <source>More buttons</source>
        <translation>Weitere Schaltflächen</translation>
    </message>
</context>
<context>
    <name>quarvel::ui::CDailyTipDlg</name>
    <message>
        <source>Tip of the Day</source>
        <translation>Tipp des Tages</translation>
    </message>
    <message>
        <source>&amp;Show Tips on StartUp</source>
        <translation>Tipps beim &amp;Start zeigen</translation>
    </message>
    <message>
        <source>&amp;Next Tip</source>
        <translation>&amp;Nächster Tipp</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
</context>
<context>
    <name>quarvel::ui::CEditCurrentSheet</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>quarvel::ui::CFindDlg</name>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Suchen nach:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Aufwärts</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>A&amp;bwärts</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>quarvel::ui::CGlobalEditDlg</name>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>quarvel::ui::CLauncherDlg</name>
    <message>
        <source>Configure and edit the file &amp;areas...</source>
        <translation>Datei&amp;bereiche einrichten und bearbeiten...</translation>
    </message>
    <message>
        <source>Create the filebase &amp;index</source>
        <translation>&amp;Index der Dateibasis erstellen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>quarvel::ui::CPropFileLoc</name>
    <message>
        <source>RA-compatible lists (*.bbs)</source>
        <translation>RA-kompatible Listen (*.bbs)</translation>
    </message>
    <message>
        <source>PCBoard lists (*.dir)</source>
        <translation>PCBoard-Listen (*.dir)</translation>
    </message>
    <message>
        <source>Listing files (*.lst)</source>
        <translation>Dateilisten (*.lst)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
</context>
<context>
    <name>quarvel::ui::CRestoreVersionDlg</name>
    <message>
        <source>Versions kept</source>
        <translation>Aufbewahrte Versionen</translation>
    </message>
    <message>
        <source>Restore Previous Version</source>
        <translation>Vorherige Version wiederherstellen</translation>
    </message>
    <message>
        <source>The versions of QUARVEL.PRO kept beside it, newest first. The one restored replaces QUARVEL.PRO, which is kept as the newest version.</source>
        <translation>Die neben QUARVEL.PRO aufbewahrten Versionen, die neueste zuerst. Die wiederhergestellte Version ersetzt QUARVEL.PRO; die bisherige Datei wird dabei als neueste Version aufbewahrt.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Aufbewahrt</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Datensätze</translation>
    </message>
    <message>
        <source>Differing</source>
        <translation>Abweichend</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>unlesbar</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
</context>
<context>
    <name>quarvel::ui::QtFileChooser</name>
    <message>
        <source>Areas, every byte, for Import (*.json)</source>
        <translation>Bereiche, jedes Byte, für den Import (*.json)</translation>
    </message>
    <message>
        <source>Spreadsheet table, not for Import (*.csv)</source>
        <translation>Tabelle für Tabellenkalkulation, nicht für den Import (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export Areas</source>
        <translation>Bereiche exportieren</translation>
    </message>
    <message>
        <source>Import Areas</source>
        <translation>Bereiche importieren</translation>
    </message>
    <message>
        <source>Add Areas from Folders</source>
        <translation>Bereiche aus Ordnern hinzufügen</translation>
    </message>
    <message>
        <source>&amp;CD-ROM or network (files copied to the local disk first)</source>
        <translation>&amp;CD-ROM oder Netzwerk (Dateien werden zuerst auf den lokalen Datenträger kopiert)</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>&amp;Listing file name:</source>
        <translation>Name der &amp;Dateiliste:</translation>
    </message>
</context>
</TS>
