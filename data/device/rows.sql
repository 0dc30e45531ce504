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
  ('COMBO-100', 'COMBO-100 Combi', 100, '1,2',   '1,2', 'All', 100, -1, 0, -1, 50, 'Panel with combinable buttons',        3000, 4500, 0, -1, NULL),
  ('HULVAN-7',  'HULVAN-7',        15,  '1,2,3', 'All', 'All', 15,  -1, -1, 0, 60, 'Discontinued wall box',                2750, 4500, 0, 0, NULL);

INSERT INTO "ColorGroups" ("ColorGroupId", "ColorGroupName") VALUES
  (1, 'Bezel Colors'), (2, 'Cap Colors'), (3, 'Text Colors');

INSERT INTO "Colors" ("ColorId", "ColorGroupId", "Red", "Green", "Blue", "Name", "Transparent") VALUES
  (1, 1, 0, 0, 0, 'Black', 0),
  (2, 1, 255, 255, 255, 'White', 0),
  (3, 2, 239, 222, 205, 'Almond', 0),
  (4, 2, 128, 128, 128, 'Grey', 0),
  (5, 3, 0, 0, 0, 'Black Text', 0),
  (6, 3, 200, 16, 46, 'Red Text', 0),
  (7, 2, 255, 255, 255, 'Clear', -1);

INSERT INTO "BezelFinishes"
  ("BezelFinishId", "BezelFinishName", "New BezelFinishName", "BezelImageFileName", "BezelPrintImageFileName",
   "ModelId", "New ModelId", "BezelFinishGroupId", "InlayColorGroupId", "BezelTextColorGroupId",
   "ButtonCapColorGroupId", "TextCapColorGroupId", "ButtonGroupId", "IsDefault", "NumButtons",
   "BezelColorId", "InlayColorId", "CapColorId", "TextColorId", "PrintTextColorId", "AreaColorId",
   "Display Description")
VALUES
  (1001, 'Black',  'Black Smooth',  'korvan1-black.png', 'korvan1-black-print.png', 'KV1-B', 'KV1-B2', 10, 0, 3, 2, 3, 10, -1, 6, 1, 0, 3, 5, 5, 2, 'Black smooth bezel'),
  (1002, 'White',  'White Smooth',  'korvan1-white.png', 'korvan1-white-print.png', 'KV1-W', 'KV1-W2', 10, 0, 3, 2, 3, 10, 0,  6, 2, 0, 4, 6, 5, 2, 'White smooth bezel'),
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

WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 4)
INSERT INTO "VISTREL2-Buttons"
  ("ButtonId", "ButtonGroupId", "PanelButtonNumber", "TabOrder", "XTopLeft", "YTopLeft", "XBottomRight", "YBottomRight",
   "ButtonNameInReport", "ArialFontHeightMM", "TalvorinFontHeightMM", "LineHeightIN")
SELECT 300 + i, 30, i, i, 400, -(500 + (i - 1) * 900), 2350, -(1300 + (i - 1) * 900),
       'Cap ' || i, 2.5, 3.0, 0.125
FROM n;

INSERT INTO "NewProgrammableButtons"
  ("PanelName", "InputCue", "OutputCue", "ButtonNumber", "LocalLogic", "ButtonModelExclusions", "ButtonName", "DefaultButtonModel", "PanelId")
VALUES
  ('KORVAN-1', 'Press', 'LED', 1, -1, '', 'Button 1', 3, 101),
  ('KORVAN-1', 'Press', 'LED', 2, 0, '', 'Button 2', 3, 101),
  ('BEXOL-7', 'Press', '', 1, 0, '', 'Position 1', 1, 5);
