/*
 * Sets up a panel and answers its pictures and dialog line counts from the model's traits row.
 * When a finish is applied, SetPanelBitmapId asks ScreenPictureFor for a picture, writes it into
 * the document and then lets the model react. GetPanelImageId later falls back on that same
 * document value for printing.
 */
#include "virevevo/panel/PanelVirevevo.h"

#include "virevevo/panel/PanelDocument.h"

#include <algorithm>

CPanelVirevevo::CPanelVirevevo(const PanelContext &context, const PanelTraits &row)
    : m_context(context)
    , m_row(row)
{
    // Until the model creates its areas the panel has the spare entry 0, so that the
    // current area always exists.
    CreateAreas<CAreaVirevevo>(0);

    CPanelDocument &doc = MutableDoc();
    doc.m_strPanelKind.clear();
    doc.m_PanelInfo.LocalMode = 1;
    // A panel may be made without a view, but the document is used unchecked and must be there.
    if (m_context.view)
        m_context.view->ResetToolTipArea();
}

CPanelVirevevo::~CPanelVirevevo() = default;

void CPanelVirevevo::SetPanelBitmapId()
{
    SPanelInfo &info = MutableDoc().m_PanelInfo;
    // No picture leaves the document's id alone, yet OnFinishApplied still runs, and it sees the
    // id already updated.
    if (const std::optional<int> picture = ScreenPictureFor(info))
        info.PanelImageResId = *picture;
    OnFinishApplied();
}

std::optional<int> CPanelVirevevo::ScreenPictureFor(const SPanelInfo &info) const
{
    // The order of these tests is the precedence: a bezel file beats the mode picture, which beats
    // the finish rules, which beat the row's plain picture.
    if (m_row.bezelFileKeepsPicture && !info.BezelImageFileName.isEmpty())
        return std::nullopt;
    if (m_row.modePicture != 0 && InPictureMode())
        return m_row.modePicture;
    if (const PictureRule *rule = MatchingPicture(m_row.screenPictures, info))
        return rule->picture;
    if (m_row.screenPicture != 0)
        return m_row.screenPicture;
    return std::nullopt;
}

const PictureRule *CPanelVirevevo::MatchingPicture(std::span<const PictureRule> rules, const SPanelInfo &info)
{
    // Every condition left at its default passes, so a rule with none set matches any finish and
    // hides the rules after it.
    const auto matches = [&info](const PictureRule &rule) {
        return (rule.finish.empty() || RowText(rule.finish) == info.BezelFinishName)
            && (rule.finishPart.empty() || info.BezelFinishName.contains(RowText(rule.finishPart)))
            && (rule.bezelColor < 0 || rule.bezelColor == info.BezelColorId)
            && (rule.capColorGroup < 0 || rule.capColorGroup == info.ButtonCapColorGroupId);
    };
    const auto found = std::find_if(rules.begin(), rules.end(), matches);
    return found == rules.end() ? nullptr : &*found;
}

int CPanelVirevevo::GetPanelImageId() const
{
    return m_row.printPicture != 0 ? m_row.printPicture : Doc().m_PanelInfo.PanelImageResId;
}

int CPanelVirevevo::SetInputDlgLineCount(const CAreaVirevevo &area) const
{
    // Tests whether a count is given, not its value, so a row's explicit 0 is returned as 0.
    return m_row.dialogLines ? *m_row.dialogLines : DefaultDialogLines(area);
}

int CPanelVirevevo::DefaultDialogLines(const CAreaVirevevo &area)
{
    // MaxTextLines 3 gives 3, while 0 is raised to 1.
    if (area.IsSecondKind())
        return std::max(area.MaxTextLines, 1);
    return 1;
}

