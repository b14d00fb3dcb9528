// Standard output as the exports write it: every write and the final close checked.
#pragma once

#include <string>
#include <string_view>

class TByteSink {
  public:
    virtual ~TByteSink() = default;
    // Writes all of data. Raises Exception "standard output: " and the reason.
    virtual void Write(std::string_view data) = 0;
    // Flushes and closes; nothing can be written afterwards. Raises as Write does.
    virtual void Close() = 0;
};

// A descriptor, written with no buffer of its own.
class TDescriptorSink : public TByteSink {
  public:
    explicit TDescriptorSink(int descriptor) : FDescriptor(descriptor) {}
    void Write(std::string_view data) override;
    void Close() override;

  private:
    int FDescriptor;
};

// Collects what is written, for running the exports in-process.
class TStringSink : public TByteSink {
  public:
    void Write(std::string_view data) override { FText.append(data); }
    void Close() override {}
    const std::string& Text() const { return FText; }

  private:
    std::string FText;
};

// Writes all of data to a descriptor, resuming after interruptions and short writes. Returns
// false with errno set on failure.
bool WriteAll(int descriptor, std::string_view data);
