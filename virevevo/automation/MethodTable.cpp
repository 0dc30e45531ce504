/*
 * Builds the list that ties each automation method name to its D-Bus signatures and to a callable
 * that takes the arguments as variants, runs a CAutomationMethods member and returns the reply as
 * variants. Rows are made by method(), gathered by buildTable() and kept by
 * AutomationMethodTable(), which builds them on its first call. AutomationMethodId() searches the
 * same list, so names, ids and handlers cannot drift apart: id n stands for the row at index n -
 * 1. Signatures are compared with the handlers during the build, so a mismatch ends the program at
 * the first use of the table and not at some later call.
 */
#include "virevevo/automation/MethodTable.h"

#include "virevevo/automation/AutomationMethods.h"
#include "virevevo/automation/DBusArguments.h"

namespace {

using M = CAutomationMethods;

// The signatures are written out because the bus sees them; the handler's own types
// must agree, which the table checks when it is built.
template <class Fn>
AutomationMethod method(const char *name, const char *in, const char *out, Fn fn)
{
    // The lambda holds the member pointer by value and is given the object only when it is called.
    // A row is therefore not bound to one CAutomationMethods, and a single table can serve
    // different instances.
    AutomationMethod entry{QString::fromLatin1(name), QString::fromLatin1(in), QString::fromLatin1(out),
                           [fn](M &methods, const QVariantList &args) {
                               return DBusArguments::invoke(methods, fn, args, DBusArguments::Indexes(fn));
                           }};
    // Both directions are compared with what DBusArguments derives from the type of fn. SetHeight,
    // for example, has "ib" in and "b" out, an integer and a boolean answered by a boolean; if the
    // handler changed its second parameter to an integer and the row stayed as it is, the
    // comparison would fail here. qFatal does not return to the caller, so a row with a wrong
    // signature never reaches the table.
    if (entry.inSignature != DBusArguments::inSignature(fn) || entry.outSignature != DBusArguments::outSignature(fn))
        qFatal("Automation method %s: the signature does not match its handler", name);
    return entry;
}

// The position of a row is its id: ProjectNew is 1, ProjectOpen is 2, SetMode is 3. Inserting,
// removing or moving a row renumbers those behind it, so a new method belongs at the end, after
// SwitchParts. An empty out signature, as for PrintPanel, means that the reply carries no values,
// and several letters mean several values: GetAvailableButtonConfigTypes takes an integer and two
// strings and replies with two strings.
std::vector<AutomationMethod> buildTable()
{
    // The elements of a braced list are evaluated from left to right, so when several rows are
    // wrong, the fatal message names the first of them in table order.
    return {
        method("ProjectNew", "s", "b", &M::ProjectNew),
        method("ProjectOpen", "s", "b", &M::ProjectOpen),
        method("SetMode", "i", "b", &M::SetMode),
        method("SaveProject", "s", "b", &M::SaveProject),
        method("SetBezelInlay", "s", "b", &M::SetBezelInlay),
        method("ExportBitmap", "s", "b", &M::ExportBitmap),
        method("RefreshPanel", "", "b", &M::RefreshPanel),
        method("SetHeight", "ib", "b", &M::SetHeight),
        method("SetWidth", "ib", "b", &M::SetWidth),
        method("GetHeight", "", "i", &M::GetHeight),
        method("GetWidth", "", "i", &M::GetWidth),
        method("SetWidthAndHeight", "ii", "b", &M::SetWidthAndHeight),
        method("PrintPanel", "", "", &M::PrintPanel),
        method("GetComments", "", "s", &M::GetComments),
        method("SetComments", "s", "", &M::SetComments),
        method("GetVirevevoVersion", "", "s", &M::GetVirevevoVersion),
        method("ActivateVirevevo", "", "b", &M::ActivateVirevevo),
        method("GetEgrHwnd", "", "i", &M::GetEgrHwnd),
        method("SetDealerInfo", "ssssssi", "", &M::SetDealerInfo),
        method("GetSelectedTextAndFont", "ssss", "ssss", &M::GetSelectedTextAndFont),
        method("GetSelectButtonCues", "ss", "ss", &M::GetSelectButtonCues),
        method("GetExcludeWarningCheckState", "", "b", &M::GetExcludeWarningCheckState),
        method("SetExcludeWarningCheckState", "b", "", &M::SetExcludeWarningCheckState),
        method("SetParent", "i", "b", &M::SetParent),
        method("GetPanelAreaNumber", "s", "i", &M::GetPanelAreaNumber),
        method("SetSelectedArea", "i", "", &M::SetSelectedArea),
        method("GetNumTextLines", "i", "i", &M::GetNumTextLines),
        method("GetAreaText", "ii", "s", &M::GetAreaText),
        method("GetAreaFont", "ii", "s", &M::GetAreaFont),
        method("IsTwoSeperateLines", "i", "b", &M::IsTwoSeperateLines),
        method("ActivateAreaToolTips", "b", "", &M::ActivateAreaToolTips),
        method("GetMode", "", "i", &M::GetMode),
        method("GetSelectedAreaNum", "", "i", &M::GetSelectedAreaNum),
        method("GetInputCue", "i", "s", &M::GetInputCue),
        method("GetOutputCue", "i", "s", &M::GetOutputCue),
        method("RedrawActivePanel", "", "", &M::RedrawActivePanel),
        method("SetAreaText", "issibii", "", &M::SetAreaText),
        method("HasLocalLogic", "i", "b", &M::HasLocalLogic),
        method("GetButtonModelExclusions", "i", "s", &M::GetButtonModelExclusions),
        method("GetButtonName", "i", "s", &M::GetButtonName),
        method("GetDefaultButtonModel", "i", "i", &M::GetDefaultButtonModel),
        method("GetPanelName", "", "s", &M::GetPanelName),
        method("IsEngravable", "s", "b", &M::IsEngravable),
        method("PopInputDialog", "s", "", &M::PopInputDialog),
        method("PrintPanelDirect", "", "", &M::PrintPanelDirect),
        method("PreparePrinting", "", "b", &M::PreparePrinting),
        method("GetBezelInlay", "", "s", &M::GetBezelInlay),
        method("IsEngravablePanel", "", "b", &M::IsEngravablePanel),
        method("IsCuttablePanel", "", "b", &M::IsCuttablePanel),
        method("SetBezelInlayWithID", "i", "b", &M::SetBezelInlayWithID),
        method("GetBezelInlayID", "", "i", &M::GetBezelInlayID),
        method("GetAreaFontLong", "ii", "i", &M::GetAreaFontLong),
        method("SetAreaTextLong", "issibii", "i", &M::SetAreaTextLong),
        method("SetAreaPress", "sbs", "b", &M::SetAreaPress),
        method("SetAreaFeedbackAnalog", "si", "b", &M::SetAreaFeedbackAnalog),
        method("SetAreaFeedbackDigital", "sb", "b", &M::SetAreaFeedbackDigital),
        method("SetAreaFeedbackSerial", "ss", "b", &M::SetAreaFeedbackSerial),
        method("IsCombinable", "i", "i", &M::IsCombinable),
        method("Combine", "i", "b", &M::Combine),
        method("UnCombine", "i", "b", &M::UnCombine),
        method("IsProgrammablePanel", "", "b", &M::IsProgrammablePanel),
        method("IsExcluded", "i", "b", &M::IsExcluded),
        method("ToggleExcluded", "i", "b", &M::ToggleExcluded),
        method("GetAvailableButtonConfigTypes", "iss", "ss", &M::GetAvailableButtonConfigTypes),
        method("SetButtonConfigType", "ii", "b", &M::SetButtonConfigType),
        method("GetButtonConfigType", "i", "i", &M::GetButtonConfigType),
        method("GetCurrentConfiguration", "sss", "sss", &M::GetCurrentConfiguration),
        method("GetRelatedProgrammableAreas", "i", "s", &M::GetRelatedProgrammableAreas),
        method("GetBOMItems", "", "s", &M::GetBOMItems),
        method("IsEngraveOnBezelOnly", "", "b", &M::IsEngraveOnBezelOnly),
        method("SetProjectInfo", "sss", "", &M::SetProjectInfo),
        method("GetButtonConfig", "", "i", &M::GetButtonConfig),
        method("PanelHasFont", "s", "i", &M::PanelHasFont),
        method("GetMaxTextLines", "i", "i", &M::GetMaxTextLines),
        method("SetAreaTextLines", "isisib", "iss", &M::SetAreaTextLines),
        method("SetPanelLayoutViewVisibility", "b", "b", &M::SetPanelLayoutViewVisibility),
        method("PanelHasLayoutView", "", "b", &M::PanelHasLayoutView),
        method("SetLocalMode", "b", "b", &M::SetLocalMode),
        method("SelLocalModeCheckBoxVisibility", "b", "b", &M::SelLocalModeCheckBoxVisibility),
        method("PanelHasTemplate", "", "b", &M::PanelHasTemplate),
        method("PanelIsReadOnly", "", "b", &M::PanelIsReadOnly),
        method("CanSplit", "i", "i", &M::CanSplit),
        method("CanUnSplit", "i", "i", &M::CanUnSplit),
        method("Split", "i", "i", &M::Split),
        method("UnSplit", "i", "i", &M::UnSplit),
        method("CombineEngravableAreas", "", "b", &M::CombineEngravableAreas),
        method("CombineButtonAreas", "ii", "b", &M::CombineButtonAreas),
        method("UncombineButtonArea", "i", "b", &M::UncombineButtonArea),
        method("CanCombineButtonAreas", "ii", "b", &M::CanCombineButtonAreas),
        method("CanUncombineButtonArea", "i", "b", &M::CanUncombineButtonArea),
        method("SwitchParts", "si", "", &M::SwitchParts),
    };
}

} // namespace

// Callers get a reference to the one shared table. The table is const and is not rebuilt, so
// references to its rows stay valid for as long as the program runs normally.
const std::vector<AutomationMethod> &AutomationMethodTable()
{
    // A local static is initialised on the first call, and the language makes other threads that
    // arrive meanwhile wait until it is finished. It also keeps the table independent of the order
    // in which global objects of other source files are set up.
    static const std::vector<AutomationMethod> table = buildTable();
    return table;
}

// Searches from the first row and turns the index into an id by adding 1, which leaves 0 free to
// mean that nothing was found. "projectopen" matches the row at index 1 and gives 2.
int AutomationMethodId(const QString &name)
{
    const std::vector<AutomationMethod> &table = AutomationMethodTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        // The first match wins, so two rows must differ in more than the case of their names;
        // otherwise the later one could not be found by name.
        if (table[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i) + 1;
    }
    // An empty name ends here too, because no row has an empty name.
    return 0;
}
