/*
 * Builds 256 colours sorted by luminance, shows them as a 16 x 16 grid and keeps one current
 * colour in step with the level lists and the presets. The constructor fills the table before
 * anything is painted, since the grid reads the table and the marked cell from the dialog each
 * time it paints. A click goes through ChooseCell(), which takes the colour from the table and
 * brings the lists into line; choosing a level or a numbered preset sets the colour and repaints
 * the grid.
 */
#include "Custom256Dlg.h"

#include "ColourTable.h"
#include "DialogButtons.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int kGridCells = 16;

// The first kBluePresets entries also go into the table of palette 12, so the count must follow
// any change to them. Synchronise() looks colours up by this exact text, so the form stays "r,g,b"
// without spaces.
const char *const kPresets[] = {
    "192,208,240", "144,176,240", "112,144,208", "80,112,208", "48,96,224", "64,80,224",
    "32,64,192", "32,48,176", "160,160,208", "112,112,160", "80,80,144", "48,64,144",
    "48,48,128", "32,32,112", "16,16,112", "16,16,80", "208,176,208", "176,144,176",
    "144,128,144", "160,128,160", "144,128,144", "144,112,144", "128,112,128", "128,96,128",
    "240,240,240", "224,224,224", "208,208,208", "192,192,192", "176,176,176", "160,160,160",
    "144,144,144", "128,128,128", "112,112,112", "96,96,96", "80,80,80", "64,64,64",
    "48,48,48", "32,32,32", "16,16,16",
};
// The blue and purple presets, which the web table holds besides the cube.
constexpr int kBluePresets = 24;

// "r,g,b": the number before the first comma, the one after it and the one after the last.
COLORREF parsePreset(const QString &text)
{
    // For "192,208,240" the commas are at 3 and 7: the left part gives 192, the first section of
    // "208,240" gives 208 and the rest after the last comma gives 240.
    const int first = text.indexOf(QLatin1Char(','));
    const int last = text.lastIndexOf(QLatin1Char(','));
    return RGB(text.left(first).toInt(), text.mid(first + 1).section(QLatin1Char(','), 0, 0).toInt(),
               text.mid(last + 1).toInt());
}

QStringList texts(std::initializer_list<int> levels)
{
    QStringList list;
    for (int level : levels)
        list << QString::number(level);
    return list;
}

} // namespace

// The 16 x 16 colours, drawn solid, with the colour's cell framed.
class Colour256Grid : public QWidget
{
public:
    explicit Colour256Grid(CCustom256 *dialog) : QWidget(dialog), m_dialog(dialog)
    {
        setFixedSize(218, 218);
    }

    // The cells fill the area evenly and are centred in what is left over.
    QRect cellRect(int index) const
    {
        // Of 218 pixels, 216 remain inside the border: 216 / 16 makes cells of 13, the remainder 8
        // is halved, and the first cell starts at 1 + 4 = 5.
        const int w = (width() - 2) / kGridCells;
        const int h = (height() - 2) / kGridCells;
        const int x0 = 1 + ((width() - 2) % kGridCells) / 2;
        const int y0 = 1 + ((height() - 2) % kGridCells) / 2;
        return QRect(x0 + (index % kGridCells) * w, y0 + (index / kGridCells) * h, w, h);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const auto &table = m_dialog->table();
        // The index is unchecked, so the table must hold at least 256 colours; both branches of
        // the dialog's constructor insert exactly that many.
        for (int i = 0; i < kGridCells * kGridCells; ++i)
            painter.fillRect(cellRect(i), ColorRefToQColor(table[static_cast<std::size_t>(i)]));
        // drawRect() with a one-pixel pen reaches one pixel past the rectangle's right and bottom,
        // so moving only the top left corner out puts the line just outside the cells on all four
        // sides.
        const QRect all = cellRect(0).united(cellRect(kGridCells * kGridCells - 1));
        painter.setPen(Qt::black);
        painter.drawRect(all.adjusted(-1, -1, 0, 0));

        // Shrinking by one for the same reason keeps the black frame within its own cell.
        const QRect marked = cellRect(m_dialog->markedCell()).adjusted(0, 0, -1, -1);
        painter.drawRect(marked);
        const QRect inner = marked.adjusted(1, 1, -1, -1);
        painter.setPen(QColor(192, 192, 192));
        painter.drawLine(inner.topLeft(), inner.topRight());
        painter.drawLine(inner.topLeft(), inner.bottomLeft());
        painter.setPen(QColor(128, 128, 128));
        painter.drawLine(inner.bottomLeft(), inner.bottomRight());
        painter.drawLine(inner.topRight(), inner.bottomRight());
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        // The cells do not overlap, so the first hit is the only one; a click on the margin
        // changes nothing.
        for (int i = 0; i < kGridCells * kGridCells; ++i)
            if (cellRect(i).contains(event->position().toPoint())) {
                m_dialog->ChooseCell(i);
                return;
            }
    }

private:
    CCustom256 *m_dialog;
};

CCustom256::CCustom256(COLORREF colour, int paletteType, QWidget *parent)
    : QDialog(parent)
    , m_colour(colour)
    , m_paletteType(paletteType)
{
    setWindowTitle(QStringLiteral("More Colors..."));

    // Each insertion keeps the table sorted from dark to light, so the order of the loops below
    // matters only among colours of equal luminance.
    auto insert = [this](COLORREF c) { InsertByLuminance(m_table, c, [](COLORREF x) { return x; }); };
    if (paletteType == 12) {
        m_redTexts = m_blueTexts = texts({0, 51, 102, 153, 204, 255});
        // Six levels per component make 216 colours; 24 presets, white and 15 greys from 240 down
        // to 16 bring the table to 256. White is in the cube already and so occurs twice.
        for (int blue = 0; blue <= 255; blue += 51)
            for (int green = 0; green <= 255; green += 51)
                for (int red = 0; red <= 255; red += 51)
                    insert(RGB(red, green, blue));
        for (int i = 0; i < kBluePresets; ++i)
            insert(parsePreset(QString::fromLatin1(kPresets[i])));
        insert(RGB(255, 255, 255));
        for (int grey = 240; grey >= 16; grey -= 16)
            insert(RGB(grey, grey, grey));
    } else {
        // Green shares the red levels, so 8 x 8 x 4 gives 256 colours.
        m_redTexts = texts({0, 64, 96, 128, 160, 192, 224, 255});
        m_blueTexts = texts({0, 128, 192, 255});
        for (const QString &red : m_redTexts)
            for (const QString &green : m_redTexts)
                for (const QString &blue : m_blueTexts)
                    insert(RGB(red.toInt(), green.toInt(), blue.toInt()));
    }

    m_grid = new Colour256Grid(this);
    m_red = new QComboBox(this);
    m_green = new QComboBox(this);
    m_blue = new QComboBox(this);
    m_red->addItems(m_redTexts);
    m_green->addItems(m_redTexts);
    m_blue->addItems(m_blueTexts);

    m_presetGroup = new QGroupBox(QStringLiteral("Custom Colors (R,G,B)"), this);
    m_presets = new QComboBox(m_presetGroup);
    m_presets->addItem(QStringLiteral("Regular Color"));
    for (const char *preset : kPresets)
        m_presets->addItem(QString::fromLatin1(preset));
    auto *groupLayout = new QVBoxLayout(m_presetGroup);
    groupLayout->addWidget(m_presets);

    auto *lists = new QGridLayout;
    const std::pair<const char *, QComboBox *> components[] = {
        {"&Red", m_red}, {"&Green", m_green}, {"&Blue", m_blue}};
    int column = 0;
    for (const auto &[label, list] : components) {
        auto *caption = new QLabel(QString::fromLatin1(label), this);
        caption->setBuddy(list);
        lists->addWidget(caption, 0, column);
        lists->addWidget(list, 1, column++);
        // The activated signal comes only from a choice by the user, so setCurrentIndex() in
        // Synchronise() and ShowComponents() does not call back into these slots.
        connect(list, &QComboBox::activated, this, &CCustom256::OnComponentChosen);
    }
    connect(m_presets, &QComboBox::activated, this, &CCustom256::OnPresetChosen);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 0, Qt::AlignHCenter);
    layout->addLayout(lists);
    layout->addWidget(m_presetGroup);
    layout->addWidget(OkCancelButtons(this));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    if (m_paletteType == 12) {
        Synchronise();
    } else {
        m_presets->setEnabled(false);
        m_presetGroup->setEnabled(false);
        ShowComponents();
    }
}

CCustom256::~CCustom256() = default;

// Searches from the back, so the last of several equal colours is marked. base() points one past
// the element found: for index 5 it lies 6 from the start, and the - 1 brings it back to 5.
int CCustom256::markedCell() const
{
    const auto last = std::find(m_table.rbegin(), m_table.rend(), m_colour);
    return last == m_table.rend() ? 0 : static_cast<int>(std::distance(m_table.begin(), last.base()) - 1);
}

// Shows each of the colour's levels in its list; a level the list lacks shows nothing.
// Levels are matched whole, so 5 never shows as "51".
void CCustom256::ShowComponents()
{
    m_red->setCurrentIndex(m_red->findText(QString::number(GetRValue(m_colour))));
    m_green->setCurrentIndex(m_green->findText(QString::number(GetGValue(m_colour))));
    m_blue->setCurrentIndex(m_blue->findText(QString::number(GetBValue(m_colour))));
}

void CCustom256::EnableComponents(bool enabled)
{
    for (QComboBox *list : {m_red, m_green, m_blue})
        list->setEnabled(enabled);
}

// Decides which control describes the colour: the level lists if all three hold its levels, as for
// 51,102,153, otherwise the presets, as for 192,208,240, with the level lists disabled. A colour
// found in neither leaves the preset list blank.
void CCustom256::Synchronise()
{
    EnableComponents(true);
    ShowComponents();
    if (m_red->currentIndex() >= 0 && m_green->currentIndex() >= 0 && m_blue->currentIndex() >= 0) {
        m_presets->setCurrentIndex(0);
        return;
    }
    const QString text = QStringLiteral("%1,%2,%3").arg(GetRValue(m_colour)).arg(GetGValue(m_colour)).arg(GetBValue(m_colour));
    m_presets->setCurrentIndex(m_presets->findText(text));
    EnableComponents(false);
}

// The index must lie within the table, or at() throws. Only palette 12 uses the presets, so other
// palettes just refresh the level lists.
void CCustom256::ChooseCell(int index)
{
    m_colour = m_table.at(static_cast<std::size_t>(index));
    if (m_paletteType == 12)
        Synchronise();
    else
        ShowComponents();
    m_grid->update();
}

void CCustom256::OnComponentChosen()
{
    // A list showing nothing keeps the colour's own level.
    auto level = [](const QComboBox *list, int own) {
        return list->currentIndex() >= 0 ? list->currentText().toInt() & 0xFF : own;
    };
    m_colour = RGB(level(m_red, GetRValue(m_colour)), level(m_green, GetGValue(m_colour)),
                   level(m_blue, GetBValue(m_colour)));
    m_grid->update();
}

void CCustom256::OnPresetChosen(int index)
{
    if (index == 0) {
        // "Regular Color" holds no numbers: the lists become usable and the colour stays.
        EnableComponents(true);
        ShowComponents();
        return;
    }
    m_colour = parsePreset(m_presets->itemText(index));
    m_grid->update();
}
