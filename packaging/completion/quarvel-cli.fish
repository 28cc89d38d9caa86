# fish completion for quarvel-cli, read from the program's own --help.
function __quarvel_cli_commands
    quarvel-cli --help 2>/dev/null | string match -r '^  ([a-z][a-z-]*) +(.*)$' | string replace -r '^  ([a-z][a-z-]*) +(.*)$' '$1\t$2' | string match -v -r '^  '
end
complete -c quarvel-cli -f
complete -c quarvel-cli -s d -l system-dir -r -a '(__fish_complete_directories)' -d 'the BBS system directory'
complete -c quarvel-cli -l codepage -x -a '437 850 852 866 437,1252 850,1252 852,1250 866,1251' -d 'code pages of the names'
complete -c quarvel-cli -l drives -x -d 'KEY=FOLDER pairs separated by ;'
complete -c quarvel-cli -l backups -x -a '0 1 2 3 5 10 20' -d 'versions of QUARVEL.PRO each write keeps'
complete -c quarvel-cli -s h -l help -d 'show the help'
complete -c quarvel-cli -l version -d 'show the version'
complete -c quarvel-cli -n '__fish_use_subcommand' -a '(__quarvel_cli_commands)'
complete -c quarvel-cli -n '__fish_seen_subcommand_from script import diff' -F
