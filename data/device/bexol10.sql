-- The two-column keypad: two models, finishes in four bezel colours (one without part
-- numbers), and two button groups of the same 22 areas, one showing six single
-- buttons in each column and one three doubles on the left and two triples on the
-- right. The caps stand in the columns its pictures draw
-- (virevevo/models/bexol10/Bexol10Bitmaps.cpp).

INSERT INTO "Dovizero Definitions"
  ("Panel_Name", "New_Panel_Name", "ClassID", "CombinableSpacesAllowed", "AllowedCombinableButtons",
   "AllowedEngravableText", "Panel ID", "Release", "IsDiscontinued", "IsEngravable", "BezelFinishGroupId",
   "Description", "PanelWidth", "PanelHeight", "CanExcludeAreas")
VALUES
  ('BEXOL-10', 'BEXOL-10 Keypad', 14, '', 'All', 'All', 14,  -1, 0, -1, 114, 'Two-column keypad of switchable parts', 2750, 4500, -1),
  ('WEMBOR-2', 'WEMBOR-2 Keypad', 14, '', 'All', 'All', 114, -1, 0, -1, 141, 'Two-column wall keypad',                2750, 4500, -1);

INSERT INTO "Colors" ("ColorId", "ColorGroupId", "Red", "Green", "Blue", "Name", "Transparent") VALUES
  (12, 1, 192, 194, 198, 'Stainless', 0);

-- Whatever its finish, the keypad is printed as the black housing with dark caps: its
-- legends are printed white, so that the dealer can read them on the proof.
INSERT INTO "BezelFinishes"
  ("BezelFinishId", "BezelFinishName", "New BezelFinishName", "BezelImageFileName", "BezelPrintImageFileName",
   "ModelId", "New ModelId", "BezelFinishGroupId", "InlayColorGroupId", "BezelTextColorGroupId",
   "ButtonCapColorGroupId", "TextCapColorGroupId", "ButtonGroupId", "IsDefault", "NumButtons",
   "BezelColorId", "InlayColorId", "CapColorId", "TextColorId", "PrintTextColorId", "AreaColorId",
   "Display Description")
VALUES
  (14001, 'Black',     'Black',     NULL, NULL, 'BX10-B', 'BX10-B', 114, 0, 3, 2, 3, 114, -1, 22, 1,  1, 4, 5, 6100, 2, 'Black keypad, six and six'),
  (14002, 'Almond',    'Almond',    NULL, NULL, 'BX10-A', 'BX10-A', 114, 0, 3, 2, 3, 115, 0,  22, 2,  2, 3, 5, 6100, 2, 'Almond keypad, three and two'),
  (14003, 'Stainless', 'Stainless', NULL, NULL, 'BX10-S', 'BX10-S', 114, 0, 3, 2, 3, 114, 0,  22, 12, 1, 4, 5, 6100, 2, 'Stainless keypad'),
  (14004, 'Bronze',    'Bronze',    NULL, NULL, 'BX10-Z', 'BX10-Z', 114, 0, 3, 2, 3, 114, 0,  22, 5,  1, 3, 5, 6100, 2, 'Bronze keypad, no part numbers'),
  (14101, 'Black',     'Black',     NULL, NULL, 'WB2-B',  'WB2-B',  141, 0, 3, 2, 3, 114, -1, 22, 1,  1, 4, 5, 6100, 2, 'Black wall keypad');

-- The Almond finish's double part number has no blank.
INSERT INTO "OrbelBezelExtraData"
  ("ID", "New BezeFinishName", "BezelFinishId", "SingleButtonID", "DoubleButtonID", "TripleButtonID",
   "SingleSpaceID", "DoubleSpaceID", "TripleSpaceID")
VALUES
  (1401, 'Black',     14001, 'BX10-1 Single', 'BX10-2 Double', 'BX10-3 Triple', '', '', ''),
  (1402, 'Almond',    14002, 'BX10-1A Single', 'BX10-2A', 'BX10-3A Triple', '', '', ''),
  (1403, 'Stainless', 14003, 'BX10-1S Single', 'BX10-2S Double', 'BX10-3S Triple', '', '', ''),
  (1411, 'Black',     14101, 'WB2-1 Single', 'WB2-2 Double', 'WB2-3 Triple', '', '', '');

-- The 22 areas: 1 to 12 single caps (six a column), 13 to 18 double caps (three a
-- column), 19 to 22 triple caps (two a column), left column first within each part.
-- A row of caps is 590 units high; a double spans two rows, a triple three.
CREATE TEMP TABLE "Bexol10Parts" ("FirstNumber" INTEGER, "PerColumn" INTEGER, "Rows" INTEGER);
INSERT INTO "Bexol10Parts" VALUES (1, 6, 1), (13, 3, 2), (19, 2, 3);
CREATE TEMP TABLE "Bexol10Areas" AS
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 11)
SELECT p."FirstNumber" + n.i AS "Number", p."Rows" AS "Rows",
       320 + (n.i / p."PerColumn") * 1200 AS "Left",
       450 + (n.i % p."PerColumn") * p."Rows" * 590 AS "Top"
FROM "Bexol10Parts" p JOIN n ON n.i < 2 * p."PerColumn";

-- Group 114 shows six singles a column, group 115 three doubles left and two triples right.
INSERT INTO "Buttons"
  ("ButtonId", "ButtonGroupId", "PanelButtonNumber", "TabOrder", "XTopLeft", "YTopLeft", "XBottomRight", "YBottomRight",
   "ButtonNameInReport", "InitiallyVisible", "MaxTextLengthPerLine", "ArialFontHeightMM", "TalvorinFontHeightMM",
   "LineHeightIN")
SELECT g."FirstId" + a."Number", g."GroupId", a."Number", a."Number",
       a."Left", -a."Top", a."Left" + 860, -(a."Top" + (a."Rows" - 1) * 590 + 500),
       'Button ' || a."Number",
       CASE WHEN g."GroupId" = 114 THEN (CASE WHEN a."Number" <= 12 THEN -1 ELSE 0 END)
            ELSE (CASE WHEN a."Number" IN (13, 14, 15, 21, 22) THEN -1 ELSE 0 END) END,
       7, 3.0, 3.5, 0.15
FROM "Bexol10Areas" a
JOIN (SELECT 114 AS "GroupId", 400 AS "FirstId" UNION ALL SELECT 115, 422) g;

DROP TABLE "Bexol10Areas";
DROP TABLE "Bexol10Parts";
