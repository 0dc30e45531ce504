#!/usr/bin/env python3
"""Shows that the structure checks catch what they are for: on a copy of the tree, each
probe below (an include a folder may not make, a library a family may not link, a model
named or a class id compared where the model table should be asked, in any of the shapes
such a comparison takes, a class name a test spells, a virtual no model overrides, one family
alone overrides or whose base body does nothing, a feature asked by a model test beside its
capability, in one function or through a helper of its file or another) must make its check
fail, while the tree itself passes."""
import shutil
import sys
import tempfile
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))
import check_capability_gates  # noqa: E402
import check_layering  # noqa: E402
import check_model_literals  # noqa: E402
import check_panel_virtuals  # noqa: E402
from structure_support import report  # noqa: E402

# (file, line added to it, what the check must report)
INCLUDE_PROBES = [
    ("restivo/core/FtpDownload.cpp", '#include "restivo/LiveUpdateUi.h"', "restivo/core/FtpDownload.cpp includes"),
    ("ostrel/core/Files.cpp", '#include "ostrel/SubListCtrl.h"', "ostrel/core/Files.cpp includes"),
    ("virevevo/models/vistrel/Vistrel1Saving.cpp", '#include "virevevo/models/modules/ModuleTraits.h"',
     "virevevo/models/vistrel/Vistrel1Saving.cpp includes"),
    ("virevevo/models/plus/PlusPictures.cpp", '#include "virevevo/models/keypads/KeypadTraits.h"',
     "virevevo/models/plus/PlusPictures.cpp includes"),
    ("virevevo/panel/order/PanelOrderForm.cpp", '#include "zunkib32/Zunkib32.h"', "virevevo/panel/order/PanelOrderForm.cpp includes"),
    ("virevevo/models/paper/PrintableLabelRaster.cpp", '#include "virevevo/document/VirevevoDoc.h"',
     "virevevo/models/paper/PrintableLabelRaster.cpp includes"),
    ("virevevo/automation/ButtonMethods.cpp", '#include "virevevo/models/combinable/CombinableButtonsPanel.h"',
     "virevevo/automation/ButtonMethods.cpp includes"),
    # The panel core's rooms: one that includes a later room, and the top that includes a room.
    ("virevevo/panel/text/PanelTextLine.cpp", '#include "virevevo/panel/order/OrderText.h"',
     "virevevo/panel/text/PanelTextLine.cpp includes"),
    ("virevevo/panel/PanelEvents.cpp", '#include "virevevo/panel/drawing/PanelPixels.h"',
     "virevevo/panel/PanelEvents.cpp includes"),
]
# Checked on the link graph of the probed copy.
LINK_PROBES = [
    ("virevevo/models/paper/CMakeLists.txt", "target_link_libraries(dovizero_family_Paper PUBLIC dovizero_document)",
     "dovizero_family_Paper links dovizero_document"),
]
LITERAL_PROBES = [
    ("virevevo/panel/order/PanelPartsList.cpp", "static bool probe(const SPanelInfo &info) { return info.ClassID == 6; }",
     "virevevo/panel/order/PanelPartsList.cpp:"),
    ("virevevo/records/PanelInfo.h", 'inline bool probe(const QString &n) { return n == QLatin1String("BEXOL-3"); }',
     "virevevo/records/PanelInfo.h:"),
    ("virevevo/models/kippel/PanelKippelBase.cpp",
     "static bool probe(int id) { return id == static_cast<int>(PanelClass::Kippel1); }",
     "virevevo/models/kippel/PanelKippelBase.cpp:"),
    ("virevevo/shell/frame/OutputMenuRules.cpp",
     'static bool probe(const QString &name) { return name.contains(QLatin1String("DORNIX")); }',
     "virevevo/shell/frame/OutputMenuRules.cpp:"),
    ("virevevo/models/wallboxes/WallBoxModes.cpp", 'static const char *probe = "DORNIX-21";',
     "virevevo/models/wallboxes/WallBoxModes.cpp:"),
    ("tests/virevevo/models/PanelFamiliesTest.cpp", 'static const char *probe = "CPanelBexol10";',
     "tests/virevevo/models/PanelFamiliesTest.cpp:"),
    ("virevevo/models/paper/GroupTitleLayout.cpp",
     "static int probe(PanelClass c) { switch (c) { case PanelClass::Niskel6: return 3; default: return 0; } }",
     "virevevo/models/paper/GroupTitleLayout.cpp:"),
    ("virevevo/document/DocumentTitle.cpp",
     "static bool probe(const SPanelInfo &info) { return info.ClassID == HotelClassId; }",
     "virevevo/document/DocumentTitle.cpp:"),
    ("virevevo/automation/ProjectMethods.cpp", 'static const char *probe = "Bexol-4";',
     "virevevo/automation/ProjectMethods.cpp:"),
    ("virevevo/output/PanelPrintController.cpp",
     "static int probe(const SPanelInfo &info) { switch (info.ClassID) { case 12: return 1; default: return 0; } }",
     "virevevo/output/PanelPrintController.cpp:"),
    ("virevevo/panel/order/PanelPartsList.cpp",
     "static bool probe(const SPanelInfo &info) { return info.PanelTypeId == 150; }",
     "virevevo/panel/order/PanelPartsList.cpp:"),
    ("virevevo/document/DocumentTitle.cpp",
     "static bool probe(const SPanelInfo &info) { return QList<int>{12, 20}.contains(info.ClassID); }",
     "virevevo/document/DocumentTitle.cpp:"),
    ("virevevo/shell/frame/EditCommandRules.cpp",
     "static bool probe(const SPanelInfo &info) { return std::set<int>{5, 6}.count(info.ClassID) > 0; }",
     "virevevo/shell/frame/EditCommandRules.cpp:"),
    ("virevevo/output/QueueResolution.cpp", "static bool probe(const SPanelInfo &info) { return 100 == info.ClassID; }",
     "virevevo/output/QueueResolution.cpp:"),
    ("virevevo/automation/ExtentRules.cpp",
     "static bool probe(const SPanelInfo &info)\n{\n    return info.ClassID\n        == 6;\n}",
     "virevevo/automation/ExtentRules.cpp:"),
    ("virevevo/shell/frame/HelpCommand.cpp",
     "static bool probe(const SPanelInfo &info)\n{\n    const int id = info.ClassID;\n    return id == 6;\n}",
     "virevevo/shell/frame/HelpCommand.cpp:"),
    ("virevevo/panel/areas/PanelIdLists.cpp",
     "static bool probe(const SPanelInfo &info)\n{\n    static constexpr int ids[] = {12, 20};\n"
     "    return std::find(std::begin(ids), std::end(ids), info.PanelTypeId) != std::end(ids);\n}",
     "virevevo/panel/areas/PanelIdLists.cpp:"),
    # A family's name found in the text, compared with the text's first letters, or matched by
    # a pattern; a comparison spread over three lines.
    ("virevevo/automation/FinishMethods.cpp",
     'static bool probe(const QString &name) { return name.indexOf(QLatin1String("DORNIX")) == 0; }',
     "virevevo/automation/FinishMethods.cpp:"),
    ("virevevo/output/PrintLayoutRules.cpp",
     'static bool probe(const QString &name) { return name.left(6) == QLatin1String("DORNIX"); }',
     "virevevo/output/PrintLayoutRules.cpp:"),
    ("virevevo/shell/frame/AppOutputs.cpp",
     "static bool probe(const QString &name)\n{\n    static const QRegularExpression pattern(\n"
     '        QStringLiteral("^(DORNIX|VOSKAR)-\\\\d+$"));\n    return pattern.match(name).hasMatch();\n}',
     "virevevo/shell/frame/AppOutputs.cpp:"),
    ("virevevo/automation/AreaTextMethods.cpp",
     "static bool probe(const SPanelInfo &info)\n{\n    return info.ClassID\n        ==\n        6;\n}",
     "virevevo/automation/AreaTextMethods.cpp:"),
]
# A function outside the families that asks a model test beside the capability's gate: in
# its body, on one line, or through a helper of its file or of another.
GATE_PROBES = [
    ("virevevo/shell/frame/OutputMenuRules.cpp",
     "static bool probe(const CPanelDocument &doc)\n{\n    return ModelTests::IsColouredCapKeypad(doc.m_PanelInfo)"
     " && As<IColouredCapCombining>(doc.CurrentPanel());\n}",
     ": probe asks a model test"),
    ("virevevo/shell/frame/OutputMenuRules.cpp",
     "static bool probeOneLine(const CPanelDocument &doc) { return ModelTests::IsColouredCapKeypad(doc.m_PanelInfo)"
     " && As<IColouredCapCombining>(doc.CurrentPanel()); }",
     ": probeOneLine asks a model test"),
    ("virevevo/shell/frame/OutputMenuRules.cpp",
     "static bool probeIsColoured(const SPanelInfo &info)\n{\n    return ModelTests::IsColouredCapKeypad(info);\n}\n"
     "static bool probeSplit(const CPanelDocument &doc)\n{\n"
     "    return probeIsColoured(doc.m_PanelInfo) && As<IColouredCapCombining>(doc.CurrentPanel());\n}",
     ": probeSplit asks a model test"),
    ("virevevo/shell/frame/EditCommandRules.cpp",
     "bool probeColouredElsewhere(const SPanelInfo &info)\n{\n    return ModelTests::IsColouredCapKeypad(info);\n}",
     ": probeAcross asks a model test"),
    ("virevevo/shell/frame/OutputMenuRules.cpp",
     "bool probeColouredElsewhere(const SPanelInfo &info);\n"
     "static bool probeAcross(const CPanelDocument &doc)\n{\n"
     "    return probeColouredElsewhere(doc.m_PanelInfo) && As<IColouredCapCombining>(doc.CurrentPanel());\n}",
     ": probeAcross asks a model test"),
]

# Members added inside the first public part of their files' classes: a virtual no model
# overrides; one the coloured-cap keypad alone overrides, one it overrides beside a helper
# that is no panel, and one beside a panel of the core that no family is built on; a listed
# virtual that a second family now overrides; virtuals that two families override over a
# base body that does nothing: empty, in the header or in the base's own file, holding a
# comment alone, or a bare return.
ONE_FAMILY = "virtual ProbeOneFamily is overridden by one family only"
NOT_A_PANEL = "virtual ProbeNotAPanel is overridden by one family only"
CORE_PANEL = "virtual ProbeCorePanel is overridden by one family only"
EMPTY_HOOK = "virtual ProbeEmptyHook has an empty body"
EMPTY_DEFINED = "virtual ProbeEmptyDefined has an empty body"
EMPTY_COMMENT = "virtual ProbeEmptyComment has an empty body"
EMPTY_RETURN = "virtual ProbeEmptyReturn has an empty body"
VIRTUAL_PROBES = [
    ("virevevo/panel/PanelVirevevo.h", "    virtual int ProbeVirtual() const { return 0; }",
     "virtual ProbeVirtual is overridden by no model class"),
    ("virevevo/panel/PanelVirevevo.h", "    virtual int ProbeOneFamily() const { return 0; }", ONE_FAMILY),
    ("virevevo/models/vistrel/PanelVistrel1.h", "    int ProbeOneFamily() const override { return 1; }", ONE_FAMILY),
    ("virevevo/panel/PanelVirevevo.h", "    virtual int ProbeNotAPanel() const { return 0; }", NOT_A_PANEL),
    ("virevevo/models/vistrel/PanelVistrel1.h", "    int ProbeNotAPanel() const override { return 1; }", NOT_A_PANEL),
    ("virevevo/panel/text/ButtonTextFit.h", "    int ProbeNotAPanel() const override { return 1; }", NOT_A_PANEL),
    ("virevevo/models/vistrel/PanelVistrel1.h", "    int GetMaxTextHeight(int) const override { return 1; }",
     "virtual GetMaxTextHeight is overridden by 2 families: take it off the list"),
    ("virevevo/panel/PanelVirevevo.h", "    virtual int ProbeCorePanel() const { return 0; }", CORE_PANEL),
    ("virevevo/models/vistrel/PanelVistrel1.h", "    int ProbeCorePanel() const override { return 1; }", CORE_PANEL),
    ("virevevo/panel/PanelVirevevo.h", "    virtual void ProbeEmptyHook() {}", EMPTY_HOOK),
    ("virevevo/models/vistrel/PanelVistrel1.h", "    void ProbeEmptyHook() override { ++m_probe; }", EMPTY_HOOK),
    ("virevevo/models/bexol10/PanelBexol10.h", "    void ProbeEmptyHook() override { ++m_probe; }", EMPTY_HOOK),
    ("virevevo/panel/PanelVirevevo.h", "    virtual void ProbeEmptyDefined();", EMPTY_DEFINED),
    ("virevevo/models/vistrel/PanelVistrel1.h", "    void ProbeEmptyDefined() override { ++m_probe; }", EMPTY_DEFINED),
    ("virevevo/models/bexol10/PanelBexol10.h", "    void ProbeEmptyDefined() override { ++m_probe; }", EMPTY_DEFINED),
    ("virevevo/panel/PanelVirevevo.h", "    virtual void ProbeEmptyComment();", EMPTY_COMMENT),
    ("virevevo/models/vistrel/PanelVistrel1.h", "    void ProbeEmptyComment() override { ++m_probe; }", EMPTY_COMMENT),
    ("virevevo/models/bexol10/PanelBexol10.h", "    void ProbeEmptyComment() override { ++m_probe; }", EMPTY_COMMENT),
    ("virevevo/panel/PanelVirevevo.h", "    virtual void ProbeEmptyReturn() { return; }", EMPTY_RETURN),
    ("virevevo/models/vistrel/PanelVistrel1.h", "    void ProbeEmptyReturn() override { ++m_probe; }", EMPTY_RETURN),
    ("virevevo/models/bexol10/PanelBexol10.h", "    void ProbeEmptyReturn() override { ++m_probe; }", EMPTY_RETURN),
]
# Added at the end of their files: a panel class of the core that forwards the call, on
# which no family is built, and the base's empty definition.
VIRTUAL_FILE_PROBES = [
    ("virevevo/panel/capabilities/ModePanel.h",
     "class CProbeForwardingPanel : public CPanelVirevevo\n{\npublic:\n"
     "    int ProbeCorePanel() const override { return CPanelVirevevo::ProbeCorePanel(); }\n};", CORE_PANEL),
    ("virevevo/panel/PanelVirevevo.cpp", "void CPanelVirevevo::ProbeEmptyDefined()\n{\n}", EMPTY_DEFINED),
    ("virevevo/panel/PanelVirevevo.cpp",
     "void CPanelVirevevo::ProbeEmptyComment()\n{\n    // Nothing here: the models that need it do it.\n}", EMPTY_COMMENT),
]


def copy_with_probes(source, target, appended, members):
    """Copies the tree, adds each of `appended` at the end of its file and each of `members`
    inside its file's class, after the first "public:"."""
    shutil.copytree(source, target, ignore=shutil.ignore_patterns(".git", "build*", "__pycache__"))
    for file, line, _ in appended:
        with open(Path(target) / file, "a") as out:
            out.write("\n" + line + "\n")
    for file, line, _ in members:
        path = Path(target) / file
        path.write_text(path.read_text().replace("public:\n", "public:\n" + line + "\n", 1))


def missed(found, probes):
    return [f"not caught: {line} in {file}" for file, line, expected in probes
            if not any(expected in failure for failure in found)]


def main():
    source, generator = sys.argv[1], sys.argv[2]
    edges, nodes = check_layering.link_graph(source, generator)
    families = sorted(name for name in nodes if name.startswith(check_layering.FAMILY_PREFIX))
    links = check_layering.family_links(edges, families)
    problems = [f"the tree fails: {failure}" for failure in check_layering.include_failures(source, links)]
    problems += [f"the tree fails: {failure}" for failure in check_model_literals.failures(source)]
    problems += [f"the tree fails: {failure}" for failure in check_layering.family_link_failures(edges, families)]
    problems += [f"the tree fails: {failure}" for failure in check_panel_virtuals.failures(source)]
    problems += [f"the tree fails: {failure}" for failure in check_capability_gates.failures(source)]
    with tempfile.TemporaryDirectory() as scratch:
        probed = Path(scratch) / "tree"
        copy_with_probes(source, probed, INCLUDE_PROBES + LINK_PROBES + LITERAL_PROBES + GATE_PROBES
                         + VIRTUAL_FILE_PROBES, VIRTUAL_PROBES)
        problems += missed(check_layering.include_failures(probed, links), INCLUDE_PROBES)
        probed_edges, _ = check_layering.link_graph(str(probed), generator)
        problems += missed(check_layering.family_link_failures(probed_edges, families), LINK_PROBES)
        problems += missed(check_model_literals.failures(probed), LITERAL_PROBES)
        problems += missed(check_panel_virtuals.failures(probed), VIRTUAL_PROBES + VIRTUAL_FILE_PROBES)
        problems += missed(check_capability_gates.failures(probed), GATE_PROBES)
    return report(problems, f"{len(INCLUDE_PROBES)} include probes, {len(LINK_PROBES)} link probe, "
                  f"{len(LITERAL_PROBES)} literal probes, "
                  f"{len(VIRTUAL_PROBES) + len(VIRTUAL_FILE_PROBES)} virtual probe lines and "
                  f"{len(GATE_PROBES)} gate probes caught; the tree passes")


if __name__ == "__main__":
    sys.exit(main())
