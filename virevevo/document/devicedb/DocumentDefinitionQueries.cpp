/*
 * Looks up model definitions, bezel finishes and colours in the device database and copies them
 * into an SPanelInfo, the caller's strings or a record list. Many lookups use ReadDeviceRows, with
 * one step that opens a filtered recordset and one that receives the rows; others walk a recordset
 * by hand inside RunQuery. A BezelFinishGroupId of 0 means there is no finish group, and the
 * finish searches then leave the record alone. Order matters: IsSideway must be set before the
 * definition is loaded, and the colour ids in m_PanelInfo before LoadPanelColors runs.
 */
#include "virevevo/document/VirevevoDoc.h"

#include "mervoq/DeviceRecordsets.h"
#include "platform/dao/DaoDatabase.h"
#include "virevevo/document/devicedb/DeviceDbRecordsets.h"
#include "virevevo/document/DocumentHelpers.h"
#include "virevevo/panel/areas/IdList.h"
#include "virevevo/panel/PanelVirevevo.h"
#include "taskel/RecordAccess.h"

namespace {

// Both words are searched for case-sensitively, the default of QString::contains, so "Blank" does
// not count as the variant word.
const QString kBlank = QStringLiteral("BLANK");
const QString kEngraved = QStringLiteral("ENGRAVED");
// Device databases before this version id lack what the model list needs.
constexpr int kFirstSupportedVersionId = 75;

// One id with the word is enough. A record whose two ids differ can therefore answer true for both
// words, which the callers' order of tests has to allow for.
bool hasVariantWord(const SPanelInfo &info, const QString &word)
{
    return info.ModelId.contains(word) || info.NewModelId.contains(word);
}

// A model id's text before its first "(", without the variant word; empty without "(".
QString baseName(const QString &modelId, const QString &variantWord)
{
    // For "AB BLANK (2)" and the word BLANK, the "(" is at index 9, the text before it is "AB
    // BLANK ", removing the word leaves only "AB" and spaces, and trimming gives "AB".
    const qsizetype paren = modelId.indexOf(QLatin1Char('('));
    if (paren < 0)
        return QString();
    return modelId.left(paren).remove(variantWord).trimmed();
}

// The base may occur anywhere in the id. An empty wantWord accepts any id, since every string
// contains the empty string; the layout search uses this to rule out leaveWord only.
bool isCounterpart(const QString &modelId, const QString &base, const QString &leaveWord, const QString &wantWord)
{
    return modelId.contains(base) && !modelId.contains(leaveWord) && modelId.contains(wantWord);
}

// Only the ids and names change. Image files and the print and area colour ids still belong to the
// former finish until LoadBezelFinishDetails reads them for the new BezelFinishId.
void takeFinish(SPanelInfo *info, const BezelFinishRecordSet &finish, const QString &modelId)
{
    info->BezelFinishId = finish.m_BezelFinishId;
    info->ModelId = modelId;
    info->NewModelId = finish.m_New_ModelId;
    info->BezelFinishName = finish.m_BezelFinishName;
    info->NewBezelFinishName = finish.m_New_BezelFinishName;
}

} // namespace

void CVirevevoDoc::LoadPanelColors()
{
    // When no colour is found the target is not written, so the member keeps the value it had
    // before.
    const auto lookup = [this](int colorId, RgbColor *target) {
        CRecordList colors;
        if (GetColors(&colors, colorId) == 0 || colors.empty())
            return false;
        const auto &color = recordAt<CRecset_GetColors>(colors, 0);
        *target = {color.m_Red, color.m_Green, color.m_Blue};
        return true;
    };

    // The bezel colour is the gate for the rest: if its lookup fails, no other colour is touched.
    if (!lookup(m_PanelInfo.BezelColorId, &m_rgbBezel))
        return;
    // The printed-text and area colours exist in device databases after these versions.
    if (CompareDeviceDbVersion(QStringLiteral("2.007.002")) > 0)
        lookup(m_PanelInfo.PrintTextColorId, &m_rgbPrintText);
    if (CompareDeviceDbVersion(QStringLiteral("3.000.000")) > 0)
        lookup(m_PanelInfo.AreaColorId, &m_rgbArea);
    // The chain stops at the first failure. A missing inlay colour skips cap and text; a missing
    // cap colour skips text but leaves the inlay colour already stored.
    if (lookup(m_PanelInfo.InlayColorId, &m_rgbInlay) && lookup(m_PanelInfo.CapColorId, &m_rgbCap))
        lookup(m_PanelInfo.TextColorId, &m_rgbText);
}

// Switches between the variants to suit the two texts: a blank finish with text becomes engraved,
// and an engraved one without text becomes blank. Blank without text and engraved with text
// already fit and are left alone.
void CVirevevoDoc::FindBlankOrEngravedCounterpart(const QString &text1, const QString &text2, SPanelInfo *info)
{
    if (info->BezelFinishGroupId == 0)
        return;
    const bool hasText = !text1.isEmpty() || !text2.isEmpty();
    QString fromWord;
    QString toWord;
    if (hasVariantWord(*info, kBlank) && hasText) {
        fromWord = kBlank;
        toWord = kEngraved;
    } else if (hasVariantWord(*info, kEngraved) && !hasText) {
        fromWord = kEngraved;
        toWord = kBlank;
    } else {
        return;
    }
    // The base must come from an id that holds fromWord. If the newer id lacks it, ModelId has it,
    // because hasVariantWord has already found it in one of the two.
    const QString base = baseName(info->NewModelId.contains(fromWord) ? info->NewModelId : info->ModelId, fromWord);
    TakeCounterpartFinish(info, base, fromWord, toWord, CounterpartMatch::Last);
}

void CVirevevoDoc::FindCounterpartForLayoutText(SPanelInfo *info)
{
    // With no panel loaded the layout counts as having no text, so an engraved finish is then
    // exchanged for its counterpart.
    FindCounterpartForLayoutText(info, [this] { return m_pPanel && m_pPanel->HasSavedButtonText(); });
}

void CVirevevoDoc::FindCounterpartForLayoutText(SPanelInfo *info, const std::function<bool()> &layoutHasText)
{
    // Only a finish of a blank and engraved pair depends on the text; the others are
    // taken without looking through the layout's areas.
    if (info->BezelFinishGroupId == 0 || (!hasVariantWord(*info, kBlank) && !hasVariantWord(*info, kEngraved)))
        return;
    const bool hasText = layoutHasText();
    // A record that already carries the word for this state is done. This also stops a record with
    // BLANK in one id and ENGRAVED in the other, whatever the layout holds.
    if (hasVariantWord(*info, hasText ? kEngraved : kBlank))
        return;
    const QString leaveWord = hasText ? kBlank : kEngraved;
    if (!hasVariantWord(*info, leaveWord))
        return;
    const QString base = baseName(info->ModelId.contains(leaveWord) ? info->ModelId : info->NewModelId, leaveWord);
    // With no wanted word, any finish of the group with the same base and without leaveWord will
    // do. Leaving "AB BLANK (2)", both "AB ENGRAVED (2)" and "AB (2)" qualify, and the first row
    // read wins.
    TakeCounterpartFinish(info, base, leaveWord, QString(), CounterpartMatch::First);
}

// Searches the finishes of the record's group and overwrites the record with a match. No sort
// order is requested, so which match is first or last depends on the order in which the rows
// arrive. Base must not refer to a string inside info, because takeFinish rewrites those while
// rows are still being compared.
void CVirevevoDoc::TakeCounterpartFinish(SPanelInfo *info, const QString &base, const QString &leaveWord,
                                         const QString &wantWord, CounterpartMatch match)
{
    // An empty base, as from an id without "(", would be contained in every id and match unrelated
    // finishes.
    if (base.isEmpty())
        return;
    bool taken = false;
    ReadDeviceRows<BezelFinishRecordSet>(
        [&](BezelFinishRecordSet &finishes) { finishes.OpenWhere("BezelFinishGroupId", info->BezelFinishGroupId); },
        [&](const BezelFinishRecordSet &finish) {
            // The row step cannot end the reading, so this test shields the first match from later
            // rows. With CounterpartMatch::Last each further match replaces the one before.
            if (match == CounterpartMatch::First && taken)
                return;
            if (!isCounterpart(finish.m_ModelId, base, leaveWord, wantWord)
                && !isCounterpart(finish.m_New_ModelId, base, leaveWord, wantWord))
                return;
            // The search for typed text takes the newer model id for both ids.
            takeFinish(info, finish, match == CounterpartMatch::First ? finish.m_ModelId : finish.m_New_ModelId);
            taken = true;
        });
}

void CVirevevoDoc::MarkAreasFromIdList(const QString &idList)
{
    if (!m_pPanel)
        return;
    // The index is inclusive, hence the <= in both loops.
    const int last = m_pPanel->LastAreaIndex();
    for (int i = 0; i <= last; ++i)
        m_pPanel->Area(i)->IsVisible = 0;
    // All areas were hidden first, so only listed ids end up visible. Each id shows the first area
    // with that ButtonId and no other; an id without an area is skipped.
    for (const int id : IdList::Parse(idList)) {
        for (int i = 0; i <= last; ++i) {
            CAreaVirevevo *area = m_pPanel->Area(i);
            if (area->ButtonId == id) {
                area->IsVisible = 1;
                break;
            }
        }
    }
}

// Fills the record from the definition whose Panel_Name equals info->PanelName. If several rows
// match, the last one read stays.
bool CVirevevoDoc::LoadPanelDefinition(SPanelInfo *info)
{
    if (info->BezelFinishGroupId == 0)
        return false;
    return ReadDeviceRows<ZizadiviRedinitionsRecordSet>(
        [&](auto &rows) { rows.OpenWhere("Panel_Name", info->PanelName); },
        [&](const ZizadiviRedinitionsRecordSet &definitions) {
            info->PanelTypeId = definitions.m_Panel_ID;
            info->ClassID = definitions.m_ClassID;
            info->CombinableSpacesAllowed = definitions.m_CombinableSpacesAllowed;
            info->AllowedCombinableButtons = definitions.m_AllowedCombinableButtons;
            info->AllowedEngravableText = definitions.m_AllowedEngravableText;
            // A sideways finish turns the panel: its width is the definition's height.
            const bool sideways = info->IsSideway != 0;
            // A definition 120 wide and 80 high gives 80 by 120 for a sideways finish. The values
            // come from the definition each time, so loading twice does not turn the panel back.
            info->PanelWidth = sideways ? definitions.m_PanelHeight : definitions.m_PanelWidth;
            info->PanelHeight = sideways ? definitions.m_PanelWidth : definitions.m_PanelHeight;
            info->HasGroupTitle = definitions.m_HasGroupTitle;
            info->HasPanelLayout = definitions.m_HasPanelLayout;
            info->TemplateName = definitions.m_TemplateName;
            info->IsReadOnly = definitions.m_IsReadOnly;
        });
}

bool CVirevevoDoc::LoadBezelFinishDetails(SPanelInfo *info)
{
    if (info->BezelFinishGroupId == 0)
        return false;
    // Only the record's own finish of the group is read.
    return ReadDeviceRows<BezelFinishRecordSet>(
        [&](BezelFinishRecordSet &rows) {
            // Both conditions are needed, as the group alone would return all its finishes and the
            // last one read would win.
            rows.OpenWhere({{"BezelFinishGroupId", info->BezelFinishGroupId}, {"BezelFinishId", info->BezelFinishId}});
        },
        [&](const BezelFinishRecordSet &finish) {
            info->BezelImageFileName = finish.m_BezelImageFileName;
            info->BezelPrintImageFileName = finish.m_BezelPrintImageFileName;
            info->PrintTextColorId = finish.m_PrintTextColorId;
            info->AreaColorId = finish.m_AreaColorId;
            info->NewBezelFinishName = finish.m_New_BezelFinishName;
        });
}

// Returns the id and leaves storing it to the caller. Each way of finding nothing falls back to
// the record's present id, so the result does not show whether the name was found.
int CVirevevoDoc::FindBezelFinishIdByName(SPanelInfo *info)
{
    if (info->BezelFinishGroupId == 0)
        return info->BezelFinishId;
    CRecordList finishes;
    if (GetPanelBezelFinishes(&finishes, info->BezelFinishGroupId, true) == 0)
        return info->BezelFinishId;
    for (std::size_t i = 0; i < finishes.size(); ++i) {
        const auto &finish = recordAt<CRecset_PanelBezelFinishes>(finishes, i);
        if (finish.m_BezelFinishName == info->BezelFinishName)
            return finish.m_BezelFinishId;
    }
    return info->BezelFinishId;
}

bool CVirevevoDoc::GetPanelDefinitionById(QString *name, int panelId)
{
    return ReadDeviceRows<ZizadiviRedinitionsRecordSet>(
        [&](auto &rows) { rows.OpenWhere("Panel ID", panelId); },
        [&](const ZizadiviRedinitionsRecordSet &definition) { *name = definition.m_Panel_Name; });
}

bool CVirevevoDoc::GetPanelNameFromNewName(QString *name)
{
    // The string is both input and output. The copy keeps the filter value apart from *name, which
    // the row step overwrites.
    const QString newName = *name;
    return ReadDeviceRows<ZizadiviRedinitionsRecordSet>(
        [&](auto &rows) { rows.OpenWhere("New_Panel_Name", newName); },
        [&](const ZizadiviRedinitionsRecordSet &definition) { *name = definition.m_Panel_Name; });
}

// Turns a new name into the model name, or confirms that the name given is one already. The second
// query runs only if the first finds nothing; its row step is empty because *name is then already
// right and only the result counts.
bool CVirevevoDoc::GetModelNameOfAnyName(QString *name)
{
    const QString given = *name;
    return GetPanelNameFromNewName(name)
           || ReadDeviceRows<ZizadiviRedinitionsRecordSet>([&](auto &rows) { rows.OpenWhere("Panel_Name", given); },
                                                           [](const ZizadiviRedinitionsRecordSet &) {});
}

// Replaces a Panel_Name by its new name and supplies the panel id. Without a database or a
// matching row both outputs keep their values, and the caller gets no sign of it.
void CVirevevoDoc::GetNewPanelNameAndId(QString *name, int *panelId) const
{
    CDaoDatabase *db = DeviceDb();
    if (!db)
        return;
    const QString panelName = *name;
    RunQuery([&] {
        ZizadiviRedinitionsRecordSet definitions(db);
        definitions.OpenWhere("Panel_Name", panelName);
        for (; !definitions.IsEOF(); definitions.MoveNext()) {
            *name = definitions.m_New_Panel_Name;
            *panelId = definitions.m_Panel_ID;
        }
    });
}

int CVirevevoDoc::GetBezelFinishById(QString *finishName, QString *modelId, int finishId, bool raiseChangeEvent,
                                     bool plainColumns)
{
    CDaoDatabase *db = DeviceDb();
    if (!db)
        return 0;
    // Success means that the query ran. If no finish has this id the function still returns 1 and
    // leaves both strings as they were, so callers should set them beforehand.
    const bool ok = RunQuery([&] {
        BezelFinishRecordSet finishes(db);
        finishes.OpenWhere("BezelFinishId", finishId);
        for (; !finishes.IsEOF(); finishes.MoveNext()) {
            *modelId = plainColumns ? finishes.m_ModelId : finishes.m_New_ModelId;
            *finishName = plainColumns ? finishes.m_BezelFinishName : finishes.m_New_BezelFinishName;
        }
    });
    if (!ok)
        return 0;
    // Raised after the strings are filled, so a handler that runs at once finds them up to date.
    if (raiseChangeEvent)
        ChangeBezelEvent.raise();
    return 1;
}

// Reads one yes-or-no column, chosen by member pointer, from the first row with this panel id. The
// default applies when no row matches; without a database the answer is false even if the default
// is true.
bool CVirevevoDoc::DefinitionFlag(int panelId, bool ZizadiviRedinitionsRecordSet::*flag, bool defaultValue) const
{
    CDaoDatabase *db = DeviceDb();
    if (!db)
        return false;
    bool value = defaultValue;
    RunQuery([&] {
        ZizadiviRedinitionsRecordSet definitions(db);
        definitions.OpenWhere("Panel ID", panelId);
        if (!definitions.IsEOF())
            value = definitions.*flag;
    });
    return value;
}

bool CVirevevoDoc::HasIndividualPhysicalButtons(int panelId) const
{
    // The default of true matches the member's own default in the recordset, so an unknown panel
    // and a missing column give the same answer.
    return DefinitionFlag(panelId, &ZizadiviRedinitionsRecordSet::m_HasIndividualPhysicalButtons, true);
}

bool CVirevevoDoc::IsProgrammableOnlyPanel(int panelId) const
{
    return DefinitionFlag(panelId, &ZizadiviRedinitionsRecordSet::m_IsProgrammableOnly, false);
}

bool CVirevevoDoc::CanExcludeAreas(int panelId) const
{
    return DefinitionFlag(panelId, &ZizadiviRedinitionsRecordSet::m_CanExcludeAreas, false);
}

// Appends to the list without clearing it, so entries from an earlier call remain. An empty model
// lists the whole table; otherwise only that model is considered.
bool CVirevevoDoc::GetAllPanelDefinitions(CRecordList *list, int mode, const QString &model)
{
    QString version;
    // Tested before any row is read, so an unsupported database adds nothing to the list.
    if (GetDeviceDbVersion(&version) < kFirstSupportedVersionId) {
        WarningMessageBox(Messages(), QStringLiteral("Please update the Device Database to version 20.00.000 or above!"),
                          true);
        return false;
    }
    CDaoDatabase *db = DeviceDb();
    if (!db)
        return false;
    const bool embedded = IsEmbedded();
    return RunQuery([&] {
        ZizadiviRedinitionsRecordSet definitions(db);
        if (model.isEmpty())
            definitions.Open();
        else
            definitions.OpenWhere("Panel_Name", model);
        for (; !definitions.IsEOF(); definitions.MoveNext()) {
            // Mode 1 keeps discontinued models, and an embedded program keeps those that cannot be
            // engraved. A discontinued, engravable model is thus listed in mode 1 only. On
            // databases without the two flags neither test drops a model.
            if ((mode != 1 && definitions.m_IsDiscontinued) || (!embedded && !definitions.m_IsEngravable))
                continue;
            auto panel = std::make_unique<CRecset_AllPanels>();
            panel->m_Description = definitions.m_Description;
            panel->m_Panel_Name = definitions.m_Panel_Name;
            // Width, height and group id are narrowed to 16 bits here, so only values up to 32,767
            // arrive unchanged.
            panel->m_PanelWidth = static_cast<std::int16_t>(definitions.m_PanelWidth);
            panel->m_PanelHeight = static_cast<std::int16_t>(definitions.m_PanelHeight);
            panel->m_BezelFinishGroupId = static_cast<std::int16_t>(definitions.m_BezelFinishGroupId);
            panel->m_ClassID = definitions.m_ClassID;
            panel->m_CombinableSpacesAllowed = definitions.m_CombinableSpacesAllowed;
            panel->m_AllowedCombinableButtons = definitions.m_AllowedCombinableButtons;
            panel->m_AllowedEngravableText = definitions.m_AllowedEngravableText;
            panel->m_HasGroupTitle = definitions.m_HasGroupTitle;
            panel->m_HasPanelLayout = definitions.m_HasPanelLayout;
            panel->m_IsReadOnly = definitions.m_IsReadOnly;
            panel->m_TemplateName = definitions.m_TemplateName;
            panel->m_New_Panel_Name = definitions.m_New_Panel_Name;
            panel->m_Panel_ID = definitions.m_Panel_ID;
            // The list takes ownership of the record. If the query fails midway, the records
            // already added stay in the list although the function returns false.
            list->push_back(std::move(panel));
        }
    });
}
