-- The module family: the remotes, the touch panel with two display modes, the two-page
-- panel and the models on the picture panel base. The caps of the models drawn from
-- the program's pictures stand on the grids those pictures draw
-- (virevevo/models/modules/ModuleCapGrids.h).

INSERT INTO "Dovizero Definitions"
  ("Panel_Name", "New_Panel_Name", "ClassID", "CombinableSpacesAllowed", "AllowedCombinableButtons",
   "AllowedEngravableText", "Panel ID", "Release", "IsDiscontinued", "IsEngravable", "BezelFinishGroupId",
   "Description", "PanelWidth", "PanelHeight", "CanExcludeAreas")
VALUES
  ('TOBRIN-2', 'TOBRIN-2 Remote',     56, '', 'All', 'All',   540, -1, 0, -1, 540, 'Handheld remote with sixteen buttons',    1800, 6000, 0),
  ('TOBRIN-1', 'TOBRIN-1 Remote',     57, '', 'All', 'All',   541, -1, 0, -1, 541, 'Handheld remote with nine buttons',       1800, 4500, 0),
  ('LORVEX-5', 'LORVEX-5 Table Top',  55, '', 'All', 'All',   542, -1, 0, -1, 542, 'Table-top remote with eight buttons',     3000, 2500, 0),
  ('LORVEX-1', 'LORVEX-1 Two Mode',   54, '', 'All', 'All',   543, -1, 0, -1, 543, 'Touch panel with preset and adjust modes', 2700, 4000, 0),
  -- The two-page panel has no class id of its own: the factory makes it by its name.
  ('PELLAN-1', 'PELLAN-1 Two Page',   0,  '', 'All', 'All',   544, -1, 0, -1, 544, 'Panel with two pages of buttons',          2400, 4600, 0),
  ('PELLAN-4', 'PELLAN-4 Module',     46, '', 'All', 'All',   545, -1, 0, -1, 545, 'Module panel with printed buttons',        2400, 3000, 0),
  ('MERIN-13', 'MERIN-13 Touch',      45, '', 'All', 'All',   546, -1, 0, -1, 546, 'Touch panel with engraved bezel text',     5200, 4100, 0),
  ('JARVEL-1', 'JARVEL-1 Module',     29, '', 'All', '1,2',   547, -1, 0, -1, 547, 'Module with engraved text areas',          3000, 2000, 0);

-- The layout file keeps a finish id in a 16-bit column: the family's own ids stay below
-- 32768, taken from its range as they are.
INSERT INTO "BezelFinishes"
  ("BezelFinishId", "BezelFinishName", "New BezelFinishName", "BezelImageFileName", "BezelPrintImageFileName",
   "ModelId", "New ModelId", "BezelFinishGroupId", "InlayColorGroupId", "BezelTextColorGroupId",
   "ButtonCapColorGroupId", "TextCapColorGroupId", "ButtonGroupId", "IsDefault", "NumButtons",
   "BezelColorId", "InlayColorId", "CapColorId", "TextColorId", "PrintTextColorId", "AreaColorId",
   "Display Description")
VALUES
  (548, 'Black',  'Black',  NULL, NULL, 'TB2-B', 'TB2-B', 540, 0, 3, 2, 3, 540, -1, 16, 1, 1, 4, 5, 5, 2, 'Black remote'),
  (549, 'Brown',  'Brown',  NULL, NULL, 'TB1-N', 'TB1-N', 541, 0, 3, 2, 3, 541, -1, 9,  1, 1, 3, 5, 5, 2, 'Brown remote'),
  (550, 'Grey',   'Grey',   NULL, NULL, 'LV5-G', 'LV5-G', 542, 0, 3, 2, 3, 542, -1, 8,  4, 4, 4, 5, 5, 2, 'Grey table top'),
  -- LORVEX-1's zones are its glass, black on the black bezel, so its legends show white.
  (551, 'Black',  'Black',  NULL, NULL, 'LV1-B', 'LV1-B', 543, 0, 3, 2, 3, 543, -1, 4,  1, 1, 1, 6100, 5, 2, 'Black bezel'),
  (552, 'Almond', 'Almond', NULL, NULL, 'LV1-A', 'LV1-A', 543, 0, 3, 2, 3, 543, 0,  4,  3, 3, 3, 5, 5, 2, 'Almond bezel'),
  (206,   'Ivory',  'Ivory',  NULL, NULL, 'PL1-I', 'PL1-I', 544, 0, 3, 2, 3, 544, -1, 83, 2, 2, 3, 5, 5, 2, 'Ivory, light picture'),
  (207,   'Slate',  'Slate',  NULL, NULL, 'PL1-S', 'PL1-S', 544, 0, 3, 2, 3, 544, 0,  83, 4, 4, 4, 5, 5, 2, 'Slate, dark picture'),
  (553, 'White',  'White',  'pellan4-white.png', 'pellan4-white-print.png', 'PL4-W', 'PL4-W', 545, 0, 3, 2, 3, 545, -1, 6, 2, 2, 3, 5, 5, 2, 'White module'),
  (554, 'Black',  'Black',  'merin13-black.png', 'merin13-black-print.png', 'MR13-B', 'MR13-B', 546, 0, 3, 2, 3, 546, -1, 4, 1, 1, 4, 5, 5, 2, 'Black touch panel'),
  (555, 'Silver', 'Silver', 'jarvel1-silver.png', 'jarvel1-silver-print.png', 'JV1-S', 'JV1-S', 547, 0, 3, 2, 3, 547, -1, 3, 4, 4, 4, 5, 5, 2, 'Silver module');

-- A grid of equal areas: "Columns" by "Rows" from "FirstNumber", along the rows, in
-- layout units with y down; "ShownFirst" says whether the device database starts them
-- in the layout.
CREATE TEMP TABLE "ModuleGrids" ("GroupId" INTEGER, "FirstNumber" INTEGER, "Columns" INTEGER, "Rows" INTEGER,
  "Left" INTEGER, "Top" INTEGER, "Width" INTEGER, "Height" INTEGER, "PitchX" INTEGER, "PitchY" INTEGER,
  "IsButton" INTEGER, "ShownFirst" INTEGER, "MaxTextLines" INTEGER);
INSERT INTO "ModuleGrids" VALUES
  (540, 1,  2, 8,  250, 800,  600,  350, 700,  600, -1, -1, 2),
  (541, 1,  3, 3,  200, 1200, 400,  400, 500,  800, -1, -1, 2),
  (542, 1,  4, 2,  250, 800,  550,  450, 650,  700, -1, -1, 2),
  (543, 1,  2, 2,  250, 500,  1000, 1200, 1200, 1400, -1, -1, 2),
  -- The two pages of PELLAN-1 share their places: page 1 (1..36) starts hidden.
  (544, 1,  3, 12, 150, 900,  450,  200, 550,  250, -1, 0,  1),
  (544, 37, 3, 12, 150, 900,  450,  200, 550,  250, -1, -1, 1),
  (544, 73, 1, 1,  150, 300,  1550, 350, 0,    0,   0,  -1, 1),
  (544, 74, 1, 10, 1780, 900, 470,  200, 0,    300, 0,  -1, 1),
  (545, 1,  3, 2,  300, 600,  500,  500, 650,  800, -1, -1, 2),
  (546, 1,  2, 2,  600, 700,  1700, 1200, 2200, 1500, -1, -1, 2),
  -- JARVEL-1: a line, three lines, and a line not listed as engravable text.
  (547, 1,  1, 1,  300, 300,  2400, 350, 0,    0,   0,  -1, 1),
  (547, 2,  1, 1,  300, 800,  2400, 700, 0,    0,   0,  -1, 3),
  (547, 3,  1, 1,  300, 1600, 2400, 250, 0,    0,   0,  -1, 1);

-- A button's id is its number; a text area's runs on from 451.
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 35)
INSERT INTO "Buttons"
  ("ButtonId", "ButtonGroupId", "PanelButtonNumber", "TabOrder", "XTopLeft", "YTopLeft", "XBottomRight", "YBottomRight",
   "IsButton", "InitiallyVisible", "MaxTextLines", "ButtonNameInReport", "ArialFontHeightMM", "TalvorinFontHeightMM",
   "LineHeightIN")
SELECT CASE WHEN g."IsButton" THEN g."FirstNumber" + n.i ELSE 450 + g."FirstNumber" + n.i END, g."GroupId",
       g."FirstNumber" + n.i, g."FirstNumber" + n.i,
       g."Left" + (n.i % g."Columns") * g."PitchX", -(g."Top" + (n.i / g."Columns") * g."PitchY"),
       g."Left" + (n.i % g."Columns") * g."PitchX" + g."Width", -(g."Top" + (n.i / g."Columns") * g."PitchY" + g."Height"),
       g."IsButton", g."ShownFirst", g."MaxTextLines",
       CASE WHEN g."IsButton" THEN 'Button ' ELSE 'Text ' END || (g."FirstNumber" + n.i), 3.0, 3.5, 0.15
FROM "ModuleGrids" g JOIN n ON n.i < g."Columns" * g."Rows";

DROP TABLE "ModuleGrids";
