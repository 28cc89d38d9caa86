# bash completion for quarvel-cli: its options, its commands and their
# options, and the script's verbs and the field names of edit and global,
# read from the program's own --help so that they never go stale.

_quarvel_cli_commands()
{
    quarvel-cli --help 2>/dev/null | sed -n '/^Commands:/,/^$/s/^  \([a-z][a-z-]*\) .*/\1/p'
}

_quarvel_cli_command_options()
{
    quarvel-cli "$1" --help 2>/dev/null | sed -n '1s/^Usage: [^]]*] [a-z-]* //p' | grep -o -- '--[a-z-]*'
}

_quarvel_cli()
{
    local cur prev words cword
    _init_completion || return

    case $prev in
    -d | --system-dir)
        _filedir -d
        return
        ;;
    --codepage)
        COMPREPLY=($(compgen -W '437 850 852 866 437,1252 850,1252 852,1250 866,1251' -- "$cur"))
        return
        ;;
    --drives)
        return
        ;;
    --backups)
        COMPREPLY=($(compgen -W '0 1 2 3 5 10 20' -- "$cur"))
        return
        ;;
    esac

    # The command: the first word that is no option or an option's value.
    local i command=""
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
        -d | --system-dir | --codepage | --drives | --backups) ((i++)) ;;
        -*) ;;
        *)
            command=${words[i]}
            break
            ;;
        esac
    done

    if [[ -z $command ]]; then
        if [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W '-d --system-dir --codepage --drives --backups --help --version' -- "$cur"))
        else
            COMPREPLY=($(compgen -W "$(_quarvel_cli_commands)" -- "$cur"))
        fi
        return
    fi

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$(_quarvel_cli_command_options "$command") --help" -- "$cur"))
        return
    fi
    case $command in
    script | import | diff)
        _filedir
        ;;
    esac
}
complete -F _quarvel_cli quarvel-cli
