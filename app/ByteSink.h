// Standard output as the exports write it: every write and the final close checked.
#pragma once

#include <QByteArray>
#include <string>

class TByteSink {
  public:
    virtual ~TByteSink() = default;
    // Writes all of data. Raises Exception "standard output: " and the reason.
    virtual void Write(const QByteArray& data) = 0;
    // Flushes and closes; nothing can be written afterwards. Raises as Write does.
    virtual void Close() = 0;
};

// A descriptor, written with no buffer of its own.
class TDescriptorSink : public TByteSink {
  public:
    explicit TDescriptorSink(int descriptor) : FDescriptor(descriptor) {}
    void Write(const QByteArray& data) override;
    void Close() override;

  private:
    int FDescriptor;
};

// Collects what is written, for running the exports in-process.
class TStringSink : public TByteSink {
  public:
    void Write(const QByteArray& data) override { FText.append(data.constData(), data.size()); }
    void Close() override {}
    const std::string& Text() const { return FText; }

  private:
    std::string FText;
};

// Writes all of data to a descriptor, resuming after interruptions and short writes. Returns
// false with errno set on failure.
bool WriteAll(int descriptor, const QByteArray& data);
