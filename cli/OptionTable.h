// The command line's options as data: names, values, help and defaults in groups, each with
// what it does to the command line being parsed. --help, the manual page and the shell
// completion are all written from this one table. Texts are UTF-8.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A command line that cannot be carried out; the message is one line.
class ECommandLineError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// What an option's value is, for the completion of the shell.
enum class TValueKind {
    None,    // a switch
    Integer, // a number
    File,    // a file name, or - for standard output where the help says so
    Choice,  // one of TOption::Choices
    Family,  // a font family
    Text,    // anything else
};

// What an option's action is given: the option as written and its value.
class TOptionArgs {
  public:
    virtual ~TOptionArgs() = default;
    // As written, without an attached value: "--count" for "--count=3", "--no-lines".
    virtual const std::string& Name() const = 0;
    // Given as --no-NAME.
    virtual bool Negated() const = 0;
    // The value, attached with = or the next argument; raises ECommandLineError when it is
    // missing.
    virtual std::string Value() = 0;
    // Raises ECommandLineError when a value is attached.
    virtual void NoValue() = 0;
    // An optional value: the attached one, or the next argument when `isValue` says it can be
    // nothing else; none otherwise.
    virtual std::optional<std::string> OptionalValue(bool (*isValue)(const std::string&)) = 0;
};

struct TOption {
    std::string Name = {};  // with the leading "--"
    std::string Short = {}; // "-h", or empty
    std::string Value = {}; // what the value is called in the help ("N", "FILE"); empty: a switch
    bool ValueOptional = false; // shown as --NAME[=VALUE]
    TValueKind Kind = TValueKind::None;
    bool Negatable = false;    // also --no-NAME, shown as --[no-]NAME
    std::string Help = {};     // in the user's language, as all texts of the table
    std::string Accepted = {}; // the accepted values, shown after the help ("1..144"), or empty
    std::string Default = {};  // shown as "(default ...)"; empty: none shown
    // The values of a TValueKind::Choice, as completed; for a TValueKind::Family, the names it
    // knows beyond the installed families.
    std::vector<std::string> Choices = {};
    // For a TValueKind::File, the extensions the shell offers ("png", "jpg|gif"); empty: any.
    std::string Extensions = {};
    std::function<void(TOptionArgs&)> Apply = {};
    bool EndsParsing = false; // --help, --version: the arguments after it are not looked at

    // "--start-year N", "--[no-]lines": how the help shows it.
    std::string Synopsis() const;
    // The help, what is accepted and the default, as one paragraph.
    std::string Description() const;
};

struct TOptionGroup {
    std::string Title;
    std::vector<TOption> Options = {};
    std::string Note = {}; // a paragraph after the options; may be empty
};

using TOptionTable = std::vector<TOptionGroup>;

// The option called `name` ("--count", or its short name "-h"), or nullptr.
const TOption* FindOption(const TOptionTable& table, const std::string& name);
