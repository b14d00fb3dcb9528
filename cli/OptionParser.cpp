/*
 * Turns the arguments into operands and calls to the options' actions. ParseOptions finds each
 * option in the table, wraps it in a TGivenOption and hands that to the option's Apply, which
 * pulls its value out if it wants one. Both share the loop's index, so a value taken from the next
 * argument is not read again as an operand. Errors leave as ECommandLineError, after the actions
 * of earlier options have already run.
 */
#include "OptionParser.h"

#include "Messages.h"

#include <optional>
#include <utility>

namespace {

// Lives for one turn of the parser's loop and keeps references to the arguments, the index and the
// option, so an action must not hold on to it.
class TGivenOption : public TOptionArgs {
  public:
    TGivenOption(const std::vector<std::string>& arguments, std::size_t& index, std::string name,
                 bool negated, std::optional<std::string> attached, const TOption& option)
        : FArguments(arguments), FIndex(index), FName(std::move(name)), FNegated(negated),
          FAttached(std::move(attached)), FOption(option) {}

    const std::string& Name() const override { return FName; }
    bool Negated() const override { return FNegated; }

    std::string Value() override {
        // An attached value is taken as it is, even when empty or beginning with "--". As a
        // separate argument only a leading "--" is refused, so "--margin -5" still yields "-5".
        if (FAttached) return *FAttached;
        // An option in the place of a value: the value was left out.
        if (FIndex + 1 >= FArguments.size() || FArguments[FIndex + 1].rfind("--", 0) == 0)
            throw ECommandLineError(Message(
                QT_TRANSLATE_NOOP("CommandLine", "%1 needs a value (%2)"), {FName, What()}));
        return FArguments[++FIndex];
    }

    void NoValue() override {
        if (FAttached)
            throw ECommandLineError(
                Message(QT_TRANSLATE_NOOP("CommandLine", "%1 takes no value"), {FName}));
    }

    std::optional<std::string> OptionalValue(bool (*isValue)(const std::string&)) override {
        if (FAttached) return FAttached;
        if (FIndex + 1 < FArguments.size() && isValue(FArguments[FIndex + 1]))
            return FArguments[++FIndex];
        return std::nullopt;
    }

  private:
    // "N: 1..144", "FILE".
    std::string What() const {
        if (FOption.Accepted.empty()) return FOption.Value;
        return FOption.Value + ": " + FOption.Accepted;
    }

    const std::vector<std::string>& FArguments;
    std::size_t& FIndex;
    std::string FName;
    bool FNegated;
    std::optional<std::string> FAttached;
    const TOption& FOption;
};

} // namespace

TParsedArguments ParseOptions(const TOptionTable& table,
                              const std::vector<std::string>& arguments) {
    TParsedArguments result;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnded || argument == "-" || argument.empty() || argument[0] != '-') {
            result.Operands.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }

        // Without an equals sign the position is npos, and substr then gives the whole argument.
        // Only the first sign splits: "--pdf=a=b.pdf" has the value "a=b.pdf".
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        std::optional<std::string> attached;
        if (equals != std::string::npos) attached = argument.substr(equals + 1);

        const TOption* option = FindOption(table, name);
        bool negated = false;
        // The full name is tried first, so an option whose own name begins with "--no-" is found
        // as itself. Otherwise "--no-lines" is looked up as "--lines".
        if (!option && name.rfind("--no-", 0) == 0) {
            const TOption* positive = FindOption(table, "--" + name.substr(5));
            if (positive && positive->Negatable) {
                option = positive;
                negated = true;
            }
        }
        if (!option)
            throw ECommandLineError(
                Message(QT_TRANSLATE_NOOP("CommandLine", "unknown option %1 (see --help)"),
                        {Quoted(name)}));

        TGivenOption given(arguments, i, name, negated, std::move(attached), *option);
        if (option->Value.empty()) given.NoValue();
        option->Apply(given);
        // Recorded under the table's long name, so "-h" and "--no-lines" can be asked for by the
        // name of their option.
        result.Given.insert(option->Name);
        if (option->EndsParsing) break;
    }
    return result;
}
