// A days file that cannot be used; the message is one line that names the file (and the line).
#pragma once

#include <stdexcept>

class EDaysFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};
