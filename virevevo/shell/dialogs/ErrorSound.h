#pragma once

// The error sound of the text dialogs: a wrong key, a character the face cannot show,
// a text cut to fit.
class IErrorSound
{
public:
    virtual ~IErrorSound() = default;
    virtual void play() = 0;
};

// The desktop's bell.
class BeepErrorSound : public IErrorSound
{
public:
    void play() override;
};
