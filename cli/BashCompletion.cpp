/*
 * Builds the bash completion script as one string from the option table. ValueAction gives the
 * shell line that offers an option's values, and BashCompletion gathers the options that share a
 * line into one branch of a case statement, then sets the branches and the option words into a
 * fixed script. That line doubles as the key of the group: empty means no branch at all, a lone
 * line break a branch that offers nothing.
 */
#include "BashCompletion.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// A word of the script in single quotes.
std::string ShellQuoted(const std::string& text) {
    // Nothing can be escaped inside single quotes, so a quote in the text closes them, adds an
    // escaped quote and opens them again: it's becomes 'it'\''s'.
    std::string out = "'";
    for (const char c : text)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Joins the words with single spaces. The script hands them to compgen -W, which splits at blanks,
// so a word must not contain one.
std::string Words(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& word : words)
        out += (out.empty() ? "" : " ") + word;
    return out;
}

// What the completion offers after the option: the script's lines, empty for a switch.
std::string ValueAction(const TOption& option) {
    // An optional value is attached with =: the next word is another option or an operand.
    if (option.ValueOptional) return "";
    switch (option.Kind) {
    case TValueKind::None:
        return "";
    case TValueKind::File:
        // The extensions go as one quoted argument, since an unquoted | between them would be a
        // pipe.
        return "_calendarx_files " + ShellQuoted(option.Extensions) + "\n";
    case TValueKind::Choice:
        return "_calendarx_words " + ShellQuoted(Words(option.Choices)) + "\n";
    // Family names may contain spaces, so each is quoted as an argument of its own and not joined
    // by Words.
    case TValueKind::Family: {
        std::string names;
        for (const std::string& name : option.Choices)
            names += " " + ShellQuoted(name);
        return "_calendarx_fonts" + names + "\n";
    }
    case TValueKind::Integer:
    case TValueKind::Text:
        // This must not be empty: the option needs its branch, whose return keeps option names
        // from being offered where a value belongs.
        return "\n"; // nothing to offer
    }
    return "";
}

} // namespace

std::string BashCompletion(const TOptionTable& table) {
    std::vector<std::string> options;
    // The options that take a value, by what is offered for it, in the table's order.
    std::vector<std::pair<std::string, std::vector<std::string>>> actions;
    for (const TOptionGroup& group : table)
        for (const TOption& option : group.Options) {
            options.push_back(option.Name);
            // Drops the two leading dashes first: "--grid" gives "--no-grid". A negatable option's
            // name therefore has to begin with them.
            if (option.Negatable) options.push_back("--no-" + option.Name.substr(2));
            if (!option.Short.empty()) options.push_back(option.Short);
            const std::string action = ValueAction(option);
            // With no branch, the word after a switch or an optional value is completed like any
            // other.
            if (action.empty()) continue;
            // A linear search in a vector keeps the branches in the table's order, which a sorted
            // map would not.
            const auto same = std::find_if(actions.begin(), actions.end(), [&](const auto& entry) {
                return entry.first == action;
            });
            if (same != actions.end())
                same->second.push_back(option.Name);
            else
                actions.push_back({action, {option.Name}});
        }
    std::string cases;
    for (const auto& [action, names] : actions) {
        // Options that share an action become one pattern, such as "--a|--b)".
        std::string pattern;
        for (const std::string& name : names)
            pattern += (pattern.empty() ? "" : "|") + name;
        cases += "        " + pattern + ")\n";
        // For a lone line break the branch holds just its return.
        if (action != "\n") cases += "            " + action;
        cases += "            return ;;\n";
    }

    // The branches go inside "case $prev in", and the option words between single quotes, so no
    // option name may contain a quote. For --font=Mi bash passes the words --font, = and Mi; the
    // script then looks two words back, so that prev is --font and its branch is found.
    return R"sh(# bash completion for calendarx                                -*- shell-script -*-
# Written from the program's option table at build time.

# File names with one of the extensions $1 ("png", "jpg|gif"; empty: any), and folders.
_calendarx_files()
{
    if declare -F _filedir >/dev/null; then
        _filedir "$1"
    else
        compopt -o filenames 2>/dev/null
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
    fi
}

# The words $1 that begin with the word being completed.
_calendarx_words()
{
    mapfile -t COMPREPLY < <(compgen -W "$1" -- "$cur")
}

# The installed font families and the names given, with their spaces escaped.
_calendarx_fonts()
{
    local IFS=$'\n' word=${cur//\\ / } family
    local -a families
    mapfile -t families < <({ printf '%s\n' "$@"; fc-list : family 2>/dev/null | tr ',' '\n'; } |
        sort -u)
    COMPREPLY=()
    for family in "${families[@]}"; do
        [[ -n $family && $family == "$word"* ]] && COMPREPLY+=("$(printf '%q' "$family")")
    done
}

_calendarx()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=
    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
    # --option=value: bash breaks the words at the =.
    if [[ $cur == = ]]; then
        cur=
    elif [[ $prev == = ]] && ((COMP_CWORD > 1)); then
        prev=${COMP_WORDS[COMP_CWORD - 2]}
    fi
    COMPREPLY=()
    case $prev in
)sh" + cases +
           R"sh(    esac
    if [[ $cur == -* ]]; then
        _calendarx_words ')sh" +
           Words(options) + R"sh('
    fi
}
complete -F _calendarx calendarx
)sh";
}
