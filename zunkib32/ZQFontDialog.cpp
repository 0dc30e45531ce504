/*
 * Shows a font record in a face list, style and size boxes and two check boxes, and turns their
 * state back into a record. The widgets hold the choice: currentFont() starts from the initial
 * record and overlays what they show, and both the sample and logFont() are made from its result.
 * Record fields that no widget covers keep their starting values.
 */
#include "ZQFontDialog.h"

#include "DialogButtons.h"
#include "FontFaces.h"
#include "LogFontMapping.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

// Style entries in the order of their index: bit 0 italic, bit 1 bold.
const char *const kStyles[] = {"Regular", "Italic", "Bold", "Bold Italic"};
// Weights from 700 up count as bold, both when the starting style is shown and when currentFont()
// looks for a change.
constexpr int kBoldWeight = 700;

} // namespace

CZQFontDialog::CZQFontDialog(const LOGFONT &initial, const QStringList &faces, QWidget *parent,
                             int faceSet, bool allowEffects)
    : QDialog(parent)
    , m_initial(initial)
    , m_faces(new QListWidget(this))
    , m_style(new QComboBox(this))
    , m_size(new QComboBox(this))
    , m_strikeOut(new QCheckBox(QStringLiteral("Stri&keout"), this))
    , m_underline(new QCheckBox(QStringLiteral("&Underline"), this))
    , m_sample(new QLabel(QStringLiteral("AaBbYyZz"), this))
{
    setWindowTitle(QStringLiteral("Font"));

    QStringList offered = faces;
    // Set 0 keeps every face; a set that AllowedFaces() does not know allows none and leaves the
    // list empty.
    if (faceSet != 0) {
        const QStringList allowed = AllowedFaces(faceSet);
        offered.removeIf([&](const QString &face) { return !allowed.contains(face, Qt::CaseInsensitive); });
        m_strikeOut->hide();
    }
    m_faces->addItems(offered);
    // The match ignores case. If the starting face is not offered, no row is chosen here, and
    // currentFont() keeps that face while no row is current.
    const auto matching = m_faces->findItems(initial.lfFaceName, Qt::MatchFixedString);
    if (!matching.isEmpty())
        m_faces->setCurrentItem(matching.first());

    for (const char *style : kStyles)
        m_style->addItem(QString::fromLatin1(style));
    // The two bits form the index into kStyles: italic 1 and bold 2 give 3, "Bold Italic".
    m_style->setCurrentIndex((initial.lfItalic ? 1 : 0) | (initial.lfWeight >= kBoldWeight ? 2 : 0));

    m_size->setEditable(true);
    m_size->setValidator(new QIntValidator(1, 999, m_size));
    for (int points : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
        m_size->addItem(QString::number(points));
    // Tenths become whole points, so 120 shows as 12; a height of zero or below shows 8. The box
    // is editable, so a size missing from its list, such as 13, can still be shown.
    m_size->setCurrentText(QString::number(initial.lfHeight > 0 ? initial.lfHeight / 10 : 8));

    m_strikeOut->setChecked(initial.lfStrikeOut != 0);
    m_underline->setChecked(initial.lfUnderline != 0);
    if (!allowEffects) {
        m_strikeOut->setEnabled(false);
        m_underline->setEnabled(false);
    }

    auto *faceLabel = new QLabel(QStringLiteral("&Font:"), this);
    faceLabel->setBuddy(m_faces);
    auto *styleLabel = new QLabel(QStringLiteral("Font st&yle:"), this);
    styleLabel->setBuddy(m_style);
    auto *sizeLabel = new QLabel(QStringLiteral("&Size:"), this);
    sizeLabel->setBuddy(m_size);

    auto *effects = new QGroupBox(QStringLiteral("Effects"), this);
    auto *effectsLayout = new QVBoxLayout(effects);
    effectsLayout->addWidget(m_strikeOut);
    effectsLayout->addWidget(m_underline);

    auto *sampleBox = new QGroupBox(QStringLiteral("Sample"), this);
    auto *sampleLayout = new QVBoxLayout(sampleBox);
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setMinimumSize(180, 48);
    sampleLayout->addWidget(m_sample);

    auto *grid = new QGridLayout(this);
    grid->addWidget(faceLabel, 0, 0);
    grid->addWidget(styleLabel, 0, 1);
    grid->addWidget(sizeLabel, 0, 2);
    grid->addWidget(m_faces, 1, 0, 3, 1);
    grid->addWidget(m_style, 1, 1);
    grid->addWidget(m_size, 1, 2);
    grid->addWidget(effects, 2, 1);
    grid->addWidget(sampleBox, 2, 2);
    grid->addWidget(OkCancelButtons(this), 4, 0, 1, 3);

    // Connected only after the widgets have their starting values, so filling them triggers no
    // updates; the direct call at the end makes the first sample.
    connect(m_faces, &QListWidget::currentRowChanged, this, &CZQFontDialog::UpdateSample);
    connect(m_style, &QComboBox::currentIndexChanged, this, &CZQFontDialog::UpdateSample);
    connect(m_size, &QComboBox::currentTextChanged, this, &CZQFontDialog::UpdateSample);
    connect(m_strikeOut, &QCheckBox::toggled, this, &CZQFontDialog::UpdateSample);
    connect(m_underline, &QCheckBox::toggled, this, &CZQFontDialog::UpdateSample);
    UpdateSample();
}

QStringList CZQFontDialog::offeredFaces() const
{
    QStringList faces;
    for (int i = 0; i < m_faces->count(); ++i)
        faces << m_faces->item(i)->text();
    return faces;
}

// Strike-out is tested with isVisibleTo(), which tells whether the box would show along with the
// dialog. That works even for the constructor's first sample, when nothing is on screen yet.
QFont CZQFontDialog::currentFont() const
{
    QFont font = FontFromLogFont(m_initial);
    if (m_faces->currentItem())
        font.setFamily(m_faces->currentItem()->text());
    // An empty size box reads as 0 and keeps the starting size.
    const int points = m_size->currentText().toInt();
    if (points > 0)
        font.setPointSize(points);
    // A weight the style list cannot show is kept until the user changes the style.
    const bool bold = m_style->currentIndex() & 2;
    // A starting weight of 600 shows as Regular and stays 600; switching to Bold makes it 700.
    if (bold != (m_initial.lfWeight >= kBoldWeight))
        font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setItalic(m_style->currentIndex() & 1);
    font.setUnderline(m_underline->isChecked());
    // A hidden box keeps the starting setting rather than clearing it.
    if (m_strikeOut->isVisibleTo(this))
        font.setStrikeOut(m_strikeOut->isChecked());
    return font;
}

LOGFONT CZQFontDialog::logFont() const
{
    return LogFontFromFont(currentFont(), m_initial);
}

void CZQFontDialog::UpdateSample()
{
    m_sample->setFont(currentFont());
}
