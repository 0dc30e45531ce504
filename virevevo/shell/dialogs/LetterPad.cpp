/*
 * Lays out the letter buttons, reports a click as a letterClicked signal and paints the legend
 * above each button. The constructor reserves the bands in the grid, and paintEvent finds them
 * again from the buttons' current positions, so both must use LegendBand.
 */
#include "virevevo/shell/dialogs/LetterPad.h"

#include "virevevo/panel/text/TextFaces.h"

#include <QGridLayout>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr int LettersPerRow = 8;
constexpr int LegendPoints = 10;

} // namespace

LetterPad::LetterPad(QWidget *parent)
    : QWidget(parent)
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(0);
    for (int i = 0; i < LetterCount; ++i) {
        const QChar letter(u'A' + i);
        auto *button = new QPushButton(QString(letter), this);
        button->setObjectName(QStringLiteral("letter%1").arg(letter));
        button->setFixedSize(28, 26);
        connect(button, &QPushButton::clicked, this, [this, letter] { Q_EMIT letterClicked(letter); });
        m_buttons[static_cast<std::size_t>(i)] = button;
        // Each row of buttons sits below an empty row that is the band of its symbols.
        const int row = i / LettersPerRow;
        // Letter "J" has i = 9, so row is 1: its band is grid row 2 and its button stands in grid
        // row 3, column 1.
        grid->setRowMinimumHeight(2 * row, LegendBand);
        grid->addWidget(button, 2 * row + 1, i % LettersPerRow);
    }
}

void LetterPad::setLettersEnabled(bool enabled)
{
    for (QPushButton *button : m_buttons)
        button->setEnabled(enabled);
}

void LetterPad::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QFont font(TextFaces::Transport);
    font.setPointSize(LegendPoints);
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::WindowText));
    for (QPushButton *button : m_buttons) {
        const QRect geometry = button->geometry();
        // Taken from the button's laid-out geometry, so the symbols follow the buttons when the
        // layout moves them.
        const QRect band(geometry.left(), geometry.top() - LegendBand, geometry.width(), LegendBand);
        painter.drawText(band, Qt::AlignCenter, button->text());
    }
}
