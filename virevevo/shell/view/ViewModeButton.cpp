#include "virevevo/shell/view/VirevevoView.h"

#include <QFont>
#include <QPushButton>
#include <QScrollBar>

// The one mode push-button of the view, which the two-mode and two-page panels place
// and hold: the view makes its window, places it on the canvas and turns its clicks
// into command 301.

namespace {

// The panel's handle of the view's button. A click may make the panel replace the
// button from within the button's own signal, so the window goes once the signal is
// done; the view may go first, taking the window with it.
class CViewModeButton : public IModeButton
{
public:
    explicit CViewModeButton(QPushButton *button)
        : m_button(button)
    {
    }
    ~CViewModeButton() override
    {
        if (m_button) {
            m_button->hide();
            m_button->deleteLater();
        }
    }
    CViewModeButton(const CViewModeButton &) = delete;
    CViewModeButton &operator=(const CViewModeButton &) = delete;

    void SetCaption(const QString &caption) override
    {
        if (m_button)
            m_button->setText(caption);
    }

private:
    QPointer<QPushButton> m_button;
};

} // namespace

std::unique_ptr<IModeButton> CVirevevoView::CreateModeButton(const QString &caption, const RECT &rect,
                                                             int pointTenths)
{
    if (m_pModeButton) {
        m_pModeButton->hide();
        m_pModeButton->deleteLater();
    }
    auto *button = new QPushButton(caption, viewport());
    button->setObjectName(QStringLiteral("ModeButton"));
    // The view keeps the keyboard: the panel's Tab moves stay its own.
    button->setFocusPolicy(Qt::NoFocus);
    QFont font = button->font();
    if (pointTenths > 0)
        font.setPointSizeF(pointTenths / 10.0);
    button->setFont(font);
    connect(button, &QPushButton::clicked, this, [this] { OnSetModeButton(); });
    m_pModeButton = button;
    m_modeButtonRect = rect;
    PlaceModeButton();
    button->show();
    return std::make_unique<CViewModeButton>(button);
}

QPushButton *CVirevevoView::ModeButton() const
{
    return m_pModeButton;
}

void CVirevevoView::PlaceModeButton()
{
    if (!m_pModeButton)
        return;
    // The rectangle is the canvas's at the extent's scale: only the scrolling moves it.
    const QPoint scroll = m_bScaleToFit ? QPoint() : QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const RECT &r = m_modeButtonRect;
    m_pModeButton->setGeometry(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top).normalized().translated(-scroll));
}

void CVirevevoView::OnSetModeButton()
{
    m_pInput->OnSetModeButton();
}

void CVirevevoView::PressButtonAt(POINT point)
{
    m_pInput->OnLButtonDown(0, CanvasTransform().map(QPointF(point.x, point.y)).toPoint());
}

void CVirevevoView::ReleaseButtonAt(POINT point)
{
    m_pInput->OnLButtonUp(0, CanvasTransform().map(QPointF(point.x, point.y)).toPoint());
}

void CVirevevoView::SetWidth(int width, bool keepProportions)
{
    if (m_widthRule)
        m_widthRule(width, keepProportions);
}
