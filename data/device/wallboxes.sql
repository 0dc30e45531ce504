-- The lighting wall boxes: a model of each class, its finishes, its caps and, for the
-- run/set box, its output cues. The picture boxes' caps stand where their pictures draw
-- them (virevevo/models/wallboxes/WallBoxBitmaps.cpp): 450 to 2300 across a 2750 by 4500
-- plate, at the heights below. The preset and the adjust set of a two-mode box share their
-- places; an area 100 high is a lit indicator strip outside the tab order.

INSERT INTO "Dovizero Definitions"
  ("Panel_Name", "New_Panel_Name", "ClassID", "CombinableSpacesAllowed", "AllowedCombinableButtons",
   "AllowedEngravableText", "Panel ID", "Release", "IsDiscontinued", "IsEngravable", "BezelFinishGroupId",
   "Description", "PanelWidth", "PanelHeight", "CanExcludeAreas")
VALUES
  ('DORNIX-1',  'DORNIX-1 Wall Box',  47, '', 'All', 'All', 630, -1, 0, -1, 630, 'Preset and adjust wall box, six caps',   2750, 4500, 0),
  ('DORNIX-21', 'DORNIX-21 Wall Box', 48, '', 'All', 'All', 631, -1, 0, -1, 631, 'Preset and adjust wall box, four caps',  2750, 4500, 0),
  ('DORNIX-22', 'DORNIX-22 Wall Box', 49, '', 'All', 'All', 632, -1, 0, -1, 632, 'Preset and adjust wall box, four caps',  2750, 4500, 0),
  ('DORNIX-23', 'DORNIX-23 Wall Box', 67, '', 'All', 'All', 633, -1, 0, -1, 633, 'Preset and adjust wall box, one cap',    2750, 4500, 0),
  ('DORNIX-24', 'DORNIX-24 Wall Box', 68, '', 'All', 'All', 634, -1, 0, -1, 634, 'Preset and adjust wall box, one cap',    2750, 4500, 0),
  ('DORNIX-27', 'DORNIX-27 Wall Box', 70, '', 'All', 'All', 635, -1, 0, -1, 635, 'Preset and adjust fan box',              2750, 4500, 0),
  ('DORNIX-28', 'DORNIX-28 Wall Box', 71, '', 'All', 'All', 636, -1, 0, -1, 636, 'Preset and adjust fan box',              2750, 4500, 0),
  ('DORNIX-17', 'DORNIX-17 Wall Box', 66, '', 'All', 'All', 637, -1, 0, -1, 637, 'Preset and adjust wall box, six caps',   2750, 4500, 0),
  ('DORNIX-18', 'DORNIX-18 Wall Box', 69, '', 'All', 'All', 638, -1, 0, -1, 638, 'Preset and adjust wall box, four caps',  2750, 4500, 0),
  ('DORNIX-25', 'DORNIX-25 Wall Box', 51, '', 'All', 'All', 639, -1, 0, -1, 639, 'Three-scene wall box',                   2750, 4500, 0),
  ('DORNIX-26', 'DORNIX-26 Wall Box', 53, '', 'All', 'All', 640, -1, 0, -1, 640, 'Three-scene wall box',                   2750, 4500, 0),
  ('DORNIX-7',  'DORNIX-7 Wall Box',  0,  '', 'All', 'All', 641, -1, 0, -1, 641, 'Two-cap wall box',                       2750, 4500, 0),
  ('DORNIX-8',  'DORNIX-8 Wall Box',  50, '', 'All', 'All', 642, -1, 0, -1, 642, 'Two-cap wall box with indicator',        2750, 4500, 0),
  ('DORNIX-9',  'DORNIX-9 Wall Box',  52, '', 'All', 'All', 643, -1, 0, -1, 643, 'Two-cap wall box with indicator',        2750, 4500, 0),
  ('DORNIX-10', 'DORNIX-10 Wall Box', 0,  '', 'All', 'All', 644, -1, 0, -1, 644, 'Two-cap wall box, round caps',           2750, 4500, 0),
  ('DORNIX-2',  'DORNIX-2 Wall Box',  19, '', 'All', 'All', 645, -1, 0, -1, 645, 'Run/set wall box, drawn faceplate',      2600, 4200, 0),
  ('DORNIX-11', 'DORNIX-11 Wall Box', 18, '', 'All', 'All', 646, -1, 0, -1, 646, 'Four-cap wall box, drawn faceplate',     2600, 4200, 0);

INSERT INTO "Colors" ("ColorId", "ColorGroupId", "Red", "Green", "Blue", "Name", "Transparent") VALUES
  (6301, 1, 0, 60, 160, 'Wall Box Blue', 0);

-- Every picture box has a white and a black finish (black caps, white legends), DORNIX-1
-- also an almond one. Finish groups and button groups: 630 DORNIX-1's places, 631 DORNIX-21's (which DORNIX-22 and
-- DORNIX-18 share), 632 DORNIX-23's (DORNIX-24, -27, -28), 633 DORNIX-17's, 634 DORNIX-25's
-- (DORNIX-26), 635 the one-mode boxes', 636 the drawn faceplates'. A finish id is the group
-- times ten plus its number: layouts keep finish ids in 16 bits.
CREATE TEMP TABLE "WallBoxFinishes" ("GroupId" INTEGER, "Model" TEXT, "ButtonGroupId" INTEGER, "NumButtons" INTEGER);
INSERT INTO "WallBoxFinishes" VALUES
  (630, 'DX1', 630, 6), (631, 'DX21', 631, 5), (632, 'DX22', 631, 5), (633, 'DX23', 632, 3), (634, 'DX24', 632, 3),
  (635, 'DX27', 632, 3), (636, 'DX28', 632, 3), (637, 'DX17', 633, 7), (638, 'DX18', 631, 5), (639, 'DX25', 634, 4),
  (640, 'DX26', 634, 4), (641, 'DX7', 635, 3), (642, 'DX8', 635, 3), (643, 'DX9', 635, 3), (644, 'DX10', 635, 3);

INSERT INTO "BezelFinishes"
  ("BezelFinishId", "BezelFinishName", "New BezelFinishName", "BezelImageFileName", "BezelPrintImageFileName",
   "ModelId", "New ModelId", "BezelFinishGroupId", "InlayColorGroupId", "BezelTextColorGroupId",
   "ButtonCapColorGroupId", "TextCapColorGroupId", "ButtonGroupId", "IsDefault", "NumButtons",
   "BezelColorId", "InlayColorId", "CapColorId", "TextColorId", "PrintTextColorId", "AreaColorId",
   "Display Description")
SELECT f."GroupId" * 10 + 1, 'White', 'White', NULL, NULL, f."Model" || '-W', f."Model" || '-W', f."GroupId", 0, 3, 2, 3,
       f."ButtonGroupId", -1, f."NumButtons", 2, 2, 2, 5, 5, 2, 'White wall box'
FROM "WallBoxFinishes" f
UNION ALL
SELECT f."GroupId" * 10 + 2, 'Black', 'Black', NULL, NULL, f."Model" || '-B', f."Model" || '-B', f."GroupId", 0, 3, 2, 3,
       f."ButtonGroupId", 0, f."NumButtons", 1, 1, 1, 6100, 5, 2, 'Black wall box'
FROM "WallBoxFinishes" f;

DROP TABLE "WallBoxFinishes";

-- The drawn faceplates: black, blue and white inlays; DORNIX-11's last finish is the
-- plate without a slider.
INSERT INTO "BezelFinishes"
  ("BezelFinishId", "BezelFinishName", "New BezelFinishName", "BezelImageFileName", "BezelPrintImageFileName",
   "ModelId", "New ModelId", "BezelFinishGroupId", "InlayColorGroupId", "BezelTextColorGroupId",
   "ButtonCapColorGroupId", "TextCapColorGroupId", "ButtonGroupId", "IsDefault", "NumButtons",
   "BezelColorId", "InlayColorId", "CapColorId", "TextColorId", "PrintTextColorId", "AreaColorId",
   "Display Description")
VALUES
  (6303,  'Almond',    'Almond',    NULL, NULL, 'DX1-A',     'DX1-A',     630, 0, 3, 2, 3, 630, 0,  6, 3, 3, 3, 5, 5, 2, 'Almond wall box'),
  (6451,  'Black',     'Black',     NULL, NULL, 'DX2-B',     'DX2-B',     645, 0, 3, 2, 3, 636, -1, 4, 1, 1, 1, 2, 5, 2, 'Black plate, black caps'),
  (6452,  'Blue',      'Blue',      NULL, NULL, 'DX2-L',     'DX2-L',     645, 0, 3, 2, 3, 636, 0,  4, 6301, 6301, 4, 5, 5, 2, 'Blue plate, grey caps'),
  (6453,  'White',     'White',     NULL, NULL, 'DX2-W',     'DX2-W',     645, 0, 3, 2, 3, 636, 0,  4, 2, 2, 2, 5, 5, 2, 'White plate, white caps'),
  (6461,  'Black',     'Black',     NULL, NULL, 'DX11-B',    'DX11-B',    646, 0, 3, 2, 3, 636, -1, 4, 1, 1, 1, 2, 5, 2, 'Black plate, black caps'),
  (6462,  'Blue',      'Blue',      NULL, NULL, 'DX11-L',    'DX11-L',    646, 0, 3, 2, 3, 636, 0,  4, 6301, 6301, 4, 5, 5, 2, 'Blue plate, grey caps'),
  (6463,  'White',     'White',     NULL, NULL, 'DX11-W',    'DX11-W',    646, 0, 3, 2, 3, 636, 0,  4, 2, 2, 2, 5, 5, 2, 'White plate, white caps'),
  (6464,  'White Trim', 'White Trim', NULL, NULL, 'DORNIX-30-W', 'DORNIX-30-W', 646, 0, 3, 2, 3, 636, 0, 4, 2, 2, 2, 5, 5, 2, 'White plate without a slider');

-- Areas: (group, number, tab order, top, bottom), measured down from the plate's top.
CREATE TEMP TABLE "WallBoxAreas" ("GroupId" INTEGER, "Number" INTEGER, "TabOrder" INTEGER, "Top" INTEGER, "Bottom" INTEGER);
INSERT INTO "WallBoxAreas" VALUES
  (630, 1, 1, 600, 1100), (630, 2, -1, 1250, 1350), (630, 3, 2, 1550, 2150), (630, 4, 3, 2400, 3000),
  (630, 5, 4, 1550, 2150), (630, 6, 5, 2400, 3000),
  (631, 1, 1, 600, 1200), (631, 2, 2, 1450, 2050), (631, 3, 3, 600, 1200), (631, 4, 4, 1450, 2050),
  (631, 5, -1, 2300, 2400),
  (632, 1, 1, 700, 1500), (632, 2, 2, 700, 1500), (632, 3, -1, 1800, 1900),
  (633, 1, 1, 500, 950), (633, 2, 2, 1150, 1600), (633, 3, 3, 1800, 2250), (633, 4, 4, 500, 950),
  (633, 5, 5, 1150, 1600), (633, 6, 6, 1800, 2250), (633, 7, -1, 2500, 2600),
  (634, 1, 1, 500, 1000), (634, 2, 2, 1250, 1750), (634, 3, 3, 2000, 2500), (634, 4, -1, 2800, 2900),
  (635, 1, 1, 700, 1400), (635, 2, 2, 1650, 2350), (635, 3, -1, 2650, 2750);

INSERT INTO "Buttons"
  ("ButtonId", "ButtonGroupId", "PanelButtonNumber", "TabOrder", "XTopLeft", "YTopLeft", "XBottomRight", "YBottomRight",
   "CutPathLeft", "CutPathTop", "CutPathRight", "CutPathBottom",
   "ButtonNameInReport", "ArialFontHeightMM", "TalvorinFontHeightMM", "LineHeightIN")
SELECT a."Number", a."GroupId", a."Number", a."TabOrder", 450, -a."Top", 2300, -a."Bottom", 450, -a."Top", 2300, -a."Bottom",
       'Button ' || a."Number", 3.0, 3.5, 0.15
FROM "WallBoxAreas" a;

DROP TABLE "WallBoxAreas";

-- The drawn faceplates' four caps, 500 to 2100 across a 2600 by 4200 plate.
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 3)
INSERT INTO "Buttons"
  ("ButtonId", "ButtonGroupId", "PanelButtonNumber", "TabOrder", "XTopLeft", "YTopLeft", "XBottomRight", "YBottomRight",
   "CutPathLeft", "CutPathTop", "CutPathRight", "CutPathBottom",
   "ButtonNameInReport", "ArialFontHeightMM", "TalvorinFontHeightMM", "LineHeightIN")
SELECT 1 + n.i, 636, 1 + n.i, 1 + n.i, 500, -(400 + 700 * n.i), 2100, -(850 + 700 * n.i),
       500, -(400 + 700 * n.i), 2100, -(850 + 700 * n.i), 'Button ' || (1 + n.i), 3.0, 3.5, 0.15
FROM n;

-- DORNIX-2's output cues name the run mode; one names both modes.
INSERT INTO "NewProgrammableButtons"
  ("PanelName", "InputCue", "OutputCue", "ButtonNumber", "LocalLogic", "ButtonModelExclusions", "ButtonName", "DefaultButtonModel", "PanelId")
VALUES
  ('DORNIX-2', 'Press', 'LOAD1 RUN', 1, 0, '', 'Load 1', 0, 645),
  ('DORNIX-2', 'Press', 'LOAD2 RUN', 2, 0, '', 'Load 2', 0, 645),
  ('DORNIX-2', 'Press', 'SCENE RUNSET', 3, 0, '', 'Scene', 0, 645),
  ('DORNIX-2', 'Press', 'OFF', 4, 0, '', 'Off', 0, 645);
