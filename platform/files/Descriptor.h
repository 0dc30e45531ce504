#pragma once

// A file descriptor with one owner, closed when the owner lets go of it. Closing keeps
// errno, so that a failure can still be told after what it opened is gone. A second
// owner of the same open file gets a duplicate of its own (`Duplicate()`), never a copy
// of the number.
class Descriptor
{
public:
    Descriptor() = default;
    explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
    Descriptor(Descriptor &&other) noexcept;
    Descriptor &operator=(Descriptor &&other) noexcept;
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    ~Descriptor();

    int Get() const { return m_descriptor; }
    bool Valid() const { return m_descriptor >= 0; }
    // The descriptor, which the caller now owns.
    int Release();
    // Another descriptor of the same open file; invalid, with errno set, when none is left.
    Descriptor Duplicate() const;

private:
    int m_descriptor = -1;
};
