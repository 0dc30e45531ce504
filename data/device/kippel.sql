-- The Kippel keypads, the Radova wall keypads and the Sivern models: models, finishes and
-- button grids. The Radova grids stand where their pictures leave the caps
-- (virevevo/models/kippel/RadovaBitmaps.cpp); the Kippel keypads draw their own caps.

INSERT INTO "Dovizero Definitions"
  ("Panel_Name", "New_Panel_Name", "ClassID", "CombinableSpacesAllowed", "AllowedCombinableButtons",
   "AllowedEngravableText", "Panel ID", "Release", "IsDiscontinued", "IsEngravable", "BezelFinishGroupId",
   "Description", "PanelWidth", "PanelHeight", "CanExcludeAreas")
VALUES
  ('KIPPEL-1', 'KIPPEL-1 Keypad',  22, '', 'All', 'All', 22,  -1, 0, -1, 122, 'Two-button keypad',                   1800, 2600, -1),
  ('KIPPEL-2', 'KIPPEL-2 Keypad',  23, '', 'All', 'All', 23,  -1, 0, -1, 123, 'Four-button keypad',                  2400, 2600, -1),
  ('KIPPEL-3', 'KIPPEL-3 Keypad',  24, '', 'All', 'All', 24,  -1, 0, -1, 124, 'Six-button keypad',                   2400, 3600, -1),
  ('KIPPEL-4', 'KIPPEL-4 Keypad',  25, '', 'All', 'All', 25,  -1, 0, -1, 125, 'Eight-button keypad',                 2400, 4600, -1),
  ('KIPPEL-5', 'KIPPEL-5 Keypad',  21, '', 'All', 'All', 21,  -1, 0, -1, 121, 'Twelve-button keypad',                3400, 4600, -1),
  ('KIPPEL-6', 'KIPPEL-6 Sources', 26, '', 'All', 'All', 26,  -1, 0, -1, 126, 'Source and volume keypad',            3400, 4600, 0),
  ('KIPPEL-7', 'KIPPEL-7 Numeric', 27, '', 'All', 'All', 27,  -1, 0, -1, 127, 'Numeric keypad',                      3400, 4600, 0),
  ('RADOVA-6', 'RADOVA-6 Sources', 64, '', 'All', 'All', 64,  -1, 0, -1, 164, 'Source and volume wall keypad',       3400, 4600, 0),
  ('RADOVA-7', 'RADOVA-7 Numeric', 65, '', 'All', 'All', 65,  -1, 0, -1, 165, 'Numeric wall keypad',                 3400, 4600, 0),
  ('RADOVA-1', 'RADOVA-1 Wall',    58, '', 'All', 'All', 58,  -1, 0, -1, 158, 'Ten-button wall keypad, drawn face',  2750, 4500, 0),
  ('RADOVA-2', 'RADOVA-2 Wall',    63, '', 'All', 'All', 63,  -1, 0, -1, 163, 'Twelve-button wall keypad',           2750, 4500, 0),
  ('RADOVA-3', 'RADOVA-3 Wall',    60, '', 'All', 'All', 60,  -1, 0, -1, 160, 'Ten-button wall keypad',              2750, 4500, 0),
  ('RADOVA-4', 'RADOVA-4 Wall',    61, '', 'All', 'All', 61,  -1, 0, -1, 161, 'Ten-button wall keypad, wide trim',   2750, 4500, 0),
  ('RADOVA-5', 'RADOVA-5 Wall',    62, '', 'All', 'All', 62,  -1, 0, -1, 162, 'Nine-button wall keypad with bars',   2750, 3200, 0),
  ('SIVERN-1', 'SIVERN-1 Module',  31, '', 'All', 'All', 131, -1, 0, -1, 131, 'Module without engraving',            2000, 2000, 0),
  ('SIVERN-2', 'SIVERN-2 Module',  31, '', 'All', 'All', 231, -1, 0, -1, 131, 'Module without engraving',            2000, 2000, 0),
  ('SIVERN-3', 'SIVERN-3 Module',  31, '', 'All', 'All', 331, -1, 0, -1, 131, 'Module without engraving',            2000, 2000, 0);

-- KIPPEL-3 has a finish of each kind its drawing tells apart: mounted upright and
-- sideways, the hatched inlay group 15 and another, white caps.
INSERT INTO "BezelFinishes"
  ("BezelFinishId", "BezelFinishName", "New BezelFinishName", "BezelImageFileName", "BezelPrintImageFileName",
   "ModelId", "New ModelId", "BezelFinishGroupId", "InlayColorGroupId", "BezelTextColorGroupId",
   "ButtonCapColorGroupId", "TextCapColorGroupId", "ButtonGroupId", "IsDefault", "NumButtons",
   "BezelColorId", "InlayColorId", "CapColorId", "TextColorId", "PrintTextColorId", "AreaColorId",
   "Display Description", "IsSideway")
VALUES
  (12201, 'Grey',       'Grey',         NULL, NULL, 'KP1-G',  'KP1-G',  122, 1,  3, 2, 3, 122, -1, 2,  4, 4, 3, 5, 5, 2, 'Grey plate, almond caps', 0),
  (12301, 'Grey',       'Grey',         NULL, NULL, 'KP2-G',  'KP2-G',  123, 1,  3, 2, 3, 123, -1, 4,  4, 4, 3, 5, 5, 2, 'Grey plate, almond caps', 0),
  (12401, 'Grey',       'Grey',         NULL, NULL, 'KP3-G',  'KP3-G',  124, 1,  3, 2, 3, 124, -1, 6,  4, 4, 3, 5, 5, 2, 'Grey plate, almond caps', 0),
  (12402, 'Grey Side',  'Grey Sideways', NULL, NULL, 'KP3-GS', 'KP3-GS', 124, 1,  3, 2, 3, 124, 0,  6,  4, 4, 3, 5, 5, 2, 'Grey plate mounted sideways', -1),
  (12403, 'Hatched',    'Hatched',      NULL, NULL, 'KP3-H',  'KP3-H',  124, 15, 3, 2, 3, 124, 0,  6,  4, 4, 3, 5, 5, 2, 'Plate to be chosen, almond caps', 0),
  (12404, 'White Caps', 'White Caps',   NULL, NULL, 'KP3-W',  'KP3-W',  124, 1,  3, 2, 3, 124, 0,  6,  4, 4, 2, 5, 5, 2, 'Grey plate, white caps', 0),
  (12501, 'Grey',       'Grey',         NULL, NULL, 'KP4-G',  'KP4-G',  125, 1,  3, 2, 3, 125, -1, 8,  4, 4, 3, 5, 5, 2, 'Grey plate, almond caps', 0),
  (12101, 'Grey',       'Grey',         NULL, NULL, 'KP5-G',  'KP5-G',  121, 1,  3, 2, 3, 121, -1, 12, 4, 4, 3, 5, 5, 2, 'Grey plate, almond caps', 0),
  (12102, 'Grey Side',  'Grey Sideways', NULL, NULL, 'KP5-GS', 'KP5-GS', 121, 1,  3, 2, 3, 121, 0,  12, 4, 4, 3, 5, 5, 2, 'Grey plate mounted sideways', -1),
  (12601, 'Grey',       'Grey',         NULL, NULL, 'KP6-G',  'KP6-G',  126, 1,  3, 2, 3, 121, -1, 12, 4, 4, 3, 5, 5, 2, 'Grey plate, almond caps', 0),
  (12701, 'Grey',       'Grey',         NULL, NULL, 'KP7-G',  'KP7-G',  127, 1,  3, 2, 3, 121, -1, 12, 4, 4, 3, 5, 5, 2, 'Grey plate, almond caps', 0),
  (16401, 'White',      'White',        NULL, NULL, 'RD6-W',  'RD6-W',  164, 1,  3, 2, 3, 121, -1, 12, 2, 2, 2, 5, 5, 2, 'White wall keypad', 0),
  (16501, 'White',      'White',        NULL, NULL, 'RD7-W',  'RD7-W',  165, 1,  3, 2, 3, 121, -1, 12, 2, 2, 2, 5, 5, 2, 'White wall keypad', 0),
  (15801, 'Ivory',      'Ivory',        NULL, NULL, 'RD1-I',  'RD1-I',  158, 0,  3, 2, 3, 158, -1, 10, 2, 2, 3, 5, 5, 2, 'Ivory wall keypad', 0),
  (16301, 'Black',      'Black',        NULL, NULL, 'RD2-B',  'RD2-B',  163, 0,  3, 2, 3, 163, -1, 12, 1, 1, 4, 5, 5, 2, 'Black wall keypad', 0),
  (16001, 'Black',      'Black',        NULL, NULL, 'RD3-B',  'RD3-B',  160, 0,  3, 2, 3, 158, -1, 10, 1, 1, 4, 5, 5, 2, 'Black wall keypad', 0),
  (16101, 'Almond',     'Almond',       NULL, NULL, 'RD4-A',  'RD4-A',  161, 0,  3, 2, 3, 158, -1, 10, 2, 2, 3, 5, 5, 2, 'Almond wall keypad', 0),
  (16201, 'Black',      'Black',        NULL, NULL, 'RD5-B',  'RD5-B',  162, 0,  3, 2, 3, 162, -1, 9,  1, 1, 4, 5, 5, 2, 'Black wall keypad with bars', 0),
  (13101, 'Plain',      'Plain',        NULL, NULL, 'SV-P',   'SV-P',   131, 0,  3, 2, 3, 131, -1, 0,  1, 1, 4, 5, 5, 2, 'Module, no buttons', 0),
  (13102, 'Buttons',    'Buttons',      NULL, NULL, 'SV-B',   'SV-B',   131, 0,  3, 2, 3, 131, 0,  3,  1, 1, 4, 5, 5, 2, 'Module with three buttons', 0);

-- Grids of areas: "ButtonId" is the database's own key, kept below 451. KIPPEL-5, the
-- keypads with legends and RADOVA-6/7 share one grid, as RADOVA-1, -3 and -4 do.
CREATE TEMP TABLE "KippelGrids" ("GroupId" INTEGER, "FirstId" INTEGER, "Count" INTEGER, "Columns" INTEGER,
  "Left" INTEGER, "Top" INTEGER, "Width" INTEGER, "Height" INTEGER, "PitchX" INTEGER, "PitchY" INTEGER);
INSERT INTO "KippelGrids" VALUES
  (122, 247, 2,  1, 400, 500, 1000, 500, 0,    900),
  (123, 249, 4,  2, 350, 500, 600,  500, 1000, 1000),
  (124, 253, 6,  2, 350, 500, 600,  500, 1000, 1000),
  (125, 259, 8,  2, 350, 500, 600,  500, 1000, 1000),
  (121, 267, 12, 3, 350, 500, 600,  500, 1000, 1000),
  (158, 279, 10, 2, 400, 500, 850,  550, 1100, 750),
  (163, 289, 12, 2, 400, 450, 850,  450, 1100, 640),
  (162, 301, 9,  3, 300, 600, 550,  450, 800,  800),
  (131, 361, 3,  1, 500, 400, 1000, 300, 0,    500);

WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 11)
INSERT INTO "Buttons"
  ("ButtonId", "ButtonGroupId", "PanelButtonNumber", "TabOrder", "XTopLeft", "YTopLeft", "XBottomRight", "YBottomRight",
   "CutPathLeft", "CutPathTop", "CutPathRight", "CutPathBottom",
   "ButtonNameInReport", "ArialFontHeightMM", "TalvorinFontHeightMM", "LineHeightIN")
SELECT g."FirstId" + n.i, g."GroupId", 1 + n.i, 1 + n.i,
       g."Left" + (n.i % g."Columns") * g."PitchX", -(g."Top" + (n.i / g."Columns") * g."PitchY"),
       g."Left" + (n.i % g."Columns") * g."PitchX" + g."Width", -(g."Top" + (n.i / g."Columns") * g."PitchY" + g."Height"),
       g."Left" + (n.i % g."Columns") * g."PitchX", -(g."Top" + (n.i / g."Columns") * g."PitchY"),
       g."Left" + (n.i % g."Columns") * g."PitchX" + g."Width", -(g."Top" + (n.i / g."Columns") * g."PitchY" + g."Height"),
       'Button ' || (1 + n.i), 3.0, 3.5, 0.15
FROM "KippelGrids" g JOIN n ON n.i < g."Count";

DROP TABLE "KippelGrids";
