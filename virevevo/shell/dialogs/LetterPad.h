#pragma once

#include <QWidget>

#include <array>

class QPushButton;

// The letter buttons "A" to "P" of the button-text dialog, in two rows of eight. Each
// letter stands for one symbol of the transport faces; the symbol is drawn in the band
// above its button, so that the user sees what the letter produces.
class LetterPad : public QWidget
{
    Q_OBJECT

public:
    static constexpr int LetterCount = 16;
    // Height of the band above each row that holds the symbols.
    static constexpr int LegendBand = 20;

    explicit LetterPad(QWidget *parent = nullptr);

    QPushButton *button(int i) const { return m_buttons.at(static_cast<std::size_t>(i)); }
    void setLettersEnabled(bool enabled);

Q_SIGNALS:
    void letterClicked(QChar letter);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::array<QPushButton *, LetterCount> m_buttons{};
};
