/*
 * Builds the widgets of the text area dialog and stores them in the members that the handlers work
 * with. The constructor runs CreateControls before it connects signals or loads the area, since
 * both need these pointers. Only OK and Cancel are connected here. The widgets belong to their Qt
 * parents, so nothing is deleted by hand.
 */
#include "virevevo/shell/dialogs/ButtonInputDlg.h"

#include "virevevo/shell/dialogs/LetterPad.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QLineEdit *lineEdit(QWidget *parent, const char *name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMinimumWidth(260);
    return edit;
}

QComboBox *comboBox(QWidget *parent, const char *name, const QStringList &items = {})
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->addItems(items);
    return combo;
}

// A line edit under a "Font:" row.
void addLine(QGridLayout *grid, int row, QComboBox *font, QLineEdit *edit)
{
    // Takes two grid rows, the font in the first and the edit across both columns in the second.
    // Field one uses rows 0 and 1. Field two starts at 1 below its check box and ends at 2, which
    // leaves row 3 for the radios.
    grid->addWidget(new QLabel(QStringLiteral("Font:")), row, 0);
    grid->addWidget(font, row, 1);
    grid->addWidget(edit, row + 1, 0, 1, 2);
    grid->setColumnStretch(1, 1);
}

QCheckBox *sideBox(QWidget *parent, const char *name)
{
    auto *box = new QCheckBox(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

} // namespace

void CButtonInputDlg::CreateControls()
{
    setWindowTitle(QStringLiteral("Enter Text Area Label"));

    auto *fieldOne = new QGroupBox(QStringLiteral("Field One"), this);
    auto *fieldOneGrid = new QGridLayout(fieldOne);
    m_comboFont1 = comboBox(fieldOne, "font1");
    m_editLine1 = lineEdit(fieldOne, "line1");
    addLine(fieldOneGrid, 0, m_comboFont1, m_editLine1);

    auto *fieldTwo = new QGroupBox(this);
    auto *fieldTwoGrid = new QGridLayout(fieldTwo);
    m_checkFieldTwo = new QCheckBox(QStringLiteral("Field Two"), fieldTwo);
    m_checkFieldTwo->setObjectName(QStringLiteral("fieldTwo"));
    fieldTwoGrid->addWidget(m_checkFieldTwo, 0, 0, 1, 2);
    m_comboFont2 = comboBox(fieldTwo, "font2");
    m_editLine2 = lineEdit(fieldTwo, "line2");
    addLine(fieldTwoGrid, 1, m_comboFont2, m_editLine2);
    // The two radios are set by their handlers, not by Qt.
    m_radioOneLine = new QRadioButton(QStringLiteral("Display as One Line"), fieldTwo);
    m_radioOneLine->setObjectName(QStringLiteral("oneLine"));
    m_radioTwoLines = new QRadioButton(QStringLiteral("Display as Two Lines"), fieldTwo);
    m_radioTwoLines->setObjectName(QStringLiteral("twoLines"));
    // Without auto-exclusion a click on the checked radio clears it, and a click on the other
    // leaves both checked. The handlers therefore set both buttons each time.
    for (QRadioButton *radio : {m_radioOneLine, m_radioTwoLines})
        radio->setAutoExclusive(false);
    auto *radios = new QHBoxLayout;
    radios->addWidget(m_radioOneLine);
    radios->addWidget(m_radioTwoLines);
    radios->addStretch();
    fieldTwoGrid->addLayout(radios, 3, 0, 1, 2);

    auto *fields = new QVBoxLayout;
    fields->addWidget(fieldOne);
    fields->addWidget(fieldTwo);

    m_letters = new LetterPad(this);
    auto *lettersColumn = new QVBoxLayout;
    lettersColumn->addWidget(m_letters);
    lettersColumn->addStretch();

    auto *top = new QHBoxLayout;
    top->addLayout(fields, 1);
    top->addSpacing(12);
    top->addLayout(lettersColumn);

    m_labelHorz = new QLabel(QStringLiteral("Align Text Horizontally"), this);
    // The item order has to match HorizontalCodes in the dialog's code, because the index alone is
    // translated: Right is item 2 and stores code 2.
    m_comboHorz = comboBox(this, "alignHorz", {QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")});
    m_labelVert = new QLabel(QStringLiteral("Align Text Vertically"), this);
    // Tied to VerticalCodes in the same way: Bottom is item 2 and stores code 8.
    m_comboVert = comboBox(this, "alignVert", {QStringLiteral("Top"), QStringLiteral("Center"), QStringLiteral("Bottom")});
    auto *alignment = new QHBoxLayout;
    alignment->addWidget(m_labelHorz);
    alignment->addWidget(m_comboHorz);
    alignment->addSpacing(16);
    alignment->addWidget(m_labelVert);
    alignment->addWidget(m_comboVert);
    alignment->addStretch();

    m_strikeAround = CreateStrikeAroundPicture();

    m_messageLine = new QLabel(this);
    m_messageLine->setObjectName(QStringLiteral("message"));
    m_messageLine->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Keeps the height of one text row while there is no message, so the dialog does not change
    // size when one appears.
    m_messageLine->setMinimumHeight(m_messageLine->fontMetrics().height() + 6);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Goes to the dialog's own accept, which may refuse to close when the text is too big.
    connect(buttons, &QDialogButtonBox::accepted, this, &CButtonInputDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CButtonInputDlg::reject);

    auto *main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addLayout(alignment);
    main->addWidget(m_strikeAround, 0, Qt::AlignHCenter);
    main->addWidget(m_messageLine);
    main->addWidget(buttons);
    // The dialog keeps to the size its layout asks for: it closes up around hidden alignment
    // combos or a hidden strike-around picture, and the user cannot resize it.
    main->setSizeConstraint(QLayout::SetFixedSize);

    // Typing starts in line one; each line comes before its font.
    setTabOrder(m_editLine1, m_comboFont1);
    // Each call puts its second widget right after its first, so the calls have to follow the
    // chain from front to back.
    setTabOrder(m_comboFont1, m_checkFieldTwo);
    setTabOrder(m_checkFieldTwo, m_editLine2);
    setTabOrder(m_editLine2, m_comboFont2);
    m_editLine1->setFocus();
}

// Sets four check boxes without text around a framed label, each on the side it stands for. They
// are children of the returned widget, so hiding that one hides the whole picture.
QWidget *CButtonInputDlg::CreateStrikeAroundPicture()
{
    auto *picture = new QWidget(this);
    picture->setObjectName(QStringLiteral("strikeAround"));
    auto *grid = new QGridLayout(picture);
    m_strikeTop = sideBox(picture, "strikeTop");
    m_strikeRight = sideBox(picture, "strikeRight");
    m_strikeBottom = sideBox(picture, "strikeBottom");
    m_strikeLeft = sideBox(picture, "strikeLeft");
    auto *area = new QLabel(QStringLiteral("Text Area"), picture);
    area->setAlignment(Qt::AlignCenter);
    area->setFrameStyle(QFrame::Box | QFrame::Plain);
    area->setMinimumSize(120, 44);
    grid->addWidget(m_strikeTop, 0, 1, Qt::AlignHCenter);
    grid->addWidget(m_strikeLeft, 1, 0);
    grid->addWidget(area, 1, 1);
    grid->addWidget(m_strikeRight, 1, 2);
    grid->addWidget(m_strikeBottom, 2, 1, Qt::AlignHCenter);
    return picture;
}
