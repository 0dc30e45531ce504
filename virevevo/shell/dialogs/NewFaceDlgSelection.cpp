/*
 * Carries a choice of model or finish into m_PanelInfo. Choosing a model copies its definition
 * there, refills the finish list from its finish group and selects a finish, which leads through
 * OnSelchangeFinish and SelectFinishByName to the colour texts. The order matters, because each
 * stage reads ids or names that an earlier one stored. Entries are matched by display text, and
 * the model list's newer names are turned back into panel names before they are compared. The
 * document's own m_PanelInfo serves only for comparison; the changes go to the dialog's copy.
 */
#include "virevevo/shell/dialogs/NewFaceDlg.h"

#include "mervoq/DeviceRecordsets.h"
#include "taskel/RecordAccess.h"
#include "virevevo/document/DocumentHelpers.h"
#include "virevevo/document/VirevevoDoc.h"
#include "virevevo/panel/ModelTests.h"
#include "virevevo/panel/PanelVirevevo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace {

const QString kEngraved = QStringLiteral("ENGRAVED");
const QString kBlank = QStringLiteral("BLANK");

QString displayName(const QString &name, const QString &detail)
{
    QString text;
    BuildDisplayName(name, detail, &text);
    return text;
}

// The model id part of a finish's display text: what lies between its first and its
// second "(", without `word`; empty when the text has fewer than two.
QString finishStem(const QString &text, const QString &word)
{
    // For "Gold (K8 (BLANK))" the brackets are at 5 and 9, so the three characters "K8 " are cut
    // out and trimmed to "K8".
    const qsizetype first = text.indexOf(QLatin1Char('('));
    const qsizetype second = first < 0 ? -1 : text.indexOf(QLatin1Char('('), first + 1);
    if (second < 0)
        return QString();
    QString stem = text.mid(first + 1, second - first - 1);
    stem.remove(word);
    return stem.trimmed();
}

// The first finish whose display text holds both the stem and the word.
QString counterpart(const QStringList &finishTexts, const QString &stem, const QString &word)
{
    for (const QString &text : finishTexts) {
        if (text.contains(stem) && text.contains(word))
            return text;
    }
    return QString();
}

} // namespace

void CNewFaceDlg::FillModelCombo()
{
    m_pModelCombo->clear();
    for (const QString &model : std::as_const(m_ModelList)) {
        if (!ModelTests::IsHiddenInModelList(model))
            m_pModelCombo->addItem(model);
    }
    // Without a current panel the first model is preselected, or none when the list is empty.
    if (m_PanelInfo.PanelName.isEmpty()) {
        m_pModelCombo->setCurrentIndex(m_pModelCombo->count() > 0 ? 0 : -1);
        return;
    }
    // Adding to an empty combo box selects its first entry, so the selection is cleared to keep an
    // unmatched panel from appearing as that model.
    m_pModelCombo->setCurrentIndex(-1);
    for (int i = 0; i < m_pModelCombo->count(); ++i) {
        QString name = m_pModelCombo->itemText(i);
        // Turns the shown name into the panel name in place; the entry itself keeps the newer
        // name.
        m_doc.GetPanelNameFromNewName(&name);
        if (name == m_PanelInfo.PanelName)
            m_pModelCombo->setCurrentIndex(i);
    }
}

void CNewFaceDlg::OnSelchangeModel()
{
    const QString current = displayName(m_PanelInfo.BezelFinishName, m_PanelInfo.ModelId);
    const int selected = m_pModelCombo->currentIndex();
    QString text;
    // With nothing selected, only a document holding a lighting wall box goes on, using the panel
    // information already in m_PanelInfo.
    if (selected < 0) {
        if (!ModelTests::IsLightingWallBoxModel(m_doc.m_PanelInfo)) {
            ShowSelectionError(QStringLiteral("Panel selection Error!\n"));
            return;
        }
    } else {
        text = m_pModelCombo->itemText(selected);
        m_doc.GetPanelNameFromNewName(&text);
        SelectModel(text);
    }
    if (text == current) {
        ShowSelectionError(QStringLiteral("Invalid Panel name !"));
        return;
    }
    // Needs the finish group that SelectModel has just stored; the calls below likewise use the
    // new panel type and panel information.
    FillFinishNameList(IncludeDiscontinued());
    m_doc.GetPanelButtonLayoutControlSettings(&m_LayoutSettings, m_PanelInfo.PanelTypeId);
    m_doc.GetPanelFontUsage(&m_PanelInfo);
    m_doc.GetPanelPrintOptions(&m_PanelInfo);
    // Looks for the newer finish name, as that is what the list shows.
    SelectFinishEntry(m_PanelInfo.NewBezelFinishName, m_PanelInfo.ModelId);
}

void CNewFaceDlg::SelectModel(const QString &modelName)
{
    CRecordList definitions;
    if (!m_doc.GetAllPanelDefinitions(&definitions, IncludeDiscontinued() ? 1 : 0, modelName))
        return;
    for (std::size_t i = 0; i < definitions.size(); ++i) {
        const auto &definition = recordAt<CRecset_AllPanels>(definitions, i);
        // Entries with another name are passed over. The loop does not stop at a match, so the
        // last matching definition is the one that stays.
        if (definition.m_Panel_Name != modelName)
            continue;
        // Saved before the copy overwrites it, for the comparison at the end of the loop body.
        const int previousGroup = m_PanelInfo.BezelFinishGroupId;
        m_strDescription = definition.m_Description;
        m_PanelInfo.PanelWidth = definition.m_PanelWidth;
        m_PanelInfo.PanelHeight = definition.m_PanelHeight;
        m_PanelInfo.PanelName = definition.m_Panel_Name;
        m_PanelInfo.NewPanelName = definition.m_New_Panel_Name;
        m_PanelInfo.BezelFinishGroupId = definition.m_BezelFinishGroupId;
        m_PanelInfo.PanelTypeId = definition.m_Panel_ID;
        m_PanelInfo.ClassID = definition.m_ClassID;
        m_PanelInfo.CombinableSpacesAllowed = definition.m_CombinableSpacesAllowed;
        m_PanelInfo.AllowedCombinableButtons = definition.m_AllowedCombinableButtons;
        m_PanelInfo.AllowedEngravableText = definition.m_AllowedEngravableText;
        m_PanelInfo.HasGroupTitle = definition.m_HasGroupTitle;
        m_PanelInfo.HasPanelLayout = definition.m_HasPanelLayout;
        m_PanelInfo.IsReadOnly = definition.m_IsReadOnly;
        m_PanelInfo.TemplateName = definition.m_TemplateName;
        // Within the same non-zero group the finish already held is kept; a new group, or group 0,
        // has the document fill it in again.
        if (m_PanelInfo.BezelFinishGroupId != previousGroup || m_PanelInfo.BezelFinishGroupId == 0)
            m_doc.FillFinishFromGroup(&m_PanelInfo);
    }
    UpdateData(false);
}

void CNewFaceDlg::FillFinishNameList(bool includeDiscontinued)
{
    m_FinishList.clear();
    m_doc.GetBezelFinishNameList(&m_FinishList, m_PanelInfo.BezelFinishGroupId, includeDiscontinued);
    FillFinishCombo();
    UpdateData(false);
}

void CNewFaceDlg::FillFinishCombo()
{
    m_pFinishCombo->clear();
    // This makes the first finish current without running OnSelchangeFinish, so the shown entry is
    // not yet applied to m_PanelInfo.
    m_pFinishCombo->addItems(m_FinishList);
}

void CNewFaceDlg::SelectFinishEntry(const QString &finishName, const QString &modelId)
{
    const QString target = displayName(finishName, modelId);
    int entry = -1;
    // A single finish is taken without comparing its text, since there is nothing else to choose.
    if (m_pFinishCombo->count() == 1) {
        entry = 0;
    } else {
        // These keypads find their finish by its name alone, whatever model id follows.
        const bool byName = ModelTests::IsSingleRowConfigurableKeypad(ChosenModel());
        // With the target "Gold (K8)" this is 4, so by name "Gold (K9)" matches too. Without a "
        // (" it is -1, and left() then returns the whole text.
        const qsizetype nameLength = target.indexOf(QStringLiteral(" ("));
        for (int i = 0; i < m_pFinishCombo->count() && entry < 0; ++i) {
            const QString text = m_pFinishCombo->itemText(i);
            if (byName ? text.left(nameLength) == target.left(nameLength) : text == target)
                entry = i;
        }
    }
    // The list shows the finishes' newer model ids, but a layout opened with text on a
    // blank finish holds the older id of the engraved finish it moved to: the entry of
    // the finish itself is the layout's.
    if (entry < 0) {
        const QString own = m_doc.FinishListText(m_PanelInfo.BezelFinishGroupId, m_PanelInfo.BezelFinishId);
        entry = own.isEmpty() ? -1 : m_pFinishCombo->findText(own);
    }
    // No finish could be matched: OK is blocked, and m_bNeedFinish keeps it blocked when the user
    // returns to create mode.
    if (entry < 0) {
        ShowSelectionError(QStringLiteral("Bezel selection error!"));
        m_pOk->setEnabled(false);
        m_bNeedFinish = true;
        return;
    }
    m_pFinishCombo->setCurrentIndex(entry);
    m_pOk->setEnabled(true);
    m_bNeedFinish = false;
    // Called directly because setCurrentIndex does not emit activated; this is what stores the
    // finish in m_PanelInfo.
    OnSelchangeFinish();
}

void CNewFaceDlg::SelectCurrentFinish()
{
    // Only moves the list to the finish m_PanelInfo already holds, so OnSelchangeFinish is not
    // called. Without a match the selection stays where it was.
    const QString target = displayName(m_PanelInfo.BezelFinishName, m_PanelInfo.ModelId);
    for (int i = 0; i < m_pFinishCombo->count(); ++i) {
        if (m_pFinishCombo->itemText(i) == target)
            m_pFinishCombo->setCurrentIndex(i);
    }
    UpdateData(false);
}

SPanelInfo CNewFaceDlg::ChosenModel() const
{
    SPanelInfo chosen = m_PanelInfo;
    chosen.PanelName = m_strModelName;
    return chosen;
}

void CNewFaceDlg::SelectModelByName(const QString &name)
{
    // Set before OnSelchangeModel runs, because SelectFinishEntry asks ChosenModel, which takes
    // its panel name from here.
    m_strModelName = name;
    // The list shows the newer names: an entry is the model when its panel name is.
    int entry = -1;
    for (int i = 0; i < m_pModelCombo->count() && entry < 0; ++i) {
        QString panelName = m_pModelCombo->itemText(i);
        m_doc.GetPanelNameFromNewName(&panelName);
        if (panelName == name)
            entry = i;
    }
    if (entry < 0) {
        ShowSelectionError(QStringLiteral("Panel ") + name + QStringLiteral(" selection error."));
        return;
    }
    m_pModelCombo->setCurrentIndex(entry);
    OnSelchangeModel();
}

void CNewFaceDlg::OnSelchangeFinish()
{
    m_nFinishIndex = m_pFinishCombo->currentIndex();
    SelectFinishByName(m_pFinishCombo->itemText(m_nFinishIndex));
    UpdateData(false);
}

void CNewFaceDlg::SelectFinishByName(const QString &displayText)
{
    QStringList finishes;
    // Discontinued finishes are always included, so the other half of a pair is found even when
    // the list on display leaves it out.
    m_doc.GetBezelFinishNameList(&finishes, m_PanelInfo.BezelFinishGroupId, true);
    if (finishes.isEmpty())
        return;
    // Only the document's panel of the model chosen says whether there is text: with text
    // a panel takes the engraved finish of a pair, without the blank one, as an opened
    // layout does. The list keeps showing the pick.
    const bool hasText = m_PanelInfo.PanelName == m_doc.m_PanelInfo.PanelName && m_doc.m_pPanel
                         && m_doc.m_pPanel->CheckAreasHaveText();
    // When the panel has text, "Gold (K8 (BLANK))" gives the stem "K8" and is replaced by the
    // first finish containing both "K8" and "ENGRAVED". Without such a finish the pick itself is
    // used.
    QString target = displayText;
    QString other;
    if (target.contains(kEngraved) && !hasText)
        other = counterpart(finishes, finishStem(target, kEngraved), kBlank);
    else if (target.contains(kBlank) && hasText)
        other = counterpart(finishes, finishStem(target, kBlank), kEngraved);
    if (!other.isEmpty())
        target = other;

    if (m_doc.SelectFinishByListText(&m_PanelInfo, target))
        m_pOk->setEnabled(true);
    UpdateColorTexts();
}

void CNewFaceDlg::UpdateColorTexts()
{
    const bool buttonCapFound =
        m_doc.GetColorGroupName(&m_PanelInfo.ButtonCapColorGroupName, m_PanelInfo.ButtonCapColorGroupId) != 0;
    const bool textCapFound =
        m_doc.GetColorGroupName(&m_PanelInfo.TextCapColorGroupName, m_PanelInfo.TextCapColorGroupId) != 0;
    // Both names must be found before either label changes; otherwise the previous pair stays on
    // display.
    if (!buttonCapFound || !textCapFound)
        return;
    m_strTextCapGroup = m_PanelInfo.TextCapColorGroupName;
    m_strButtonCapGroup = ModelTests::IsPrintableModel(m_doc.m_PanelInfo) ? QStringLiteral("N/A")
                                                                            : m_PanelInfo.ButtonCapColorGroupName;
    UpdateData(false);
}

bool CNewFaceDlg::CheckAreaCountChange()
{
    // Stays -1 when the lookup succeeds but sets no count, and the change is then accepted without
    // a question.
    int newCount = -1;
    // A failed lookup counts as a refusal, so OnOK leaves the dialog open.
    if (!m_doc.FinishButtonCount(m_doc.m_PanelInfo.BezelFinishGroupId, m_PanelInfo.BezelFinishName, &newCount))
        return false;
    const int oldCount = m_doc.m_PanelInfo.NumButtons;
    if (newCount < 0 || newCount == oldCount || ModelTests::IsTwoColumnKeypad(ChosenModel()))
        return true;
    // Going from 6 areas to 8 asks about the increase; going from 8 to 6 also warns that text may
    // be lost. Only a Yes lets OnOK go on.
    const QString question =
        newCount > oldCount
            ? QStringLiteral("You are about to increase the number of engravable areas.  Do you wish to continue?")
            : QStringLiteral("You are about to decrease the number of engravable areas.  Some text may be lost.  "
                             "Do you wish to continue?");
    return ShowMessageBox(m_doc.Messages(), question, true, MessageIcon::Warning, MessageButtons::YesNo) == IDYES;
}
