#include "CustomGrayDlg.h"

#include "DialogButtons.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// A framed swatch filled with the grey of the bar's position.
class GreySwatch : public QFrame
{
public:
    GreySwatch(const QScrollBar *bar, QWidget *parent) : QFrame(parent), m_bar(bar)
    {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setFixedSize(218, 73);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        {
            QPainter painter(this);
            const int level = m_bar->sliderPosition();
            painter.fillRect(contentsRect(), QColor(level, level, level));
        }
        QFrame::paintEvent(event);
    }

private:
    const QScrollBar *m_bar;
};

} // namespace

CCustomGray::CCustomGray(COLORREF colour, QWidget *parent)
    : QDialog(parent)
    , m_colour(colour)
    , m_scrollBar(new QScrollBar(Qt::Horizontal, this))
    , m_swatch(new GreySwatch(m_scrollBar, this))
    , m_level(new QLabel(QStringLiteral("128"), this))
{
    setWindowTitle(QStringLiteral("Custom Gray Value"));

    m_scrollBar->setRange(0, 255);
    m_scrollBar->setSingleStep(1);
    m_scrollBar->setPageStep(10);
    m_scrollBar->setValue(GetRValue(colour));
    m_level->setAlignment(Qt::AlignCenter);
    m_level->setText(QString::number(m_scrollBar->value()));
    // Every move of the bar, by step, page, thumb or keys, comes as an action.
    connect(m_scrollBar, &QAbstractSlider::actionTriggered, this, &CCustomGray::OnScroll);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_swatch, 0, Qt::AlignHCenter);
    layout->addWidget(m_level);
    layout->addWidget(m_scrollBar);
    layout->addWidget(OkCancelButtons(this));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString CCustomGray::levelText() const
{
    return m_level->text();
}

void CCustomGray::OnScroll()
{
    // The action has moved the slider position within the range; the value follows it
    // only after this signal.
    const int level = m_scrollBar->sliderPosition();
    m_colour = RGB(level, level, level);
    m_level->setText(QString::number(level));
    m_swatch->repaint();
}
