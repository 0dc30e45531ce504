-- The configurable six-position keypads: BEXOL-7 (class 5) and, in the taller housing,
-- BEXOL-8 and WEMBOR-1 (class 6). Each finish's button group holds the 180 areas of
-- every button shape of every position (virevevo/models/orbel/PanelOrbel.h): on each
-- face position p (1..5) has ids 18(p-1)+1 .. 18p, six for each height (the whole cap,
-- a left and right pair, a left, centre and right triple), position 6 only 85..90; the
-- programming face repeats the front 90 ids higher. The areas stand inside the caps the
-- panel draws. A layout file finds its model by the panel id, which each model has of its own.

INSERT INTO "Dovizero Definitions"
  ("Panel_Name", "New_Panel_Name", "ClassID", "CombinableSpacesAllowed", "AllowedCombinableButtons",
   "AllowedEngravableText", "Panel ID", "Release", "IsDiscontinued", "IsEngravable", "BezelFinishGroupId",
   "Description", "PanelWidth", "PanelHeight", "HasGroupTitle", "HasPanelLayout", "TemplateName")
VALUES
  ('BEXOL-8',  'BEXOL-8 Keypad',  6, '1,2,3', 'All', 'All', 6, -1, 0, -1, 571, 'Configurable six-button keypad, tall housing', 2750, 4500, 0, 0, NULL),
  ('WEMBOR-1', 'WEMBOR-1 Keypad', 6, '1,2,3', 'All', 'All', 570, -1, 0, -1, 572, 'Configurable wall keypad',                     2750, 4500, 0, 0, NULL);

-- BEXOL-7's finishes leave the six-button group they shared and name an inlay colour:
-- without one the document reads no cap and text colours.
UPDATE "BezelFinishes" SET "ButtonGroupId" = 570, "NumButtons" = 180, "InlayColorId" = 3
WHERE "BezelFinishId" IN (2001, 2002);

-- Finish ids stay below 32768: the finish recordsets read them as short integers.
INSERT INTO "BezelFinishes"
  ("BezelFinishId", "BezelFinishName", "New BezelFinishName", "BezelImageFileName", "BezelPrintImageFileName",
   "ModelId", "New ModelId", "BezelFinishGroupId", "InlayColorGroupId", "BezelTextColorGroupId",
   "ButtonCapColorGroupId", "TextCapColorGroupId", "ButtonGroupId", "IsDefault", "NumButtons",
   "BezelColorId", "InlayColorId", "CapColorId", "TextColorId", "PrintTextColorId", "AreaColorId",
   "Display Description")
VALUES
  (5701, 'Almond', 'Almond Matte', NULL, NULL, 'BX8-A', 'BX8-A2', 571, 0, 3, 2, 3, 571, -1, 180, 3, 3, 3, 5, 5, 2, 'Almond keypad, tall housing'),
  (5702, 'Grey',   'Grey Matte',   NULL, NULL, 'BX8-G', 'BX8-G2', 571, 0, 3, 2, 3, 571, 0,  180, 4, 4, 4, 5, 5, 2, 'Grey keypad, tall housing'),
  (5721, 'Almond', 'Almond Wall',  NULL, NULL, 'WB1-A', 'WB1-A2', 572, 0, 3, 2, 3, 572, -1, 180, 3, 3, 3, 5, 5, 2, 'Almond wall keypad');

-- Part numbers of the tall housing's caps and spacers, for every finish of BEXOL-8 and
-- WEMBOR-1; the sample's BEXOL-7 finish 2001 names its parts without blanks, 2002 has no row.
INSERT INTO "OrbelBezelExtraData"
  ("ID", "New BezeFinishName", "BezelFinishId", "SingleButtonID", "DoubleButtonID", "TripleButtonID",
   "SingleSpaceID", "DoubleSpaceID", "TripleSpaceID")
VALUES
  (571, 'Almond Matte', 5701, 'BX8-S Single cap', 'BX8-D Double cap', 'BX8-T Triple cap',
   'BX8-SS Single spacer', 'BX8-DS Double spacer', 'BX8-TS Triple spacer'),
  (572, 'Grey Matte', 5702, 'BX8-SG Single cap', 'BX8-DG Double cap', 'BX8-TG Triple cap',
   'BX8-SSG Single spacer', 'BX8-DSG Double spacer', 'BX8-TSG Triple spacer'),
  (573, 'Almond Wall', 5721, 'WB1-S Single cap', 'WB1-D Double cap', 'WB1-T Triple cap',
   'WB1-SS Single spacer', 'WB1-DS Double spacer', 'WB1-TS Triple spacer');

-- The shapes of the two housings: where position 1's cap starts, the pitch of the
-- positions and the cap of each height.
CREATE TEMP TABLE "OrbelHousing" ("ButtonGroupId" INTEGER, "Pitch" INTEGER, "Cap1" INTEGER, "Cap2" INTEGER,
                                  "Cap3" INTEGER);
INSERT INTO "OrbelHousing" VALUES (570, 387, 377, 764, 1151), (571, 435, 425, 845, 1255), (572, 435, 425, 845, 1255);

-- Every id with its position, height and place in the group (0 whole, 1-2 pair, 3-5 triple).
CREATE TEMP TABLE "OrbelAreas" AS
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 180),
face(id, f) AS (SELECT i, CASE WHEN i > 90 THEN i - 90 ELSE i END FROM n)
SELECT id AS "Id",
       CASE WHEN f >= 85 THEN 6 ELSE (f + 17) / 18 END AS "Position",
       CASE WHEN f >= 85 THEN 1 ELSE ((f - 1) % 18) / 6 + 1 END AS "Height",
       CASE WHEN f >= 85 THEN f - 85 ELSE (f - 1) % 6 END AS "Place"
FROM face;

-- The cap's inside, 20 units in from its edges, split into halves or thirds 10 apart. A
-- cap stands on its position's place when only singles stand above it; a taller cap of
-- the tall housing is shorter than the positions it covers, so that the caps below it
-- move up: by 15 under a double, 40 under a triple. An area's bottom keeps clear of the
-- most its cap can move, so that the area stays inside the cap drawn for it whatever
-- stands above, and its frame leaves the cap's edge in view.
INSERT INTO "Buttons"
  ("ButtonId", "ButtonGroupId", "PanelButtonNumber", "TabOrder", "XTopLeft", "YTopLeft", "XBottomRight", "YBottomRight",
   "ButtonNameInReport", "InitiallyVisible", "MaxTextLengthPerLine", "MaxTextLines",
   "ArialFontHeightMM", "TalvorinFontHeightMM", "LineHeightIN")
SELECT a."Id", h."ButtonGroupId", a."Id", 0,
       420 + CASE a."Place" WHEN 0 THEN 0 WHEN 1 THEN 0 WHEN 2 THEN 445 ELSE (a."Place" - 3) * 297 END,
       -(400 + (a."Position" - 1) * h."Pitch" + 20),
       420 + CASE a."Place" WHEN 0 THEN 881 WHEN 1 THEN 435 WHEN 2 THEN 881 ELSE (a."Place" - 3) * 297 + 287 END,
       -(400 + (a."Position" - 1) * h."Pitch"
         + CASE a."Height" WHEN 1 THEN h."Cap1" WHEN 2 THEN h."Cap2" ELSE h."Cap3" END - 20
         - ((a."Position" - 1) / 3) * (3 * h."Pitch" - h."Cap3" - 10)
         - CASE WHEN (a."Position" - 1) % 3 = 2 THEN 2 * h."Pitch" - h."Cap2" - 10 ELSE 0 END),
       'Position ' || a."Position",
       CASE WHEN a."Id" > 90 THEN 0
            WHEN h."ButtonGroupId" = 572 THEN (CASE WHEN a."Id" IN (7, 37, 55, 73, 85) THEN -1 ELSE 0 END)
            ELSE (CASE WHEN a."Id" IN (1, 19, 37, 55, 73, 85) THEN -1 ELSE 0 END) END,
       7, 2, 2.5, 3.0, 0.125
FROM "OrbelAreas" a CROSS JOIN "OrbelHousing" h;

-- BEXOL-7's programming areas: the cues name the area and end in its position and place.
INSERT INTO "NewProgrammableButtons"
  ("PanelName", "InputCue", "OutputCue", "ButtonNumber", "LocalLogic", "ButtonModelExclusions", "ButtonName", "DefaultButtonModel", "PanelId")
SELECT 'BEXOL-7', 'Key' || a."Id" || '-' || a."Position" || substr('SLRLCR', a."Place" + 1, 1),
       'Led' || a."Id", a."Id", 0, '', 'Button ' || a."Position", 1, 5
FROM "OrbelAreas" a WHERE a."Id" > 90;

DROP TABLE "OrbelAreas";
DROP TABLE "OrbelHousing";
