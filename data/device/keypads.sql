-- The fixed keypads: models, finishes and button grids. Each keypad's caps stand on the
-- grid its picture draws (virevevo/models/keypads/KeypadCapGrids.h).

INSERT INTO "Dovizero Definitions"
  ("Panel_Name", "New_Panel_Name", "ClassID", "CombinableSpacesAllowed", "AllowedCombinableButtons",
   "AllowedEngravableText", "Panel ID", "Release", "IsDiscontinued", "IsEngravable", "BezelFinishGroupId",
   "Description", "PanelWidth", "PanelHeight", "CanExcludeAreas")
VALUES
  ('BEXOL-1',  'BEXOL-1 Keypad',   7,  '', 'All', 'All', 7,  -1, 0, -1, 107, 'Ten-button keypad with two label windows', 1750, 4500, 0),
  ('BEXOL-2',  'BEXOL-2 Keypad',   8,  '', 'All', 'All', 8,  -1, 0, -1, 108, 'Six-button keypad',                        1750, 2500, 0),
  ('BEXOL-3',  'BEXOL-3 Keypad',   9,  '', 'All', 'All', 9,  -1, 0, -1, 109, 'Four long and four small caps',            1750, 3250, 0),
  ('BEXOL-4',  'BEXOL-4 Keypad',   10, '', 'All', 'All', 10, -1, 0, -1, 110, 'Twelve-button scene keypad',               1750, 4500, 0),
  ('BEXOL-5',  'BEXOL-5 Numeric',  11, '', 'All', 'All', 11, -1, 0, -1, 111, 'Numeric entry keypad',                     1750, 4500, 0),
  ('HULVAN-1', 'HULVAN-1 Keypad',  32, '', 'All', 'All', 32, -1, 0, -1, 132, 'Six-button keypad with side indicators',   1750, 4500, 0),
  ('OPPAL-1',  'OPPAL-1 Keypad',   59, '', 'All', 'All', 59, -1, 0, -1, 159, 'Sixteen-button keypad',                    4100, 3300, 0),
  ('BEXOL-6',  'BEXOL-6 Keypad',   4,  '', 'All', 'All', 4,  -1, 0, -1, 104, 'Thirty-two-button keypad',                 2950, 4100, 0),
  ('ZOLVAR-1', 'ZOLVAR-1 Handheld', 30, '', 'All', 'All', 30, -1, 0, -1, 130, 'Handheld keypad, ten keys in two sets',  1600, 3600, -1),
  ('HULVAN-9', 'HULVAN-9 Keypad',  12, '', 'All', 'All', 520, -1, 0, -1, 520, 'Ten long caps, each splits into two small caps', 1750, 5100, 0);

INSERT INTO "BezelFinishes"
  ("BezelFinishId", "BezelFinishName", "New BezelFinishName", "BezelImageFileName", "BezelPrintImageFileName",
   "ModelId", "New ModelId", "BezelFinishGroupId", "InlayColorGroupId", "BezelTextColorGroupId",
   "ButtonCapColorGroupId", "TextCapColorGroupId", "ButtonGroupId", "IsDefault", "NumButtons",
   "BezelColorId", "InlayColorId", "CapColorId", "TextColorId", "PrintTextColorId", "AreaColorId",
   "Display Description")
VALUES
  (7101, 'Black',    'Black',    NULL, NULL, 'BX1-B', 'BX1-B', 107, 0, 3, 2, 3, 107, -1, 12, 1, 2, 4, 5, 5, 2, 'Black keypad, grey caps, white labels'),
  (7201, 'Almond',   'Almond',   NULL, NULL, 'BX2-A', 'BX2-A', 108, 0, 3, 2, 3, 108, -1, 6,  2, 2, 3, 5, 5, 2, 'Almond keypad'),
  (7301, 'Grey',     'Grey',     NULL, NULL, 'LONG CAP (4)/ SMALL CAP (4)', 'LONG CAP (4)/ SMALL CAP (4)',
   109, 0, 3, 2, 3, 109, -1, 8, 1, 1, 3, 5, 5, 2, 'Grey keypad, almond caps'),
  (7401, 'Black',    'Black',    NULL, NULL, 'BX4-B', 'BX4-B', 110, 0, 3, 2, 3, 110, -1, 12, 1, 1, 4, 5, 5, 2, 'Black scene keypad'),
  (7501, 'Black',    'Black',    NULL, NULL, 'BX5-B', 'BX5-B', 111, 0, 3, 2, 3, 111, -1, 12, 1, 1, 3, 5, 5, 2, 'Black numeric keypad'),
  (7601, 'Bronze',   'Bronze',   NULL, NULL, 'HV1-Z', 'HV1-Z', 132, 0, 3, 2, 3, 132, -1, 6,  1, 1, 3, 5, 5, 2, 'Bronze keypad'),
  (7701, 'Ivory',    'Ivory',    NULL, NULL, 'OP1-I', 'OP1-I', 159, 0, 3, 2, 3, 159, -1, 16, 2, 2, 4, 5, 5, 2, 'Ivory keypad'),
  (7801, 'Slate',    'Slate',    NULL, NULL, 'BX6-S', 'BX6-S', 104, 0, 3, 2, 3, 104, -1, 32, 1, 1, 4, 5, 5, 2, 'Slate keypad'),
  (7901, 'White',    'White',    NULL, NULL, 'ZV1-W KEYS', 'ZV1-W KEYS', 130, 0, 3, 2, 3, 130, -1, 10, 2, 2, 4, 5, 5, 2, 'White handheld'),
  (7902, 'Black',    'Black',    NULL, NULL, 'ZV1-B KEYS', 'ZV1-B KEYS', 130, 0, 3, 2, 3, 130, 0,  10, 1, 1, 4, 6, 5, 2, 'Black handheld'),
  (7903, 'Graphite', 'Graphite', 'zolvar1-graphite.emf', 'zolvar1-graphite-print.emf', 'ZV1-G KEYS', 'ZV1-G KEYS',
   130, 0, 3, 2, 3, 130, 0, 10, 1, 1, 4, 6, 5, 2, 'Graphite handheld, drawn face'),
  -- HULVAN-9's finish id stays below 32768: a layout file keeps it as a 16-bit integer.
  (5201,  'Black',   'Black',    NULL, NULL, 'LONGCAP-9 (10)/ SMALLCAP-9 (20)', 'LONGCAP-9 (10)/ SMALLCAP-9 (20)',
   520, 0, 3, 2, 3, 520, -1, 32, 1, 1, 3, 5, 5, 2, 'Black keypad, almond caps');

-- Grids of caps: the temporary table "KeypadCaps" is written by the build from the
-- grids the keypad pictures are drawn from (data/device/WriteKeypadCaps.cpp).
-- "ButtonId" is the database's own key, kept below 451 for caps; the label of BEXOL-1's
-- second window is a text area of the second kind.
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 31)
INSERT INTO "Buttons"
  ("ButtonId", "ButtonGroupId", "PanelButtonNumber", "TabOrder", "XTopLeft", "YTopLeft", "XBottomRight", "YBottomRight",
   "ButtonNameInReport", "ArialFontHeightMM", "TalvorinFontHeightMM", "LineHeightIN")
SELECT c."FirstId" + n.i * c."Step", c."GroupId", c."FirstNumber" + n.i * c."Step", c."FirstNumber" + n.i * c."Step",
       c."Left" + (n.i % c."Columns") * c."PitchX", -(c."Top" + (n.i / c."Columns") * c."PitchY"),
       c."Left" + (n.i % c."Columns") * c."PitchX" + c."Width", -(c."Top" + (n.i / c."Columns") * c."PitchY" + c."Height"),
       'Button ' || (c."FirstNumber" + n.i * c."Step"), 3.0, 3.5, 0.15
FROM "KeypadCaps" c JOIN n ON n.i < c."Count";

-- BEXOL-1's last two places are label windows, not caps; the second takes two lines.
UPDATE "Buttons" SET "IsButton" = 0, "MaxTextLines" = 1, "ButtonNameInReport" = 'Label 1'
  WHERE "ButtonGroupId" = 107 AND "ButtonId" = 11;
UPDATE "Buttons" SET "IsButton" = 0, "ButtonId" = 451, "ButtonNameInReport" = 'Label 2'
  WHERE "ButtonGroupId" = 107 AND "ButtonId" = 12;

-- HULVAN-9 starts with its long caps shown, but for its third position, which shows
-- its two small caps; its areas 31 and 32 are text areas of one line.
UPDATE "Buttons" SET "InitiallyVisible" = CASE WHEN "PanelButtonNumber" % 3 = 1 THEN -1 ELSE 0 END
  WHERE "ButtonGroupId" = 520 AND "PanelButtonNumber" <= 30 AND "PanelButtonNumber" NOT BETWEEN 7 AND 9;
UPDATE "Buttons" SET "InitiallyVisible" = CASE WHEN "PanelButtonNumber" % 3 = 1 THEN 0 ELSE -1 END
  WHERE "ButtonGroupId" = 520 AND "PanelButtonNumber" BETWEEN 7 AND 9;
UPDATE "Buttons" SET "IsButton" = 0, "MaxTextLines" = 1, "ButtonNameInReport" = 'Label ' || ("PanelButtonNumber" - 30)
  WHERE "ButtonGroupId" = 520 AND "PanelButtonNumber" > 30;

DROP TABLE "KeypadCaps";
