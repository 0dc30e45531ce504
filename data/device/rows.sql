-- Sample rows of the device database.

INSERT INTO "Dovizero Definitions"
  ("Panel_Name", "New_Panel_Name", "ClassID", "CombinableSpacesAllowed", "AllowedCombinableButtons",
   "AllowedEngravableText", "Panel ID", "Release", "IsDiscontinued", "IsEngravable", "BezelFinishGroupId",
   "Description", "PanelWidth", "PanelHeight", "HasGroupTitle", "HasPanelLayout", "TemplateName")
VALUES
  ('KORVAN-1',  'KORVAN-1 Touch',  99,  '1,2,3', 'All', 'All', 101, -1, 0, -1, 10, 'Touch panel with engraved bezel text', 5200, 4100, 0, 0, NULL),
  ('BEXOL-7',   'BEXOL-7 Keypad',  5,   '1,2,3', 'All', 'All', 5,   -1, 0, -1, 20, 'Configurable six-button keypad',       2750, 4500, 0, 0, NULL),
  ('VISTREL-1', 'VISTREL-1 Caps',  20,  '1,2,3', 'All', 'All', 20,  -1, 0, -1, 30, 'Keypad with coloured caps',            2750, 4500, 0, 0, NULL),
  ('PAPER-72',  'PAPER-72 Insert', 72,  '1,2,3', 'All', 'All', 72,  -1, 0, -1, 40, 'Paper insert with group titles',       6000, 3000, -1, 0, NULL),
  ('COMBO-100', 'COMBO-100 Combi', 100, '1,2',   '9',   'All', 100, -1, 0, -1, 50, 'Panel with combinable buttons',        3000, 4500, 0, -1, NULL),
  ('HULVAN-7',  'HULVAN-7',        15,  '1,2,3', 'All', 'All', 15,  -1, -1, 0, 60, 'Discontinued wall box',                2750, 4500, 0, 0, NULL),
  -- New layouts of this model start from the hotel layout in the templates folder.
  ('KORVAN-1H', 'KORVAN-1 Hotel', 99,  '1,2,3', 'All', 'All', 102, -1, 0, -1, 10, 'Touch panel, hotel lobby layout',      5200, 4100, 0, 0, 'KorvanHotel.egr');

INSERT INTO "ColorGroups" ("ColorGroupId", "ColorGroupName") VALUES
  (1, 'Bezel Colors'), (2, 'Cap Colors'), (3, 'Text Colors');

INSERT INTO "Colors" ("ColorId", "ColorGroupId", "Red", "Green", "Blue", "Name", "Transparent") VALUES
  (1, 1, 0, 0, 0, 'Black', 0),
  (2, 1, 255, 255, 255, 'White', 0),
  (3, 2, 239, 222, 205, 'Almond', 0),
  (4, 2, 128, 128, 128, 'Grey', 0),
  (5, 3, 0, 0, 0, 'Black Text', 0),
  (6, 3, 200, 16, 46, 'Red Text', 0),
  (7, 2, 255, 255, 255, 'Clear', -1),
  (6100, 3, 255, 255, 255, 'White Text', 0);

INSERT INTO "BezelFinishes"
  ("BezelFinishId", "BezelFinishName", "New BezelFinishName", "BezelImageFileName", "BezelPrintImageFileName",
   "ModelId", "New ModelId", "BezelFinishGroupId", "InlayColorGroupId", "BezelTextColorGroupId",
   "ButtonCapColorGroupId", "TextCapColorGroupId", "ButtonGroupId", "IsDefault", "NumButtons",
   "BezelColorId", "InlayColorId", "CapColorId", "TextColorId", "PrintTextColorId", "AreaColorId",
   "Display Description")
VALUES
  (1001, 'Black',  'Black Smooth',  'korvan1-black.png', 'korvan1-black-print.png', 'KV1-B', 'KV1-B2', 10, 1, 3, 2, 3, 10, -1, 6, 1, 1, 3, 5, 5, 2, 'Black smooth bezel'),
  (1002, 'White',  'White Smooth',  'korvan1-white.png', 'korvan1-white-print.png', 'KV1-W', 'KV1-W2', 10, 1, 3, 2, 3, 10, 0,  6, 2, 2, 4, 6, 5, 2, 'White smooth bezel'),
  (2001, 'Almond', 'Almond Matte',  NULL, NULL, 'BX7-A', 'BX7-A2', 20, 0, 3, 2, 3, 20, -1, 6, 3, 0, 3, 5, 5, 2, 'Almond keypad'),
  (3001, 'Grey',   'Grey Matte',    NULL, NULL, 'VS1-G', 'VS1-G2', 30, 0, 3, 2, 3, 30, -1, 4, 4, 0, 4, 5, 5, 2, 'Grey coloured-cap keypad');

-- Button grids: two columns of three caps for group 10, one column of six for group 20.
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 6)
INSERT INTO "Buttons"
  ("ButtonId", "ButtonGroupId", "PanelButtonNumber", "TabOrder", "XTopLeft", "YTopLeft", "XBottomRight", "YBottomRight",
   "CapLeft", "CapTop", "CapRight", "CapBottom", "CutPathLeft", "CutPathTop", "CutPathRight", "CutPathBottom",
   "ButtonNameInReport", "ArialFontHeightMM", "TalvorinFontHeightMM", "LineHeightIN")
SELECT 100 + i, 10, i, i,
       600 + ((i - 1) % 2) * 2100, -(700 + ((i - 1) / 2) * 1000),
       2500 + ((i - 1) % 2) * 2100, -(1500 + ((i - 1) / 2) * 1000),
       600 + ((i - 1) % 2) * 2100, -(700 + ((i - 1) / 2) * 1000),
       2500 + ((i - 1) % 2) * 2100, -(1500 + ((i - 1) / 2) * 1000),
       620 + ((i - 1) % 2) * 2100, -(720 + ((i - 1) / 2) * 1000),
       2480 + ((i - 1) % 2) * 2100, -(1480 + ((i - 1) / 2) * 1000),
       'Button ' || i, 3.0, 3.5, 0.15
FROM n;

WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 6)
INSERT INTO "Buttons"
  ("ButtonId", "ButtonGroupId", "PanelButtonNumber", "TabOrder", "XTopLeft", "YTopLeft", "XBottomRight", "YBottomRight",
   "ButtonNameInReport", "ButtonType", "ShinglePos", "IsSpacer")
SELECT 200 + i, 20, i, i, 400, -(400 + (i - 1) * 600), 2350, -(900 + (i - 1) * 600),
       'Position ' || i, 1, 1, CASE WHEN i = 6 THEN -1 ELSE 0 END
FROM n;

INSERT INTO "NewProgrammableButtons"
  ("PanelName", "InputCue", "OutputCue", "ButtonNumber", "LocalLogic", "ButtonModelExclusions", "ButtonName", "DefaultButtonModel", "PanelId")
VALUES
  ('KORVAN-1', 'Press', 'LED', 1, -1, '', 'Button 1', 3, 101),
  ('KORVAN-1', 'Press', 'LED', 2, 0, '', 'Button 2', 3, 101),
  ('BEXOL-7', 'Press', '', 1, 0, '', 'Position 1', 1, 5);

-- Further models: one discontinued but engravable, one with the definition flags set.
INSERT INTO "Dovizero Definitions"
  ("Panel_Name", "New_Panel_Name", "ClassID", "CombinableSpacesAllowed", "AllowedCombinableButtons",
   "AllowedEngravableText", "Panel ID", "Release", "IsDiscontinued", "IsEngravable", "BezelFinishGroupId",
   "Description", "PanelWidth", "PanelHeight", "TemplateName",
   "IsProgrammableOnly", "CanExcludeAreas", "HasIndividualPhysicalButtons")
VALUES
  ('QUAVIN-3', 'QUAVIN-3 Classic', 28, '1,2,3', 'All', 'All', 3,  -1, -1, -1, 80, 'Discontinued three-button keypad', 1800, 4500, NULL, 0, 0, -1),
  ('MERIN-11', 'MERIN-11 Touch',   43, '1,2,3', 'All', 'All', 31, -1, 0,  -1, 70, 'Programmable touch bezel', 4000, 2600, NULL, -1, -1, 0);

-- Finishes beside the first ones: a sideways keypad, an engrave-on-bezel-only cap
-- finish, a paper-cut insert (its pictures, drawn over its areas, show and print the
-- insert's edge and cut lines, as its class names no picture of the program's for it),
-- blank and engraved pairs of the combinable panel, a group whose finishes are all
-- discontinued.
INSERT INTO "BezelFinishes"
  ("BezelFinishId", "BezelFinishName", "New BezelFinishName", "BezelImageFileName", "BezelPrintImageFileName",
   "ModelId", "New ModelId", "BezelFinishGroupId", "InlayColorGroupId", "BezelTextColorGroupId",
   "ButtonCapColorGroupId", "TextCapColorGroupId", "ButtonGroupId", "IsDefault", "NumButtons",
   "BezelColorId", "InlayColorId", "CapColorId", "TextColorId", "PrintTextColorId", "AreaColorId",
   "Display Description", "IsEngraveLabel", "IsSideway", "IsEngraveOnBezelOnly", "IsPaperCut", "IsDiscontinued")
VALUES
  (2002, 'Almond Side', 'Almond Sideways', NULL, NULL, 'BX7-AS', 'BX7-AS2', 20, 0, 3, 2, 3, 20, 0, 6, 3, 3, 3, 5, 5, 2, 'Almond keypad, mounted sideways', 0, -1, 0, 0, 0),
  (3002, 'Grey Bezel', 'Grey Bezel Text', NULL, NULL, 'VS1-GB', 'VS1-GB2', 30, 0, 3, 2, 3, 30, 0, 4, 4, 4, 4, 5, 5, 2, 'Text on the bezel only', -1, 0, -1, 0, 0),
  (4001, 'Paper', 'Paper Insert', 'paper72.emf', 'paper72-print.emf', 'PI72 (Paper)', 'PI72-N (Paper)', 40, 0, 3, 2, 3, 40, -1, 12, 2, 2, 2, 5, 6, 2, 'Paper insert, cut to size', 0, 0, 0, -1, 0),
  -- The colour stands in the combinable panel's model ids before the "(", so that typing
  -- on a blank finish takes the engraved one of the same colour.
  (5001, 'White Blank', 'White Blank', 'combo100-white.png', 'combo100-white-print.png', 'CB100 WH BLANK (WH)', 'CB100-N WH BLANK (WH)', 50, 0, 3, 2, 3, 50, -1, 9, 2, 2, 4, 5, 5, 2, 'White, no text', 0, 0, 0, 0, 0),
  (5002, 'White Engraved', 'White Engraved', 'combo100-white-engraved.png', 'combo100-white-engraved-print.png', 'CB100 WH ENGRAVED (WH)', 'CB100-N WH ENGRAVED (WH)', 50, 0, 3, 2, 3, 50, 0, 9, 2, 2, 4, 5, 5, 2, 'White, engraved', 0, 0, 0, 0, 0),
  (5003, 'Black Engraved', 'Black Engraved', 'combo100-black-engraved.png', 'combo100-black-engraved-print.png', 'CB100 BK ENGRAVED (BK)', 'CB100-N BK ENGRAVED (BK)', 50, 0, 3, 2, 3, 50, 0, 9, 1, 1, 3, 6, 5, 2, 'Black, engraved', 0, 0, 0, 0, 0),
  (5004, 'Black Blank', 'Black Blank', 'combo100-black.png', 'combo100-black-print.png', 'CB100 BK BLANK (BK)', 'CB100-N BK BLANK (BK)', 50, 0, 3, 2, 3, 50, 0, 9, 1, 1, 3, 6, 5, 2, 'Black, no text', 0, 0, 0, 0, 0),
  (6001, 'Ivory', 'Ivory', NULL, NULL, 'HV7-I', 'HV7-I2', 60, 0, 3, 2, 3, 20, -1, 6, 2, 2, 3, 5, 5, 2, 'Ivory wall box', 0, 0, 0, 0, -1),
  (6002, 'Bronze', 'Bronze', NULL, NULL, 'HV7-Z', 'HV7-Z2', 60, 0, 3, 2, 3, 20, 0, 6, 1, 1, 4, 6, 5, 2, 'Bronze wall box', 0, 0, 0, 0, -1),
  (7001, 'Glass', 'Glass Black', NULL, NULL, 'MR11-G', 'MR11-G2', 70, 0, 3, 2, 3, 243, -1, 36, 1, 1, 3, 5, 5, 2, 'Black glass', 0, 0, 0, 0, 0),
  (8001, 'Classic', 'Classic', NULL, NULL, 'QV3-C', 'QV3-C2', 80, 0, 3, 2, 3, 20, -1, 3, 3, 3, 3, 5, 5, 2, 'Classic keypad', 0, 0, 0, 0, 0);

-- The combinable panel: a grid of two columns and four rows, ids 501 to 508, with the
-- text sizes and line pitch of the touch panel's keys.
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 8)
INSERT INTO "Buttons"
  ("ButtonId", "ButtonGroupId", "PanelButtonNumber", "TabOrder", "XTopLeft", "YTopLeft", "XBottomRight", "YBottomRight",
   "CapLeft", "CapTop", "CapRight", "CapBottom", "ButtonNameInReport", "CombineGroupId",
   "ArialFontHeightMM", "TalvorinFontHeightMM", "LineHeightIN")
SELECT 500 + i, 50, i, i,
       300 + ((i - 1) % 2) * 1300, -(300 + ((i - 1) / 2) * 1000),
       1400 + ((i - 1) % 2) * 1300, -(1100 + ((i - 1) / 2) * 1000),
       300 + ((i - 1) % 2) * 1300, -(300 + ((i - 1) / 2) * 1000),
       1400 + ((i - 1) % 2) * 1300, -(1100 + ((i - 1) / 2) * 1000),
       'Key ' || i, (i + 1) / 2, 3.0, 3.5, 0.15
FROM n;

-- Each pair of keys in a row may combine into one wide key; the first of a pair shows.
-- Only the top pair has its wide key, 509 (the one combined key number the model
-- allows), which hides while its two keys show.
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 8)
INSERT INTO "CombinableButtonsVisibility"
  ("VisibleButtonAreaId", "SpacesTaken", "NonVisibleButtonAreaId", "CombinableWithButtonAreaId",
   "InitiallyVisible", "CanSplit", "SplitIntoButtonAreaId", "CanUnsplit", "UnsplitIntoButtonAreaId")
SELECT 500 + i, 1, CASE WHEN i <= 2 THEN '509' ELSE '' END, CAST(CASE WHEN i % 2 = 1 THEN 501 + i ELSE 499 + i END AS TEXT),
       -1, 0, '', 0, -1
FROM n;

INSERT INTO "CombinableButtonsVisibility"
  ("VisibleButtonAreaId", "SpacesTaken", "NonVisibleButtonAreaId", "CombinableWithButtonAreaId",
   "InitiallyVisible", "CanSplit", "SplitIntoButtonAreaId", "CanUnsplit", "UnsplitIntoButtonAreaId")
VALUES (509, 2, '501,502', '', 0, -1, '501,502', 0, -1);

INSERT INTO "ButtonLayout"
  ("ButtonLayoutId", "BezelFinishId", "LayoutId", "LayoutOrder", "LayoutConfiguration",
   "ThumbnailLayoutImageFileName", "LayoutImageFileName", "LayoutPrintImageFileName",
   "LayoutImageWidth", "LayoutImageHeight", "LayoutImageTop", "LayoutImageLeft", "LayoutButtonIdVisible", "IsDefault")
VALUES
  (1, 5001, 1, 2, 8, 'combo100-8-thumb.png', 'combo100-8.png', 'combo100-8-print.png', 3000, 4500, 0, 0, '501,502,503,504,505,506,507,508', -1),
  (2, 5001, 2, 1, 6, 'combo100-6-thumb.png', 'combo100-6.png', 'combo100-6-print.png', 3000, 4500, 0, 0, '509,503,504,505,506,507,508', 0),
  (3, 5002, 1, 1, 8, 'combo100-8-thumb.png', 'combo100-8.png', 'combo100-8-print.png', 3000, 4500, 0, 0, '501,502,503,504,505,506,507,508', -1);

INSERT INTO "PanelPartData"
  ("PartId", "ButtonLayoutId", "PartNumber", "PartCount", "PartDescription", "AreaIds", "IsAreaGrouped", "PartModelName")
VALUES
  (1, 1, 'CB-KEY-1', 8, 'Single key', '501,502,503,504,505,506,507,508', 0, 'CB-K1'),
  (2, 2, 'CB-KEY-1', 6, 'Single key', '503,504,505,506,507,508', 0, 'CB-K1'),
  (3, 2, 'CB-KEY-2', 1, 'Double key', '509', -1, 'CB-K2');

-- Every finish draws and orders each key as its part while the key shows: the eight
-- single keys and the wide key, which stands for itself alone and is drawn a little
-- beyond its area, over the edges of the two keys it covers. The wide key is stored
-- first, out of drawing order, so that reading by ZOrder shows.
INSERT INTO "BezelPartAreaImages"
  ("PartImageId", "BezelFinishId", "PartNumber", "PartModelName", "PartDescription", "SingleAreaId",
   "PartImageFileName", "PrintPartImageFileName", "PartImageLeft", "PartImageTop", "PartImageWidth", "PartImageHeight",
   "LayoutRepresentation", "GroupedAreaId", "IsAreaGrouped", "ZOrder")
SELECT f."BezelFinishId" * 10, f."BezelFinishId", 'CB-KEY-2', 'CB-K2', 'Double key', 509, 'combo100-key2.png',
       'combo100-key2-print.png', 290, 290, 2420, 820, 'wide', '', 0, 3
FROM "BezelFinishes" f WHERE f."BezelFinishGroupId" = 50;

WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 8)
INSERT INTO "BezelPartAreaImages"
  ("PartImageId", "BezelFinishId", "PartNumber", "PartModelName", "PartDescription", "SingleAreaId",
   "PartImageFileName", "PrintPartImageFileName", "PartImageLeft", "PartImageTop", "PartImageWidth", "PartImageHeight",
   "LayoutRepresentation", "GroupedAreaId", "IsAreaGrouped", "ZOrder")
SELECT f."BezelFinishId" * 10 + n.i, f."BezelFinishId", 'CB-KEY-1', 'CB-K1', 'Single key', 500 + n.i,
       'combo100-key1.png', 'combo100-key1-print.png', 300 + ((n.i - 1) % 2) * 1300, 300 + ((n.i - 1) / 2) * 1000,
       1100, 800, 'single', '', 0, 1
FROM "BezelFinishes" f JOIN n WHERE f."BezelFinishGroupId" = 50;

INSERT INTO "PanelButtonLayoutControlSettings"
  ("PanelId", "Placement", "Left", "Top", "Width", "Height", "ColumnCount", "PanelLayoutWidth", "PanelLayoutHeight",
   "PanelLayoutHorizontalPadding", "PanelLayoutVerticalPadding", "ForcePanelHeight", "ForcePanelWidth",
   "ForcePanelLocation", "PanelLayoutInnerMargin", "PanelLayoutSelectedBackgroundColor", "LabelText", "LabelFontHeight")
VALUES (100, 'Bottom', 0, 4600, 3000, 900, 2, 600, 900, 40, 20, 0, -1, 0, 10, '200,220,255', 'Layouts', 90);

-- The drawing images, the touch panel's stored out of drawing order; the combinable
-- panel's are the ones drawn, as only that class draws them.
INSERT INTO "BezelDrawingImages"
  ("DrawingImageId", "BezelFinishId", "ImageFileName", "PrintImageFileName", "Left", "Top", "Width", "Height", "ZOrder", "DrawOnScreen", "DrawOnPrint")
VALUES
  (1, 1001, 'korvan1-logo.png', 'korvan1-logo-print.png', 2100, 3700, 1000, 250, 2, -1, 0),
  (2, 1001, 'korvan1-sensor.png', 'korvan1-sensor-print.png', 2450, 300, 300, 150, 1, -1, -1);

-- Every finish of the combinable panel carries its badge.
INSERT INTO "BezelDrawingImages"
  ("DrawingImageId", "BezelFinishId", "ImageFileName", "PrintImageFileName", "Left", "Top", "Width", "Height", "ZOrder", "DrawOnScreen", "DrawOnPrint")
SELECT f."BezelFinishId", f."BezelFinishId", 'combo100-badge.png', 'combo100-badge-print.png', 1000, 4250, 1000, 200, 1, -1, -1
FROM "BezelFinishes" f WHERE f."BezelFinishGroupId" = 50;

INSERT INTO "PanelFontUsage" ("PanelId", "Arial", "TalvorinTransport", "TalvorinTransportOutline") VALUES
  (101, -1, 0, -1);

INSERT INTO "PanelPrintOptions" ("PanelId", "IsLandscape", "ForceOrientation", "FirstLineOrderInfoBlockTop") VALUES
  (72, -1, 0, 40);

INSERT INTO "OrbelBezelExtraData"
  ("ID", "New BezeFinishName", "BezelFinishId", "SingleButtonID", "DoubleButtonID", "TripleButtonID",
   "SingleSpaceID", "DoubleSpaceID", "TripleSpaceID")
VALUES (1, 'Almond Matte', 2001, 'BX7-S', 'BX7-D', 'BX7-T', 'BX7-SS', 'BX7-DS', 'BX7-TS');

INSERT INTO "Engraveable Label"
  ("New BezelFinishName", "New ModelId", "BezelFinishId", "BezelFinishGroupId", "ButtonGroupId",
   "LabelWidth", "LabelHeight", "Button Num")
VALUES ('Grey Bezel Text', 'VS1-GB2', 3002, 30, 30, 1.75, 0.5, '1,2');

-- The releases that changed what the program reads; the last is the installed one.
INSERT INTO "Database Versions" ("Version ID", "Database Version", "Current Release") VALUES
  (12, '2.007.002', 0),
  (18, '3.000.000', 0),
  (31, '4.004.000', 0),
  (74, '19.0.5.3', 0),
  (75, '20.00.000', -1);

-- A button group to set layouts up from: default faces and texts to take or to leave,
-- text areas of the second kind shown or not at first, and rows numbering buttons that
-- a panel of 452 areas does not have (0 and 453).
INSERT INTO "Buttons"
  ("ButtonId", "ButtonGroupId", "PanelButtonNumber", "TabOrder", "XTopLeft", "YTopLeft", "XBottomRight", "YBottomRight",
   "CutPathLeft", "CutPathTop", "CutPathRight", "CutPathBottom", "ButtonNameInReport", "InitiallyVisible",
   "IsEnlargable", "EnlargeTo", "JustificationHorz", "JustificationVert",
   "DefaultFontOne", "DefaultFieldOne", "DefaultFontTwo", "DefaultFieldTwo")
VALUES
  (901, 90, 1, 1, 300, -300, 1300, -900, 320, -320, 1280, -880, 'Set-up 1', -1, 0, 0, 0, 0, 'ARIAL', 'Up', 'Tahoma', 'Down'),
  (902, 90, 2, 2, 1500, -300, 2500, -900, 1520, -320, 2480, -880, 'Set-up 2', -1, 0, 0, 2, 8, 'Talvorin Transport Outline', 'A', '', 'Unused'),
  (903, 90, 3, 3, 300, -1100, 1300, -1700, 320, -1120, 1280, -1680, 'Set-up 3', -1, -1, 1, 1, 4, NULL, NULL, NULL, NULL),
  (904, 90, 0, 4, 300, -1900, 1300, -2500, 0, 0, 0, 0, 'No such button', -1, 0, 0, 1, 4, 'Arial', 'Zero', NULL, NULL),
  (949, 90, 450, 5, 300, -2700, 2500, -2900, 0, 0, 0, 0, 'Label 450', 0, 0, 0, 1, 4, NULL, NULL, NULL, NULL),
  (950, 90, 451, 6, 300, -3000, 2500, -3200, 0, 0, 0, 0, 'Label 451', 0, 0, 0, 1, 4, NULL, NULL, NULL, NULL),
  (951, 90, 452, 7, 300, -3300, 2500, -3500, 0, 0, 0, 0, 'Label 452', -1, 0, 0, 1, 4, NULL, NULL, NULL, NULL),
  (952, 90, 453, 8, 300, -3600, 2500, -3800, 0, 0, 0, 0, 'No such label', -1, 0, 0, 1, 4, 'Arial', 'Past', NULL, NULL);

-- Programmable cues of the set-up panel (id 90): 0 and 453 name no button of it; 400
-- does, unless the model moves the numbers up by 90.
INSERT INTO "NewProgrammableButtons"
  ("PanelName", "InputCue", "OutputCue", "ButtonNumber", "LocalLogic", "ButtonModelExclusions", "ButtonName", "DefaultButtonModel", "PanelId")
VALUES
  ('SET-UP', 'In 0', 'Out 0', 0, 0, '', 'None', 1, 90),
  ('SET-UP', 'In 4', 'Out 4', 4, -1, '2,3', 'Four', 2, 90),
  ('SET-UP', 'In 5', 'Out 5', 5, 0, '', 'Five', 1, 90),
  ('SET-UP', 'In 6', 'Out 6', 6, 0, '', 'Six', 1, 90),
  ('SET-UP', 'In 400', 'Out 400', 400, 0, '', 'Four hundred', 1, 90),
  ('SET-UP', 'In 453', 'Out 453', 453, 0, '', 'Past', 1, 90);
