/*
 * Keeps the order information in m_OrderInfo, gets it completed before it is needed, and lays out
 * the shipping label's form. EnsureOrderInfo alternates IsOrderInfoComplete and PromptOrderInfo
 * until the order is complete or a prompt is refused. The dealer's lines also live in the current
 * user's registry, and loading and saving walk the same table of names and fields so that they
 * cannot disagree. InitShippingLabel copies the fixed rows into m_ShippingLabel, where the label's
 * drawing reads them.
 */
#include "virevevo/document/VirevevoDoc.h"

#include "platform/MessageService.h"
#include "platform/Registry.h"
#include "virevevo/document/DocumentHelpers.h"
#include "virevevo/document/order/OrderInfoDialog.h"
#include "virevevo/document/RegistryPaths.h"

#include <array>
#include <utility>

namespace {

// The dealer's name and address lines, the only part of an order kept in the registry.
const std::array<std::pair<const char *, QString SOrderInfo::*>, 4> kDealerValues{{
    {"DealerName", &SOrderInfo::DealerName},
    {"DealerAddr1", &SOrderInfo::DealerAddressLine1},
    {"DealerAddr2", &SOrderInfo::DealerAddressLine2},
    {"DealerAddr3", &SOrderInfo::DealerAddressLine3},
}};

// Takes a copy because remove() changes the string. Only the space character is stripped, so "  "
// is blank while the placeholder "-" is not.
bool isBlank(QString text)
{
    return text.remove(QLatin1Char(' ')).isEmpty();
}

// The shipping label's form, in thousandths of an inch with y growing upwards.
struct LabelRow
{
    const char *caption;
    RECT captionRect;
    RECT valueRect;
};

// The rows' order is a contract with DrawShippingLabel, which lists the values in the same order,
// and the third row is the one drawn wrapped. The description's caption box starts above its value
// box, so the centred caption lands near -945, level with the top of the text rather than its
// middle at -1060.
const std::array<LabelRow, SShippingLabelLayout::RowCount> kLabelRows{{
    {"Project Name:", {150, -410, 1000, -590}, {1040, -410, 2500, -590}},
    {"Location:", {150, -650, 1000, -830}, {1040, -650, 2500, -830}},
    {"Description:", {150, -650, 1000, -1240}, {1040, -880, 2500, -1240}},
    {"Talvorin Order #:", {150, -1320, 1000, -1500}, {1040, -1320, 2500, -1500}},
    {"Dealer Order #:", {150, -1560, 1000, -1740}, {1040, -1560, 2500, -1740}},
}};

// A host's call cannot wait on the order dialog: the dealer at the screen reads why the
// save did not go through, and the host gets its failure.
const QString kOrderIncomplete = QStringLiteral(
    "Error: The panel was not saved because its order information is incomplete.  Please enter the dealer's "
    "name and address, the dealer order number and the layout quantity.");

} // namespace

// The other address lines, the project fields and the Talvorin order number may stay empty.
bool CVirevevoDoc::IsOrderInfoComplete() const
{
    return !isBlank(m_OrderInfo.DealerName) && !isBlank(m_OrderInfo.DealerAddressLine1)
           && !isBlank(m_OrderInfo.DealerOrderNumber) && m_OrderInfo.Quantity != 0;
}

bool CVirevevoDoc::PromptOrderInfo()
{
    if (IsPaperCutFinish()
        && ShowPlainMessageBox(Messages(), QStringLiteral("Do you want to enter order information?"), MessageIcon::Question,
                               MessageButtons::YesNo)
               != IDYES) {
        // A paper-cut insert may go without an order: placeholders make it complete.
        SOrderInfo &order = m_OrderInfo;
        order.DateSaved = DateSavedText();
        order.Quantity = 1;
        order.TalvorinOrderNumber = QStringLiteral("1");
        order.DealerOrderNumber = QStringLiteral("1");
        // "-" passes isBlank, so the completeness check succeeds afterwards. These placeholders
        // replace what the order held but are not saved to the registry, which keeps the dealer's
        // real lines.
        for (QString *text : {&order.DealerName, &order.DealerAddressLine1, &order.DealerAddressLine2,
                              &order.DealerAddressLine3, &order.OrderDescription, &order.ProjectName,
                              &order.ProjectLocation, &order.ProjectDescription})
            *text = QStringLiteral("-");
        SetModifiedFlag(true);
        return true;
    }

    // Returning false also ends the loop in EnsureOrderInfo, which would otherwise repeat the
    // warning without end.
    if (CallerWaitingScope::IsActive()) {
        WarningMessageBox(Messages(), kOrderIncomplete, true);
        return false;
    }
    // The dialog edits a copy, so the document's order, its date and the modified flag change only
    // after OK. Having no dialog counts as Cancel.
    SOrderInfo entered = m_OrderInfo;
    if (!m_pOrderInfoDialog || !m_pOrderInfoDialog->exec(entered, m_PanelInfo.ModelId))
        return false;
    entered.DateSaved = DateSavedText();
    m_OrderInfo = entered;
    SaveDealerInfoToRegistry();
    SetModifiedFlag(true);
    return true;
}

bool CVirevevoDoc::EnsureOrderInfo()
{
    // An OK with required fields still blank brings the dialog up again; only a refusal leaves the
    // loop early.
    while (!IsOrderInfoComplete()) {
        if (!PromptOrderInfo())
            return false;
    }
    return true;
}

// With no quantity and no dealer order number the order is incomplete again, so the next
// EnsureOrderInfo asks for them. Dealer and project fields stay for reuse.
void CVirevevoDoc::ClearOrderNumbers()
{
    m_OrderInfo.Quantity = 0;
    m_OrderInfo.TalvorinOrderNumber.clear();
    m_OrderInfo.DealerOrderNumber.clear();
    m_OrderInfo.OrderDescription.clear();
}

void CVirevevoDoc::LoadDealerInfoFromRegistry()
{
    // A missing key leaves the dealer's lines alone, but a value missing from an existing key
    // clears its line.
    const RegistryKey key = RegistryKey::open(RegistryHive::CurrentUser, RegistryPaths::OrderInfo);
    if (!key.isOpen())
        return;
    for (const auto &[name, field] : kDealerValues)
        m_OrderInfo.*field = key.stringValue(QString::fromLatin1(name)).value_or(QString());
}

void CVirevevoDoc::SaveDealerInfoToRegistry() const
{
    RegistryKey key = RegistryKey::create(RegistryHive::CurrentUser, RegistryPaths::OrderInfo);
    for (const auto &[name, field] : kDealerValues)
        key.setValue(QString::fromLatin1(name), m_OrderInfo.*field);
}

void CVirevevoDoc::OnOptionsOrderInfo()
{
    PromptOrderInfo();
}

// Must run before DrawShippingLabel, which takes every rectangle from here. Sizes are thousandths
// of an inch, so the frame is 4 by 2 inches, with negative y below the top edge.
void CVirevevoDoc::InitShippingLabel(bool keyPresent)
{
    SShippingLabelLayout &label = m_ShippingLabel;
    label.Enabled = keyPresent;
    label.Frame = {0, 0, 4000, -2000};
    label.PictureRect = {2630, -250, 3870, -1750};
    for (std::size_t row = 0; row < kLabelRows.size(); ++row) {
        label.Captions[row] = QString::fromLatin1(kLabelRows[row].caption);
        label.CaptionRects[row] = kLabelRows[row].captionRect;
        label.ValueRects[row] = kLabelRows[row].valueRect;
    }
}
