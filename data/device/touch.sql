-- The touch-panel bezels: models, finishes and the areas around their screens. Each
-- bezel's buttons stand on the grid its picture draws (virevevo/models/touch/TouchBitmaps.cpp).

INSERT INTO "Dovizero Definitions"
  ("Panel_Name", "New_Panel_Name", "ClassID", "CombinableSpacesAllowed", "AllowedCombinableButtons",
   "AllowedEngravableText", "Panel ID", "Release", "IsDiscontinued", "IsEngravable", "BezelFinishGroupId",
   "Description", "PanelWidth", "PanelHeight", "CanExcludeAreas")
VALUES
  ('QUAVIN-1', 'QUAVIN-1 Bezel',   28, '', 'All', 'All', 28, -1, 0, -1, 228, 'Touch-screen bezel with sixteen buttons',     6000, 4300, -1),
  ('MERIN-1',  'MERIN-1 Bezel',    39, '', 'All', 'All', 39, -1, 0, -1, 239, 'Touch-screen bezel, white',                   6000, 4300, -1),
  ('BEXOL-9',  'BEXOL-9 Bezel',    13, '', 'All', 'All', 13, -1, 0, -1, 213, 'Touch-screen bezel with programming areas',   6000, 4300, 0),
  ('MERIN-3',  'MERIN-3 Bezel',    40, '', 'All', 'All', 40, -1, 0, -1, 240, 'Real-size bezel with five areas',             4200, 3300, -1),
  ('LORVEX-6', 'LORVEX-6 Remote',  38, '', 'All', 'All', 38, -1, 0, -1, 238, 'Real-size remote with twenty buttons',        3500, 6000, 0),
  ('MERIN-12', 'MERIN-12 Remote',  44, '', 'All', 'All', 44, -1, 0, -1, 244, 'Real-size remote, almond',                    3500, 6000, 0),
  ('VOSKAR-1', 'VOSKAR-1 Bezel',   37, '', 'All', 'All', 37, -1, 0, -1, 237, 'Touch-screen bezel with ten buttons',         8750, 5500, 0);

-- MERIN-11 (rows.sql) has the hard-button bezel's size, which its bezels below share.
UPDATE "Dovizero Definitions" SET "PanelWidth" = 6000, "PanelHeight" = 4300 WHERE "Panel_Name" = 'MERIN-11';

-- VOSKAR-1's own cap colours.
INSERT INTO "ColorGroups" ("ColorGroupId", "ColorGroupName") VALUES (17, 'Bezel Cap Colors');
INSERT INTO "Colors" ("ColorId", "ColorGroupId", "Red", "Green", "Blue", "Name", "Transparent") VALUES
  (1701, 17, 200, 200, 205, 'Silver Cap', 0);

INSERT INTO "BezelFinishes"
  ("BezelFinishId", "BezelFinishName", "New BezelFinishName", "BezelImageFileName", "BezelPrintImageFileName",
   "ModelId", "New ModelId", "BezelFinishGroupId", "InlayColorGroupId", "BezelTextColorGroupId",
   "ButtonCapColorGroupId", "TextCapColorGroupId", "ButtonGroupId", "IsDefault", "NumButtons",
   "BezelColorId", "InlayColorId", "CapColorId", "TextColorId", "PrintTextColorId", "AreaColorId",
   "Display Description")
VALUES
  (9281, 'Black Bezel',         'Black Bezel',         NULL, NULL, 'QV1-B', 'QV1-B', 228, 0, 3, 2, 3, 228, -1, 36, 1, 1, 4, 5, 5, 2, 'Black bezel, grey buttons'),
  (9391, 'White Bezel',         'White Bezel',         NULL, NULL, 'MR1-W', 'MR1-W', 239, 0, 3, 2, 3, 228, -1, 36, 2, 2, 3, 5, 5, 2, 'White bezel, almond buttons'),
  (9131, 'Grey Bezel',          'Grey Bezel',          NULL, NULL, 'BX9-G', 'BX9-G', 213, 0, 3, 2, 3, 228, -1, 36, 1, 1, 4, 6, 6, 2, 'Grey bezel, red text'),
  -- MERIN-11 beside its glass finish: bezels on a button group of its own.
  (9431, 'Ecru Bezel Only',     'Ecru Bezel Only',     NULL, NULL, 'MR11-E', 'MR11-E', 70, 0, 3, 2, 3, 243, 0, 36, 2, 2, 3, 5, 5, 2, 'Ecru bezel'),
  (9432, 'Butter Bezel Only',   'Butter Bezel Only',   NULL, NULL, 'MR11-U', 'MR11-U', 70, 0, 3, 2, 3, 243, 0, 36, 2, 2, 3, 5, 5, 2, 'Butter bezel'),
  (9433, 'Pearl Bezel',         'Pearl Bezel',         NULL, NULL, 'MR11-P', 'MR11-P', 70, 0, 3, 2, 3, 243, 0, 36, 2, 2, 4, 5, 5, 2, 'Pearl bezel'),
  (9401, 'Black Bezel',         'Black Bezel',         NULL, NULL, 'MR3-B', 'MR3-B', 240, 0, 3, 2, 3, 240, -1, 5, 1, 1, 4, 5, 5, 2, 'Black real-size bezel'),
  (9381, 'Black Bezel Only BL', 'Black Bezel Only BL', NULL, NULL, 'LV6-BL', 'LV6-BL', 238, 0, 3, 2, 3, 238, -1, 20, 1, 1, 4, 5, 5, 2, 'Black, no bottom row'),
  (9382, 'Black Bezel Only',    'Black Bezel Only',    NULL, NULL, 'LV6-B', 'LV6-B', 238, 0, 3, 2, 3, 238, 0, 20, 1, 1, 4, 5, 5, 2, 'Black'),
  (9441, 'Almond Bezel Only',   'Almond Bezel Only',   NULL, NULL, 'MR12-A', 'MR12-A', 244, 0, 3, 2, 3, 244, -1, 20, 2, 2, 3, 5, 5, 2, 'Almond'),
  (9371, 'Silver Bezel',        'Silver Bezel',        NULL, NULL, 'VK1-S', 'VK1-S', 237, 0, 3, 17, 3, 237, -1, 10, 2, 1, 1701, 5, 5, 2, 'Silver bezel, silver caps'),
  (9372, 'Black Bezel',         'Black Bezel',         NULL, NULL, 'VK1-B', 'VK1-B', 237, 0, 3, 2, 3, 237, 0, 10, 1, 1, 4, 5, 5, 2, 'Black bezel, grey caps');

-- The bezels' grids: "Layout" names the bezel, a row a column or row of equal areas.
-- Each button group takes its bezel's areas; QUAVIN-1, MERIN-1 and BEXOL-9 share one.
-- "ButtonId" runs on from the group's first, below 451 as an area of the first kind's.
CREATE TEMP TABLE "TouchGrids" ("Layout" TEXT, "FirstNumber" INTEGER, "Count" INTEGER, "IsButton" INTEGER,
  "Left" INTEGER, "Top" INTEGER, "Width" INTEGER, "Height" INTEGER, "PitchX" INTEGER, "PitchY" INTEGER);
INSERT INTO "TouchGrids" VALUES
  -- Buttons at both sides of the screen, a text area beside each, three below and one above.
  ('Q', 1,  8, -1, 250,  600,  400,  280, 0,    350),
  ('Q', 9,  8, -1, 5350, 600,  400,  280, 0,    350),
  ('Q', 17, 8, 0,  750,  600,  950,  280, 0,    350),
  ('Q', 25, 8, 0,  4300, 600,  950,  280, 0,    350),
  ('Q', 33, 2, 0,  1800, 3400, 1150, 300, 1250, 0),
  ('Q', 35, 1, 0,  1800, 150,  2400, 350, 0,    0),
  ('Q', 36, 1, 0,  1800, 3800, 2400, 350, 0,    0),
  ('M', 1,  5, -1, 300,  400,  1200, 400, 0,    550),
  ('R', 1,  10, -1, 300, 400,  1350, 450, 0,    550),
  ('R', 11, 10, -1, 1850, 400, 1350, 450, 0,    550),
  ('V', 1,  5, -1, 400,  1000, 1200, 500, 0,    700),
  ('V', 6,  5, -1, 7150, 1000, 1200, 500, 0,    700);

CREATE TEMP TABLE "TouchGroups" ("GroupId" INTEGER, "Layout" TEXT, "FirstId" INTEGER);
INSERT INTO "TouchGroups" VALUES (228, 'Q', 107), (243, 'Q', 143), (240, 'M', 179), (237, 'V', 184), (238, 'R', 207),
  (244, 'R', 227);

WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 9)
INSERT INTO "Buttons"
  ("ButtonId", "ButtonGroupId", "PanelButtonNumber", "TabOrder", "XTopLeft", "YTopLeft", "XBottomRight", "YBottomRight",
   "IsButton", "ButtonNameInReport", "ArialFontHeightMM", "TalvorinFontHeightMM", "LineHeightIN")
SELECT g."FirstId" + t."FirstNumber" + n.i - 1, g."GroupId", t."FirstNumber" + n.i, t."FirstNumber" + n.i,
       t."Left" + n.i * t."PitchX", -(t."Top" + n.i * t."PitchY"),
       t."Left" + n.i * t."PitchX" + t."Width", -(t."Top" + n.i * t."PitchY" + t."Height"),
       t."IsButton", CASE WHEN t."IsButton" THEN 'Button ' ELSE 'Text ' END || (t."FirstNumber" + n.i), 3.0, 3.5, 0.15
FROM "TouchGroups" g JOIN "TouchGrids" t ON t."Layout" = g."Layout" JOIN n ON n.i < t."Count";

DROP TABLE "TouchGroups";
DROP TABLE "TouchGrids";
