// Converting and checking the values of options, with the command line's messages.
#pragma once

#include "OptionTable.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using TIntegerRange = std::pair<std::int32_t, std::int32_t>;

// "1..144".
std::string RangeText(const TIntegerRange& range);

// `text` through the window's number conversion (decimal, or hexadecimal after $, x or 0x),
// checked against `range` when there is one. `accepted` says what is accepted, for the
// message: "is not an integer" for a text that is none, "is out of range" for one that does not
// fit in 32 bits or lies outside the range.
std::int32_t IntegerValue(const std::string& option, const std::string& text,
                          const std::optional<TIntegerRange>& range, const std::string& accepted);
// Raises the "is out of range" message for `value`, converted from `text`.
[[noreturn]] void RefuseOutOfRange(const std::string& option, const std::string& text,
                                   std::int32_t value, const std::string& accepted);

// Whether two texts are the same but for the case of ASCII letters.
bool SameIgnoringCase(const std::string& a, const std::string& b);

// A value an option takes by name, compared without regard to case.
template <typename T> struct TChoice {
    const char* Name;
    T Value;
};

// The choices of an enum's table of names (EnumNames.h), in its order.
template <typename Enum, std::size_t N>
std::vector<TChoice<Enum>> ChoicesOf(const std::array<const char*, N>& names) {
    std::vector<TChoice<Enum>> choices;
    choices.reserve(N);
    for (std::size_t i = 0; i < N; ++i)
        choices.push_back({names[i], static_cast<Enum>(i)});
    return choices;
}

// "A4, A3, ...": the names, as the help and the messages list them.
template <typename T> std::string ChoiceNames(const std::vector<TChoice<T>>& choices) {
    std::string names;
    for (const TChoice<T>& choice : choices)
        names += (names.empty() ? "" : ", ") + std::string(choice.Name);
    return names;
}

template <typename T> std::vector<std::string> ChoiceList(const std::vector<TChoice<T>>& choices) {
    std::vector<std::string> names;
    names.reserve(choices.size());
    for (const TChoice<T>& choice : choices)
        names.emplace_back(choice.Name);
    return names;
}

[[noreturn]] void RefuseValue(const std::string& option, const std::string& text,
                              const std::string& accepted);

template <typename T>
T ChoiceValue(const std::string& option, const std::string& text,
              const std::vector<TChoice<T>>& choices) {
    for (const TChoice<T>& choice : choices)
        if (SameIgnoringCase(text, choice.Name)) return choice.Value;
    RefuseValue(option, text, ChoiceNames(choices));
}

// Refuses a file name for an export that writes `format` (extension `extension`) when its
// extension names another format: --png a.jpg, --pdf a.png.
void CheckExportName(const std::string& option, const std::string& path, const char* format,
                     const char* extension);

// An export's option FILE, which sets `file`; with a format, a name that says another one is
// refused, and the shell offers the names with its extension.
TOption ExportFileOption(const std::string& name, const std::string& help,
                         std::optional<std::string>& file, const char* format = nullptr,
                         const char* extension = nullptr);

// An option that takes one of `choices`, by name in any case, into `target`.
template <typename T>
TOption ChoiceOption(const std::string& name, const std::string& value, const std::string& help,
                     const std::vector<TChoice<T>>& choices, const std::string& fallback,
                     T& target) {
    return {.Name = name,
            .Value = value,
            .Kind = TValueKind::Choice,
            .Help = help,
            .Default = fallback,
            .Choices = ChoiceList(choices),
            .Apply = [&choices, &target](TOptionArgs& args) {
                target = ChoiceValue(args.Name(), args.Value(), choices);
            }};
}
