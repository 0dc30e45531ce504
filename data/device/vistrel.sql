-- The coloured-cap keypad VISTREL-1: its areas (vistrel-grid.sql, read first) and two
-- faceplates, white and black.

UPDATE "Dovizero Definitions"
SET "BezelFinishGroupId" = 610, "PanelWidth" = 2650, "PanelHeight" = 6800, "TemplateName" = 'Vistrel1.egr'
WHERE "Panel_Name" = 'VISTREL-1';

-- The areas run up to the last derived text area: 15 short and 5 long caps lie side by
-- side, so 20 derived areas follow 168.
INSERT INTO "BezelFinishes"
  ("BezelFinishId", "BezelFinishName", "New BezelFinishName", "BezelImageFileName", "BezelPrintImageFileName",
   "ModelId", "New ModelId", "BezelFinishGroupId", "InlayColorGroupId", "BezelTextColorGroupId",
   "ButtonCapColorGroupId", "TextCapColorGroupId", "ButtonGroupId", "IsDefault", "NumButtons",
   "BezelColorId", "InlayColorId", "CapColorId", "TextColorId", "PrintTextColorId", "AreaColorId",
   "Display Description")
VALUES
  (6100, 'White Faceplate', 'White Faceplate', NULL, NULL, 'VS1-W', 'VS1-W', 610, 0, 3, 2, 3, 610, -1, 188, 2, 2, 4, 5, 5, 2, 'White faceplate, coloured caps'),
  (6101, 'Black Faceplate', 'Black Faceplate', NULL, NULL, 'VS1-B', 'VS1-B', 610, 0, 3, 2, 3, 610, 0,  188, 1, 1, 4, 6100, 5, 2, 'Black faceplate, coloured caps');

INSERT INTO "VISTREL2-Buttons"
  ("ButtonId", "ButtonGroupId", "PanelButtonNumber", "TabOrder", "XTopLeft", "YTopLeft", "XBottomRight", "YBottomRight",
   "InitiallyVisible", "CanVisibilityChange", "IsButton", "MaxTextLengthPerLine", "MaxTextLines", "ButtonNameInReport",
   "CapLeft", "CapTop", "CapRight", "CapBottom", "ComboId", "TopLeftComboId",
   "CutPathLeft", "CutPathTop", "CutPathRight", "CutPathBottom",
   "ArialFontHeightMM", "TalvorinFontHeightMM", "LineHeightIN")
SELECT "PanelButtonNumber", 610, "PanelButtonNumber", "TabOrder", "XTopLeft", "YTopLeft", "XBottomRight", "YBottomRight",
       "InitiallyVisible", -1, "IsButton", 10, 2, "ButtonNameInReport",
       "CapLeft", "CapTop", "CapRight", "CapBottom", "ComboId", "TopLeftComboId",
       "CutPathLeft", "CutPathTop", "CutPathRight", "CutPathBottom",
       "ArialFontHeightMM", "TalvorinFontHeightMM", "LineHeightIN"
FROM "VistrelGrid"
ORDER BY "PanelButtonNumber";
