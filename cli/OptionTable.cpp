/*
 * Words an option for the help and the manual, and finds options by their long or short name.
 */
#include "OptionTable.h"

#include "Messages.h"

std::string TOption::Synopsis() const {
    std::string text = Negatable ? "--[no-]" + Name.substr(2) : Name;
    if (!Short.empty()) text = Short + ", " + text;
    if (!Value.empty()) text += (ValueOptional ? "[=" + Value + "]" : " " + Value);
    return text;
}

// Help "months", Accepted "1..144" and Default "1" give "months; 1..144 (default 1)" in the
// untranslated wording.
std::string TOption::Description() const {
    std::string text = Help;
    if (!Accepted.empty())
        text = Message(QT_TRANSLATE_NOOP("CommandLine", "%1; %2"), {text, Accepted});
    if (!Default.empty())
        text += " " + Message(QT_TRANSLATE_NOOP("CommandLine", "(default %1)"), {Default});
    return text;
}

// The pointer leads into `table`, so it holds only while the table is neither changed nor
// destroyed.
const TOption* FindOption(const TOptionTable& table, const std::string& name) {
    for (const TOptionGroup& group : table)
        for (const TOption& option : group.Options)
            if (option.Name == name || (!option.Short.empty() && option.Short == name))
                return &option;
    return nullptr;
}
