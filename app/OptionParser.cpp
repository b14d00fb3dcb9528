/*
 * Goes through the arguments once from left to right, collecting operands and applying each option
 * found in the table. An option's Apply gets a TGivenOption, which shares the loop's index: taking
 * the next argument as a value also moves the loop past it. A refusal is thrown as
 * ECommandLineError, after the options before it have taken effect.
 */
#include "OptionParser.h"

#include "Messages.h"

#include <QtGlobal>
#include <optional>
#include <utility>

namespace {

// One option as its Apply sees it. It refers to the parser's arguments, index and table entry, so
// it must not be kept after Apply returns.
class TGivenOption : public TOptionArgs {
  public:
    TGivenOption(const QStringList& arguments, qsizetype& index, QString name, bool negated,
                 std::optional<QString> attached, const TOption& option)
        : FArguments(arguments), FIndex(index), FName(std::move(name)), FNegated(negated),
          FAttached(std::move(attached)), FOption(option) {}

    const QString& Name() const override { return FName; }
    bool Negated() const override { return FNegated; }

    // A value attached with = wins, even an empty one. Otherwise each call consumes one more
    // argument, so Apply should call this once. Only a leading "--" is refused: "-" and "-5" are
    // taken as values.
    QString Value() override {
        if (FAttached) return *FAttached;
        // An option in the place of a value: the value was left out.
        if (FIndex + 1 >= FArguments.size() ||
            FArguments[FIndex + 1].startsWith(QLatin1String("--")))
            throw ECommandLineError(
                Message(QT_TRANSLATE_NOOP("CommandLine", "%1 needs a value (%2)"),
                        {FName, QString::fromStdString(What())}));
        return FArguments[++FIndex];
    }

    void NoValue() override {
        if (FAttached)
            throw ECommandLineError(
                Message(QT_TRANSLATE_NOOP("CommandLine", "%1 takes no value"), {FName}));
    }

  private:
    // "N: 1..144", "FILE".
    std::string What() const {
        if (FOption.Accepted.empty()) return FOption.Value;
        return FOption.Value + ": " + FOption.Accepted;
    }

    const QStringList& FArguments;
    qsizetype& FIndex;
    QString FName;
    bool FNegated;
    std::optional<QString> FAttached;
    const TOption& FOption;
};

} // namespace

TParsedArguments ParseOptions(const TOptionTable& table, const QStringList& arguments) {
    TParsedArguments result;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // A lone "-" is an operand, and after "--" so is everything, even "--png".
        if (optionsEnded || argument == QLatin1String("-") ||
            !argument.startsWith(QLatin1Char('-'))) {
            result.Operands.append(argument);
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }

        // Split at the first equals sign, so "--a=b=c" gives the name "--a" and the value "b=c".
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        QString name = equals < 0 ? argument : argument.left(equals);
        std::optional<QString> attached;
        if (equals >= 0) attached = argument.mid(equals + 1);

        const TOption* option = FindOption(table, name);
        bool negated = false;
        // The exact name is tried first. Otherwise the five characters of "--no-" are dropped, so
        // "--no-grid" looks for "--grid", which counts only if it is negatable.
        if (!option && name.startsWith(QLatin1String("--no-"))) {
            const TOption* positive = FindOption(table, QLatin1String("--") + name.mid(5));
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
        // Refuses an attached value before Apply can change anything.
        if (option->Value.empty()) given.NoValue();
        option->Apply(given);
        // The table's own name is recorded, so a negated option is entered under its positive
        // name.
        result.Given.insert(option->Name);
        // The remaining arguments are not looked at, so an unknown option among them raises no
        // error.
        if (option->EndsParsing) break;
    }
    return result;
}
