// An ordered list of byte-string lines that keeps duplicates.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class TStringList {
  public:
    int Count() const { return static_cast<int>(FLines.size()); }
    const std::string& operator[](int index) const {
        return FLines[static_cast<std::size_t>(index)];
    }
    std::string& operator[](int index) { return FLines[static_cast<std::size_t>(index)]; }

    void Add(std::string line) { FLines.push_back(std::move(line)); }
    void Clear() { FLines.clear(); }
    void Reserve(int count) { FLines.reserve(static_cast<std::size_t>(count)); }

    // Every line followed by CR LF.
    std::string Text() const;
    // Splits at each CR LF; a text that ends in CR LF adds no empty last line.
    void SetText(std::string_view text);

    const std::vector<std::string>& Lines() const { return FLines; }

  private:
    std::vector<std::string> FLines;
};
