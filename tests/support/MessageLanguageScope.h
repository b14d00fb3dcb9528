// The message language (Language.h) of a scope: the program's messages in that language while
// the object lives, in the one before it again afterwards.
#pragma once

#include "Language.h"

#include <string>

class TMessageLanguageScope {
  public:
    explicit TMessageLanguageScope(const std::string& language) : FBefore(MessageLanguage()) {
        SetMessageLanguage(language);
    }
    ~TMessageLanguageScope() { SetMessageLanguage(FBefore); }
    TMessageLanguageScope(const TMessageLanguageScope&) = delete;
    TMessageLanguageScope& operator=(const TMessageLanguageScope&) = delete;

  private:
    std::string FBefore;
};
