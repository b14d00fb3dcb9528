// The errors the program raises. Messages are UTF-8 and are shown to the user as they stand.
#pragma once

#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A text that is not an integer.
class EConvertError : public Exception {
  public:
    using Exception::Exception;
};

// A bitmap that cannot be allocated.
class EOutOfResources : public Exception {
  public:
    using Exception::Exception;
};

// Drawing on a picture that holds something other than a bitmap.
class EInvalidGraphicOperation : public Exception {
  public:
    using Exception::Exception;
};

// A file that cannot be opened for reading.
class EFOpenError : public Exception {
  public:
    using Exception::Exception;
};

// A picture file of an unknown kind, or one that its reader finds damaged.
class EInvalidGraphic : public Exception {
  public:
    using Exception::Exception;
};

// A reading the user cancelled: the command ends without a message.
class EAbort : public Exception {
  public:
    using Exception::Exception;
};
