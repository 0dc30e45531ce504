-- The program's template of BEXOL-4 layouts: the scene keypad with its usual legends.
-- New BEXOL-4 layouts copy it and keep the model and finish the user chose.

INSERT INTO "PanelInfo" VALUES
  ('BX4-B', 'BEXOL-4', 'Black', 7401, 110, 1, 3, 2, 3, 0, 1, 4, 5, 226, 1750, 4500, 12, 110, 10, 10, -1,
   0, 0, 1, 1, 1, 1, '', 'All', 'All');

INSERT INTO "OrderInfo" VALUES ('', '', '', '', '', '', '', '', '', '', '', 0);

WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 12)
INSERT INTO "RequestedButton"
  ("PanelButtonNumber", "ButtonGroupId", "TabOrder", "XTopLeft", "YTopLeft", "XBottomRight", "YBottomRight",
   "NumTextLines", "TextLine1", "TextLine2", "ButtonNameInReport", "Justification", "CapColorId", "TextColorId",
   "EnlargeTo", "IsHidden", "IsVisible", "IsUniformFont", "IsOriginalLF", "IsButton", "IsEnlarged", "IsEnlargable",
   "IsVertical", "CutPathLeft", "CutPathTop", "CutPathRight", "CutPathBottom",
   "CanVisibilityChange", "CanChooseLED", "HasLED", "CapLeft", "CapTop", "CapRight", "CapBottom",
   "CapRed", "CapGreen", "CapBlue", "ComboId", "TopLeftComboId", "MaxTextLines",
   "DrawLine1", "DrawLine2", "DrawLine3", "DrawLine4")
SELECT i, 110, i,
       250 + ((i - 1) % 2) * 700, -(400 + ((i - 1) / 2) * 650),
       800 + ((i - 1) % 2) * 700, -(850 + ((i - 1) / 2) * 650),
       2,
       CASE i WHEN 1 THEN 'ALL' WHEN 2 THEN 'ALL' ELSE 'ZONE' END,
       CASE i WHEN 1 THEN 'ON' WHEN 2 THEN 'OFF' ELSE CAST(i - 2 AS TEXT) END,
       'Button ' || i, 2020, 4, 5, 0, 0, -1, 0, -1, -1, 0, 0, -1,
       0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 128, 128, 128, 0, 0, 2, 0, 0, 0, 0
FROM n;

WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 24)
INSERT INTO "Logfont"
SELECT (i - 1) % 2 + 1, (i + 1) / 2, 60, 0, 0, 0, 400, 0, 0, 0, 0, 7, 0, 3, 34, 'Arial'
FROM n;

INSERT INTO "Version" VALUES (4);

UPDATE "ApplicationVersion" SET "Version Number" = '5.04.020' WHERE "Version Name" = 'Dovizero Version';
UPDATE "ApplicationVersion" SET "Version Number" = '20.00.000' WHERE "Version Name" IN ('DeviceDatabase Version', 'ZizadiviRed Version');
