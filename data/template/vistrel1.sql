-- The template of new VISTREL-1 layouts (the device database's "Templates" folder names
-- it): the sample keypad's areas (data/device/vistrel-grid.sql, read first) with coloured
-- caps, legends and every text area framed by its division lines.

INSERT INTO "PanelInfo" VALUES
  ('VS1-W', 'VISTREL-1 Caps', 'White Faceplate', 6100, 610, 2, 3, 2, 3, 0, 2, 4, 5, 188, 2650, 6800, 188, 610, 20, 20, -1,
   0, 0, 1, 1, 1, 1, '1,2,3', 'All', 'All');

INSERT INTO "OrderInfo" VALUES ('', '', '', '', '', '', '', '', '', '', '', 0);

-- The report's cap colours, one after the other.
CREATE TEMP TABLE "CapColours" ("i" INTEGER, "Red" INTEGER, "Green" INTEGER, "Blue" INTEGER);
INSERT INTO "CapColours" VALUES
  (0, 253, 224, 123), (1, 0, 0, 0), (2, 155, 9, 9), (3, 253, 205, 38), (4, 20, 99, 177),
  (5, 0, 98, 0), (6, 177, 170, 152), (7, 128, 132, 179), (8, 43, 36, 23);

-- Every area of the grid, then a derived text area for each cap that is not one above
-- the other, numbered from 169 in the order of the rows.
CREATE TEMP TABLE "TemplateAreas" AS
SELECT g.*, g."PanelButtonNumber" AS "Source" FROM "VistrelGrid" g
UNION ALL
SELECT 168 + row_number() OVER (ORDER BY g."PanelButtonNumber"), 0, 0, g."TabOrder",
       0, 0, 0, 0, g."CapLeft", g."CapTop", g."CapRight", g."CapBottom",
       g."CutPathLeft", g."CutPathTop", g."CutPathRight", g."CutPathBottom",
       g."ComboId", g."TopLeftComboId", 'Text ' || g."PanelButtonNumber", 0, 0, 0, g."PanelButtonNumber"
FROM "VistrelGrid" g
WHERE g."IsButton" AND (g."CapTop" - g."CapBottom") <= (g."CapRight" - g."CapLeft");

INSERT INTO "RequestedButton"
  ("PanelButtonNumber", "ButtonGroupId", "TabOrder", "XTopLeft", "YTopLeft", "XBottomRight", "YBottomRight",
   "NumTextLines", "TextLine1", "TextLine2", "ButtonNameInReport", "Justification", "CapColorId", "TextColorId",
   "EnlargeTo", "IsHidden", "IsVisible", "IsUniformFont", "IsOriginalLF", "IsButton", "IsEnlarged", "IsEnlargable",
   "IsVertical", "CutPathLeft", "CutPathTop", "CutPathRight", "CutPathBottom",
   "CanVisibilityChange", "CanChooseLED", "HasLED", "CapLeft", "CapTop", "CapRight", "CapBottom",
   "CapRed", "CapGreen", "CapBlue", "ComboId", "TopLeftComboId", "MaxTextLines",
   "DrawLine1", "DrawLine2", "DrawLine3", "DrawLine4")
SELECT a."PanelButtonNumber", 610, a."TabOrder", a."XTopLeft", a."YTopLeft", a."XBottomRight", a."YBottomRight",
       CASE WHEN a."PanelButtonNumber" = 2 THEN 2 ELSE 1 END,
       CASE a."PanelButtonNumber"
         WHEN 1 THEN 'POWER' WHEN 2 THEN 'TV' WHEN 3 THEN 'MUTE' WHEN 4 THEN 'LIGHT' WHEN 5 THEN 'BLIND'
         WHEN 6 THEN 'VOL' WHEN 7 THEN 'CAM 1' WHEN 8 THEN 'CAM 2' WHEN 9 THEN 'MIC' WHEN 10 THEN 'DVD'
         WHEN 11 THEN 'SAT' WHEN 12 THEN 'AUX' WHEN 13 THEN 'MENU' WHEN 14 THEN 'GUIDE' WHEN 15 THEN 'EXIT'
         ELSE '' END,
       CASE a."PanelButtonNumber" WHEN 2 THEN 'ON' ELSE '' END,
       a."ButtonNameInReport", 4, 0, 0, 0, 0, a."InitiallyVisible", 0, -1, a."IsButton", 0, 0,
       0, a."CutPathLeft", a."CutPathTop", a."CutPathRight", a."CutPathBottom",
       -1, 0, 0, a."CapLeft", a."CapTop", a."CapRight", a."CapBottom",
       COALESCE(c."Red", 255), COALESCE(c."Green", 255), COALESCE(c."Blue", 255),
       a."ComboId", a."TopLeftComboId", 2,
       f.on_, f.on_, f.on_, f.on_
FROM "TemplateAreas" a
LEFT JOIN "CapColours" c ON a."IsButton" AND c."i" = a."PanelButtonNumber" % 9
JOIN (SELECT 0 AS kind, 0 AS on_ UNION ALL SELECT 1, -1) f
  ON f.kind = (NOT a."IsButton" AND a."PanelButtonNumber" < 91)
ORDER BY a."PanelButtonNumber";

WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2 * 188)
INSERT INTO "Logfont"
SELECT (i - 1) % 2 + 1, (i + 1) / 2, 80, 0, 0, 0, 400, 0, 0, 0, 0, 7, 0, 3, 34, 'Arial'
FROM n;

INSERT INTO "Version" VALUES (4);

UPDATE "ApplicationVersion" SET "Version Number" = '5.04.020' WHERE "Version Name" = 'Dovizero Version';
UPDATE "ApplicationVersion" SET "Version Number" = '20.00.000' WHERE "Version Name" IN ('DeviceDatabase Version', 'ZizadiviRed Version');
