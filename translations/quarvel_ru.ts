<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>CGlobalEditDlg</name>
    <message>
        <source>Global Area Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replace:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;With:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Enable text substitution in file path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Listing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;place:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W&amp;ith:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;nable text substitution in list path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area Flags:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;CD-ROM (or network) file area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Free downloads from these areas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include files from area in &amp;top listings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area belongs to all &amp;groups (global)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Control:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access &amp;level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum &amp;age:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Maximum files/day:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum &amp;KBytes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groups:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group &amp;1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group &amp;2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group &amp;3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group &amp;4:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPropFileFlag</name>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;CD-ROM or network area: copy files to local drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include downloads in the &amp;TOPFILES listings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files are free for &amp;download from this area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limits:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum &amp;files (user/day):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum &amp;Kilobytes (user/day):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPropFileGroup</name>
    <message>
        <source>Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group &amp;1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group &amp;2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group &amp;3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group &amp;4:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Area belongs to all groups</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPropFileLoc</name>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Listing file path (for FILES.BBS):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Directory for files (or FA_nn.CTL ):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date &amp;format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MM/DD/YY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DD/MM/YY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YY/MM/DD</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPropSecurity</name>
    <message>
        <source>Security</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Control System:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access &amp;level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access &amp;flags:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age Restrictions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum access &amp;age:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSelectGroupDlg</name>
    <message>
        <source>Select By Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Groups:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Include areas that have the All Groups flag set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSelectLevelDlg</name>
    <message>
        <source>Select By Access Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Access Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xact level match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Less than or equal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Greater than or equal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSelectTypeDlg</name>
    <message>
        <source>Select by Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;CD-ROM only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Local only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&amp;gnore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fr&amp;ee areas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restricted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ig&amp;nore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listing Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In &amp;TOPFILES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xcluded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignor&amp;e</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Boolean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Or</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;And</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find Text...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Unselect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Group...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access &amp;Level...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area &amp;Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Insert Empty	Ins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Areas	Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear Areas	Backspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit Current...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lone Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pack All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Global...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Area &amp;Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Area &amp;Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;wap Two Areas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Move Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ascending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;ip of the Day...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today&apos;s Star&amp;date...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Arrange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sort on Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>,</source>
        <extracomment>The separator between each three digits of a number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>%1 area</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 areas</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 selected</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Modified</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>&amp;About Quarvel...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is working...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%lu KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%lu KB Free on %c:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Did you know...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips file does not exist in the prescribed directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trouble reading the tips file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have not selected the anchor position.  To do this, hold the control key and click on the position. The selected items will bo moved there.
	</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have not saved your changes.
Would you like to update the file now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have made some changes to the area configuration. Would you like to save your changes first?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to load data. Check your file for access permissions. You cannot use Quarvel while a user is online.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must select two areas in the list for the SWAP feature to work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open the original file. Check file permissions and make sure there is no user currently online.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the new file. Make sure the disk is not full or write-protected. Also, make sure you don&apos;t have QUARVEL.BIN with a read-only atttribute set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have more than one area selected.
Are you sure you want to delete them all?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have reached the limit of 10,000 areas supported by Velkaran. You will not be able to add more areas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must have at least one area selected for the CLONE feature to work. You cannot clone more than one area at a time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must select one (and no more than one) area to Edit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must save the areas to disk before you can edit newly added areas. Would you like to save the data now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot update the definition record in the original file. Check for write permissions and make sure there is no user currently online.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No valid group selected and the global flag is not set. Will not perform any updates.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>%1: File Areas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is sorting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Version %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(%1 in FGROUPS.VK cannot be chosen: group numbers end at 255)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 more record</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 more records</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Could not find the string &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Removed %1 areas from the list.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Today&apos;s stardate is %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a whole number from %1 to %2 in the box &quot;%3&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Please enter no more than %1 characters in the box &quot;%2&quot;.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Not enough memory for %1 areas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index built: %1 in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 files</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 area</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 areas</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 listing not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 listings not found</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 listing not opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 listings not opened</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 not opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; %1 (quarvel-cli check lists them)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; %1 area without a listing</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>; %1 areas without a listing</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot index %1: it holds %2 areas, more than %3 can be numbered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; FILESIDX.VK has not been changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; no FILESIDX.VK has been made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot replace %1: the file is in use by another program (the BBS), which holds it open and does not let it be replaced. Save writes the whole file anew and can put it in place only once that program lets go of the file: close the BBS (or take its nodes down), then save again. Edit Current and the Global Area Editor write in place and work meanwhile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.

No area was changed; QUARVEL.PRO has not been changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds %2 areas, but row %3 is selected: another program has shortened it since it was loaded. Reload the areas and try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.

The areas were not saved; QUARVEL.PRO has not been changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QUARVEL.PRO holds %1 area now</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>QUARVEL.PRO holds %1 areas now</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1, and this row stands for area %2: another program has shortened the file since it was loaded. Nothing has been read or written.

Choose Reload to load the areas again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not imported, and nothing has been changed:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The areas were not imported, and QUARVEL.PRO is as it was: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 record</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 records</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>QUARVEL.PRO now holds %1 (%2 before): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QUARVEL.PRO would hold %1 (%2 now): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 changed (%2)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>none added</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 added (%2)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>none removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 removed (%2)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>; the partial record at its end has changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; the partial record at its end would change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The areas were not exported: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot export to %1: it is the board&apos;s %2; export to a file of its own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 exported to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 imported from %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The BBS cannot reach %1: it lies under no folder of the drive map (QUARVEL_DRIVES, or Drives in the [Paths] section of Quarvel.ini), so it has no DOS path.

The listing path is as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QUARVEL.PRO does not exist in the folder &quot;%1&quot;, so the list is empty.

That folder is the BBS system directory named by VELKARAN (or the one chosen in the launcher while VELKARAN is not set): check that it is the right one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VELKARAN environment not set!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the system directory...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the BBS system directory (the folder of QUARVEL.PRO)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No areas were removed from the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;empty area&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tips file holds no tips: each of its lines is empty, indented, or a comment (a line that begins with a semicolon).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The areas were not loaded from QUARVEL.PRO: it could not be read when the window opened or at the last Reload. Saving now would replace every area definition in it with this list, so nothing has been saved.

Choose Reload to load the areas first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The areas were not loaded from QUARVEL.PRO: it could not be read when the window opened or at the last Reload. The rows of the list do not stand for its records, so nothing has been changed.

Choose Reload to load the areas first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QUARVEL.PRO has been changed by another program since the areas were loaded. Its records may no longer be the ones the rows stand for, so saving now could give areas the wrong definitions: nothing has been saved.

Choose Reload to load the areas as they are now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QUARVEL.PRO has been changed by another program since the areas were loaded. Its records may no longer be the ones the rows stand for, so nothing has been changed.

Choose Reload to load the areas as they are now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to import the areas: QUARVEL.PRO could not be opened. Check the file for access permissions. You cannot import areas while a user is online. Nothing has been changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to import the areas: the new file could not be created. Make sure the disk is not full or write-protected. Nothing has been changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace QUARVEL.PRO with these records? The list is then loaded from the new file, and Undo starts anew.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The filebase index was not built.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot load group definitions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to load group definitions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open the group defintion file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the access level as a whole number from 0 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The search stopped there: only the areas found before the error are selected.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quarvel::ui::CAboutBox</name>
    <message>
        <source>File areas and the filebase index of Velkaran bulletin boards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© The Quarvel developers · build %1 on Qt %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available physical memory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free diskspace available:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quarvel::ui::CAreaConfigApp</name>
    <message>
        <source>The drive map cannot be used: %1.

The paths of the areas are taken as they are stored.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quarvel::ui::CAreaEditorDlg</name>
    <message>
        <source>E&amp;dit...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Global...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;ind...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sort...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;wap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Areas:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quarvel::ui::CDailyTipDlg</name>
    <message>
        <source>Tip of the Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show Tips on StartUp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next Tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quarvel::ui::CEditCurrentSheet</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quarvel::ui::CFindDlg</name>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quarvel::ui::CGlobalEditDlg</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quarvel::ui::CLauncherDlg</name>
    <message>
        <source>Configure and edit the file &amp;areas...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create the filebase &amp;index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quarvel::ui::CPropFileLoc</name>
    <message>
        <source>RA-compatible lists (*.bbs)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PCBoard lists (*.dir)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listing files (*.lst)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quarvel::ui::QtFileChooser</name>
    <message>
        <source>Areas, every byte, for Import (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spreadsheet table, not for Import (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Areas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Areas</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
